#include "engine/runtime/EngineStatics.h"

#include <vector>

namespace kvl {

namespace {
// Built on first use, so that registrations from other files' static initialisers find it ready.
std::vector<EngineStatics::Reset>& Resets() {
    static std::vector<EngineStatics::Reset> resets;
    return resets;
}
}  // namespace

bool EngineStatics::Register(Reset reset) {
    if (reset) Resets().push_back(reset);
    return true;
}

void EngineStatics::ResetAll() {
    for (Reset reset : Resets()) reset();
}

}  // namespace kvl
