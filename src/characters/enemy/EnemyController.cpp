/*
 * Builds an AI character from its record, wakes it, pauses it and readies it for reuse.
 * SetCharacter stores the record and spawn properties, and InitCharacter then makes the collider,
 * visual, health bar and Stats, leaving the agent off and the status None. Activate picks a
 * status, switches the agent on and creates the matching behaviour object. ActivateFromPool drops
 * the old behaviours and passes through Activate again. The Stats and collider sizes set here are
 * read later by the movement and attack code of the same class.
 */
#include "characters/enemy/EnemyController.h"

#include <algorithm>
#include <exception>

#include "characters/ai/AICombatMovement.h"
#include "characters/ai/AIGenericNpc.h"
#include "characters/ai/AIWanderMovement.h"
#include "characters/base/CharAnimations.h"
#include "characters/base/CharTargetController.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/saves/RecentRecords.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/AIStats.h"
#include "rules/characters/CharBuildStats.h"
#include "world/level/LevelHelperScene.h"
// Registering a controller copies it, scene reference included, which needs the scene's class.
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EnemyController);

namespace {
// Every controller leaves the list as it is destroyed, and an engine destroys every object it holds as it stops.
std::vector<EnemyRosterEntry*>& roster() {
    // A function-local static is built on first use, so entries can register during static
    // initialization whatever the order of the source files.
    static std::vector<EnemyRosterEntry*> entries;
    return entries;
}
}  // namespace

EnemyRosterEntry::EnemyRosterEntry() { roster().push_back(this); }
// A copy is an object with its own address, so it registers itself instead of taking over the
// source's entry. Without this, copying a controller would leave the copy off the list.
EnemyRosterEntry::EnemyRosterEntry(const EnemyRosterEntry&) : EnemyRosterEntry() {}
EnemyRosterEntry::~EnemyRosterEntry() { std::erase(roster(), this); }
// The list holds plain pointers it does not own, and creating or destroying a controller changes
// it. Code that does either while walking the roster must work on a copy.
const std::vector<EnemyRosterEntry*>& EnemyRosterEntry::Roster() { return roster(); }

namespace {
using L = ZTContext::Layers;
// The capsule direction value that ReadColliderSize treats as lying along the forward axis.
constexpr int CapsuleAlongZ = 2;
}  // namespace

// ---- kinds ----

std::string EnemyController::CacheKey() const {
    // The name of the enemy type, or an empty text when the record is not an enemy.
    auto enemy = Enemy();
    return enemy ? EnumName(enemy->Type) : std::string();
}

// Rooted means a run speed of zero or less; a controller without a record counts as rooted too.
// The attack pacing uses this to rule out flight and fallback.
bool EnemyController::IsStaticEnemy() const { return !Char || Char->GetRunSpeed() <= 0; }

float EnemyController::FindTargetDistance() const {
    auto enemy = Enemy();
    return enemy && enemy->IsSpawnedAsGuard ? ZTConsts::CharParams::FindTargetDistanceGuards
                                            : ZTConsts::CharParams::FindTargetDistance;
}

bool EnemyController::IsTargetIgnored(const EnemyController&) const { return false; }

// ---- what the combat code reads ----

int EnemyController::AttackTargetMask() const { return L::EnemyAttackTargetMask; }
int EnemyController::AttackTargetMaskIncludeVehicles() const { return AttackTargetMask(); }
int EnemyController::AttackHitMask() const { return L::EnemyAttackHitMask; }
int EnemyController::AttackMeleeIgnoreMask() const { return L::EnemyAttackIgnoreMask; }
int EnemyController::SpellEnemyTargetMask() const { return L::EnemySpellEnemyTargetMask; }
int EnemyController::SpellEnemyIgnoreTargetMask() const { return L::EnemySpellEnemyIgnoreMask; }
int EnemyController::SpellAllyTargetMask() const { return L::EnemySpellAllyTargetMask; }
// The same mask as for allies alone, so the layers do not tell the caster apart from its allies.
int EnemyController::SpellAllyAndSelfTargetMask() const { return L::EnemySpellAllyTargetMask; }
int EnemyController::SpellAllyIgnoreTargetMask() const { return L::EnemySpellAllyIgnoreMask; }

Color EnemyController::BloodColor() const {
    auto enemy = Enemy();
    // An alpha of 0 marks a colour that was not set, and the default red is used instead.
    if (enemy && enemy->BuildStats && enemy->BuildStats->BloodColor.a > 0) return enemy->BuildStats->BloodColor;
    return ZTConsts::BloodColors::RedDefault;
}

