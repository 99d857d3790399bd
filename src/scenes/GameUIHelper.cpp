/*
 * Passes each floating text asked for to KeepRecent with ShownTexts, after switching damage kinds
 * for the hero.
 */
#include "scenes/GameUIHelper.h"
#include "core/RecentRecords.h"

#include "characters/HeroController.h"

namespace kvl {

void GameUIHelper::CreateTextEffect(HudEffectTextTypes type, const CharBaseController* controller, float value,
                                    const std::string& text) {
    // A null controller fails the cast, so the text keeps its kind.
    if (dynamic_cast<const HeroController*>(controller)) {
        if (type == HudEffectTextTypes::Damage) type = HudEffectTextTypes::HeroDamage;
        if (type == HudEffectTextTypes::CriticalDamage) type = HudEffectTextTypes::HeroCriticalDamage;
    }
    KeepRecent(ShownTexts, TextEffect{type, controller, value, text});
}

}  // namespace kvl
