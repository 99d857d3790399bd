/*
 * Runs the fist-fight opponent frame by frame. Update hands the frame time to Think, where
 * DecisionStep leaves its wishes in movementVec and the request fields; BlockStep and the punch
 * then use them up, and MovementStep moves the fighter. InitEnemy prepares the fighter and
 * Activate has to follow before anything is decided.
 */
#include "minigames/fighting/FightingEnemyController.h"

#include <cmath>
#include <memory>

#include "core/context/ZTGameContext.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "rules/characters/Enemy.h"

namespace kvl {

namespace {

// A fighter's member as the opponent's, for the opponent's own field table.
template <typename V>
V FightingEnemyController::*Own(V FightingBaseController::*member) {
    // Naming an inherited member gives a pointer to a member of the base class; the return
    // converts it to the opponent's own type, as the other entries have.
    return member;
}

}  // namespace

KVL2_DESCRIBED_FIELDS(FightingEnemyController, fields) {
    fields.Enum("CharacterType", &FightingEnemyController::CharacterType, EnumEntries<ZTConsts::CharacterTypes>())
        .Enum("CharacterVariant", &FightingEnemyController::CharacterVariant,
              EnumEntries<ZTConsts::CharacterVariants>())
        .Field("WeaponSizeLength", Own(&FightingBaseController::WeaponSizeLength))
        .Field("HPMax", Own(&FightingBaseController::HPMax))
        .Field("MoveSpeed", Own(&FightingBaseController::MoveSpeed))
        .Field("DamageLow", Own(&FightingBaseController::DamageLow))
        .Field("DamageMed", Own(&FightingBaseController::DamageMed))
        .Field("DamageHigh", Own(&FightingBaseController::DamageHigh))
        .Field("BlockLowPct", &FightingEnemyController::BlockLowPct)
        .Field("BlockMedPct", &FightingEnemyController::BlockMedPct)
        .Field("BlockHighPct", &FightingEnemyController::BlockHighPct);
}

void FightingEnemyController::InitEnemy() {
    if (isInitialized) return;
    Char = std::make_shared<Enemy>(CharacterType, CharacterVariant, ZTConsts::CharacterGrades::normal, 1);
    InitBodyCollider(gameObject());
    Initialize();
    // Think returns at once in this state, so the opponent stands idle until Activate.
    aiStatus = AIStatuses::None;
}

int FightingEnemyController::BlockPctOf(AttackTypes type) const {
    switch (type) {
        case AttackTypes::PunchH:
            return BlockMedPct;
        case AttackTypes::PunchX:
            return BlockHighPct;
        // PunchL and any type not named above take the low chance.
        default:
            return BlockLowPct;
    }
}

float FightingEnemyController::BlockTimeOf(AttackTypes type) {
    switch (type) {
        case AttackTypes::PunchH:
            return BlockTimeMed;
        case AttackTypes::PunchX:
            return BlockTimeHigh;
        default:
            return BlockTimeLow;
    }
}

void FightingEnemyController::Update() {
    // A paused game (time scale 0) stops the fighters.
    if (Time::timeScale() <= 0) return;
    Think(Time::deltaTime());
}

void FightingEnemyController::Think(float deltaTime) {
    // Leaving here keeps timers and requests as they are, so a block cut short by a pause goes on
    // with the time it had left.
    if (aiStatus == AIStatuses::None || IsDead() || IsPaused || !canAction) return;
    DecisionStep(deltaTime);
    // BlockStep runs after the decision, so a block asked for in this frame already holds the
    // fighter still in MovementStep.
    BlockStep(deltaTime);
    if (requestAttack) {
        requestAttack = false;
        AttackMelee(requestAttackType);
    }
    currSpeed = MovementStep(deltaTime);
}

void FightingEnemyController::DecisionStep(float deltaTime) {
    // BlockStep has not run yet, so this is the state of the last frame: a blocking fighter
    // decides nothing new.
    if (IsBlockingH) {
        movementVec = Vector3::zero;
        return;
    }
    FightingBaseController* hero = TargetController.get();
    if (!hero) return;
    const float d =
        transform().position().x - hero->transform().position().x - ColliderRadius() - hero->ColliderRadius();
    const float gap = std::abs(d);
    // A gap below 0.3 is close without a draw; from there up to 0.6 each frame has a 30 percent
    // chance, so at 0.5 the opponent switches between near and far behaviour.
    const bool close = gap < DefaultVeryCloseDistance || (gap < DefaultCloseDistance && ZTGameContext::RndPct(30));
    if (close) {
        movementVec = Vector3::zero;
        if (hero->IsAttacking && hero->AttackId != targetAttackId) {
            // Each hero attack is judged once.
            targetAttackId = hero->AttackId;
            if (ZTGameContext::RndPct(BlockPctOf(hero->AttackType))) {
                requestBlock = true;
                requestBlockType = ZTConsts::Fighting::BlockTypes::High;
                requestBlockTime = BlockTimeOf(hero->AttackType);
            }
        }
        // A requested block rules out a new punch, and the attack timer waits meanwhile.
        if (requestBlock) return;
        attackCheckTime -= deltaTime;
        if (attackCheckTime <= 0) {
            if (ZTGameContext::RndPct(60)) {
                requestAttack = true;
                requestAttackType = static_cast<AttackTypes>(ZTGameContext::Rnd.Next(1, 4));
            }
            attackCheckTime = DefaultAttackCheckTime;
        }
        movementCheckTime -= deltaTime;
        if (movementCheckTime <= 0) {
            // Steps away from the hero. A next frame that is also close clears the vector; one
            // judged far keeps it until the movement timer runs out.
            if (ZTGameContext::RndPct(30)) movementVec = Vector3(d > 0 ? 1.0f : -1.0f, 0, 0);
            movementCheckTime = DefaultMovementCheckTime;
        }
        return;
    }
    movementCheckTime -= deltaTime;
    // Until the timer runs out, the last movementVec stays in force.
    if (movementCheckTime > 0) return;
    movementVec = Vector3::zero;
    // Of 100 decisions about 70 approach; three quarters of the other 30 back off (22.5), and the
    // rest (7.5) stand.
    if (ZTGameContext::RndPct(70))
        movementVec = Vector3(d > 0 ? -1.0f : 1.0f, 0, 0);
    else if (!ZTGameContext::RndPct(25))
        movementVec = Vector3(d > 0 ? 1.0f : -1.0f, 0, 0);
    movementCheckTime = DefaultMovementCheckTime;
}

void FightingEnemyController::BlockStep(float deltaTime) {
    // The flag is rebuilt from the request each frame. A block of 0.5 seconds with frames of 0.2
    // has 0.3 left, then 0.1, and ends in the third frame.
    IsBlockingH = false;
    if (requestBlock) {
        IsBlockingH = true;
        requestBlockTime -= deltaTime;
        if (requestBlockTime <= 0) {
            requestBlockTime = 0;
            requestBlock = false;
            IsBlockingH = false;
        }
    }
    animatorSetBool("BlockingH", IsBlockingH);
}

float FightingEnemyController::MovementStep(float deltaTime) {
    if (IsBlockingH) return 0;
    const Vector3 direction = movementVec.magnitude() > 0.00001f ? movementVec.normalized() : Vector3::zero;
    transform().set_position(transform().position() + direction * (MoveSpeed * deltaTime));
    // The signed speed along x, which Think stores in currSpeed; standing or blocking gives 0.
    return direction.x * MoveSpeed;
}

}  // namespace kvl
