/*
 * Forwards the enable and disable callbacks to two optional actions.
 */
#include "world/components/SceneObjectEnableListener.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SceneObjectEnableListener);

void SceneObjectEnableListener::OnEnable() {
    // Calling an empty std::function throws, hence the test.
    if (Enabled) Enabled();
}

void SceneObjectEnableListener::OnDisable() {
    if (Disabled) Disabled();
}

}  // namespace kvl
