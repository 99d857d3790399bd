#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"

namespace kvl {

class Collider;
class Collision;
class ControllerColliderHit;

/// The hooks the frame loop walks over the behaviours that override them, each in its own list.
enum class BehaviourHook : std::uint8_t { FixedUpdate, Update, LateUpdate, OnApplicationPause };
/// How many walked hooks there are.
inline constexpr std::size_t kBehaviourHookCount = 4;
/// A set of walked hooks, one bit per BehaviourHook.
using BehaviourHookSet = std::uint8_t;
/// The set holding one hook.
constexpr BehaviourHookSet HookBit(BehaviourHook hook) { return BehaviourHookSet(1u << static_cast<unsigned>(hook)); }
/// The set of every walked hook.
inline constexpr BehaviourHookSet kEveryBehaviourHook = (1u << kBehaviourHookCount) - 1;

// A component with an enabled switch, per-frame hooks and timed routines: the base of scripted
// scene components.
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    /// Whether the behaviour is switched on.
    bool enabled() const { return enabled_; }
    /// Switches the behaviour on or off, running OnEnable / OnDisable when its object is active.
    void set_enabled(bool value);
    bool isEnabled() const override { return enabled_; }

    /// Runs once before the first fixed step or update after the behaviour is first enabled.
    virtual void Start() {}
    /// Runs once per fixed step (0.02 s of scaled time by default).
    virtual void FixedUpdate() {}
    /// Runs once per frame.
    virtual void Update() {}
    /// Runs once per frame after every Update, routine and animation step.
    virtual void LateUpdate() {}
    /// Runs when the application is paused (true) or resumed (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    /// Runs when another collider enters this object's trigger (or this trigger enters another's).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    /// Runs each physics step while another collider stays inside a trigger.
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    /// Runs when another collider leaves a trigger, is disabled or is destroyed.
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    /// Runs when a collision with this object's colliders begins.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    /// Runs each physics step while a collision lasts.
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    /// Runs when a collision ends.
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    /// Runs when this object's character motor hits a collider while moving.
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) { (void)hit; }
    /// Runs after the animator's step, to apply root motion instead of the animator. A behaviour that
    /// overrides it takes the animator's root motion over.
    virtual void OnAnimatorMove();
    /// How often the base OnAnimatorMove ran: the animator tells from it whether any behaviour took the
    /// root motion over.
    static std::uint64_t baseAnimatorMoveCount();
    /// Runs in the animator's inverse-kinematics pass of one layer.
    virtual void OnAnimatorIK(int layerIndex) { (void)layerIndex; }
    /// Runs once per frame after every late update when the GUI pass is on.
    virtual void OnGUI() {}
    /// Position in the order of the per-frame hooks: lower runs first, equal values in enabling order.
    virtual int ExecutionOrder() const { return 0; }

    /// Starts a routine on behalf of this behaviour, running it at once up to its first wait.
    /// An inactive object cannot start routines: the error is logged and an empty handle returned.
    RoutineHandle StartRoutine(Routine routine);
    /// Starts a stopped routine again on behalf of this behaviour; it goes on from where it stood.
    void StartRoutine(const RoutineHandle& handle);
    /// Stops a routine, keeping its position.
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine run on behalf of this behaviour.
    void StopAllRoutines();

    /// Whether Start has run.
    bool started() const { return started_; }
    /// The walked hooks the behaviour's class overrides (every one for a behaviour not made by AddComponent).
    BehaviourHookSet overriddenHooks() const { return hooks_; }

private:
    friend class Engine;
    friend class GameObject;
    static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
    bool enabled_ = true;
    bool started_ = false;
    BehaviourHookSet hooks_ = kEveryBehaviourHook;
    std::uint64_t dispatchSeq_ = 0;  // non-zero while listed for the per-frame hooks
    // Where the behaviour stands in each hook's list, so that leaving it clears its entry in place.
    std::array<std::uint32_t, kBehaviourHookCount> hookSlots_{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    std::uint32_t pendingSlot_ = kNoSlot;  // where it waits to join them, until the next merge
};

namespace detail {
// Whether looking a hook's name up in T finds Behaviour's own declaration, that is T does not override it.
// A hook T hides (private or protected) cannot be looked at from here and counts as overridden: calling
// it is always right, skipping it only when it surely does nothing.
template <typename T>
constexpr bool InheritsFixedUpdate = requires {
    { &T::FixedUpdate } -> std::same_as<void (Behaviour::*)()>;
};
template <typename T>
constexpr bool InheritsUpdate = requires {
    { &T::Update } -> std::same_as<void (Behaviour::*)()>;
};
template <typename T>
constexpr bool InheritsLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Behaviour::*)()>;
};
template <typename T>
constexpr bool InheritsOnApplicationPause = requires {
    { &T::OnApplicationPause } -> std::same_as<void (Behaviour::*)(bool)>;
};
}  // namespace detail

/// The walked hooks a behaviour class overrides, itself or through a base class between it and Behaviour.
template <typename T>
constexpr BehaviourHookSet OverriddenHooks() {
    static_assert(std::derived_from<T, Behaviour>, "hooks belong to behaviours");
    BehaviourHookSet hooks = 0;
    if (!detail::InheritsFixedUpdate<T>) hooks |= HookBit(BehaviourHook::FixedUpdate);
    if (!detail::InheritsUpdate<T>) hooks |= HookBit(BehaviourHook::Update);
    if (!detail::InheritsLateUpdate<T>) hooks |= HookBit(BehaviourHook::LateUpdate);
    if (!detail::InheritsOnApplicationPause<T>) hooks |= HookBit(BehaviourHook::OnApplicationPause);
    return hooks;
}

}  // namespace kvl
