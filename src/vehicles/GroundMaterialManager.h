#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The surface types the vehicles' tires read. A stand-in until vehicle physics lands.
class GroundMaterialManager : public Behaviour {};

}  // namespace kvl
