#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SaveSlotStatus.h"
#include "core/ZTContext.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/GameScene.h"
#include "game/LocationGameScene.h"
#include "support/StateGuard.h"

namespace kvl::testing {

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
    /// steps until the location has run its first frame (bounded).
    GameScene* TravelToSlotLocation() {
        GameObject& screen = GameObject::Create("TitleScreen");
        screen.AddComponent<BaseUIScene>().NavigateToGameScene(false, true);
        engine.RunUntil([] { return GameScene::Instance && GameScene::Instance->started(); }, 300);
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
