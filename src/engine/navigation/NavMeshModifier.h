#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Changes how an object's sources (and its children's) enter the navigation bake: left out, or with
// another area.
class NavMeshModifier : public Behaviour {
public:
    bool ignoreFromBuild = false;
    bool overrideArea = false;
    int area = 0;

    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
