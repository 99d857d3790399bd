/*
 * Fills the full map of a location and reports when it has been closed. ShowMap checks its inputs,
 * lets InitMap place the map image, the hero icon and one marker for each eligible element of the
 * scene, and only then shows the window. All positions go through MapPosition, so the icon and the
 * markers share one coordinate system. Closing runs through Hide, and WorldMapWindowClosed is
 * raised once the hide transition has ended.
 */
#include "hud/navigation/WorldMapWindow.h"

#include <cmath>
#include <stdexcept>

#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Text.h"
#include "game/scene/GameScene.h"
#include "hud/navigation/HWFMapProfile.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "hud/navigation/HudWayfinderExtensions.h"
#include "rules/quests/QuestsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WorldMapWindow);
KVL2_REGISTER_COMPONENT(WorldMapLocation);

KVL2_DESCRIBED_FIELDS(WorldMapLocation, fields) {
    using L = WorldMapLocation;
    fields.Field("ImgIcon", &L::ImgIcon)
        .Field("txtNameTop", &L::txtNameTop)
        .Field("txtNameBottom", &L::txtNameBottom)
        .Field("pnlTop", &L::pnlTop)
        .Field("pnlBottom", &L::pnlBottom);
}

KVL2_DESCRIBED_FIELDS(WorldMapWindow, fields) {
    using W = WorldMapWindow;
    fields.Field("MarkersOffset", &W::MarkersOffset)
        .Field("scrollRect", &W::scrollRect)
        .Field("MapImage", &W::MapImage)
        .Field("MarkersContainers", &W::MarkersContainers)
        .Field("PlayerIcon", &W::PlayerIcon)
        .Field("LocationIconPrefab", &W::LocationIconPrefab);
}

namespace {

// Objects without a RectTransform have no anchored position, so they get the same numbers as a
// local position with z at 0.
void SetAnchored(Transform& transform, Vector2 position) {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform))
        rect->set_anchoredPosition(position);
    else
        transform.set_localPosition(Vector3(position.x, position.y, 0));
}

