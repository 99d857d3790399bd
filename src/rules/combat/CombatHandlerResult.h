#pragma once

namespace kvl {

// What one resolved hit did; the caller and the attacking controller react to it (splash on other targets,
// slow motion on the hero's critical or killing blow). Never saved.
class CombatHandlerResult {
public:
    int DamageForSplash = 0;  // after the projectile factor and the critical, before block, shields and armour
    bool IsDamaged = false;
    bool IsTargetDead = false;
    bool IsMissed = false;
    bool IsDodged = false;
    bool IsCrit = false;
    bool IsBlocked = false;
    bool IsAbsorbed = false;           // shields or invincibility ate the whole damage (weapon hits only)
    bool IsMultiArrowIgnored = false;  // another projectile of the same attack already hit this target
};

}  // namespace kvl
