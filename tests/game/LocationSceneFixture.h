#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/locations/LocationGameScene.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "support/StateGuard.h"

namespace kvl::testing {

/// The slot plays the quest from the task on, the hero standing in the task's location.
inline void PlayQuestFrom(const std::string& questId, int taskSeq) {
    ZTContext::BeginPrimaryQuest(questId);
    auto& slot = *ZTContext::Slot;
    auto info = slot.ActiveQuest->Info;
    for (const auto& task : info->Tasks)
        if (task->TaskSeq == taskSeq) {
            slot.ActiveTask = std::make_shared<QuestTaskStatus>(taskSeq, task);
            slot.LocationId = task->TaskLocationId;
        }
    ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::TaskCompleted, false);
}

/// The slot's active task, or -1 without one.
inline int ActiveTaskSeq() { return ZTContext::ActiveTask() ? ZTContext::ActiveTask()->TaskSeq : -1; }

// A headless game over a fresh data folder with a new game's slot, the small described locations of this
// folder's fixtures, and log lines kept.
class LocationSceneTest : public StateGuardTest {
protected:
    LocationSceneTest() {
        Resources::SetAssetsRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures");
        Application::SetCultureName("en-US");
        Clock::SetFixed(DateTime::FromParts(2026, 3, 1, 12, 0, 0));
        ZTContext::Initialize();
        ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Venli",
                                     ZTConsts::GameDifficulties::NORMAL);
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
    }
    ~LocationSceneTest() override {
        token_.Unsubscribe();
        Clock::UseSystem();
        Resources::SetAssetsRoot({});
    }

    /// Goes from a screen through the loading scene to the slot's location, as continuing a game does, and
    /// steps until the location (a new one, when a location plays already) has run its first frame (bounded).
    GameScene* TravelToSlotLocation() {
        GameScene* left = GameScene::Instance.get();
        GameObject& screen = GameObject::Create("TitleScreen");
        screen.AddComponent<BaseUIScene>().NavigateToGameScene(false, true);
        engine.RunUntil(
            [left] {
                return GameScene::Instance && GameScene::Instance.get() != left && GameScene::Instance->started();
            },
            300);
        engine.RunFrames(1);
        return GameScene::Instance;
    }

    /// A location scene built in place, woken once its children are there.
    LocationGameScene& BuildLocation(const std::string& locationId, bool withHeroMarker = true) {
        GameObject& root = GameObject::Create("Location");
        root.SetActive(false);
        if (withHeroMarker) root.AddChild("Hero").transform().set_position({1, 0, 2});
        auto& scene = root.AddComponent<LocationGameScene>();
        scene.SceneLocationIdValue = locationId;
        root.SetActive(true);
        return scene;
    }

    /// A location built in place with the quest objects the set-up adds below it, run to its first frame.
    GameScene& BuildQuestLocation(const std::string& locationId, const std::function<void(GameObject&)>& setUp) {
        GameObject& root = GameObject::Create("Location");
        root.SetActive(false);
        root.AddChild("Hero");
        setUp(root);
        auto& scene = root.AddComponent<LocationGameScene>();
        scene.SceneLocationIdValue = locationId;
        root.SetActive(true);
        engine.RunFrames(2);
        return scene;
    }

    /// How many log lines contain the text.
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    Engine engine{EngineSettings{30.0f, 1234}};
    std::vector<std::string> lines_;

private:
    EventToken token_;
};

}  // namespace kvl::testing
