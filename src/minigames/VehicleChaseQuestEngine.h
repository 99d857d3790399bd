#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The running vehicle chase or follow task of a location. A stand-in until the mini-games land.
class VehicleChaseQuestEngine : public Behaviour {};

}  // namespace kvl
