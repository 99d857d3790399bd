#pragma once

namespace kvl {

/// Which shadows are drawn.
enum class ShadowQuality { Disable, HardOnly, All };
/// Resolution of shadow maps.
enum class ShadowResolution { Low, Medium, High, VeryHigh };

// The rendering quality in force. Nothing is drawn headless; the values are kept so that the game's
// quality rules and their tests see what a device would apply. Back to the defaults as each engine stops.
class QualitySettings {
public:
    /// The quality level, 0 (lowest) to 2.
    static int GetQualityLevel();
    /// Sets the quality level (clamped to 0 to 2); applyExpensiveChanges is accepted for the same call shape.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    /// Which shadows are drawn.
    static ShadowQuality shadows();
    /// Sets which shadows are drawn.
    static void set_shadows(ShadowQuality value);
    /// Shadow map resolution.
    static ShadowResolution shadowResolution();
    /// Sets the shadow map resolution.
    static void set_shadowResolution(ShadowResolution value);
    /// Distance up to which shadows are drawn, in metres.
    static float shadowDistance();
    /// Sets the shadow distance.
    static void set_shadowDistance(float metres);
    /// Most pixel lights that light one object.
    static int pixelLightCount();
    /// Sets the most pixel lights per object (negative taken as 0).
    static void set_pixelLightCount(int count);
    /// Multisampling: 0, 2, 4 or 8 samples.
    static int antiAliasing();
    /// Sets multisampling (other values become the nearest allowed one below, at least 0).
    static void set_antiAliasing(int samples);
    /// Vertical blanks to wait per frame: 0 to 4.
    static int vSyncCount();
    /// Sets the vertical blanks per frame (clamped to 0 to 4).
    static void set_vSyncCount(int count);
    /// Factor on the distances at which levels of detail change.
    static float lodBias();
    /// Sets the level-of-detail factor (negative taken as 0).
    static void set_lodBias(float bias);
};

}  // namespace kvl
