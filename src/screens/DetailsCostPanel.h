#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace kvl {

// A cost line of the hero-management and shop screens: the gem cost alone, or the gold and kelvar amounts.
class DetailsCostPanel : public Behaviour {
public:
    Ref<Text> txtGems;
    Ref<Text> txtGold;
    Ref<Text> txtKelvars;

    /// Shows the gem cost alone when above zero, else gold and kelvars, each hidden at zero ("#,##0").
    void SetCosts(int gems, int gold, int kelvars);
};

}  // namespace kvl
