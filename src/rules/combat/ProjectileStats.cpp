/*
 * Sorts a projectile into kinds by two independent fields: the template name, judged by
 * LevelHelper, and the special shape, matched against fixed groups. Nothing is cached, so the
 * answers follow the fields as they stand.
 */
#include "rules/combat/ProjectileStats.h"

#include "rules/locations/LevelHelper.h"

namespace kvl {

bool ProjectileStats::IsArrowOrBullet() const {
    // An empty type answers false before LevelHelper is asked, since the holder has no projectile.
    return !ProjectileType.empty() && LevelHelper::IsArrowOrBullet(ProjectileType);
}

bool ProjectileStats::IsArrow() const { return !ProjectileType.empty() && LevelHelper::IsArrow(ProjectileType); }

bool ProjectileStats::IsArea() const {
    return ProjectileSpecial == ZTConsts::ProjectileSpecials::Area ||
           ProjectileSpecial == ZTConsts::ProjectileSpecials::GranadeStatic;
}

bool ProjectileStats::IsGranade() const { return ProjectileSpecial == ZTConsts::ProjectileSpecials::Granade; }

bool ProjectileStats::IsLine() const {
    return ProjectileSpecial == ZTConsts::ProjectileSpecials::Cone ||
           ProjectileSpecial == ZTConsts::ProjectileSpecials::Line ||
           ProjectileSpecial == ZTConsts::ProjectileSpecials::ConeLarge;
}

bool ProjectileStats::IsAreaOrLine() const { return IsArea() || IsLine(); }

}  // namespace kvl
