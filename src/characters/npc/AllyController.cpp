/*
 * Runs an ally on top of the enemy controller: it supplies the ally layer masks, adds a trigger
 * capsule, starts the follow behaviour and takes a hired ally out of play. Generate attaches the
 * component and hands it the record, Activate chooses between a route and the hero as the thing to
 * follow, and Update drives the inherited AI. For a main ally Update also runs CheckEnemies, whose
 * idle counter Activate resets. The record's IsActiveInGame flag comes first for a main ally: when
 * it is false, both Activate and Update switch the object off and return.
 */
#include "characters/npc/AllyController.h"

#include <exception>
#include <string>

#include "characters/ai/AICombatMovement.h"
#include "characters/base/CharAnimations.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
// Registering a controller copies it, scene reference included, which needs the scene's class.
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AllyController);

namespace {
using L = ZTContext::Layers;
using S = EnemyController::AIStatuses;
}  // namespace

AllyController& AllyController::Generate(GameObject& object, std::shared_ptr<kvl::Ally> ally) {
    auto& controller = object.AddComponent<AllyController>();
    controller.SetCharacter(std::move(ally), nullptr);
    return controller;
}

// Ally() gives null when Char is empty or holds another kind of record, and the answer is then
// false, as in the two checks that follow.
bool AllyController::IsAllyMain() const {
    auto ally = Ally();
    return ally && ally->IsAllyMain();
}
bool AllyController::IsAllyQuest() const {
    auto ally = Ally();
    return ally && ally->IsAllyQuest;
}
bool AllyController::IsAllyEvoked() const {
    auto ally = Ally();
    return ally && ally->IsAllyEvoked;
}

int AllyController::AttackTargetMask() const { return L::AllyAttackTargetMask; }
// Asking for vehicles as well changes nothing for an ally: the mask is the plain target mask.
int AllyController::AttackTargetMaskIncludeVehicles() const { return AttackTargetMask(); }
int AllyController::AttackHitMask() const { return L::AllyAttackHitMask; }
int AllyController::AttackMeleeIgnoreMask() const { return L::AllyAttackIgnoreMask; }
int AllyController::SpellEnemyTargetMask() const { return L::AllySpellEnemyTargetMask; }
int AllyController::SpellEnemyIgnoreTargetMask() const { return L::AllySpellEnemyIgnoreMask; }
int AllyController::SpellAllyTargetMask() const { return L::AllySpellAllyTargetMask; }
int AllyController::SpellAllyAndSelfTargetMask() const { return L::AllySpellAllyAndHeroTargetMask; }
int AllyController::SpellAllyIgnoreTargetMask() const { return L::AllySpellAllyIgnoreMask; }

void AllyController::InitCharacter() {
    EnemyController::InitCharacter();
    // Needs charCollider to be in place by now, since it copies that capsule and does nothing
    // without it.
    InitAllyCollider();
    SetupSpellEvocations();
    if (Char && Char->IsPassiveInvulnerable)
        SceneObjectExtensions::SetLayerRecursively(&gameObject(), L::IgnoreRaycast);
}

void AllyController::InitAllyCollider() {
    // An existing trigger is kept, so a repeated call adds no second capsule.
    if (triggerCollider || !charCollider) return;
    auto& trigger = gameObject().AddComponent<CapsuleCollider>();
    trigger.set_isTrigger(true);
    trigger.set_height(charCollider->height());
    // The trigger is 0.15 wider all round than the body, so the hero meets it before the body
    // itself: a body radius of 0.4 gives a trigger radius of 0.55.
    trigger.set_radius(charCollider->radius() + 0.15f);
    trigger.set_center(charCollider->center());
    trigger.set_direction(charCollider->direction());
    triggerCollider = &trigger;
}

void AllyController::SetupSpellEvocations() {
    // Both virtuals return false in this class, so a plain ally keeps its layer; a subclass has to
    // return true from both to change it.
    if (IsSpellEvocation() && IsNotAttackableEvocation())
        SceneObjectExtensions::SetLayerRecursively(&gameObject(), L::IgnoreRaycast);
}

bool AllyController::IsTargetIgnored(const EnemyController& controller) const {
    auto enemy = controller.Enemy();
    if (!enemy) return false;
    using B = ZTConsts::CharacterBehaviours;
    // A character of any other behaviour stays a target whatever its status.
    if (enemy->CharBehaviour != B::Neutral && enemy->CharBehaviour != B::Passive) return false;
    // A neutral character in Wander is ignored, while the same one in a status outside this list
    // is a target. A status added to the enum later falls to the default and counts as a target
    // too.
    switch (controller.aiStatus) {
        case S::Idle:
        case S::Wander:
        case S::Follow:
        case S::Pedestrian:
        case S::GenericNpc:
        case S::RunAway:
            return true;
        default:
            return false;
    }
}