// Both arguments are ignored: the automatic target is whatever the AI is attacking now, or null.
GameObject* EnemyController::GetAutoTarget(bool, bool) { return attackTarget ? attackTarget->gameObject() : nullptr; }

// ---- set-up ----

void EnemyController::SetCharacter(std::shared_ptr<kvl::Enemy> enemy,
                                   std::shared_ptr<CharsSpawnProperties> spawnProperties) {
    Char = std::move(enemy);
    SpawnProperties = std::move(spawnProperties);
    InitCharacter();
}

// The lighter set-up for a picture: visual and animators only. Agent, collider, Stats and health
// bar are not made, so code that needs them must not rely on this path.
void EnemyController::SetCharacterForPortrait(std::shared_ptr<kvl::Enemy> enemy,
                                              std::shared_ptr<CharsSpawnProperties> spawnProperties) {
    Char = std::move(enemy);
    SpawnProperties = std::move(spawnProperties);
    InitCharacterForPortrait();
}

void EnemyController::InitCharacter() {
    // A repeated call is ignored once the character is initialized, so the components below are
    // not added twice.
    if (isInitialized) return;
    agent = GetComponent<NavMeshAgent>();
    // The agent stays off until Activate, so it cannot move the character while its position is
    // still being settled.
    if (agent) agent->set_enabled(false);
    charCollider = GetComponent<CapsuleCollider>();
    if (!charCollider) charCollider = &gameObject().AddComponent<CapsuleCollider>();
    dissolver = &gameObject().AddComponent<DissolveEffect>();
    gameObject().set_tag("Character");
    InitVisual(IsAllyAny() ? L::Ally : L::Enemy);
    CopyVisualCapsule();
    // Needed for a visual without a capsule, where CopyVisualCapsule returns before reading the
    // size.
    ReadColliderSize();
    if (auto enemy = Enemy(); enemy && enemy->BuildStats) {
        BloodScale = enemy->BuildStats->BloodScale > 0 ? enemy->BuildStats->BloodScale : 1.0f;
        // The blood scale falls back to 1 when the build stats give zero or less.
        IsMechanical = enemy->BuildStats->IsMechanical;
    }
    // The bar is placed by ColliderHeight, so the size has to be read before this.
    InitHealthBar();
    FinishInitialization(false);
    // MakeStats copies ColliderRadius, and ApplySpawnProperties writes into Stats without a null
    // check, so these steps must keep their order after the collider size.
    Stats = MakeStats();
    ApplySpawnProperties();
    NavMeshHit hit;
    // Moves the character onto the nearest mesh point within 50 units; if there is none it stays
    // where it was spawned.
    if (NavMesh::SamplePosition(transform().position(), hit, 50, ZTContext::NavMeshAreas::AllAreas))
        transform().set_position(hit.position);
    if (Char) Char->InitGameCharacterStats();
    AnimatorSetEnabled(true);
    if (agent) agent->set_enabled(false);
    SetAIStatus(AIStatuses::None);
    UpdateMinimapIcon(true);
}

// Moves the capsule of the visual onto the controller, where the combat code and the agent find
// it, and removes the original. It needs charCollider to exist already.
void EnemyController::CopyVisualCapsule() {
    if (!Visual) return;
    auto* visualCapsule = Visual->GetComponent<CapsuleCollider>();
    if (!visualCapsule) {
        Debug::LogError("ATTENTION! The enemy visual is missing the capsule collider: " + Visual->name());
        return;
    }
    Vector3 scale = Visual->transform().localScale();
    // The visual's scale does not apply to the controller's own capsule, so it is multiplied in: a
    // height of 2 at scale 1.5 becomes 3. The radius uses the x scale, the centre the y scale on
    // all its axes.
    charCollider->set_height(visualCapsule->height() * scale.y);
    charCollider->set_radius(visualCapsule->radius() * scale.x);
    charCollider->set_center(visualCapsule->center() * scale.y);
    charCollider->set_direction(visualCapsule->direction());
    // Read again at once because the agent radius on the next line depends on the new
    // ColliderRadius.
    ReadColliderSize();
    // The agent is at most 1 wide in radius however large the capsule is; allies have a fixed 0.4.
    if (agent) agent->radius = IsAllyAny() ? 0.4f : std::min(1.0f, ColliderRadius);
    bool questOrEvoked = IsAllyQuest() || IsAllyEvoked();
    if (questOrEvoked || (Char && Char->CharType() == ZTConsts::CharTypes::Enemy)) {
        // The obstacle is smaller than the capsule, so the hole it carves is narrower than the
        // body: a radius of 0.5 gives 0.35 for a quest or evoked ally and 0.3 for an enemy.
        float radiusFactor = questOrEvoked ? 0.7f : 0.6f;
        InitNavMeshObstacle(charCollider->radius() * radiusFactor, charCollider->center() * 0.7f,
                            charCollider->height() * 0.7f);
    }
    // Removed immediately rather than at the end of the frame, so that two capsules do not stand
    // for the same body.
    DestroyImmediate(visualCapsule);
}

