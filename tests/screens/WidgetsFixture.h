#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameStateFixture.h"
#include "core/context/ZTContext.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/widgets/Button.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/Hero.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl::testing {

// The screens' widgets laid out from their templates over a new game, on an engine of 100 frames a second
// so that a pop's length reads in whole frames.
class WidgetsTest : public GameStateTest {
protected:
    static constexpr float kFrameRate = 100.0f;

    WidgetsTest() : engine(EngineSettings{kFrameRate, 1234}) { NewGame(); }

    /// One of the widgets templates, instantiated and past its first frame.
    GameObject& Widgets(const std::string& path) {
        GameObject* prefab = Resources::Load(path);
        EXPECT_TRUE(prefab) << path;
        GameObject& root = Instantiate(*prefab);
        engine.RunFrames(1);
        return root;
    }

    template <typename T>
    static T& Get(GameObject& root) {
        T* component = root.GetComponentInChildren<T>(true);
        EXPECT_TRUE(component);
        return *component;
    }

    /// Presses an icon's button as a tap does; false when the button takes no click.
    static bool Press(SelectableIconPanel& icon) {
        auto* button = icon.gameObject().GetComponentInChildren<Button>(true);
        return button && UITest::Click(*button);
    }

    /// Frames until the icon's pop ends (bounded), or -1 when it does not.
    int FramesOfPop(SelectableIconPanel& icon) {
        for (int frame = 1; frame <= 100; ++frame) {
            engine.RunFrames(1);
            if (!icon.IsScaling()) return frame;
        }
        return -1;
    }

    static std::shared_ptr<Hero> Hero() { return ZTContext::Hero(); }

    static std::shared_ptr<GameCardEquipment> Card(ZTConsts::EquipCardTypes type) {
        return std::make_shared<GameCardEquipment>(type);
    }

    /// The hero wears exactly these cards.
    static void Wear(const std::vector<std::shared_ptr<GameCardEquipment>>& cards) {
        Hero()->EquipmentSlots->Clear();
        for (const auto& card : cards) Hero()->EquipItem(card, true);
    }

    /// The slot holds exactly these consumables.
    static void Hold(const std::vector<std::pair<ZTConsts::ItemCardTypes, int>>& held) {
        ZTContext::Slot->Items.clear();
        for (const auto& [type, quantity] : held)
            ZTContext::Slot->AddConsumableItem(std::make_shared<GameCardItem>(type), quantity);
    }

    static bool Shown(const Component* component) { return component && component->gameObject().activeInHierarchy(); }

    Engine engine;
};

/// Records each (item, index) a selected event raises.
template <typename T>
struct Selections {
    std::vector<std::pair<T, int>> seen;
    auto Recorder() {
        return [this](T item, int index) { seen.emplace_back(std::move(item), index); };
    }
    int LastIndex() const { return seen.empty() ? -2 : seen.back().second; }
};

}  // namespace kvl::testing
