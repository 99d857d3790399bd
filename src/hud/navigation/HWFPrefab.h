#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

// A named transform of a marker template that skins may look up.
struct CustomTransform {
    std::string name;
    Ref<Transform> transform;
};

// The root component of a marker template of the HUD navigation kit. Copies of it sit under the kit
// canvas's element containers; every image, text and rectangle member points into the template's own children.
class HWFPrefab : public Behaviour {
public:
    std::vector<CustomTransform> CustomTransforms;
    /// The marker's own UI transform, taken afresh each time its object is switched on.
    Ref<RectTransform> PrefabRect;
    Ref<CanvasGroup> PrefabCanvasGroup;

    /// Takes the marker's own rectangle (the step run when the template's object is switched on).
    virtual void TakeOwnReferences();
    /// Tints the marker's icon; the base has none.
    virtual void ChangeIconColor(Color color) { (void)color; }
    /// The transform of the first custom transform of that name, or null.
    Transform* GetCustomTransform(std::string_view name) const;

    void OnEnable() override { TakeOwnReferences(); }
};

// The radar marker: an icon with arrows for objects far above or below.
class HWFRadarPrefab : public HWFPrefab {
public:
    Ref<Image> Icon;
    Ref<Image> ArrowAbove;
    Ref<Image> ArrowBelow;

    void ChangeIconColor(Color color) override;
};

// The compass-bar marker: an icon with the distance below it.
class HWFCompassBarPrefab : public HWFPrefab {
public:
    Ref<Image> Icon;
    Ref<Text> DistanceText;

    void ChangeIconColor(Color color) override;
};

// The indicator: an icon over the object while on screen, an icon with a pointer at the edge while off it.
class HWFIndicatorPrefab : public HWFPrefab {
public:
    Ref<RectTransform> OnscreenRect;
    Ref<Image> OnscreenIcon;
    Ref<RectTransform> OffscreenRect;
    Ref<RectTransform> OffscreenPointer;
    Ref<Image> OffscreenIcon;
    Ref<Text> OnscreenDistanceText;   // optional
    Ref<Text> OffscreenDistanceText;  // optional

    /// Also takes the marker's opacity group, adding one that neither blocks touches nor is interactive.
    void TakeOwnReferences() override;
    void ChangeIconColor(Color color) override;
    /// Tints the off-screen icon.
    void ChangeOffscreenIconColor(Color color);
};

// The minimap marker.
class HWFMinimapPrefab : public HWFPrefab {
public:
    Ref<Image> Icon;
    Ref<Image> ArrowAbove;
    Ref<Image> ArrowBelow;

    void ChangeIconColor(Color color) override;
};

}  // namespace kvl
