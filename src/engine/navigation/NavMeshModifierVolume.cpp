#include "engine/navigation/NavMeshModifierVolume.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(NavMeshModifierVolume);

namespace {

Vector3 ReadVector(const nlohmann::json& p, const char* key, const Vector3& fallback) {
    auto it = p.find(key);
    if (it == p.end() || !it->is_array() || it->size() != 3) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace

void NavMeshModifierVolume::ApplyDescription(const nlohmann::json& p) {
    center = ReadVector(p, "center", center);
    size = ReadVector(p, "size", size);
    area = p.value("area", area);
}

}  // namespace kvl
