/*
 * Shows a weapon damage type as a name and a picture, both taken from shared helpers each time
 * SetDamageType is called.
 */
#include "screens/widgets/DamageTypeIconPanel.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DamageTypeIconPanel);

void DamageTypeIconPanel::Awake() { Bind(); }

void DamageTypeIconPanel::Bind() {
    GameObject& root = gameObject();
    if (!imgDamageType) imgDamageType = SceneObjectExtensions::FindByName<Image>(&root, "imgDamageType", true);
    if (!txtDamageType) txtDamageType = SceneObjectExtensions::FindByName<Text>(&root, "txtDamageType", true);
}

void DamageTypeIconPanel::SetDamageType(ZTConsts::WeaponDamageTypes value) {
    try {
        // Allows a call before Awake; parts found earlier are not looked up again.
        Bind();
        SetText(txtDamageType.get(), CardsHelper::GetWeaponDamageTypeDesc(value));
        // The name is already written here, so an exception from the icon lookup is logged and
        // leaves the new name beside the earlier picture.
        if (imgDamageType) imgDamageType->sprite = LevelPrefabs::GetDamageTypeIcon(value);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
