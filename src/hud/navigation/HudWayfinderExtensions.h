#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "hud/navigation/HudWayfinderElement.h"

namespace kvl {

class HWFMapProfile;
class RectTransform;
class Transform;

// The placement helpers of the HUD navigation kit. Every show or hide acts only when the marker's active state
// differs, so the appear and disappear events come once per change.
class HudWayfinderExtensions {
public:
    /// The element's world position.
    static Vector3 GetPosition(const HudWayfinderElement& element);
    /// The horizontal distance from the element to the transform; height is ignored.
    static float GetDistance(const HudWayfinderElement& element, const Transform& other);
    /// The element's position less the point.
    static Vector3 GetPositionOffset(const HudWayfinderElement& element, Vector3 point);
    /// The smaller of |x| and |y| of the rectangle's bottom-left local corner.
    static float GetRadius(const RectTransform& rect);
    /// Half the width of the radar marker's rectangle for Radar, of the minimap marker's for any other type.
    static float GetIconRadius(const HudWayfinderElement& element, NavigationElementType type);
    /// Shows or hides the radar, compass or minimap marker, raising OnAppear or OnDisappear first.
    static void SetMarkerActive(HudWayfinderElement& element, NavigationElementType type, bool value);
    /// The same for the indicator.
    static void SetIndicatorActive(HudWayfinderElement& element, bool value);
    /// Places a radar or minimap marker at a local position, a compass marker at a screen point's x.
    static void SetMarkerPosition(HudWayfinderElement& element, NavigationElementType type, Vector3 position,
                                  const RectTransform* container = nullptr);
    static void ShowRadarAboveArrow(HudWayfinderElement& element, bool value);
    static void ShowRadarBelowArrow(HudWayfinderElement& element, bool value);
    static void ShowMinimapAboveArrow(HudWayfinderElement& element, bool value);
    static void ShowMinimapBelowArrow(HudWayfinderElement& element, bool value);
    /// The compass marker's distance text, shown as the element says.
    static void ShowCompassBarDistance(HudWayfinderElement& element, int distance);
    /// Whether a screen point lies strictly inside the screen and in front of the camera.
    static bool IsVisibleOnScreen(Vector3 screen);
    /// Turns the off-screen pointer.
    static void SetIndicatorOffscreenRotation(HudWayfinderElement& element, Quaternion rotation);
    /// The on- or off-screen distance text, shown as the element says.
    static void ShowIndicatorDistance(HudWayfinderElement& element, bool onScreen, int distance);
    /// Shows the on-screen or the off-screen part of the indicator.
    static void SetIndicatorOnOffscreen(HudWayfinderElement& element, bool onScreen);
    /// Places the indicator at a screen point, offset by the container's local position.
    static void SetIndicatorPosition(HudWayfinderElement& element, Vector3 screen, const Transform& container);
    /// Scales the indicator between minimum (distance 1 or less) and full (from radius on); the z scale is 0.
    static void SetIndicatorScale(HudWayfinderElement& element, bool use, float distance, float radius, float minimum);
    /// Fades the indicator between minimum (distance 1 or less) and opaque (from radius on).
    static void SetIndicatorFade(HudWayfinderElement& element, bool use, float distance, float radius, float minimum);
    /// A map offset turned with the reference's right and forward directions.
    static Vector3 MinimapRotationOffset(const Transform& reference, Vector3 v);
    /// The position clamped into the rectangle (z 0); outside tells whether it moved.
    static Vector3 KeepInRectBounds(const RectTransform& rect, Vector3 position, bool& outside);
    /// Map pixels per world unit along world x and z; (0, 0) for a profile whose box covers no area.
    static Vector2 GetMapUnitScale(const HWFMapProfile& profile);
    /// The map image's width over its height; 0 for an image without height.
    static float GetMapAspect(const HWFMapProfile& profile);

    /// The t of the scale and fade ramps: 0 at distance 1 or less, 1 from the radius on.
    static float DistanceRamp(float distance, float radius);
    /// The y Euler angle of a transform's world rotation, 0 to below 360.
    static float Yaw(const Transform& transform);
    /// Moves a transform to a local position; a UI rectangle moves its anchored position, so that layout keeps it.
    static void PlaceLocal(Transform& transform, Vector3 local);
    /// Moves a transform to a world position, as PlaceLocal does.
    static void PlaceWorld(Transform& transform, Vector3 world);
};

}  // namespace kvl
