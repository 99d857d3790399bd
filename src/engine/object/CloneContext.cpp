#include "engine/object/CloneContext.h"

namespace kvl {

namespace {
CloneContext* current = nullptr;
}

CloneContext::CloneContext() : previous_(current) { current = this; }

CloneContext::~CloneContext() { current = previous_; }

CloneContext* CloneContext::Current() { return current; }

Object* CloneContext::Map(Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
}

void CloneContext::Finish() {
    // Fix-ups copy references themselves; they must not queue further fix-ups.
    current = previous_;
    auto fixups = std::move(fixups_);
    for (auto& fixup : fixups) fixup(*this);
}

}  // namespace kvl
