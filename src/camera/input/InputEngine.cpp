/*
 * Copies the touch controls' state into plain fields at each Update and reports at most one cast
 * per poll, using the table InitSpells builds from the spells' button bindings; until that is
 * called, no cast is reported.
 */
#include "camera/input/InputEngine.h"

#include <string>

#include "engine/input/TouchInput.h"
#include "rules/cards/GameCardSpell.h"

namespace kvl {

void InputEngine::Update() {
    InputHorizontal = TouchInput::GetAxisRaw("Horizontal");
    InputVertical = TouchInput::GetAxisRaw("Vertical");
    InputAttack = TouchInput::GetButton("Attack");
    ChangeWeapon = TouchInput::GetButton("ChangeWeapon");
    InputRoll = TouchInput::GetButtonDown("Roll");
    // CastOption and CastOptionType keep their old values when nothing fires, so this flag must be
    // cleared first.
    InputCast = false;
    if (castTypes.empty()) return;
    // The lowest button that fires wins; the others are not reported in this frame.
    for (std::int32_t index = 0; index < SPELLS_COUNT; ++index) {
        if (!CheckCast(index)) continue;
        InputCast = true;
        CastOption = index + 1;
        CastOptionType = castTypes[static_cast<std::size_t>(index)];
        return;
    }
}

// Continuous fires in each poll while held; the other types, Disabled included, fire only on the
// press.
bool InputEngine::CheckCast(std::int32_t index) const {
    std::string button = "Cast" + std::to_string(index + 1);
    if (castTypes[static_cast<std::size_t>(index)] == SpellsCastTypes::Continuous) return TouchInput::GetButton(button);
    return TouchInput::GetButtonDown(button);
}

// The new table replaces the old one whole; a button without a spell stays Disabled.
void InputEngine::InitSpells(const std::vector<std::shared_ptr<GameCardSpell>>& spells) {
    std::vector<SpellsCastTypes> types(SPELLS_COUNT, SpellsCastTypes::Disabled);
    for (int i = 0; i < SPELLS_COUNT; ++i) {
        for (const auto& spell : spells) {
            if (!spell || spell->ButtonBinding != i + 1) continue;
            types[static_cast<std::size_t>(i)] =
                spell->IsToggle ? SpellsCastTypes::OneTime : SpellsCastTypes::Continuous;
            break;
        }
    }
    castTypes = std::move(types);
}

}  // namespace kvl
