/*
 * Both components take their object out of the scene on Awake, without any condition.
 */
#include "world/DestroyOnAwake.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DestroyOnAwake);
KVL2_REGISTER_COMPONENT(DestroyInProduction);

namespace {
void Remove(GameObject& object) {
    // Switched off first, so the object is already inactive whenever the destruction takes effect.
    object.SetActive(false);
    Destroy(&object);
}
}  // namespace

void DestroyOnAwake::Awake() { Remove(gameObject()); }

void DestroyInProduction::Awake() { Remove(gameObject()); }

}  // namespace kvl
