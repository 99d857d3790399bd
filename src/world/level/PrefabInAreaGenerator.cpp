/*
 * Spawns randomly chosen templates at a steady pace inside a disc around the object. Start turns
 * the duration and count into an interval, Update adds up frame time against it, and CreateOne
 * places a copy and pays one interval back. A "ResetEffect" message zeroes the counters and so
 * begins a new run with the same interval.
 */
#include "world/level/PrefabInAreaGenerator.h"

#include <cmath>

#include "core/context/ZTGameContext.h"
#include "core/helpers/ZTHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PrefabInAreaGenerator);

namespace {
float Uniform(float min, float max) { return min + static_cast<float>(ZTGameContext::Rnd.NextDouble()) * (max - min); }
}  // namespace

void PrefabInAreaGenerator::Start() {
    // The count is a divisor below, so zero or less becomes 1. With the defaults, 3 times over 1
    // second, the interval is about 0.33 s.
    if (thisManyTimes <= 0) thisManyTimes = 1;
    trigger_ = overThisTime / static_cast<float>(thisManyTimes);
}

bool PrefabInAreaGenerator::HandleMessage(std::string_view message, const std::any&) {
    if (message != "ResetEffect") return false;
    ResetEffect();
    return true;
}

void PrefabInAreaGenerator::ResetEffect() {
    timeCounter_ = 0;
    effectCounter_ = 0;
    // Only children are destroyed; copies made with detachToWorld are not under the generator and
    // stay.
    for (const auto& child : gameObject().children()) Destroy(child.get());
}

void PrefabInAreaGenerator::Update() {
    timeCounter_ += Time::deltaTime();
    if (timeCounter_ > trigger_ && effectCounter_ <= thisManyTimes && !createThis.empty()) CreateOne();
}

void PrefabInAreaGenerator::CreateOne() {
    rndNr_ = ZTGameContext::Rnd.Next(0, static_cast<int>(createThis.size()));
    auto angle = Uniform(0, 6.28318530718f);
    // The square root spreads copies evenly over the area instead of crowding the centre: a draw
    // of 0.25 gives half the radius, so a quarter of the copies land in the inner quarter of the
    // area.
    float reach = std::sqrt(Uniform(0, 1));
    Vector3 offset(std::cos(angle) * reach * radius, yFixed != 0 ? yFixed : Uniform(-yWidth / 2, yWidth / 2),
                   std::sin(angle) * reach * radius);
    if (!(allUseSameRotation && allRotationDecided_)) {
        xRotCur_ = Uniform(-xRotMax, xRotMax);
        yRotCur_ = Uniform(-yRotMax, yRotMax);
        zRotCur_ = Uniform(-zRotMax, zRotMax);
        allRotationDecided_ = true;
    }
    const GameObject* prefab = createThis[static_cast<std::size_t>(rndNr_)].get();
    // An empty slot still uses up its turn, since the time and the count below advance either way.
    if (prefab) {
        Quaternion rotation = transform().rotation() * Quaternion::Euler(xRotCur_, yRotCur_, zRotCur_);
        // A non-zero fixedRotation replaces both the generator's rotation and the random angles.
        if (fixedRotation.sqrMagnitude() > 0) rotation = Quaternion::Euler(fixedRotation);
        GameObject* made = nullptr;
        if (detachToWorld) {
            // Placed where a child would be, but outside the generator.
            made = &Instantiate(*prefab, transform().TransformPoint(offset), rotation);
        } else {
            made = &Instantiate(*prefab, &transform());
            made->transform().set_localPosition(offset);
            made->transform().set_localRotation(rotation);
        }
        bool keepSound = ZTGameContext::RndPct(pctAudioEnabled) && ZTHelper::IsSoundOn();
        if (!keepSound)
            for (AudioSource* source : made->GetComponentsInChildren<AudioSource>(true)) source->set_enabled(false);
    }
    // Subtracting keeps the overshoot: 0.40 s against an interval of 0.33 s leaves 0.07 s towards
    // the next copy.
    timeCounter_ -= trigger_;
    ++effectCounter_;
}

}  // namespace kvl
