/*
 * Binds a track's events to one actor by switching their enabled state with it. The events are
 * looked up afresh on each call, so one added later keeps its own state until the next SetActor.
 */
#include "engine/extras/cutscenes/CutsceneActorGroup.h"

#include "engine/extras/cutscenes/CutsceneItems.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CutsceneActorGroup);

GameObject* CutsceneActorGroup::actorObject() const { return actor_ ? &actor_->gameObject() : nullptr; }

void CutsceneActorGroup::SetActor(Transform* actor) {
    actor_.Reset(actor);
    for (CutsceneActorEvent* e : actorEvents()) e->set_enabled(actor != nullptr);
}

std::vector<CutsceneActorEvent*> CutsceneActorGroup::actorEvents() const {
    return gameObject().GetComponentsInChildren<CutsceneActorEvent>(true);
}

// An actor bound before Awake stays; otherwise the events start disabled.
void CutsceneActorGroup::Awake() {
    if (!actor_) SetActor(nullptr);
}

}  // namespace kvl
