/*
 * Binds a weapon to the bar and keeps its ammunition text current. SetWeapon picks the icon and
 * sets supportAmmo, which decides whether rounds are counted at all. Update then polls the
 * weapon's CurrentAmmo and rewrites the text on each call, and does nothing while supportAmmo is
 * false.
 */
#include "hud/actions/GameActionsWeaponButton.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "rules/cards/GameCardEquipment.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameActionsWeaponButton);

namespace {

int ClipOf(const GameCardEquipment& weapon) { return weapon.Effects.ClipCapacity; }

}  // namespace

void GameActionsWeaponButton::SetWeapon(std::shared_ptr<GameCardEquipment> weapon) {
    try {
        Weapon = std::move(weapon);
        // The null test comes first because ClipOf takes a reference. A clip capacity of 0 means
        // no counter: the text is hidden and Update returns early.
        supportAmmo = Weapon && ClipOf(*Weapon) > 0;
        ammoText = ZRes::GetString("game_ammos") + "\n";
        if (weaponIcon) weaponIcon->sprite = Weapon ? LevelPrefabs::GetEquipmentIcon(Weapon.get()) : nullptr;
        if (txtAmmo) txtAmmo->gameObject().SetActive(supportAmmo);
    } catch (const std::exception& e) {
        supportAmmo = false;
        LogHelper::LogDebugError(std::string("Error setting weapon on bar: ") + e.what());
    }
}

std::string GameActionsWeaponButton::AmmoText(const std::string& label, int current, int clipCapacity) {
    std::string text = label + "<size=18>";
    // Only the current count turns red: with 0 of 12 the 0 is coloured, while the slash and the 12
    // keep the normal colour.
    if (current == 0) text += "<color=#FF3333>";
    text += std::to_string(current);
    if (current == 0) text += "</color>";
    return text + "/" + std::to_string(clipCapacity) + "</size>";
}

void GameActionsWeaponButton::SetCurrentAmmo(int current, int clipCapacity) {
    if (txtAmmo) txtAmmo->set_text(AmmoText(ammoText, current, clipCapacity));
}

void GameActionsWeaponButton::Update() {
    if (!supportAmmo || !Weapon) return;
    try {
        SetCurrentAmmo(Weapon->CurrentAmmo, ClipOf(*Weapon));
    } catch (const std::exception& e) {
        // Ends the polling until the next SetWeapon, so a failing weapon logs one error rather
        // than one per frame.
        supportAmmo = false;
        LogHelper::LogDebugError(std::string("Error updating weapon ammo: ") + e.what());
    }
}

}  // namespace kvl
