#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Ally;

// One labelled stat value of an ally.
class HollowStatIconPanel : public BaseUI {
public:
    Ref<Image> imgStat;
    Ref<Text> txtStat;
    Ref<Text> txtValue;

    void SetStatSpeed(const std::string& value) { Set("char_stat_speed", value); }
    void SetStatAttack(const std::string& value) { Set("char_stat_attack", value); }
    void SetStatDefense(const std::string& value) { Set("char_stat_defense", value); }
    void SetStatHp(const std::string& value) { Set("char_stat_health", value); }

    /// The ally's four stats on their icons (a missing icon is left out): the move-speed modifier in whole
    /// per cent with halves to even, damage per second, armour and maximum health with group separators.
    static void ShowStatsOf(const Ally& ally, HollowStatIconPanel* attack, HollowStatIconPanel* defense,
                            HollowStatIconPanel* speed, HollowStatIconPanel* health);

private:
    void Set(const char* labelKey, const std::string& value);
};

}  // namespace kvl
