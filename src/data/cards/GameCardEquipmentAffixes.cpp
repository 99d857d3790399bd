// Affix rolls, affix prices and affix compatibility of the equipment catalogue.

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/math/Mathf.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {

namespace {

using T = ZTConsts::EquipmentAffixesTypes;
using Cat = ZTConsts::EquipCategories;
using Sub = ZTConsts::EquipSubCategories;

// Which of the card's effect numbers a rolled percentage is taken of; the others store the number itself.
enum class ScaledBy { None, Damage, Armor };

// Roll and price data of one affix type. InitEquipmentAffixes reads the values and the scaling,
// GetAffixGoldCost the gold factor, and both the roll and IsAffixCompatible the group.
struct AffixRow {
    T type;
    // Types sharing a non-empty group exclude each other on one card; an empty group sets no such
    // limit.
    std::string_view group;
    bool hasTemplate;  // false: never rolled, only priced
    // One string for each tier from 1 to 6, as "min;max" or "min;max;length"; RollValue takes them
    // apart.
    std::array<std::string_view, 6> values;
    float goldFactor;
    ScaledBy scaledBy;
};

// One row per affix type 1 to 30, in value order.
constexpr AffixRow kAffixRows[] = {
    {T::dmg_pct, "dmg", true, {"5;10", "12;16", "18;24", "26;30", "32;35", "40;50"}, 1.4f, ScaledBy::None},
    {T::dodge_pct, "", true, {"3;5", "6;8", "9;11", "12;14", "15;17", "18;22"}, 1.0f, ScaledBy::None},
    {T::crit_pct, "", true, {"3;5", "6;8", "9;11", "12;14", "15;17", "18;22"}, 1.0f, ScaledBy::None},
    {T::dmgV_pct, "dmg", true, {"5;10", "12;16", "18;24", "26;30", "32;35", "40;50"}, 1.2f, ScaledBy::Damage},
    {T::atkspeed_pct, "", true, {"3;4", "5;6", "7;8", "9;10", "11;12", "14;15"}, 1.4f, ScaledBy::None},
    {T::firedmgV_pct, "eledmg", true, {"5;10", "12;16", "18;24", "26;30", "32;35", "40;50"}, 1.2f, ScaledBy::Damage},
    {T::lightdmgV_pct, "eledmg", true, {"5;10", "12;16", "18;24", "26;30", "32;35", "40;50"}, 1.2f, ScaledBy::Damage},
    {T::icedmgV_pct, "eledmg", true, {"5;10", "12;16", "18;24", "26;30", "32;35", "40;50"}, 1.2f, ScaledBy::Damage},
    {T::poisondmgV_pct, "eledmg", true, {"5;10", "12;16", "18;24", "26;30", "32;35", "40;50"}, 1.2f, ScaledBy::Damage},
    {T::armorV_pct, "", true, {"15;20", "21;25", "26;30", "31;35", "36;40", "45;50"}, 1.2f, ScaledBy::Armor},
    {T::armorV_pct_magic, "", true, {"15;20", "21;25", "26;30", "31;35", "36;40", "45;50"}, 1.2f, ScaledBy::Armor},
    {T::manaV, "", true, {"40;90", "100;140", "150;190", "200;240", "250;300", "300;400"}, 1.0f, ScaledBy::None},
    {T::lifeV, "", true, {"100;150", "200;250", "300;350", "400;450", "500;550", "600;700"}, 1.0f, ScaledBy::None},
    {T::strengthV, "", true, {"1;2", "3;3", "4;4", "5;5", "6;6", "7;9"}, 1.2f, ScaledBy::None},
    {T::dexV, "", true, {"1;2", "3;3", "4;4", "5;5", "6;6", "7;9"}, 1.2f, ScaledBy::None},
    {T::intV, "", true, {"1;2", "3;3", "4;4", "5;5", "6;6", "7;9"}, 1.2f, ScaledBy::None},
    {T::conV, "", true, {"1;2", "3;3", "4;4", "5;5", "6;6", "7;9"}, 1.2f, ScaledBy::None},
    {T::redmagic_cooldown_pct, "", true, {"5;7", "8;11", "12;14", "15;17", "18;20", "21;25"}, 1.0f, ScaledBy::None},
    {T::liferegen_pct, "", true, {"5;10", "15;20", "25;30", "35;40", "45;55", "75;85"}, 1.0f, ScaledBy::None},
    {T::manaregen_pct, "", true, {"10;15", "20;25", "30;35", "40;45", "50;60", "80;100"}, 1.0f, ScaledBy::None},
    {T::lifeleech, "leech", true, {"2;4", "4;6", "6;8", "9;11", "12;14", "15;18"}, 1.4f, ScaledBy::None},
    {T::manaleech, "leech", true, {"2;4", "4;6", "6;8", "9;11", "12;14", "15;18"}, 1.4f, ScaledBy::None},
    {T::redpoisonlength, "", false, {}, 0.8f, ScaledBy::None},
    {T::movspeed_pct, "", true, {"4;7", "9;11", "12;13", "14;16", "18;20", "22;25"}, 0.8f, ScaledBy::None},
    {T::luck_pct, "", true, {"5;8", "9;11", "12;14", "15;17", "18;20", "20;22"}, 0.8f, ScaledBy::None},
    {T::gold_pct, "", true, {"5;8", "9;11", "12;14", "15;17", "18;20", "20;22"}, 1.4f, ScaledBy::None},
    {T::durability_pct, "", false, {}, 0.8f, ScaledBy::None},
    {T::indistruct, "", false, {}, 0.8f, ScaledBy::None},
    {T::stun_pct, "", true, {"2;4;1", "3;6;1", "5;10;1.5", "7;12;1.5", "8;12;2", "10;15;2"}, 1.0f, ScaledBy::None},
    {T::splash_pct, "", true, {"5;8", "9;11", "12;14", "15;17", "18;20", "20;22"}, 1.0f, ScaledBy::None},
};

// FindRow indexes the table by type value minus one, so a misplaced row would silently give one
// type the numbers of another. Checking the order at compile time stops the build instead.
constexpr bool RowsInValueOrder() {
    for (std::size_t i = 0; i < std::size(kAffixRows); ++i)
        if (static_cast<std::size_t>(kAffixRows[i].type) != i + 1) return false;
    return std::size(kAffixRows) == 30;
}
static_assert(RowsInValueOrder(), "affix rows must be the types 1 to 30 in order");

// Price of a type outside the table.
constexpr float kDefaultGoldFactor = 0.8f;

// Type value 10 reads index 9, the armorV_pct row. A value outside the table gives null, which
// callers must handle: GetAffixGroup answers with an empty group and GetAffixGoldCost with the
// default factor.
const AffixRow* FindRow(T type) {
    const int value = static_cast<int>(type);
    if (value < 1 || value > static_cast<int>(std::size(kAffixRows))) return nullptr;
    return &kAffixRows[value - 1];
}

// The affix types each kind of equipment may carry; the order is the order of the roll's candidates.
constexpr T kMeleeAffixes[] = {T::dmg_pct,       T::crit_pct,    T::dmgV_pct,       T::atkspeed_pct,  T::firedmgV_pct,
                               T::lightdmgV_pct, T::icedmgV_pct, T::poisondmgV_pct, T::lifeV,         T::strengthV,
                               T::dexV,          T::intV,        T::conV,           T::liferegen_pct, T::manaregen_pct,
                               T::lifeleech,     T::manaleech,   T::stun_pct,       T::splash_pct};
// The melee list without stun and splash, plus mana and redmagic_cooldown_pct.
constexpr T kStaffAffixes[] = {
    T::dmg_pct,       T::crit_pct,      T::dmgV_pct,       T::atkspeed_pct, T::firedmgV_pct,
    T::lightdmgV_pct, T::icedmgV_pct,   T::poisondmgV_pct, T::manaV,        T::lifeV,
    T::strengthV,     T::dexV,          T::intV,           T::conV,         T::redmagic_cooldown_pct,
    T::liferegen_pct, T::manaregen_pct, T::lifeleech,      T::manaleech};
// The melee list without splash.
constexpr T kBowAffixes[] = {T::dmg_pct,       T::crit_pct,    T::dmgV_pct,       T::atkspeed_pct,  T::firedmgV_pct,
                             T::lightdmgV_pct, T::icedmgV_pct, T::poisondmgV_pct, T::lifeV,         T::strengthV,
                             T::dexV,          T::intV,        T::conV,           T::liferegen_pct, T::manaregen_pct,
                             T::lifeleech,     T::manaleech,   T::stun_pct};
// The bow list without stun.
constexpr T kOtherWeaponAffixes[] = {
    T::dmg_pct,     T::crit_pct,       T::dmgV_pct,      T::atkspeed_pct, T::firedmgV_pct, T::lightdmgV_pct,
    T::icedmgV_pct, T::poisondmgV_pct, T::lifeV,         T::strengthV,    T::dexV,         T::intV,
    T::conV,        T::liferegen_pct,  T::manaregen_pct, T::lifeleech,    T::manaleech};
// The list above without the two leech types.
constexpr T kFirearmAffixes[] = {T::dmg_pct,      T::crit_pct,      T::dmgV_pct,     T::atkspeed_pct,
                                 T::firedmgV_pct, T::lightdmgV_pct, T::icedmgV_pct,  T::poisondmgV_pct,
                                 T::lifeV,        T::strengthV,     T::dexV,         T::intV,
                                 T::conV,         T::liferegen_pct, T::manaregen_pct};
constexpr T kShieldAffixes[] = {T::armorV_pct, T::armorV_pct_magic, T::lifeV, T::strengthV, T::dexV, T::intV, T::conV};
// Body, lower body and gloves.
constexpr T kBodyAffixes[] = {
    T::dodge_pct, T::atkspeed_pct, T::armorV_pct, T::armorV_pct_magic, T::manaV,         T::lifeV,   T::strengthV,
    T::dexV,      T::intV,         T::conV,       T::liferegen_pct,    T::manaregen_pct, T::gold_pct};
// Head and shoulders: the body's list without attack speed.
constexpr T kHeadAffixes[] = {
    T::dodge_pct, T::armorV_pct, T::armorV_pct_magic, T::manaV,         T::lifeV,   T::strengthV, T::dexV,
    T::intV,      T::conV,       T::liferegen_pct,    T::manaregen_pct, T::gold_pct};
// Unlike the body list, this has no dodge, attack speed or regeneration.
constexpr T kBootsAffixes[] = {T::armorV_pct, T::armorV_pct_magic, T::manaV, T::lifeV, T::strengthV, T::dexV, T::intV,
                               T::conV,       T::gold_pct};
constexpr T kBackAffixes[] = {
    T::armorV_pct, T::armorV_pct_magic,      T::manaV,         T::lifeV,         T::strengthV, T::dexV, T::intV,
    T::conV,       T::redmagic_cooldown_pct, T::liferegen_pct, T::manaregen_pct, T::gold_pct};
// The only list that offers movspeed_pct and luck_pct.
constexpr T kAccessoryAffixes[] = {
    T::dodge_pct,     T::crit_pct,      T::atkspeed_pct, T::manaV,     T::lifeV,
    T::strengthV,     T::dexV,          T::intV,         T::conV,      T::redmagic_cooldown_pct,
    T::liferegen_pct, T::manaregen_pct, T::lifeleech,    T::manaleech, T::movspeed_pct,
    T::luck_pct,      T::gold_pct,      T::stun_pct};

bool IsHeavyOrLight(Sub sub) { return sub == Sub::Heavy || sub == Sub::Light; }
bool IsHeavyLightOrMagic(Sub sub) { return IsHeavyOrLight(sub) || sub == Sub::Magic; }

// The spans point at the constant arrays above, so they stay valid for the whole run. An empty
// span means the equipment takes no affixes: a roll leaves all its slots empty and
// IsAffixCompatible rejects every affix.
std::span<const T> AllowedAffixTypes(Cat category, Sub sub) {
    switch (category) {
        case Cat::Weapon:
            switch (sub) {
                case Sub::Axe1H:
                case Sub::Axe2H:
                case Sub::Mace1H:
                case Sub::Mace2H:
                case Sub::Sword1H:
                case Sub::Sword2H:
                    return kMeleeAffixes;
                case Sub::Staff1H:
                case Sub::Staff2H:
                    return kStaffAffixes;
                case Sub::Bow:
                    return kBowAffixes;
                default:
                    return kOtherWeaponAffixes;
            }
        case Cat::Firearm:
            return kFirearmAffixes;
        case Cat::Shield:
            return kShieldAffixes;
        case Cat::Body:
        case Cat::Lower:
            // Both branches need the same type, hence the explicit spans; a bare array and an
            // empty span would not combine. Sub-categories outside the test get no affixes.
            return IsHeavyLightOrMagic(sub) ? std::span<const T>(kBodyAffixes) : std::span<const T>();
        case Cat::Gloves:
            return IsHeavyOrLight(sub) ? std::span<const T>(kBodyAffixes) : std::span<const T>();
        case Cat::Head:
            return IsHeavyLightOrMagic(sub) ? std::span<const T>(kHeadAffixes) : std::span<const T>();
        case Cat::Shoulders:
            return IsHeavyOrLight(sub) ? std::span<const T>(kHeadAffixes) : std::span<const T>();
        case Cat::Boots:
            return IsHeavyOrLight(sub) ? std::span<const T>(kBootsAffixes) : std::span<const T>();
        case Cat::Back:
            return kBackAffixes;
        case Cat::Accessories:
            return kAccessoryAffixes;
        case Cat::Belt:
            return {};
    }
    // Reached only by a category value that matches no case. The outer switch has no default
    // label, so compilers can warn when a new category is not handled.
    return {};
}

// Weights of the value tiers 1 to 6 by the hero's level band, lowest band first.
constexpr std::array<int, 6> kTierWeights[] = {
    {75, 25, 0, 0, 0, 0},   // level 7 or lower
    {20, 60, 5, 0, 0, 0},   // 8 to 17
    {5, 20, 60, 5, 0, 0},   // 18 to 29
    {0, 10, 40, 60, 5, 0},  // 30 to 39
    {0, 0, 10, 50, 50, 5},  // 40 to 49
    {0, 0, 0, 10, 50, 50},  // 50 and above
};

// Picks a tier by walking the running sum of the band's weights until it reaches a random number.
// At level 10 the weights are 20, 60 and 5, so r runs from 0 to 85: 0 to 20 gives tier 1, 21 to 80
// tier 2, and 81 to 85 tier 3.
int DrawValueTier(int heroLevel) {
    const std::array<int, 6>& weights = heroLevel > 49   ? kTierWeights[5]
                                        : heroLevel > 39 ? kTierWeights[4]
                                        : heroLevel > 29 ? kTierWeights[3]
                                        : heroLevel > 17 ? kTierWeights[2]
                                        : heroLevel > 7  ? kTierWeights[1]
                                                         : kTierWeights[0];
    // The weights are relative shares, not percentages: the bands add up to between 85 and 115, so
    // the total has to be computed for the band in use.
    int total = 0;
    for (int w : weights) total += w;
    // total + 1 outcomes: the first tier with weight wins on weight + 1 of them.
    const int r = ZTGameContext::Rnd.Next(0, total + 1);
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // The weight test matters when r is 0: at level 50 the sum is still 0 at tier 1 and would
        // already satisfy sum >= r. Skipping zero weights moves on to tier 4, the first one that
        // band allows.
        if (weights[i] > 0 && sum >= r) return static_cast<int>(i) + 1;
    }
    return 1;
}

// Returns one field more than there are separators, keeping empty ones: "5;10;1.5" gives three.
// The fields are views into text, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

int ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "5x" would read as 5;
    // requiring it to reach the end rejects such text, and an empty string fails as well.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("'" + std::string(text) + "' is not an integer");
    return value;
}

