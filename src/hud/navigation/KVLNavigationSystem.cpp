/*
 * Each pass runs from Update or LateUpdate into RunPass, which first walks the registered elements
 * and then updates the canvas backgrounds. An element's distance and screen point are worked out
 * once and handed to its radar, compass bar and indicator steps, while the minimap step derives
 * its own offset. The steps share the radius flags on the element, which turn a distance test into
 * a single enter or leave event. Those events run foreign handlers, so the list, the player and
 * the markers are tested again after them. Initialize must find a canvas, a camera and a player
 * before the components are set up, and the settings can be switched or replaced at any time
 * afterwards.
 */
#include "hud/navigation/KVLNavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "hud/navigation/HWFMapProfile.h"
#include "hud/navigation/HWFSceneConfiguration.h"
#include "hud/navigation/HudWayfinderExtensions.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KVLNavigationSystem);

namespace {

// The class and value type of a pointer to a data member.
template <typename P>
struct MemberOf;
template <typename V, typename C>
struct MemberOf<V C::*> {
    using Class = C;
    using Value = V;
};

}  // namespace

// A pointer to an inherited member has the type of the base that declares it, so
// &HWFRadarSettings::useRadar is not a pointer to a member of S. The lambda converts it, which the
// language allows because each group is an unambiguous, non-virtual base of the manager. A setting
// moved to another group needs only its KVL2_SETTING line changed.
KVL2_DESCRIBED_FIELDS(KVLNavigationSystem, fields) {
    using S = KVLNavigationSystem;
    // The settings live in the group records: their pointers are taken as the manager's own.
    auto setting = [&fields](const char* name, auto member) {
        using Group = typename MemberOf<decltype(member)>::Class;
        using V = typename MemberOf<decltype(member)>::Value;
        // The test is made at compile time for each member type, so EnumEntries is asked for enums
        // only, and a bool or float never needs an entry table.
        if constexpr (std::is_enum_v<V>)
            fields.Enum(name, static_cast<V S::*>(static_cast<V Group::*>(member)), EnumEntries<V>());
        else
            fields.Field(name, static_cast<V S::*>(static_cast<V Group::*>(member)));
    };
    fields.Field("PlayerCamera", &S::PlayerCamera)
        .Field("PlayerController", &S::PlayerController)
        .Enum("RotationReference", &S::RotationReference, EnumEntries<S::_RotationReference>())
        .Field("_HudWayfinderCanvas", &S::_HudWayfinderCanvas);
// The described name is the member's own name turned into a string, so renaming a member also
// renames the field under which it is described.
#define KVL2_SETTING(group, name) setting(#name, &group::name)
    KVL2_SETTING(HWFRadarSettings, useRadar);
    KVL2_SETTING(HWFRadarSettings, radarMode);
    KVL2_SETTING(HWFRadarSettings, radarZoom);
    KVL2_SETTING(HWFRadarSettings, radarRadius);
    KVL2_SETTING(HWFRadarSettings, radarMaxRadius);
    KVL2_SETTING(HWFRadarSettings, useRadarHeightSystem);
    KVL2_SETTING(HWFRadarSettings, radarDistanceAbove);
    KVL2_SETTING(HWFRadarSettings, radarDistanceBelow);
    KVL2_SETTING(HWFCompassBarSettings, useCompassBar);
    KVL2_SETTING(HWFCompassBarSettings, compassBarRadius);
    KVL2_SETTING(HWFIndicatorSettings, useIndicators);
    KVL2_SETTING(HWFIndicatorSettings, indicatorRadius);
    KVL2_SETTING(HWFIndicatorSettings, indicatorHideDistance);
    KVL2_SETTING(HWFIndicatorSettings, useOffscreenIndicators);
    KVL2_SETTING(HWFIndicatorSettings, indicatorOffscreenBorder);
    KVL2_SETTING(HWFIndicatorSettings, useIndicatorScaling);
    KVL2_SETTING(HWFIndicatorSettings, indicatorScaleRadius);
    KVL2_SETTING(HWFIndicatorSettings, indicatorMinScale);
    KVL2_SETTING(HWFIndicatorSettings, useIndicatorFading);
    KVL2_SETTING(HWFIndicatorSettings, indicatorFadeRadius);
    KVL2_SETTING(HWFIndicatorSettings, indicatorMinFade);
    KVL2_SETTING(HWFMinimapSettings, useMinimap);
    KVL2_SETTING(HWFMinimapSettings, minimapMode);
    KVL2_SETTING(HWFMinimapSettings, minimapScale);
#undef KVL2_SETTING
}

