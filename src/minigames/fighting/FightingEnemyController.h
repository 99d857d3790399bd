#pragma once

#include <string>

#include "core/consts/ZTConsts.h"
#include "engine/math/Vector3.h"
#include "minigames/fighting/FightingBaseController.h"

namespace kvl {

// The fist-fight opponent, played by a small per-frame AI: at close range it stands, blocks the hero's punches
// by chance and punches at random on a timer; further away it walks towards the hero, backs off or stands on
// another timer. Its chances are drawn from the game's shared generator, a new draw each frame they are reached.
class FightingEnemyController : public FightingBaseController {
public:
    enum class AIStatuses : int { None = 0, Normal = 1 };

    static constexpr float BlockTimeLow = 0.15f;
    static constexpr float BlockTimeMed = 0.3f;
    static constexpr float BlockTimeHigh = 0.5f;
    static constexpr float DefaultMovementCheckTime = 0.5f;
    static constexpr float DefaultVeryCloseDistance = 0.3f;
    static constexpr float DefaultCloseDistance = 0.6f;
    static constexpr float DefaultAttackCheckTime = 0.3f;

    ZTConsts::CharacterTypes CharacterType = ZTConsts::CharacterTypes::None;
    ZTConsts::CharacterVariants CharacterVariant = ZTConsts::CharacterVariants::warrior;
    AIStatuses aiStatus = AIStatuses::None;
    bool IsPaused = false;
    Vector3 movementVec;
    bool requestAttack = false;
    AttackTypes requestAttackType = AttackTypes::PunchL;
    bool requestBlock = false;
    ZTConsts::Fighting::BlockTypes requestBlockType = ZTConsts::Fighting::BlockTypes::High;
    float requestBlockTime = 0;
    float movementCheckTime = 0;
    std::string targetAttackId;
    float attackCheckTime = 0;
    int BlockLowPct = 40;
    int BlockMedPct = 50;
    int BlockHighPct = 60;

    bool IsHero() const override { return false; }
    /// Once: the opponent's record, its own capsule as the body, the fighter set-up; then inactive.
    void InitEnemy();
    /// Starts deciding (the end of the count-down).
    void Activate() { aiStatus = AIStatuses::Normal; }
    /// The next punch decision comes at once.
    void HasBlockedAttack() override { attackCheckTime = 0; }
    virtual void SetPaused(bool isPaused) { IsPaused = isPaused; }

    /// One frame of the AI with the frame's time step (the per-frame step calls it).
    void Think(float deltaTime);
    void Update() override;

    /// The block chance against an attack type.
    int BlockPctOf(AttackTypes type) const;
    /// The block's length against an attack type.
    static float BlockTimeOf(AttackTypes type);

private:
    void DecisionStep(float deltaTime);
    void BlockStep(float deltaTime);
    float MovementStep(float deltaTime);
};

}  // namespace kvl
