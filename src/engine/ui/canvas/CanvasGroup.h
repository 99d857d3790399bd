#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

class GameObject;

// Fades, locks and unblocks a whole subtree of widgets. Alpha multiplies down the chain of groups, and
// interactable and blocksRaycasts must hold in every group up to one that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    /// Opacity of the subtree, 0..1.
    float alpha() const { return alpha_; }
    /// Sets the opacity, clamped to 0..1.
    void set_alpha(float value) { alpha_ = value < 0 ? 0.0f : value > 1 ? 1.0f : value; }
    /// Whether the widgets below take input.
    bool interactable = true;
    /// Whether the widgets below are hit by taps (false lets taps through to what lies beneath).
    bool blocksRaycasts = true;
    /// Whether the groups above are disregarded.
    bool ignoreParentGroups = false;

    /// Takes "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void ApplyDescription(const nlohmann::json& properties) override;

    /// Whether every group enclosing the object lets its widgets take input.
    static bool AllowsInteraction(const GameObject& object);
    /// Whether every group enclosing the object lets taps hit it.
    static bool AllowsRaycasts(const GameObject& object);
    /// The product of the alphas of the groups enclosing the object.
    static float EffectiveAlpha(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace kvl
