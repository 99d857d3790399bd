#pragma once

#include "rules/characters/AIStats.h"

namespace kvl {

// Conversions between the traffic's road speeds and the navigation agents' speeds.
class TrafficSystemHelper {
public:
    /// A road speed in km/h as a navigation-agent speed.
    static constexpr float GetAgentSpeedFromKPH(float kph) { return kph * AIVehicleStats::AgentSpeedPerKph; }
};

}  // namespace kvl
