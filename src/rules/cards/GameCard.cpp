/*
 * Implements card identity, the stored prices and text formatting, which is handed on to
 * CardsHelper. Both CardEquals overloads meet in the raw-pointer one, which settles nulls before
 * it calls the virtual Equals.
 */
#include "rules/cards/GameCard.h"

#include "platform/libraries/Guid.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

GameCard::GameCard() : AssignedCardId(Guid::NewGuidText()) {}

bool GameCard::Equals(const GameCard* other) const {
    // Only the ids count: copies sharing an id are equal even if their prices differ.
    return other != nullptr && other->AssignedCardId == AssignedCardId;
}

int GameCard::GetKelvarsCost() const { return kelvarsCost_; }

int GameCard::GetGemsCost() const { return gemsCost_; }

int GameCard::GetGoldCost() const { return goldCost_; }

std::string GameCard::FormatString(std::string_view text, std::initializer_list<ZTHelper::FormatArg> args) {
    return CardsHelper::FormatString(text, args);
}

std::string GameCard::FormatString(std::string_view text, std::span<const ZTHelper::FormatArg> args) {
    return CardsHelper::FormatString(text, args);
}

bool CardEquals(const GameCard* a, const GameCard* b) {
    // Reached with at least one null, a == b is true only when both are.
    if (a == nullptr || b == nullptr) return a == b;
    return a->Equals(b);
}

bool CardEquals(const std::shared_ptr<GameCard>& a, const std::shared_ptr<GameCard>& b) {
    return CardEquals(a.get(), b.get());
}

}  // namespace kvl
