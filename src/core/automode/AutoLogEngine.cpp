/*
 * Builds the play-test table as strings and keeps one record for the bot's primary quest and one
 * for its side quest. StartRow, the cell methods and EndRow share currentRowStyle and
 * rowCellCount, so they must run in that order and one row at a time per object. Cell escapes its
 * text, while ReportCharSpells assembles markup itself; both end in MarkupCell, the one place that
 * counts cells. The Begin methods swap in a fresh record, and CurrentQuestInfo picks between the
 * two by the active quest's type.
 */
#include "core/automode/AutoLogEngine.h"

#include <cstdlib>
#include <filesystem>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/quests/QuestStatus.h"

namespace kvl {

namespace {

using Effects = GameCardSpellTypes::EffectTypes;

constexpr const char* LineBreak = "\n";

// The result is never null: without a quest it keeps an empty QuestId, still gets a start time,
// and an error is logged.
std::shared_ptr<AutoLogQuestInfo> NewQuestRecord(const std::shared_ptr<QuestStatus>& quest) {
    auto info = std::make_shared<AutoLogQuestInfo>();
    // A record is made even for a missing quest: the bot counts its deaths into whatever record is current.
    if (quest)
        info->QuestId = quest->QuestId;
    else
        Debug::LogError("AutoLogEngine: a quest record was begun without a quest");
    info->QuestStart = Clock::Now();
    return info;
}

// Goes through the helper's {0} placeholder, so figures in the cells follow its number formatting.
std::string Text(ZTHelper::FormatArg value) { return ZTHelper::FormatString("{0}", {std::move(value)}); }

// A factor as a whole percentage: 1.5 reads "150%".
std::string Percent(float factor) { return std::to_string(ZTHelper::ToInt(factor * 100.0f)) + "%"; }

// The hits a reduced damage needs to take the hero's health; 0 when it does no damage.
int HitsToKill(int heroHp, int reducedDamage) {
    // Returning here also keeps a zero divisor away from the division below.
    if (reducedDamage <= 0) return 0;
    // Rounds up: 100 health against 30 damage is 3 full hits plus 1 for the remainder, 4; 90
    // against 30 is exactly 3.
    return heroHp / reducedDamage + (heroHp % reducedDamage != 0 ? 1 : 0);
}

// The bracketed figures of one spell effect; prefix goes before the first bracket.
std::string EffectText(const GameCardSpellEffect& effect, const LevelCharacter& character, const char* prefix,
                       int heroHp, float heroDmgReduction) {
    // Text for an effect starts with the caller's prefix, so a second effect can begin on a new
    // line of the same cell.
    const float v = effect.Value;
    std::string text;
    switch (effect.EffectType) {
        case Effects::DirectDamage: {
            const int d = character.GetSpellWeaponDamage(v);
            text += std::string(prefix) + " [DMG " + Text(d) + "] [WPN DMG " + Percent(v) + "]";
            if (character.CharType() == ZTConsts::CharTypes::Enemy) {
                // The removed part is cut to a whole number before subtracting, so fractions stay
                // with the damage: 99 at a reduction of 0.25 loses 24, not 24.75, and leaves 75.
                const int reduced = d - static_cast<int>(static_cast<float>(d) * heroDmgReduction);
                const int hits = HitsToKill(heroHp, reduced);
                text += "<br/><i>To kill hero</i><br/>Hits: " + Text(hits);
                if (hits <= 1) text += "<br/><b>WARNING</b>";
            }
            break;
        }
        // Damage over time gets no hits-to-kill figure, even for an enemy.
        case Effects::DamagePerSecond:
            text += std::string(prefix) + " [DPS " + Text(character.GetSpellWeaponDamage(v)) + "] [WPN DMG " +
                    Percent(v) + "]";
            break;
        case Effects::IncreaseDamageFactor:
            text += std::string(prefix) + " [DMG% " + Text(v) + "]";
            break;
        // A value of zero or less yields empty text, without even the prefix.
        default:
            if (v > 0) text += std::string(prefix) + " [VAL " + Text(v) + "]";
            break;
    }
    return text;
}

}  // namespace

// Type number 0 counts as primary. With no active quest, or one without Info, the primary record
// is returned; the result is null until the matching Begin method has run.
std::shared_ptr<AutoLogQuestInfo> AutoLogEngine::CurrentQuestInfo() const {
    const auto quest = ZTContext::ActiveQuest();
    const bool sideQuest = quest && quest->Info && static_cast<int>(quest->Info->QuestType) != 0;
    return sideQuest ? sideQuestInfo : primaryQuestInfo;
}

// Replaces the pointer and leaves the old record untouched, so a holder of the earlier one keeps
// its counts.
void AutoLogEngine::BeginNewPrimaryQuest(const std::shared_ptr<QuestStatus>& quest) {
    primaryQuestInfo = NewQuestRecord(quest);
}

void AutoLogEngine::BeginNewSideQuest(const std::shared_ptr<QuestStatus>& quest) {
    sideQuestInfo = NewQuestRecord(quest);
}

std::string AutoLogEngine::GetLogFilePath() const {
    const char* folder = std::getenv("KVL2_AUTOLOG_DIR");
    const std::filesystem::path base = folder && *folder ? folder : Application::persistentDataPath();
    return (base / LogFileName).string();
}

// Works in one pass over the input, so the ampersands it writes are not escaped again. Calling it
// twice on the same text does change it: &lt; would become &amp;lt;.
std::string AutoLogEngine::EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::string AutoLogEngine::StartRow(const std::string& style) {
    currentRowStyle = style;
    rowCellCount = 0;
    return "<tr class=\"" + EscapeHtml(style) + "\" >" + LineBreak;
}

std::string AutoLogEngine::Cell(const std::optional<std::string>& content) { return Cell(content, ""); }

// A missing value becomes empty text here, which MarkupCell then turns into a single space.
std::string AutoLogEngine::Cell(const std::optional<std::string>& content, const std::string& attrs) {
    return MarkupCell(content ? EscapeHtml(*content) : std::string(), attrs);
}

// The count goes up before the class is made, so positions start at 1: the second cell of a row
// styled hero gets the class hero-2.
std::string AutoLogEngine::MarkupCell(const std::string& markup, const std::string& attrs) {
    ++rowCellCount;
    // This is a plain substring search over the attributes, so the word class anywhere in them
    // suppresses the generated one.
    const std::string classPart =
        attrs.find("class") != std::string::npos
            ? std::string()
            : "class=\"" + EscapeHtml(currentRowStyle) + "-" + std::to_string(rowCellCount) + "\"";
    return "<td " + attrs + " " + classPart + ">" + LineBreak + (markup.empty() ? std::string(" ") : markup) +
           LineBreak + "</td>" + LineBreak;
}

// MarkupCell raises rowCellCount, which is what ends the loop: a row with 3 cells gets 23 more. A
// row already at 26 or beyond gets none.
std::string AutoLogEngine::EndRow() {
    std::string text;
    while (rowCellCount < RowCells) text += MarkupCell("&nbsp;", "");
    return text + "</tr>" + LineBreak;
}

// Call it between StartRow and EndRow, since its cells take part in the row's count.
void AutoLogEngine::ReportCharSpells(std::string& builder, const LevelCharacter& character, int heroHp,
                                     float heroDmgReduction) {
    for (const auto& spell : character.Spells) {
        // A null spell takes no cell, so the spells after it move one position to the left.
        if (!spell) continue;
        std::string text = EscapeHtml(EnumName(spell->SpellType)) + " " + Text(spell->SpellLevel) + " [" +
                           Text(spell->CooldownTime) + "sec]";
        // Only the first two effects are shown, and either may be null.
        if (!spell->Effects.empty() && spell->Effects[0])
            text += EffectText(*spell->Effects[0], character, "", heroHp, heroDmgReduction);
        if (spell->Effects.size() > 1 && spell->Effects[1])
            text += EffectText(*spell->Effects[1], character, "<br/>", heroHp, heroDmgReduction);
        // The cost must be above zero because it divides the maximum mana to give the number in
        // brackets.
        if (character.CharType() == ZTConsts::CharTypes::Hero && spell->MagicCost > 0)
            text += "<br/>MANA COST: " + Text(spell->MagicCost) + " (" +
                    Text(character.GetMaxMagicPoints() / spell->MagicCost) + ")";
        builder += MarkupCell(text, "");
    }
}

// ---- reporting: a developer run fills these in a class of its own ----

void AutoLogEngine::Log(const std::string&, const std::string&, const std::vector<std::string>&) {}
void AutoLogEngine::Report(bool, bool) {}
void AutoLogEngine::LogStart() {}
void AutoLogEngine::StartGameTableIfNeed() {}
void AutoLogEngine::CloseGameTableIfNeed() {}
void AutoLogEngine::BeginNewLocation(const std::string&) {}
void AutoLogEngine::PrimaryQuestCompleted(const std::shared_ptr<QuestStatus>&) {}
void AutoLogEngine::SideQuestCompleted(const std::shared_ptr<QuestStatus>&) {}
void AutoLogEngine::ContinuePrimaryQuest(const std::shared_ptr<QuestStatus>&) {}
void AutoLogEngine::TaskCompleted(const std::shared_ptr<QuestStatus>&, const std::shared_ptr<QuestTaskStatus>&) {}
void AutoLogEngine::LogHeroStats(const std::shared_ptr<Hero>&) {}
void AutoLogEngine::ReportChars() {}
void AutoLogEngine::ReportCharsLine(const std::string&, const std::string&, const std::shared_ptr<LevelCharacter>&) {}
void AutoLogEngine::ReportHeroEquipment() {}

}  // namespace kvl
