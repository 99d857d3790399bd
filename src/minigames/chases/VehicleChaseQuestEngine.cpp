#include "minigames/chases/VehicleChaseQuestEngine.h"

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleChaseQuestEngine);

void VehicleChaseQuestEngine::Initialize(GameScene&, std::shared_ptr<QuestTaskStatus>, QuestTaskController&) {
    LogHelper::LogDebug("Vehicle chase engine started");
}

void VehicleChaseQuestEngine::TaskCompleted() { LogHelper::LogDebug("Vehicle chase engine ended"); }

}  // namespace kvl
