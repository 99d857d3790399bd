// Projectile launch of every fighting character: the delayed launch from the scene's pool, the number of
// projectiles (one shot, the multi-shot fan, the spell ring), the spread of single shots, the muzzles.
#include <cmath>
#include <string>

#include "camera/controller/KVCameraController.h"
#include "characters/ai/AIUtils.h"
#include "characters/base/CharBaseController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Random.h"
#include "game/scene/GameScene.h"
#include "platform/libraries/Guid.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/combat/ProjectileStats.h"
#include "scenes/audio/CharSounds.h"
#include "world/level/PoolManager.h"
#include "world/projectiles/AreaProjectileController.h"
#include "world/projectiles/ProjectilePhysicsController.h"
#include "world/weapons/WeaponController.h"

namespace kvl {

// Resolves the weapon now rather than after the delay, so a weapon change during the wait doesn't
// alter this launch. The zero source position tells the other overload to work out the muzzle
// itself; without a weapon, default stats and no shake are passed.
Routine CharBaseController::CreateProjectile(Ref<GameObject> target, Vector3 targetPosition, float targetRadius,
                                             float delay, std::string lockAttackId) {
    auto weapon = Weapon();
    const auto shake = weapon && weapon->Effects.CameraShakeOnStart ? weapon->Effects.CameraShakeStrength
                                                                    : ZTConsts::CameraShakeStrength::none;
    return CreateProjectile(Vector3::zero, target, targetPosition, targetRadius, delay,
                            weapon ? weapon->RangedStats.ProjectileStats : ProjectileStats{}, nullptr, weapon,
                            std::move(lockAttackId), shake, false);
}

// The parameters are taken by value because the coroutine suspends at once: its frame must own the
// stats, id and shared pointers until the delay ends. The target is a Ref, so one destroyed in the
// meantime reads as none.
Routine CharBaseController::CreateProjectile(Vector3 sourcePosition, Ref<GameObject> target, Vector3 targetPosition,
                                             float targetRadius, float delay, ProjectileStats stats,
                                             std::shared_ptr<GameCardSpell> spell,
                                             std::shared_ptr<GameCardEquipment> weapon, std::string lockAttackId,
                                             ZTConsts::CameraShakeStrength cameraShakeStrength, bool isBounce) {
    co_await WaitForSeconds{delay};
    // Checked only after the wait, since the stun, the death or a newer action may come during the
    // delay. Stopping here costs no ammunition and no ranger ability. An empty lockAttackId skips
    // the stale-action check.
    if (IsStunned() || IsDead()) co_return;
    if (!lockAttackId.empty() && attackId != lockAttackId) co_return;
    if (!spell && sounds) sounds->PlayAttackSfx(attackOption, true, false);

    int count = 1;
    bool fan = false, ring = false;
    float damageFactor = 1;
    std::shared_ptr<GameCardSpell> rangerHitSpell;
    if (spell) {
        count = std::max(stats.ProjectilesCount, 1);
        ring = count > 1;
    } else if (stats.IsArrow() && Char) {
        // Both calls use up state on the record, so they run once per launch and not once per
        // arrow.
        rangerHitSpell = Char->GetAndUseRangerAbilities();
        count = std::max(Char->GetAndUseMultiShotArrows(damageFactor), 1);
        // A single arrow deals plain damage, whatever the multi-shot call wrote into damageFactor.
        if (count == 1) damageFactor = 1;
        fan = count > 1;
        // stats is this coroutine's own copy, so the changed type has to be read back from the
        // weapon before the pool is asked for a projectile.
        Char->UpdateProjectileType(rangerHitSpell);
        // The weapon's projectile type changed for this and later launches.
        if (weapon) stats.ProjectileType = weapon->RangedStats.ProjectileStats.ProjectileType;
    }
    auto mainEffect = spell ? spell->MainEffect() : nullptr;

    // Recasting an area or line spell on oneself first explodes the areas still attached to this
    // character, before the new one spawns.
    if (spell && stats.IsAreaOrLine() && mainEffect && mainEffect->Target == GameCardSpellTypes::SpellTargets::Self)
        for (AreaProjectileController* area : gameObject().GetComponentsInChildren<AreaProjectileController>(false))
            area->Explode(true, true);

    Transform* spawnParent = nullptr;
    // A source within 0.00001 of the world origin counts as not given, and the muzzle is looked
    // up. Only that lookup can set spawnParent; an explicit source leaves it null.
    Vector3 spawn = sourcePosition.sqrMagnitude() < 1e-10f
                        ? GetProjectileSpawnPosition(&stats, targetPosition, spawnParent)
                        : sourcePosition;
    // Levelling the target with the spawn point keeps the path horizontal.
    if (mainEffect && mainEffect->SpecialEffect == ZTConsts::SpellSpecialEffects::Unstoppable)
        targetPosition.y = spawn.y;

    // Drawn once outside the loop, so all projectiles of a volley or ring carry the same attack
    // id.
    const std::string projectileAttackId = Guid::NewGuidText();

    // Only single weapon shots scatter; fans, rings and spells keep their exact target. Distance
    // is measured in the horizontal plane. An accuracy of 60 gives a spread of 0.65 x 0.4 + 0.05 =
    // 0.31 along x and z, while the height varies by up to 0.2 at any accuracy.
    if (count == 1 && weapon && !spell) {
        Vector3 flat = targetPosition;
        flat.y = transform().position().y;
        const float distance = Vector3::Distance(transform().position(), flat);
        if (distance > 0) {
            const float spread = ShotSpread(ShotAccuracy(distance, weapon->Effects.ZeroAccuracyDistance));
            const float dx = Random::Range(-spread, spread);
            const float dz = Random::Range(-spread, spread);
            const float dy = Random::Range(-0.2f, 0.2f);
            targetPosition += Vector3(dx, dy, dz);
        }
    }

    GameScene* scene = Scene() ? Scene() : GameScene::Instance.get();
    PoolManager* pool = scene ? scene->Pool.get() : nullptr;
    for (int i = 0; i < count; ++i) {
        ProjectilePhysicsController* projectile = pool ? pool->GetProjectile(stats, weapon, spell, 0) : nullptr;
        if (!projectile) {
            LogHelper::LogDebugError("Projectile is missing ProjectilePhysicsController class: " +
                                     stats.ProjectileType);
            // Leaves only the loop, so the ammunition and shake steps below still run.
            break;
        }
        Vector3 aim = targetPosition;
        // Turns the target point around the muzzle: three arrows fly at 0, 10 and -10 degrees, all
        // from the same spawn.
        if (fan) aim = AIUtils::RotatePointAroundPivot(targetPosition, spawn, Vector3(0, FanAngle(i), 0));
        if (ring) {
            NavMeshHit hit;
            // Moves the spawn, not the aim: ring projectiles start around the target and head for
            // its centre. The wanted point is snapped to the navigation mesh within 20 units.
            if (NavMesh::SamplePosition(RingPoint(targetPosition, i, count, stats.ProjectilesSpawnRadius), hit, 20.0f,
                                        NavMesh::AllAreas))
                spawn = hit.position;
        }
        Transform& t = projectile->transform();
        t.set_position(spawn);
        // Areas stay unrotated and lines follow the caster's heading, even in mid-turn. Others
        // face their aim, unless it equals the spawn point, which would give no direction to look
        // along.
        if (stats.IsArea())
            t.set_rotation(Quaternion::identity);
        else if (stats.IsLine())
            t.set_rotation(TargetRotation());
        else if (aim != spawn)
            t.set_rotation(Quaternion::LookRotation(aim - spawn));
        // Called after position and rotation are set. The last argument is false for the first
        // projectile of the launch and true for the rest.
        projectile->ActivateFromPool(this, target.get(), stats, aim, targetRadius, spawnParent, spell,
                                     projectileAttackId, damageFactor, isBounce, rangerHitSpell, i > 0);
    }

    // One round per launch, whatever the volley; an empty pool still costs it.
    if (weapon && weapon->Effects.ClipCapacity > 0 && weapon->CurrentAmmo > 0) --weapon->CurrentAmmo;
    if (IsHero() && cameraShakeStrength != ZTConsts::CameraShakeStrength::none && scene && scene->gameCamera)
        scene->gameCamera->Shake(static_cast<int>(cameraShakeStrength), false, false, false);
}

Vector3 CharBaseController::GetProjectileSpawnPositionOnGround(const ProjectileStats& stats, Vector3 targetPosition) {
    RaycastHit hit;
    // Searches 20 units straight down; with no ground there, the target's own height is kept. The
    // offset is added along world axes, not the character's.
    if (Physics::Linecast(targetPosition, targetPosition + Vector3(0, -20, 0), hit, ZTContext::Layers::EnvironmentMask))
        targetPosition.y = hit.point.y;
    return targetPosition + stats.ProjectileSpawnOffset;
}

Vector3 CharBaseController::GetProjectileSpawnPosition(const ProjectileStats* stats, Vector3 targetPosition,
                                                       Transform*& spawnParent) {
    using Positions = GameCardSpellTypes::ProjectilePositions;
    spawnParent = nullptr;
    if (!stats) return transform().position();
    const Vector3 offset = stats->ProjectileSpawnOffset;
    // Tested before the spell branch, so it applies to weapons and spells alike.
    if (stats->ProjectileSpawnPosition == Positions::GroundOnTarget)
        return GetProjectileSpawnPositionOnGround(*stats, targetPosition);
    Transform* visual = Visual ? &Visual->transform() : nullptr;
    if (stats->IsSpell) {
        if (stats->ProjectileSpawnPosition == Positions::GroundOnCaster)
            return transform().TransformPoint(Vector3(offset.x, 0.05f + offset.y, offset.z));
        Transform* tip = visual ? SceneObjectExtensions::FindChildRecursive(visual, "TIP") : nullptr;
        // The search through the model can also find the mounted weapon's tip; that one is
        // refused, and the spell falls through to the body position below.
        if (tip && !(WeaponVisual && WeaponVisual->Tip.get() == tip))
            return tip->position() + transform().TransformVector(offset);
        const bool areaOrLine = stats->IsAreaOrLine();
        const float h = ColliderHeight * (areaOrLine ? 0.5f : 0.7f);
        const float f = areaOrLine ? 0.0f : ColliderRadius * 0.5f;
        return transform().TransformPoint(Vector3(offset.x, h + offset.y, f + offset.z));
    }
    // The only branch that hands back a spawnParent. From here on the stats' offset is not
    // applied.
    if (WeaponVisual && WeaponVisual->Tip) {
        spawnParent = WeaponVisual->Tip.get();
        return spawnParent->position();
    }
    if (visual) {
        if (Transform* tip = SceneObjectExtensions::FindChildRecursive(visual, "TIP")) {
            Transform* tip2 = SceneObjectExtensions::FindChildRecursive(visual, "TIP2");
            if (!tip2) return tip->position();
            // Models with two tips alternate between them; the flag starts false, so the first
            // shot leaves from TIP2.
            hasUsedTip2 = !hasUsedTip2;
            return (hasUsedTip2 ? tip2 : tip)->position();
        }
    }
    if (mountPoints)
        if (MountPoint* hand = mountPoints->GetMountPoint("RHand"); hand && hand->anchor)
            return hand->anchor->position();
    return transform().position();
}

}  // namespace kvl
