/*
 * Shows a weapon proficiency category as a text and an icon, both taken from shared lookups by the
 * category value.
 */
#include "screens/widgets/WeaponTypeIconPanel.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WeaponTypeIconPanel);

void WeaponTypeIconPanel::Awake() { Bind(); }

void WeaponTypeIconPanel::Bind() {
    GameObject& root = gameObject();
    if (!imgWeaponType) imgWeaponType = SceneObjectExtensions::FindByName<Image>(&root, "imgWeaponType", true);
    if (!txtWeaponType) txtWeaponType = SceneObjectExtensions::FindByName<Text>(&root, "txtWeaponType", true);
}

void WeaponTypeIconPanel::SetWeaponType(ZTConsts::WeaponProficiencyCategories value) {
    try {
        // Binding again lets a caller set the type before Awake has run; parts already found are
        // not searched for again.
        Bind();
        SetText(txtWeaponType.get(), CardsHelper::GetWeaponProfiencyCategoryDesc(value));
        if (imgWeaponType) imgWeaponType->sprite = LevelPrefabs::GetProfiencyCategoryIcon(value);
    } catch (const std::exception& e) {
        // A standard exception ends here, so the caller carries on. If the icon lookup throws, the
        // text has already changed.
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
