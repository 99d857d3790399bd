/*
 * Runs a controller's state machine layer by layer. Setters and state requests only store what
 * they are given; Update then applies a pending request, moves the clocks, fires clip events and
 * looks for a transition in each layer. Root motion gathered from layer 0 goes to the object's
 * OnAnimatorMove handlers or is applied here, and the IK calls come last. Handlers can destroy or
 * reset the animator at several of these points, so serial_ grows with each reset and the step
 * ends when it sees a changed value.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Animator);

namespace {

// Sums of float frame steps land a hair short of exact clip times; this margin counts them as reached.
constexpr double kTimeEpsilon = 1e-6;
// A huge step through a very short looping clip stops firing its events after this many loops.
constexpr double kMaxLoopsPerStep = 1000;

Animator::RootMotionSink& Sink() {
    // Built at first use, so it doesn't depend on the order in which static objects of different
    // files are set up.
    static Animator::RootMotionSink sink;
    return sink;
}

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    // Reached only with a value outside the enumerators above.
    return "?";
}

}  // namespace

// A probe set by one test or game must never move the next one's characters.
KVL2_RESET_WITH_ENGINE([] { Sink() = nullptr; })

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Either the short name or the full path of the state matches.
    int hash = AnimatorStringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return AnimatorStringToHash(tag) == tagHash; }

// Copies the settings only. Parameter values, layer states and the registration belong to one
// running animator, and the copy builds its own in OnEnable.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      avatar_(other.avatar_),
      speed_(other.speed_),
      applyRootMotion_(other.applyRootMotion_),
      cullingMode_(other.cullingMode_),
      updateMode_(other.updateMode_) {}

// The system holds a bare pointer, which would dangle if the animator stayed listed. Instance() is
// null when the module went first.
Animator::~Animator() {
    if (registered_)
        if (AnimationSystem* system = AnimationSystem::Instance()) system->Remove(*this);
}

void Animator::SetRootMotionSink(RootMotionSink sink) { Sink() = std::move(sink); }

// ---- life cycle and fields ----

void Animator::OnEnable() {
    // Each enable starts the machine from its default states and parameter values, so values from
    // before a disable are gone.
    ResetAll();
    if (AnimationSystem* system = AnimationSystem::Instance(); system && !registered_) {
        system->Add(*this);
        registered_ = true;
    }
}

void Animator::OnDisable() {
    if (registered_)
        if (AnimationSystem* system = AnimationSystem::Instance()) system->Remove(*this);
    registered_ = false;
    // If an event handler disabled the animator, the Update still running sees the new number and
    // stops.
    ++serial_;
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    // values_ and layers_ are indexed by the controller's own parameters and layers, so they must
    // be rebuilt together with it. Setting the same controller again also restarts it.
    ResetAll();
}

void Animator::ApplyDescription(const nlohmann::json& p) {
    if (auto c = description::Find(p, "controller"); c != p.end() && c->is_string()) {
        std::string path = c->get<std::string>();
        std::shared_ptr<const RuntimeAnimatorController> controller;
        // One key serves both kinds of controller: a path that exists as an override controller is
        // loaded as one, and any other path is tried as a plain controller.
        if (Resources::Exists<AnimatorOverrideController>(path)) {
            controller = Resources::Load<AnimatorOverrideController>(path);
        } else {
            controller = Resources::Load<AnimatorController>(path);
        }
        if (!controller) Debug::LogError("The animator controller '" + path + "' can't be loaded", this);
        // Also runs after a failed load; the null controller leaves the animator without layers,
        // and Update returns at once.
        set_runtimeAnimatorController(controller);
    }
    if (auto a = description::Find(p, "avatar"); a != p.end() && a->is_string()) {
        avatar_ = Resources::Load<Avatar>(a->get<std::string>());
        if (!avatar_) Debug::LogError("The avatar '" + a->get<std::string>() + "' can't be loaded", this);
    }
    // A missing key keeps the present value, and an unknown mode name below does the same.
    applyRootMotion_ = description::Value(p, "applyRootMotion", applyRootMotion_);
    speed_ = description::Value(p, "speed", speed_);
    if (description::Value(p, "updateMode", std::string()) == "UnscaledTime")
        updateMode_ = AnimatorUpdateMode::UnscaledTime;
    std::string culling = description::Value(p, "cullingMode", std::string());
    if (culling == "CullUpdateTransforms") cullingMode_ = AnimatorCullingMode::CullUpdateTransforms;
    if (culling == "CullCompletely") cullingMode_ = AnimatorCullingMode::CullCompletely;
}

void Animator::ResetAll() {
    // Bumped and cleared before the controller is looked at, so an animator without one ends up
    // with no values and no layers.
    ++serial_;
    values_.clear();
    layers_.clear();
    for (IKGoal& g : ik_) g = IKGoal{};
    boneRotations_.clear();
    deltaPosition_ = velocity_ = angularVelocity_ = Vector3::zero;
    deltaRotation_ = Quaternion::identity;
    const AnimatorController* m = controller_ ? controller_->machine() : nullptr;
    if (!m) return;
    for (const auto& p : m->parameters()) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset whatever its default says; otherwise it could start a transition
        // in the first step.
        v.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
        values_.push_back(v);
    }
    layers_.resize(m->layers().size());
    // The first layer has weight 1 whatever the controller gives it; 0.5 on the second layer is
    // taken over as 0.5.
    for (std::size_t l = 0; l < layers_.size(); ++l) layers_[l].weight = l == 0 ? 1.0f : m->layers()[l].weight;
    ResetStates();
}

void Animator::ResetStates() {
    const AnimatorController* m = controller_ ? controller_->machine() : nullptr;
    if (!m) return;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        LayerRun& run = layers_[l];
        // The last field marks the state as just entered, which lets Advance fire events that lie
        // at time 0.
        run.current = Slot{m->layers()[l].defaultState, 0, 0, true};
        run.next = Slot{};
        run.transitionTime = run.transitionDuration = 0;
        // A request made before the reset is dropped, as its state index belongs to the old run.
        run.request = RequestKind::None;
    }
}

// A lighter restart than ResetAll: states go back to their defaults and triggers are unset, but
// the other parameter values, the layer weights and the bone rotations stay.
void Animator::Rebind() {
    ++serial_;
    ResetStates();
    const AnimatorController* m = controller_ ? controller_->machine() : nullptr;
    if (!m) return;
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (m->parameters()[i].type == AnimatorControllerParameterType::Trigger) values_[i].b = false;
}

// ---- parameters ----

void Animator::Warn(int key, const std::string& message) const {
    // Each key is reported once, so a wrong name used in every frame logs a single line. Keys are
    // parameter or state hashes, or small constants for general problems.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Debug::LogWarning(message, this);
}

Animator::Value* Animator::Param(int id, AnimatorControllerParameterType type, std::string_view name,
                                 bool forWrite) const {
    // Looks up the live value for a parameter in a fixed order: controller, activity, existence,
    // type. Each of these failures warns and gives null, which the setters ignore and the getters
    // turn into 0 or false.
    const AnimatorController* m = controller_ ? controller_->machine() : nullptr;
    std::string label = name.empty() ? std::to_string(id) : std::string(name);
    if (!m) {
        Warn(0, "Animator on '" + gameObject().name() + "' has no controller");
        return nullptr;
    }
    // OnEnable resets the values, so one written to an inactive object wouldn't last. Reading is
    // still allowed.
    if (forWrite && !gameObject().activeInHierarchy()) {
        Warn(1, "Animator on '" + gameObject().name() + "' is inactive: parameter '" + label + "' is not set");
        return nullptr;
    }
    int index = m->ParameterIndex(id);
    if (index < 0) {
        Warn(id, "Parameter '" + label + "' does not exist in the animator of '" + gameObject().name() + "'");
        return nullptr;
    }
    const auto& p = m->parameters()[static_cast<std::size_t>(index)];
    // There is no conversion between types: SetBool on a trigger is refused, for example.
    if (p.type != type) {
        Warn(id, std::string("Parameter '") + p.name + "' is a " + TypeName(p.type) + ", not a " + TypeName(type));
        return nullptr;
    }
    if (static_cast<std::size_t>(index) >= values_.size()) return nullptr;
    return &values_[static_cast<std::size_t>(index)];
}

void Animator::SetTrigger(int id, std::string_view name) {
    // Stays set across updates until a transition that tests it is taken, or until ResetTrigger,
    // Rebind or a full reset.
    if (Value* v = Param(id, AnimatorControllerParameterType::Trigger, name, true)) v->b = true;
}

void Animator::ResetTrigger(int id, std::string_view name) {
    if (Value* v = Param(id, AnimatorControllerParameterType::Trigger, name, true)) v->b = false;
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    if (Value* v = Param(id, AnimatorControllerParameterType::Bool, name, true)) v->b = value;
}

bool Animator::GetBool(int id, std::string_view name) const {
    Value* v = Param(id, AnimatorControllerParameterType::Bool, name, false);
    return v && v->b;
}

void Animator::SetFloat(int id, float value, std::string_view name) {
    if (Value* v = Param(id, AnimatorControllerParameterType::Float, name, true)) {
        v->f = value;
        // Drops the speed left by earlier damped calls, so the next SetFloatDamped starts from
        // rest.
        v->velocity = 0;
    }
}

void Animator::SetFloatDamped(int id, float value, float dampTime, float deltaTime, std::string_view name) {
    if (Value* v = Param(id, AnimatorControllerParameterType::Float, name, true)) {
        // The smoothing speed is kept with the value between calls, so the approach is spread over
        // repeated calls, one a frame. A dampTime of 0 or less sets the value at once.
        v->f = dampTime > 0 ? Mathf::SmoothDamp(v->f, value, v->velocity, dampTime, deltaTime) : value;
    }
}

float Animator::GetFloat(int id, std::string_view name) const {
    Value* v = Param(id, AnimatorControllerParameterType::Float, name, false);
    return v ? v->f : 0.0f;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    if (Value* v = Param(id, AnimatorControllerParameterType::Int, name, true)) v->i = value;
}

int Animator::GetInteger(int id, std::string_view name) const {
    Value* v = Param(id, AnimatorControllerParameterType::Int, name, false);
    return v ? v->i : 0;
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
    // Gives the controller's descriptions with their defaults, not the values set on this
    // animator.
    const AnimatorController* m = controller_ ? controller_->machine() : nullptr;
    return m ? m->parameters() : std::vector<AnimatorControllerParameter>{};
}

int Animator::parameterCount() const { return static_cast<int>(parameters().size()); }

// ---- state requests and queries ----

void Animator::Request(int stateHash, std::string_view name, int layer, RequestKind kind, float time, float duration,
                       bool fixed) {
    const AnimatorController* m = controller_ ? controller_->machine() : nullptr;
    std::string label = name.empty() ? std::to_string(stateHash) : std::string(name);
    int foundLayer = -1, foundState = -1;
    // The second test covers a layer the controller has but this animator holds no run for.
    if (!m || !m->FindState(stateHash, layer, foundLayer, foundState) ||
        static_cast<std::size_t>(foundLayer) >= layers_.size()) {
        Warn(stateHash, "Animator on '" + gameObject().name() + "' has no state '" + label + "'");
        return;
    }
    LayerRun& run = layers_[static_cast<std::size_t>(foundLayer)];
    // Nothing changes yet: ApplyRequest carries the request out at the start of the layer's next
    // step. A layer holds one request, so a later call in the same frame replaces the earlier one.
    run.request = kind;
    run.requestState = foundState;
    run.requestTime = time;
    run.requestDuration = duration;
    run.requestFixed = fixed;
}

// Needs a controller with a machine and valid indices. The clip is resolved through controller_,
// so an override controller can supply a different one for the same state.
const AnimationClip* Animator::Clip(int layer, int state) const {
    const AnimatorController* m = controller_->machine();
    const auto& s = m->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    return s.clip >= 0 ? controller_->ResolveClip(s.clip) : nullptr;
}

double Animator::ClipLength(int layer, int state) const {
    const AnimationClip* clip = Clip(layer, state);
    // An empty state counts as one second, so exit times and transitions out of it still work.
    return clip ? clip->length : 1.0;
}

AnimatorStateInfo Animator::Info(int layer, const Slot& slot) const {
    AnimatorStateInfo info;
    // Outside a transition the next slot has no state, and the caller gets a default-built info.
    if (slot.state < 0 || !controller_ || !controller_->machine()) return info;
    const auto& s =
        controller_->machine()->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(slot.state)];
    const AnimationClip* clip = Clip(layer, slot.state);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    // Counts whole loops and isn't wrapped: 2.25 means a quarter into the third pass.
    info.normalizedTime = static_cast<float>(slot.time);
    info.length = clip ? clip->length : 1.0f;
    info.speed = s.speed;
    // The multiplier is the live value of the state's speed parameter; the animator's own speed_
    // isn't part of either number.
    info.speedMultiplier = s.speedParameter >= 0 ? values_[static_cast<std::size_t>(s.speedParameter)].f : 1.0f;
    info.loop = clip && clip->isLooping;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return Info(layerIndex, layers_[static_cast<std::size_t>(layerIndex)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return Info(layerIndex, layers_[static_cast<std::size_t>(layerIndex)].next);
}

bool Animator::IsInTransition(int layerIndex) const {
    // A next state of 0 or more is the one mark of a running transition.
    return layerIndex >= 0 && layerIndex < layerCount() &&
           layers_[static_cast<std::size_t>(layerIndex)].next.state >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layerIndex)];
    auto clips = controller_->animationClips();
    const auto& s = controller_->machine()
                        ->layers()[static_cast<std::size_t>(layerIndex)]
                        .states[static_cast<std::size_t>(run.current.state)];
    if (s.clip < 0) return {};
    // The weight falls as the transition runs: 0.1 s into one of 0.4 s the blend is 0.25, so this
    // clip reports 0.75 and the entering one 0.25.
    float blend = run.next.state >= 0 && run.transitionDuration > 0
                      ? static_cast<float>(std::min(run.transitionTime / run.transitionDuration, 1.0))
                      : 0.0f;
    return {AnimatorClipInfo{clips[static_cast<std::size_t>(s.clip)], 1.0f - blend}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    if (!IsInTransition(layerIndex)) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layerIndex)];
    auto clips = controller_->animationClips();
    const auto& s = controller_->machine()
                        ->layers()[static_cast<std::size_t>(layerIndex)]
                        .states[static_cast<std::size_t>(run.next.state)];
    if (s.clip < 0) return {};
    float blend = run.transitionDuration > 0
                      ? static_cast<float>(std::min(run.transitionTime / run.transitionDuration, 1.0))
                      : 1.0f;
    return {AnimatorClipInfo{clips[static_cast<std::size_t>(s.clip)], blend}};
}

bool Animator::HasState(int layerIndex, int stateHash) const {
    const AnimatorController* m = controller_ ? controller_->machine() : nullptr;
    int l, s;
    // A negative index answers false without searching; the found indices are not needed.
    return m && layerIndex >= 0 && m->FindState(stateHash, layerIndex, l, s);
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* m = controller_ ? controller_->machine() : nullptr;
    if (!m) return -1;
    for (int i = 0; i < static_cast<int>(m->layers().size()); ++i)
        if (m->layers()[static_cast<std::size_t>(i)].name == layerName) return i;
    return -1;
}

std::string Animator::GetLayerName(int layerIndex) const {
    const AnimatorController* m = controller_ ? controller_->machine() : nullptr;
    if (!m || layerIndex < 0 || layerIndex >= static_cast<int>(m->layers().size())) return {};
    return m->layers()[static_cast<std::size_t>(layerIndex)].name;
}

float Animator::GetLayerWeight(int layerIndex) const {
    return layerIndex >= 0 && layerIndex < layerCount() ? layers_[static_cast<std::size_t>(layerIndex)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex < 0 || layerIndex >= layerCount()) {
        // All bad layer indices share one key, so only the first is logged.
        Warn(-2, "Animator on '" + gameObject().name() + "' has no layer " + std::to_string(layerIndex));
        return;
    }
    // Clamped to 0..1, so 1.5 is stored as 1. The step doesn't read the weight: a layer at 0 still
    // runs its states and fires its events.
    layers_[static_cast<std::size_t>(layerIndex)].weight = Mathf::Clamp01(weight);
}

// ---- the step ----

void Animator::Update(float deltaTime) {
    if (!controller_ || !controller_->machine() || layers_.empty()) return;
    // With speed_ at 0 the clocks stand still, but requests are still applied and transitions
    // without an exit time can still start.
    const float dt = deltaTime * speed_;
    // Event handlers may destroy the object or start the machine over; the step stops there.
    std::shared_ptr<ObjectLiveness> alive = liveness();
    const std::uint64_t serial = serial_;
    // Kept for the step: a handler that sets another controller must not free the machine being stepped.
    const std::shared_ptr<const RuntimeAnimatorController> running = controller_;
    rootLocalMotion_ = Vector3::zero;
    rootYaw_ = 0;
    for (int l = 0; l < layerCount(); ++l) {
        // The liveness flag is tested before serial_, because a destroyed object's members must
        // not be read.
        if (!StepLayer(l, dt) || !alive->alive || serial_ != serial) return;
    }
    const Quaternion rotation = transform().rotation();
    // Clip motion is in the object's local frame; this turns it into world space with the rotation
    // from before this step's own turn.
    deltaPosition_ = rotation * rootLocalMotion_;
    deltaRotation_ = Quaternion::Euler(0, rootYaw_, 0);
    lastDeltaTime_ = deltaTime;
    // Divides by the frame time, not by dt, to give the real speed: a clip of 3 m/s at speed_ 2
    // moves 0.6 m in 0.1 s, which is 6 m/s. A frame of no time gives zero instead of a division by
    // zero.
    velocity_ = deltaTime > 0 ? deltaPosition_ / deltaTime : Vector3::zero;
    angularVelocity_ = deltaTime > 0 ? Vector3(0, rootYaw_ * Mathf::Deg2Rad / deltaTime, 0) : Vector3::zero;

    bool handled = DeliverAnimatorMove();
    if (!alive->alive || serial_ != serial) return;
    // Built-in motion is applied only if no behaviour took the move over, so the object isn't
    // moved twice.
    if (!handled && applyRootMotion_) ApplyBuiltinRootMotion();

    const AnimatorController* m = controller_->machine();
    for (int l = 0; l < layerCount(); ++l) {
        if (!m->layers()[static_cast<std::size_t>(l)].ikPass) continue;
        bool stopped = false;
        VisitOtherBehaviours([&](Behaviour& b) {
            Engine::Guard(&b, [&] { b.OnAnimatorIK(l); });
            // Returning false ends the walk; the same test is kept in stopped so that the
            // remaining layers are skipped too.
            return !(stopped = !alive->alive || serial_ != serial);
        });
        if (stopped) return;
    }
}

// Calls visit on the object's other active behaviours in component order until it returns false. A
// visit that finds the object destroyed must return false, because the loop reads the object's
// components again afterwards.
template <typename Visit>
void Animator::VisitOtherBehaviours(Visit visit) {
    GameObject& object = gameObject();
    const std::uint64_t stamp = object.componentsStamp();
    std::vector<std::uint32_t>& slots = behaviourSlots_.slots;
    // The positions of behaviours are kept between calls and rebuilt only when the component stamp
    // changes, which spares a dynamic_cast per component in each update.
    if (stamp != behaviourSlots_.stamp) {
        slots.clear();
        for (std::size_t i = 0; i < object.components().size(); ++i)
            if (dynamic_cast<Behaviour*>(object.components()[i].get())) slots.push_back(static_cast<std::uint32_t>(i));
        behaviourSlots_.stamp = stamp;
    }
    // The slots hold while the components stay as they were; once a handler adds or destroys one, the walk
    // goes on component by component from where it was, as a walk that never kept the slots would.
    std::size_t next = 0;  // the component after the last one visited
    for (std::size_t k = 0;;) {
        Behaviour* b = nullptr;
        if (object.componentsStamp() == stamp) {
            if (k >= slots.size()) return;
            next = slots[k++];
            // The static_cast holds because this slot was checked under the same stamp. With slots
            // 1 and 3, next is 2 after the first visit, so if that visit adds a component the walk
            // goes on at component 2.
            b = static_cast<Behaviour*>(object.components()[next++].get());
        } else {
            if (next >= object.components().size()) return;
            b = dynamic_cast<Behaviour*>(object.components()[next++].get());
        }
        if (!b || b == this || !b->isActiveAndEnabled()) continue;
        if (!visit(*b)) return;
    }
}

bool Animator::DeliverAnimatorMove() {
    bool handled = false;
    std::shared_ptr<ObjectLiveness> alive = liveness();
    VisitOtherBehaviours([&](Behaviour& b) {
        const std::uint64_t before = Behaviour::baseAnimatorMoveCount();
        Engine::Guard(&b, [&] { b.OnAnimatorMove(); });
        // A call that leaves the count unchanged marks the move as handled. The walk still goes
        // on, so later behaviours get their call too.
        if (Behaviour::baseAnimatorMoveCount() == before) handled = true;
        // Counts as handled, so nothing more is applied to a destroyed object.
        if (!alive->alive) handled = true;
        return alive->alive;
    });
    return handled;
}

void Animator::ApplyBuiltinRootMotion() {
    if (deltaPosition_ != Vector3::zero) MoveRoot(deltaPosition_);
    // Multiplied from the left, so the turn is about the world's up axis even when the object is
    // tilted.
    if (rootYaw_ != 0) transform().set_rotation(deltaRotation_ * transform().rotation());
}

void Animator::MoveRoot(const Vector3& delta) {
    // The character motor slides along what it meets and a dynamic body keeps colliding; only an object
    // without either moves its transform directly.
    RootMotionSink& sink = Sink();
    // The sink comes first and, by returning true, takes the whole move; otherwise the first
    // fitting mover below gets it.
    if (sink && sink(gameObject(), delta, lastDeltaTime_)) return;
    if (auto* motor = GetComponent<CharacterController>(); motor && motor->isActiveAndEnabled()) {
        motor->Move(delta);
        return;
    }
    if (auto* body = GetComponent<Rigidbody>(); body && !body->isKinematic() && lastDeltaTime_ > 0) {
        // The body gets a velocity that covers the move in one frame: 0.1 m in 0.02 s gives 5 m/s.
        // A kinematic body or a frame of no time falls through to the transform.
        Vector3 v = delta / lastDeltaTime_;
        // Motion without height leaves the body's fall to gravity.
        if (delta.y == 0) v.y = body->velocity().y;
        body->set_velocity(v);
        return;
    }
    transform().set_position(transform().position() + delta);
}

bool Animator::StepLayer(int layer, float dt) {
    // A request is applied before the clocks move, so the requested state already advances in this
    // step. The result is false when an event handler ended the step.
    ApplyRequest(layer);
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.next.state >= 0) {
        run.transitionTime += dt;
        const bool done = run.transitionTime >= run.transitionDuration - kTimeEpsilon;
        // The blend splits the root motion: 0.1 s into 0.25 s gives 0.4 to the entering state and
        // 0.6 to the leaving one. Testing done first keeps a duration of 0 out of the division.
        const float blend = done ? 1.0f : static_cast<float>(run.transitionTime / run.transitionDuration);
        if (!Advance(layer, run.current, dt, 1.0f - blend)) return false;
        LayerRun& again = layers_[static_cast<std::size_t>(layer)];
        if (!Advance(layer, again.next, dt, blend)) return false;
        LayerRun& after = layers_[static_cast<std::size_t>(layer)];
        if (done && after.next.state >= 0) {
            // The entered state keeps the clock it gathered during the transition. Its own
            // transitions are looked at from the next update on, as this branch never reaches
            // Evaluate.
            after.current = after.next;
            after.next = Slot{};
            after.transitionTime = after.transitionDuration = 0;
        }
        return true;
    }
    if (!Advance(layer, run.current, dt, 1.0f)) return false;
    // Runs after the clock has moved, so an exit time reached in this update starts its transition
    // now.
    return Evaluate(layer);
}

void Animator::ApplyRequest(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.request == RequestKind::None) return;
    const RequestKind kind = run.request;
    // Cleared before it is carried out, so it takes effect once.
    run.request = RequestKind::None;
    const int state = run.requestState;
    // Negative infinity stands for no start time given. It starts a state at 0, but lets one that
    // is already playing continue.
    const bool keepTime = std::isinf(run.requestTime) && run.requestTime < 0;
    const double start = keepTime ? 0.0 : run.requestTime;
    if (kind == RequestKind::CrossFade) {
        if (run.next.state >= 0) {
            // No interruptions: a cross-fade asked during a transition starts from the state being entered.
            run.current = run.next;
            run.next = Slot{};
        }
        // A fixed duration is in seconds; otherwise it is a share of the current state's length,
        // so 0.25 of a 2 s clip is 0.5 s.
        double seconds =
            run.requestFixed ? run.requestDuration : run.requestDuration * ClipLength(layer, run.current.state);
        // Slots count in clip lengths, so a fixed start in seconds is converted: 0.5 s into a 2 s
        // clip is 0.25. A clip of no length starts at 0.
        double offset =
            run.requestFixed ? (ClipLength(layer, state) > 0 ? start / ClipLength(layer, state) : 0.0) : start;
        if (seconds > 0) {
            StartTransition(layer, state, seconds, offset);
            return;
        }
        // Without a duration the state changes at once. Only a start at exactly 0 counts as fresh,
        // so a start further in doesn't fire the events at the beginning.
        run.current = Slot{state, offset, offset, offset == 0};
        return;
    }
    if (keepTime && run.current.state == state && run.next.state < 0) return;  // already playing: go on
    // Unlike a cross-fade, this drops a running transition and jumps straight to the state.
    run.current = Slot{state, start, start, start == 0};
    run.next = Slot{};
    run.transitionTime = run.transitionDuration = 0;
}

bool Animator::Advance(int layer, Slot& slot, float dt, float rootWeight) {
    const AnimatorController* m = controller_->machine();
    const auto& s = m->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(slot.state)];
    const AnimationClip* clip = s.clip >= 0 ? controller_->ResolveClip(s.clip) : nullptr;
    float stateSpeed = s.speed;
    if (s.speedParameter >= 0) stateSpeed *= values_[static_cast<std::size_t>(s.speedParameter)].f;
    // With dt 0.1 and a state speed of 2, 0.2 s pass; for a clip of 0.8 s that moves the slot by
    // 0.25.
    const double seconds = double{dt} * stateSpeed;
    const double length = clip ? clip->length : 1.0;
    const bool fresh = slot.fresh;
    slot.fresh = false;
    // Together with the new time this gives the span that FireEvents and ExitTimePassed test.
    slot.previous = slot.time;
    if (length > 0) {
        slot.time += seconds / length;
    } else if (seconds > 0) {
        slot.time += 1.0;  // a clip of no length plays through in every update
    }
    // Only the base layer moves the root. During a transition both states add their share: 4 m/s
    // and 2 m/s over 0.1 s at blend 0.25 give 0.3 + 0.05 = 0.35 m.
    if (layer == 0 && clip && rootWeight > 0) {
        rootLocalMotion_ += clip->rootMotion.velocity * static_cast<float>(seconds * rootWeight);
        rootYaw_ += clip->rootMotion.yawRate * static_cast<float>(seconds * rootWeight);
    }
    // A paused or backward clock fires no events, except in the first step of a state entered at
    // its start.
    if (!clip || clip->events.empty() || !(seconds > 0 || fresh)) return true;
    // Held while its events run: a handler may swap the override that owns it.
    std::shared_ptr<const AnimationClip> held = controller_->ResolveShared(s.clip);
    const Slot span = slot;  // the slot may change (or go) under the handlers
    return FireEvents(*held, span, length, fresh);
}

bool Animator::FireEvents(const AnimationClip& clip, const Slot& slot, double length, bool inclusive) {
    std::shared_ptr<ObjectLiveness> alive = liveness();
    const std::uint64_t serial = serial_;
    const double from = slot.previous, to = slot.time;
    // The span leaves out its start and includes its end, so an event on the border fires in one
    // step only. After a step from 0.2 to 0.5 fires the event at 0.5, the next one starts behind
    // it. A fresh state includes its start, so events at 0 are not lost.
    auto passed = [&](double at) {
        return (inclusive ? at >= from - kTimeEpsilon : at > from + kTimeEpsilon) && at <= to + kTimeEpsilon;
    };
    auto fire = [&](const AnimationEvent& e) {
        bool received = false;
        GameObject& object = gameObject();
        // The size is read anew each round because a handler may add or remove components.
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component* c = object.components()[i].get();
            // The call stands left of the ||, so each component gets the message even after
            // another has received it.
            Engine::Guard(c, [&] { received = c->HandleMessage(e.functionName, e.parameter) || received; });
            if (!alive->alive) return false;
        }
        if (!received) {
            AnimationSystem* system = AnimationSystem::Instance();
            // Warns once per clip and event in an engine; without a system there is nothing to
            // remember it, and each miss warns.
            if (!system || system->NoteMissingReceiver(clip.name(), e.functionName))
                Debug::LogWarning("Animation event '" + e.functionName + "' of clip '" + clip.name() +
                                      "' has no receiver on '" + object.name() + "'",
                                  this);
        }
        // Checked after the whole round: components still get this event when one of them resets
        // the machine, but no further event follows.
        return serial_ == serial;
    };
    const double span = length > 0 ? length : 1.0;
    if (!clip.isLooping || length <= 0) {
        for (const AnimationEvent& e : clip.events) {
            // Events of a clip without length all sit at 0, so they fire when the state is entered
            // at its start.
            double at = length > 0 ? e.time / span : 0.0;
            if (at <= 1.0 + kTimeEpsilon && passed(at) && !fire(e)) return false;
        }
        return true;
    }
    // Walks the loops the span touches. From 0.9 to 2.1, an event halfway through the clip is
    // tried at 0.5, 1.5 and 2.5, and only 1.5 lies inside.
    double first = std::max(0.0, std::floor(from));
    double last = std::min(std::floor(to + kTimeEpsilon), first + kMaxLoopsPerStep);
    for (double loop = first; loop <= last; loop += 1.0) {
        for (const AnimationEvent& e : clip.events) {
            double at = loop + e.time / span;
            // An event set later than the clip's end would otherwise fire in the middle of the
            // following loop.
            if (e.time / span > 1.0 + kTimeEpsilon) continue;
            if (passed(at) && !fire(e)) return false;
        }
    }
    return true;
}

bool Animator::Evaluate(int layer) {
    const AnimatorController* m = controller_->machine();
    const auto& def = m->layers()[static_cast<std::size_t>(layer)];
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const AnimationClip* clip = Clip(layer, run.current.state);
    const bool looping = clip && clip->isLooping;
    const AnimatorController::Transition* chosen = nullptr;
    // Transitions from any state are tried before the current state's own, and in each list the
    // first that fits wins, so the order in the controller decides.
    for (const auto& t : def.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.to == run.current.state) continue;
        if (ConditionsHold(t) && (!t.hasExitTime || ExitTimePassed(t, run.current, looping))) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const auto& t : def.states[static_cast<std::size_t>(run.current.state)].transitions) {
            if (ConditionsHold(t) && (!t.hasExitTime || ExitTimePassed(t, run.current, looping))) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return true;
    // Only the taken transition uses up its triggers; one that others wait for stays set.
    for (const auto& c : chosen->conditions)
        if (m->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorControllerParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)].b = false;
    double seconds = chosen->fixedDuration ? chosen->duration : chosen->duration * ClipLength(layer, run.current.state);
    if (seconds > 0) {
        StartTransition(layer, chosen->to, seconds, 0);
    } else {
        // An instant change enters the state fresh. Evaluate runs once a step, so a chain of
        // instant transitions moves one state per update.
        run.current = Slot{chosen->to, 0, 0, true};
    }
    return true;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    const AnimatorController* m = controller_->machine();
    // All conditions must hold. An empty list passes, which leaves the decision to the exit time,
    // if there is one.
    for (const auto& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        const auto type = m->parameters()[static_cast<std::size_t>(c.parameter)].type;
        // Integers are compared as floats, so a value of 3 is greater than a threshold of 2.5.
        const float number = type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimePassed(const AnimatorController::Transition& t, const Slot& slot, bool looping) const {
    const double e = t.exitTime;
    // Above 1 the exit time counts total time; at most 1 it comes round in every loop of a looping clip,
    // and is passed when this update crossed it (a state just entered counts its start).
    if (e > 1.0 || !looping) return slot.time >= e - kTimeEpsilon;
    const bool inclusive = slot.previous <= 0;
    // Finds the first loop whose exit point lies past the previous time. With exit time 0.75 and a
    // step from 1.5 to 1.8, k is 1 and 1.75 has been crossed; in the next step k is 2, and the
    // exit waits for 2.75.
    double k =
        inclusive ? std::ceil(slot.previous - e - kTimeEpsilon) : std::floor(slot.previous - e + kTimeEpsilon) + 1;
    // With exit time 1 and a state just entered at 0, k comes out as -1, which would count the
    // exit as passed at once; held at 0, it waits for 1.0.
    if (k < 0) k = 0;
    return k + e <= slot.time + kTimeEpsilon;
}

void Animator::StartTransition(int layer, int to, double durationSeconds, double offset) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // Started from ApplyRequest, the new state advances in this same step; started from Evaluate,
    // it waits for the next one.
    run.next = Slot{to, offset, offset, offset == 0};
    run.transitionTime = 0;
    run.transitionDuration = durationSeconds;
}

// ---- bones ----

void Animator::SetBoneLocalRotation(HumanBodyBones bone, Quaternion rotation) {
    // Keeps one entry per bone and replaces it when it is set again. The rotation is only stored,
    // and no transform changes here.
    for (auto& [b, r] : boneRotations_) {
        if (b == bone) {
            r = rotation;
            return;
        }
    }
    boneRotations_.emplace_back(bone, rotation);
}

Quaternion Animator::GetBoneLocalRotation(HumanBodyBones bone) const {
    for (const auto& [b, r] : boneRotations_)
        if (b == bone) return r;
    // A bone that was never set, or was cleared by ResetAll, reads as unrotated.
    return Quaternion::identity;
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    if (!avatar_) return nullptr;
    const std::string* path = avatar_->BonePath(bone);
    // The avatar's path is looked up below this object's transform; a bone without a path gives
    // null.
    return path ? transform().Find(*path) : nullptr;
}

}  // namespace kvl
