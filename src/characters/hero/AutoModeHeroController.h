#pragma once

#include "characters/base/CharTargetController.h"
#include "characters/hero/HeroController.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameCardSpell;

// The hero as the auto-play bot drives it: a navigation agent walks it to the bot's destinations, its spells
// are cast by chance under simple conditions, and it picks, approaches and attacks enemies, retreating from a
// strong one when weak. Everything else (record, visuals, attacks, casting, death) is the hero's own.
class AutoModeHeroController : public HeroController {
public:
    Ref<NavMeshAgent> agent;
    float checkSpellTime = 0;
    float checkSpellInterval = 1;
    Ref<GameObject> currentTarget;
    float fallbackDistance = 10;

    /// The draw of a spell check, 1 to 100, from the shared generator.
    virtual int DrawPct();

    void MoveAnimatorIntoController() override {}
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override {}
    void InitHero(bool isUpdate) override;
    Routine FrontRoll() override;
    void Revive() override;
    virtual void SetAgentPaused(bool paused);
    virtual void StopAgent();
    virtual void ResumeAgent();

    /// False while rolling, when the target cannot be placed on the mesh, or when the agent refuses it.
    bool MoveToTarget(GameObject& target);
    /// Whether the agent accepts the point.
    bool MoveToPosition(Vector3 point);
    /// True while engaged; a retreat is asked through the two out values (only when noFallback is false).
    bool CheckForEnemies(bool noFallback, bool& requestFallback, Vector3& fallbackPosition);
    /// At most one spell cast per interval; whether one was.
    bool CheckSpells();
    bool CheckSpellConditions(const GameCardSpell& spell);
    std::shared_ptr<CharTargetController> GetTargetForSpellInRange(bool isEnemy, float distance);
    Vector3 CalculateFallbackPosition(Vector3 heroPosition, Vector3 enemyPosition, float minDistance);
    /// The bot never decides to roll.
    bool CheckRoll() const { return false; }
};

}  // namespace kvl
