// The stand-in templates the game scene builds itself from when a level does not carry the part: each has
// the names and components the scene looks up, and nothing more.

#include "camera/controller/KVCameraController.h"
#include "camera/modes/CameraFollow.h"
#include "camera/modes/CameraFreeForm.h"
#include "camera/modes/CameraLockOnTarget.h"
#include "camera/modes/CameraOverTheShoulder.h"
#include "characters/population/GuardsManager.h"
#include "core/context/ZTContext.h"
#include "engine/extras/camerashake/CameraShaker.h"
#include "engine/extras/floatingtext/FloatingTextPopup.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/materials/Light.h"
#include "engine/render/postfx/AmbientOcclusion.h"
#include "engine/render/postfx/Bloom.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/UiParts.h"
#include "hud/alerts/AlertCanvas.h"
#include "hud/panels/HudPanelParts.h"
#include "scenes/widgets/SafeAreaUpdater.h"
#include "vehicles/body/GroundMaterialManager.h"

namespace kvl {

namespace {

using ui_parts::Canvased;
using ui_parts::Stretched;

template <typename T>
void Panel(GameObject& root) {
    Stretched(root);
    root.AddComponent<T>();
}

template <typename T>
void CanvasedPanel(GameObject& root) {
    Canvased(root);
    root.AddComponent<T>();
}

void Lit(GameObject& root, LightType type) { root.AddComponent<Light>().type = type; }

}  // namespace

KVL2_TEMPLATE("GameScene/UI/CanvasOverlay", [](GameObject& root) {
    Canvased(root);
    GameObject& safeArea = root.AddChild("SafeArea");
    auto& rect = Stretched(safeArea);
    safeArea.AddComponent<SafeAreaUpdater>().safeAreaTransform = &rect;
});

// The game camera: the controller and its rig parts on the rig object, the rendering camera (kept to a
// short far clip until the location sets its own) with its effects on a child, so that the shaker shakes
// the view over the placed rig.
KVL2_TEMPLATE("GameScene/CAMERA", [](GameObject& root) {
    using Layers = ZTContext::Layers;
    GameObject& view = root.AddChild("Camera");
    auto& camera = view.AddComponent<Camera>();
    camera.farClipPlane = 100;
    view.AddComponent<Bloom>();
    view.AddComponent<AmbientOcclusion>();
    auto& controller = root.AddComponent<KVCameraController>();
    controller.RenderCamera = &camera;
    controller.rotationSensitivity = Vector2(1, 1);
    controller.collisionLayer = Layers::GetLayerMask({Layers::Default, Layers::Environment, Layers::EnvGround});
    controller.playerLayer = Layers::GetLayerMask({Layers::Hero, Layers::Vehicle, Layers::VehicleWheels});
    root.AddComponent<CameraFreeForm>().customInput = true;
    root.AddComponent<CameraLockOnTarget>().customInput = true;
    auto& follow = root.AddComponent<CameraFollow>();
    follow.layerMask = Layers::GetLayerMask({Layers::Default, Layers::Environment, Layers::EnvGround});
    root.AddComponent<CameraOverTheShoulder>().customInput = true;
    root.AddComponent<CameraShaker>().target = &view.transform();
});
// The guards of a location: the manager, the wanted-level stars it drives and the holder of the guards it sends.
KVL2_TEMPLATE("GameScene/GUARDS", [](GameObject& root) {
    auto& guards = root.AddComponent<GuardsManager>();
    guards.alertCanvas = &hud_parts::AlertStars(root);
    guards.charsContainer = &root.AddChild("Guards");
});
KVL2_TEMPLATE("GameScene/GroundMaterialManager", [](GameObject& root) { root.AddComponent<GroundMaterialManager>(); });

KVL2_TEMPLATE("GameScene/Lights/BREAKABLE_LIGHT", [](GameObject& root) { Lit(root, LightType::Point); });
KVL2_TEMPLATE("GameScene/Lights/CHARS_LIGHT", [](GameObject& root) { Lit(root, LightType::Directional); });
KVL2_TEMPLATE("GameScene/Lights/ENEMIES_LIGHT", [](GameObject& root) { Lit(root, LightType::Directional); });
KVL2_TEMPLATE("GameScene/Lights/PICKABLE_LIGHT", [](GameObject& root) { Lit(root, LightType::Point); });
KVL2_TEMPLATE("GameScene/Lights/STATIC_GLOBAL_LIGHT", [](GameObject& root) { Lit(root, LightType::Directional); });

KVL2_TEMPLATE("GameScene/CharacterTexts", [](GameObject& root) { root.AddComponent<FloatingTextPopup>(); });
KVL2_TEMPLATE("GameScene/SpellEffectTexts", [](GameObject& root) { root.AddComponent<FloatingTextPopup>(); });
KVL2_TEMPLATE("GameScene/ToastTexts", [](GameObject& root) { root.AddComponent<FloatingTextPopup>(); });

// "GameScene/CONTROLS" is built beside the action panel (src/hud/actions/GameActionsTemplates.cpp), the HUD panels
// beside theirs (src/hud/panels/HudPanelsTemplates.cpp), the inventory, travel and trade windows beside theirs
// (src/hud/windows/GameTradeAndTravelTemplates.cpp), the settings window beside its own
// (src/services/dialogs/SettingsAndSlotsTemplates.cpp).
KVL2_TEMPLATE("GameScene/UI/Canvas_HealthBar", [](GameObject& root) { Canvased(root); });

}  // namespace kvl
