/*
 * Merges the friction or bounce values of two surfaces into one, and builds materials from JSON
 * for the asset registration at the end. Both the parser and the merge work on the same four
 * combine modes, so a new mode needs a name in ReadCombine and a case in Combine.
 */
#include "engine/physics/colliders/PhysicMaterial.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetKinds.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // The larger enumerator wins, so swapping the surfaces changes nothing: 0.5 with Average
    // against 0.4 with Multiply gives 0.2. Reordering the enum would change which mode wins.
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

namespace {

PhysicMaterialCombine ReadCombine(const nlohmann::json& node, const char* key) {
    // Callers get this value if ReadEnum writes nothing.
    PhysicMaterialCombine combine = PhysicMaterialCombine::Average;
    description::ReadEnum(node, key,
                          {std::pair{"Average", PhysicMaterialCombine::Average},
                           {"Minimum", PhysicMaterialCombine::Minimum},
                           {"Multiply", PhysicMaterialCombine::Multiply},
                           {"Maximum", PhysicMaterialCombine::Maximum}},
                          combine);
    return combine;
}

std::shared_ptr<PhysicMaterial> ParsePhysicMaterial(const nlohmann::json& node) {
    auto m = std::make_shared<PhysicMaterial>();
    // The fallbacks repeat the header's initialisers and must change with them. They cover absent
    // keys only; a value of the wrong type throws.
    m->dynamicFriction = node.value("dynamicFriction", 0.6f);
    m->staticFriction = node.value("staticFriction", 0.6f);
    m->bounciness = node.value("bounciness", 0.0f);
    m->frictionCombine = ReadCombine(node, "frictionCombine");
    m->bounceCombine = ReadCombine(node, "bounceCombine");
    return m;
}

}  // namespace

KVL2_ASSET_KIND(PhysicMaterial, ParsePhysicMaterial)

}  // namespace kvl