// The combat code reads the size as plain values; a capsule lying along the forward axis (a quadruped)
// is as tall as it is wide.
void EnemyController::ReadColliderSize() {
    if (!charCollider) return;
    const CapsuleCollider& capsule = *charCollider;
    if (capsule.direction() == CapsuleAlongZ) {
        // A lying capsule of height 2 and radius 0.4 gives a height of 0.8 and a radius of 1, half
        // its length.
        ColliderHeight = capsule.radius() * 2;
        ColliderRadius = std::max(capsule.height() / 2, capsule.radius());
        return;
    }
    // A tower's height is measured from its origin to the top of the capsule: centre at 1.5 and
    // height 2 give 2.5.
    ColliderHeight = IsStaticTower() ? capsule.center().y + capsule.height() / 2 : capsule.height();
    ColliderRadius = capsule.radius();
}

// Gathers the values the AI behaviours read, taken from the record, the weapon and the
// controller's own virtual methods. It reads ColliderRadius as it stands, so the collider has to
// be set up first.
std::shared_ptr<AIStats> EnemyController::MakeStats() {
    auto stats = std::make_shared<AIStats>();
    stats->ColliderRadius = ColliderRadius;
    if (Char) stats->UpdateSpeedStats(*Char);
    stats->AngularSpeed = 240;
    stats->WanderMaxDistance = 10;
    // Between 1.00 and 7.99 seconds, drawn once per character; the spawn properties may replace
    // it.
    stats->WanderWaitTime = static_cast<float>(ZTGameContext::Rnd.Next(100, 800)) / 100.0f;
    stats->ViewFOV = SightAngle();
    stats->ViewDistance = SightDistance();
    stats->WakeDistance = WakeDistance();
    stats->FindTargetDistance = FindTargetDistance();
    stats->ViewPivotOffset = ZTConsts::CharParams::SightOffset;
    stats->AttackPivotOffset = ZTConsts::CharParams::SightOffset;
    auto weapon = Weapon();
    stats->IsAttackRanged = weapon && weapon->IsRanged();
    stats->MeleeAttackDistance = GetMeleeAttackDistance();
    stats->RangedAttackDistance = GetRangedAttackDistance();
    stats->RangedAttackAngle = IsStaticTower() ? 360.0f : 90.0f;
    // Retreating is slower than running: at a run speed of 5 a ranged attacker falls back at 1.75,
    // a melee one at 1.5, and both flee at 4.
    stats->FallbackSpeed = stats->RunSpeed * (stats->IsAttackRanged ? 0.35f : 0.3f);
    stats->FleeSpeed = stats->RunSpeed * 0.8f;
    stats->AttackTargetMask = AttackTargetMask();
    stats->AttackIgnoreMask = AttackMeleeIgnoreMask();
    return stats;
}

// Overrides the defaults of MakeStats. The two flags are taken as given, while distance and
// waiting times count only when above zero.
void EnemyController::ApplySpawnProperties() {
    if (!SpawnProperties) return;
    const CharsSpawnProperties& props = *SpawnProperties;
    Stats->WanderIsUnlimited = props.WanderIsUnlimited;
    Stats->WanderUsePedestrianAreaMask = props.WanderUsePedestrianAreaMask;
    if (props.WanderMaxDistance > 0) Stats->WanderMaxDistance = static_cast<float>(props.WanderMaxDistance);
    if (props.WanderWaitTimeMin > 0 && props.WanderWaitTimeMax > 0) {
        auto low = static_cast<int>(props.WanderWaitTimeMin * 100);
        // The upper end lies one second past the maximum and is itself excluded: a minimum of 2
        // and a maximum of 4 draw from 200 to 499, so from 2.00 to 4.99 seconds.
        auto high = static_cast<int>((props.WanderWaitTimeMax + 1) * 100);
        // A minimum set above the maximum would leave no value to draw: the minimum is the wait then.
        int hundredths = low < high ? ZTGameContext::Rnd.Next(low, high) : low;
        Stats->WanderWaitTime = static_cast<float>(hundredths) / 100.0f;
    }
}

