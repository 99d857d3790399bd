#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// A one-shot area that reports the hero's arrival and removes itself.
class GameFocusOnObject : public Behaviour {
public:
    Event<GameFocusOnObject&> OnActivated;
    std::string FocusObjectId;  // scene data for the scene's handler
    bool AllowRespawn = false;
    Ref<GameObject> FocusObject;

    void Awake() override;
};

}  // namespace kvl
