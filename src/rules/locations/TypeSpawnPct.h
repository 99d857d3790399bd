#pragma once

#include "core/consts/ZTConsts.h"

namespace kvl {

// One weighted entry of a spawn pool over character or vehicle types: an entry of weight n counts n times in a
// uniform draw. Vehicle entries keep the random variant, which their readers ignore. Never saved.
template <typename T>
class TypeSpawnPct {
public:
    T Type{};
    int SpawnFactor = 0;
    ZTConsts::CharacterVariants CharVariant = ZTConsts::CharacterVariants::random;

    /// An entry whose variant is left to the reader (random).
    TypeSpawnPct(T type, int spawnFactor) : Type(type), SpawnFactor(spawnFactor) {}
    /// An entry of one fixed variant.
    TypeSpawnPct(T type, int spawnFactor, ZTConsts::CharacterVariants charVariant)
        : Type(type), SpawnFactor(spawnFactor), CharVariant(charVariant) {}

    bool operator==(const TypeSpawnPct&) const = default;
};

}  // namespace kvl
