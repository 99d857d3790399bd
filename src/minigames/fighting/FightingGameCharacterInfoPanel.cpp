/*
 * Compares the fighter's health with the value shown last on every frame and redraws the bar only
 * when they differ. Until a fighter is assigned, Update does nothing.
 */
#include "minigames/fighting/FightingGameCharacterInfoPanel.h"

#include <exception>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "hud/panels/GameFillableBar.h"
#include "minigames/fighting/FightingBaseController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FightingGameCharacterInfoPanel);

KVL2_DESCRIBED_FIELDS(FightingGameCharacterInfoPanel, fields) {
    fields.Field("IsEnemy", &FightingGameCharacterInfoPanel::IsEnemy);
}

void FightingGameCharacterInfoPanel::Awake() {
    if (!hpBar) hpBar = gameObject().GetComponentInChildren<GameFillableBar>(true);
}

void FightingGameCharacterInfoPanel::Update() {
    try {
        // currHp starts at 0, so a fighter with 100 health gets its bar drawn on the first frame.
        if (!character || character->HPCurrent == currHp) return;
        if (hpBar) hpBar->SetValue(character->HPCurrent, character->HPMax);
        currHp = character->HPCurrent;
    } catch (const std::exception&) {
    }
}

}  // namespace kvl