namespace {

using X = HudWayfinderExtensions;
using T = NavigationElementType;

bool Listed(const std::vector<Ref<HudWayfinderElement>>& list, const HudWayfinderElement* element) {
    return std::any_of(list.begin(), list.end(), [element](const auto& listed) { return listed == element; });
}

// Grows with every change of any kit's list of elements: while it stands, the list a pass copied is the list.
std::uint64_t elementListChanges = 0;

}  // namespace

// The kit that wakes last becomes the instance.
void KVLNavigationSystem::Awake() { Instance = this; }

void KVLNavigationSystem::OnDestroy() {
    // The test keeps a newer kit registered when an older one is destroyed after it.
    if (Instance == this) Instance = nullptr;
}

// A canvas that is already assigned wins over the shared instance, and a null camera falls back to
// the main one. The controller has no fallback. Without any of the three the component logs the
// reason and switches itself off, and InitializeComponents is not reached.
void KVLNavigationSystem::Initialize(Transform* controller, Camera* camera) {
    PlayerController = controller;
    PlayerCamera = camera;
    if (!_HudWayfinderCanvas) _HudWayfinderCanvas = KVLNavigationCanvas::Instance;
    if (!_HudWayfinderCanvas) {
        Debug::LogError("HudWayfinderCanvas not found in scene!", this);
        set_enabled(false);
        return;
    }
    if (!PlayerCamera) PlayerCamera = Camera::main();
    if (!PlayerCamera || !PlayerController) {
        Debug::LogError("Player references are missing! Please assign them on the KVLNavigationSystem component.",
                        this);
        set_enabled(false);
        return;
    }
    InitializeComponents();
}

// Brings the canvas in line with the four switches: a component that is on is built, one that is
// off is hidden. The minimap also needs a profile that covers an area, because InitMinimap takes
// it by reference.
void KVLNavigationSystem::InitializeComponents() {
    KVLNavigationCanvas* canvas = _HudWayfinderCanvas.get();
    if (!canvas) return;
    if (useRadar) {
        canvas->InitRadar();
        // Keeps the outer radius from falling below the inner one: 50 and 40 become 50 and 50.
        // UpdateRadarElement pins markers to the rim between the two, and with equal values that
        // band is empty.
        radarMaxRadius = std::max(radarMaxRadius, radarRadius);
    } else {
        canvas->ShowRadar(false);
    }
    if (useCompassBar)
        canvas->InitCompassBar();
    else
        canvas->ShowCompassBar(false);
    if (useIndicators)
        canvas->InitIndicators();
    else
        canvas->ShowIndicators(false);
    if (useMinimap && minimapProfile && UsableMinimapProfile())
        canvas->InitMinimap(*minimapProfile);
    else
        canvas->ShowMinimap(false);
}

// Unlike Initialize, this has no fallback to the main camera. A null controller is allowed and
// makes the following passes skip the elements and the minimap.
void KVLNavigationSystem::UpdateTarget(Transform* controller, Camera* camera) {
    PlayerController = controller;
    PlayerCamera = camera;
}

void KVLNavigationSystem::AddNavigationElement(HudWayfinderElement* element) {
    if (!element || Listed(NavigationElements, element)) return;
    NavigationElements.emplace_back(element);
    // Has to accompany every change of the list, because UpdateElements trusts its copy for as
    // long as this number stands still.
    ++elementListChanges;
}

// Null is ignored, and so is an element that is not listed. The counter then stays as it is, which
// spares a running pass needless searches.
void KVLNavigationSystem::RemoveNavigationElement(HudWayfinderElement* element) {
    if (!element) return;
    if (std::erase_if(NavigationElements, [element](const auto& listed) { return listed == element; }) > 0)
        ++elementListChanges;
}

namespace {

// Sets a component's switch and shows or hides it on the canvas, only when the switch changes.
void Switch(KVLNavigationCanvas* canvas, bool& flag, bool value, void (KVLNavigationCanvas::*show)(bool)) {
    if (flag == value) return;
    flag = value;
    // Without a canvas the switch is still stored, and InitializeComponents reads it when the kit
    // is set up.
    if (canvas) (canvas->*show)(value);
}

}  // namespace

