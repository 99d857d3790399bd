/*
 * Fills in a spell's name and descriptions from the text resources and replaces the codes in
 * braces with numbers, mostly taken from its effects. The walk over a text hands each code on to
 * be resolved to an effect, a number and a format, and the result comes back wrapped in highlight
 * tags. Numbers use the symbols of the device culture, which are cached between calls. The parsing
 * helpers report bad input by throwing; the walk catches this, logs it and returns an empty
 * description, so one faulty code costs the whole text.
 */
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZSpellsRes.h"
#include "data/cards/GameCardSpellHelper.h"
#include "engine/runtime/Application.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

namespace {

// Compared with the numeric spell type, so the enum's order matters: types up to LastEnemySpell
// get a name and description from the resources, and only those up to LastHeroSpell get a
// next-level text.
constexpr int LastHeroSpell = static_cast<int>(ZTConsts::SpellCardTypes::HeroMasteriesStaff);
constexpr int LastEnemySpell = static_cast<int>(ZTConsts::SpellCardTypes::MephistoHumanShield);

constexpr std::string_view HighlightOpen = "<color=#f1d852><b>";
constexpr std::string_view HighlightClose = "</b></color>";

// ---- number formats ----

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The number symbols of the device culture with Latin digits (the fonts carry no others), built again only
// when the culture changes.
const icu::DecimalFormatSymbols& CultureSymbols() {
    static std::string culture;
    static std::unique_ptr<icu::DecimalFormatSymbols> symbols;
    const std::string& current = Application::cultureName();
    // The null test covers the first call, when culture is still empty and could equal an empty
    // culture name. The returned reference holds only until a call under another culture replaces
    // the object.
    if (symbols && culture == current) return *symbols;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(current, status);
    if (U_FAILURE(status) || locale.isBogus()) locale = icu::Locale::getRoot();
    // ICU calls do nothing when handed a status that already holds a failure, so it is cleared
    // before each new step.
    status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    status = U_ZERO_ERROR;
    auto made = std::make_unique<icu::DecimalFormatSymbols>(locale, status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        made = std::make_unique<icu::DecimalFormatSymbols>(icu::Locale::getRoot(), status);
    }
    symbols = std::move(made);
    culture = current;
    return *symbols;
}

// A float shows the seven significant digits it holds, not the tail of its binary expansion: 2.05 rounds
// to 2.1 under "0.#" although the float lies just below 2.05.
double SignificantDigits(float value) {
    char buffer[32];
    // Precision 6 in scientific form gives one digit before the point and six after. One byte is
    // held back for the terminator that strtod needs and to_chars does not write.
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 6);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

std::string Repeat(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

// A standard format letter with up to two precision digits, turned into the equivalent pattern; "G" is the
// shortest text of the value and needs no pattern. Other letters are no format a number can take.
bool StandardPattern(std::string_view format, std::string& pattern) {
    // False leaves pattern as it was, so a custom format such as "0.#" reaches ICU unchanged.
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    int precision = -1;
    for (char c : format.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        precision = (precision < 0 ? 0 : precision * 10) + (c - '0');
    }
    // Without a precision two decimals are used: "N" becomes "#,##0.00", "F1" becomes "0.0" and
    // "P0" becomes "#,##0%".
    const int decimals = precision < 0 ? 2 : precision;
    const std::string fraction = decimals > 0 ? "." + Repeat('0', decimals) : "";
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
        case 'F':
            pattern = "0" + fraction;
            return true;
        case 'N':
            pattern = "#,##0" + fraction;
            return true;
        case 'P':
            pattern = "#,##0" + fraction + "%";
            return true;
        case 'G':
            pattern.clear();
            return true;
        default:
            throw std::invalid_argument("Format specifier was invalid: " + std::string(format));
    }
}

// The value under a number format ("0", "0.#", "0%", "#,##0.00", ...), rounded half away from zero, with the
// culture's decimal separator, group separator and percent sign.
std::string FormatNumber(float value, std::string_view format) {
    std::string pattern(format);
    if (StandardPattern(format, pattern) && pattern.empty()) return ZTHelper::FormatString("{0:G}", {value});
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormat formatter(icu::UnicodeString::fromUTF8(pattern), CultureSymbols(), status);
    if (U_FAILURE(status)) throw std::invalid_argument("Format specifier was invalid: " + std::string(format));
    // ICU rounds half to even by default, which would turn 2.5 into 2 under "0"; this mode gives
    // 3.
    formatter.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    icu::UnicodeString text;
    formatter.format(SignificantDigits(value), text);
    return ToUtf8(text);
}

// ---- placeholder codes ----

int ParseIndex(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars accepts a minus but not a plus, so one plus is dropped by hand. A negative index
    // parses here and is turned down by EffectAt.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int index = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), index);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw std::invalid_argument("effect index is not a number: " + std::string(text));
    return index;
}

const GameCardSpellEffect& EffectAt(const GameCardSpell& spell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= spell.Effects.size())
        throw std::out_of_range("effect index " + std::to_string(index) + " outside the " +
                                std::to_string(spell.Effects.size()) + " effects");
    const auto& effect = spell.Effects[static_cast<std::size_t>(index)];
    if (!effect) throw std::invalid_argument("effect " + std::to_string(index) + " is null");
    return *effect;
}

