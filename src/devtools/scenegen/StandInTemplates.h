#pragma once

#include <vector>

#include "engine/scene/Resources.h"

namespace kvl {

// The generic templates that stand in for the character models, weapons, particles and trails a headless run
// has no asset for. Unit tests run without them, so that a missing path still yields null there as callers expect.
class StandInTemplates {
public:
    StandInTemplates() = delete;

    /// The folders served by a stand-in and the template serving each.
    static const std::vector<Resources::PrefixFallback>& Fallbacks();
    /// Serves every missing template of those folders by its stand-in until the engine stops.
    static void InstallFallbacks();
};

}  // namespace kvl
