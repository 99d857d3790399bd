/*
 * Builds one icon for each of the four attributes and later rewrites only their numbers as the
 * pending points change. Both paths get the number from ShownPoints, so a rebuilt list and an
 * updated one agree. Selecting by index goes through the same IconClicked as the click handler.
 */
#include "screens/hero/HeroStatListPanel.h"

#include <exception>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/characters/Hero.h"
#include "screens/hero/HeroStatDetailsPanel.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroStatListPanel);

namespace {

using StatType = ZTConsts::CharStatsTypes;

// Without a hero the current part comes from a default StdStats. With a current Str of 12 and 3
// pending points the icon shows 15.
int ShownPoints(StatType stat, const StdStats& editStats) {
    const auto hero = ZTContext::Hero();
    const StdStats current = hero ? hero->GetCurrentStats() : StdStats{};
    return HeroStatDetailsPanel::ValueOf(current, stat) + HeroStatDetailsPanel::ValueOf(editStats, stat);
}

}  // namespace

HeroStatListPanel::HeroStatListPanel() : SelectableListPanel(Rules{"ItemsContainer", true, false, true}) {}

void HeroStatListPanel::LoadData(const StdStats& editStats) {
    try {
        BuildIcons({StatType::Str, StatType::Dex, StatType::Int, StatType::Con},
                   [&editStats](HeroStatSelectableIconPanel& icon, StatType stat, int index) {
                       icon.SetCurrentStat(stat, ShownPoints(stat, editStats), index);
                   });
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HeroStatListPanel::UpdateStatPoints(const StdStats& editStats) {
    for (const auto& icon : itemsIcons)
        if (icon) icon->UpdateStatPoints(ShownPoints(icon->Stat, editStats));
}

bool HeroStatListPanel::SelectItemAtIndex(int index) {
    // The cast below would turn -1 into a huge index, so the range test has to come first.
    if (itemsIcons.empty() || !InRange(index)) return false;
    IconClicked(items[static_cast<std::size_t>(index)], index);
    return true;
}

}  // namespace kvl
