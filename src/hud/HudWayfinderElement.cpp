#include "hud/HudWayfinderElement.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HudWayfinderElement);

// The marker the scene puts on the objects of tasks, locations and merchants.
KVL2_TEMPLATE("GameScene/Minimap/HudGenericMarker", [](GameObject& root) { root.AddComponent<HudWayfinderElement>(); });

}  // namespace kvl
