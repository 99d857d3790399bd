#pragma once

#include <cstddef>
#include <functional>

#include "core/consts/ZTConsts.h"

namespace kvl {

// An enemy kind to load ahead: its type and variant. Two are the same enemy when both fields are.
struct PreLoadEnemy {
    ZTConsts::CharacterTypes EnemyType{};
    ZTConsts::CharacterVariants EnemyVariant{};

    friend bool operator==(const PreLoadEnemy&, const PreLoadEnemy&) = default;
};

}  // namespace kvl

template <>
struct std::hash<kvl::PreLoadEnemy> {
    std::size_t operator()(const kvl::PreLoadEnemy& enemy) const noexcept {
        const std::size_t type = std::hash<int>{}(static_cast<int>(enemy.EnemyType));
        return type ^ (std::hash<int>{}(static_cast<int>(enemy.EnemyVariant)) + 0x9e3779b9 + (type << 6) + (type >> 2));
    }
};
