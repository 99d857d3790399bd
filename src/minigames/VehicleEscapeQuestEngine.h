#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The running vehicle escape task of a location. A stand-in until the mini-games land.
class VehicleEscapeQuestEngine : public Behaviour {};

}  // namespace kvl
