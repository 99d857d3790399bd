#pragma once

#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/math/Vector3.h"
#include "rules/cards/GameCardSpellTypes.h"

namespace kvl {

// The projectile of a ranged weapon or of a spell: template, special shape, flight and collider timing.
// Never saved; the catalogues rebuild it. Empty ProjectileType means the holder has no projectile.
class ProjectileStats {
public:
    std::string ProjectileType;
    ZTConsts::ProjectileSpecials ProjectileSpecial = ZTConsts::ProjectileSpecials::None;
    float ProjectileSpeed = 0;
    bool IsInstant = false;
    int ProjectilesCount = 0;
    float ProjectilesSpawnRadius = 0;
    float ProjectileSize = 0;
    GameCardSpellTypes::ProjectilePositions ProjectileSpawnPosition = GameCardSpellTypes::ProjectilePositions::Default;
    Vector3 ProjectileSpawnOffset;
    float ProjectileSpawnDelayFactor = 0;
    float ProjectileLifetime = 0;
    float ProjectileColliderDelay = 0;
    std::vector<float> ProjectileColliderDelays;
    float ProjectileColliderLifetime = 0;
    bool IsSpell = false;
    float AoERange = 0;

    /// Whether the projectile is an arrow or a bullet, as the level rules name them.
    bool IsArrowOrBullet() const;
    /// Whether the projectile is an arrow, as the level rules name them.
    bool IsArrow() const;
    /// Area or GranadeStatic.
    bool IsArea() const;
    /// Granade.
    bool IsGranade() const;
    /// Cone, Line or ConeLarge.
    bool IsLine() const;
    /// Any of the area and line shapes (not None, not Granade).
    bool IsAreaOrLine() const;
};

}  // namespace kvl
