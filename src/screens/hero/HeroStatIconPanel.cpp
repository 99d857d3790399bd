/*
 * Shows one attribute as an icon with its points, and remembers both numbers; HeroDetailsPanel
 * fills one such panel per attribute through SetCurrentStat.
 */
#include "screens/hero/HeroStatIconPanel.h"

#include <exception>
#include <string>

#include "core/consts/ZTConsts.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "scenes/framework/UIHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroStatIconPanel);

KVL2_DESCRIBED_FIELDS(HeroStatIconPanel, fields) {
    using P = HeroStatIconPanel;
    fields.Field("imgStat", &P::imgStat).Field("txtPoints", &P::txtPoints).Field("StatType", &P::StatType);
}

void HeroStatIconPanel::Awake() {
    try {
        UIHelper::InitComponentSfx(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HeroStatIconPanel::SetCurrentStat(int statType, int points) {
    try {
        StatType = statType;
        Points = points;
        // The number is cast straight to CharStatsTypes, so callers must follow that enum's order.
        // HeroDetailsPanel passes its slot index, 0 to 3.
        if (imgStat) imgStat->sprite = LevelPrefabs::GetHeroStatIcon(static_cast<ZTConsts::CharStatsTypes>(statType));
        SetText(txtPoints.get(), std::to_string(points));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