void EnemyController::InitCharacterForPortrait() {
    if (isInitialized) return;
    gameObject().set_tag("Character");
    InitVisual(IsAllyAny() ? L::Ally : L::Enemy);
    // Keeps the visual updating while no camera of the scene sees it.
    SetUpdateOffScreenEnabled(true);
    InitAnimators();
    AnimatorSetEnabled(true);
    SetAIStatus(AIStatuses::None);
}

void EnemyController::UpdateMinimapIcon(bool firstTime) {
    if (IsAllyAny()) return;
    auto enemy = Enemy();
    if (!enemy) return;
    try {
        using G = ZTConsts::CharacterGrades;
        using B = ZTConsts::CharacterBehaviours;
        std::string icon;
        std::string directional;
        // The first match wins, so rank comes before the guard role and that before behaviour: a
        // boss spawned as a guard keeps the boss icon. Bosses alone also get a direction
        // indicator.
        if (enemy->CharGrade == G::boss || enemy->CharGrade == G::miniboss) {
            icon = "enemy_boss";
            directional = "direction_indicator";
        } else if (enemy->CharGrade == G::leader) {
            icon = "enemy_leader";
        } else if (enemy->IsSpecialTypeGuard() || enemy->IsSpawnedAsGuard) {
            icon = "enemy_guard";
        } else if (enemy->CharBehaviour == B::Passive) {
            icon = "enemy_passive";
        } else if (enemy->CharBehaviour == B::Neutral) {
            icon = "enemy_neutral";
        } else {
            icon = "enemy_aggressive";
        }
        // The marker is created once; later calls just change its icon and leave the rest of the
        // marker as it is.
        if (firstTime)
            LevelHelper::CreateHudMarker(gameObject(), ZTConsts::HudMarkerTypes::enemy, "HudGenericMarker", nullptr,
                                         nullptr, "", false, 0, icon, directional, 0);
        else
            LevelHelper::UpdateMinimapIcon(gameObject(), icon);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error creating enemy minimap icon: ") + e.what());
    }
}

// Wakes a character that InitCharacter left with its agent off and status None. Without spawn
// properties it begins Idle.
void EnemyController::Activate() {
    try {
        if (animations) animations->InitTargetSpeeds(*this);
        AIStatuses status = AIStatuses::Idle;
        if (SpawnProperties && SpawnProperties->InitialState != ZTConsts::CharacterStates::Idle) {
            switch (SpawnProperties->InitialState) {
                case ZTConsts::CharacterStates::GenericNpc:
                    status = AIStatuses::GenericNpc;
                    break;
                case ZTConsts::CharacterStates::Pedestrian:
                    status = AIStatuses::Pedestrian;
                    break;
                // Any other initial state than the ones named here is treated as wandering.
                default:
                    status = AIStatuses::Wander;
                    break;
            }
        }
        SetAIStatus(status);
        AnimatorSetEnabled(true);
        if (agent) agent->set_enabled(true);
        // Comes last because it acts on the status set above; for Idle it creates nothing.
        CreateStatusBehaviour();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error activating enemy: ") + e.what(), this);
    }
}

void EnemyController::CreateStatusBehaviour() {
    if (aiStatus == AIStatuses::Wander) {
        wander = std::make_shared<AIWander>();
        wander->Init(*this, Stats);
    } else if (aiStatus == AIStatuses::Pedestrian) {
        pedestrian = std::make_shared<AIPedestrianBehavior>();
        pedestrian->Init(*this, Stats);
    } else if (aiStatus == AIStatuses::GenericNpc) {
        genericNpc = std::make_shared<AIGenericNpc>();
        // The generic NPC receives null stats when there are no spawn properties.
        genericNpc->Init(*this, Stats, SpawnProperties ? SpawnProperties->GenericNpcStats : nullptr);
        StartRoutine(genericNpc->InitAnimator());
    }
}

