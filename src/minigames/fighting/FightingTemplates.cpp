// The stand-in templates of the fist fight: the hero's fighter, the fight controls, the two health bars, the
// count-down canvas and the two hit effects, each as small as the logic that finds them allows. Positions are in
// canvas units of a 1280 x 720 reference screen.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/input/TouchButton.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiParts.h"
#include "hud/panels/HudPanelParts.h"
#include "minigames/fighting/FightingGameActionsPanel.h"
#include "minigames/fighting/FightingGameCharacterInfoPanel.h"
#include "minigames/fighting/FightingGameIntroCanvas.h"
#include "minigames/fighting/FightingHeroController.h"
#include "world/components/DestroyTimed.h"

namespace kvl {

namespace {

using ui_parts::Canvased;
using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;

constexpr Vector2 TopLeft{0, 1}, TopRight{1, 1}, BottomRight{1, 0}, BottomLeft{0, 0};

void Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = object.UseTransform<RectTransform>();
    rect.set_anchorMin(anchor);
    rect.set_anchorMax(anchor);
    rect.set_pivot({0.5f, 0.5f});
    rect.set_anchoredPosition(position);
    rect.set_sizeDelta(size);
}

void FightButton(GameObject& canvas, const char* name, const char* input, Vector2 anchor, Vector2 position) {
    GameObject& object = canvas.AddChild(name);
    Place(object, anchor, position, {110, 110});
    object.AddComponent<Image>();
    object.AddComponent<TouchButton>().inputName = input;
}

void InfoPanel(GameObject& root, bool isEnemy) {
    Stretched(root);
    GameObject& panel = Part(root, "Panel");
    Place(panel, isEnemy ? TopRight : TopLeft, {isEnemy ? -260.0f : 260.0f, -60}, {400, 40});
    hud_parts::Bar(panel, "HpBar");
    root.AddComponent<FightingGameCharacterInfoPanel>().IsEnemy = isEnemy;
}

void HitEffect(GameObject& root) {
    root.AddComponent<ParticleSystem>().main.loop = false;
    root.AddComponent<DestroyTimed>().DestroyTime = 1.0f;
}

}  // namespace

// The hero's fighter: its model is added under it at set-up; its own animator takes the model's avatar.
KVL2_TEMPLATE("Fighting/HeroFight", [](GameObject& root) {
    root.AddComponent<Animator>();
    auto& body = root.AddComponent<Rigidbody>();
    body.set_isKinematic(true);
    body.set_useGravity(false);
    root.AddComponent<FightingHeroController>();
});

// The controls bring the fight's UI event system with them.
KVL2_TEMPLATE("GameScene/FIGHT_CONTROLS", [](GameObject& root) {
    GameObject& canvasObject = hud_parts::ControlsRig(root);
    FightButton(canvasObject, "BtnLeft", "Left", BottomLeft, {100, 100});
    FightButton(canvasObject, "BtnRight", "Right", BottomLeft, {240, 100});
    FightButton(canvasObject, "BtnBlock", "FBlock1", BottomRight, {-380, 100});
    FightButton(canvasObject, "BtnAttack1", "FAttack1", BottomRight, {-240, 100});
    FightButton(canvasObject, "BtnAttack2", "FAttack2", BottomRight, {-100, 100});
    FightButton(canvasObject, "BtnAttack3", "FAttack3", BottomRight, {-100, 240});
    FightButton(canvasObject, "BtnPause", "PauseGame", TopRight, {-60, -60});
    // The panel last, so that it finds the whole tree when it wakes.
    root.AddComponent<FightingGameActionsPanel>();
});

KVL2_TEMPLATE("GameScene/Fighting/GameFightingHeroInfoPanel", [](GameObject& root) { InfoPanel(root, false); });
KVL2_TEMPLATE("GameScene/Fighting/GameFightingEnemyInfoPanel", [](GameObject& root) { InfoPanel(root, true); });

KVL2_TEMPLATE("GameScene/Fighting/FightingCanvasIntro", [](GameObject& root) {
    Canvased(root);
    Text& text = Label(root, "txtIntro");
    text.gameObject().AddComponent<CanvasGroup>();
    root.AddComponent<FightingGameIntroCanvas>().txtIntro = &text;
});

KVL2_TEMPLATE("Particles/Fighting/HitEffectL", HitEffect);
KVL2_TEMPLATE("Particles/Fighting/HitEffectH", HitEffect);

}  // namespace kvl