// Lengths are written with a decimal point whatever the device's culture.
float ParseInvariantFloat(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("'" + std::string(text) + "' is not a number");
    return value;
}

// The rolled number of one tier's value string, and the effect length it names (0 when none).
int RollValue(std::string_view values, float valuePct, float& effectLength) {
    effectLength = 0;
    // A value without ";" is a fixed number: nothing is drawn and valuePct is not applied.
    if (values.find(';') == std::string_view::npos) return ParseInt(values);
    const std::vector<std::string_view> fields = Split(values, ';');
    // Both ends are scaled before the draw. With valuePct 1.0, "12;16" calls Next(12, 17), whose
    // upper bound is exclusive, so 12 to 16 can come up; "3;3" can give only 3.
    const int min = Mathf::RoundToInt(valuePct * static_cast<float>(ParseInt(fields[0])));
    const int max = Mathf::RoundToInt(valuePct * static_cast<float>(ParseInt(fields[1])));
    const int value = ZTGameContext::Rnd.Next(min, max + 1);
    if (fields.size() >= 3) {
        // An unreadable length costs the affix only its length, whereas an unreadable minimum or
        // maximum above throws out of this function.
        try {
            effectLength = ParseInvariantFloat(fields[2]);
        } catch (const std::exception& e) {
            LogHelper::LogDebug("Error parsing effect length: " + std::string(e.what()));
            effectLength = 0;
        }
    }
    return value;
}