void KVLNavigationSystem::EnableRadar(bool value) {
    Switch(_HudWayfinderCanvas, useRadar, value, &KVLNavigationCanvas::ShowRadar);
}
void KVLNavigationSystem::EnableCompassBar(bool value) {
    Switch(_HudWayfinderCanvas, useCompassBar, value, &KVLNavigationCanvas::ShowCompassBar);
}
void KVLNavigationSystem::EnableIndicators(bool value) {
    Switch(_HudWayfinderCanvas, useIndicators, value, &KVLNavigationCanvas::ShowIndicators);
}
void KVLNavigationSystem::EnableMinimap(bool value) {
    Switch(_HudWayfinderCanvas, useMinimap, value, &KVLNavigationCanvas::ShowMinimap);
}

// Groups whose override flag is off keep their current values. In each group the switch is
// compared before the copy, since afterwards both sides would be equal and the canvas would never
// be told.
void KVLNavigationSystem::ApplySceneConfiguration(const HWFSceneConfiguration* config) {
    if (!config) return;
    const HWFSceneConfiguration& c = *config;
    KVLNavigationCanvas* canvas = _HudWayfinderCanvas.get();
    if (c.overrideRadarSettings) {
        if (canvas && c.useRadar != useRadar) canvas->ShowRadar(c.useRadar);
        // The cast narrows the assignment to this one settings group, so the other groups and the
        // manager's own fields stay untouched.
        static_cast<HWFRadarSettings&>(*this) = c;
    }
    if (c.overrideCompassBarSettings) {
        if (canvas && c.useCompassBar != useCompassBar) canvas->ShowCompassBar(c.useCompassBar);
        static_cast<HWFCompassBarSettings&>(*this) = c;
    }
    if (c.overrideIndicatorSettings) {
        if (canvas && c.useIndicators != useIndicators) canvas->ShowIndicators(c.useIndicators);
        static_cast<HWFIndicatorSettings&>(*this) = c;
    }
    if (c.overrideMinimapSettings) {
        // The map image follows the configuration's profile while placement keeps using minimapProfile.
        if (c.minimapProfile != currentMinimapProfile) {
            currentMinimapProfile = c.minimapProfile;
            if (canvas) canvas->SetMinimapProfile(currentMinimapProfile);
        }
        if (canvas && c.useMinimap != useMinimap) canvas->ShowMinimap(c.useMinimap);
        static_cast<HWFMinimapSettings&>(*this) = c;
    }
}

// Returns null when the chosen camera or controller is missing, and callers then use a heading of
// 0. In CameraParent mode the result is a helper object, created on first use under this one and
// reused after that.
Transform* KVLNavigationSystem::GetRotationReference() {
    switch (RotationReference) {
        case _RotationReference::Camera:
            return PlayerCamera ? &PlayerCamera->transform() : nullptr;
        case _RotationReference::Controller:
            return PlayerController.get();
        case _RotationReference::CameraParent:
            break;
    }
    if (!referencePoint) referencePoint = &GameObject::Create("ReferencePoint", &transform()).transform();
    // Without a camera parent the point stays where it was last put.
    Transform* parent = PlayerCamera ? PlayerCamera->transform().parent() : nullptr;
    if (parent) {
        referencePoint->set_position(parent->position());
        // Only the yaw is taken over, so a pitched or rolled camera parent still gives a level
        // reference.
        referencePoint->set_rotation(Quaternion::Euler(0, X::Yaw(*parent), 0));
    }
    return referencePoint.get();
}

// Both engine steps are hooked and UpdateMode lets one of them through, so there is one pass a
// frame. In LateUpdate the pass sees the positions that other components set in their Update.
void KVLNavigationSystem::Update() {
    if (UpdateMode == _UpdateMode::Update) RunPass();
}

void KVLNavigationSystem::LateUpdate() {
    if (UpdateMode == _UpdateMode::LateUpdate) RunPass();
}

