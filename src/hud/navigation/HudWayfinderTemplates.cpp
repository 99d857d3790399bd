// The stand-in templates of the HUD navigation kit and the world map: the canvas with its four components, the
// manager, the four marker templates, the generic element that uses them, and the world-map window.

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/RawImage.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiParts.h"
#include "hud/navigation/HWFPrefab.h"
#include "hud/navigation/HudWayfinderDisplays.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "hud/navigation/KVLNavigationCanvas.h"
#include "hud/navigation/KVLNavigationSystem.h"
#include "hud/navigation/WorldMapWindow.h"

namespace kvl {

namespace {

// Both anchors take the same point, so the size is the rectangle's real size and the position
// counts from that point of the parent. With a centred pivot, the radar's 200 units at anchor (0,
// 1) and position (120, -120) end 20 units from the left and top edges.
RectTransform& Child(GameObject& parent, const char* name, Vector2 size, Vector2 anchor = {0.5f, 0.5f},
                     Vector2 position = {}) {
    GameObject& object = parent.AddChild(name);
    auto& rect = object.UseTransform<RectTransform>();
    rect.set_anchorMin(anchor);
    rect.set_anchorMax(anchor);
    rect.set_sizeDelta(size);
    rect.set_anchoredPosition(position);
    return rect;
}

using ui_parts::Stretched;

template <typename G>
G& With(RectTransform& rect) {
    return rect.gameObject().AddComponent<G>();
}

// The root of a marker template: a small rectangle with its marker component.
template <typename P>
P& MarkerRoot(GameObject& root, Vector2 size) {
    auto& rect = root.UseTransform<RectTransform>();
    rect.set_sizeDelta(size);
    return root.AddComponent<P>();
}

}  // namespace

// Builds the canvas in its finished shape and fills the references that the canvas's Init methods
// demand; a demanded field left empty here makes the matching Init log an error and disable the
// component.
KVL2_TEMPLATE("GameScene/Minimap/NavigationCanvas", [](GameObject& root) {
    Stretched(root);
    root.AddComponent<Canvas>().set_sortingOrder(5);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // A match of 1 scales by height alone: 1080 pixels over 720 give 1.5, whether the screen is
    // 1920 or 2560 wide.
    scaler.matchWidthOrHeight = 1;
    root.AddComponent<GraphicRaycaster>();
    auto& canvas = root.AddComponent<KVLNavigationCanvas>();

    RectTransform& radar = Child(root, "Radar", {200, 200}, {0, 1}, {120, -120});
    canvas.Radar.Panel = &radar;
    canvas.Radar.Radar = &Child(radar.gameObject(), "RadarDisc", {200, 200});
    With<Image>(*canvas.Radar.Radar);
    // The markers' container and the player indicator are siblings of the disc, so the turn
    // UpdateRadar gives the disc doesn't carry them along.
    canvas.Radar.ElementContainer = &Child(radar.gameObject(), "ElementContainer", {200, 200});
    canvas.Radar.PlayerIndicator = &Child(radar.gameObject(), "PlayerIndicator", {24, 24});
    With<Image>(*canvas.Radar.PlayerIndicator);

    RectTransform& compass = Child(root, "CompassBar", {600, 40}, {0.5f, 1}, {0, -40});
    canvas.CompassBar.Panel = &compass;
    RectTransform& strip = Child(compass.gameObject(), "Compass", {600, 40});
    canvas.CompassBar.Compass = &With<RawImage>(strip);
    canvas.CompassBar.ElementContainer = &Child(compass.gameObject(), "ElementContainer", {600, 40});
    With<Text>(Child(compass.gameObject(), "TxtCurrentDegrees", {60, 20}, {0.5f, 0}, {0, -12}));
    // The text is found again by name and the result is used unchecked, so this name must match
    // the one given to Child above.
    compass.gameObject().transform().Find("TxtCurrentDegrees")->gameObject().AddComponent<HUDCurrentDegrees>();

    RectTransform& indicators = Child(root, "Indicators", {0, 0});
    Stretched(indicators.gameObject());
    canvas.Indicator.Panel = &indicators;
    // The container sits at the centre of the canvas of a 1280 x 720 reference, so that its local position is 0 and
    // indicators land on their screen pixels.
    canvas.Indicator.ElementContainer = &Child(indicators.gameObject(), "ElementContainer", {0, 0});

    RectTransform& minimap = Child(root, "Minimap", {240, 240}, {1, 1}, {-140, -140});
    canvas.Minimap.Panel = &minimap;
    RectTransform& mask = Child(minimap.gameObject(), "MapMask", {240, 240});
    canvas.Minimap.MapMaskImage = &With<Image>(mask);
    // The map container hangs under the mask, while the markers and the player indicator hang
    // under the panel; UpdateMinimap can so move, turn and scale the map without distorting them.
    canvas.Minimap.MapContainer = &Child(mask.gameObject(), "MapContainer", {0, 0});
    canvas.Minimap.ElementContainer = &Child(minimap.gameObject(), "ElementContainer", {240, 240});
    canvas.Minimap.PlayerIndicator = &Child(minimap.gameObject(), "PlayerIndicator", {24, 24});
    With<Image>(*canvas.Minimap.PlayerIndicator);
});

KVL2_TEMPLATE("GameScene/Minimap/HudWayfinder", [](GameObject& root) { root.AddComponent<KVLNavigationSystem>(); });

KVL2_TEMPLATE("GameScene/Minimap/Markers/RadarMarker", [](GameObject& root) {
    auto& marker = MarkerRoot<HWFRadarPrefab>(root, {24, 24});
    marker.Icon = &With<Image>(Child(root, "Icon", {24, 24}));
    marker.ArrowAbove = &With<Image>(Child(root, "ArrowAbove", {12, 8}, {0.5f, 1}));
    marker.ArrowBelow = &With<Image>(Child(root, "ArrowBelow", {12, 8}, {0.5f, 0}));
    // Both arrows start hidden, so a fresh marker claims no height difference until one is
    // switched on.
    marker.ArrowAbove->gameObject().SetActive(false);
    marker.ArrowBelow->gameObject().SetActive(false);
});

KVL2_TEMPLATE("GameScene/Minimap/Markers/CompassBarMarker", [](GameObject& root) {
    auto& marker = MarkerRoot<HWFCompassBarPrefab>(root, {28, 28});
    marker.Icon = &With<Image>(Child(root, "Icon", {28, 28}));
    marker.DistanceText = &With<Text>(Child(root, "DistanceText", {60, 16}, {0.5f, 0}, {0, -10}));
});

KVL2_TEMPLATE("GameScene/Minimap/Markers/IndicatorMarker", [](GameObject& root) {
    auto& marker = MarkerRoot<HWFIndicatorPrefab>(root, {48, 48});
    // The marker can lie over other controls on the screen, so it lets pointer events through to
    // what is beneath it.
    root.AddComponent<CanvasGroup>().blocksRaycasts = false;
    RectTransform& on = Child(root, "Onscreen", {48, 48});
    marker.OnscreenRect = &on;
    marker.OnscreenIcon = &With<Image>(Child(on.gameObject(), "Icon", {40, 40}));
    marker.OnscreenDistanceText = &With<Text>(Child(on.gameObject(), "DistanceText", {60, 16}, {0.5f, 0}, {0, -10}));
    RectTransform& off = Child(root, "Offscreen", {48, 48});
    marker.OffscreenRect = &off;
    // The pointer is a rectangle of its own, so that turning it leaves the icon and the distance
    // text upright. It is added before the icon, which is therefore drawn over it.
    marker.OffscreenPointer = &Child(off.gameObject(), "Pointer", {48, 48});
    With<Image>(*marker.OffscreenPointer);
    marker.OffscreenIcon = &With<Image>(Child(off.gameObject(), "Icon", {32, 32}));
    marker.OffscreenDistanceText = &With<Text>(Child(off.gameObject(), "DistanceText", {60, 16}, {0.5f, 0}, {0, -10}));
    // The two parts are alternatives; the template starts in the on-screen state, with the other
    // part hidden.
    off.gameObject().SetActive(false);
});

KVL2_TEMPLATE("GameScene/Minimap/Markers/MinimapMarker", [](GameObject& root) {
    auto& marker = MarkerRoot<HWFMinimapPrefab>(root, {20, 20});
    marker.Icon = &With<Image>(Child(root, "Icon", {20, 20}));
    marker.ArrowAbove = &With<Image>(Child(root, "ArrowAbove", {10, 6}, {0.5f, 1}));
    marker.ArrowBelow = &With<Image>(Child(root, "ArrowBelow", {10, 6}, {0.5f, 0}));
    marker.ArrowAbove->gameObject().SetActive(false);
    marker.ArrowBelow->gameObject().SetActive(false);
});

// The element the scene and the level rules put on tasks, exits, merchants, chests, checkpoints, boats and docks.
KVL2_TEMPLATE("GameScene/Minimap/HudGenericMarker", [](GameObject& root) {
    auto& element = root.AddComponent<HudWayfinderElement>();
    // The names passed in must match the marker templates registered above. Each load is tested,
    // so a template that isn't found leaves its prefab field as it was and the other kinds are
    // still filled.
    auto marker = [](const char* name) { return Resources::Load(std::string("GameScene/Minimap/Markers/") + name); };
    if (GameObject* radar = marker("RadarMarker")) element.Prefabs.RadarPrefab = radar->GetComponent<HWFRadarPrefab>();
    if (GameObject* compass = marker("CompassBarMarker"))
        element.Prefabs.CompassBarPrefab = compass->GetComponent<HWFCompassBarPrefab>();
    if (GameObject* indicator = marker("IndicatorMarker"))
        element.Prefabs.IndicatorPrefab = indicator->GetComponent<HWFIndicatorPrefab>();
    if (GameObject* minimap = marker("MinimapMarker"))
        element.Prefabs.MinimapPrefab = minimap->GetComponent<HWFMinimapPrefab>();
});

KVL2_TEMPLATE("GameScene/UI/WorldMapLocation", [](GameObject& root) {
    root.UseTransform<RectTransform>().set_sizeDelta({48, 48});
    auto& location = root.AddComponent<WorldMapLocation>();
    location.ImgIcon = &With<Image>(Child(root, "ImgIcon", {40, 40}));
    // The two label panels mirror each other: with a centred pivot, each 24-unit label starts 4
    // units beyond the root's edge, since its centre lies 16 outside and half its height is 12.
    RectTransform& top = Child(root, "pnlTop", {160, 24}, {0.5f, 1}, {0, 16});
    location.pnlTop = &top.gameObject();
    location.txtNameTop = &With<Text>(Child(top.gameObject(), "txtNameTop", {160, 24}));
    RectTransform& bottom = Child(root, "pnlBottom", {160, 24}, {0.5f, 0}, {0, -16});
    location.pnlBottom = &bottom.gameObject();
    location.txtNameBottom = &With<Text>(Child(bottom.gameObject(), "txtNameBottom", {160, 24}));
});

KVL2_TEMPLATE("GameScene/UI/CanvasWorldMap", [](GameObject& root) {
    Stretched(root);
    // Far above the navigation canvas's order of 5, so the map window covers the HUD.
    root.AddComponent<Canvas>().set_sortingOrder(900);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    root.AddComponent<GraphicRaycaster>();
    GameObject& window = root.AddChild("WorldMapWindow");
    Stretched(window);
    window.AddComponent<CanvasGroup>();
    auto& map = window.AddComponent<WorldMapWindow>();
    // The window starts hidden, so that creating the canvas doesn't open the map.
    map.startingState = UIWindow::VisualState::Hidden;
    RectTransform& view = Child(window, "ScrollView", {1280, 720});
    map.scrollRect = &With<ScrollRect>(view);
    // The map image's lower-left corner is its origin, so that map positions count from it in pixels.
    RectTransform& image = Child(view.gameObject(), "MapImage", {1024, 1024}, {0, 0});
    // Child leaves the pivot untouched, so the corner has to be made the origin here; the anchor
    // alone would put the image's pivot, not its corner, at the view's lower left.
    image.set_pivot({0, 0});
    map.MapImage = &With<Image>(image);
    RectTransform& markers = Child(image.gameObject(), "MarkersContainers", {0, 0}, {0, 0});
    map.MarkersContainers = &markers.gameObject();
    // Anchored to the image's lower-left corner like the markers' container: an anchored position
    // of (300, 200) is the map point 300 right and 200 up. As a child of the image it moves along
    // with it.
    map.PlayerIcon = &Child(image.gameObject(), "PlayerIcon", {32, 32}, {0, 0});
    With<Image>(*map.PlayerIcon);
    if (GameObject* prefab = Resources::Load("GameScene/UI/WorldMapLocation"))
        map.LocationIconPrefab = prefab->GetComponent<WorldMapLocation>();
    // With a centred pivot, the 64-unit button ends 16 units from the top and right edges.
    With<Button>(Child(window, "BtnClose", {64, 64}, {1, 1}, {-48, -48}));
});

}  // namespace kvl
