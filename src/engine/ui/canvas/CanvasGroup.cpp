/*
 * Combines the canvas groups on an object and its ancestors into one answer about input, taps or
 * opacity. The three static questions share one walk, which passes over disabled groups; with no
 * group at all, everything is allowed and the opacity is 1.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::ApplyDescription(const nlohmann::json& properties) {
    set_alpha(description::Value(properties, "alpha", alpha_));
    interactable = description::Value(properties, "interactable", interactable);
    blocksRaycasts = description::Value(properties, "blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = description::Value(properties, "ignoreParentGroups", ignoreParentGroups);
}

namespace {

// Walks the enclosing enabled groups nearest first until one ignores its parents; stops early when
// visit returns false.
template <typename F>
void ForEachGroup(const GameObject& object, F&& visit) {
    // The walk starts at the object itself, so its own groups count too.
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (auto& c : o->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            if (!visit(*group)) return;
            // The flag is acted on only after the loop, so other groups on the same object still
            // count.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment is also the visitor's result: the first group that forbids input ends the
    // walk with false.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Two nested groups of 0.5 give 0.25; returning true keeps the walk going, as each alpha
        // counts.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace kvl
