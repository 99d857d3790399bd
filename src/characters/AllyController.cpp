#include "characters/AllyController.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
// Registering a controller copies it, scene reference included, which needs the scene's class.
#include "game/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AllyController);

AllyController& AllyController::Generate(GameObject& object, std::shared_ptr<kvl::Ally> ally) {
    auto& controller = object.AddComponent<AllyController>();
    controller.Char = std::move(ally);
    return controller;
}

}  // namespace kvl
