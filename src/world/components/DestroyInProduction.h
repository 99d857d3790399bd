#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Removes its object as soon as it is created: parts that are kept out of the shipped game.
class DestroyInProduction : public Behaviour {
public:
    void Awake() override;
};

}  // namespace kvl
