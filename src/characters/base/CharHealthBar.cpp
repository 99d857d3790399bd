/*
 * Creates a bar from a prefab and then drives it from two loops, both of which do nothing while
 * HealthbarInstance is unset. The fixed step projects the owner's position to the screen and moves
 * the fill and its trail; the frame update writes the text, detects lost health, fades the bar and
 * resizes it. The loops meet in shared state: the fade reads the placement and the trail left by
 * the fixed step. Health is read afresh from the controller's character through two virtual
 * getters.
 */
#include "characters/base/CharHealthBar.h"

#include <algorithm>
#include <string>

#include "camera/controller/KVCameraController.h"
#include "characters/base/CharBaseController.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FixedSteps.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/scene/GameScene.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharHealthbarRoot);
KVL2_REGISTER_COMPONENT(CharHealthBar);

namespace {

constexpr float BackgroundLead = 0.15f;        // the trail never lags more than this behind the fill
constexpr float BackgroundDrainRate = 0.004f;  // per second and health point of the maximum

// One fade step; a speed not above 0 jumps.
float StepAlpha(float current, float target, float speed) {
    // MoveTowards stops at the target, so the last step cannot overshoot.
    return speed > 0 ? Mathf::MoveTowards(current, target, speed) : target;
}

// Returns null if either the named child or its component is missing; the bar's parts are optional
// and are checked before use.
template <typename T>
T* ChildComponent(GameObject& root, const char* name) {
    Transform* child = root.transform().Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

// An owner without a controller or character reads as 0 health, which the fade treats as empty.
int CharHealthBar::CurrentHealth() const { return Controller && Controller->Char ? Controller->Char->HPCurrent : 0; }

int CharHealthBar::MaxHealth() const {
    return Controller && Controller->Char ? Controller->Char->GetMaxHealthPoints() : 0;
}

void CharHealthBar::Init() {
    GameScene* scene = GameScene::Instance.get();
    if (scene && scene->healthBarCanvas) canvas = scene->healthBarCanvas->GetComponent<Canvas>();
    // Seeded here so that damage taken before the first Update still counts as a hit.
    lastHealth = static_cast<float>(CurrentHealth());
    if (!HealthbarPrefab) {
        Debug::LogWarning("HealthbarPrefab is empty, please assign your healthbar prefab in inspector", this);
        return;
    }
    thisT = &transform();
    if (canvas) {
        // Bars share one container: the first bar creates it and later ones find it by name.
        Transform* found = canvas->transform().Find("HealthbarRoot");
        if (found) healthbarRoot = found->gameObject().GetComponent<CharHealthbarRoot>();
        if (!healthbarRoot) {
            GameObject& root = GameObject::Create("HealthbarRoot");
            root.UseTransform<RectTransform>();
            root.transform().SetParent(&canvas->transform(), false);
            healthbarRoot = &root.AddComponent<CharHealthbarRoot>();
        }
    }
    Transform* parent = healthbarRoot ? &healthbarRoot->transform() : nullptr;
    // The bar starts far off the canvas and stays there until the first FixedUpdate places it.
    GameObject& bar = Instantiate(*HealthbarPrefab, Vector3(-1000, -1000, 0), Quaternion::identity, parent);
    bar.set_name("HealthBar");
    // A prefab whose root has no RectTransform leaves HealthbarInstance null, and both update
    // loops then skip the bar.
    HealthbarInstance = dynamic_cast<RectTransform*>(&bar.transform());
    canvasGroup = bar.GetComponent<CanvasGroup>();
    healthVolume = ChildComponent<Image>(bar, "Health");
    backGround = ChildComponent<Image>(bar, "Background");
    healthInfo = ChildComponent<Text>(bar, "HealthInfo");
    if (healthInfo) {
        // Best fit lets the font follow the text rectangle, which UpdateSize changes with the
        // distance.
        healthInfo->resizeTextForBestFit = true;
        healthInfo->resizeTextMinSize = 1;
        healthInfo->resizeTextMaxSize = 500;
        if (auto* rect = dynamic_cast<RectTransform*>(&healthInfo->transform())) rect->set_anchoredPosition({0, 0});
    }
    // The prefab's size is the reference BarSize divides, so it must be read before UpdateSize
    // first overwrites it.
    if (HealthbarInstance) healthbarSize = HealthbarInstance->sizeDelta();
    if (canvasGroup) {
        canvasGroup->set_alpha(alphaSettings.fullAplpha);
        // Keeps the bar from catching pointer input meant for what lies beneath it.
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    if (scene && scene->gameCamera) cam = scene->gameCamera->GetCamera();
}

void CharHealthBar::RemoveFromGame() {
    set_enabled(false);
    if (HealthbarInstance) Destroy(HealthbarInstance->gameObject());
}

float CharHealthBar::HealthFill() const {
    const int max = MaxHealth();
    // The casts avoid integer division: 30 of 120 gives 0.25 instead of 0.
    return max > 0 ? static_cast<float>(CurrentHealth()) / static_cast<float>(max) : 0.0f;
}

// Tests the bar's position as a point, not its full extent, with the right and upper edges
// excluded. The inFront_ check is needed because a point behind the camera can still project
// inside the canvas.
bool CharHealthBar::IsVisible() const {
    if (!HealthbarInstance || !canvas || !inFront_) return false;
    const Vector3 at = HealthbarInstance->position();
    const Rect area = canvas->pixelRect();
    return at.x >= area.xMin() && at.x < area.xMax() && at.y >= area.yMin() && at.y < area.yMax();
}

// The reference size is divided by f less the offsets, so a positive offset enlarges the bar. With
// keepSize, scale 1, distance 5 and width 200, the bar is 40 wide; an x offset of 100 lowers the
// divisor to 4 and gives 50. Without keepSize the distance no longer affects the size of a bar in
// front of the camera.
Vector2 CharHealthBar::BarSize() const {
    const float f = keepSize ? camDistance / scale : scale;
    const float fx = f - sizeOffsets.x / 100.0f;
    const float fy = f - sizeOffsets.y / 100.0f;
    // At or behind the camera the formula would give an infinite or mirrored bar; such a bar is hidden.
    if (camDistance <= 0 || fx <= 0 || fy <= 0) return {0, 0};
    return {healthbarSize.x / fx, healthbarSize.y / fy};
}

void CharHealthBar::FixedUpdate() {
    if (!HealthbarInstance) return;
    // Only the last step's placement is ever read (by this frame's update): the camera does not move between
    // the steps of a frame, and the earlier placements were each overwritten by the next.
    if (cam && thisT && FixedSteps::InLastOfFrame()) {
        const Vector3 screen = cam->WorldToScreenPoint(thisT->position() + Vector3(0, yOffset, 0));
        inFront_ = screen.z > 0;
        HealthbarInstance->set_position(screen);
    }
    const float fill = HealthFill();
    if (healthVolume) healthVolume->set_fillAmount(fill);
    if (!backGround) return;
    // If the fill drops from 1 to 0.5, the trail jumps to 0.65 and then drains to 0.5. At a
    // maximum of 100 it loses 0.4 per second, so this takes about 0.375 seconds. Healing past the
    // trail pulls it up to the fill at once.
    float trail = std::min(backGround->fillAmount(), fill + BackgroundLead);
    if (trail > fill)
        trail = std::max(fill, trail - Time::fixedDeltaTime() * BackgroundDrainRate * static_cast<float>(MaxHealth()));
    else
        trail = fill;
    backGround->set_fillAmount(trail);
}

void CharHealthBar::Update() {
    if (!HealthbarInstance) return;
    const int current = CurrentHealth();
    if (healthInfo)
        healthInfo->set_text(showHealthInfo ? std::to_string(current) + " / " + std::to_string(MaxHealth()) : "");
    if (static_cast<float>(current) != lastHealth) {
        // Only a loss starts the hold, and a further hit restarts it: a hit at 12 seconds with a
        // duration of 1 holds until 13. This precedes UpdateAlpha so that the hit shows in the
        // same frame.
        if (static_cast<float>(current) < lastHealth) rate = Time::time() + alphaSettings.onHit.duration;
        lastHealth = static_cast<float>(current);
    }
    UpdateAlpha();
    // Measured after the fade, so OutDistance works with the distance of the previous frame.
    if (cam && thisT)
        camDistance = Vector3::Dot(thisT->position() - cam->transform().position(), cam->transform().forward());
    // Hidden bars skip the resize; as the fade has already run, a bar that reappears is sized in
    // the same frame.
    if (canvasGroup && canvasGroup->alpha() > 0) UpdateSize();
}

// The first matching case wins: hidden, empty, full, recently hit, resting. Healing to full
// therefore ends the hit alpha early.
void CharHealthBar::UpdateAlpha() {
    if (!canvasGroup) return;
    const AlphaSettings& a = alphaSettings;
    const float alpha = canvasGroup->alpha();
    const int current = CurrentHealth();
    float next = alpha;
    if (OutDistance() || !IsVisible()) {
        next = StepAlpha(alpha, 0, a.defaultFadeSpeed);
    } else if (current <= 0) {
        // Without a fade speed the empty alpha applies at once. Otherwise the bar holds its alpha
        // until the trail has drained; the trail does reach exactly 0, because FixedUpdate clamps
        // it to the fill.
        if (a.nullFadeSpeed <= 0)
            next = a.nullAlpha;
        else if (!backGround || backGround->fillAmount() <= 0)
            next = StepAlpha(alpha, a.nullAlpha, a.nullFadeSpeed);
    } else if (current >= MaxHealth()) {
        next = StepAlpha(alpha, a.fullAplpha, a.fullFadeSpeed);
    } else if (Time::time() < rate) {
        next = a.onHit.onHitAlpha;
    } else {
        next = StepAlpha(alpha, a.defaultAlpha, a.onHit.fadeSpeed);
    }
    canvasGroup->set_alpha(next);
}

void CharHealthBar::UpdateSize() {
    const Vector2 size = BarSize();
    // Keeps the last valid size when BarSize has none to give.
    if (size.x <= 0 || size.y <= 0) return;
    HealthbarInstance->set_sizeDelta(size);
    if (!healthInfo) return;
    auto* text = dynamic_cast<RectTransform*>(&healthInfo->transform());
    if (!text) return;
    const Vector2 textSize = size * (healthInfoSize / 10.0f);
    text->set_sizeDelta(textSize);
    // This is half the sum of both heights, which puts the text just outside the bar if both are
    // centred: a bar of 20 and a text of 10 give 15.
    healthInfoPosition.y = size.y + (textSize.y - size.y) * 0.5f;
    switch (healthInfoAlignment) {
        case HealthInfoAlignment::top:
            text->set_anchoredPosition(healthInfoPosition);
            break;
        case HealthInfoAlignment::bottom:
            // Negating the vector mirrors x as well as y.
            text->set_anchoredPosition(healthInfoPosition * -1.0f);
            break;
        default:
            text->set_anchoredPosition({0, 0});
            break;
    }
}

}  // namespace kvl
