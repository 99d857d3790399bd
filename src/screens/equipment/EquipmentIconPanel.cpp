/*
 * Puts one equipment card's picture and figures on a tile and hides the whole tile when there is
 * no card. SetCurrentEquipment looks up missing widgets itself before it writes, so it doesn't
 * depend on Awake having run; Awake adds the sound setup.
 */
#include "screens/equipment/EquipmentIconPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/items/CardsHelper.h"
#include "scenes/framework/UIHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentIconPanel);

void EquipmentIconPanel::Awake() {
    Bind();
    InitGUI();
}

void EquipmentIconPanel::InitGUI() { UIHelper::InitComponentSfx(&gameObject()); }

void EquipmentIconPanel::Bind() {
    GameObject& root = gameObject();
    // References that are already set are kept, which makes repeated calls harmless.
    if (!imgBgNormal) imgBgNormal = SceneObjectExtensions::FindByName<Image>(&root, "imgBgNormal", true);
    if (!imgEquipment) imgEquipment = SceneObjectExtensions::FindByName<Image>(&root, "imgEquipment", true);
    if (!txtDamage) txtDamage = SceneObjectExtensions::FindByName<Text>(&root, "txtDamage", true);
    if (!txtDamagePerSecond)
        txtDamagePerSecond = SceneObjectExtensions::FindByName<Text>(&root, "txtDamagePerSecond", true);
}

void EquipmentIconPanel::SetCurrentEquipment(std::shared_ptr<GameCardEquipment> card, int index) {
    try {
        Bind();
        Equipment = std::move(card);
        ItemIdx = index;
        // Set in both directions, so a tile hidden earlier for want of a card comes back with the
        // next one.
        SetActive(&gameObject(), Equipment != nullptr);
        if (!Equipment) return;
        if (imgEquipment) imgEquipment->sprite = LevelPrefabs::GetEquipmentIcon(Equipment.get());
        SetTextAndActive(txtDamage.get(), CardsHelper::GetEquipAttributeDesc(*Equipment, 60));
        // The else branch matters when a tile changes cards: after a weapon, a shield would
        // otherwise still show the weapon's damage per second.
        if (Equipment->IsWeaponOrFirearm())
            SetTextAndActive(txtDamagePerSecond.get(), CardsHelper::GetWeaponDamagePerSecondDesc(*Equipment, 60));
        else
            SetActive(txtDamagePerSecond.get(), false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
