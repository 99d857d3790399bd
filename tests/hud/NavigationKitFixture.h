#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "hud/navigation/HWFMapProfile.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "hud/navigation/KVLNavigationCanvas.h"
#include "hud/navigation/KVLNavigationSystem.h"
#include "support/StateGuard.h"

namespace kvl::testing {

// The navigation kit from its templates on a 1280 x 720 screen: the canvas, the manager, a player at the origin
// and a camera there looking along +z, with a map of 1024 x 512 pixels over 512 x 256 metres. Log lines are kept.
class NavigationKitTest : public StateGuardTest {
protected:
    NavigationKitTest() {
        Screen::SetResolution(1280, 720);
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
        canvas =
            Instantiate(*Resources::Load("GameScene/Minimap/NavigationCanvas")).GetComponent<KVLNavigationCanvas>();
        kit = Instantiate(*Resources::Load("GameScene/Minimap/HudWayfinder")).GetComponent<KVLNavigationSystem>();
        player = &GameObject::Create("Player");
        camera = &GameObject::Create("Camera").AddComponent<Camera>();
        profile = std::make_shared<HWFMapProfile>();
        profile->path = "Maps/TestMap";
        profile->MapTextureSize = {1024, 512};
        profile->MapBounds.extents = {256, 10, 128};
        kit->minimapProfile = profile;
        engine.RunFrames(1);
    }
    ~NavigationKitTest() override {
        token_.Unsubscribe();
        Resources::UnloadAll();
    }

    /// The kit set up on the player and the camera.
    void Start() { kit->Initialize(&player->transform(), camera); }

    /// A tracked object at a position with a generic element, set up by `setup` before its Initialize.
    HudWayfinderElement& Mark(Vector3 at, const std::function<void(HudWayfinderElement&)>& setup = {},
                              bool active = true) {
        GameObject& target = GameObject::Create("Target");
        target.transform().set_position(at);
        target.SetActive(active);
        GameObject& made = Instantiate(*Resources::Load("GameScene/Minimap/HudGenericMarker"), &target.transform());
        made.transform().set_localPosition(Vector3::zero);
        auto& element = *made.GetComponent<HudWayfinderElement>();
        if (setup) setup(element);
        element.Initialize();
        return element;
    }

    /// Where the camera projects the element.
    Vector3 ScreenOf(const HudWayfinderElement& element) const {
        return camera->WorldToScreenPoint(element.transform().position());
    }

    /// How many log lines contain the text.
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    Engine engine{EngineSettings{30.0f, 1234}};
    KVLNavigationCanvas* canvas = nullptr;
    KVLNavigationSystem* kit = nullptr;
    GameObject* player = nullptr;
    Camera* camera = nullptr;
    std::shared_ptr<HWFMapProfile> profile;
    std::vector<std::string> lines_;

private:
    EventToken token_;
};

/// Counts the radius events of an element by component.
struct RadiusEvents {
    std::vector<std::pair<NavigationElementType, bool>> seen;  // (component, entered)

    explicit RadiusEvents(HudWayfinderElement& element) {
        element.OnEnterRadius += [this](HudWayfinderElement&, NavigationElementType t) { seen.push_back({t, true}); };
        element.OnLeaveRadius += [this](HudWayfinderElement&, NavigationElementType t) { seen.push_back({t, false}); };
    }
    int Of(NavigationElementType type, bool entered) const {
        int n = 0;
        for (const auto& [t, e] : seen)
            if (t == type && e == entered) ++n;
        return n;
    }
};

}  // namespace kvl::testing
