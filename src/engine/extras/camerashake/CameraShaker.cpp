/*
 * Sums the running shakes each step and writes base pose plus offset to the target. Begin saves
 * the base pose when the first shake starts, Step lays the shakes over it, and Restore puts it
 * back once none are left. Before the base is used again, TakeMovedPose compares the target with
 * what was last written and adopts a pose set by other code. The shake system calls Step for the
 * shakers that listed themselves on enable.
 */
#include "engine/extras/camerashake/CameraShaker.h"

#include <algorithm>
#include <cmath>

#include "engine/extras/camerashake/CameraShakeSystem.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Random.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CameraShaker);
KVL2_ENGINE_MODULE(CameraShakeSystem)

namespace {

// How far and how much a shake of strength 1 moves and turns the camera at its peak.
constexpr float kMetresPerStrength = 0.02f;
// A single shake of strength 10 peaks at 0.2 m and 2.5 degrees; running shakes add up.
constexpr float kDegreesPerStrength = 0.25f;
// Frame lengths summed over a shake land a hair short of its duration; the end counts within this.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

CameraShakeSystem* CameraShakeSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<CameraShakeSystem>() : nullptr;
}

void CameraShakeSystem::Add(CameraShaker& shaker) {
    // A shaker listed twice would run its shakes at double speed.
    if (std::find(shakers_.begin(), shakers_.end(), &shaker) == shakers_.end()) shakers_.push_back(&shaker);
}

void CameraShakeSystem::Remove(CameraShaker& shaker) { std::erase(shakers_, &shaker); }

void CameraShakeSystem::AfterLateUpdate(float deltaTime) {
    for (CameraShaker* shaker : shakers_) shaker->Step(deltaTime);
}

// The shake system holds plain pointers, so a listed shaker must come off before its memory goes.
CameraShaker::~CameraShaker() {
    if (registered_)
        if (CameraShakeSystem* system = CameraShakeSystem::Current()) system->Remove(*this);
}

Transform* CameraShaker::targetTransform() const { return target ? target.get() : &transform(); }

// All running shakes share one held pose. If the target changed since the last shake began, the
// old transform gets its pose back and the running shakes move on to the new one.
void CameraShaker::Begin(Shake shake) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("CameraShaker: '" + name() + "' is disabled or its object inactive", this);
        return;
    }
    Transform* t = targetTransform();
    if (holdingPose_ && posed_.get() == t) TakeMovedPose();
    if (!holdingPose_ || posed_.get() != t) {
        if (holdingPose_) Restore();
        basePosition_ = t->localPosition();
        baseRotation_ = t->localRotation();
        posed_ = t;
        holdingPose_ = true;
    }
    shake.direction = Random::onUnitSphere();
    shake.axis = Random::onUnitSphere();
    shakes_.push_back(shake);
}

void CameraShaker::ShakeExplosion3D(float strength, float duration) {
    // The negated test also refuses a NaN duration. A positive duration matters because Step
    // divides by it.
    if (strength == 0 || !(duration > 0)) return;
    Begin(Shake{false, strength, duration, 0, 0, {}, {}});
}

void CameraShaker::ShakeShort3D(float strength, float frequency, int bounces) {
    if (strength == 0 || !(frequency > 0) || bounces <= 0) return;
    // Three bounces at 6 a second last 0.5 s.
    Begin(Shake{true, strength, static_cast<float>(bounces) / frequency, frequency, 0, {}, {}});
}

std::vector<CameraShaker::Running> CameraShaker::running() const {
    std::vector<Running> out;
    out.reserve(shakes_.size());
    for (const Shake& s : shakes_) out.push_back({s.bouncing, s.strength, s.duration, s.frequency});
    return out;
}

// Does nothing until this shaker has written a pose, as there is nothing to compare with before
// that. Clearing wrote_ marks the target's present pose as unshaken.
void CameraShaker::TakeMovedPose() {
    if (!wrote_ || !posed_) return;
    if (posed_->localPosition() == writtenPosition_ && posed_->localRotation() == writtenRotation_) return;
    basePosition_ = posed_->localPosition();
    baseRotation_ = posed_->localRotation();
    wrote_ = false;
}

void CameraShaker::Restore() {
    // Must run while wrote_ is still set; otherwise a pose set by a camera rig since the last step
    // would be overwritten with the old base.
    TakeMovedPose();
    wrote_ = false;
    if (holdingPose_ && posed_) {
        posed_->set_localPosition(basePosition_);
        posed_->set_localRotation(baseRotation_);
    }
    holdingPose_ = false;
    posed_ = nullptr;
}

void CameraShaker::StopAll() {
    shakes_.clear();
    Restore();
}

void CameraShaker::Step(float deltaTime) {
    if (shakes_.empty() || deltaTime <= 0) return;
    TakeMovedPose();
    Vector3 offset;
    float degrees = 0;
    Vector3 axis;
    for (Shake& s : shakes_) {
        s.elapsed += deltaTime;
        // Halfway through, an explosion of strength 10 has an amount of 5 and so moves the target
        // by 0.1 m.
        float left = std::max(0.0f, 1.0f - s.elapsed / s.duration);  // fades linearly to rest
        float wave;
        if (s.bouncing) {
            // The sine starts at 0, so a bounce leaves the rest pose smoothly, and a whole number
            // of bounces ends at 0 again.
            wave = std::sin(2.0f * Mathf::PI * s.frequency * s.elapsed);
        } else {
            s.direction = Random::onUnitSphere();
            wave = 1.0f;
        }
        float amount = s.strength * left * wave;
        offset += s.direction * (amount * kMetresPerStrength);
        degrees += amount * kDegreesPerStrength;
        axis += s.axis;
    }
    std::erase_if(shakes_, [](const Shake& s) { return s.elapsed + kEndTolerance >= s.duration; });
    // The step that ends the last shake writes the base pose itself, so no remainder of the offset
    // stays behind.
    if (shakes_.empty()) {
        Restore();
        return;
    }
    if (!posed_) {  // the target went away; nothing to shake
        shakes_.clear();
        holdingPose_ = false;
        wrote_ = false;
        return;
    }
    // Built from the base, not from the current pose, so that offsets do not pile up from step to
    // step.
    posed_->set_localPosition(basePosition_ + offset);
    // The axes of several shakes may cancel out, and a zero vector gives no axis to turn about.
    Quaternion turn = axis.sqrMagnitude() > 0 ? Quaternion::AngleAxis(degrees, axis) : Quaternion::identity;
    posed_->set_localRotation(baseRotation_ * turn);
    // Read back from the transform rather than kept from the computed values, so that any rounding
    // in the setters is not mistaken for a move by other code.
    writtenPosition_ = posed_->localPosition();
    writtenRotation_ = posed_->localRotation();
    wrote_ = true;
}

void CameraShaker::OnEnable() {
    if (CameraShakeSystem* system = CameraShakeSystem::Current()) {
        system->Add(*this);
        registered_ = true;
    }
}

void CameraShaker::OnDisable() {
    // Restores the pose first, since an unlisted shaker gets no further step to do it.
    StopAll();
    if (registered_)
        if (CameraShakeSystem* system = CameraShakeSystem::Current()) system->Remove(*this);
    registered_ = false;
}

}  // namespace kvl
