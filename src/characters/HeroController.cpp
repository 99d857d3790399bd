#include "characters/HeroController.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
// Registering a controller copies it, scene reference included, which needs the scene's class.
#include "game/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroController);

HeroController& HeroController::Generate(Transform* parent, std::shared_ptr<kvl::Hero> hero, Vector3 position,
                                         Quaternion rotation) {
    GameObject& object = parent ? GameObject::Create("Hero", parent) : GameObject::Create("Hero");
    object.transform().set_position(position);
    object.transform().set_rotation(rotation);
    object.AddComponent<CharacterController>();
    auto& controller = object.AddComponent<HeroController>();
    controller.Char = std::move(hero);
    controller.Visual = &object.AddChild("Visual");
    return controller;
}

void HeroController::InitCharacterController(float stepOffset, float slopeLimit) {
    CharacterController* capsule = GetComponent<CharacterController>();
    if (!capsule) capsule = &gameObject().AddComponent<CharacterController>();
    capsule->set_stepOffset(stepOffset);
    capsule->set_slopeLimit(slopeLimit);
}

}  // namespace kvl
