#pragma once

#include <string>

#include "core/context/ZTContext.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "game/LocationSceneFixture.h"
#include "minigames/fighting/FightingEnemyStyles.h"
#include "minigames/fighting/FightingGameScene.h"
#include "minigames/fighting/FightingHeroController.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl::testing {

// A new game's slot over the shipped assets, with helpers to play a fight quest's fight in its scene and to
// build fighters on their own.
class FightTest : public LocationSceneTest {
protected:
    FightTest() { Resources::SetAssetsRoot({}); }

    /// The side quest runs (begun unless it already does), its fight task active in its fight location, and the slot
    /// saved.
    static void PlayFightQuest(const std::string& questId) {
        auto quest = QuestsHelper::GetQuestInfo(questId);
        if (!ZTContext::IsPlayingSideQuest()) ZTContext::BeginSideQuest(quest, quest->Tasks.front());
        auto& slot = *ZTContext::Slot;
        for (const auto& task : quest->Tasks)
            if (task->TaskType == ZTConsts::QuestTaskTypes::ZMANUAL) {
                slot.ActiveTask = std::make_shared<QuestTaskStatus>(task->TaskSeq, task);
                slot.LocationId = task->TaskLocationId;
            }
        ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::TaskCompleted, false);
    }

    /// Through the loading scene to the slot's location, until a new fight scene has run its first frame.
    FightingGameScene* TravelToFight() {
        // By instance id: the new scene may be built at the address the old one freed.
        const std::int64_t left = FightingGameScene::Instance ? FightingGameScene::Instance->GetInstanceID() : -1;
        GameObject& screen = GameObject::Create("TitleScreen");
        screen.AddComponent<BaseUIScene>().NavigateToGameScene(false, true);
        engine.RunUntil(
            [left] {
                return FightingGameScene::Instance && FightingGameScene::Instance->GetInstanceID() != left &&
                       FightingGameScene::Instance->started();
            },
            300);
        engine.RunFrames(1);
        return FightingGameScene::Instance.get();
    }

    /// Frames for the seconds of game time at the current time scale.
    void RunGameSeconds(float seconds) {
        engine.RunFrames(static_cast<int>(seconds * 30.0f / std::max(Time::timeScale(), 0.001f) + 0.5f));
    }

    /// A fighter object of its own with a body capsule of the radius and the fighters' state machine.
    template <typename T>
    static T& MakeFighter(const std::string& name, float x, float radius = 0.3f) {
        GameObject& object = GameObject::Create(name);
        object.transform().set_position({x, 0, 0});
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.set_radius(radius / 1.5f);  // the body widens it by 1.5
        capsule.set_height(1.8f);
        object.AddComponent<Animator>().set_runtimeAnimatorController(
            Resources::Load<AnimatorController>("Fighting/FighterAnimator"));
        return object.AddComponent<T>();
    }

    /// Both fighters set up facing each other, the opponent inactive.
    static void Pair(FightingHeroController& hero, FightingEnemyController& enemy, float reach = 0.8f) {
        hero.TargetController = &enemy;
        enemy.TargetController = &hero;
        hero.Hero = std::make_shared<kvl::Hero>();
        hero.Char = hero.Hero;
        hero.InitBodyCollider(hero.gameObject());
        hero.Initialize();
        enemy.CharacterType = ZTConsts::CharacterTypes::FantasyBanditM;
        enemy.InitEnemy();
        hero.WeaponSizeLength = reach;
        enemy.WeaponSizeLength = reach;
        hero.InitForNewGame();
        enemy.InitForNewGame();
    }

    /// Whether the fighter's main animator is in, or entering, the state.
    static bool InState(const FightingBaseController& fighter, const char* state) {
        if (!fighter.mainAnimator) return false;
        return fighter.mainAnimator->GetCurrentAnimatorStateInfo(0).IsName(state) ||
               fighter.mainAnimator->GetNextAnimatorStateInfo(0).IsName(state);
    }
};

}  // namespace kvl::testing
