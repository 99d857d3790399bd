#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A trap of the level: its damage region hurts the characters that touch it.
class TrapController : public Behaviour {};

}  // namespace kvl
