#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Behaviour.h"

namespace kvl {

// A camera's light post-processing stack for phones (state only): whether it runs is all the game reads.
class PostProcessing : public Behaviour {
public:
    /// Reads enabled.
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
