#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "rules/characters/Enemy.h"

namespace kvl {

// A companion of the hero: hired (kept in the save slot), given by a quest, or summoned by a spell. An
// ally is an enemy build with the ally factors, hiring prices, level-ups and rest regeneration.
class Ally : public Enemy {
public:
    int EquippedSlotIndex = 0;
    bool IsAllyQuest = false;     // not saved
    bool IsAllyEvoked = false;    // not saved
    bool IsActiveInGame = false;  // not saved
    bool HasFreeCost = false;     // not saved

    /// Raised when a dead ally comes back (rested to full health or resurrected); the scene it plays in
    /// stands it up again.
    static inline Event<Ally&> Revived;

    /// Only the base construction, for the file reader.
    Ally() = default;
    /// A ready ally with full health and mana; a random variant is drawn first.
    Ally(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants charVariant, ZTConsts::CharacterGrades charGrade,
         int charLevel);

    ZTConsts::CharTypes CharType() const override { return ZTConsts::CharTypes::Ally; }
    /// A hired ally: neither summoned nor from a quest.
    bool IsAllyMain() const { return !IsAllyEvoked && !IsAllyQuest; }
    bool IsSpecialTypeGuard() const override { return false; }

    void InitForNewGame() override;
    void UpdateCharacterRegen(float deltaTime) override;
    float GetRegenHpPerSecond() const override;
    float GetRegenMpPerSecond() const override;

    virtual int GetGemsCost() const;
    virtual int GetKelvarsCost() const;
    virtual int GetGoldCost() const;

    /// A copy raised to newLevel; this ally is untouched.
    std::shared_ptr<Ally> CloneIncreasedLevel(int newLevel) const;
    /// Raises the level and everything that follows from it.
    void IncreaseLevel(int charLevel);
    /// Replaces weapon and shield by new cards of the same types at the ally's level.
    void UpgradeAllyEquipment();
    /// For a hired ally: whether it is present in the level.
    void SetActiveInGame(bool activeInGame);
    /// Brings a dead or wounded ally back with a share of its health.
    void ResurrectAlly(float hpFactor);

    using JsonSelf = Ally;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(LevelCharacter::JsonMembers(), Enemy::EnemyMembers(),
                              std::tuple{KVL2_KEY(EquippedSlotIndex, "sli")});
    }
};

}  // namespace kvl
