#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

namespace kvl {

// One destination of a go-to task: the trigger the hero walks into.
class QuestTaskDestinationController : public Behaviour {
public:
    std::string DestinationId;  // the object's trimmed name
    Ref<kvl::Collider> Collider;
    bool isInitialized = false;

    /// Takes its id and collider; the designer's "Placeholder" marker below it goes.
    void Initialize();
};

}  // namespace kvl
