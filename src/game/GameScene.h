#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "camera/KVCameraController.h"
#include "characters/HeroController.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hud/DamageHudCanvas.h"
#include "rules/CombatHandlerResult.h"
#include "world/PoolManager.h"

namespace kvl {

class AudioClip;
class CharBaseController;
class GameCardSpell;
class GameObject;
class ProjectilePhysicsController;

// The in-game scene of one location. Here: what hit resolution asks of it (its hero, camera, pool and
// damage HUD, returned melee damage, stuns, and the reports of deaths).
class GameScene : public Behaviour {
public:
    // A death reported by a character; the references read as null once the character is destroyed.
    struct CharacterDeath {
        Ref<CharBaseController> character;
        Ref<CharBaseController> attacker;
        bool isSpell, isVehicle;
    };

    /// The scene of the current location, or null outside one (also once the scene is gone).
    static inline Ref<GameScene> Instance;

    Ref<HeroController> heroController;
    Ref<KVCameraController> gameCamera;
    Ref<PoolManager> Pool;
    Ref<DamageHudCanvas> damageHudCanvas;

    // A call of one of the projectile and spell entry points, as it came in; the references read as null once
    // their objects are destroyed.
    struct EntryCall {
        enum Kinds { RangedAttack, RangedAttackAoE, HitSpellEffects, HitRangerEffects, OnRemoveSpellEffects };
        Kinds kind;
        Ref<CharBaseController> attacker;
        Ref<Transform> target;
        Ref<Behaviour> projectile;  // the projectile controller
        std::shared_ptr<GameCardSpell> spell;
        bool hasExplosion = false;
        float range = 0;
        Vector3 position;
        float explosionScale = 0;
    };

    void Awake() override;
    void OnDestroy() override;

    /// The character joins this scene: its deaths are reported here, and hits on it show their feedback in
    /// this scene. Joining twice changes nothing.
    void AddCharacter(CharBaseController& character);
    /// A target with an active returned-melee-damage effect sends its share of the damage back to the
    /// attacker as fixed damage.
    void ReturnMeleeDamage(CharBaseController* target, CharBaseController* attacker, int damage);
    /// Stuns the target for the seconds.
    void StunTarget(CharBaseController* caster, CharBaseController* target, float stunLength);
    /// A character died of a hit.
    void NotifyCharacterDeath(CharBaseController* character, CharBaseController* attacker, bool isSpell,
                              bool isVehicle);

    /// A projectile hit the target object; none unless the target is a character. Recorded until the scene's
    /// mediation lands.
    virtual std::optional<CombatHandlerResult> HandleRangedAttack(CharBaseController* attacker, GameObject* target,
                                                                  ProjectilePhysicsController& projectile,
                                                                  bool hasExplosion);
    /// A projectile's splash within the range, the direct target excluded. Recorded.
    virtual void HandleRangedAttackAoE(CharBaseController* attacker, GameObject* directTarget,
                                       ProjectilePhysicsController& projectile, bool hasExplosion, float range);
    /// The spell's on-hit effects at the position, with the explosion standing in for unnamed entries. Recorded.
    virtual void ApplyHitSpellEffects(CharBaseController* caster, GameObject* target,
                                      const std::shared_ptr<GameCardSpell>& spell, Vector3 hitPosition,
                                      GameObject* explosionPrefab,
                                      const std::shared_ptr<const AudioClip>& explosionAudio, float explosionScale);
    /// A ranger ability's on-hit effects on the target. Recorded.
    virtual void ApplyHitRangerEffects(CharBaseController* caster, GameObject* target,
                                       const std::shared_ptr<GameCardSpell>& rangerSpell, Vector3 hitPosition);
    /// The spell's on-removed effects at the position, without target. Recorded.
    virtual void ApplyOnRemoveSpellEffects(CharBaseController* caster, const std::shared_ptr<GameCardSpell>& spell,
                                           Vector3 position);
    /// The entry-point calls recorded so far (the most recent ones).
    const std::vector<EntryCall>& EntryCalls() const { return entryCalls_; }

    /// The deaths reported so far, until the scene's death handling lands.
    const std::vector<CharacterDeath>& Deaths() const { return deaths_; }

private:
    std::vector<CharacterDeath> deaths_;
    std::vector<EntryCall> entryCalls_;
};

}  // namespace kvl
