/*
 * Gives a tracked object its four HUD markers and keeps their lifetime tied to the element being
 * switched on. Initialize copies the shared settings, makes the markers and registers the element
 * with the navigation system; from then on OnEnable repeats the marker step and OnDisable undoes
 * it. UpdateElement lets linked objects switch the element, which leads back to those two
 * handlers. Each marker is a copy of a template placed under its canvas container, and its
 * reference stays empty when either is missing, so code using a marker has to check for null.
 */
#include "hud/navigation/HudWayfinderElement.h"

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "hud/navigation/HudWayfinderExtensions.h"
#include "hud/navigation/KVLNavigationCanvas.h"
#include "hud/navigation/KVLNavigationSystem.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HudWayfinderElement);

// The strings are the keys used in descriptions, so they must stay stable even if a member is
// renamed.
KVL2_DESCRIBED_FIELDS(HWFPrefabs, fields) {
    fields.Field("RadarPrefab", &HWFPrefabs::RadarPrefab)
        .Field("CompassBarPrefab", &HWFPrefabs::CompassBarPrefab)
        .Field("IndicatorPrefab", &HWFPrefabs::IndicatorPrefab)
        .Field("MinimapPrefab", &HWFPrefabs::MinimapPrefab);
}

// Lists what a description may set on an element. The Settings asset, the events and the marker
// references made at run time are not among these fields.
KVL2_DESCRIBED_FIELDS(HudWayfinderElement, fields) {
    using E = HudWayfinderElement;
    using O = HudWayfinderElementOptions;
    // The shared settings are members of the options base: their pointers are taken as the element's own.
    auto option = [&fields](const char* name, auto O::*member) {
        using V = std::remove_reference_t<decltype(std::declval<O&>().*member)>;
        // A pointer to a base member has the base as its class type; the cast turns it into a
        // pointer to a member of the element, which matches the other fields registered here.
        fields.Field(name, static_cast<V E::*>(member));
    };
    fields.Field("linkedObject", &E::linkedObject)
        .Field("linkedObjectInverse", &E::linkedObjectInverse)
        .Field("compassMarkerType", &E::compassMarkerType)
        .Field("indicatorIcon", &E::indicatorIcon)
        .Field("minimapIcon", &E::minimapIcon)
        .Field("minimapDirectionalIcon", &E::minimapDirectionalIcon)
        .Field("minimapIconScale", &E::minimapIconScale)
        .Field("indicatorIconScale", &E::indicatorIconScale)
        .Enum("MarkerType", &E::MarkerType, EnumEntries<ZTConsts::HudMarkerTypes>())
        .Field("LocationId", &E::LocationId)
        .Record("Prefabs", &E::Prefabs)
        .Field("IsActive", &E::IsActive);
    option("hideInRadar", &O::hideInRadar);
    option("ignoreRadarRadius", &O::ignoreRadarRadius);
    option("rotateWithObject", &O::rotateWithObject);
    option("useRadarHeightSystem", &O::useRadarHeightSystem);
    option("hideInCompassBar", &O::hideInCompassBar);
    option("ignoreCompassBarRadius", &O::ignoreCompassBarRadius);
    option("useCompassBarDistanceText", &O::useCompassBarDistanceText);
    option("compassBarDistanceTextFormat", &O::compassBarDistanceTextFormat);
    option("showIndicator", &O::showIndicator);
    option("showOffscreenIndicator", &O::showOffscreenIndicator);
    option("ignoreIndicatorRadius", &O::ignoreIndicatorRadius);
    option("ignoreIndicatorHideDistance", &O::ignoreIndicatorHideDistance);
    option("ignoreIndicatorScaling", &O::ignoreIndicatorScaling);
    option("ignoreIndicatorFading", &O::ignoreIndicatorFading);
    option("useIndicatorDistanceText", &O::useIndicatorDistanceText);
    option("showOffscreenIndicatorDistance", &O::showOffscreenIndicatorDistance);
    option("indicatorOnscreenDistanceTextFormat", &O::indicatorOnscreenDistanceTextFormat);
    option("indicatorOffscreenDistanceTextFormat", &O::indicatorOffscreenDistanceTextFormat);
    option("hideInMinimap", &O::hideInMinimap);
    option("ignoreMinimapRadius", &O::ignoreMinimapRadius);
    option("rotateWithObjectMM", &O::rotateWithObjectMM);
    option("useMinimapHeightSystem", &O::useMinimapHeightSystem);
}

