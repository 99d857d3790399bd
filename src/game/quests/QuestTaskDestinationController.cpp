/*
 * Turns a level object into a quest destination by taking its id from the object's trimmed name
 * and its collider from the same object, then removing its marker.
 */
#include "game/quests/QuestTaskDestinationController.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/quests/QuestController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestTaskDestinationController);

void QuestTaskDestinationController::Initialize() {
    DestinationId = TrimmedObjectName(gameObject());
    Collider = GetComponent<kvl::Collider>();
    GameObject* placeholder = nullptr;
    for (const auto& child : gameObject().children())
        child->VisitHierarchy(
            [&placeholder](GameObject& object) {
                if (!placeholder && object.name() == "Placeholder") placeholder = &object;
            },
            true);
    // Destroyed after the walk has ended, so the tree does not change while it is visited.
    if (placeholder) Destroy(placeholder);
    isInitialized = true;
}

}  // namespace kvl
