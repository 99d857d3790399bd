#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class CutsceneActorEvent;
class GameObject;
class Transform;

// A track of a cutscene bound to one actor: the CutsceneActorEvents below it act on that actor. A group
// without an actor disables its events, so that nothing acts on nobody.
class CutsceneActorGroup : public Behaviour {
public:
    /// The actor's transform, or null.
    Transform* actor() const { return actor_.get(); }
    /// The actor's object, or null.
    GameObject* actorObject() const;
    /// Binds the group to an actor (null unbinds it), enabling or disabling its events to match.
    void SetActor(Transform* actor);
    /// The group's events, in hierarchy order.
    std::vector<CutsceneActorEvent*> actorEvents() const;

    void Awake() override;

private:
    Ref<Transform> actor_;
};

}  // namespace kvl
