/*
 * Shows the radar, compass, indicator and minimap panels and keeps them turned to the view. An
 * Init method checks its panel's references and shows it, or logs and disables the component. The
 * Update methods then take a reference transform from the caller, turn its yaw into panel
 * rotations or a compass offset and, for the minimap, shift the map under the player.
 */
#include "hud/navigation/KVLNavigationCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/RawImage.h"
#include "hud/navigation/HWFMapProfile.h"
#include "hud/navigation/HudWayfinderExtensions.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KVLNavigationCanvas);

using NavigationRadarReferences = KVLNavigationCanvas::_RadarReferences;
using NavigationCompassBarReferences = KVLNavigationCanvas::_CompassBarReferences;
using NavigationIndicatorReferences = KVLNavigationCanvas::_IndicatorReferences;
using NavigationMinimapReferences = KVLNavigationCanvas::_MinimapReferences;

KVL2_DESCRIBED_FIELDS(NavigationRadarReferences, fields) {
    using R = NavigationRadarReferences;
    fields.Field("Panel", &R::Panel)
        .Field("Radar", &R::Radar)
        .Field("PlayerIndicator", &R::PlayerIndicator)
        .Field("ElementContainer", &R::ElementContainer);
}
KVL2_DESCRIBED_FIELDS(NavigationCompassBarReferences, fields) {
    using R = NavigationCompassBarReferences;
    fields.Field("Panel", &R::Panel).Field("Compass", &R::Compass).Field("ElementContainer", &R::ElementContainer);
}
KVL2_DESCRIBED_FIELDS(NavigationIndicatorReferences, fields) {
    using R = NavigationIndicatorReferences;
    fields.Field("Panel", &R::Panel).Field("ElementContainer", &R::ElementContainer);
}
KVL2_DESCRIBED_FIELDS(NavigationMinimapReferences, fields) {
    using R = NavigationMinimapReferences;
    fields.Field("Panel", &R::Panel)
        .Field("MapMaskImage", &R::MapMaskImage)
        .Field("MapContainer", &R::MapContainer)
        .Field("PlayerIndicator", &R::PlayerIndicator)
        .Field("ElementContainer", &R::ElementContainer);
}
KVL2_DESCRIBED_FIELDS(KVLNavigationCanvas, fields) {
    using C = KVLNavigationCanvas;
    fields.Record("Radar", &C::Radar)
        .Record("CompassBar", &C::CompassBar)
        .Record("Indicator", &C::Indicator)
        .Record("Minimap", &C::Minimap);
}

namespace {

using X = HudWayfinderExtensions;

void ShowPanel(const Ref<RectTransform>& panel, bool value) {
    if (panel && panel->gameObject().activeSelf() != value) panel->gameObject().SetActive(value);
}

// Replaces the panel's z angle and keeps its x and y, so that the contents of a tilted panel keep
// the same tilt; without a panel the tilt is zero.
Quaternion PanelTurned(const Ref<RectTransform>& panel, float z) {
    Vector3 euler = panel ? panel->eulerAngles() : Vector3::zero;
    return Quaternion::Euler(euler.x, euler.y, z);
}

// A map image of its sprite's native size at the container's origin, keeping its proportions.
Image& MapImage(GameObject& object, const std::shared_ptr<const Sprite>& sprite) {
    object.UseTransform<RectTransform>();
    X::PlaceLocal(object.transform(), Vector3::zero);
    auto& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.SetNativeSize();
    return image;
}

}  // namespace

void KVLNavigationCanvas::Awake() { Instance = this; }

void KVLNavigationCanvas::OnDestroy() {
    // A newer canvas may already have taken the slot in its Awake; its entry must survive the old
    // one's end.
    if (Instance == this) Instance = nullptr;
}

void KVLNavigationCanvas::ReferencesMissing(const std::string& feature) {
    Debug::LogError(feature + " references are missing! Please assign them on the HudWayfinderCanvas component.", this);
    // One feature's missing reference disables the whole component, not that feature alone.
    set_enabled(false);
}

void KVLNavigationCanvas::InitRadar() {
    if (!Radar.Panel || !Radar.Radar || !Radar.ElementContainer) return ReferencesMissing("Radar");
    ShowRadar(true);
}

void KVLNavigationCanvas::InitCompassBar() {
    if (!CompassBar.Panel || !CompassBar.Compass || !CompassBar.ElementContainer)
        return ReferencesMissing("Compass Bar");
    ShowCompassBar(true);
}

void KVLNavigationCanvas::InitIndicators() {
    if (!Indicator.Panel || !Indicator.ElementContainer) return ReferencesMissing("Indicator");
    ShowIndicators(true);
}

void KVLNavigationCanvas::InitMinimap(const HWFMapProfile& profile) {
    if (!Minimap.Panel || !Minimap.MapMaskImage || !Minimap.MapContainer || !Minimap.ElementContainer)
        return ReferencesMissing("Minimap");
    Minimap.MapMaskImage->set_color(profile.MapBackground);
    Transform* container = Minimap.MapContainer.get();
    // The map goes in before the layers, since later siblings are drawn on top.
    MapImage(GameObject::Create(profile.MapTexture ? profile.MapTexture->name() : std::string(), container),
             profile.MapTexture);
    int made = 0;
    for (const CustomLayer& layer : profile.CustomLayers) {
        if (!layer.sprite) continue;
        // The counter passes over layers without a sprite: if the second of three has none, the
        // others end in _0 and _1.
        GameObject& object = GameObject::Create(layer.name + "_Layer_" + std::to_string(made++), container);
        MapImage(object, layer.sprite);
        object.SetActive(layer.enabled);
        layer.instance = &object;
    }
    ShowMinimap(true);
}