const HWFMapProfile* KVLNavigationSystem::UsableMinimapProfile() {
    if (!minimapProfile) return nullptr;
    if (minimapProfile->HasMapArea()) return minimapProfile.get();
    // The refused profile is held weakly, so remembering it does not keep it alive. Only the
    // latest refusal is remembered: this method runs several times a pass, and the comparison
    // limits the message and the hiding to the first of those calls.
    if (refusedProfile_.lock() != minimapProfile) {
        refusedProfile_ = minimapProfile;
        Debug::LogError("The map profile '" + minimapProfile->path +
                            "' covers no area (its extents in x and z must be above 0): the minimap is hidden.",
                        this);
        if (_HudWayfinderCanvas) _HudWayfinderCanvas->ShowMinimap(false);
    }
    return nullptr;
}

// The reference and the canvas are fetched after UpdateElements, because event handlers raised in
// there may have changed the target or the canvas.
void KVLNavigationSystem::RunPass() {
    UpdateElements();
    Transform* reference = GetRotationReference();
    KVLNavigationCanvas* canvas = _HudWayfinderCanvas.get();
    if (!canvas) return;
    if (useRadar) canvas->UpdateRadar(reference, radarMode);
    if (useCompassBar) canvas->UpdateCompassBar(reference);
    if (useMinimap && PlayerController)
        if (const HWFMapProfile* profile = UsableMinimapProfile())
            canvas->UpdateMinimap(reference, minimapMode, *PlayerController, *profile, minimapScale);
}

void KVLNavigationSystem::UpdateElements() {
    if (!_HudWayfinderCanvas || NavigationElements.empty() || !PlayerController) return;
    const bool minimap = UsableMinimapProfile() != nullptr;
    // Handlers of the events raised below may switch elements off or on (which takes them off the list or puts
    // them back) or destroy them: the pass walks a copy and skips whatever has gone or left the list meanwhile.
    const std::vector<Ref<HudWayfinderElement>> snapshot = NavigationElements;
    // If a handler removes an element during the pass, the counter moves past this value, and from
    // then on each check searches the list. In the usual pass without changes no search is made.
    const std::uint64_t copied = elementListChanges;
    // A live element of the copy is still listed unless the list changed since; only then is it looked for.
    auto stillListed = [&](const Ref<HudWayfinderElement>& listed, const HudWayfinderElement* element) {
        return listed && (elementListChanges == copied || Listed(NavigationElements, element));
    };
    for (const Ref<HudWayfinderElement>& listed : snapshot) {
        HudWayfinderElement* element = listed.get();
        if (!element || !stillListed(listed, element)) continue;
        // An inactive element that is still listed loses its markers, but its radius flags stay as
        // they were and no leave event is raised.
        if (!element->IsActive) {
            X::SetMarkerActive(*element, T::Radar, false);
            X::SetMarkerActive(*element, T::CompassBar, false);
            X::SetMarkerActive(*element, T::Minimap, false);
            X::SetIndicatorActive(*element, false);
            continue;
        }
        // Tested for each element, since a handler run for an earlier one may have cleared the
        // player, and the distance below needs it.
        if (!PlayerController) return;
        // Without a camera the depth of -1 counts as behind the viewer, so the compass bar step
        // hides its marker.
        Vector3 screen = PlayerCamera ? PlayerCamera->WorldToScreenPoint(X::GetPosition(*element)) : Vector3(0, 0, -1);
        float distance = X::GetDistance(*element, *PlayerController);
        if (useRadar && element->Radar) UpdateRadarElement(*element, distance);
        // The step before may have raised an event whose handler destroyed the element or took it
        // off the list, so the check comes before the element is touched again. The same holds
        // after the next two steps.
        if (!stillListed(listed, element)) continue;
        if (useCompassBar && element->CompassBar) UpdateCompassBarElement(*element, screen, distance);
        if (!stillListed(listed, element)) continue;
        if (useIndicators && element->Indicator) UpdateIndicatorElement(*element, screen, distance);
        if (!stillListed(listed, element)) continue;
        if (useMinimap && minimap && element->Minimap) UpdateMinimapElement(*element);
    }
}

