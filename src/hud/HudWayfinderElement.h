#pragma once

#include <string>

#include "core/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// The marker of one object for the HUD navigation kit: its on-screen and off-screen indicator and its
// minimap icon. Until the navigation kit lands, initialising it only marks it ready with its settings.
class HudWayfinderElement : public Behaviour {
public:
    Ref<GameObject> linkedObject;
    Ref<GameObject> inverseLinkedObject;
    ZTConsts::HudMarkerTypes MarkerType{};
    bool showIndicator = false;
    bool showOffscreenIndicator = false;
    std::string indicatorIcon;
    bool useIndicatorDistanceText = false;
    bool showOffscreenIndicatorDistance = false;
    bool ignoreIndicatorRadius = false;
    bool ignoreIndicatorHideDistance = false;
    bool ignoreIndicatorScaling = false;
    bool ignoreIndicatorFading = false;
    float indicatorIconScale = 0;
    std::string minimapIcon;
    std::string minimapDirectionalIcon;
    float minimapIconScale = 0;
    bool ignoreMinimapRadius = false;
    std::string LocationId;  // a location exit's marker: the location it leads to

    /// Builds the element's markers from its settings.
    void Initialize() { isInitialized_ = true; }
    /// Whether Initialize ran.
    bool IsInitialized() const { return isInitialized_; }
    /// Places the element's markers for this frame.
    void UpdateElement() { ++updates_; }
    /// How often UpdateElement ran.
    int Updates() const { return updates_; }

private:
    bool isInitialized_ = false;
    int updates_ = 0;
};

}  // namespace kvl
