// The enemy's look among its art pack's variants: optional parts and texture variants, chosen once per
// record and restored from it, so that one individual looks the same wherever its model is rebuilt.

#include <algorithm>
#include <memory>
#include <string>

#include "characters/enemy/EnemyController.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"

namespace kvl {

namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: the subtraction is unsigned and would wrap for a suffix
    // longer than the text. An empty suffix matches any text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The prefab's own level is added only when the prefabs of a folder don't share their textures:
// with PrefabFolder "Orc" and PrefabName "OrcA" the path ends in "/Orc/OrcA/Textures/", otherwise
// in "/Orc/Textures/".
std::string TexturesFolder(const Enemy& record) {
    std::string folder = "Characters/" + EnumName(record.Environment) + "/" + record.PrefabFolder;
    if (!record.PrefabName.empty() && !record.AllPrefabsInSameFolder) folder += "/" + record.PrefabName;
    return folder + "/Textures/";
}

}  // namespace

// Returns the name of the part left showing, or an empty string when there is none.
// IsVisualInitialized is read here but not set, so several parents can be drawn in one set-up as
// long as it is still empty; once it is filled, the stored names decide and no random number is
// used.
std::string EnemyController::LoadCurrentOrRandomAccessory(std::string_view parentName, std::string_view componentPrefix,
                                                          int pctOneEnabled, std::string_view componentSuffix,
                                                          bool destroyInactive) {
    auto record = Enemy();
    GameObject* parent = Visual && record ? SceneObjectExtensions::FindByName(Visual.get(), parentName) : nullptr;
    if (!parent) return {};
    const std::vector<GameObject*> parts = SceneObjectExtensions::GetChildren(parent, componentPrefix, true);
    // The parent's name goes into the stored entry so that equally named parts under two parents
    // stay apart: part "Hat1" under "Head" is stored as "Head_Hat1".
    const std::string key = std::string(parentName) + "_";
    std::string shown;
    if (record->IsVisualInitialized.empty()) {
        // The chance is drawn whatever follows, so that a seeded set-up repeats.
        const bool enabled = ZTGameContext::RndPct(pctOneEnabled);
        // -1 equals no index, so the loop below switches every part off when nothing is chosen.
        int chosen = -1;
        if (componentSuffix.empty()) {
            if (enabled && !parts.empty()) chosen = ZTGameContext::Rnd.Next(0, static_cast<int>(parts.size()));
        } else {
            // With a suffix the chance drawn above has no say: the first part whose name ends in
            // it is taken, and a random one stands in when none matches.
            for (std::size_t i = 0; i < parts.size() && chosen < 0; ++i)
                if (EndsWith(parts[i]->name(), componentSuffix)) chosen = static_cast<int>(i);
            if (chosen < 0 && !parts.empty()) chosen = ZTGameContext::Rnd.Next(0, static_cast<int>(parts.size()));
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const bool isChosen = static_cast<int>(i) == chosen;
            parts[i]->SetActive(isChosen);
            if (isChosen) {
                record->CurrentAccessories.push_back(key + parts[i]->name());
                shown = parts[i]->name();
            } else if (destroyInactive) {
                Destroy(parts[i]);
            }
        }
        return shown;
    }
    const auto& stored = record->CurrentAccessories;
    for (GameObject* part : parts) {
        // Parts are matched by name and not by index, so a changed order of the children doesn't
        // change the look.
        const bool keep = std::find(stored.begin(), stored.end(), key + part->name()) != stored.end();
        part->SetActive(keep);
        if (keep)
            shown = part->name();
        else if (destroyInactive)
            Destroy(part);
    }
    return shown;
}

void EnemyController::LoadCurrentOrRandomTexture(std::string_view textureName, const std::vector<std::string>& alts) {
    auto record = Enemy();
    // Without alternatives there is nothing to choose from: the model keeps its own texture.
    if (!record || alts.empty()) return;
    // A stored suffix is kept only while it is still among the alternatives; otherwise a new one
    // is drawn and stored. This comes before the test of Visual, so the record gets its suffix
    // even when there is no model yet.
    if (std::find(alts.begin(), alts.end(), record->CurrentTextureSuffix) == alts.end())
        record->CurrentTextureSuffix =
            alts[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(alts.size())))];
    if (!Visual) return;
    // Filled by the first renderer that gets the new texture, then handed to each later matching
    // one, so that they share one material and the texture is loaded once.
    std::shared_ptr<const Material> replacement;
    for (Renderer* renderer : Visual->GetComponentsInChildren<Renderer>(false)) {
        const auto material = renderer->sharedMaterial();
        const auto texture = material ? material->mainTexture() : nullptr;
        if (!texture) continue;
        const std::string name = texture->name();
        if (name.find(textureName) == std::string::npos) continue;
        if (replacement) {
            renderer->set_sharedMaterial(replacement);
            continue;
        }
        // The suffix replaces everything from the last underscore on and must bring its own:
        // "OrcBody_01" with "_03" gives "OrcBody_03". An underscore at position 0 would leave no
        // base name, so it is refused like a missing one.
        const std::size_t cut = name.rfind('_');
        if (cut == std::string::npos || cut == 0) {
            LogHelper::LogDebugError("Warning! Texture does not contain underscore character.",
                                     &renderer->gameObject());
            continue;
        }
        const std::string path = TexturesFolder(*record) + name.substr(0, cut) + record->CurrentTextureSuffix;
        // A missing variant leaves this renderer as it was, and a later matching renderer may
        // still supply the replacement.
        if (!Resources::Exists<Texture2D>(path)) continue;
        renderer->material()->set_mainTexture(Resources::Load<Texture2D>(path));
        replacement = renderer->sharedMaterial();
    }
}

}  // namespace kvl