// Shows the marker at its scaled distance inside the radius, on the rim between the inner and the
// outer radius, and not at all beyond that unless the element ignores the radius. A hidden element
// returns before the radius flag is touched, so hiding raises no event.
void KVLNavigationSystem::UpdateRadarElement(HudWayfinderElement& element, float d) {
    if (element.hideInRadar) return X::SetMarkerActive(element, T::Radar, false);
    const float R = radarRadius * radarZoom;
    if (d > R) {
        if (element.IsInRadarRadius) {
            element.IsInRadarRadius = false;
            element.OnLeaveRadius.Invoke(element, T::Radar);
        }
        // With a radius of 50, a maximum of 75 and a zoom of 2, R is 100: an element 120 away sits
        // on the rim, and one 160 away is hidden.
        if (d > radarZoom * radarMaxRadius && !element.ignoreRadarRadius)
            return X::SetMarkerActive(element, T::Radar, false);
        // Caps the distance so that d / R further down cannot exceed 1.
        d = R;
    } else if (!element.IsInRadarRadius) {
        element.IsInRadarRadius = true;
        element.OnEnterRadius.Invoke(element, T::Radar);
    }
    // The enter and leave handlers above may have taken the marker or the player away, and both
    // are dereferenced from here on.
    if (!element.Radar || !PlayerController) return;
    HWFRadarPrefab& marker = *element.Radar;
    const float yaw = X::Yaw(element.transform());
    // Yaw grows clockwise while a turn about the canvas z axis grows counter-clockwise, hence the
    // minus sign: an element facing east, at yaw 90, gets -90 and its icon points right.
    if (radarMode == RadarModes::RotatePlayer) {
        if (marker.Icon)
            marker.Icon->transform().set_rotation(element.rotateWithObject ? Quaternion::Euler(0, 0, -yaw)
                                                                           : Quaternion::identity);
    } else {
        // The disc turns in this mode, so the marker's world rotation is reset to keep it upright.
        // The icon then shows the heading relative to the reference: a reference at 30 and an
        // element at 90 give -60.
        if (marker.PrefabRect) marker.PrefabRect->set_rotation(Quaternion::identity);
        Transform* reference = GetRotationReference();
        float referenceYaw = reference ? X::Yaw(*reference) : 0;
        if (marker.Icon)
            marker.Icon->transform().set_rotation(element.rotateWithObject ? Quaternion::Euler(0, 0, referenceYaw - yaw)
                                                                           : Quaternion::identity);
    }
    X::SetMarkerActive(element, T::Radar, true);
    if (!element.Radar || !PlayerController) return;
    Vector3 offset = X::GetPositionOffset(element, PlayerController->position());
    Vector3 direction(offset.x, offset.z, 0);
    // An element straight above or below the player has no horizontal direction. The zero vector
    // puts it at the centre instead of normalizing almost nothing.
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : Vector3::zero;
    const RectTransform* container = _HudWayfinderCanvas ? _HudWayfinderCanvas->Radar.ElementContainer.get() : nullptr;
    float rim = container ? X::GetRadius(*container) : 0;
    float icon = X::GetIconRadius(element, T::Radar);
    // R of 0 (a zero radius or zoom) leaves every element at the rim rather than dividing by it.
    float along = R > 0 ? d / R : 1;
    // Taking the icon's radius off the rim keeps the whole icon on the disc. With R 50, d 25, a
    // rim of 100 and an icon radius of 10 the marker lies 45 from the centre, and at full distance
    // 90.
    X::SetMarkerPosition(element, T::Radar, direction * along * (rim - icon));
    // Elements pinned to the rim get no height arrows, because their flag is off. Between the two
    // thresholds neither arrow shows.
    bool heights = useRadarHeightSystem && element.useRadarHeightSystem && element.IsInRadarRadius;
    X::ShowRadarAboveArrow(element, heights && offset.y > radarDistanceAbove);
    X::ShowRadarBelowArrow(element, heights && -offset.y > radarDistanceBelow);
}

// The flag follows distance alone. An element in range but behind the camera loses its marker yet
// still counts as inside, so turning the view raises no events.
void KVLNavigationSystem::UpdateCompassBarElement(HudWayfinderElement& element, Vector3 screen, float d) {
    if (element.hideInCompassBar) return X::SetMarkerActive(element, T::CompassBar, false);
    if (d <= compassBarRadius || element.ignoreCompassBarRadius) {
        if (!element.IsInCompassBarRadius) {
            element.IsInCompassBarRadius = true;
            element.OnEnterRadius.Invoke(element, T::CompassBar);
        }
        if (screen.z <= 0) return X::SetMarkerActive(element, T::CompassBar, false);
        // The shown distance is cut, not rounded: 12.9 reads as 12.
        X::ShowCompassBarDistance(element, static_cast<int>(std::trunc(d)));
        X::SetMarkerActive(element, T::CompassBar, true);
        X::SetMarkerPosition(element, T::CompassBar, screen,
                             _HudWayfinderCanvas ? _HudWayfinderCanvas->CompassBar.ElementContainer.get() : nullptr);
        return;
    }
    X::SetMarkerActive(element, T::CompassBar, false);
    if (element.IsInCompassBarRadius) {
        element.IsInCompassBarRadius = false;
        element.OnLeaveRadius.Invoke(element, T::CompassBar);
    }
}

