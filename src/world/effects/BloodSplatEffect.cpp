/*
 * Runs the life of a ground splat: Initialize writes the colour, then a coroutine drives the alpha
 * and hands the object back to the pool. Colour and alpha share one material property, so each
 * writer reads it first and replaces just its own channels.
 */
#include "world/effects/BloodSplatEffect.h"

#include <algorithm>
#include <exception>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Time.h"
#include "world/level/PoolManagerExtensions.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BloodSplatEffect);

namespace {
constexpr const char* TintProperty = "_TintColor";
constexpr float ReleaseAfterHide = 0.6f;
}  // namespace

void BloodSplatEffect::Awake() { renderer_ = gameObject().GetComponentInChildren<Renderer>(true); }

Material* BloodSplatEffect::Mat() const { return renderer_ ? renderer_->material() : nullptr; }

float BloodSplatEffect::Alpha() const { return alpha_; }

void BloodSplatEffect::SetAlpha(float alpha) {
    // Recorded even without a material, so Alpha() still follows the timeline.
    alpha_ = alpha;
    if (Material* material = Mat()) {
        Color c = material->GetColor(TintProperty);
        c.a = alpha;
        material->SetColor(TintProperty, c);
    }
}

void BloodSplatEffect::Initialize(Color color) {
    try {
        tint_ = color;
        if (Material* material = Mat()) {
            Color c = material->GetColor(TintProperty);
            material->SetColor(TintProperty, Color(color.r, color.g, color.b, c.a));
        }
        if (!gameObject().activeInHierarchy()) return;
        StartPausableCoroutine(ShowAndHide());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error blood splat: ") + e.what());
    }
}

Routine BloodSplatEffect::ShowAndHide() {
    for (float t = 0; t < SHOW_TIME;) {
        // Halfway, at t = 0.1, the alpha is 0.4 * 0.5 = 0.2.
        SetAlpha(ALPHA_TARGET * std::min(1.0f, t / SHOW_TIME));
        co_await NextFrame{};
        t += Time::deltaTime();
    }
    // The loop ends without drawing its last step, so the full alpha is set here.
    SetAlpha(ALPHA_TARGET);
    // DISPLAY_TIME includes the fade-in, which leaves a hold of 4.8 seconds.
    co_await WaitForSeconds{DISPLAY_TIME - SHOW_TIME};
    // The fade-out and the release run side by side: the release waits a little longer than the fade.
    for (float t = 0; t < ReleaseAfterHide;) {
        // At t = 0.25 the alpha is back at 0.2; from 0.5 on the clamp holds it at 0 until the
        // release.
        SetAlpha(ALPHA_TARGET * std::max(0.0f, 1.0f - t / HIDE_TIME));
        co_await NextFrame{};
        t += Time::deltaTime();
    }
    SetAlpha(0);
    PoolManagerExtensions::DestroyFromPool(gameObject());
}

}  // namespace kvl
