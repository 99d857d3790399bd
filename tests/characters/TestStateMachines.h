#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace kvl::testing {

// A one-state machine with the parameters given, so that a test reads back what a character set on it.
inline std::shared_ptr<AnimatorController> MachineWith(
    const std::vector<std::pair<std::string, AnimatorControllerParameterType>>& parameters) {
    auto controller = std::make_shared<AnimatorController>();
    for (const auto& [name, type] : parameters) controller->AddParameter(name, type);
    AnimatorController::Layer layer;
    layer.name = "Base Layer";
    layer.states.push_back({});
    layer.states[0].name = "Idle";
    controller->AddLayer(layer);
    return controller;
}

}  // namespace kvl::testing
