#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "hud/navigation/HWFNavigationSettings.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "hud/navigation/KVLNavigationCanvas.h"

namespace kvl {

class HWFMapProfile;
class HWFSceneConfiguration;

// The HUD navigation kit of a location: keeps the registered elements and, once a frame, places each one's
// markers on the radar, the compass bar, the indicators and the minimap, measured from the player object and
// projected by the player camera; then turns, scrolls and moves the canvas's backgrounds. The settings of the four
// components are the groups a scene configuration overrides; the debug-drawing settings have no effect here.
class KVLNavigationSystem : public Behaviour,
                            public HWFRadarSettings,
                            public HWFCompassBarSettings,
                            public HWFIndicatorSettings,
                            public HWFMinimapSettings {
public:
    /// What orients the radar, the compass bar and the minimap.
    enum class _RotationReference : int { Camera = 0, Controller = 1, CameraParent = 2 };
    /// Where the per-frame pass runs: 0 in the per-frame step, 1 after all per-frame steps.
    enum class _UpdateMode : int { Update = 0, LateUpdate = 1 };

    /// The running location's kit.
    static inline Ref<KVLNavigationSystem> Instance;

    Ref<Camera> PlayerCamera;
    Ref<Transform> PlayerController;
    _RotationReference RotationReference = _RotationReference::Camera;
    _UpdateMode UpdateMode = _UpdateMode::LateUpdate;

    bool showRadarHeightGizmos = false;
    Vector2 radarHeightGizmoSize{100, 100};
    Color radarHeightGizmoColor{0, 0, 1, 0.4f};
    std::shared_ptr<const HWFMapProfile> minimapProfile;         // the minimap runs only with one
    std::shared_ptr<const HWFMapProfile> currentMinimapProfile;  // the profile a scene configuration applied last
    Color minimapBoundsGizmoColor{0, 1, 0, 0.85f};
    bool showMinimapHeightGizmos = false;
    Vector2 minimapHeightGizmoSize{100, 100};
    Color minimapHeightGizmoColor{0, 0, 1, 0.4f};

    /// The registered elements, in registration order.
    std::vector<Ref<HudWayfinderElement>> NavigationElements;
    Ref<KVLNavigationCanvas> _HudWayfinderCanvas;

    /// Follows the player object through the camera, finds the canvas and sets its components up.
    void Initialize(Transform* controller, Camera* camera);
    /// Follows another object or camera from the next pass on; nothing else changes.
    void UpdateTarget(Transform* controller, Camera* camera);
    /// Appends the element unless it is missing or listed.
    void AddNavigationElement(HudWayfinderElement* element);
    /// Takes the element off the list.
    void RemoveNavigationElement(HudWayfinderElement* element);
    void EnableRadar(bool value);
    void EnableCompassBar(bool value);
    void EnableIndicators(bool value);
    void EnableMinimap(bool value);
    /// Copies the setting groups a configuration overrides.
    void ApplySceneConfiguration(const HWFSceneConfiguration* config);
    /// The transform that orients the radar, the compass bar and the minimap.
    Transform* GetRotationReference();
    void UpdateRadarElement(HudWayfinderElement& element, float distance);
    void UpdateCompassBarElement(HudWayfinderElement& element, Vector3 screen, float distance);
    void UpdateIndicatorElement(HudWayfinderElement& element, Vector3 screen, float distance);
    void UpdateMinimapElement(HudWayfinderElement& element);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InitializeComponents();
    void UpdateElements();
    void RunPass();
    // The minimap's profile when it can place anything: a profile whose world box covers no area is refused
    // (logged once per profile) and the minimap hidden, so that no scale divides by zero.
    const HWFMapProfile* UsableMinimapProfile();

    Ref<Transform> referencePoint;
    std::weak_ptr<const HWFMapProfile> refusedProfile_;
};

template <>
struct EnumTraits<KVLNavigationSystem::_RotationReference> {
    static constexpr std::string_view typeName = "_RotationReference";
    static constexpr EnumEntry<KVLNavigationSystem::_RotationReference> entries[] = {
        {KVLNavigationSystem::_RotationReference::Camera, "Camera"},
        {KVLNavigationSystem::_RotationReference::Controller, "Controller"},
        {KVLNavigationSystem::_RotationReference::CameraParent, "CameraParent"},
    };
};

}  // namespace kvl