void Activate(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

// Both name panels start switched off, and only exits and merchants turn the bottom one on. An
// exit without a LocationId keeps its bare icon.
void WorldMapLocation::Initalize(std::shared_ptr<const Sprite> icon, const HudWayfinderElement& element) {
    using M = ZTConsts::HudMarkerTypes;
    if (ImgIcon) {
        ImgIcon->sprite = std::move(icon);
        // Primary quests stand out by size, 1.3 times the normal icon.
        if (element.MarkerType == M::quest_primary) ImgIcon->transform().set_localScale(Vector3(1.3f, 1.3f, 1.3f));
    }
    Activate(pnlTop, false);
    Activate(pnlBottom, false);
    if (element.MarkerType == M::location && !element.LocationId.empty()) {
        // An exit to a location the table lacks is broken data: the lookup has logged it, and the opening stops
        // here so that the scene reports it instead of showing a map with a nameless exit.
        auto location = QuestsHelper::GetLocationById(element.LocationId);
        if (!location) throw std::runtime_error("the map's exit leads to an unknown location: " + element.LocationId);
        if (txtNameBottom) txtNameBottom->set_text(location->Name);
        Activate(pnlBottom, true);
        return;
    }
    if (element.MarkerType == M::merchant) {
        if (txtNameBottom) txtNameBottom->set_text(ZRes::GetString("mapMerchant"));
        Activate(pnlBottom, true);
    }
}

void WorldMapWindow::Awake() {
    BaseUIWindow::Awake();
    onTransitionComplete += [this](UIWindow& window, VisualState state) { WindowTransitionCompleted(window, state); };
    if (auto* close = SceneObjectExtensions::FindByName<Button>(&gameObject(), "BtnClose", true))
        close->onClick.AddListener([this] { BtnCloseClicked(); });
}

Vector2 WorldMapWindow::MapPosition(const HWFMapProfile& profile, float x, float z) const {
    const Vector2 u = HudWayfinderExtensions::GetMapUnitScale(profile);
    const Vector3 c = profile.MapBounds.center, e = profile.MapBounds.extents;
    // Shifts the world so that the low corner of the map's box lands on 0, then scales it to map
    // units. With a centre of 0, extents of 100, no offset and 2 units per metre, x = -100 maps to
    // 0 and x = 50 to 300.
    return Vector2(u.x * (MarkersOffset.x + x + std::fabs(c.x - e.x)),
                   u.y * (MarkersOffset.y + z + std::fabs(c.z - e.z)));
}

bool WorldMapWindow::ShowMap(std::shared_ptr<const HWFMapProfile> sceneMinimapProfile, Transform* heroTransform) {
    if (!sceneMinimapProfile || !heroTransform) {
        Debug::LogError(std::string("The world map cannot open without ") +
                            (sceneMinimapProfile ? "the hero." : "a map of the location."),
                        this);
        return false;
    }
    // Runs before Show, so an exception from an unknown exit leaves this method without the window
    // having been shown.
    InitMap(*sceneMinimapProfile, *heroTransform);
    Show();
    return true;
}

void WorldMapWindow::InitMap(const HWFMapProfile& profile, const Transform& hero) {
    if (MapImage) MapImage->sprite = profile.MapTexture;
    if (PlayerIcon) {
        const Vector3 at = hero.position();
        SetAnchored(*PlayerIcon, MapPosition(profile, at.x, at.z));
        PlayerIcon->set_rotation(Quaternion::Euler(0, 0, -HudWayfinderExtensions::Yaw(hero)));
        const Vector3 local = PlayerIcon->localPosition();
        // Moves the map against the icon so that the two positions add up to (640, 360): an icon
        // at (1000, 500) puts the image at (-360, -140). The icon has to be placed first, because
        // its local position is read back here.
        if (MapImage) SetAnchored(MapImage->transform(), Vector2(640 - local.x, 360 - local.y));
    }
    if (!MarkersContainers) return;
    // Markers of the previous opening are removed first, even when the scene or the prefab turns
    // out to be missing below.
    for (const auto& child : MarkersContainers->children()) Destroy(*child);
    GameScene* scene = GameScene::Instance.get();
    if (!scene || !LocationIconPrefab) return;
    for (HudWayfinderElement* element : scene->gameObject().GetComponentsInChildren<HudWayfinderElement>(false)) {
        if (!element || !element->gameObject().activeInHierarchy() || !element->enabled()) continue;
        // Elements without a minimap icon have nothing to draw, and enemies and chests are left
        // off this map on purpose.
        if (element->minimapIcon.empty()) continue;
        if (element->MarkerType == ZTConsts::HudMarkerTypes::enemy ||
            element->MarkerType == ZTConsts::HudMarkerTypes::chest)
            continue;
        WorldMapLocation& marker = Instantiate(*LocationIconPrefab, &MarkersContainers->transform());
        const Vector3 at = element->transform().position();
        SetAnchored(marker.transform(), MapPosition(profile, at.x, at.z));
        marker.Initalize(LevelPrefabs::GetMinimapIcon(element->minimapIcon), *element);
    }
}

void WorldMapWindow::BtnCloseClicked() { Hide(); }

// Lets the close button also be triggered by its message name. All other messages go on to the
// base window.
bool WorldMapWindow::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "BtnCloseClicked") {
        BtnCloseClicked();
        return true;
    }
    return BaseUIWindow::HandleMessage(message, argument);
}

void WorldMapWindow::WindowTransitionCompleted(UIWindow&, VisualState state) {
    // Transitions to other states are ignored, and TakeCloseReport is asked only once the window
    // is hidden. The event is raised only if it agrees.
    if (state != VisualState::Hidden || !TakeCloseReport()) return;
    if (!WorldMapWindowClosed.empty()) WorldMapWindowClosed.Invoke(*this);
}

}  // namespace kvl
