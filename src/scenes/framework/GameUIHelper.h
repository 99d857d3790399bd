#pragma once

#include <string>
#include <vector>
#include "engine/extras/floatingtext/FloatingTextPopup.h"

#include "core/consts/EnumTraits.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"

namespace kvl {

class CharBaseController;
class FloatingTextPopup;
class QuestTaskInfo;
class Transform;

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

    // One floating text shown over a character: its kind, the caller's value and text, and what is shown.
    struct TextEffect {
        HudEffectTextTypes type;
        Ref<const CharBaseController> character;
        float value;
        std::string text;
        std::string shownText;
        Color color;
    };

    // The look of one kind of text.
    struct TextStyle {
        Color color;
        bool showsSign;
        const char* fixedTextKey;  // null: the value is shown
    };

    /// Shows a floating text over the character; the hero's damage texts take the hero's kinds.
    static void CreateTextEffect(HudEffectTextTypes type, const CharBaseController* controller, float value,
                                 const std::string& text);
    /// Shows a floating text over an anchor with the colour and text of its kind.
    static void CreateTextEffect(HudEffectTextTypes type, Transform* anchor, float value, const std::string& text);
    /// Pushes a message to the screen-space toast texts.
    static void CreateToast(const std::string& message);
    /// The dialogue lines of the tasks, speaker names in colour, tasks separated.
    static std::string GetDialoguesText(const std::vector<std::shared_ptr<QuestTaskInfo>>& tasks);

    /// The colour, sign rule and fixed text of a kind.
    static TextStyle StyleOf(HudEffectTextTypes type);
    /// The text shown for a kind: its fixed text, the caller's text, or the value (signed where the kind says).
    static std::string TextOf(HudEffectTextTypes type, float value, const std::string& text);

    /// The game scene's floating texts over characters, set by the scene while it sets up.
    static inline Ref<FloatingTextPopup> CharacterTexts;
    /// The game scene's floating texts of spell effects.
    static inline Ref<FloatingTextPopup> SpellEffectTexts;
    /// The game scene's toast texts.
    static inline Ref<FloatingTextPopup> ToastTexts;

    /// The latest texts shown, newest last, where tests read them; emptied as the engine stops.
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
