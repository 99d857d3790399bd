#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class RectTransform;

/// Where a canvas lies: over the screen, before a camera, or in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a widget tree. A root overlay canvas spans the screen: its rect is the screen divided by the
// scale factor (from its CanvasScaler when it has one), and its world space is screen pixels. Taps search
// canvases from the highest sort order down.
class Canvas : public Behaviour {
public:
    /// Where the canvas lies.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Whether a nested canvas sorts on its own rather than with its parent.
    bool overrideSorting = false;

    /// The sort order as set.
    int sortingOrder() const { return sortingOrder_; }
    /// Sets the sort order (higher lies on top).
    void set_sortingOrder(int value) { sortingOrder_ = value; }
    /// The order taps use: its own for a root or an overriding canvas, else its parent canvas's.
    int effectiveSortingOrder() const;
    /// Units per pixel of the root: the scaler's factor when a scaler is on, else the one set.
    float scaleFactor() const;
    /// Sets the scale factor used when no scaler is on.
    void set_scaleFactor(float value);
    /// The screen area the canvas covers, in pixels.
    Rect pixelRect() const;
    /// Whether no enclosing canvas exists.
    bool isRootCanvas() const;
    /// The outermost enclosing canvas (this one for a root).
    Canvas& rootCanvas() const;
    /// The canvas's rect transform.
    RectTransform& rectTransform() const;
    /// Fits a root screen canvas's rect to the screen and the scale factor.
    void UpdateRootRect();

    /// Rebuilds every dirty layout now.
    static void ForceUpdateCanvases();

    /// Takes "renderMode" (name), "sortingOrder", "overrideSorting", "scaleFactor".
    void ApplyDescription(const nlohmann::json& properties) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The canvases on the objects above this one, nearest first, whether enabled or not.
    const std::vector<Ref<Canvas>>& AncestorCanvases() const;

    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    // Kept while neither the object's parents nor their components change: the layout asks every canvas each frame.
    // A copied canvas carries its original's list, for another object.
    mutable std::vector<Ref<Canvas>> ancestors_;
    mutable std::uint64_t ancestorsLineage_ = 0;
    mutable const GameObject* ancestorsOwner_ = nullptr;
};

}  // namespace kvl