namespace {

// A copy of a marker template under a container, at its local origin and switched off until the manager shows it.
template <typename P>
Ref<P> MakeMarker(const Ref<P>& prefab, RectTransform* container) {
    if (!prefab || !container) return {};
    // The copy is parented before it is placed, because PlaceLocal works through the anchored
    // position only when there is a parent rectangle.
    GameObject& copy = Instantiate(prefab->gameObject(), Vector3::zero, Quaternion::identity);
    copy.transform().SetParent(container, false);
    HudWayfinderExtensions::PlaceLocal(copy.transform(), Vector3::zero);
    copy.transform().set_localRotation(Quaternion::identity);
    copy.SetActive(false);
    // The component is looked up on the copy, as the prefab reference still points at the
    // template.
    return copy.GetComponent<P>();
}

void Scale(const Ref<Image>& image, float s) {
    if (image) image->transform().set_localScale(Vector3(s, s, s));
}

}  // namespace

// Settings come before markers, because they may replace the templates the markers are copied
// from. Without a navigation system the element switches itself off and stays uninitialised, so a
// later OnEnable does nothing until Initialize is called again.
void HudWayfinderElement::Initialize() {
    if (!KVLNavigationSystem::Instance) {
        Debug::LogError("KVLNavigationSystem not found in scene!", this);
        set_enabled(false);
        return;
    }
    InitializeSettings();
    InitializeMarker();
    // Set even when InitializeMarker returned early, for instance on an inactive object; the next
    // OnEnable then makes the markers.
    _isInitialized = true;
}

void HudWayfinderElement::InitializeSettings() {
    if (!Settings) return;
    // All four templates are replaced together, so one that is missing in the asset also removes
    // the element's own.
    Prefabs = Settings->Prefabs;
    // The cast limits the assignment to the shared options. Icon names, icon scales, linked
    // objects and the location keep the element's own values.
    static_cast<HudWayfinderElementOptions&>(*this) = *Settings;
}

void HudWayfinderElement::InitializeMarker() {
    if (!gameObject().activeInHierarchy()) return;
    // Without the canvas there is nowhere to put markers: the element stays unregistered and makes them at the
    // next switch-on after the canvas exists.
    if (!KVLNavigationCanvas::Instance) {
        Debug::LogError("HudWayfinderCanvas not found in scene! No markers for " + gameObject().name() + ".", this);
        return;
    }
    // The order matters to listeners: when OnElementReady is raised, the markers exist and the
    // element has been handed to the navigation system.
    CreateMarkerReferences();
    if (KVLNavigationSystem::Instance) KVLNavigationSystem::Instance->AddNavigationElement(this);
    OnElementReady.Invoke(*this);
}

// Overwrites the four references without destroying what they held, so OnDisable has to run
// between two calls or the earlier copies stay under their containers.
void HudWayfinderElement::CreateMarkerReferences() {
    CreateRadarMarker();
    CreateCompassBarMarker();
    CreateIndicatorMarker();
    CreateMinimapMarker();
}

void HudWayfinderElement::CreateRadarMarker() {
    Radar = MakeMarker(Prefabs.RadarPrefab, KVLNavigationCanvas::Instance->Radar.ElementContainer.get());
}

void HudWayfinderElement::CreateCompassBarMarker() {
    CompassBar = MakeMarker(Prefabs.CompassBarPrefab, KVLNavigationCanvas::Instance->CompassBar.ElementContainer.get());
    // With no marker type given, the template's own sprite stays. An unknown type also keeps it,
    // but is logged.
    if (!CompassBar || compassMarkerType.empty()) return;
    if (auto sprite = LevelPrefabs::GetHudMarkerIcon("CompassMarker_" + compassMarkerType)) {
        if (CompassBar->Icon) CompassBar->Icon->sprite = sprite;
    } else {
        LogHelper::LogDebugError("COMPASS MARKER TYPE NOT FOUND: " + compassMarkerType);
    }
}

