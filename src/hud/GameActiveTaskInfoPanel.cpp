/*
 * Keeps the active task as it was at the last load, and counts loads and counter updates.
 */
#include "hud/GameActiveTaskInfoPanel.h"

#include "core/ZTContext.h"
#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameActiveTaskInfoPanel);

void GameActiveTaskInfoPanel::LoadActiveTask() {
    Task = ZTContext::ActiveTask();
    ++Loads;
}

void GameActiveTaskInfoPanel::UpdateCount(bool) { ++CountUpdates; }

}  // namespace kvl
