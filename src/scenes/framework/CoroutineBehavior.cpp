/*
 * Keeps a list of engine routine handles, so that disabling the component stops them and enabling
 * it hands the unfinished ones back to StartRoutine. Starting a routine and enabling the component
 * both prune the list, so finished wrappers can stay in it between those calls.
 */
#include "scenes/framework/CoroutineBehavior.h"

#include "platform/libraries/Guid.h"

namespace kvl {

CoroutineBehavior::Wrapper::Wrapper(RoutineHandle handle) : Id(Guid::NewGuidText()), m_Coroutine(std::move(handle)) {}

bool CoroutineBehavior::Wrapper::IsAlive() const { return m_Coroutine && !m_Coroutine.finished(); }

void CoroutineBehavior::StartPausableCoroutine(Routine routine) {
    RoutineHandle handle = StartRoutine(std::move(routine));
    m_Coroutines.emplace_back(std::move(handle));
    ClearOld();
}

void CoroutineBehavior::ClearOld() {
    // Walks backwards because erase shifts the later elements down, which would make a forward
    // index skip one.
    for (std::size_t i = m_Coroutines.size(); i-- > 0;)
        if (!m_Coroutines[i].IsAlive()) m_Coroutines.erase(m_Coroutines.begin() + static_cast<std::ptrdiff_t>(i));
}

void CoroutineBehavior::Clear() { m_Coroutines = {}; }

void CoroutineBehavior::OnEnable() {
    ClearOld();
    // A copy: a resumed routine may start further pausable routines while we walk.
    std::vector<Wrapper> tracked = m_Coroutines;
    for (const Wrapper& wrapper : tracked)
        if (wrapper.IsAlive()) StartRoutine(wrapper.handle());
}

void CoroutineBehavior::OnDisable() {
    for (const Wrapper& wrapper : m_Coroutines)
        if (wrapper.handle()) StopRoutine(wrapper.handle());
}

}  // namespace kvl
