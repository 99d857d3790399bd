#pragma once

#include <functional>

#include "engine/object/Behaviour.h"

namespace kvl {

// Tells whoever set the actions when its object is enabled or disabled.
class SceneObjectEnableListener : public Behaviour {
public:
    std::function<void()> Enabled;
    std::function<void()> Disabled;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kvl
