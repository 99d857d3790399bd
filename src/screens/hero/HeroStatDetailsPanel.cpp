/*
 * Explains one attribute on the stat-points screen and passes on clicks on its + and - buttons.
 * SetStat combines the hero's own value, the value with equipment and the pending points into the
 * shown numbers, then formats the effect text from EffectArguments. The buttons change no points
 * themselves: they raise an event with the remembered Stat, and the listener has to call SetStat
 * again with the new pending points for the panel to follow.
 */
#include "screens/hero/HeroStatDetailsPanel.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/characters/Hero.h"
#include "scenes/framework/UIHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroStatDetailsPanel);

namespace {

using StatType = ZTConsts::CharStatsTypes;

// Any value but the four counts as Str.
StatType Known(StatType stat) {
    switch (stat) {
        case StatType::Dex:
        case StatType::Int:
        case StatType::Con:
            return stat;
        default:
            return StatType::Str;
    }
}

// A share given as a factor, in whole percent with halves away from zero.
std::string WholePercent(int total, float factor) {
    // A total of 50 at a factor of 0.011 gives "55%".
    return std::to_string(ZTHelper::ToInt(static_cast<float>(total) * factor * 100.0f)) + "%";
}

// A number with at most one decimal, halves away from zero, with no zero digits of its own: 0.8 reads ".8",
// 1.04 reads "1", 0 reads "".
std::string OptionalTenths(float value) {
    // Rounding happens once, here, on whole tenths; the formatter below gets an exact tenth and
    // has nothing left to round. A value of 3.2 becomes 32 and reads "3.2", while 2.0 becomes 20
    // and reads "2".
    const int tenths = ZTHelper::ToInt(value * 10.0f);
    if (tenths % 10 == 0) return tenths == 0 ? std::string() : std::to_string(tenths / 10);
    std::string text = ZTHelper::FormatString("{0:F1}", {static_cast<double>(tenths) / 10.0});
    if (tenths / 10 == 0 && !text.empty() && text.front() == '0') text.erase(0, 1);
    return text;
}

std::string PointsLine(const char* key, const char* colour, int number) {
    return "<size=70%>" + ZRes::GetString(key) + ": </size> <b><color=" + colour + ">" + std::to_string(number) +
           "</color></b>";
}

}  // namespace

int HeroStatDetailsPanel::ValueOf(const StdStats& stats, StatType stat) {
    switch (Known(stat)) {
        case StatType::Dex:
            return stats.Dex;
        case StatType::Int:
            return stats.Int;
        case StatType::Con:
            return stats.Con;
        default:
            return stats.Str;
    }
}

int HeroStatDetailsPanel::BaseOf(const CharStats& stats, StatType stat) {
    switch (Known(stat)) {
        case StatType::Dex:
            return stats.Dex();
        case StatType::Int:
            return stats.Int();
        case StatType::Con:
            return stats.Con();
        default:
            return stats.Str();
    }
}

std::string HeroStatDetailsPanel::StatKey(const std::string& prefix, StatType stat) {
    std::string name = EnumName(Known(stat));
    // The cast to unsigned char is needed because tolower is undefined for negative character
    // values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return prefix + name;
}

// The order of the arguments must match the placeholders of the attribute's "stat_effect_" text. A
// total of 40 gives Dex "32%" and "3.2%", and gives Int "20%" followed by the formatted values of
// 80 and 1000. The rates are the same as in HeroDetailsPanel::FillStatsDetails.
std::vector<std::string> HeroStatDetailsPanel::EffectArguments(StatType stat, int total) {
    switch (Known(stat)) {
        case StatType::Dex:
            return {WholePercent(total, 0.008f), OptionalTenths(static_cast<float>(total) * 0.08f) + "%"};
        case StatType::Int:
            return {WholePercent(total, 0.005f), ZTHelper::FormatValue(total * 2), ZTHelper::FormatValue(total * 25)};
        case StatType::Con:
            return {ZTHelper::FormatValue(total * 100)};
        default:
            return {WholePercent(total, 0.011f), ZTHelper::FormatValue(total)};
    }
}

