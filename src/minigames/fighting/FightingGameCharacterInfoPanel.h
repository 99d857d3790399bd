#pragma once

#include "engine/object/Ref.h"
#include "hud/panels/GameFillableBar.h"
#include "minigames/fighting/FightingBaseController.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// One fighter's health bar, redrawn when the fighter's health changes.
class FightingGameCharacterInfoPanel : public BaseUI {
public:
    Ref<FightingBaseController> character;
    Ref<GameFillableBar> hpBar;
    /// Which fighter the panel is for (set on the template).
    bool IsEnemy = false;
    /// The health shown last.
    int currHp = 0;

    void Init(FightingBaseController& fighter) { character = &fighter; }

    void Awake() override;
    void Update() override;
};

}  // namespace kvl