// One sprite serves both the on-screen and the off-screen icon. The scale is reached only after a
// sprite was found: with an empty or unknown icon name the template's sprite and scale both stay.
void HudWayfinderElement::CreateIndicatorMarker() {
    Indicator = MakeMarker(Prefabs.IndicatorPrefab, KVLNavigationCanvas::Instance->Indicator.ElementContainer.get());
    if (!Indicator || indicatorIcon.empty()) return;
    auto sprite = LevelPrefabs::GetHudMarkerIcon("CompassMarker_" + indicatorIcon);
    if (!sprite) return LogHelper::LogDebugError("COMPASS MARKER TYPE NOT FOUND: " + indicatorIcon);
    if (Indicator->OnscreenIcon) Indicator->OnscreenIcon->sprite = sprite;
    if (Indicator->OffscreenIcon) Indicator->OffscreenIcon->sprite = sprite;
    // A scale of 0, the default, means the template's size is kept. With 1.5 both icons get a
    // local scale of 1.5 on each axis.
    if (indicatorIconScale > 0 && indicatorIconScale != 1) {
        Scale(Indicator->OnscreenIcon, indicatorIconScale);
        Scale(Indicator->OffscreenIcon, indicatorIconScale);
    }
}

void HudWayfinderElement::CreateMinimapMarker() {
    Minimap = MakeMarker(Prefabs.MinimapPrefab, KVLNavigationCanvas::Instance->Minimap.ElementContainer.get());
    if (!Minimap) return;
    // Unlike the indicator's, this scale does not depend on an icon name being set or found.
    if (minimapIconScale > 0 && minimapIconScale != 1) Scale(Minimap->Icon, minimapIconScale);
    UpdateMinimapIconSprite(false);
}

void HudWayfinderElement::UpdateMinimapIconSprite(bool directional) {
    const std::string& name = directional ? minimapDirectionalIcon : minimapIcon;
    // An empty or unknown name leaves the sprite now showing, so an element without a directional
    // icon keeps its normal one.
    if (name.empty()) return;
    auto sprite = LevelPrefabs::GetMinimapIcon(name);
    if (!sprite) {
        LogHelper::LogDebugError((directional ? "MINIMAP DIRECTIONAL ICON NOT FOUND: " : "MINIMAP ICON NOT FOUND: ") +
                                 name);
        return;
    }
    if (Minimap && Minimap->Icon) Minimap->Icon->sprite = sprite;
}

void HudWayfinderElement::OnEnable() {
    // Before Initialize has succeeded there are no copied settings to build from, so the first
    // markers are left to Initialize.
    if (!_isInitialized) return;
    // The markers about to be made are new, so the first-update state of the previous ones must
    // not carry over.
    FirstUpdateHasRun = false;
    InitializeMarker();
}

void HudWayfinderElement::OnDisable() {
    // The element is unregistered before its markers go, so the manager is not left with an
    // element that has lost them.
    if (KVLNavigationSystem::Instance) KVLNavigationSystem::Instance->RemoveNavigationElement(this);
    // At the engine's end the markers go with their scene.
    if (Engine::HasCurrent())
        for (HWFPrefab* marker : {static_cast<HWFPrefab*>(Radar.get()), static_cast<HWFPrefab*>(CompassBar.get()),
                                  static_cast<HWFPrefab*>(Indicator.get()), static_cast<HWFPrefab*>(Minimap.get())})
            if (marker) Destroy(marker->gameObject());
    // The references are cleared even when nothing was destroyed above, so later null checks skip
    // the markers.
    Radar = nullptr;
    CompassBar = nullptr;
    Indicator = nullptr;
    Minimap = nullptr;
}

// Acts only when the enabled state disagrees with a linked object. If linkedObject is inactive
// while the element is enabled, the element is switched off and the result is false. An element
// that was already off and stays off returns true, so true does not prove that it is enabled.
bool HudWayfinderElement::UpdateElement() {
    if (linkedObject && linkedObject->activeInHierarchy() != enabled()) {
        set_enabled(linkedObject->activeInHierarchy());
        if (!enabled()) return false;
    }
    if (linkedObjectInverse && linkedObjectInverse->activeInHierarchy() == enabled()) {
        set_enabled(!linkedObjectInverse->activeInHierarchy());
        if (!enabled()) return false;
    }
    return true;
}

}  // namespace kvl
