#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

class HWFMapProfile;
class HudWayfinderElement;
class Sprite;
class Transform;

// One marker of the world map: an icon, with the name of the place below it for exits and merchants.
class WorldMapLocation : public Behaviour {
public:
    Ref<Image> ImgIcon;
    Ref<Text> txtNameTop;  // never filled
    Ref<Text> txtNameBottom;
    Ref<GameObject> pnlTop;
    Ref<GameObject> pnlBottom;

    /// Shows the icon and, for an exit or a merchant, the name of the place. Throws for an exit whose location the
    /// table lacks (the lookup logs it).
    void Initalize(std::shared_ptr<const Sprite> icon, const HudWayfinderElement& taskHudElement);
};

// The map of the current location with the hero's arrow and a marker for every switched-on navigation element
// that has a minimap icon (enemies and chests left out). Built afresh at each opening; it does not follow the
// hero while open.
class WorldMapWindow : public BaseUIWindow {
public:
    Event<WorldMapWindow&> WorldMapWindowClosed;

    Vector2 MarkersOffset;  // added to a world x and z before scaling
    Ref<ScrollRect> scrollRect;
    Ref<Image> MapImage;
    Ref<GameObject> MarkersContainers;
    Ref<RectTransform> PlayerIcon;
    Ref<WorldMapLocation> LocationIconPrefab;

    /// Builds the map and shows the window; without a profile or a hero it opens nothing, logs, and returns false.
    /// A marker that cannot be built (an exit to an unknown location) throws, and the window stays closed.
    bool ShowMap(std::shared_ptr<const HWFMapProfile> sceneMinimapProfile, Transform* heroTransform);
    /// Builds the map: the image, the hero's arrow, one marker per shown element.
    void InitMap(const HWFMapProfile& sceneMinimapProfile, const Transform& heroTransform);
    /// The close button: hides the window.
    void BtnCloseClicked();
    /// Reports the close once the hide has finished.
    void WindowTransitionCompleted(UIWindow& window, VisualState state);
    /// Where a world point (x, z) lies on the map of a profile.
    Vector2 MapPosition(const HWFMapProfile& profile, float x, float z) const;

    void Awake() override;
    /// Runs the handlers the window's data binds by name ("BtnCloseClicked").
    bool HandleMessage(std::string_view message, const std::any& argument) override;
};

}  // namespace kvl
