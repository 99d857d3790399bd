#pragma once

#include <memory>

#include "engine/object/Behaviour.h"
#include "rules/LocationCharsInfo.h"

namespace kvl {

// The guards of a location and the wanted level. Until it lands it keeps the population it was given.
class GuardsManager : public Behaviour {
public:
    /// Prepares the guards of the location's population (null: a location without population).
    void Initialize(std::shared_ptr<LocationCharsInfo> locationInfo) {
        ++initializations_;
        LocationInfo = std::move(locationInfo);
    }

    /// The population given last.
    std::shared_ptr<LocationCharsInfo> LocationInfo;
    /// How often Initialize ran.
    int Initializations() const { return initializations_; }

private:
    int initializations_ = 0;
};

}  // namespace kvl
