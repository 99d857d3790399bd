#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kvl {

class GameCardSpell;

// The polled touch input of one player-controlled character: once per frame its owner calls Update, then
// reads plain fields instead of talking to the touch controls. It also knows which cast buttons carry a
// spell and whether that spell casts while held or once per press.
class InputEngine {
public:
    /// How a cast button fires.
    enum class SpellsCastTypes { Disabled = 0, Continuous = 1, OneTime = 2 };

    /// "Horizontal" in the last poll, without smoothing.
    float InputHorizontal = 0;
    /// "Vertical" in the last poll, without smoothing.
    float InputVertical = 0;
    /// "Attack" is held.
    bool InputAttack = false;
    /// "ChangeWeapon" is held.
    bool ChangeWeapon = false;
    /// "Roll" went down in this frame.
    bool InputRoll = false;
    /// A cast button fired in this poll.
    bool InputCast = false;
    /// The button (1 to 8) that fired last; read only while InputCast is true.
    std::int32_t CastOption = 0;
    /// That button's cast type when it fired.
    SpellsCastTypes CastOptionType = SpellsCastTypes::Disabled;

    /// Polls the touch controls and refreshes every field.
    void Update();
    /// Rebuilds the cast table from the spells castable in play (the first spell bound to a button decides).
    void InitSpells(const std::vector<std::shared_ptr<GameCardSpell>>& spells);

private:
    static constexpr int SPELLS_COUNT = 8;
    bool CheckCast(std::int32_t index) const;
    std::vector<SpellsCastTypes> castTypes;
};

}  // namespace kvl
