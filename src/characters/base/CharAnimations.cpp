/*
 * Holds the timing of a character's animations in a table keyed by clip name and answers by name
 * or by attack option. Init rebuilds the table in three dependent steps: the authored values of
 * the weapon category are copied in, the lengths of the controller's clips are added, and some
 * speed parameters are sent to the animators from the ratio of the two. The option getters turn an
 * option and a ranged flag into a clip name, read the entry by that name, and mostly put a default
 * where the value is missing.
 */
#include "characters/base/CharAnimations.h"

#include "characters/base/CharBaseController.h"
#include "core/helpers/LogHelper.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {

namespace {

// Words for the log lines, where a bare bool would read as 1 or 0.
std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// Built on the first call and shared by all characters afterwards. The initializers name their
// fields, which C++20 requires in the order CharAnimationProperties declares them, so a value
// added to an entry has to keep that order. A value left out stays 0 or empty, and the attack
// getters with a default read that as not given: Spear2H Attack1 sets no LockTimeFactor and so
// locks for 0.9 of the attack time.
const std::vector<CharAnimations::CategoryRow>& CharAnimations::BuiltInCategories() {
    // Categories in one row share their entries; an entry sets only the values it lists.
    static const std::vector<CategoryRow> rows = {
        {{"Sword1H"},
         {
             {"Attack1",
              {.TargetLength = 0.95f, .LockTimeFactor = 0.5f, .TrailDirection = "RL", .SfxType = "BladeShort1"}},
             {"Attack2",
              {.TargetLength = 0.95f, .LockTimeFactor = 0.5f, .TrailDirection = "LR", .SfxType = "BladeShort2"}},
             {"Attack3",
              {.TargetLength = 0.95f, .LockTimeFactor = 0.5f, .TrailDirection = "LR2", .SfxType = "BladeShort3"}},
             {"Attack4",
              {.TargetLength = 0.9f,
               .LockTimeFactor = 0.9f,
               .TrailDirection = "DU",
               .TrailType = 1,
               .SfxType = "BladeShort4"}},
             {"AttackRange1", {.TargetLength = 0.7f, .SfxType = "Short1"}},
             {"AttackRange2", {.TargetLength = 0.7f, .SfxType = "Short2"}},
             {"AttackRange3", {.TargetLength = 0.7f, .SfxType = "Short3"}},
             {"RollFwd", {.TargetLength = 1.0f}},
         }},
        {{"Axe1H", "EnemyAxe1H", "CustomGhostShyte"},
         {
             {"Attack1", {.TargetLength = 0.8f, .LockTimeFactor = 0.7f, .TrailDirection = "RL", .SfxType = "Short1"}},
             {"Attack2", {.TargetLength = 0.8f, .LockTimeFactor = 0.7f, .TrailDirection = "LR", .SfxType = "Short2"}},
             {"Attack3", {.TargetLength = 0.8f, .LockTimeFactor = 0.7f, .TrailDirection = "LR2", .SfxType = "Short3"}},
             {"Attack4",
              {.SpawnProjectileOrTrailDelay = 0.35f,
               .TargetLength = 1.0f,
               .LockTimeFactor = 0.9f,
               .TrailDirection = "UD_R2",
               .TrailType = 1,
               .SfxType = "Med1"}},
         }},
        {{"Axe2H"},
         {
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.35f,
               .TargetLength = 1.0f,
               .LockTimeFactor = 0.6f,
               .TrailDirection = "RL",
               .SfxType = "Heavy1"}},
             {"Attack2",
              {.SpawnProjectileOrTrailDelay = 0.35f,
               .TargetLength = 1.0f,
               .LockTimeFactor = 0.6f,
               .TrailDirection = "LR",
               .SfxType = "Heavy2"}},
             {"Attack3",
              {.SpawnProjectileOrTrailDelay = 0.4f,
               .TargetLength = 1.0f,
               .LockTimeFactor = 0.6f,
               .TrailDirection = "DU",
               .SfxType = "Heavy3"}},
             {"Attack4",
              {.TargetLength = 1.0f,
               .DamageDelayFactor = 0.35f,
               .LockTimeFactor = 0.9f,
               .TrailDirection = "UD_R2",
               .TrailType = 1,
               .SfxType = "Heavy4"}},
         }},
        {{"Spear2H"},
         {
             {"Attack1", {.TargetLength = 1.0f, .TrailDirection = "RL", .SfxType = "Heavy1"}},
             {"Attack2", {.TargetLength = 1.0f, .TrailDirection = "LR", .SfxType = "Heavy2"}},
             {"Attack3", {.TargetLength = 1.0f, .TrailDirection = "UD_R", .SfxType = "Heavy3"}},
         }},
        {{"Sword2H"},
         {
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.4f,
               .TargetLength = 1.0f,
               .LockTimeFactor = 0.6f,
               .TrailDirection = "RL",
               .SfxType = "BladeMed1"}},
             {"Attack2",
              {.SpawnProjectileOrTrailDelay = 0.4f,
               .TargetLength = 1.0f,
               .LockTimeFactor = 0.6f,
               .TrailDirection = "LR",
               .SfxType = "BladeMed2"}},
             {"Attack3",
              {.SpawnProjectileOrTrailDelay = 0.4f,
               .TargetLength = 1.0f,
               .LockTimeFactor = 0.6f,
               .TrailDirection = "DU",
               .SfxType = "BladeMed3"}},
             {"Attack4",
              {.TargetLength = 1.0f,
               .LockTimeFactor = 0.9f,
               .TrailDirection = "UD_R2",
               .TrailType = 1,
               .SfxType = "BladeMed4"}},
             {"RollFwd", {.TargetLength = 1.0f}},
         }},
        {{"Katana1H"},
         {
             {"Attack1",
              {.TargetLength = 0.8f, .LockTimeFactor = 0.6f, .TrailDirection = "LR", .SfxType = "BladeShort1"}},
             {"Attack2",
              {.TargetLength = 0.8f, .LockTimeFactor = 0.6f, .TrailDirection = "LR", .SfxType = "BladeShort2"}},
             {"Attack3",
              {.TargetLength = 1.0f, .LockTimeFactor = 0.7f, .TrailDirection = "RL_UD", .SfxType = "BladeShort3"}},
             {"Attack4",
              {.TargetLength = 0.9f,
               .LockTimeFactor = 0.9f,
               .TrailDirection = "LR2",
               .TrailType = 1,
               .SfxType = "BladeShort4"}},
         }},
        {{"Katana2H"},
         {
             {"Attack1",
              {.TargetLength = 1.0f, .LockTimeFactor = 0.6f, .TrailDirection = "RL", .SfxType = "BladeMed1"}},
             {"Attack2",
              {.SpawnProjectileOrTrailDelay = 0.2f,
               .TargetLength = 1.0f,
               .LockTimeFactor = 0.55f,
               .TrailDirection = "LR",
               .SfxType = "BladeMed2"}},
             {"Attack3",
              {.TargetLength = 1.0f, .LockTimeFactor = 0.7f, .TrailDirection = "UD_R", .SfxType = "BladeMed3"}},
             {"Attack4",
              {.TargetLength = 1.0f,
               .LockTimeFactor = 0.9f,
               .TrailDirection = "LR2",
               .TrailType = 1,
               .SfxType = "BladeMed4"}},
         }},
        {{"Bow"},
         {
             {"AttackRange1", {.SpawnProjectileOrTrailDelay = 0.42f, .TargetLength = 0.64f, .SfxType = "NA"}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.4f,
               .TargetLength = 0.8f,
               .LockTimeFactor = 0.95f,
               .SfxType = "Short1"}},
         }},
        {{"Staff1H"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.48f, .TargetLength = 0.95f, .LockTimeFactor = 0.7f, .SfxType = "NA"}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.4f,
               .TargetLength = 0.8f,
               .LockTimeFactor = 0.95f,
               .SfxType = "Short1"}},
         }},
        {{"Staff2H"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.5f, .TargetLength = 0.85f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.4f,
               .TargetLength = 0.8f,
               .LockTimeFactor = 0.95f,
               .SfxType = "Short1"}},
         }},
        {{"Unarmed"},
         {
             {"Attack1", {.TargetLength = 0.6f, .SfxType = "Unarmed1"}},
             {"Attack2", {.TargetLength = 0.7f, .SfxType = "Unarmed2"}},
             {"Attack3", {.TargetLength = 0.8f, .DamageDelayFactor = 0.3f, .SfxType = "Unarmed3"}},
         }},
        {{"Pistol"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.17f,
               .TargetLength = 0.57f,
               .LockTimeFactor = 0.7f,
               .SfxType = "NA",
               .IKHandsFactorStart = 0.1f,
               .IKHandsFactorEnd = 0.85f}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.46f,
               .TargetLength = 1.15f,
               .LockTimeFactor = 0.9f,
               .SfxType = "Short1"}},
             {"MoveFwdWalk", {}},
             {"MoveFwdRun", {}},
             {"ReloadAmmo", {.TargetLength = 1.4f}},
         }},
        {{"Pistol1H"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.28f, .TargetLength = 0.8f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.46f,
               .TargetLength = 1.15f,
               .LockTimeFactor = 0.75f,
               .SfxType = "Short1"}},
             {"MoveFwdWalk", {}},
             {"MoveFwdRun", {}},
             {"ReloadAmmo", {.TargetLength = 1.6f}},
         }},
        {{"Smg"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.12f,
               .TargetLength = 0.57f,
               .LockTimeFactor = 0.3f,
               .SfxType = "NA",
               .IKHandsFactorStart = 0.1f,
               .IKHandsFactorEnd = 0.85f}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.46f,
               .TargetLength = 1.15f,
               .LockTimeFactor = 0.9f,
               .SfxType = "Short1"}},
             {"ReloadAmmo", {.TargetLength = 1.7f}},
         }},
        {{"Rifle"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.12f,
               .TargetLength = 0.57f,
               .LockTimeFactor = 0.4f,
               .SfxType = "NA",
               .IKHandsFactorStart = 0.1f,
               .IKHandsFactorEnd = 0.5f}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.46f,
               .TargetLength = 1.15f,
               .LockTimeFactor = 0.9f,
               .SfxType = "Short1"}},
             {"MoveFwdWalk", {.IKHandsOnMovement = true}},
             {"MoveFwdRun", {}},
             {"ReloadAmmo", {.TargetLength = 1.7f}},
         }},
        {{"Shotgun"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.23f,
               .TargetLength = 0.92f,
               .LockTimeFactor = 0.6f,
               .SfxType = "NA",
               .IKHandsFactorStart = 0.1f,
               .IKHandsFactorEnd = 0.65f}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.46f,
               .TargetLength = 1.15f,
               .LockTimeFactor = 0.9f,
               .SfxType = "Short1"}},
             {"MoveFwdWalk", {.IKHandsOnMovement = true}},
             {"MoveFwdRun", {}},
             {"ReloadAmmo", {.TargetLength = 1.8f}},
         }},
        {{"Machinegun"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.09f, .TargetLength = 1.15f, .LockTimeFactor = 0.16f, .SfxType = "NA"}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.46f,
               .TargetLength = 1.15f,
               .LockTimeFactor = 0.9f,
               .SfxType = "Short1"}},
             {"MoveFwdWalk", {.IKHandsOnMovement = true}},
             {"MoveFwdRun", {}},
             {"ReloadAmmo", {.TargetLength = 2.3f}},
         }},
        {{"Rocket"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.17f,
               .TargetLength = 0.57f,
               .LockTimeFactor = 1.0f,
               .SfxType = "NA",
               .IKHandsFactorStart = 0.1f,
               .IKHandsFactorEnd = 0.8f}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.46f,
               .TargetLength = 1.15f,
               .LockTimeFactor = 0.9f,
               .SfxType = "Short1"}},
             {"MoveFwdWalk", {.IKHandsOnMovement = true}},
             {"MoveFwdRun", {}},
             {"ReloadAmmo", {.TargetLength = 2.4f}},
         }},
        {{"Sniper"},
         {
             {"AttackRange1",
              {.SpawnProjectileOrTrailDelay = 0.28f,
               .TargetLength = 0.92f,
               .LockTimeFactor = 0.9f,
               .SfxType = "NA",
               .IKHandsFactorStart = 0.1f,
               .IKHandsFactorEnd = 0.8f}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.46f,
               .TargetLength = 1.15f,
               .LockTimeFactor = 0.9f,
               .SfxType = "Short1"}},
             {"MoveFwdWalk", {.IKHandsOnMovement = true}},
             {"MoveFwdRun", {}},
             {"ReloadAmmo", {.TargetLength = 2.0f}},
         }},
        {{"MachinegunMelee"},
         {
             {"Attack1", {.SpawnProjectileOrTrailDelay = 0.46f, .TargetLength = 1.15f, .LockTimeFactor = 0.9f}},
             {"Attack2", {.SpawnProjectileOrTrailDelay = 0.46f, .TargetLength = 1.15f, .LockTimeFactor = 0.9f}},
             {"MoveFwdWalk", {.IKHandsOnMovement = true}},
             {"MoveFwdRun", {}},
         }},
        {{"EnemySword1H"},
         {
             {"Attack1",
              {.TargetLength = 0.9f, .LockTimeFactor = 0.5f, .TrailDirection = "RL", .SfxType = "BladeShort1"}},
             {"Attack2",
              {.TargetLength = 0.9f, .LockTimeFactor = 0.5f, .TrailDirection = "LR", .SfxType = "BladeShort2"}},
             {"Attack3",
              {.TargetLength = 0.9f, .LockTimeFactor = 0.5f, .TrailDirection = "LR2", .SfxType = "BladeShort3"}},
             {"Attack4",
              {.TargetLength = 1.0f,
               .LockTimeFactor = 0.9f,
               .TrailDirection = "DU",
               .TrailType = 1,
               .SfxType = "BladeShort4"}},
         }},
        {{"FantasyNatureGoo1", "FantasyNatureGoo2"},
         {
             {"AttackRangeNoCombat1", {.SpawnProjectileOrTrailDelay = 0.45f, .TargetLength = 0.9f, .SfxType = "NA"}},
         }},
        {{"FantasyNatureMagma"},
         {
             {"AttackRangeNoCombat1", {.SpawnProjectileOrTrailDelay = 0.2f, .TargetLength = 0.8f, .SfxType = "NA"}},
         }},
        {{"FantasyNatureFairy"},
         {
             {"AttackRangeNoCombat1", {.SpawnProjectileOrTrailDelay = 0.5f, .TargetLength = 1.0f, .SfxType = "NA"}},
         }},
        {{"FantasyNatureUnarmed"},
         {
             {"Attack1", {.TargetLength = 0.9f, .SfxType = "NA"}},
         }},
        {{"UnderworldGhoulUnarmed", "SciFiAlienUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.0f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 1.0f, .SfxType = "NA"}},
             {"Attack3", {.TargetLength = 1.0f, .SfxType = "NA"}},
         }},
        {{"CustomGhostUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.0f, .SfxType = "NA"}},
             {"AttackRangeNoCombat1",
              {.SpawnProjectileOrTrailDelay = 0.36f, .TargetLength = 0.9f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"SamuraiDemonMelee"},
         {
             {"Attack1", {.TargetLength = 1.2f, .SfxType = "NA"}},
         }},
        {{"CustomGolemHammer"},
         {
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.44f,
               .TargetLength = 1.1f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "LR_UD2",
               .SfxType = "NA"}},
             {"Attack2",
              {.SpawnProjectileOrTrailDelay = 0.38f,
               .TargetLength = 1.1f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "RL_UD2",
               .SfxType = "NA"}},
             {"Attack3",
              {.SpawnProjectileOrTrailDelay = 0.48f,
               .TargetLength = 1.2f,
               .DamageDelayFactor = 0.55f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "UD",
               .TrailType = 1,
               .SfxType = "NA"}},
         }},
        {{"PirateDarknessLichRanged"},
         {
             {"AttackRangeNoCombat1",
              {.SpawnProjectileOrTrailDelay = 0.8f, .TargetLength = 1.0f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"PirateDarknessWormUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.2f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"CustomGolemTrunk"},
         {
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.36f,
               .TargetLength = 1.3f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "UD",
               .SfxType = "NA"}},
             {"Attack2",
              {.SpawnProjectileOrTrailDelay = 0.42f,
               .TargetLength = 1.2f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "RL_UD2",
               .SfxType = "NA"}},
             {"Attack3",
              {.SpawnProjectileOrTrailDelay = 0.42f,
               .TargetLength = 1.2f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "LR_DU2",
               .TrailType = 1,
               .SfxType = "NA"}},
         }},
        {{"CustomGolemUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.2f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 1.2f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack3", {.TargetLength = 1.2f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"AttackRangeNoCombat1",
              {.SpawnProjectileOrTrailDelay = 0.65f, .TargetLength = 1.3f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"CustomTrollHammer"},
         {
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.5f,
               .TargetLength = 1.1f,
               .DamageDelayFactor = 0.5f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "RL_UD2",
               .SfxType = "NA"}},
             {"Attack2",
              {.SpawnProjectileOrTrailDelay = 0.31f,
               .TargetLength = 1.1f,
               .DamageDelayFactor = 0.38f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "LR_DU2",
               .SfxType = "NA"}},
             {"Attack3",
              {.SpawnProjectileOrTrailDelay = 0.33f,
               .TargetLength = 1.1f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "UD",
               .TrailType = 1,
               .SfxType = "NA"}},
         }},
        {{"CustomMageUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.0f, .SfxType = "NA"}},
             {"AttackRangeNoCombat1", {.SpawnProjectileOrTrailDelay = 0.6f, .TargetLength = 1.0f, .SfxType = "NA"}},
             {"AttackRangeNoCombat2", {.SpawnProjectileOrTrailDelay = 0.5f, .TargetLength = 1.1f, .SfxType = "NA"}},
         }},
        {{"CustomCreatureUnarmed"},
         {
             {"Attack1", {.TargetLength = 0.9f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 1.2f, .SfxType = "NA"}},
         }},
        {{"CustomIceGuardianUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.0f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 1.0f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack3", {.TargetLength = 1.2f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"CustomIceBearUnarmed", "CustomWarewolfUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.0f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 1.0f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack3", {.TargetLength = 1.1f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"CustomSkeletonOneHanded"},
         {
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.36f,
               .TargetLength = 1.2f,
               .DamageDelayFactor = 0.5f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "RL_UD2",
               .SfxType = "NA"}},
             {"Attack2",
              {.SpawnProjectileOrTrailDelay = 0.24f,
               .TargetLength = 1.2f,
               .DamageDelayFactor = 0.3f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "LR_UD2",
               .SfxType = "NA"}},
             {"Attack3",
              {.SpawnProjectileOrTrailDelay = 0.3f,
               .TargetLength = 1.2f,
               .LockTimeFactor = 1.0f,
               .TrailDirection = "DU",
               .SfxType = "NA"}},
         }},
        {{"FantasyIceWarriorUnarmed", "FantasyFireGuardianUnarmed"},
         {
             {"Attack1", {.TargetLength = 0.9f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 0.9f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
             {"Attack3", {.TargetLength = 1.0f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
         }},
        {{"FantasyIceWarrior2Unarmed"},
         {
             {"Attack1", {.TargetLength = 0.9f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
         }},
        {{"FantasyIceWizardUnarmed", "FantasyFireRangerUnarmed", "FantasyFireWizardUnarmed",
          "FantasyDesertRangerUnarmed"},
         {
             {"AttackRangeNoCombat1",
              {.SpawnProjectileOrTrailDelay = 0.63f, .TargetLength = 0.9f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"FantasyFireWarriorUnarmed", "FantasyFireCreeperUnarmed"},
         {
             {"Attack1", {.TargetLength = 0.9f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 0.9f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
         }},
        {{"FantasyDesertWarriorUnarmed"},
         {
             {"Attack1", {.TargetLength = 0.9f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 0.9f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
             {"Attack3", {.TargetLength = 0.9f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
         }},
        {{"FantasyDesertWarrior2Unarmed"},
         {
             {"Attack1", {.TargetLength = 1.0f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 1.0f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
         }},
        {{"FantasyDesertChiefUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.2f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 1.2f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
             {"Attack3", {.TargetLength = 1.3f, .DamageDelayFactor = 0.6f, .LockTimeFactor = 0.9f, .SfxType = "NA"}},
         }},
        {{"CustomRockMinionUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.1f, .SfxType = "NA"}},
         }},
        {{"CustomZombieUnarmed"},
         {
             {"Attack1", {.TargetLength = 2.0f, .DamageDelayFactor = 0.4f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack2", {.TargetLength = 2.0f, .DamageDelayFactor = 0.28f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack3", {.TargetLength = 2.0f, .DamageDelayFactor = 0.3f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"SciFiAlienRanged", "SciFiAlienWizard"},
         {
             {"AttackRangeNoCombat1", {.SpawnProjectileOrTrailDelay = 0.36f, .TargetLength = 0.9f, .SfxType = "NA"}},
         }},
        {{"CustomTurrets"},
         {
             {"AttackRangeNoCombat1",
              {.SpawnProjectileOrTrailDelay = 0.14f, .TargetLength = 0.57f, .LockTimeFactor = 0.4f, .SfxType = "NA"}},
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.14f, .TargetLength = 0.57f, .LockTimeFactor = 0.4f, .SfxType = "NA"}},
         }},
        {{"CustomDemonBoneUnarmed", "CustomDemonLordKingUnarmed"},
         {
             {"Attack1", {.TargetLength = 1.0f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"CustomDemonMageUnarmed"},
         {
             {"AttackRangeNoCombat1",
              {.SpawnProjectileOrTrailDelay = 0.45f, .TargetLength = 1.0f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"CustomMephistoUnarmed", "CustomDemonSkeletonMageUnarmed"},
         {
             {"AttackRangeNoCombat1",
              {.SpawnProjectileOrTrailDelay = 0.5f, .TargetLength = 1.0f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
        {{"CustomDemonSkeletonWarriorUnarmed"},
         {
             {"Attack1",
              {.SpawnProjectileOrTrailDelay = 0.35f, .TargetLength = 1.0f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
             {"Attack2",
              {.SpawnProjectileOrTrailDelay = 0.4f, .TargetLength = 1.1f, .LockTimeFactor = 1.0f, .SfxType = "NA"}},
         }},
    };
    // The reference stays good for the rest of the run, as the rows are a function-local static.
    // It is const because a change would reach the other characters of that category too.
    return rows;
}

// Takes the category from the card alone. No card means Unarmed, the same rule by which
// AnimationHelper picks the hero's clip folder, so timings and clips belong together.
void CharAnimations::Init(CharBaseController& charController,
                          const std::shared_ptr<const RuntimeAnimatorController>& controller,
                          const std::shared_ptr<GameCardEquipment>& equip) {
    Init(charController, controller, equip ? equip->AnimationCategory : std::string("Unarmed"));
}

// Can be run again after a weapon change, since it starts from an empty table; the three steps at
// the end must keep their order.
void CharAnimations::Init(CharBaseController& charController,
                          const std::shared_ptr<const RuntimeAnimatorController>& controller,
                          const std::string& animationCategory) {
    // Otherwise entries of the previous category would answer for names the new one lacks, such as
    // the ReloadAmmo of a Rifle after a change to a Bow.
    AnimationProperties.clear();
    auto weapon = charController.Weapon();
    // Read from the character's weapon, not from the category argument, which can be Unarmed while
    // a weapon is still carried. The flag later decides between the AttackRange and the
    // AttackRangeNoCombat names.
    hasCombatMode = weapon && weapon->UseCombatMode;
    // Goes first because it assigns whole entries; run after the base lengths it would set them
    // back to 0.
    InitEquipmentParams(animationCategory);
    // Adds to the entries just copied and creates bare ones, with nothing but a length, for clips
    // the category does not list.
    InitBaseLengths(controller.get());
    // Comes last, as it divides the base length by the target length and needs both in place.
    InitTargetSpeeds(charController);
}

// Copies the row of the category into the table. The match is exact and case-sensitive; an unknown
// category adds nothing and logs nothing, and the getters then fall back on their defaults.
void CharAnimations::InitEquipmentParams(std::string_view animationCategory) {
    for (const CategoryRow& row : BuiltInCategories()) {
        for (std::string_view category : row.categories) {
            if (category != animationCategory) continue;
            // A copy for this character: the BaseLength written later goes into its own table and
            // leaves the shared row alone.
            for (const auto& [name, properties] : row.entries) AnimationProperties[std::string(name)] = properties;
            // Stops at the first match, so a category listed again in a later row would have no
            // effect.
            return;
        }
    }
}

// Measures the clip that each slot of the state machine resolves to, so a replaced clip changes
// BaseLength while the authored values stay the same.
void CharAnimations::InitBaseLengths(const RuntimeAnimatorController* controller) {
    // Without a controller or a machine the copied entries keep a BaseLength of 0, which
    // GetAttackBaseLength turns into 1.
    if (!controller || !controller->machine()) return;
    const auto& names = controller->machine()->clips();
    // The list serves for its size; the index is what ties the resolved clip to the name of its
    // base clip.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const AnimationClip* clip = controller->ResolveClip(static_cast<int>(i));
        // Leaving out missing and empty clips keeps BaseLength either positive or at its initial
        // 0, so the getters can read 0 as not found.
        if (!clip || clip->length <= 0) continue;
        // The base clip's name is the key the state machine and the table share, whatever the override is called.
        AnimationProperties[controller->machine()->ClipName(static_cast<int>(i))].BaseLength = clip->length;
    }
}

// Sends the speed at which a clip fills its target length to the parameter named after the clip
// with Speed appended. It is const because it changes the animators and not this table.
void CharAnimations::InitTargetSpeeds(CharBaseController& charController) const {
    // Attack clips are not among these names; their two lengths are offered to callers through
    // GetAttackBaseLength and GetAttackTargetLength.
    for (const char* name : {"Idle", "CombatIdle", "MoveFwdRun", "Hit"}) {
        const CharAnimationProperties* entry = Find(name);
        // Both lengths must be positive, which rules out a division by 0 and leaves the parameter
        // as it is when no target is given. MoveFwdRun in the Rifle row is an empty entry, so its
        // target is 0 and it is skipped.
        if (!entry || entry->TargetLength <= 0 || entry->BaseLength <= 0) continue;
        // An Idle clip of 2 seconds with a target of 1 second sends 2 to IdleSpeed, twice the
        // authored pace; 1 second with a target of 2 sends 0.5.
        charController.AnimatorSetFloat(std::string(name) + "Speed", entry->BaseLength / entry->TargetLength);
    }
}

// The lookup behind the getters by name. The pointer leads into the table and must not be kept
// across an Init, which clears the entries.
const CharAnimationProperties* CharAnimations::Find(std::string_view name) const {
    // Unlike operator[], find adds no entry for an unknown name, so asking about an animation does
    // not change later answers.
    auto it = AnimationProperties.find(name);
    return it == AnimationProperties.end() ? nullptr : &it->second;
}

// An unknown name gives 1, which can serve as a divisor. A listed animation whose clip was not
// found gives 0 instead, and the caller has to handle that, as GetAttackBaseLength does.
float CharAnimations::GetBaseLength(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->BaseLength : 1.0f;
}
// Gives 0 for an unknown name and also for an entry that came from the controller alone, as
// InitBaseLengths fills in no target.
float CharAnimations::GetTargetLength(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->TargetLength : 0.0f;
}
// One field with two units: seconds for a ranged attack, a share of time for a melee trail. The
// caller must know which kind of name it passes; the two option getters that use this keep the
// kinds apart.
float CharAnimations::GetSpawnProjectileOrTrailDelay(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->SpawnProjectileOrTrailDelay : 0.0f;
}
// The raw value, with 0 when the row leaves it out; GetAttackDamageDelayFactor is the place where
// 0 becomes 0.4.
float CharAnimations::GetDamageDelayFactor(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->DamageDelayFactor : 0.0f;
}
// Here, too, 0 stands for not given. Code that needs a lock time should go through
// GetAttackLockFactor, which supplies 0.9.
float CharAnimations::GetLockFactor(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->LockTimeFactor : 0.0f;
}
// Returned by value, so the text remains usable after the table is rebuilt. The overload taking an
// option adds the default direction.
std::string CharAnimations::GetTrailDirection(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->TrailDirection : std::string();
}
// An unknown name reads as 0, the same as a listed animation without a TrailType, so the two
// cannot be told apart.
int CharAnimations::GetTrailType(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->TrailType : 0;
}
// No built-in row sets TrailOffset, so the built-in categories come out at the zero vector.
Vector3 CharAnimations::GetTrailOffset(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->TrailOffset : Vector3::zero;
}
// Empty means not given. NA in a row is ordinary text to this class and is returned as it stands.
std::string CharAnimations::GetSfxType(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->SfxType : std::string();
}
// A start of 0 is the plain default, and IsIKHandsRequired does not count it as a use of the left
// hand.
float CharAnimations::GetIKHandsFactorStart(std::string_view name) const {
    const auto* e = Find(name);
    return e ? e->IKHandsFactorStart : 0.0f;
}
// A stored 0 counts as missing. For Shotgun, AttackRange1 answers its own 0.65, while Attack1 sets
// no end and answers 0.8.
float CharAnimations::GetIKHandsFactorEnd(std::string_view name) const {
    const auto* e = Find(name);
    return e && e->IKHandsFactorEnd != 0 ? e->IKHandsFactorEnd : 0.8f;
}
// For Rifle this is true for MoveFwdWalk and false for MoveFwdRun, whose entry is empty; an
// unknown name is false as well.
bool CharAnimations::IsForcedIKHands(std::string_view name) const {
    const auto* e = Find(name);
    return e && e->IKHandsOnMovement;
}
// Answers for the whole table: one entry with a forced hand or a positive start is enough. Smg
// qualifies through the 0.1 start of AttackRange1 and Machinegun through MoveFwdWalk, while
// Sword1H and Pistol1H have neither and give false.
bool CharAnimations::IsIKHandsRequired() const {
    for (const auto& [name, e] : AnimationProperties)
        if (e.IKHandsOnMovement || e.IKHandsFactorStart > 0) return true;
    return false;
}

// Turns a zero-based option into a clip name, from one of three lists chosen by the ranged flag
// and the combat mode. A name that comes back is not a promise that the table has an entry for it.
std::optional<std::string> CharAnimations::GetAttackAnimationByOption(int attackOption, bool isRanged) const {
    // The tests below repeat the sizes of these arrays as plain numbers, so a name added here is
    // out of reach until its test is raised too.
    static const char* const melee[] = {"Attack1", "Attack2", "Attack3", "Attack4"};
    static const char* const ranged[] = {"AttackRange1", "AttackRange2", "AttackRange3"};
    static const char* const rangedNoCombat[] = {"AttackRangeNoCombat1", "AttackRangeNoCombat2"};
    // Option 3 gives Attack4. It passes for Unarmed as well, whose row ends at Attack3, and the
    // getters then use their defaults for what the table lacks.
    if (!isRanged && attackOption >= 0 && attackOption < 4) return melee[attackOption];
    // With combat mode, option 2 gives AttackRange3; without it the same option fits no test and
    // ends in the log line.
    if (isRanged && hasCombatMode && attackOption >= 0 && attackOption < 3) return ranged[attackOption];
    // Weapon rows such as Bow list AttackRange names, while rows such as FantasyNatureGoo1 list
    // the NoCombat ones. A combat flag that does not suit the category therefore yields a name its
    // row does not hold.
    if (isRanged && !hasCombatMode && attackOption >= 0 && attackOption < 2) return rangedNoCombat[attackOption];
    // Reached by a negative option or one past the end of the chosen list; the flag is logged too,
    // as the limit depends on it.
    LogHelper::LogDebugError("ANIMATION NAME CANNOT BE FOUND FOR ATTACK OPTION: " + std::to_string(attackOption) + " " +
                             Flag(isRanged));
    // No name is a normal outcome that callers must test for; the option getters below each answer
    // it with a fixed value.
    return std::nullopt;
}

// Seconds of the attack's clip as authored, and not 0 on any path, so that a caller can divide by
// it.
float CharAnimations::GetAttackBaseLength(int attackOption, bool isRanged) const {
    auto name = GetAttackAnimationByOption(attackOption, isRanged);
    // Nothing is logged here, as the failed name lookup has already written its line.
    if (!name) return 1.0f;
    float length = GetBaseLength(*name);
    // Happens when the row lists the attack but the controller gave no clip for it. An attack
    // found in neither place gets 1 from GetBaseLength and passes without this line.
    if (length == 0) {
        LogHelper::LogDebugError("== ERROR BASE LENGTH NOT FOUND FOR ATTACK OPTION: " + std::to_string(attackOption));
        return 1.0f;
    }
    return length;
}

// Seconds the attack should take at attack speed 1, taken from the row. Sword1H gives 0.9 for
// option 3 and 0.95 for options 0 to 2.
float CharAnimations::GetAttackTargetLength(int attackOption, bool isRanged) const {
    auto name = GetAttackAnimationByOption(attackOption, isRanged);
    if (!name) return 1.0f;
    float length = GetTargetLength(*name);
    // An unknown name gives 0 here, unlike with the base length, so both a missing entry and an
    // entry without a target are logged and answered with 1.
    if (length == 0) {
        LogHelper::LogDebugError("TARGET LENGTH CANNOT BE FOUND FOR ATTACK OPTION: " + *name + " / " +
                                 std::to_string(attackOption) + " / " + Flag(isRanged));
        return 1.0f;
    }
    return length;
}

// Seconds from the start of a ranged attack to the release, shortened by the attack speed. A Bow
// in combat mode gives 0.42 for option 0 at speed 1 and 0.21 at speed 2.
float CharAnimations::GetSpawnProjectileDelay(int attackOption, float speedFactor) const {
    auto name = GetAttackAnimationByOption(attackOption, true);
    if (!name) return 0.3f;
    // A speed of 0 counts as 1, which avoids the division by 0 and leaves the delay unscaled.
    float delay = GetSpawnProjectileOrTrailDelay(*name) / (speedFactor == 0 ? 1.0f : speedFactor);
    // A missing delay is still 0 after the division, so one test here is enough. Sword1H lists
    // AttackRange1 without a delay and ends up in this branch.
    if (delay == 0) {
        LogHelper::LogDebugError("SPAWN PROJECTILE DELAY CANNOT BE FOUND FOR ATTACK OPTION: " +
                                 std::to_string(attackOption));
        // The default is returned as it is and does not shrink with a higher speed.
        return 0.3f;
    }
    return delay;
}

// Asks for melee names, where the field is a share of time, and so needs no speed factor: a share
// scales with the attack by itself. Axe2H gives 0.4 for option 2, while Sword1H sets nothing for
// option 0 and gives 0.26.
float CharAnimations::GetSpawnTrailDelayFactor(int attackOption) const {
    auto name = GetAttackAnimationByOption(attackOption, false);
    // A missing name and a missing value both become 0 here, so the next line covers the two cases
    // with one default.
    float delay = name ? GetSpawnProjectileOrTrailDelay(*name) : 0.0f;
    return delay > 0 ? delay : 0.26f;
}

// Axe2H has its own 0.35 for option 3 and nothing for options 0 to 2, which give 0.4. With an
// attack time of 1 second those hits resolve after 0.35 and 0.4 seconds.
float CharAnimations::GetAttackDamageDelayFactor(int attackOption, bool isRanged) const {
    auto name = GetAttackAnimationByOption(attackOption, isRanged);
    float factor = name ? GetDamageDelayFactor(*name) : 0.0f;
    // Rows such as Sword1H leave the factor out as a matter of course, so the default is used
    // without a log line.
    return factor > 0 ? factor : 0.4f;
}

// A small factor frees the character long before the attack ends: Machinegun has 0.16 for
// AttackRange1, about 0.18 seconds of its 1.15 second attack.
float CharAnimations::GetAttackLockFactor(int attackOption, bool isRanged) const {
    auto name = GetAttackAnimationByOption(attackOption, isRanged);
    float factor = name ? GetLockFactor(*name) : 0.0f;
    // A factor of 0 reads as not given and becomes 0.9, so a row that wants almost no lock has to
    // state a small positive value.
    return factor > 0 ? factor : 0.9f;
}

// The result is not empty on any path: the row's own code, or RL when the option or the direction
// is missing.
std::string CharAnimations::GetTrailDirection(int attackOption, bool isRanged) const {
    auto name = GetAttackAnimationByOption(attackOption, isRanged);
    if (!name) return "RL";
    std::string direction = GetTrailDirection(*name);
    // Bow lists Attack1 without a direction, so asking for its melee option 0 logs this line and
    // gives RL.
    if (direction.empty()) {
        LogHelper::LogDebugError("== ERROR TRAIL DIRECTION NOT FOUND FOR ATTACK OPTION: " +
                                 std::to_string(attackOption));
        return "RL";
    }
    return direction;
}

// Needs no test for a missing value, as 0 is itself a valid type. Sword2H gives 1 for option 3 and
// 0 for options 0 to 2.
int CharAnimations::GetTrailType(int attackOption, bool isRanged) const {
    auto name = GetAttackAnimationByOption(attackOption, isRanged);
    return name ? GetTrailType(*name) : 0;
}

// An option without a name and an entry without an offset both give the zero vector, so the trail
// is simply not shifted.
Vector3 CharAnimations::GetTrailOffset(int attackOption, bool isRanged) const {
    auto name = GetAttackAnimationByOption(attackOption, isRanged);
    return name ? GetTrailOffset(*name) : Vector3::zero;
}

// There is no default key here, unlike with the trail direction: the result may be empty, and the
// caller has to cope with that.
std::string CharAnimations::GetSfx(int attackOption, bool isRanged) const {
    auto name = GetAttackAnimationByOption(attackOption, isRanged);
    if (!name) return {};
    std::string sfx = GetSfxType(*name);
    // MachinegunMelee lists its attacks without a SfxType and is logged here; a row with NA is
    // not, since that text is not empty.
    if (sfx.empty())
        LogHelper::LogDebugError("== ERROR SFX NOT FOUND FOR ATTACK OPTION: " + std::to_string(attackOption));
    return sfx;
}

// Depends on the controller holding a clip under the base name ReloadAmmo, as the rows give that
// animation no more than a target length.
float CharAnimations::GetReloadAmmoBaseLength() const {
    const auto* e = Find("ReloadAmmo");
    // Finding the entry is not enough: the Pistol row creates one whose BaseLength stays 0 until a
    // clip is found, and 0 must not reach a caller that divides by it.
    if (e && e->BaseLength > 0) return e->BaseLength;
    LogHelper::LogDebugError("Cannot find ReloadAmmo base length!");
    return 1.0f;
}

// Seconds the reload takes in play, from the row: 1.4 for Pistol and 2.4 for Rocket.
float CharAnimations::GetReloadAmmoAnimationLength() const {
    const auto* e = Find("ReloadAmmo");
    // Bow has no ReloadAmmo in its row and gets 1.5. An entry made from a clip alone has a target
    // of 0 and gets the same; neither case is logged.
    return e && e->TargetLength != 0 ? e->TargetLength : 1.5f;
}

}  // namespace kvl