namespace {

// Pins an off-screen point (already mirrored when behind the camera) to the screen's edge, inside the border, in
// the direction of the point from the centre. The slope's two degenerate directions are taken explicitly, so
// that no infinity or NaN reaches the marker.
Vector3 PinToEdge(Vector3 screen, float W, float H, float border, float& angle) {
    const float cx = W / 2, cy = H / 2;
    // The angle is measured from straight up and grows counter-clockwise: up is 0, right is -90
    // degrees. That makes cos(a) the upward part and -sin(a) the rightward part of the direction.
    const float a = std::atan2(screen.y - cy, screen.x - cx) - Mathf::PI / 2;
    angle = a;
    const float cosA = std::cos(a), sinA = std::sin(a);
    // The border is a share of the shorter half of the screen, so the margin is equally wide on
    // all sides. On 1920 by 1080 with a border of 0.1 it is 54, which leaves bx at 906 and by at
    // 486.
    const float margin = std::min(cx, cy) * Mathf::Clamp01(border);
    const float bx = cx - margin, by = cy - margin;
    float x, y;
    if (sinA == 0) {  // straight up or down
        x = 0;
        y = cosA > 0 ? by : -by;
    } else if (cosA == 0) {  // straight left or right
        x = -sinA > 0 ? bx : -bx;
        y = 0;
    } else {
        // The line is first cut with the top or bottom edge, and if that lands too far out, with a
        // side edge. In the same example a point 2000 right and 500 up of the centre has slope
        // 0.25: y = 486 gives x = 1944, beyond 906, so the result is x = 906 and y = 226.5 from
        // the centre.
        const float m = cosA / -sinA;
        y = cosA > 0 ? by : -by;
        x = y / m;
        if (x > bx) {
            x = bx;
            y = m * bx;
        } else if (x < -bx) {
            x = -bx;
            y = -m * bx;
        }
    }
    return Vector3(x + cx, y + cy, 0);
}

}  // namespace

// Beyond the radius the indicator is hidden, and off the screen it is pinned to the edge if both
// the kit and the element allow it. The enter and leave events come last on their paths, so
// nothing here touches the element after a handler has run.
void KVLNavigationSystem::UpdateIndicatorElement(HudWayfinderElement& element, Vector3 screen, float d) {
    if (!useIndicators || !element.showIndicator) return X::SetIndicatorActive(element, false);
    if (d > indicatorRadius && !element.ignoreIndicatorRadius) {
        X::SetIndicatorActive(element, false);
        if (element.IsInIndicatorRadius) {
            element.IsInIndicatorRadius = false;
            element.OnLeaveRadius.Invoke(element, T::Indicator);
        }
        return;
    }
    const bool onScreen = X::IsVisibleOnScreen(screen);
    if (!onScreen) {
        if (!useOffscreenIndicators || !element.showOffscreenIndicator) return X::SetIndicatorActive(element, false);
        const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
        // A point behind the camera projects mirrored through the screen's centre. Mirroring it
        // back makes the arrow point to the side on which the element really lies: on a width of
        // 1920, x = 1500 becomes 420.
        if (screen.z < 0) {
            screen.x = W - screen.x;
            screen.y = H - screen.y;
        }
        float angle = 0;
        screen = PinToEdge(screen, W, H, indicatorOffscreenBorder, angle);
        X::SetIndicatorOffscreenRotation(element, Quaternion::Euler(0, 0, angle * Mathf::Rad2Deg));
    }
    X::ShowIndicatorDistance(element, onScreen, static_cast<int>(std::trunc(d)));
    X::SetIndicatorOnOffscreen(element, onScreen);
    if (_HudWayfinderCanvas && _HudWayfinderCanvas->Indicator.ElementContainer)
        X::SetIndicatorPosition(element, screen, *_HudWayfinderCanvas->Indicator.ElementContainer);
    X::SetIndicatorScale(element, useIndicatorScaling, d, indicatorScaleRadius, indicatorMinScale);
    X::SetIndicatorFade(element, useIndicatorFading, d, indicatorFadeRadius, indicatorMinFade);
    // A hide distance of 0 or less turns hiding at close range off. With 5, an element 3 away is
    // hidden but still counts as inside the radius.
    const bool shown = indicatorHideDistance <= 0 || d > indicatorHideDistance || element.ignoreIndicatorHideDistance;
    X::SetIndicatorActive(element, shown);
    if (!element.IsInIndicatorRadius) {
        element.IsInIndicatorRadius = true;
        element.OnEnterRadius.Invoke(element, T::Indicator);
    }
}

