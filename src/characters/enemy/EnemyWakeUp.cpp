// The wake-up family: what the rest of the game calls when a character is attacked, seen by a region's
// trigger, alerted by a neighbour or summoned as a guard.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "characters/ai/AICombatMovement.h"
#include "characters/ai/AIGenericNpc.h"
#include "characters/ai/AIUtils.h"
#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "rules/characters/AIStats.h"
#include "world/components/DestroyTimed.h"

namespace kvl {

// The mark over a character that has just noticed the hero: a short effect that removes itself.
KVL2_TEMPLATE("GameScene/Characters/EnemyWakeMark", [](GameObject& root) {
    root.AddComponent<ParticleSystem>().main.loop = false;
    root.AddComponent<DestroyTimed>().DestroyTime = 1.0f;
});

namespace {
using B = ZTConsts::CharacterBehaviours;

// An aggressive character always wakes; a neutral one only once it or an ally of it was attacked.
bool WakesToFight(B behaviour, bool isAttacked, bool isAllyAttacked) {
    return behaviour == B::Aggressive || (behaviour == B::Neutral && (isAttacked || isAllyAttacked));
}
}  // namespace

void EnemyController::WakeUpFromAttack(std::shared_ptr<CharTargetController> target) {
    // The character must be active before the routine is started, as an inactive object runs none.
    // One that is held paused stays disabled.
    if (IsDisabled && !IsHeldPaused()) SetCharacterDisabled(false);
    if (!gameObject().activeInHierarchy()) return;
    // A dead character still gets its routine: WakeUp then skips the waking but goes on to alarm
    // the neighbours.
    float delay = IsDead() ? WakeUpDelays[1] : WakeUpDelays[0];
    StartRoutine(WakeUpDelayed(std::move(target), delay, true, false));
}

// Wakes after a delay, and shows the mark the first time a character that will fight is woken. The
// other characters get the delayed wake-up without a mark, and WakeUp decides what they do.
void EnemyController::WakeUpFromTrigger(std::shared_ptr<CharTargetController> target, bool createWakeEffect,
                                        bool isAttacked, bool isAllyAttacked) {
    if (IsDisabled && !IsHeldPaused()) SetCharacterDisabled(false);
    if (!gameObject().activeInHierarchy()) return;
    auto enemy = Enemy();
    if (createWakeEffect && !wakeEffectCreated && IsWakeableStatus(aiStatus) && enemy &&
        WakesToFight(enemy->CharBehaviour, isAttacked, isAllyAttacked)) {
        // Set before the delay, so the character already counts as aggressive, and its minimap
        // icon shows it, while the wake-up is pending.
        enemy->CharBehaviour = B::Aggressive;
        UpdateMinimapIcon(false);
        CreateWakeMark();
    }
    // Once a mark has been created, this and later calls use the first delay; without one the
    // second applies.
    float delay = wakeEffectCreated ? WakeUpDelays[0] : WakeUpDelays[1];
    StartRoutine(WakeUpDelayed(std::move(target), delay, isAttacked, isAllyAttacked));
}

void EnemyController::CreateWakeMark() {
    if (GameObject* mark = Resources::Load("GameScene/Characters/EnemyWakeMark")) {
        GameObject& instance = Instantiate(*mark, &transform());
        // The position is relative to the character, so the mark sits at the height of its
        // collider and moves with it.
        instance.transform().set_localPosition(Vector3(0, ColliderHeight, 0));
        instance.transform().set_localRotation(Quaternion::identity);
    }
    // Set even when the effect couldn't be loaded, so that the mark is tried only once per
    // character.
    wakeEffectCreated = true;
}

// The pointer is taken by value because the routine outlives the call that starts it. The state
// may change during the wait, so WakeUp tests it all again.
Routine EnemyController::WakeUpDelayed(std::shared_ptr<CharTargetController> target, float delay, bool isAttacked,
                                       bool isAllyAttacked) {
    co_await WaitForSeconds{delay};
    WakeUp(std::move(target), isAttacked, isAllyAttacked);
}

// Turns a calm, following or fleeing character into a fighter or a runaway, depending on its
// behaviour, and then passes the alarm on. A dead one, or one already fighting, only passes the
// alarm on.
void EnemyController::WakeUp(std::shared_ptr<CharTargetController> attacker, bool isAttacked, bool isAllyAttacked) {
    try {
        if (Char && !IsDead()) {
            // Leaves the whole method, so a held character doesn't alarm its neighbours either.
            if (IsHeldPaused()) return;
            if (IsDisabled) SetCharacterDisabled(false);
            auto enemy = Enemy();
            if (enemy && IsWakeableStatus(aiStatus)) {
                if (WakesToFight(enemy->CharBehaviour, isAttacked, isAllyAttacked)) {
                    enemy->CharBehaviour = B::Aggressive;
                    UpdateMinimapIcon(false);
                    // An unknown attacker becomes an empty controller, not null, because the code
                    // below reads attackTarget->Character without a test.
                    attackTarget = attacker ? attacker : std::make_shared<CharTargetController>();
                    // The first attack comes only once attackTime has reached half a second.
                    currentAttackCooldown = 0.5f;
                    bool tookCover = false;
                    if (Stats && Stats->IsAttackRanged && attackTarget->Character &&
                        enemy->CharGrade == ZTConsts::CharacterGrades::normal) {
                        // The percentage depends on how the character was woken. A wizard adds 15:
                        // alarmed by an attacked ally it seeks cover with 35 + 15 = 50 percent,
                        // hit itself with 15 + 15 = 30.
                        int chance = isAttacked ? 15 : isAllyAttacked ? 35 : 25;
                        if (enemy->CharVariant == ZTConsts::CharacterVariants::wizard) chance += 15;
                        if (ZTGameContext::RndPct(chance)) {
                            cover = std::make_shared<AICover>();
                            cover->Init(*this, Stats, attackTarget);
                            if (cover->FindCover()) {
                                SetAIStatus(AIStatuses::Cover);
                                // Four seconds to get there before UpdateCover gives up; the zero
                                // below tells it that the stay is still to be drawn.
                                currentCoverTimeToReach = 4;
                                currentCoverTimeInCover = 0;
                                if (agent && agent->isStopped()) ResumeAgent();
                                tookCover = true;
                            } else {
                                // No cover was found, so the object is dropped and the character
                                // goes into pursuit below, as it does when the draw fails.
                                cover.reset();
                            }
                        }
                    }
                    if (!tookCover) {
                        SetAIStatus(AIStatuses::Pursue);
                        pursue = std::make_shared<AIPursue>();
                        pursue->Init(*this, Stats, attackTarget);
                    }
                } else if ((isAttacked || isAllyAttacked) && enemy->CharBehaviour == B::Passive) {
                    // A passive character flees only when it or an ally was attacked; merely
                    // noticing someone leaves it as it is.
                    runAway = std::make_shared<AIRunAway>();
                    runAway->Init(*this, Stats, attacker);
                    SetAIStatus(AIStatuses::RunAway);
                }
                // An NPC routine goes on only if the wake-up left the status at GenericNpc.
                // Otherwise it is stopped before it is released, so that it doesn't compete with
                // the new behaviour.
                if (aiStatus != AIStatuses::GenericNpc || !genericNpc) {
                    if (genericNpc) {
                        genericNpc->StopNpcBehavior();
                        genericNpc.reset();
                    }
                    // The status is now unwakeable only if cover or pursuit has begun, so the
                    // scene is told of fighters and not of runaways.
                    if (!IsWakeableStatus(aiStatus))
                        if (GameScene* scene = GameScene::Instance.get()) scene->EnemyActivated(*this);
                }
            }
        }
        // Only a direct attack spreads. Neighbours are woken with isAttacked false and so raise no
        // alarm of their own, which keeps one hit from rousing the whole level in a chain.
        if (isAttacked) AlarmNeighbours(attacker);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Gathers characters of the same side around this one and around the attacker, then wakes the calm
// ones among them.
void EnemyController::AlarmNeighbours(const std::shared_ptr<CharTargetController>& attacker) {
    int mask = IsAllyAny() ? ZTContext::Layers::AllyMask : ZTContext::Layers::EnemyMask;
    float radius = ZTConsts::CharParams::WakeNeabyDistance;
    Vector3 eyes = ZTConsts::CharParams::SightOffset;
    auto nearby = AIUtils::GetCharactersInRange(transform(), eyes, radius, mask, false, false);
    auto from = attacker ? attacker : std::make_shared<CharTargetController>();
    // The second search adds those near the attacker, who may be far from a victim shot at long
    // range. Ids from the first search keep a character standing in both circles from being listed
    // twice.
    if (Transform* attackerTransform = from->transform()) {
        std::vector<std::string> ids;
        for (const auto& entry : nearby)
            if (auto chr = entry->Char()) ids.push_back(chr->CharId);
        for (auto& entry : AIUtils::GetCharactersInRange(*attackerTransform, eyes, radius, mask, false, false)) {
            auto chr = entry->Char();
            if (chr && std::find(ids.begin(), ids.end(), chr->CharId) == ids.end()) nearby.push_back(entry);
        }
    }
    auto self = Enemy();
    for (const auto& entry : nearby) {
        auto* neighbour = dynamic_cast<EnemyController*>(entry->Character.get());
        if (!neighbour) continue;
        auto other = neighbour->Enemy();
        // The original behaviours are compared because a wake-up overwrites CharBehaviour with
        // Aggressive. A character that was hostile from the start doesn't draw neutral or passive
        // ones into its fight.
        if (self && other && self->OriginalBehaviour == B::Aggressive &&
            (other->OriginalBehaviour == B::Neutral || other->OriginalBehaviour == B::Passive))
            continue;
        // Neighbours that are fighting, following or fleeing are left to what they are doing.
        if (IsCalmStatus(neighbour->aiStatus)) neighbour->WakeUpFromTrigger(attacker, true, false, true);
    }
}

// Sends a guard straight into pursuit, whatever its behaviour or status: there is no delay, mark,
// search for cover or alarm to others.
void EnemyController::WakeUpGuard(std::shared_ptr<CharTargetController> attacker) {
    try {
        // A pursuing character is never culled, so one left switched off here would stay off for good.
        if (IsDisabled && !IsHeldPaused()) SetCharacterDisabled(false);
        attackTarget = attacker ? std::move(attacker) : std::make_shared<CharTargetController>();
        currentAttackCooldown = 0.5f;
        SetAIStatus(AIStatuses::Pursue);
        // The target is set first, since the pursuit is initialised from attackTarget and not from
        // the moved parameter.
        pursue = std::make_shared<AIPursue>();
        pursue->Init(*this, Stats, attackTarget);
        if (GameScene* scene = GameScene::Instance.get()) scene->EnemyActivated(*this);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
