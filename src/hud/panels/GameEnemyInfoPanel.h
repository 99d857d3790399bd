#pragma once

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "hud/panels/GameFillableBar.h"
#include "rules/characters/LevelCharacter.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The panel of up to three bosses, each with its name and health bar. A slot empties when its boss dies and
// the panel hides itself once no slot holds a living boss. A boss's maximum is the one read at binding.
class GameEnemyInfoPanel : public BaseUI {
public:
    std::shared_ptr<LevelCharacter> CurrentEnemy1;
    int EnemyHpMax1 = 0;
    int currHp1 = -1;
    std::string currName1;
    std::shared_ptr<LevelCharacter> CurrentEnemy2;
    int EnemyHpMax2 = 0;
    int currHp2 = -1;
    std::string currName2;
    std::shared_ptr<LevelCharacter> CurrentEnemy3;
    int EnemyHpMax3 = 0;
    int currHp3 = -1;
    std::string currName3;
    Ref<GameObject> enemy1Panel;
    Ref<GameFillableBar> hpBar1;
    Ref<Text> txtCharName1;
    Ref<GameObject> enemy2Panel;
    Ref<GameFillableBar> hpBar2;
    Ref<Text> txtCharName2;
    Ref<GameObject> enemy3Panel;
    Ref<GameFillableBar> hpBar3;
    Ref<Text> txtCharName3;

    /// Binds slot 1, shows it and the panel, and hides slots 2 and 3: callers bind slot 1 first.
    void SetCharacter1(std::shared_ptr<LevelCharacter> enemy);
    /// Binds slot 2 and shows its group only.
    void SetCharacter2(std::shared_ptr<LevelCharacter> enemy);
    /// Binds slot 3 and shows its group only.
    void SetCharacter3(std::shared_ptr<LevelCharacter> enemy);

    void Awake() override;
    void Update() override;

private:
    // One slot's members, in the order the panel declares them.
    struct Slot {
        std::shared_ptr<LevelCharacter>& enemy;
        int& hpMax;
        int& hp;
        std::string& name;
        Ref<GameObject>& panel;
        Ref<GameFillableBar>& bar;
        Ref<Text>& txtName;
    };
    Slot SlotAt(int index);
    void Bind(int index, std::shared_ptr<LevelCharacter> enemy);
    void StepSlot(Slot slot);
};

}  // namespace kvl
