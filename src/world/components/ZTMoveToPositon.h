#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// Moves its object's local position straight to positionTo after a delay. An axis whose use flag is clear
// keeps the coordinate it had on the first frame. On arrival, dontDestroyOnArrival removes this component
// (the object stays) and its absence keeps the component, idle: the option reads the other way round from
// its name, and the templates are authored that way.
class ZTMoveToPositon : public Behaviour {
public:
    float delay = 0;
    Vector3 positionTo;
    float speed = 2.0f;
    float arriveDistance = 0.1f;
    bool dontDestroyOnArrival = false;
    bool useX = true, useY = true, useZ = true;

    void Start() override;
    void Update() override;
    void ApplyDescription(const nlohmann::json& properties) override;
    /// Whether the object has arrived.
    bool arrived() const { return arrived_; }

private:
    bool arrived_ = false;
    float currentDelay_ = 0;
};

}  // namespace kvl
