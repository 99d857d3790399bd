/*
 * Turns combat and reward events into coloured floating texts, and quest tasks into one rich-text
 * dialogue string. Both CreateTextEffect overloads take the same path: StyleOf picks the look,
 * TextOf picks the words, the result is recorded in ShownTexts, and then a popup shows it if there
 * is one. The popups are static references that may be empty, in which case the text is recorded
 * but not displayed.
 */
#include "scenes/framework/GameUIHelper.h"

#include <cmath>
#include <memory>

#include "characters/hero/HeroController.h"
#include "core/saves/RecentRecords.h"
#include "core/texts/ZRes.h"
#include "engine/extras/floatingtext/FloatingTextPopup.h"
#include "engine/runtime/EngineStatics.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

// Maps 0 to 255 channels to the 0 to 1 range of Color, fully opaque: 51 becomes 0.2.
Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }

}  // namespace

// The record names characters of the engine's scenes, which go with it.
KVL2_RESET_WITH_ENGINE([] { GameUIHelper::ShownTexts.clear(); })

GameUIHelper::TextStyle GameUIHelper::StyleOf(HudEffectTextTypes type) {
    using T = HudEffectTextTypes;
    // There is no default case, so a value without a case of its own leaves the switch and gets
    // the plain white style below it.
    switch (type) {
        case T::Damage:
            return {Rgb(255, 255, 255), false, nullptr};
        case T::HeroDamage:
            return {Rgb(240, 0, 0), false, nullptr};
        case T::Gold:
            return {Rgb(255, 255, 0), true, nullptr};
        case T::Kelvars:
            return {Rgb(196, 0, 95), true, nullptr};
        case T::Heal:
        case T::HealSpell:
            return {Rgb(31, 250, 52), true, nullptr};
        case T::RestoreMagic:
            return {Rgb(120, 219, 240), true, nullptr};
        case T::Stun:
            return {Rgb(50, 255, 70), false, nullptr};
        case T::Trap:
            return {Rgb(180, 10, 10), false, nullptr};
        case T::Miss:
            return {Rgb(255, 132, 0), false, "gameHudMiss"};
        case T::Dodge:
            return {Rgb(10, 251, 33), false, "gameHudDodge"};
        case T::CriticalDamage:
        case T::HeroCriticalDamage:
            return {Rgb(255, 3, 245), false, nullptr};
        case T::LevelUp:
            return {Rgb(0, 255, 255), false, nullptr};
        case T::Absorbed:
            return {Rgb(76, 255, 255), false, "gameHudAbsorbed"};
        case T::SpellEffect:
            return {Rgb(255, 150, 0), false, nullptr};
    }
    return {Rgb(255, 255, 255), false, nullptr};
}

std::string GameUIHelper::TextOf(HudEffectTextTypes type, float value, const std::string& text) {
    const TextStyle style = StyleOf(type);
    // A fixed text wins over both the caller's text and the value, so a Miss shows its resource
    // string whatever else is passed in.
    if (style.fixedTextKey) return ZRes::GetString(style.fixedTextKey);
    if (!text.empty()) return text;
    // The cast drops the fraction instead of rounding, so 12.9 shows as 12. With that value Gold
    // gives "+12" and Damage gives "12"; a negative value keeps its own minus sign.
    const std::string number = std::to_string(static_cast<long long>(value));
    return style.showsSign && value > 0 ? "+" + number : number;
}

void GameUIHelper::CreateTextEffect(HudEffectTextTypes type, const CharBaseController* controller, float value,
                                    const std::string& text) {
    // The cast yields null for a null controller as well as for other characters, so both keep the
    // kind they came with. The kind has to change before StyleOf runs, because Damage is white and
    // HeroDamage is red.
    if (dynamic_cast<const HeroController*>(controller)) {
        if (type == HudEffectTextTypes::Damage || type == HudEffectTextTypes::HeroDamage)
            type = HudEffectTextTypes::HeroDamage;
        if (type == HudEffectTextTypes::CriticalDamage) type = HudEffectTextTypes::HeroCriticalDamage;
    }
    const TextStyle style = StyleOf(type);
    const std::string shown = TextOf(type, value, text);
    // Recorded before the display checks, so ShownTexts also holds texts whose character is null
    // or not attached.
    KeepRecent(ShownTexts, TextEffect{type, controller, value, text, shown, style.color});
    if (controller && controller->attached()) {
        FloatingTextPopup* target =
            type == HudEffectTextTypes::SpellEffect ? SpellEffectTexts.get() : CharacterTexts.get();
        if (target) target->Show(shown, style.color, controller->transform());
    }
}

void GameUIHelper::CreateTextEffect(HudEffectTextTypes type, Transform* anchor, float value, const std::string& text) {
    const TextStyle style = StyleOf(type);
    const std::string shown = TextOf(type, value, text);
    // An anchor is not a character, so the record's character stays null.
    KeepRecent(ShownTexts, TextEffect{type, nullptr, value, text, shown, style.color});
    FloatingTextPopup* target = type == HudEffectTextTypes::SpellEffect ? SpellEffectTexts.get() : CharacterTexts.get();
    if (target && anchor) target->Show(shown, style.color, *anchor);
}

void GameUIHelper::CreateToast(const std::string& message) {
    if (ToastTexts) ToastTexts->ShowScreen(message);
}

std::string GameUIHelper::GetDialoguesText(const std::vector<std::shared_ptr<QuestTaskInfo>>& tasks) {
    std::string result;
    for (const auto& task : tasks) {
        if (!task) continue;
        const auto lines = task->GetLines();
        if (lines.empty()) continue;
        for (const auto& line : lines) {
            if (!line) continue;
            result += "<b><color=#ff8b07FF>" + QuestsHelper::GetCharName(*line) + "</color></b>\n";
            result += line->LineText + "\n";
        }
        // This separator is six characters long, and the trim after the loop erases exactly that
        // many. Changing one without the other would cut into the last line or leave part of the
        // separator behind.
        result += " \n-\n \n";
    }
    // The separator after the last task is not shown.
    if (result.size() > 6) result.erase(result.size() - 6);
    return result;
}

}  // namespace kvl