void KVLNavigationCanvas::SetMinimapProfile(const std::shared_ptr<const HWFMapProfile>& profile) {
    if (profile)
        InitMinimap(*profile);
    else
        ShowMinimap(false);
}

void KVLNavigationCanvas::ShowRadar(bool value) { ShowPanel(Radar.Panel, value); }
void KVLNavigationCanvas::ShowCompassBar(bool value) { ShowPanel(CompassBar.Panel, value); }
void KVLNavigationCanvas::ShowIndicators(bool value) { ShowPanel(Indicator.Panel, value); }
void KVLNavigationCanvas::ShowMinimap(bool value) { ShowPanel(Minimap.Panel, value); }

// Yaw grows clockwise and z rotation counter-clockwise. At yaw 90, RotatePlayer holds the disc and
// turns the player to z -90, pointing right; otherwise the disc turns to z 90, bringing its right
// side to the top, and the player stays upright.
void KVLNavigationCanvas::UpdateRadar(const Transform* reference, RadarModes mode) {
    if (!reference || !Radar.Radar) return;
    float yaw = X::Yaw(*reference);
    if (mode == RadarModes::RotatePlayer) {
        Radar.Radar->set_rotation(Radar.Panel ? Radar.Panel->rotation() : Quaternion::identity);
        if (Radar.PlayerIndicator) Radar.PlayerIndicator->set_rotation(PanelTurned(Radar.Panel, -yaw));
    } else {
        Radar.Radar->set_rotation(PanelTurned(Radar.Panel, yaw));
        if (Radar.PlayerIndicator)
            Radar.PlayerIndicator->set_rotation(Radar.Panel ? Radar.Panel->rotation() : Quaternion::identity);
    }
}

void KVLNavigationCanvas::UpdateCompassBar(const Transform* reference) {
    if (!reference) return;
    Vector3 forward = reference->forward();
    Vector3 flat(forward.x, 0, forward.z);
    float lengths = flat.magnitude() * Vector3::forward.magnitude();
    float angle = 0;
    // Looking straight up or down leaves no horizontal direction, so the angle stays 0 instead of
    // dividing by zero. The clamp keeps rounding just past 1 from making acos return NaN.
    if (lengths >= 1e-15f)
        angle = std::acos(Mathf::Clamp(Vector3::Dot(flat, Vector3::forward) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // acos can't tell left from right: facing west gives 90, which becomes 270 here.
    if (forward.x < 0) angle = 360 - angle;
    compassBarCurrentDegrees_ = angle;
    // The strip's middle shows the texture at yaw / 360: yaw 90 starts the window at -0.25 and
    // centres it on 0.25. Since the window leaves the 0 to 1 range at yaws other than 180, the
    // texture has to repeat.
    if (CompassBar.Compass) CompassBar.Compass->uvRect = Rect(X::Yaw(*reference) / 360 - 0.5f, 0, 1, 1);
}

void KVLNavigationCanvas::UpdateMinimap(const Transform* reference, MinimapModes mode, const Transform& player,
                                        const HWFMapProfile& profile, float scale) {
    if (!reference || !Minimap.MapContainer) return;
    float referenceYaw = X::Yaw(*reference);
    Quaternion mapRotation = mode == MinimapModes::RotatePlayer
                                 ? (Minimap.Panel ? Minimap.Panel->rotation() : Quaternion::identity)
                                 : PanelTurned(Minimap.Panel, referenceYaw);
    // In the rotating mode the indicator shows how far the player is turned from the reference:
    // reference 90 and player 120 give z -30, 30 degrees clockwise from up.
    if (Minimap.PlayerIndicator)
        Minimap.PlayerIndicator->set_rotation(PanelTurned(
            Minimap.Panel, mode == MinimapModes::RotatePlayer ? -referenceYaw : referenceYaw - X::Yaw(player)));
    Vector2 u = X::GetMapUnitScale(profile);
    Vector3 centre = profile.MapBounds.center, at = player.position();
    // The map slides against the player: 50 units east of the centre at 2 pixels per unit and
    // scale 1.5 gives x -150, which brings the player's spot to the middle. World z becomes map y.
    Vector3 v((centre.x - at.x) * u.x * scale, (centre.z - at.z) * u.y * scale, 0);
    // The container turns about its own origin, so the offset must turn with it or the player's
    // spot would leave the middle.
    if (mode == MinimapModes::RotateMinimap) v = X::MinimapRotationOffset(*reference, v);
    X::PlaceLocal(*Minimap.MapContainer, v);
    Minimap.MapContainer->set_rotation(mapRotation);
    // The same scale is already in the offset above; the two have to change together.
    Minimap.MapContainer->set_localScale(Vector3(scale, scale, 1));
}

}  // namespace kvl
