#pragma once

#include <optional>
#include "engine/ui/canvas/RectTransform.h"

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class RectTransform;

// Keeps a canvas's content clear of notches: anchors follow the screen's safe area, each inset capped.
class SafeAreaUpdater : public Behaviour {
public:
    Ref<RectTransform> safeAreaTransform;
    /// Limits of the insets in menus (x, y: left and bottom caps; width, height: right and top floors).
    Rect anchorsLimitsDefault{0.04f, 0.03f, 0.96f, 0.96f};
    /// Limits of the insets in the game scene.
    Rect anchorsLimitsGameScene{0.03f, 0.01f, 0.97f, 0.96f};
    bool IgnoreVertical = false;
    bool IgnoreBottom = false;
    bool IsGameScene = false;
    bool IsGameControls = false;
    /// The screen size applied last.
    Vector2 lastResolution{0, 0};

    // The anchors to apply.
    struct Anchors {
        Vector2 min, max;
    };
    /// The anchors for a safe area on a W by H screen, or none when nothing is to change.
    std::optional<Anchors> ComputeAnchors(Rect safeArea, float W, float H) const;
    /// Applies the current screen's safe area.
    void ApplySafeArea();

    void Awake() override;
    void Update() override;
    /// Takes "IgnoreVertical", "IgnoreBottom", "IsGameScene", "IsGameControls".
};

// Grows a rectangle's scale by the safe area's insets.
class SafeAreaIncreaseSize : public Behaviour {
public:
    Ref<RectTransform> safeAreaTransform;
    float HorizontalFactor = 0;
    float VerticalFactor = 0;
    void Awake() override;
};

// Chooses a canvas scaler's width/height match by the screen's shape.
class CanvasScalerByRatio : public Behaviour {
public:
    float RatioFor_4_3 = 0;
    float RatioFor_16_9 = 0;
    /// The match for a screen of the given width/height ratio.
    float MatchFor(float ratio) const { return ratio < 1.45f ? RatioFor_4_3 : RatioFor_16_9; }
    void Awake() override;
};

// Splits a grid layout's rectangle into rows and columns of cells.
class GridContentScale : public Behaviour {
public:
    int rows = 1;
    int cols = 1;
    void Awake() override;
};

// Follows another rectangle's size plus padding.
class AutoContentFitter : public Behaviour {
public:
    Ref<RectTransform> source;
    bool autoWidth = false;
    bool autoHeight = false;
    float horzPadding = 10;
    float vertPadding = 10;
    /// Applies the source's size now.
    void UpdatePreferredDimensions();
    /// Applies it now and at the end of this and the next frame.
    void UpdateDimensions();
    void Awake() override;

private:
    Routine UpdateLater();
};

}  // namespace kvl
