#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace kvl {

// A scene component whose timed routines survive a disable and enable: disabling stops them where they
// stand, enabling starts the unfinished ones again from there (the rest of an interrupted wait is not served).
class CoroutineBehavior : public Behaviour {
public:
    // One tracked routine: the engine's handle, which keeps the routine's position while it is stopped.
    class Wrapper {
    public:
        explicit Wrapper(RoutineHandle handle);
        /// False once the wrapped routine has finished (or never started).
        bool IsAlive() const;
        /// A new GUID in its 36-character text form; nothing looks routines up by it.
        std::string Id;
        /// The engine's handle of the routine.
        const RoutineHandle& handle() const { return m_Coroutine; }

    private:
        RoutineHandle m_Coroutine;
    };

    /// Starts a routine that is stopped on disable and resumed on enable; prunes finished ones afterwards.
    void StartPausableCoroutine(Routine routine);
    /// Drops every finished wrapper, from the last to the first.
    void ClearOld();
    /// Forgets every wrapper; the routines go on untracked.
    void Clear();
    /// The tracked routines in the order they were started.
    const std::vector<Wrapper>& coroutines() const { return m_Coroutines; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<Wrapper> m_Coroutines;
};

}  // namespace kvl
