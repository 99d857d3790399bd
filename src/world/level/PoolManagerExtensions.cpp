/*
 * Releases effects by deactivating their objects, at once or after a delay. The immediate forms
 * need no scene, while the delayed ones and the cancel go through the pool of the current
 * GameScene, looked up afresh on each call.
 */
#include "world/level/PoolManagerExtensions.h"

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "game/scene/GameScene.h"
#include "world/level/PoolManager.h"

namespace kvl {

namespace {
PoolManager* ScenePool() { return GameScene::Instance ? GameScene::Instance->Pool.get() : nullptr; }
}  // namespace

void PoolManagerExtensions::DestroyFromPool(GameObject& object) { object.SetActive(false); }

void PoolManagerExtensions::DestroyFromPool(Component& component) { component.gameObject().SetActive(false); }

RoutineHandle PoolManagerExtensions::DestroyFromPool(GameObject& object, float delay) {
    PoolManager* pool = ScenePool();
    // The pool's object must be active in the hierarchy as well as present; otherwise nothing is
    // scheduled, and the empty handle returned is one that StopRelease accepts.
    if (!pool || !pool->gameObject().activeInHierarchy()) return {};
    return pool->DestroyFromPool(object, delay);
}

RoutineHandle PoolManagerExtensions::DestroyFromPool(Component& component, float delay) {
    return DestroyFromPool(component.gameObject(), delay);
}

void PoolManagerExtensions::StopRelease(const RoutineHandle& handle) {
    if (!handle) return;
    if (PoolManager* pool = ScenePool()) pool->StopRelease(handle);
}

}  // namespace kvl
