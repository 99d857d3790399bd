/*
 * Looks up interface icons by position or by sprite name in a list that Parse builds from a JSON
 * description; both lookups log and return null when nothing fits, so callers must test the
 * result.
 */
#include "world/level/IconsDatabase.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/helpers/LogHelper.h"
#include "engine/scene/AssetKinds.h"

namespace kvl {

const IconDbItem* IconsDatabase::Get(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        LogHelper::LogDebugError("No icon at index " + std::to_string(index) + " of " + path);
        return nullptr;
    }
    // The pointer goes into the vector itself, so it stops being valid once items grows or is
    // reassigned.
    return &items[static_cast<std::size_t>(index)];
}

std::shared_ptr<const Sprite> IconsDatabase::GetByImageName(std::string_view imageName) const {
    for (const IconDbItem& item : items)
        if (item.Icon && item.Icon->name() == imageName) return item.Icon;
    LogHelper::LogDebug("--> ICON NOT FOUND: " + std::string(imageName));
    return nullptr;
}

std::shared_ptr<IconsDatabase> IconsDatabase::Parse(const nlohmann::json& node) {
    auto database = std::make_shared<IconsDatabase>();
    database->EditorPath = node.value("EditorPath", "");
    const auto found = node.find("items");
    // A missing list gives an empty database, while an 'items' of another type throws.
    if (found == node.end()) return database;
    if (!found->is_array()) throw std::invalid_argument("an icons database's 'items' must be a list");
    for (const auto& entry : *found) {
        IconDbItem item;
        const auto icon = entry.find("Icon");
        // A missing or null icon still adds an item, so the later entries keep their index: in
        // [null, A], A stays at 1.
        if (icon != entry.end() && !icon->is_null()) {
            std::shared_ptr<Sprite> sprite = Sprite::Parse(*icon);
            sprite->path = icon->at("name").get<std::string>();
            item.Icon = std::move(sprite);
        }
        database->items.push_back(std::move(item));
    }
    return database;
}

}  // namespace kvl

KVL2_ASSET_KIND(kvl::IconsDatabase, kvl::IconsDatabase::Parse)
