/*
 * Registers the radar, compass bar, indicator and minimap prefabs with their described fields, and
 * holds the small operations they share. TakeOwnReferences collects components from the prefab's
 * own object, as opposed to the described fields. The colour methods all go through Tint, which
 * skips an unset image, so a prefab without an icon can still be told to change colour.
 */
#include "hud/navigation/HWFPrefab.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HWFRadarPrefab);
KVL2_REGISTER_COMPONENT(HWFCompassBarPrefab);
KVL2_REGISTER_COMPONENT(HWFIndicatorPrefab);
KVL2_REGISTER_COMPONENT(HWFMinimapPrefab);

KVL2_DESCRIBED_FIELDS(HWFRadarPrefab, fields) {
    fields.Field("Icon", &HWFRadarPrefab::Icon)
        .Field("ArrowAbove", &HWFRadarPrefab::ArrowAbove)
        .Field("ArrowBelow", &HWFRadarPrefab::ArrowBelow);
}
KVL2_DESCRIBED_FIELDS(HWFCompassBarPrefab, fields) {
    fields.Field("Icon", &HWFCompassBarPrefab::Icon).Field("DistanceText", &HWFCompassBarPrefab::DistanceText);
}
KVL2_DESCRIBED_FIELDS(HWFIndicatorPrefab, fields) {
    fields.Field("OnscreenRect", &HWFIndicatorPrefab::OnscreenRect)
        .Field("OnscreenIcon", &HWFIndicatorPrefab::OnscreenIcon)
        .Field("OffscreenRect", &HWFIndicatorPrefab::OffscreenRect)
        .Field("OffscreenPointer", &HWFIndicatorPrefab::OffscreenPointer)
        .Field("OffscreenIcon", &HWFIndicatorPrefab::OffscreenIcon)
        .Field("OnscreenDistanceText", &HWFIndicatorPrefab::OnscreenDistanceText)
        .Field("OffscreenDistanceText", &HWFIndicatorPrefab::OffscreenDistanceText);
}
KVL2_DESCRIBED_FIELDS(HWFMinimapPrefab, fields) {
    fields.Field("Icon", &HWFMinimapPrefab::Icon)
        .Field("ArrowAbove", &HWFMinimapPrefab::ArrowAbove)
        .Field("ArrowBelow", &HWFMinimapPrefab::ArrowBelow);
}

namespace {

void Tint(const Ref<Image>& image, Color color) {
    if (image) image->set_color(color);
}

}  // namespace

// The cast gives null when the object has a plain Transform, so PrefabRect must be checked before
// use.
void HWFPrefab::TakeOwnReferences() { PrefabRect = dynamic_cast<RectTransform*>(&transform()); }

Transform* HWFPrefab::GetCustomTransform(std::string_view name) const {
    // Names are compared exactly, and the first of several equal ones wins. Null means either no
    // match or an entry whose transform is unset.
    for (const CustomTransform& custom : CustomTransforms)
        if (custom.name == name) return custom.transform.get();
    return nullptr;
}

void HWFRadarPrefab::ChangeIconColor(Color color) { Tint(Icon, color); }
void HWFCompassBarPrefab::ChangeIconColor(Color color) { Tint(Icon, color); }
void HWFMinimapPrefab::ChangeIconColor(Color color) { Tint(Icon, color); }
// An indicator has two icons, and this reaches only the on-screen one. Colouring both takes a call
// to ChangeOffscreenIconColor as well.
void HWFIndicatorPrefab::ChangeIconColor(Color color) { Tint(OnscreenIcon, color); }
void HWFIndicatorPrefab::ChangeOffscreenIconColor(Color color) { Tint(OffscreenIcon, color); }

void HWFIndicatorPrefab::TakeOwnReferences() {
    // This override replaces the base version, so without this call PrefabRect would stay unset
    // for indicators.
    HWFPrefab::TakeOwnReferences();
    PrefabCanvasGroup = gameObject().GetComponent<CanvasGroup>();
    // A group already on the object keeps its own settings; the flags below apply only to one
    // added here. Calling again finds the group added the first time and does not add a second.
    if (PrefabCanvasGroup) return;
    auto& group = gameObject().AddComponent<CanvasGroup>();
    // With both flags off the indicator takes no pointer input, so it does not block controls
    // lying behind it.
    group.blocksRaycasts = false;
    group.interactable = false;
    PrefabCanvasGroup = &group;
}

}  // namespace kvl