void HeroStatDetailsPanel::Awake() {
    Ref<HeroStatDetailsPanel> self(this);
    if (btnAdd)
        subscriptions_.push_back(btnAdd->OnClick.Subscribe([self] {
            if (self) self->BtnAddClicked();
        }));
    if (btnRemove)
        subscriptions_.push_back(btnRemove->OnClick.Subscribe([self] {
            if (self) self->BtnRemoveClicked();
        }));
}

void HeroStatDetailsPanel::OnDestroy() {
    // The tokens are kept so that the buttons release their handlers when the panel goes.
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

void HeroStatDetailsPanel::SetStat(StatType stat, const StdStats& editStats, int availableStatsPoints) {
    try {
        // Stored before any text is set, so the buttons report the new attribute even if filling
        // the panel fails midway.
        Stat = stat;
        EditStats = editStats;
        SetText(txtAvailablePoints.get(), ZRes::GetString("statAvailablePoints") + ":");
        SetText(txtAvailablePointsValue.get(), std::to_string(availableStatsPoints));
        if (imgStatIcon) imgStatIcon->sprite = LevelPrefabs::GetHeroStatIcon(Known(stat));
        SetText(txtStatName.get(), ZRes::GetString(StatKey("stat_", stat)));

        const auto hero = ZTContext::Hero();
        // With no hero or no stats block a default one is used, so the panel can still be filled.
        const CharStats own = hero && hero->Stats ? *hero->Stats : CharStats{};
        const int base = BaseOf(own, stat);
        const int current = ValueOf(hero ? hero->GetCurrentStats() : StdStats{}, stat);
        const int pending = ValueOf(editStats, stat);
        // Pending points are not yet part of the hero, so they are added to both the own and the
        // total value. With a base of 20, a current value of 26 and 3 pending, the lines read 23
        // own, 6 from equipment and 29 in total.
        SetText(txtCharPoints.get(), PointsLine("statCharPoints", "#FFFFFF", base + pending));
        SetText(txtEquipPoints.get(), PointsLine("statEquipPoints", "#FFFFFF", current - base));
        SetText(txtTotalPoints.get(), PointsLine("statTotalPoints", "#f2d757", current + pending));

        const std::vector<std::string> arguments = EffectArguments(stat, current + pending);
        const std::string pattern = ZRes::GetString(StatKey("stat_effect_", stat));
        std::string effect;
        // The cases mirror the argument counts of EffectArguments: one for Con, two for Str and
        // Dex, three for Int. The default reads three entries, so an attribute with another count
        // needs its own case.
        switch (arguments.size()) {
            case 1:
                effect = UIHelper::FormatString(pattern, {arguments[0]});
                break;
            case 2:
                effect = UIHelper::FormatString(pattern, {arguments[0], arguments[1]});
                break;
            default:
                effect = UIHelper::FormatString(pattern, {arguments[0], arguments[1], arguments[2]});
        }
        SetText(txtStatEffect.get(), effect);

        // The + button stays visible and is merely disabled when no points are left. The - button
        // disappears without pending points, so points the hero already has cannot be taken back
        // here.
        SetActive(btnAdd.get(), true);
        if (btnAdd) btnAdd->SetEnabled(availableStatsPoints > 0);
        SetActive(btnRemove.get(), pending > 0);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HeroStatDetailsPanel::BtnAddClicked() {
    if (!OnButtonAddClicked.empty()) OnButtonAddClicked.Invoke(Stat);
}

void HeroStatDetailsPanel::BtnRemoveClicked() {
    if (!OnButtonRemoveClicked.empty()) OnButtonRemoveClicked.Invoke(Stat);
}

}  // namespace kvl
