#pragma once

#include <memory>
#include <string>

#include "core/consts/EnumTraits.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/RawImage.h"

namespace kvl {

class HWFMapProfile;
class Transform;

/// How the radar turns: the disc with the reference (the player arrow stays), or the player arrow.
enum class RadarModes : int { RotateRadar = 0, RotatePlayer = 1 };
/// How the minimap turns: the map with the reference, or the player arrow.
enum class MinimapModes : int { RotateMinimap = 0, RotatePlayer = 1 };

template <>
struct EnumTraits<RadarModes> {
    static constexpr std::string_view typeName = "RadarModes";
    static constexpr EnumEntry<RadarModes> entries[] = {{RadarModes::RotateRadar, "RotateRadar"},
                                                        {RadarModes::RotatePlayer, "RotatePlayer"}};
};
template <>
struct EnumTraits<MinimapModes> {
    static constexpr std::string_view typeName = "MinimapModes";
    static constexpr EnumEntry<MinimapModes> entries[] = {{MinimapModes::RotateMinimap, "RotateMinimap"},
                                                          {MinimapModes::RotatePlayer, "RotatePlayer"}};
};

// The HUD canvas of the navigation kit: an overlay canvas without a camera, so one unit on it is one screen
// pixel. It holds the UI of the four components, shows and hides them, and turns, scrolls and moves their
// backgrounds each pass of the manager.
class KVLNavigationCanvas : public Behaviour {
public:
    struct _RadarReferences {
        Ref<RectTransform> Panel;
        Ref<RectTransform> Radar;
        Ref<RectTransform> PlayerIndicator;  // optional
        Ref<RectTransform> ElementContainer;
    };
    struct _CompassBarReferences {
        Ref<RectTransform> Panel;
        Ref<RawImage> Compass;
        Ref<RectTransform> ElementContainer;
    };
    struct _IndicatorReferences {
        Ref<RectTransform> Panel;
        Ref<RectTransform> ElementContainer;
    };
    struct _MinimapReferences {
        Ref<RectTransform> Panel;
        Ref<Image> MapMaskImage;
        Ref<RectTransform> MapContainer;
        Ref<RectTransform> PlayerIndicator;  // optional
        Ref<RectTransform> ElementContainer;
    };

    /// The canvas of the running location.
    static inline Ref<KVLNavigationCanvas> Instance;

    _RadarReferences Radar;
    _CompassBarReferences CompassBar;
    _IndicatorReferences Indicator;
    _MinimapReferences Minimap;

    /// The heading of the rotation reference in degrees, 0 to below 360, clockwise from world +z.
    float CompassBarCurrentDegrees() const { return compassBarCurrentDegrees_; }

    void InitRadar();
    void InitCompassBar();
    void InitIndicators();
    /// Tints the mask, lays the map image and the profile's layers under the map container, shows the minimap.
    void InitMinimap(const HWFMapProfile& profile);
    /// Builds the map of a profile, or hides the minimap without one.
    void SetMinimapProfile(const std::shared_ptr<const HWFMapProfile>& profile);
    void ShowRadar(bool value);
    void ShowCompassBar(bool value);
    void ShowIndicators(bool value);
    void ShowMinimap(bool value);
    /// Turns the radar disc or the player arrow.
    void UpdateRadar(const Transform* reference, RadarModes mode);
    /// Scrolls the compass texture with the heading.
    void UpdateCompassBar(const Transform* reference);
    /// Moves, turns and scales the map under the player arrow.
    void UpdateMinimap(const Transform* reference, MinimapModes mode, const Transform& player,
                       const HWFMapProfile& profile, float scale);
    /// Logs that a component's references are missing and switches the canvas off.
    void ReferencesMissing(const std::string& feature);

    void Awake() override;
    void OnDestroy() override;

private:
    float compassBarCurrentDegrees_ = 0;
};

}  // namespace kvl
