#include "core/helpers/DeveloperTraces.h"

namespace {

// A test program is a developer's program whatever the build type: the developer traces its tests read are written
// in a Release build too (tests/core/LogHelperTest.cpp checks the shipped default on its own).
const bool tracesOn = (kvl::DeveloperTraces::SetOn(true), true);

}  // namespace