// Flat damage and armour affixes hold their share of the card's own number at the time of the roll.
int ScaleValue(ScaledBy scaledBy, const EquipmentEffects& effects, int value) {
    switch (scaledBy) {
        case ScaledBy::Damage:
            // The rolled percentage becomes a flat amount: Damage 40 with a roll of 25 stores 1000
            // / 100 = 10.
            return Mathf::RoundToInt(static_cast<float>(effects.Damage * value) / 100.0f);
        case ScaledBy::Armor:
            return Mathf::RoundToInt(static_cast<float>(effects.Armor * value) / 100.0f);
        case ScaledBy::None:
            break;
    }
    return value;
}

// Having no hero is reported as an empty value, so callers cannot mistake it for a real level.
std::optional<int> CurrentHeroLevel() {
    auto hero = ZTContext::Hero();
    return hero ? std::optional<int>(hero->CharLevel) : std::nullopt;
}

template <typename V, typename X>
bool Contains(const V& values, const X& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

GameCardEquipmentHelper::TmpAff::TmpAff(ZTConsts::EquipmentAffixesTypes type, std::string group, float valuePct,
                                        std::array<std::string, 6> values)
    : Type(type), Group(std::move(group)), ValuePct(valuePct), Values(std::move(values)) {}

// Rolls the card's affixes from scratch, dropping those it had. For each slot it gathers the types
// still open to the card, picks one with equal chance and draws its value. Damage and Armor in
// equip.Effects must be set beforehand, because the flat affixes take their share of them here.
// Without a hero it returns before changing the card.
void GameCardEquipmentHelper::InitEquipmentAffixes(GameCardEquipment& equip, int affixesSlots, int affixesToAssign) {
    const std::optional<int> heroLevel = CurrentHeroLevel();
    if (!heroLevel) return;

    // One tier for the whole call: every affix of a card rolled together is of the same strength.
    const int tier = DrawValueTier(*heroLevel);

    equip.Suffixes = {};
    // The card keeps its full slot count even when fewer affixes are assigned, so the rest stay
    // open.
    equip.SuffixesSlots = affixesSlots;
    std::vector<T> chosenTypes;
    std::vector<std::string> usedGroups;

    const std::span<const T> allowed = AllowedAffixTypes(equip.EquipmentCategory, equip.EquipmentSubCategory);
    // Five affixes for three slots roll three, and two for four slots roll two. Zero or a negative
    // number rolls none, though the old affixes are already gone.
    const int repetitions = std::min(affixesToAssign, affixesSlots);
    for (int slot = 0; slot < repetitions; ++slot) {
        // Rebuilt for every slot, because each pick can rule out further types.
        std::vector<TmpAff> candidates;
        for (T type : allowed) {
            const AffixRow* row = FindRow(type);
            // Rows without a template have empty value strings, on which ParseInt would throw, so
            // they must never become candidates.
            if (row == nullptr || !row->hasTemplate) continue;
            const std::string group(row->group);
            // Once dmg_pct is picked, dmgV_pct drops out as well, and a card gets at most one of
            // the four "eledmg" types.
            if (!group.empty() && Contains(usedGroups, group)) continue;
            std::array<std::string, 6> values;
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::string(row->values[i]);
            candidates.emplace_back(type, group, 1.0f, std::move(values));
        }
        if (!chosenTypes.empty()) {
            // Removes types already on the card, which the group test misses for ungrouped ones
            // such as crit_pct. Walking backwards keeps the indexes still to be visited valid
            // after an erase, and testing i before lowering it ends the loop at 0 without wrapping
            // the unsigned value.
            for (std::size_t i = candidates.size(); i-- > 0;)
                if (Contains(chosenTypes, candidates[i].Type)) candidates.erase(candidates.begin() + i);
        }
        // A kind without candidates, or with all of them used up, leaves this slot empty.
        if (candidates.empty()) continue;

        // A reference into candidates, so that vector must stay unchanged for the rest of this
        // pass.
        const TmpAff& pick = candidates[ZTGameContext::Rnd.Next(0, static_cast<int>(candidates.size()))];
        chosenTypes.push_back(pick.Type);
        if (!pick.Group.empty()) usedGroups.push_back(pick.Group);

        float effectLength = 0;
        // Tiers count from 1 and the array from 0, so tier 6 reads index 5.
        int value = RollValue(pick.Values[tier - 1], pick.ValuePct, effectLength);
        // FindRow cannot return null here, since only types with a row became candidates.
        value = ScaleValue(FindRow(pick.Type)->scaledBy, equip.Effects, value);

        auto affix = std::make_shared<EquipmentAffix>();
        affix->Type = pick.Type;
        affix->Level = tier;
        affix->Value = value;
        affix->EffectLength = effectLength;
        equip.Suffixes.push_back(affix);
    }
}

// An empty result stands both for a type without a group and for a type outside the table;
// IsAffixCompatible treats the two alike, as no group conflict.
std::string GameCardEquipmentHelper::GetAffixGroup(ZTConsts::EquipmentAffixesTypes affixType) {
    const AffixRow* row = FindRow(affixType);
    return row ? std::string(row->group) : std::string();
}

int GameCardEquipmentHelper::GetAffixGoldCost(ZTConsts::EquipmentAffixesTypes affixType, int affixLevel) {
    const AffixRow* row = FindRow(affixType);
    // Types outside the table still get a price, through the default factor.
    const float factor = row ? row->goldFactor : kDefaultGoldFactor;
    const int base = ZTHelper::GetStandardPrice(500, 2.0f, affixLevel, 10);
    int price = Mathf::RoundToInt(factor * static_cast<float>(base));
    // Integer division rounds down to a multiple of ten, so 847 becomes 840 and 19 becomes 10;
    // prices of 10 or less stay as they are.
    if (price >= 11) price = price / 10 * 10;
    return price;
}

std::vector<ZTConsts::EquipmentAffixesTypes> GameCardEquipmentHelper::GetAffixTypesByEquipment(
    const GameCardEquipment& equip) {
    const std::span<const T> allowed = AllowedAffixTypes(equip.EquipmentCategory, equip.EquipmentSubCategory);
    // Copied into a vector that the caller owns and may change without touching the shared lists.
    return std::vector<T>(allowed.begin(), allowed.end());
}

// Tells whether the affix may join those on the card, and if not, why: on false exactly one flag
// is set, on true none is. The first conflict found ends the search. Free slots are not examined,
// so a caller that cares about them has to compare against SuffixesSlots itself.
bool GameCardEquipmentHelper::IsAffixCompatible(const GameCardEquipment& weapon, const EquipmentAffix& affix,
                                                bool& incompabileType, bool& hasSameGroup, bool& hasSameAffix) {
    // All three are reset first, so callers may pass variables left over from an earlier check.
    incompabileType = false;
    hasSameGroup = false;
    hasSameAffix = false;
    if (!Contains(GetAffixTypesByEquipment(weapon), affix.Type)) {
        incompabileType = true;
        return false;
    }
    const std::string group = GetAffixGroup(affix.Type);
    for (const auto& existing : weapon.Suffixes) {
        // Suffixes may hold null entries, which count as no affix.
        if (!existing) continue;
        // Tested before the group, because an affix of the same type also shares its group and
        // would otherwise be reported as a group conflict.
        if (existing->Type == affix.Type) {
            hasSameAffix = true;
            return false;
        }
        // Without the empty test, ungrouped types such as crit_pct and lifeV would clash, as both
        // have the group "".
        if (!group.empty() && GetAffixGroup(existing->Type) == group) {
            hasSameGroup = true;
            return false;
        }
    }
    return true;
}

}  // namespace kvl
