/*
 * Turns an ally's combat values into text and puts each on its own labelled icon. ShowStatsOf is
 * static, so panels that hold four such icons share one way of calculating and formatting.
 */
#include "screens/hollows/HollowStatIconPanel.h"

#include <cmath>

#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/characters/Ally.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HollowStatIconPanel);

void HollowStatIconPanel::Set(const char* labelKey, const std::string& value) {
    SetText(txtStat.get(), ZRes::GetString(labelKey));
    SetText(txtValue.get(), value);
}

void HollowStatIconPanel::ShowStatsOf(const Ally& ally, HollowStatIconPanel* attack, HollowStatIconPanel* defense,
                                      HollowStatIconPanel* speed, HollowStatIconPanel* health) {
    // Without build stats the modifier is 1, shown as 100%.
    const float modifier = ally.BuildStats ? ally.BuildStats->GetMoveSpeedModifier(false) : 1.0f;
    // The default rounding mode sends halves to the even neighbour.
    const auto percent = static_cast<long>(std::nearbyint(static_cast<double>(modifier) * 100.0));
    // A modifier of 1.125 gives 112.5, which rounds to the even 112 and is shown as "112%".
    if (speed) speed->SetStatSpeed(std::to_string(percent) + "%");
    // The damage is made a whole number before it is formatted.
    if (attack) attack->SetStatAttack(ZTHelper::FormatValue(ZTHelper::ToInt(ally.GetCurrentDamagePerSecond(true))));
    if (defense)
        defense->SetStatDefense(ZTHelper::FormatValue(ally.GetCurrentArmor(ZTConsts::WeaponDamageTypes::None, true)));
    if (health) health->SetStatHp(ZTHelper::FormatValue(ally.GetMaxHealthPoints()));
}

}  // namespace kvl
