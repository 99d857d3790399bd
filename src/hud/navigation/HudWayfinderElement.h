#pragma once

#include <memory>
#include <string>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "hud/navigation/HWFPrefab.h"
#include "hud/navigation/HWFPrefabs.h"
#include "hud/navigation/HudWayfinderElementSettings.h"

namespace kvl {

class HudWayfinderElement;
class Transform;

/// The four HUD components a marker shows on.
enum class NavigationElementType : int { Radar = 0, CompassBar = 1, Indicator = 2, Minimap = 3 };

template <>
struct EnumTraits<NavigationElementType> {
    static constexpr std::string_view typeName = "NavigationElementType";
    static constexpr EnumEntry<NavigationElementType> entries[] = {
        {NavigationElementType::Radar, "Radar"},
        {NavigationElementType::CompassBar, "CompassBar"},
        {NavigationElementType::Indicator, "Indicator"},
        {NavigationElementType::Minimap, "Minimap"},
    };
};

/// Raised with an element.
using NavigationElementEvent = Event<HudWayfinderElement&>;
/// Raised with an element and the component concerned.
using NavigationTypeEvent = Event<HudWayfinderElement&, NavigationElementType>;

// Marks one scene object for the HUD navigation kit. It sits on a small marker object under the tracked object;
// once initialised it makes its four markers under the kit canvas's containers each time it is switched on, and
// destroys them each time it is switched off. The manager places the markers every frame.
class HudWayfinderElement : public Behaviour, public HudWayfinderElementOptions {
public:
    Ref<GameObject> linkedObject;         // the element is on exactly while this object is active
    Ref<GameObject> linkedObjectInverse;  // the element is on exactly while this object is not active
    std::string compassMarkerType;        // sprite "CompassMarker_" + this of the HUD-marker atlas
    std::string indicatorIcon;            // sprite "CompassMarker_" + this of the HUD-marker atlas
    std::string minimapIcon;              // sprite of the minimap atlas; also the world-map icon
    std::string minimapDirectionalIcon;   // shown outside the minimap rim when the rim is ignored
    float minimapIconScale = 0;           // used when above 0 and not 1
    float indicatorIconScale = 0;         // used when above 0 and not 1
    ZTConsts::HudMarkerTypes MarkerType = ZTConsts::HudMarkerTypes::dock;
    std::string LocationId;  // a location exit's marker: the location it leads to
    std::shared_ptr<const HudWayfinderElementSettings> Settings;
    HWFPrefabs Prefabs;

    NavigationElementEvent OnElementReady;
    NavigationTypeEvent OnAppear;
    NavigationTypeEvent OnDisappear;
    NavigationTypeEvent OnEnterRadius;
    NavigationTypeEvent OnLeaveRadius;

    bool IsActive = true;  // false hides every marker on each pass of the manager
    Ref<HWFRadarPrefab> Radar;
    Ref<HWFCompassBarPrefab> CompassBar;
    Ref<HWFIndicatorPrefab> Indicator;
    Ref<HWFMinimapPrefab> Minimap;
    bool IsInRadarRadius = false;
    bool IsInCompassBarRadius = false;
    bool IsInIndicatorRadius = false;
    bool IsInMinimapRadius = false;
    bool FirstUpdateHasRun = false;

    /// Copies the settings asset, makes and registers the markers, and marks the element initialised.
    void Initialize();
    /// Follows linkedObject and linkedObjectInverse; false when this switched the element off.
    bool UpdateElement();
    /// Shows the directional or the normal minimap icon.
    void UpdateMinimapIconSprite(bool directional);
    /// Whether Initialize has run (and found a manager).
    bool IsInitialized() const { return _isInitialized; }

    void InitializeSettings();
    void InitializeMarker();
    void CreateMarkerReferences();
    void CreateRadarMarker();
    void CreateCompassBarMarker();
    void CreateIndicatorMarker();
    void CreateMinimapMarker();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isInitialized = false;
};

}  // namespace kvl
