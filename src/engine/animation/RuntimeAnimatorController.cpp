/*
 * Walks the machine's clip indices and resolves each through the subclass's ResolveShared, so
 * entry i belongs to machine clip i; without a machine the list is empty.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include "engine/animation/AnimatorController.h"

namespace kvl {

std::vector<std::shared_ptr<const AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    if (const AnimatorController* m = machine()) {
        out.reserve(m->clips().size());
        for (int i = 0; i < static_cast<int>(m->clips().size()); ++i) out.push_back(ResolveShared(i));
    }
    return out;
}

}  // namespace kvl
