#include "core/helpers/DeveloperTraces.h"

namespace kvl {

namespace {

// Constant-initialised, so that a static initialiser of another file may set it before anything logs.
constinit bool tracesOn = DeveloperTraces::ByDefault;

}  // namespace

bool DeveloperTraces::On() { return tracesOn; }

void DeveloperTraces::SetOn(bool on) { tracesOn = on; }

}  // namespace kvl
