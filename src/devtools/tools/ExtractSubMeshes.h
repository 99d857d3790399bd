#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"

namespace kvl {

class Mesh;

// Splits its object's mesh into one child object per submesh when its editor switches are set, as the
// scene aids are drawn: the render mesh into mesh-filter children, the collider mesh likewise.
class ExtractSubMeshes : public Behaviour {
public:
    bool activateRenderMesh = false;
    bool activateColliderMesh = false;
    /// The mesh being split.
    std::shared_ptr<const Mesh> mesh;
    /// The triangle indices of the submesh being split.
    std::vector<int> subMeshTris;

    void OnGUI() override;
    /// A new mesh of the triangles of the mesh being split, each vertex taken once with its colour and
    /// coordinate sets; index is not used.
    std::shared_ptr<Mesh> CreateMesh(const std::vector<int>& triangles, int index);

private:
    void Split(std::shared_ptr<const Mesh> source, const char* namePart);
};

}  // namespace kvl