// Gives one part more than there are dots, empty parts included, so a code with a dot always has a
// second part. The parts point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitDots(std::string_view code) {
    std::vector<std::string_view> parts;
    while (true) {
        std::size_t dot = code.find('.');
        parts.push_back(code.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        code.remove_prefix(dot + 1);
    }
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void GameCardSpellHelper::InitSpellNameAndDescription(GameCardSpell& spell, std::string_view lang, bool loadNextSpell) {
    (void)lang;  // texts come in the language the resources hold
    const int type = static_cast<int>(spell.SpellType);
    const std::string member = EnumName(spell.SpellType);
    const std::string key = "spell_" + member;
    // Other types keep the Name and Description the spell already had, and those descriptions
    // still go through the preparation below.
    if (type >= 0 && type <= LastEnemySpell) {
        spell.Name = ZSpellsRes::GetString(key + "_name");
        spell.Description = ZSpellsRes::GetString(key + "_desc");
        spell.NextLevelDescription = type <= LastHeroSpell ? ZSpellsRes::GetString(key + "_next") : std::string();
    }
    if (spell.Name.empty()) spell.Name = member;

    // Held here until both texts are prepared, because they receive only a raw pointer to it. When
    // it is null, VPL has no next level to compare with.
    std::shared_ptr<GameCardSpell> next = loadNextSpell ? CardsHelper::GetSpellNextLevel(spell) : nullptr;
    spell.Description = PrepareSpellDescription(spell.Description, spell, next.get());
    spell.NextLevelDescription = PrepareSpellDescription(spell.NextLevelDescription, spell, next.get());
}

std::string GameCardSpellHelper::PrepareSpellDescription(const std::string& desc, const GameCardSpell& spell,
                                                         const GameCardSpell* next) {
    if (desc.empty()) return {};
    std::string text = desc;
    try {
        // The closing brace is searched from the text's start: a "}" ahead of the first "{" is malformed.
        // A replacement may bring placeholders of its own (the weapon-damage text does); a text that keeps
        // bringing them back would never end, so the walk stops after a generous number of replacements.
        constexpr int kMaxReplacements = 256;
        int replacements = 0;
        // Each pass searches from the start again, since a replacement shifts positions and may
        // contain new braces. Once no "{" is left, a remaining "}" stays in the text as it is.
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
            if (++replacements > kMaxReplacements) throw std::invalid_argument("placeholders never run out");
            const std::size_t close = text.find('}');
            if (close == std::string::npos) throw std::invalid_argument("no closing brace");
            if (close < open) throw std::invalid_argument("closing brace before the opening one");
            const std::string code = text.substr(open + 1, close - open - 1);
            // If ParseSpellCode throws, text still holds the failing code, so the log shows it.
            text = text.substr(0, open) + ParseSpellCode(code, spell, next) + text.substr(close + 1);
        }
        return text;
    } catch (const std::exception& e) {
        LogHelper::LogDebug("Error loading spell description for spell: " + EnumName(spell.SpellType) +
                            " Desc: " + text + " - " + e.what());
        return {};
    }
}

// A code is a name, index.name or index.name.format: "1.T.F1" shows the LengthTime of the second
// effect with one decimal, and a bare name means effect 0. A format needs an index before it,
// since "V.F1" would try to read "V" as the index and throw. Parts after the third are ignored.
std::string GameCardSpellHelper::ParseSpellCode(const std::string& code, const GameCardSpell& spell,
                                                const GameCardSpell* next) {
    int index = 0;
    std::string_view name = code;
    std::string_view format;
    const std::size_t firstDot = code.find('.');
    if (firstDot != std::string::npos && firstDot > 0) {
        const std::vector<std::string_view> parts = SplitDots(code);
        index = ParseIndex(parts[0]);
        name = parts[1];
        if (parts.size() > 2) format = parts[2];
    }
    // Resolved before the name is looked at, so even PL, which reads only the spell itself, needs
    // a non-null effect at the index.
    const GameCardSpellEffect& effect = EffectAt(spell, index);

    const std::string upper = UpperCase(name);
    float number = 0;
    std::string_view defaultFormat = "0";
    std::string after;
    if (upper == "V") {
        number = std::fabs(effect.Value);
    } else if (upper == "VPL") {
        number = std::fabs(effect.ValuePerLevel);
        // With no per-level figure, the step is worked out from the next level's value: -20 now
        // and -25 next gives 5. This throws if the next level has no effect at the index.
        if (number == 0 && next) number = std::fabs(EffectAt(*next, index).Value) - std::fabs(effect.Value);
    } else if (upper == "W" || upper == "WPL") {
        // Weapon values are fractions, and the percent pattern multiplies by 100: 1.25 shows as
        // 125%, followed by the resource text.
        number = std::fabs(upper == "W" ? effect.Value : effect.ValuePerLevel);
        defaultFormat = "0%";
        after = " " + ZRes::GetString("spellWeaponDamage");
    } else if (upper == "T") {
        number = static_cast<float>(effect.LengthTime);
        defaultFormat = "0.#";
    } else if (upper == "TPL") {
        number = static_cast<float>(effect.LengthTimePerLevel);
        defaultFormat = "0.#";
    } else if (upper == "G") {
        number = static_cast<float>(effect.TargetsCount);
    } else if (upper == "GPL") {
        number = static_cast<float>(effect.TargetsCountPerLevel);
    } else if (upper == "PL") {
        number = spell.ProjectileStats.ProjectileLifetime;
        defaultFormat = "0.#";
    } else {
        return {};
    }
    // Zero drops the whole placeholder, weapon suffix included. The test is on the unrounded
    // number, so 0.3 under "0" is still shown, as 0.
    if (number == 0) return {};

    std::string shown = FormatNumber(number, format.empty() ? defaultFormat : format);
    return std::string(HighlightOpen) + shown + after + std::string(HighlightClose);
}

}  // namespace kvl
