#include "minigames/chases/VehicleEscapeQuestEngine.h"

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleEscapeQuestEngine);

void VehicleEscapeQuestEngine::Initialize(GameScene&, std::shared_ptr<QuestTaskStatus>, QuestTaskController&) {
    LogHelper::LogDebug("Vehicle escape engine started");
}

void VehicleEscapeQuestEngine::TaskCompleted() { LogHelper::LogDebug("Vehicle escape engine ended"); }

}  // namespace kvl
