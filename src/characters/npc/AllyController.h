#pragma once

#include <memory>

#include "characters/enemy/EnemyController.h"
#include "rules/characters/Ally.h"

namespace kvl {

class Collider;
class GameObject;
class HeroController;

// A character on the hero's side: a hired companion, a quest ally that may walk a route first, or a
// summoned creature. It runs the enemies' AI with the ally layers, wider sight and a start behind the hero;
// a hired one hides itself when no fight needs it and comes back when enemies wake.
class AllyController : public EnemyController {
public:
    static constexpr float CheckEnemiesInterval = 1;  // seconds between the idle checks of a hired ally
    static constexpr int IdleChecksBeforeHiding = 5;
    static constexpr float FarFromHeroDistance = 35;

    float lastCheckEnemiesTime = 0;
    float deactivationTime = 0;  // idle checks in a row without fighting enemies

    /// Makes the object an ally character of the record, set up without spawn settings.
    static AllyController& Generate(GameObject& object, std::shared_ptr<kvl::Ally> ally);

    /// The rules state as an ally record.
    std::shared_ptr<kvl::Ally> Ally() const { return std::dynamic_pointer_cast<kvl::Ally>(Char); }

    bool IsAllyMain() const override;
    bool IsAllyQuest() const override;
    bool IsAllyEvoked() const override;
    float SightAngle() const override { return ZTConsts::AllyParams::SightAngle; }
    float SightDistance() const override { return ZTConsts::AllyParams::SightDistance; }
    float WakeDistance() const override { return ZTConsts::AllyParams::WakeDistance; }

    int AttackTargetMask() const override;
    int AttackTargetMaskIncludeVehicles() const override;
    int AttackHitMask() const override;
    int AttackMeleeIgnoreMask() const override;
    int SpellEnemyTargetMask() const override;
    int SpellEnemyIgnoreTargetMask() const override;
    int SpellAllyTargetMask() const override;
    int SpellAllyAndSelfTargetMask() const override;
    int SpellAllyIgnoreTargetMask() const override;

    /// The enemy set-up, the trigger capsule, and "Ignore Raycast" for a passive-invulnerable ally.
    void InitCharacter() override;
    /// The trigger capsule that keeps the ally from standing inside the hero.
    void InitAllyCollider();
    virtual bool IsSpellEvocation() const { return false; }
    virtual bool IsNotAttackableEvocation() const { return false; }
    void SetupSpellEvocations();
    /// Calm neutral and passive bystanders are left alone; they count once they fight.
    bool IsTargetIgnored(const EnemyController& controller) const override;
    /// Back on its feet at once, following, after a revival.
    void RecoverFromDeathImmediate();
    /// Into play behind the hero, following it (or its route first). A game activation concerns hired
    /// allies only; a hired ally not in the game stays hidden.
    using EnemyController::Activate;
    void Activate(HeroController* heroController, bool isGameActivation);
    /// More than 35 m from the hero.
    bool IsFarFromHero() const;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void CheckEnemies();
};

}  // namespace kvl
