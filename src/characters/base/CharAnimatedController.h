#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class QuestDialogueLine;
class Transform;

// The animated base of every character model. A model may carry several state machines (the body and
// separately animated parts); they are kept in one list, collected again when the model changed under it,
// and every parameter call reaches all of them at once. Animation calls never throw to their callers.
class CharAnimatedController : public CoroutineBehavior {
public:
    float SkeletonScale = 0;            // 0 or less: unscaled
    std::string DialogueCharacterCode;  // the code the dialogue lines name this character by

    std::vector<Ref<Animator>> animators;      // the enabled state machines at the last collection; the first is main
    Ref<Animator> mainAnimator;                // the first entry of the last collection that found any
    Ref<Transform> PortraitCameraPosition;     // where portrait cameras aim
    Ref<Transform> IconCameraPosition;         // where icon cameras aim
    RoutineHandle playAnimatorStateCoroutine;  // the pending delayed gesture, or none

    /// Collects the enabled state machines under the character, gives the parts the main one's controller.
    void InitAnimators();
    /// Collects again when the list was never collected or holds a destroyed or disabled entry.
    void CheckAnimators();
    /// The main state machine after a check, or null.
    Animator* GetMainAnimator();

    /// Fires a trigger on every state machine.
    void AnimatorSetTrigger(std::string_view name);
    /// Sets a bool parameter on every state machine.
    void AnimatorSetBool(std::string_view name, bool value);
    /// Sets a float parameter on every state machine.
    void AnimatorSetFloat(std::string_view name, float value);
    /// Sets an integer parameter on every state machine.
    void AnimatorSetInteger(std::string_view name, int value);
    /// Sets the playback speed of every state machine.
    void AnimatorSetSpeed(float speed);
    /// Plays the state at once on every state machine.
    void AnimatorPlay(std::string_view stateName);
    /// Enables or disables every state machine.
    void AnimatorSetEnabled(bool enabled);
    /// Rebinds every state machine to the model's current bones.
    void AnimatorRebind();
    /// Root motion of the main state machine only.
    void AnimatorApplyRootMotion(bool apply);
    /// Enables the main state machine after a death or pooling, collects again and resets every entry.
    void RestoreMainAnimator();
    /// Fires "InterruptAnimation" and cancels a pending gesture.
    void InterruptAnimation();
    /// Cross-fades the main state machine to the state after the delay; a newer gesture replaces this one.
    void PlayAnimatorState(std::string charGesture, float charGestureDelay);
    /// The idle pose of cutscenes and dialogues.
    void SetIdleCutscene(bool isIdle);
    /// Spawns the line's particle effect at the speaker after the line's delay.
    void CreateDialogueEffects(const QuestDialogueLine& line, CharAnimatedController& speaker);
    /// Gives the state machine's object a receiver of the animation events when it has none.
    static void CheckEventHandlers(Animator& animator);

protected:
    /// The offset (up, forward) in front of the face at which dialogue effects appear.
    virtual std::pair<float, float> DialogueEffectOffset() const { return {1.0f, 1.0f}; }

private:
    template <typename F>
    void Broadcast(F&& call);
    Routine PlayAnimatorStateRoutine(std::string charGesture, float charGestureDelay);
    Routine DialogueEffectsRoutine(float delay, std::string particles, int position,
                                   Ref<CharAnimatedController> speaker);
    bool collected_ = false;
};

}  // namespace kvl
