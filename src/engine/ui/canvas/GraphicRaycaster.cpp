/*
 * Keeps the UI events module's raycaster list in step with this component: enabling adds it,
 * disabling takes it off.
 */
#include "engine/ui/canvas/GraphicRaycaster.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/events/UIEventsModule.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GraphicRaycaster);

void GraphicRaycaster::OnEnable() { UIEventsModule::Current().AddRaycaster(*this); }
void GraphicRaycaster::OnDisable() { UIEventsModule::Current().RemoveRaycaster(*this); }

}  // namespace kvl
