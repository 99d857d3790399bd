#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;
class SkinnedMeshRenderer;

// The record on a merged renderer's object of the renderers it replaced, so that merging the model again
// (after its parts were switched anew) starts from the parts as they are, not from the old merge.
class SkinnedMeshCombination : public Component {
public:
    /// The renderers whose meshes went in, switched off by the merge.
    std::vector<Ref<SkinnedMeshRenderer>> sources;
};

// Merges the skinned meshes a model shows into one skinned renderer, so that a character put together from
// many parts costs one draw. The merged mesh keeps every source vertex in its own mesh space: each source
// bone enters the merged bone list with the bind pose that source gave it, so a bone two parts bind
// differently is listed once per bind pose, and a part without bone weights is bound wholly to its own
// object (bind pose identity), which moves it exactly as its renderer did.
class SkinnedMeshCombiner {
public:
    /// Name of the merged renderer's object, the model's first child.
    static constexpr const char* CombinedObjectName = "CombinedSkinnedMesh";

    /// Merges the enabled skinned renderers with a mesh on active objects below the model into one renderer
    /// (one submesh per material, in the order first met) and switches them off. An earlier merge of the
    /// model is undone first. A renderer whose mesh is inconsistent (weights, bones or indices out of
    /// range) is left as it was, with a warning. Returns the merged renderer, or null with nothing to merge.
    static SkinnedMeshRenderer* Combine(GameObject& model);
    /// Undoes a merge of the model: the replaced renderers on again, the merged object gone. Whether one was.
    static bool Separate(GameObject& model);
};

}  // namespace kvl
