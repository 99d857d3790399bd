#pragma once

#include <string_view>

#include "core/consts/EnumTraits.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace kvl {

// A point where guard waves appear: foot guards within 100 m of the hero, or also guard vehicles within
// 400 m. Its editing model is hidden in play.
class GuardsSpawnPosition : public Behaviour {
public:
    enum class GuardsSpawnTypes : int { Characters = 0, VehiclesOrCharacters = 1 };

    GuardsSpawnTypes SpawnType = GuardsSpawnTypes::Characters;
    Ref<Transform> SpawnPosition;  // where the guards appear; the point's own object when unset

    /// Where the guards appear.
    Vector3 Position() const { return SpawnPosition ? SpawnPosition->position() : transform().position(); }
    /// The reach of the point: 100 m for foot guards, 400 m for one that also sends vehicles.
    float Reach() const { return SpawnType == GuardsSpawnTypes::Characters ? 100.0f : 400.0f; }

    void Awake() override;
};

template <>
struct EnumTraits<GuardsSpawnPosition::GuardsSpawnTypes> {
    static constexpr std::string_view typeName = "GuardsSpawnTypes";
    static constexpr EnumEntry<GuardsSpawnPosition::GuardsSpawnTypes> entries[] = {
        {GuardsSpawnPosition::GuardsSpawnTypes::Characters, "Characters"},
        {GuardsSpawnPosition::GuardsSpawnTypes::VehiclesOrCharacters, "VehiclesOrCharacters"}};
};

}  // namespace kvl