void AllyController::Activate(HeroController* heroController, bool isGameActivation) {
    // Returns before anything is touched, so an ally that is not main keeps its idle counter and
    // its current behaviour.
    if (isGameActivation && !IsAllyMain()) return;
    deactivationTime = 0;
    auto ally = Ally();
    if (IsAllyMain() && ally && !ally->IsActiveInGame) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    aiStatus = S::Follow;
    if (animations) animations->InitTargetSpeeds(*this);
    SetPaused(false);
    AnimatorSetEnabled(true);
    ResumeAgent();
    // The destinations take the hero's place here: heroController is used only in the other
    // branch. Either way a new behaviour object replaces the one held in follow.
    if (targetDestinations) {
        auto route = std::make_shared<AITargetDestination>();
        route->Init(*this, Stats, targetDestinations);
        follow = route;
    } else {
        follow = std::make_shared<AIFollow>();
        follow->Init(*this, Stats, heroController);
    }
}

void AllyController::RecoverFromDeathImmediate() {
    // An exception is logged and goes no further; the steps after the throwing one are skipped,
    // with aiStatus already set to Follow.
    try {
        aiStatus = S::Follow;
        if (follow) follow->Resume();
        if (charCollider) charCollider->set_enabled(true);
        if (rb) {
            // Frozen and kinematic, the body is no longer moved by forces, which leaves the
            // movement to the agent enabled below.
            rb->set_constraints(RigidbodyConstraints::FreezeAll);
            rb->set_isKinematic(true);
        }
        EnableVisualColliders(true);
        if (triggerCollider) triggerCollider->set_enabled(true);
        RestoreMainAnimator();
        SetAgentEnabled(true);
        physicsEnabled = false;
        RefreshAgent();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

bool AllyController::IsFarFromHero() const {
    GameScene* scene = GameScene::Instance.get();
    Transform* hero = scene ? scene->HeroTransform() : nullptr;
    // False without a scene or a hero, and also at exactly 35 m, as the comparison is strict.
    return hero && Vector3::Distance(transform().position(), hero->position()) > FarFromHeroDistance;
}

void AllyController::Update() {
    // A controller never set up from a record (a display copy, or one a test drives by hand) has no AI.
    if (!isInitialized) return;
    auto ally = Ally();
    if (IsAllyMain() && ally && !ally->IsActiveInGame) {
        gameObject().SetActive(false);
        return;
    }
    UpdateEnemy();
    // Allies that are not main never get here, so the idle countdown does not hide them.
    if (IsAllyMain() && IsPlaying() && ally && ally->IsActiveInGame) CheckEnemies();
}

void AllyController::CheckEnemies() {
    lastCheckEnemiesTime += Time::deltaTime();
    if (lastCheckEnemiesTime < CheckEnemiesInterval) return;
    // Starting again from zero drops the overshoot: with frames of 0.3 s a check falls every 1.2
    // s, and five idle checks take about 6 s.
    lastCheckEnemiesTime = 0;
    GameScene* scene = GameScene::Instance.get();
    if (!scene) return;
    // While enemies are active the idle count starts over, and only an ally too far from the hero
    // is withdrawn.
    if (scene->HasEnemiesActive()) {
        deactivationTime = 0;
        if (IsFarFromHero()) scene->DeactivateAlly(*this);
        return;
    }
    deactivationTime += 1;
    if (deactivationTime >= IdleChecksBeforeHiding) {
        // Cleared before the ally is withdrawn, so that its next stay counts from zero again.
        deactivationTime = 0;
        scene->DeactivateAlly(*this);
    }
}

// The hero walking into the ally nudges it aside along the ground, so that the two never overlap.
void AllyController::OnTriggerEnter(Collider& other) {
    try {
        auto* hero = other.gameObject().GetComponent<HeroController>();
        if (!hero) return;
        // The direction is scaled to 0.05 before its height is dropped, so the push shrinks when
        // the two stand at different heights: a direction of (0.6, 0.8, 0) moves the ally 0.03
        // along x.
        Vector3 away = (transform().position() - hero->transform().position()).normalized() * 0.05f;
        transform().set_position(transform().position() + Vector3(away.x, 0, away.z));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error on ally trigger collision: ") + e.what());
    }
}

}  // namespace kvl
