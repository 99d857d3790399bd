#pragma once

#include <memory>

#include "core/saves/JsonMembers.h"

namespace kvl {

// The hero's own attribute block: the points the player assigned on top of a base of 10. Only the points
// are saved; the attributes are derived on every read.
class CharStats {
public:
    static constexpr int BaseStr = 10;
    static constexpr int BaseDex = 10;
    static constexpr int BaseInt = 10;
    static constexpr int BaseCon = 10;

    int UserStr = 0;
    int UserDex = 0;
    int UserInt = 0;
    int UserCon = 0;

    /// Strength: the assigned points plus the base.
    int Str() const { return UserStr + BaseStr; }
    /// Dexterity: the assigned points plus the base.
    int Dex() const { return UserDex + BaseDex; }
    /// Intelligence: the assigned points plus the base.
    int Int() const { return UserInt + BaseInt; }
    /// Constitution: the assigned points plus the base.
    int Con() const { return UserCon + BaseCon; }

    /// A new block with the same four points.
    std::shared_ptr<CharStats> Clone() const;
    /// A new block whose points are these scaled by factor in single precision, halves to even; a result
    /// outside the int range throws std::overflow_error.
    std::shared_ptr<CharStats> CloneWithFactor(float factor) const;

    KVL2_JSON_RECORD(CharStats, KVL2_KEY(UserStr, "st"), KVL2_KEY(UserDex, "dx"), KVL2_KEY(UserInt, "in"),
                     KVL2_KEY(UserCon, "cn"))
};

}  // namespace kvl
