#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Removes its object as soon as it is created: a template's editor-only parts.
class DestroyOnAwake : public Behaviour {
public:
    void Awake() override;
};

}  // namespace kvl
