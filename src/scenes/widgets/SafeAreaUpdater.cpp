/*
 * Components that fit UI rectangles to the screen or to each other. SafeAreaUpdater compares the
 * screen size on every update and moves its anchors when that size changes; the scale, canvas
 * match and grid cell adjustments are made once, in Awake. AutoContentFitter also runs in Awake,
 * but can be asked again whenever its source rectangle changes. The components share no state.
 */
#include "scenes/widgets/SafeAreaUpdater.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SafeAreaUpdater);
KVL2_REGISTER_COMPONENT(SafeAreaIncreaseSize);
KVL2_REGISTER_COMPONENT(CanvasScalerByRatio);
KVL2_REGISTER_COMPONENT(GridContentScale);
KVL2_REGISTER_COMPONENT(AutoContentFitter);

void SafeAreaUpdater::Awake() {
    safeAreaTransform = dynamic_cast<RectTransform*>(&transform());
    // The image only shows the area while the screen is edited.
    if (auto* image = GetComponent<Image>()) Destroy(image);
}

KVL2_DESCRIBED_FIELDS(SafeAreaUpdater, fields) {
    fields.Field("IgnoreVertical", &SafeAreaUpdater::IgnoreVertical)
        .Field("IgnoreBottom", &SafeAreaUpdater::IgnoreBottom)
        .Field("IsGameScene", &SafeAreaUpdater::IsGameScene)
        .Field("IsGameControls", &SafeAreaUpdater::IsGameControls);
}

std::optional<SafeAreaUpdater::Anchors> SafeAreaUpdater::ComputeAnchors(Rect S, float W, float H) const {
    // Having no result tells ApplySafeArea to leave the anchors as they are; game controls always
    // take this way out, and a screen smaller than one pixel would make the divisions meaningless.
    if (IsGameControls || W < 1 || H < 1) return std::nullopt;
    const Rect& limits = IsGameScene ? anchorsLimitsGameScene : anchorsLimitsDefault;
    // The limits cap each inset, so a deep notch may still overlap slightly. On a width of 2400
    // with the default limits, a safe area from 120 to 2280 gives 0.05 and 0.95, which become 0.04
    // and 0.96.
    const float left = std::max(0.0f, std::min(S.x / W, limits.x));
    // Either flag drops the bottom inset, while the top one is dropped by IgnoreVertical alone.
    const float bottom = IgnoreVertical || IgnoreBottom ? 0.0f : std::max(0.0f, std::min(S.y / H, limits.y));
    const float right = std::min(1.0f, std::max((S.x + S.width) / W, limits.width));
    const float top = IgnoreVertical ? 1.0f : std::min(1.0f, std::max((S.y + S.height) / H, limits.height));
    if (std::isnan(left) || std::isnan(bottom) || std::isnan(right) || std::isnan(top)) return std::nullopt;
    return Anchors{{left, bottom}, {right, top}};
}

void SafeAreaUpdater::ApplySafeArea() {
    if (!safeAreaTransform) return;
    auto anchors =
        ComputeAnchors(Screen::safeArea(), static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (!anchors) return;
    safeAreaTransform->set_anchorMin(anchors->min);
    safeAreaTransform->set_anchorMax(anchors->max);
}

void SafeAreaUpdater::Update() {
    try {
        const Vector2 resolution(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        // lastResolution starts at zero, so the first update on a real screen applies the area.
        // Flags changed later take effect at the next size change or on a direct call of
        // ApplySafeArea.
        if (resolution.x == lastResolution.x && resolution.y == lastResolution.y) return;
        ApplySafeArea();
        // Stored after applying, so an exception leaves the old size in place and the next update
        // tries again.
        lastResolution = resolution;
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("SAFE AREA ERROR: ") + e.what());
    }
}

void SafeAreaIncreaseSize::Awake() {
    try {
        safeAreaTransform = dynamic_cast<RectTransform*>(&transform());
        if (!safeAreaTransform || Screen::width() <= 0 || Screen::height() <= 0) return;
        const Rect area = Screen::safeArea();
        Vector3 scale = safeAreaTransform->localScale();
        // The inset's share of the screen is added to the scale, not multiplied: 120 of 2400 with
        // a factor of 2 adds 0.1. A factor of 0 leaves that axis unchanged.
        scale.x += area.x / static_cast<float>(Screen::width()) * HorizontalFactor;
        scale.y += area.y / static_cast<float>(Screen::height()) * VerticalFactor;
        safeAreaTransform->set_localScale(scale);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("SAFE AREA ERROR: ") + e.what());
    }
}

void CanvasScalerByRatio::Awake() {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || Screen::height() <= 0) return;
    // Both sides are cast to float because an integer division would turn 16:9 into 1 and select
    // the 4:3 value.
    scaler->matchWidthOrHeight = MatchFor(static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()));
}

void GridContentScale::Awake() {
    auto* grid = GetComponent<GridLayoutGroup>();
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!grid || !rect || rows <= 0 || cols <= 0) return;
    const Rect r = rect->rect();
    // A rectangle of 800 by 600 with 4 columns and 3 rows gives cells of 200 by 200. Spacing and
    // padding of the grid are not subtracted.
    grid->cellSize = Vector2(r.width / static_cast<float>(cols), r.height / static_cast<float>(rows));
}

void AutoContentFitter::Awake() { UpdatePreferredDimensions(); }

void AutoContentFitter::UpdatePreferredDimensions() {
    try {
        if ((!autoWidth && !autoHeight) || !source) return;
        auto* own = dynamic_cast<RectTransform*>(&transform());
        if (!own) return;
        const Rect from = source->rect();
        // Sizes are set along the axes, so the anchors stay as they are.
        Vector2 size = own->sizeDelta();
        const Rect current = own->rect();
        // sizeDelta is relative to the anchors, so only the difference between wanted and current
        // size is added. With a source height of 100, padding 10 and a current height of 80 it
        // grows by 30; once the size fits, another call adds nothing.
        if (autoHeight) size.y += from.height + vertPadding - current.height;
        if (autoWidth) size.x += from.width + horzPadding - current.width;
        own->set_sizeDelta(size);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void AutoContentFitter::UpdateDimensions() {
    UpdatePreferredDimensions();
    // The routine is started only on an active, enabled component; otherwise the immediate pass is
    // the only one.
    if (isActiveAndEnabled()) StartRoutine(UpdateLater());
}

Routine AutoContentFitter::UpdateLater() {
    // The source's rectangle may still change while layout settles, so the size is taken again
    // after each wait.
    co_await WaitForEndOfFrame{};
    UpdatePreferredDimensions();
    co_await WaitForEndOfFrame{};
    UpdatePreferredDimensions();
}

}  // namespace kvl
