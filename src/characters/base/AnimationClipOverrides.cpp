/*
 * Finds and swaps clips by a linear walk over the pairs, comparing base clip names; a pair without
 * a base clip is passed over, and Set never adds a pair.
 */
#include "characters/base/AnimationClipOverrides.h"

#include "engine/animation/AnimationClip.h"

namespace kvl {

std::shared_ptr<const AnimationClip> AnimationClipOverrides::Get(std::string_view name) const {
    for (const auto& [base, replacement] : *this)
        if (base && base->name() == name) return replacement;
    return nullptr;
}

bool AnimationClipOverrides::Set(std::string_view name, std::shared_ptr<const AnimationClip> clip) {
    for (auto& [base, replacement] : *this) {
        if (base && base->name() == name) {
            replacement = std::move(clip);
            return true;
        }
    }
    return false;
}

}  // namespace kvl
