#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// Reports that its object has become active: added by a quest task that watches an object, on its first
// active frame.
class GameCutSceneTrigger : public Behaviour {
public:
    Event<int> OnActivated;  // (Id)
    int Id = 0;

    void Start() override {
        if (!OnActivated.empty()) OnActivated.Invoke(Id);
    }
};

}  // namespace kvl
