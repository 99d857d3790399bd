#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A marker model templates may carry; it has no behaviour.
class KeepBonesEmptyScript : public Behaviour {};

}  // namespace kvl
