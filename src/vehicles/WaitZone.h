#pragma once

#include "core/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

// The stop zone of a traffic lane or crossing, on a trigger tagged "WaitZone". Until the traffic lands a
// zone is opened and closed by whoever holds it.
class WaitZone : public Behaviour {
public:
    ZTConsts::TrafficTypes type = ZTConsts::TrafficTypes::Pedestrian;
    Ref<WaitZone> opposite;  // the zone on the other side of the crossing, or none
    bool canPass = false;

    /// Whether passing is allowed now.
    bool CanPass() const { return canPass; }
};

}  // namespace kvl
