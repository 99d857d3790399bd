#pragma once

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/renderers/Renderer.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class Material;
class Renderer;

// A blood splat on the ground: tinted with the blood colour, it fades in, stays, fades out and returns to
// the pool. Its timeline pauses while its object is disabled.
class BloodSplatEffect : public CoroutineBehavior {
public:
    static constexpr float SHOW_TIME = 0.2f;
    static constexpr float DISPLAY_TIME = 5.0f;
    static constexpr float HIDE_TIME = 0.5f;
    static constexpr float ALPHA_TARGET = 0.4f;

    void Awake() override;
    /// Tints the splat and, when it is active in the scene, starts its timeline.
    void Initialize(Color color);
    /// The colour it was tinted with.
    Color Tint() const { return tint_; }
    /// The alpha of its tint now.
    float Alpha() const;

private:
    Routine ShowAndHide();
    void SetAlpha(float alpha);
    Material* Mat() const;
    Ref<Renderer> renderer_;
    Color tint_;
    float alpha_ = 0;
};

}  // namespace kvl
