#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A placeholder of enemy test scenes; it does nothing.
class ZTestEnemies : public Behaviour {};

}  // namespace kvl
