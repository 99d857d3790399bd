#pragma once

#include <memory>

#include "vehicles/ai/BaseAIVehicleController.h"

namespace kvl {

// A vehicle shown on a preview stage or rendered into a portrait: the record's model out of the shared AI
// template with its paint and body parts, and nothing that moves it, steers it or seats anyone in it.
class DisplayVehicleController : public BaseAIVehicleController {
public:
    /// The display model of the record built from its group's shared template under the parent; null, with
    /// the reason logged, when there is no record, no template, or a template without a traffic car on it.
    static DisplayVehicleController* Generate(std::shared_ptr<kvl::Vehicle> vehicle, Transform& parent);

    ZTConsts::VehicleAITypes AIType() const override { return ZTConsts::VehicleAITypes::Display; }
    /// Keeps the type's model with its paint and body parts and strips the body, the agent and the blob
    /// shadows; a failure is logged and leaves the model as far as it got, stripped all the same.
    void Initialize(std::shared_ptr<kvl::Vehicle> vehicle) override;

private:
    void RemoveMotionAndShadows();
};

}  // namespace kvl