// Returns a used character to its starting state before waking it. Behaviours and target of its
// former life go first, then layer, colliders, animator, health and bar are restored.
void EnemyController::ActivateFromPool() {
    follow.reset();
    wander.reset();
    cover.reset();
    pursue.reset();
    lookAt.reset();
    fallback.reset();
    flee.reset();
    charge.reset();
    pedestrian.reset();
    genericNpc.reset();
    runAway.reset();
    attackTarget.reset();
    SceneObjectExtensions::SetLayerRecursively(&gameObject(), L::Enemy);
    if (charCollider) charCollider->set_enabled(true);
    EnableVisualColliders(true);
    if (triggerCollider) triggerCollider->set_enabled(true);
    RestoreMainAnimator();
    if (Char) Char->InitForNewGame();
    InitHealthBar();
    // The object is made active before Activate, which enables the agent and may start a routine
    // on it.
    SetCharacterDisabled(false);
    Activate();
}

void EnemyController::SetCharacterDisabled(bool disabled) {
    if (IsDisabled == disabled) return;
    IsDisabled = disabled;
    if (disabled) {
        pausedByCulling_ = !IsPaused;
        // The pause has to come before the object goes inactive, since ApplyPaused does not touch
        // the agent of an inactive object. Waking reverses the order for the same reason.
        ApplyPaused(true);
        gameObject().SetActive(false);
    } else {
        gameObject().SetActive(true);
        pausedByCulling_ = false;
        ApplyPaused(false);
    }
}

void EnemyController::SetPaused(bool isPaused) {
    pausedByCulling_ = false;  // from here on the pause, or its end, is the caller's
    ApplyPaused(isPaused);
}

// Changes the flag and stops or resumes the agent to match. Asking for the present state does
// nothing, so repeated calls start no further resume.
void EnemyController::ApplyPaused(bool isPaused) {
    if (IsPaused == isPaused) return;
    IsPaused = isPaused;
    // On an inactive object only the flag changes.
    if (!gameObject().activeInHierarchy()) return;
    try {
        if (isPaused) {
            StopAgent();
            SetMoving(false, 0);
        } else {
            ResumeAgent();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error in enemy set paused: ") + e.what());
    }
}

// Keeps a copy of the list, so later changes by the caller have no effect here. A null or empty
// list clears the destinations, while the two flags are stored either way.
void EnemyController::SetTargetDestinations(const std::vector<Ref<GameObject>>* destinations, bool followHeroOnReach,
                                            bool destroyOnReach) {
    targetDestinations = destinations && !destinations->empty()
                             ? std::make_shared<std::vector<Ref<GameObject>>>(*destinations)
                             : nullptr;
    followHeroOnReachDestination = followHeroOnReach;
    destroyOnReachDestination = destroyOnReach;
}

// ---- attacks ----

void EnemyController::AddForcePositional(float x, float y, float z, float time) {
    // Records the push among the recent ones before the overload in vector form carries it out.
    KeepRecent(positionalForces_, PositionalForce{Vector3(x, y, z), time});
    AddForcePositional(Vector3(x, y, z), time);
}

// ---- the floating health bar ----

void EnemyController::InitHealthBar() {
    if (IsAllyAny()) return;
    // A character from the pool still has its former bar, which is removed at once so that the
    // object does not carry two.
    if (auto* old = GetComponent<CharHealthBar>()) DestroyImmediate(old);
    auto& bar = gameObject().AddComponent<CharHealthBar>();
    bar.Controller = this;
    bar.HealthbarPrefab = Resources::Load("GameScene/Characters/CharHealthBar");
    bar.showHealthInfo = false;
    // Sets the bar just above the head: a collider height of 1.8 puts it at 1.85.
    bar.yOffset = ColliderHeight + 0.05f;
    bar.scale = 1;
    bar.sizeOffsets = Vector2(0, -100);
    bar.DrawOFFDistance = true;
    bar.drawDistance = 20;
    bar.alphaSettings = CharHealthBar::AlphaSettings{};
    bar.alphaSettings.defaultAlpha = 0.25f;
    bar.alphaSettings.defaultFadeSpeed = 0.5f;
    bar.alphaSettings.fullAplpha = 0;
    bar.alphaSettings.nullAlpha = 0;
    bar.alphaSettings.onHit = {0.05f, 1, 0.5f};  // fade speed, alpha, seconds held
    // The settings are assigned before Init, so the bar starts with its final prefab, height and
    // alpha values.
    bar.Init();
    healthBar = &bar;
}

// The reference is cleared whether or not the removal succeeds, so a second call finds nothing to
// do.
void EnemyController::RemoveHealthBar() {
    try {
        if (healthBar) {
            healthBar->RemoveFromGame();
            Destroy(healthBar.get());
        }
    } catch (const std::exception&) {
        // A bar that cannot be taken down is left to go with its character.
    }
    healthBar = nullptr;
}

}  // namespace kvl
