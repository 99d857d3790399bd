#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/events/UITest.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/widgets/StdButton.h"

namespace kvl::testing {

// The hero-management and shop shells loaded from their scene descriptions over a location stand-in, on a new
// game whose hero the test sets up before opening a shell.
class ShellTabsTest : public ScreenTest {
protected:
    ShellTabsTest() { NewGame(); }

    template <typename T>
    T* OpenShell(const char* name) {
        SceneRegistry::Register("ShellTabsHost", -1, [](Scene&) { GameObject::Create("Host"); });
        SceneManager::LoadScene("ShellTabsHost");
        engine.RunFrames(1);
        SceneManager::LoadScene(name, LoadSceneMode::Additive);
        EXPECT_TRUE(engine.RunUntil([] { return Find<T>() != nullptr && !SceneFaderHelper::IsFading(); }, 120));
        engine.RunFrames(1);
        return Find<T>();
    }
    /// Switches the shell to the tab and waits until it shows.
    template <typename Shell, typename Tab>
    void ShowTab(Shell& shell, Tab tab) {
        shell.SwitchTab(tab);
        ASSERT_TRUE(engine.RunUntil([&] { return shell.currentTab == tab && !SceneFaderHelper::IsFading(); }, 60));
        engine.RunFrames(1);
    }
    void Back() {
        Input::TapKey(KeyCode::Escape);
        engine.RunFrames(20);
    }
    /// Taps a two-state button as a player does; false when its enabled look is not on screen to take the tap.
    static bool Tap(StdButton* button) {
        if (!button || !button->BtnEnabled || !button->BtnEnabled->gameObject().activeInHierarchy()) return false;
        return UITest::Click(*button->BtnEnabled);
    }
    static bool Shown(const Component* component) { return component && component->gameObject().activeInHierarchy(); }
    static std::string Label(const StdButton* button) {
        return button && button->txtEnabled ? button->txtEnabled->text() : std::string();
    }
    static std::vector<ConfirmDialog*> OpenBoxes() { return GameObject::FindObjectsOfType<ConfirmDialog>(); }
    /// Waits for the one open confirm box, answers it and waits until it is gone.
    void Answer(bool yes) {
        ASSERT_TRUE(engine.RunUntil(
            [] {
                auto boxes = OpenBoxes();
                return boxes.size() == 1 && boxes.front()->IsOpen() && !boxes.front()->IsTransitioning();
            },
            60));
        Ref<ConfirmDialog> box = OpenBoxes().front();
        ASSERT_TRUE(Tap(yes ? box->btnConfirm.get() : box->btnCancel.get()));
        ASSERT_TRUE(engine.RunUntil([&] { return !box; }, 60));
    }

    static std::shared_ptr<Hero> Hero() { return ZTContext::Hero(); }
    static SaveSlotStatus& Slot() { return *ZTContext::Slot; }
    /// A learned card of the type at the level, bound to the button.
    static std::shared_ptr<GameCardSpell> Learn(ZTConsts::SpellCardTypes type, int level, int button = 0) {
        auto card = std::make_shared<GameCardSpell>(type, level);
        card->ButtonBinding = button;
        Hero()->Spells.push_back(card);
        return card;
    }
};

}  // namespace kvl::testing
