/*
 * Drives three enemy slots with one set of code: SlotAt gathers the numbered fields of a slot,
 * Bind fills them, and StepSlot refreshes them on each frame and empties the slot when its enemy
 * dies. SetCharacter1 opens a new group and has to come before SetCharacter2 and SetCharacter3,
 * because it hides their panels.
 */
#include "hud/panels/GameEnemyInfoPanel.h"

#include <string>

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameEnemyInfoPanel);

KVL2_DESCRIBED_FIELDS(GameEnemyInfoPanel, fields) {
    using P = GameEnemyInfoPanel;
    fields.Field("enemy1Panel", &P::enemy1Panel)
        .Field("hpBar1", &P::hpBar1)
        .Field("txtCharName1", &P::txtCharName1)
        .Field("enemy2Panel", &P::enemy2Panel)
        .Field("hpBar2", &P::hpBar2)
        .Field("txtCharName2", &P::txtCharName2)
        .Field("enemy3Panel", &P::enemy3Panel)
        .Field("hpBar3", &P::hpBar3)
        .Field("txtCharName3", &P::txtCharName3);
}

namespace {

// No name is made of asterisks only: the first frame after binding always writes the name.
constexpr const char* kUnknownName = "*****";

}  // namespace

void GameEnemyInfoPanel::Awake() {
    BaseUI::Awake();
    for (int index = 1; index <= 3; ++index) {
        Slot slot = SlotAt(index);
        const std::string n = std::to_string(index);
        GameObject* root = &gameObject();
        if (!slot.panel) slot.panel = SceneObjectExtensions::FindByName(root, "Enemy" + n + "Panel", true);
        // Index 2 looks for HpBar2 and TxtCharName2 inside Enemy2Panel, or in the whole panel when
        // that object was not found.
        GameObject* group = slot.panel ? slot.panel.get() : root;
        if (!slot.bar) slot.bar = SceneObjectExtensions::FindByName<GameFillableBar>(group, "HpBar" + n, true);
        if (!slot.txtName) slot.txtName = SceneObjectExtensions::FindByName<Text>(group, "TxtCharName" + n, true);
    }
}

// Awake, Bind and StepSlot write through the Slot they get from here, which works only while its
// members refer to these fields; with copies the writes would be lost. The default case serves
// index 3, the highest the callers pass.
GameEnemyInfoPanel::Slot GameEnemyInfoPanel::SlotAt(int index) {
    switch (index) {
        case 1:
            return {CurrentEnemy1, EnemyHpMax1, currHp1, currName1, enemy1Panel, hpBar1, txtCharName1};
        case 2:
            return {CurrentEnemy2, EnemyHpMax2, currHp2, currName2, enemy2Panel, hpBar2, txtCharName2};
        default:
            return {CurrentEnemy3, EnemyHpMax3, currHp3, currName3, enemy3Panel, hpBar3, txtCharName3};
    }
}

void GameEnemyInfoPanel::Bind(int index, std::shared_ptr<LevelCharacter> enemy) {
    Slot slot = SlotAt(index);
    // Read before the move on the next line, which leaves enemy empty. The maximum is then fixed
    // for as long as the enemy stays bound.
    slot.hpMax = enemy ? enemy->GetMaxHealthPoints() : 0;
    slot.enemy = std::move(enemy);
    slot.name = kUnknownName;
    // Differs from any count of 0 or more, so the first step after binding fills the bar even for
    // an enemy at 0.
    slot.hp = -1;
    SetActive(slot.panel.get(), true);
}

void GameEnemyInfoPanel::SetCharacter1(std::shared_ptr<LevelCharacter> enemy) {
    Bind(1, std::move(enemy));
    gameObject().SetActive(true);
    SetActive(enemy2Panel.get(), false);
    SetActive(enemy3Panel.get(), false);
}

void GameEnemyInfoPanel::SetCharacter2(std::shared_ptr<LevelCharacter> enemy) { Bind(2, std::move(enemy)); }

void GameEnemyInfoPanel::SetCharacter3(std::shared_ptr<LevelCharacter> enemy) { Bind(3, std::move(enemy)); }

void GameEnemyInfoPanel::Update() {
    for (int index = 1; index <= 3; ++index) StepSlot(SlotAt(index));
    // Checked after the slots have been stepped, so the panel disappears in the same frame as its
    // last enemy. SetCharacter1 is what switches it on again.
    if (!CurrentEnemy1 && !CurrentEnemy2 && !CurrentEnemy3) gameObject().SetActive(false);
}

void GameEnemyInfoPanel::StepSlot(Slot slot) {
    if (!slot.enemy) return;
    const LevelCharacter& enemy = *slot.enemy;
    // Death lets go of the character and hides its panel before the name or the bar is touched, so
    // the final points are not drawn.
    if (enemy.Status == ZTConsts::CharStatuses::Dead) {
        slot.enemy = nullptr;
        SetActive(slot.panel.get(), false);
        return;
    }
    if (enemy.Name != slot.name) {
        SetText(slot.txtName.get(), enemy.Name);
        slot.name = enemy.Name;
    }
    if (enemy.HPCurrent != slot.hp) {
        slot.hp = enemy.HPCurrent;
        if (slot.bar) slot.bar->SetValue(enemy.HPCurrent, slot.hpMax);
    }
}

}  // namespace kvl
