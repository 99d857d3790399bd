#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/helpers/ZTHelper.h"
#include "core/saves/JsonMembers.h"

namespace kvl {

// Everything the hero can own, buy, sell, find or equip: a plain record with a GUID identity, display texts
// and three prices. Kinds: equipment, spells and consumables.
//
// Identity is the card id. Equality goes through CardEquals (null-aware, as the == and != of the cards):
// two nulls are equal, a null and a card are not, otherwise the cards' Equals decides.
class GameCard {
public:
    std::string AssignedCardId;
    std::string Name;
    std::string Description;
    std::string NextLevelDescription;
    bool IsSellable = false;
    bool IsPurchasable = false;

    /// A card with a new GUID as its id.
    GameCard();
    virtual ~GameCard() = default;

    /// Whether other is a card with the same id (ordinal comparison).
    virtual bool Equals(const GameCard* other) const;
    /// The icon's name without its folder.
    virtual std::string GetImageFileNameNoPath() const = 0;
    /// The price in kelvars; the stored one unless the kind computes its own.
    virtual int GetKelvarsCost() const;
    /// The price in gems; the stored one unless the kind computes its own.
    virtual int GetGemsCost() const;
    /// The price in gold; the stored one unless the kind computes its own.
    virtual int GetGoldCost() const;

    /// The gold price (through GetGoldCost).
    int GoldCost() const { return GetGoldCost(); }
    /// Stores the gold price.
    void SetGoldCost(int value) { goldCost_ = value; }
    /// The kelvar price (through GetKelvarsCost).
    int KelvarsCost() const { return GetKelvarsCost(); }
    /// Stores the kelvar price.
    void SetKelvarsCost(int value) { kelvarsCost_ = value; }
    /// The gem price (through GetGemsCost).
    int GemsCost() const { return GetGemsCost(); }
    /// Stores the gem price.
    void SetGemsCost(int value) { gemsCost_ = value; }

    /// The text with its numbered placeholders filled; the text itself when it does not fit the arguments.
    static std::string FormatString(std::string_view text, std::initializer_list<ZTHelper::FormatArg> args);
    static std::string FormatString(std::string_view text, std::span<const ZTHelper::FormatArg> args);

    KVL2_JSON_RECORD(GameCard, KVL2_KEY(AssignedCardId, "aci"), KVL2_IGNORE(Name), KVL2_IGNORE(Description),
                     KVL2_IGNORE(NextLevelDescription), KVL2_IGNORE(IsSellable), KVL2_IGNORE(IsPurchasable))

protected:
    int goldCost_ = 0;
    int kelvarsCost_ = 0;
    int gemsCost_ = 0;
};

/// Null-aware card equality: both null, or both set and a->Equals(b).
bool CardEquals(const GameCard* a, const GameCard* b);
/// Null-aware card equality of shared cards.
bool CardEquals(const std::shared_ptr<GameCard>& a, const std::shared_ptr<GameCard>& b);

}  // namespace kvl
