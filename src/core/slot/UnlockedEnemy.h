#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "rules/characters/Enemy.h"

namespace kvl {

// An enemy the hero has killed at least once: a stripped copy of it, which the shops offer for hire.
// Its identity is the character's id.
class UnlockedEnemy {
public:
    std::shared_ptr<Enemy> Char;
    ZTConsts::AllyRarities Rarity = ZTConsts::AllyRarities::A_Peasant;

    /// Same character id; two entries without a character are equal.
    bool Equals(const UnlockedEnemy& other) const {
        if (!Char || !other.Char) return !Char && !other.Char;
        return Char->CharId == other.Char->CharId;
    }
    /// The hash of the character's id (0 without a character).
    std::size_t GetHashCode() const { return Char ? std::hash<std::string>{}(Char->CharId) : 0; }

    friend bool operator==(const UnlockedEnemy& a, const UnlockedEnemy& b) { return a.Equals(b); }

    KVL2_JSON_RECORD(UnlockedEnemy, KVL2_KEY(Char, "c"), KVL2_KEY(Rarity, "r"))
};

}  // namespace kvl

template <>
struct std::hash<kvl::UnlockedEnemy> {
    std::size_t operator()(const kvl::UnlockedEnemy& unlocked) const noexcept { return unlocked.GetHashCode(); }
};