// Places the marker inside a circle around the player. Visibility and sprite are changed only when
// the element crosses the rim, and the passes in between just move the marker.
void KVLNavigationSystem::UpdateMinimapElement(HudWayfinderElement& element) {
    if (element.hideInMinimap) return X::SetMarkerActive(element, T::Minimap, false);
    const HWFMapProfile* profile = UsableMinimapProfile();
    if (!element.Minimap || !PlayerController || !profile) return;
    Transform* reference = GetRotationReference();
    const float referenceYaw = reference ? X::Yaw(*reference) : 0;
    if (element.Minimap->Icon)
        element.Minimap->Icon->transform().set_rotation(
            element.rotateWithObjectMM ? Quaternion::Euler(0, 0, referenceYaw - X::Yaw(element.transform()))
                                       : Quaternion::identity);
    const Vector2 u = X::GetMapUnitScale(*profile);
    const Vector3 offset = X::GetPositionOffset(element, PlayerController->position());
    // Turns world metres into map units on each axis and then applies the zoom: an offset of 10 at
    // 2 units per metre and a scale of 0.5 gives 10.
    Vector3 p = Vector3(offset.x * u.x, offset.z * u.y, 0) * minimapScale;
    if (minimapMode == MinimapModes::RotateMinimap && reference) p = X::MinimapRotationOffset(*reference, p);
    const RectTransform* container =
        _HudWayfinderCanvas ? _HudWayfinderCanvas->Minimap.ElementContainer.get() : nullptr;
    const float rim = container ? container->rect().width / 2 : 0;
    // Pulls a point outside the circle back onto the rim along its own direction. The test below
    // therefore finds p and q equal only for points inside, with a small tolerance for rounding.
    const Vector3 q = p.magnitude() > rim ? p.normalized() * rim : p;
    const bool inside = (p - q).sqrMagnitude() < 1e-10f;
    // Turns the icon outwards along the direction to the element: at the top of the circle the
    // angle is 0, at the right -90 degrees. It overrides the heading set above.
    auto pointIcon = [&element, q] {
        if (element.Minimap && element.Minimap->Icon)
            element.Minimap->Icon->transform().set_rotation(
                Quaternion::AngleAxis((std::atan2(q.y, q.x) - Mathf::PI / 2) * Mathf::Rad2Deg, Vector3(0, 0, 1)));
    };
    // While nothing has changed, a marker outside the circle is left alone unless the element
    // ignores the radius, since the crossing has already hidden it. FirstUpdateHasRun forces the
    // first pass through the branch below, where the marker gets its initial state even if the
    // flag already matches.
    if (inside == element.IsInMinimapRadius && element.FirstUpdateHasRun) {
        if (!element.ignoreMinimapRadius) {
            if (inside) X::SetMarkerPosition(element, T::Minimap, q);
        } else {
            if (!inside) pointIcon();
            X::SetMarkerPosition(element, T::Minimap, q);
        }
        return;
    }
    element.FirstUpdateHasRun = true;
    element.IsInMinimapRadius = inside;
    if (element.ignoreMinimapRadius) {
        // An element that ignores the radius stays visible on the rim, with its sprite switched
        // between the inside and outside state.
        element.UpdateMinimapIconSprite(!inside);
        X::SetMarkerActive(element, T::Minimap, true);
        if (!inside) pointIcon();
        X::SetMarkerPosition(element, T::Minimap, q);
    } else {
        X::SetMarkerActive(element, T::Minimap, inside);
        if (inside) X::SetMarkerPosition(element, T::Minimap, q);
    }
}

}  // namespace kvl
