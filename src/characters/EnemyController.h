#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharBaseController.h"
#include "engine/math/Vector3.h"
#include "rules/Enemy.h"

namespace kvl {

// Every AI-driven character: enemies, guards, bystanders and, through the ally controller, the hero's
// companions. Holds its AI status and the count of its attacks cut short by hits.
class EnemyController : public CharBaseController {
public:
    enum class AIStatuses : int {
        None = 0,
        Idle = 1,
        Wander = 2,
        Cover = 3,
        Pursue = 4,
        Attack = 5,
        Fallback = 6,
        Reposition = 7,
        Flee = 8,
        Follow = 9,
        Spell = 10,
        Charging = 11,
        Pedestrian = 12,
        GenericNpc = 13,
        RunAway = 14,
    };

    // A move asked of the character: the offset and the seconds it takes.
    struct PositionalForce {
        Vector3 offset;
        float time = 0;
    };

    AIStatuses aiStatus = AIStatuses::None;
    int CancelledAttacksCount = 0;  // attacks cut short so far

    /// The rules state as an enemy record.
    std::shared_ptr<kvl::Enemy> Enemy() const { return std::dynamic_pointer_cast<kvl::Enemy>(Char); }
    /// A main, quest or summoned ally.
    bool IsAllyAny() const { return IsAlly(); }
    /// True in the fighting and alerted statuses.
    bool IsInActiveStatus() const;
    /// The character cannot move: its run speed is 0 or less.
    bool IsStaticEnemy() const;
    /// The key of this model's clips in the clip cache.
    std::string CacheKey() const;
    /// A trap that never moves nor turns.
    virtual bool IsStaticTrap() const { return false; }
    /// A tower that never moves nor flinches.
    virtual bool IsStaticTower() const { return false; }
    /// Begins an attack (the attack execution does; a hit may cut it short).
    void BeginAttack() { isAttacking_ = true; }
    /// Whether an attack is in progress.
    bool IsAttacking() const { return isAttacking_; }
    /// Cuts the attack in progress short and counts it; nothing without one.
    void CancelCurrentAttack();
    /// Moves the character by the horizontal offset (x, z) over the seconds.
    void AddForcePositional(float x, float y, float z, float time);

    // ---- model variants of the art packs ----
    /// Shows at most one of the named parent's children whose names start with the prefix: chosen at the
    /// record's first set-up (the one ending with the suffix, else with the chance in percent) and stored on
    /// the record, restored exactly on every later set-up. The others are hidden, destroyed when asked.
    /// The name of the part shown, or empty.
    std::string LoadCurrentOrRandomAccessory(std::string_view parentName, std::string_view componentPrefix,
                                             int pctOneEnabled, std::string_view componentSuffix, bool destroyInactive);
    /// Gives every active renderer whose main texture's name contains the name part the record's texture
    /// variant (kept while it is one of the alternatives, else drawn from them), all on one new material.
    void LoadCurrentOrRandomTexture(std::string_view textureName, const std::vector<std::string>& alts);

    /// The moves asked so far, until the navigation agent carries them out.
    const std::vector<PositionalForce>& PositionalForces() const { return positionalForces_; }

private:
    bool isAttacking_ = false;
    std::vector<PositionalForce> positionalForces_;
};

}  // namespace kvl
