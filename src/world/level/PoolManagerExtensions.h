#pragma once

#include "engine/runtime/Routine.h"

namespace kvl {

class Component;
class GameObject;

// Releases of any object or component to the current game scene's pool.
class PoolManagerExtensions {
public:
    /// Deactivates the object at once.
    static void DestroyFromPool(GameObject& object);
    /// Deactivates the component's object at once.
    static void DestroyFromPool(Component& component);
    /// Schedules the release on the scene's pool; nothing (an empty handle) without a scene or pool, so the
    /// object then stays active.
    static RoutineHandle DestroyFromPool(GameObject& object, float delay);
    /// The same for the component's object, and only while the pool's object is active.
    static RoutineHandle DestroyFromPool(Component& component, float delay);
    /// Cancels a pending release scheduled here (nothing for an empty handle or without a pool).
    static void StopRelease(const RoutineHandle& handle);
};

}  // namespace kvl
