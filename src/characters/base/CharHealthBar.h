#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

class CharBaseController;
class GameObject;
class Transform;

// Marks the container "HealthbarRoot" of every floating bar under the health-bar canvas.
class CharHealthbarRoot : public Behaviour {
public:
    void Init() {}
    void AddHealthBar(class CharHealthBar& healthBar) { (void)healthBar; }
};

// A small health bar floating above its owner on the health-bar canvas: the fill follows the health, a
// trailing background drains behind it, and the whole bar fades between resting, hit, full, empty and
// hidden levels. Fade speeds are alpha steps per frame.
class CharHealthBar : public Behaviour {
public:
    enum class HealthInfoAlignment { top = 0, center = 1, bottom = 2 };

    struct OnHit {
        float fadeSpeed = 0.1f;  // back to defaultAlpha once the hit alpha has held
        float onHitAlpha = 1;
        float duration = 1;  // seconds the hit alpha holds
    };

    struct AlphaSettings {
        float defaultAlpha = 0.7f;
        float defaultFadeSpeed = 0.1f;
        float fullAplpha = 1;
        float fullFadeSpeed = 0.1f;
        float nullAlpha = 0;
        float nullFadeSpeed = 0.1f;
        OnHit onHit;
    };

    Ref<CharBaseController> Controller;
    Ref<GameObject> HealthbarPrefab;
    Ref<RectTransform> HealthbarInstance;
    float yOffset = 0;
    bool keepSize = true;
    float scale = 1;
    Vector2 sizeOffsets;  // per-axis size correction in percent
    bool DrawOFFDistance = false;
    float drawDistance = 10;
    bool showHealthInfo = false;
    HealthInfoAlignment healthInfoAlignment = HealthInfoAlignment::center;
    float healthInfoSize = 10;  // tenths of the bar's size
    AlphaSettings alphaSettings;
    Ref<Image> healthVolume;
    Ref<Image> backGround;
    Ref<Text> healthInfo;
    Ref<CanvasGroup> canvasGroup;
    Vector2 healthbarPosition;
    Vector2 healthbarSize;
    Vector2 healthInfoPosition;
    Ref<Transform> thisT;
    float lastHealth = 0;
    float camDistance = 0;
    float pos = 0;
    float rate = 0;  // the game time until which the hit alpha holds
    Ref<Camera> cam;
    Ref<CharHealthbarRoot> healthbarRoot;
    Ref<Canvas> canvas;

    /// The owner's current health points.
    virtual int CurrentHealth() const;
    /// The owner's maximum health points.
    virtual int MaxHealth() const;

    /// Builds the bar from the template under the scene's health-bar canvas; logs and draws nothing without one.
    void Init();
    /// Stops drawing and destroys the bar.
    void RemoveFromGame();
    /// Hidden by distance: the owner lies beyond drawDistance along the view.
    bool OutDistance() const { return DrawOFFDistance && camDistance > drawDistance; }
    /// The bar lies on the canvas, in front of the camera.
    bool IsVisible() const;

    /// The fill of current over maximum health; 0 for a maximum of 0.
    float HealthFill() const;
    /// The bar's size for the owner's distance along the view, or none (0, 0) at or behind the camera.
    Vector2 BarSize() const;

    void FixedUpdate() override;
    void Update() override;

private:
    void UpdateAlpha();
    void UpdateSize();
    bool inFront_ = false;  // the owner was in front of the camera at the last placement
};

}  // namespace kvl
