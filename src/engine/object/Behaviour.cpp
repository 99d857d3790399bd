/*
 * Ties a behaviour's switch, copying, destruction and routines to its game object and the running
 * engine. Enabling is handed to the object to act on, while routines live in the engine's
 * scheduler, keyed by the behaviour that started them.
 */
#include "engine/object/Behaviour.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"

namespace kvl {

namespace {
std::uint64_t baseAnimatorMoves = 0;
}  // namespace

// An override that also calls this base version still raises the count, so it does not register as
// taking over.
void Behaviour::OnAnimatorMove() { ++baseAnimatorMoves; }

std::uint64_t Behaviour::baseAnimatorMoveCount() { return baseAnimatorMoves; }

// A copy is of the same class, so it overrides the same hooks.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_), hooks_(other.hooks_) {
    // The hook lists and Start state are not copied: started_, dispatchSeq_ and the slots keep
    // their defaults, so the copy begins unlisted and unstarted.
    isBehaviour_ = true;
}

Behaviour::~Behaviour() {
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    // Freed without being destroyed through the engine (its object dropped outright): leave the lists.
    if (dispatchSeq_ != 0) engine.Unregister(*this);
    engine.routines().StopAll(*this);
}

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is set before this call, so the refresh sees the new value; unattached, only the
    // flag changes.
    if (attached()) gameObject().RefreshComponent(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Only the object's state is tested, not enabled_, so a switched-off behaviour on an active
    // object can still start routines.
    if (!gameObject().activeInHierarchy() || !gameObject().lifecycleLive()) {
        Debug::LogError("Routine couldn't be started because the object '" + gameObject().name() + "' is inactive",
                        this);
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StartRoutine(const RoutineHandle& handle) {
    if (!gameObject().activeInHierarchy() || !gameObject().lifecycleLive()) {
        Debug::LogError("Routine couldn't be started because the object '" + gameObject().name() + "' is inactive",
                        this);
        return;
    }
    Engine::Current().routines().Restart(*this, handle);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { Engine::Current().routines().Stop(handle); }

void Behaviour::StopAllRoutines() { Engine::Current().routines().StopAll(*this); }

}  // namespace kvl
