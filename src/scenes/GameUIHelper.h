#pragma once

#include <string>
#include <vector>

#include "core/EnumTraits.h"

namespace kvl {

class CharBaseController;

// In-game UI operations: the floating combat texts over characters.
class GameUIHelper {
public:
    GameUIHelper() = delete;

    enum class HudEffectTextTypes : int {
        Damage = 0,
        HeroDamage = 1,
        Gold = 2,
        Kelvars = 3,
        Heal = 4,
        HealSpell = 5,
        RestoreMagic = 6,
        Stun = 7,
        Trap = 8,
        Miss = 9,
        Dodge = 10,
        CriticalDamage = 11,
        HeroCriticalDamage = 12,
        LevelUp = 13,
        Absorbed = 14,
        SpellEffect = 15,
    };

    // One floating text shown over a character.
    struct TextEffect {
        HudEffectTextTypes type;
        const CharBaseController* character;
        float value;
        std::string text;
    };

    /// Shows a floating text over the character; the hero's damage texts take the hero's kinds.
    static void CreateTextEffect(HudEffectTextTypes type, const CharBaseController* controller, float value,
                                 const std::string& text);

    /// The texts shown so far, until the game scene's floating texts display them; tests clear it.
    static inline std::vector<TextEffect> ShownTexts;
};

template <>
struct EnumTraits<GameUIHelper::HudEffectTextTypes> {
    using E = GameUIHelper::HudEffectTextTypes;
    static constexpr std::string_view typeName = "HudEffectTextTypes";
    static constexpr EnumEntry<E> entries[] = {
        {E::Damage, "Damage"},
        {E::HeroDamage, "HeroDamage"},
        {E::Gold, "Gold"},
        {E::Kelvars, "Kelvars"},
        {E::Heal, "Heal"},
        {E::HealSpell, "HealSpell"},
        {E::RestoreMagic, "RestoreMagic"},
        {E::Stun, "Stun"},
        {E::Trap, "Trap"},
        {E::Miss, "Miss"},
        {E::Dodge, "Dodge"},
        {E::CriticalDamage, "CriticalDamage"},
        {E::HeroCriticalDamage, "HeroCriticalDamage"},
        {E::LevelUp, "LevelUp"},
        {E::Absorbed, "Absorbed"},
        {E::SpellEffect, "SpellEffect"},
    };
};

}  // namespace kvl
