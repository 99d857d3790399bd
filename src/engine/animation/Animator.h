#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/Avatar.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

class GameObject;
class Transform;

/// Which clock an animator runs on.
enum class AnimatorUpdateMode { Normal, UnscaledTime };
/// What an animator skips when unseen (stored only: everything counts as visible).
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// Runs a controller's state machine on its object: parameters, layers of states with clip lengths,
// transitions (any-state first, then the current state's), Play and CrossFade, state queries, animation
// events at clip times (every event passed in a step fires, whatever the time scale), root motion and
// the IK hook. Nothing is posed: bones move only by game code.
//
// Calls with an unknown parameter, a parameter of another type or an unknown state warn (once per name
// and animator) and change nothing. Disabling or deactivating the animator freezes it; enabling it again
// starts over from the default states and parameter values.
class Animator : public Behaviour {
public:
    /// Receives root motion before the animator applies it (a test probe or another mover); returns whether
    /// it moved the object. Otherwise root motion goes through the object's CharacterController::Move,
    /// else a dynamic Rigidbody's velocity, else the transform.
    using RootMotionSink = std::function<bool(GameObject& object, const Vector3& deltaPosition, float deltaTime)>;

    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;
    using Behaviour::Update;

    /// The hash of a parameter, state or tag name.
    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }
    /// Sets the physics seam for root motion (null: none), kept until the engine stops.
    static void SetRootMotionSink(RootMotionSink sink);

    // ---- fields ----
    /// The controller that runs.
    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    /// Sets the controller, starting over from its default states and parameter values.
    void set_runtimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);
    /// The avatar that maps humanoid bones.
    const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }
    /// Sets the avatar.
    void set_avatar(std::shared_ptr<const Avatar> avatar) { avatar_ = std::move(avatar); }
    /// Whether the avatar is humanoid.
    bool isHuman() const { return avatar_ && avatar_->isHuman; }
    /// Factor on every state's playback.
    float speed() const { return speed_; }
    /// Sets the playback factor.
    void set_speed(float value) { speed_ = value; }
    /// Whether root motion moves the object.
    bool applyRootMotion() const { return applyRootMotion_; }
    /// Sets whether root motion moves the object.
    void set_applyRootMotion(bool value) { applyRootMotion_ = value; }
    /// The culling mode.
    AnimatorCullingMode cullingMode() const { return cullingMode_; }
    /// Sets the culling mode.
    void set_cullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
    /// The clock the animator runs on.
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    /// Sets the clock.
    void set_updateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // ---- parameters ----
    /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger clears it.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    /// Clears a trigger.
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    /// A bool parameter (false when unknown).
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    /// Sets a float parameter.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    /// Moves a float parameter towards a value, smoothed over dampTime seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetFloatDamped(StringToHash(name), value, dampTime, deltaTime, name);
    }
    void SetFloat(int id, float value, float dampTime, float deltaTime) {
        SetFloatDamped(id, value, dampTime, deltaTime, {});
    }
    /// A float parameter (0 when unknown).
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    /// An int parameter (0 when unknown).
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    /// The controller's parameters.
    std::vector<AnimatorControllerParameter> parameters() const;
    /// Number of parameters.
    int parameterCount() const;

    // ---- states ----
    /// Plays a state ("State" or "Layer.State"; layer -1 finds it) from a normalised time (by default from
    /// 0, or on where it is when it plays already), at the next animation update.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kDefaultTime) {
        Request(StringToHash(stateName), stateName, layer, RequestKind::Play, normalizedTime, 0, false);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = kDefaultTime) {
        Request(stateHash, {}, layer, RequestKind::Play, normalizedTime, 0, false);
    }
    /// Blends into a state over a share of the current state's length, at the next animation update.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kDefaultTime) {
        Request(StringToHash(stateName), stateName, layer, RequestKind::CrossFade, normalizedTimeOffset,
                normalizedTransitionDuration, false);
    }
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kDefaultTime) {
        Request(stateHash, {}, layer, RequestKind::CrossFade, normalizedTimeOffset, normalizedTransitionDuration,
                false);
    }
    /// Blends into a state over seconds, at the next animation update.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0) {
        Request(StringToHash(stateName), stateName, layer, RequestKind::CrossFade, fixedTimeOffset,
                fixedTransitionDuration, true);
    }
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1, float fixedTimeOffset = 0) {
        Request(stateHash, {}, layer, RequestKind::CrossFade, fixedTimeOffset, fixedTransitionDuration, true);
    }
    /// The state a layer plays (the one being left during a transition).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    /// The state a layer blends into, or an empty record outside transitions.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    /// Whether a layer is blending between two states.
    bool IsInTransition(int layerIndex) const;
    /// The clip of the current state and its weight.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    /// The clip of the next state and its weight (empty outside transitions).
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;
    /// Whether a layer has a state of the hash.
    bool HasState(int layerIndex, int stateHash) const;
    /// Number of layers.
    int layerCount() const;
    /// The index of a layer by name, or -1.
    int GetLayerIndex(std::string_view layerName) const;
    /// The name of a layer, or empty.
    std::string GetLayerName(int layerIndex) const;
    /// A layer's weight.
    float GetLayerWeight(int layerIndex) const;
    /// Sets a layer's weight.
    void SetLayerWeight(int layerIndex, float weight);
    /// Returns every layer to its default state at time 0 and clears the triggers; other values stay.
    void Rebind();
    /// Steps the machine by hand by deltaTime seconds (also when the animator is disabled).
    void Update(float deltaTime);

    // ---- root motion ----
    /// The root's motion over the last update, in world space.
    Vector3 deltaPosition() const { return deltaPosition_; }
    /// The root's turn over the last update.
    Quaternion deltaRotation() const { return deltaRotation_; }
    /// The root's velocity over the last update.
    Vector3 velocity() const { return velocity_; }
    /// The root's angular velocity over the last update, in radians a second.
    Vector3 angularVelocity() const { return angularVelocity_; }
    /// Applies the last update's root motion as the animator would (for OnAnimatorMove handlers).
    void ApplyBuiltinRootMotion();

    // ---- IK and bones ----
    /// Sets an IK goal's position (stored; nothing is solved).
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
    /// The stored position of an IK goal.
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    /// Sets an IK goal's position weight.
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
    /// An IK goal's position weight.
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    /// Sets an IK goal's rotation (stored).
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    /// The stored rotation of an IK goal.
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    /// Sets an IK goal's rotation weight.
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }
    /// An IK goal's rotation weight.
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    /// Stores a bone's local rotation for the IK pass.
    void SetBoneLocalRotation(HumanBodyBones bone, Quaternion rotation);
    /// The stored local rotation of a bone (identity when none was set).
    Quaternion GetBoneLocalRotation(HumanBodyBones bone) const;
    /// The transform of a humanoid bone through the avatar's map, or null.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    void OnEnable() override;
    void OnDisable() override;
    /// Reads "controller" (a controller or override path), "avatar", "applyRootMotion", "speed",
    /// "updateMode" and "cullingMode".
    void ApplyDescription(const nlohmann::json& properties) override;

    /// The normalised time that asks Play to keep a playing state where it is.
    static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();

