#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Asset.h"
#include "engine/ui/images/Sprite.h"

namespace kvl {

// One icon of an icons database.
struct IconDbItem {
    std::shared_ptr<const Sprite> Icon;  // null when the icon is missing
};

// A list of icons kept as a data asset. Described as {"kind": "IconsDatabase", "EditorPath": "...", "items":
// [{"Icon": {"name": "...", "size": [w, h], "pivot": [x, y]}} or {"Icon": null}]}.
class IconsDatabase : public Asset {
public:
    static constexpr const char* Kind = "IconsDatabase";

    std::string EditorPath;
    std::vector<IconDbItem> items;

    /// The item at the index; null (and a logged error) outside the list.
    const IconDbItem* Get(int index) const;
    /// The icon of the first item whose icon bears the name; null, with "--> ICON NOT FOUND: " logged, when
    /// no item has it.
    std::shared_ptr<const Sprite> GetByImageName(std::string_view imageName) const;
    /// Reads the description; throws on bad input.
    static std::shared_ptr<IconsDatabase> Parse(const nlohmann::json& node);
};

}  // namespace kvl
