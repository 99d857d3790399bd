#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/base/CharAnimationProperties.h"
#include "engine/math/Vector3.h"

namespace kvl {

class CharBaseController;
class GameCardEquipment;
class RuntimeAnimatorController;

// The timing table of one character: the entries of its weapon's animation category, with the clip lengths
// of its state machine. Built anew at every equipment set-up; nothing changes it afterwards.
class CharAnimations {
public:
    // One row of the built-in table: categories with identical entries.
    struct CategoryRow {
        std::vector<std::string_view> categories;
        std::vector<std::pair<std::string_view, CharAnimationProperties>> entries;
    };

    std::map<std::string, CharAnimationProperties, std::less<>> AnimationProperties;  // case-sensitive names
    bool hasCombatMode = false;  // the weapon at set-up uses combat mode: the ranged names follow it

    /// The built-in table, in the order categories are matched.
    static const std::vector<CategoryRow>& BuiltInCategories();

    // ---- set-up ----
    /// Builds the table for the card's animation category ("Unarmed" without a card).
    void Init(CharBaseController& charController, const std::shared_ptr<const RuntimeAnimatorController>& controller,
              const std::shared_ptr<GameCardEquipment>& equip);
    /// Builds the table for the category: its entries, then the clip lengths, then the speed parameters.
    void Init(CharBaseController& charController, const std::shared_ptr<const RuntimeAnimatorController>& controller,
              const std::string& animationCategory);
    /// Adds the entries of the first built-in category equal to the text; none for an unknown one.
    void InitEquipmentParams(std::string_view animationCategory);
    /// Takes the length of every clip above 0 as the base length of its name's entry.
    void InitBaseLengths(const RuntimeAnimatorController* controller);
    /// Sets "<name>Speed" to base over target length for the idle, combat idle, run and hit animations.
    void InitTargetSpeeds(CharBaseController& charController) const;

    // ---- by animation name (fallbacks, never logged) ----
    float GetBaseLength(std::string_view name) const;
    float GetTargetLength(std::string_view name) const;
    float GetSpawnProjectileOrTrailDelay(std::string_view name) const;
    float GetDamageDelayFactor(std::string_view name) const;
    float GetLockFactor(std::string_view name) const;
    std::string GetTrailDirection(std::string_view name) const;
    int GetTrailType(std::string_view name) const;
    Vector3 GetTrailOffset(std::string_view name) const;
    std::string GetSfxType(std::string_view name) const;
    float GetIKHandsFactorStart(std::string_view name) const;
    /// 0.8 when the entry is missing or holds 0.
    float GetIKHandsFactorEnd(std::string_view name) const;
    bool IsForcedIKHands(std::string_view name) const;
    /// Some entry pulls the hand onto the weapon, in attacks or while moving.
    bool IsIKHandsRequired() const;

    // ---- by attack option (0 first) ----
    /// The attack's animation name; none (and an error) for an option the kind does not have.
    std::optional<std::string> GetAttackAnimationByOption(int attackOption, bool isRanged) const;
    float GetAttackBaseLength(int attackOption, bool isRanged) const;
    float GetAttackTargetLength(int attackOption, bool isRanged) const;
    float GetSpawnProjectileDelay(int attackOption, float speedFactor) const;
    float GetSpawnTrailDelayFactor(int attackOption) const;
    float GetAttackDamageDelayFactor(int attackOption, bool isRanged) const;
    float GetAttackLockFactor(int attackOption, bool isRanged) const;
    std::string GetTrailDirection(int attackOption, bool isRanged) const;
    int GetTrailType(int attackOption, bool isRanged) const;
    Vector3 GetTrailOffset(int attackOption, bool isRanged) const;
    std::string GetSfx(int attackOption, bool isRanged) const;

    // ---- reload ----
    /// The clip length of "ReloadAmmo", else 1 (logged).
    float GetReloadAmmoBaseLength() const;
    /// The target length of "ReloadAmmo", else 1.5.
    float GetReloadAmmoAnimationLength() const;

private:
    const CharAnimationProperties* Find(std::string_view name) const;
};

}  // namespace kvl