private:
    enum class RequestKind { None, Play, CrossFade };
    struct Slot {
        int state = -1;
        double time = 0;      // normalised
        double previous = 0;  // normalised time before the last advance
        bool fresh = true;    // entered and not advanced yet: events at its start time fire
    };
    struct LayerRun {
        Slot current, next;  // next.state >= 0 during a transition
        double transitionTime = 0, transitionDuration = 0;
        float weight = 1;
        RequestKind request = RequestKind::None;
        int requestState = 0;
        float requestTime = 0, requestDuration = 0;
        bool requestFixed = false;
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;  // of damped float changes
    };
    struct IKGoal {
        Vector3 position;
        Quaternion rotation = Quaternion::identity;
        float positionWeight = 0, rotationWeight = 0;
    };

    void SetTrigger(int id, std::string_view name);
    void ResetTrigger(int id, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    bool GetBool(int id, std::string_view name) const;
    void SetFloat(int id, float value, std::string_view name);
    void SetFloatDamped(int id, float value, float dampTime, float deltaTime, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    void SetInteger(int id, int value, std::string_view name);
    int GetInteger(int id, std::string_view name) const;
    Value* Param(int id, AnimatorControllerParameterType type, std::string_view name, bool forWrite) const;
    void Request(int stateHash, std::string_view name, int layer, RequestKind kind, float time, float duration,
                 bool fixed);
    void Warn(int key, const std::string& message) const;

    void ResetAll();
    void ResetStates();
    bool StepLayer(int layer, float deltaTime);
    void ApplyRequest(int layer);
    bool Advance(int layer, Slot& slot, float deltaTime, float rootWeight);
    bool FireEvents(const AnimationClip& clip, const Slot& slot, double length, bool inclusive);
    bool Evaluate(int layer);
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    bool ExitTimePassed(const AnimatorController::Transition& transition, const Slot& slot, bool looping) const;
    void StartTransition(int layer, int to, double durationSeconds, double offset);
    double ClipLength(int layer, int state) const;
    const AnimationClip* Clip(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Slot& slot) const;
    IKGoal& Goal(AvatarIKGoal goal) { return ik_[static_cast<std::size_t>(goal) & 3]; }
    const IKGoal& Goal(AvatarIKGoal goal) const { return ik_[static_cast<std::size_t>(goal) & 3]; }
    bool DeliverAnimatorMove();
    /// Calls visit on each other active behaviour of the object, in component order, while it returns true.
    template <typename Visit>
    void VisitOtherBehaviours(Visit visit);
    void MoveRoot(const Vector3& delta);

    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::shared_ptr<const Avatar> avatar_;
    float speed_ = 1;
    bool applyRootMotion_ = false;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    std::vector<LayerRun> layers_;
    mutable std::vector<Value> values_;
    IKGoal ik_[4];
    std::vector<std::pair<HumanBodyBones, Quaternion>> boneRotations_;
    Vector3 deltaPosition_, velocity_, angularVelocity_;
    Quaternion deltaRotation_ = Quaternion::identity;
    Vector3 rootLocalMotion_;
    float rootYaw_ = 0;
    float lastDeltaTime_ = 0;
    std::uint64_t serial_ = 0;  // changes whenever the machine starts over, so a step in flight stops
    mutable std::vector<int> warned_;
    bool registered_ = false;
    // Where the object's behaviours sit among its components, found again whenever its components change; a
    // copy, on an object of its own, finds them afresh.
    struct BehaviourSlots {
        std::vector<std::uint32_t> slots;
        std::uint64_t stamp = ~std::uint64_t{0};
        BehaviourSlots() = default;
        BehaviourSlots(const BehaviourSlots&) {}
        BehaviourSlots& operator=(const BehaviourSlots&) {
            slots.clear();
            stamp = ~std::uint64_t{0};
            return *this;
        }
    };
    BehaviourSlots behaviourSlots_;

    friend class AnimationSystem;
};

}  // namespace kvl
