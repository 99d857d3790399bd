/*
 * Helpers that turn world positions, distances and on-screen state into changes on an element's
 * markers. Visibility changes of whole markers go through Switch, which raises the appear and
 * disappear events; arrows, texts and indicator halves are toggled without events. Positions end
 * in PlaceLocal, which handles anchored rectangles and plain transforms alike. The setters
 * tolerate missing markers or parts by doing nothing, since templates may leave them out.
 */
#include "hud/navigation/HudWayfinderExtensions.h"

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/navigation/HWFMapProfile.h"

namespace kvl {

namespace {

HWFPrefab* MarkerOf(const HudWayfinderElement& element, NavigationElementType type) {
    switch (type) {
        case NavigationElementType::Radar:
            return element.Radar.get();
        case NavigationElementType::CompassBar:
            return element.CompassBar.get();
        case NavigationElementType::Indicator:
            return element.Indicator.get();
        case NavigationElementType::Minimap:
            return element.Minimap.get();
    }
    return nullptr;
}

// Does nothing when the marker is already in the wanted state, so events fire on changes only.
// They are raised before the object is switched, so a handler still sees the old active state.
void Switch(HudWayfinderElement& element, NavigationElementType type, bool value) {
    HWFPrefab* marker = MarkerOf(element, type);
    if (!marker || marker->gameObject().activeSelf() == value) return;
    // The Ref is what lets the check after the event notice a destroyed marker; the raw pointer
    // could not show it.
    Ref<HWFPrefab> kept = marker;
    if (value)
        element.OnAppear.Invoke(element, type);
    else
        element.OnDisappear.Invoke(element, type);
    // A handler may have destroyed the marker's object; the switch then has nothing left to act on.
    if (kept) kept->gameObject().SetActive(value);
}

void ShowPart(const Ref<Image>& image, bool value) {
    if (image && image->gameObject().activeSelf() != value) image->gameObject().SetActive(value);
}

// Replaces every {0}: the format "{0}m" with 42 gives "42m". A format without it comes back
// unchanged.
std::string Formatted(const std::string& format, int value) {
    std::string text = format;
    const std::string number = std::to_string(value);
    // The search resumes after the inserted digits, so replaced text is not scanned again.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

}  // namespace

Vector3 HudWayfinderExtensions::GetPosition(const HudWayfinderElement& element) {
    return element.transform().position();
}

// Distance on the ground plane: height is ignored, so offsets of 3 in x, 50 in y and 4 in z give
// 5.
float HudWayfinderExtensions::GetDistance(const HudWayfinderElement& element, const Transform& other) {
    Vector3 e = GetPosition(element), o = other.position();
    float dx = e.x - o.x, dz = e.z - o.z;
    return std::sqrt(dx * dx + dz * dz);
}

Vector3 HudWayfinderExtensions::GetPositionOffset(const HudWayfinderElement& element, Vector3 point) {
    return GetPosition(element) - point;
}

// The largest circle that fits, assuming the pivot is at the centre: a 200 by 100 rectangle has a
// corner at 100 and 50 from it, giving 50.
float HudWayfinderExtensions::GetRadius(const RectTransform& rect) {
    Vector3 corner = rect.GetLocalCorners()[0];
    return std::min(std::fabs(corner.x), std::fabs(corner.y));
}

// Any type other than Radar is answered from the minimap marker. Half the width serves as the
// radius, so a 32-wide marker gives 16; without a marker or its rectangle the result is 0.
float HudWayfinderExtensions::GetIconRadius(const HudWayfinderElement& element, NavigationElementType type) {
    HWFPrefab* marker = type == NavigationElementType::Radar ? static_cast<HWFPrefab*>(element.Radar.get())
                                                             : static_cast<HWFPrefab*>(element.Minimap.get());
    if (!marker || !marker->PrefabRect) return 0;
    return marker->PrefabRect->sizeDelta().x / 2;
}

void HudWayfinderExtensions::SetMarkerActive(HudWayfinderElement& element, NavigationElementType type, bool value) {
    // Indicators have their own switch in SetIndicatorActive, so a call for one here is ignored.
    if (type == NavigationElementType::Indicator) return;
    Switch(element, type, value);
}

void HudWayfinderExtensions::SetIndicatorActive(HudWayfinderElement& element, bool value) {
    Switch(element, NavigationElementType::Indicator, value);
}

void HudWayfinderExtensions::SetMarkerPosition(HudWayfinderElement& element, NavigationElementType type,
                                               Vector3 position, const RectTransform* container) {
    switch (type) {
        case NavigationElementType::Radar:
        case NavigationElementType::Minimap:
            if (HWFPrefab* marker = MarkerOf(element, type)) PlaceLocal(marker->transform(), position);
            return;
        // For the compass bar the position is a screen point, whereas radar and minimap positions
        // are already local.
        case NavigationElementType::CompassBar: {
            if (!element.CompassBar || !container) return;
            Vector2 local;
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, Vector2(position.x, position.y),
                                                                     nullptr, local);
            Rect bounds = container->rect();
            // Markers beyond the bar are held at its ends: with bounds from -200 to 200, a local x
            // of 260 becomes 200. The height is fixed at 0.
            float x = Mathf::Clamp(local.x, bounds.xMin(), bounds.xMax());
            PlaceLocal(element.CompassBar->transform(), Vector3(x, 0, 0));
            return;
        }
        case NavigationElementType::Indicator:
            return;
    }
}

void HudWayfinderExtensions::ShowRadarAboveArrow(HudWayfinderElement& element, bool value) {
    if (element.Radar) ShowPart(element.Radar->ArrowAbove, value);
}
void HudWayfinderExtensions::ShowRadarBelowArrow(HudWayfinderElement& element, bool value) {
    if (element.Radar) ShowPart(element.Radar->ArrowBelow, value);
}
void HudWayfinderExtensions::ShowMinimapAboveArrow(HudWayfinderElement& element, bool value) {
    if (element.Minimap) ShowPart(element.Minimap->ArrowAbove, value);
}
void HudWayfinderExtensions::ShowMinimapBelowArrow(HudWayfinderElement& element, bool value) {
    if (element.Minimap) ShowPart(element.Minimap->ArrowBelow, value);
}

void HudWayfinderExtensions::ShowCompassBarDistance(HudWayfinderElement& element, int distance) {
    if (!element.CompassBar || !element.CompassBar->DistanceText) return;
    Text& text = *element.CompassBar->DistanceText;
    if (text.gameObject().activeSelf() != element.useCompassBarDistanceText)
        text.gameObject().SetActive(element.useCompassBarDistanceText);
    if (element.useCompassBarDistanceText) text.set_text(Formatted(element.compassBarDistanceTextFormat, distance));
}

// The z value must be positive, which rules out points behind the camera that could still project
// inside the screen. Points exactly on an edge count as off screen.
bool HudWayfinderExtensions::IsVisibleOnScreen(Vector3 screen) {
    return screen.z > 0 && screen.x > 0 && screen.x < static_cast<float>(Screen::width()) && screen.y > 0 &&
           screen.y < static_cast<float>(Screen::height());
}

void HudWayfinderExtensions::SetIndicatorOffscreenRotation(HudWayfinderElement& element, Quaternion rotation) {
    if (element.Indicator && element.Indicator->OffscreenPointer)
        element.Indicator->OffscreenPointer->set_rotation(rotation);
}

void HudWayfinderExtensions::ShowIndicatorDistance(HudWayfinderElement& element, bool onScreen, int distance) {
    if (!element.Indicator) return;
    Text* text =
        onScreen ? element.Indicator->OnscreenDistanceText.get() : element.Indicator->OffscreenDistanceText.get();
    if (!text) return;
    // On screen one option decides; off screen the text needs both options. The text is written
    // only while shown.
    bool shown = element.useIndicatorDistanceText && (onScreen || element.showOffscreenIndicatorDistance);
    if (text->gameObject().activeSelf() != shown) text->gameObject().SetActive(shown);
    if (shown)
        text->set_text(Formatted(
            onScreen ? element.indicatorOnscreenDistanceTextFormat : element.indicatorOffscreenDistanceTextFormat,
            distance));
}

void HudWayfinderExtensions::SetIndicatorOnOffscreen(HudWayfinderElement& element, bool onScreen) {
    if (!element.Indicator) return;
    if (RectTransform* on = element.Indicator->OnscreenRect.get(); on && on->gameObject().activeSelf() != onScreen)
        on->gameObject().SetActive(onScreen);
    // The off-screen half wants the opposite state, so here equality with onScreen means that a
    // switch is due.
    if (RectTransform* off = element.Indicator->OffscreenRect.get(); off && off->gameObject().activeSelf() == onScreen)
        off->gameObject().SetActive(!onScreen);
}

void HudWayfinderExtensions::SetIndicatorPosition(HudWayfinderElement& element, Vector3 screen,
                                                  const Transform& container) {
    if (!element.Indicator) return;
    Vector3 offset = container.localPosition();
    PlaceWorld(element.Indicator->transform(), Vector3(screen.x + offset.x, screen.y + offset.y, 0));
}

// Rises from 0 at distance 1 to 1 at the radius, and is clamped outside that range. With radius
// 11, distance 6 gives 5 / 10 = 0.5.
float HudWayfinderExtensions::DistanceRamp(float distance, float radius) {
    // A radius of 1 or less leaves no ramp to divide by: the minimum holds up to distance 1, full size beyond.
    if (radius <= 1) return distance > 1 ? 1.0f : 0.0f;
    return Mathf::Clamp01((distance - 1) / (radius - 1));
}

// When scaling is off or ignored, the scale last set stays in place; it is not reset to full size.
void HudWayfinderExtensions::SetIndicatorScale(HudWayfinderElement& element, bool use, float distance, float radius,
                                               float minimum) {
    if (!use || element.ignoreIndicatorScaling || !element.Indicator || !element.Indicator->PrefabRect) return;
    // Blends from the minimum when near to 1 at the radius: a minimum of 0.8 with a ramp of 0.5
    // gives 0.9.
    float s = minimum + (1 - minimum) * DistanceRamp(distance, radius);
    element.Indicator->PrefabRect->set_localScale(Vector3(s, s, 0));
}

void HudWayfinderExtensions::SetIndicatorFade(HudWayfinderElement& element, bool use, float distance, float radius,
                                              float minimum) {
    if (!use || element.ignoreIndicatorFading || !element.Indicator || !element.Indicator->PrefabCanvasGroup) return;
    element.Indicator->PrefabCanvasGroup->set_alpha(minimum + (1 - minimum) * DistanceRamp(distance, radius));
}

// Turns a map offset into the reference's view, for a reference that stands level. With right (0,
// 0, -1) and forward (1, 0, 0), the offset (3, 4) becomes (-4, 3), which keeps its length of 5.
Vector3 HudWayfinderExtensions::MinimapRotationOffset(const Transform& reference, Vector3 v) {
    Vector3 right = reference.right(), forward = reference.forward();
    return Vector3(v.x * right.x - v.y * forward.x, v.y * forward.z - v.x * right.z, 0);
}

Vector3 HudWayfinderExtensions::KeepInRectBounds(const RectTransform& rect, Vector3 position, bool& outside) {
    Rect r = rect.rect();
    Vector3 kept(Mathf::Clamp(position.x, r.xMin(), r.xMax()), Mathf::Clamp(position.y, r.yMin(), r.yMax()), 0);
    // The small threshold absorbs rounding, so a point on the border is not reported as outside. A
    // z other than 0 in the input would count as a difference too.
    outside = (position - kept).sqrMagnitude() >= 1e-10f;
    return kept;
}

// Texture units per world unit, with world z mapped to the texture's height. A texture 1024 wide
// over an x extent of 256 covers 512 units and gives 2. A profile without a map area gives zero
// before the division is reached.
Vector2 HudWayfinderExtensions::GetMapUnitScale(const HWFMapProfile& profile) {
    if (!profile.HasMapArea()) return Vector2(0, 0);
    return Vector2(profile.MapTextureSize.x / (2 * profile.MapBounds.extents.x),
                   profile.MapTextureSize.y / (2 * profile.MapBounds.extents.z));
}

float HudWayfinderExtensions::GetMapAspect(const HWFMapProfile& profile) {
    if (profile.MapTextureSize.y == 0) return 0;
    return profile.MapTextureSize.x / profile.MapTextureSize.y;
}

// Brings the heading into the range from 0 up to but not including 360. The remainder keeps its
// sign, so -90 becomes 270.
float HudWayfinderExtensions::Yaw(const Transform& transform) {
    float yaw = std::fmod(transform.eulerAngles().y, 360.0f);
    if (yaw < 0) yaw += 360;
    // Adding 360 to a tiny negative value can round to exactly 360, which has to become 0.
    return yaw >= 360 ? 0 : yaw;
}

// A rectangle under another rectangle is moved by shifting its anchored position by the gap
// between the wanted and present local position. From a local x of 10 to 25 the anchored x grows
// by 15, whatever the anchors are.
void HudWayfinderExtensions::PlaceLocal(Transform& transform, Vector3 local) {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform); rect && rect->parentRectTransform()) {
        // The local position is brought up to date before it is read, as a stale one would give a
        // wrong shift.
        rect->SyncLocalPosition();
        Vector3 now = rect->localPosition();
        rect->set_anchoredPosition(rect->anchoredPosition() + Vector2(local.x - now.x, local.y - now.y));
    }
    // This is the whole move for a plain transform; for a rectangle it also sets z, which the
    // anchored position does not hold.
    transform.set_localPosition(local);
}

void HudWayfinderExtensions::PlaceWorld(Transform& transform, Vector3 world) {
    Transform* parent = transform.parent();
    // Without a parent, world and local positions are the same.
    PlaceLocal(transform, parent ? parent->InverseTransformPoint(world) : world);
}

}  // namespace kvl
