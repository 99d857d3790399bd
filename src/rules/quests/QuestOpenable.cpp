/*
 * Hashes a quest openable from the same three members that its equality compares.
 */
#include "rules/quests/QuestOpenable.h"

namespace kvl {

std::size_t QuestOpenable::GetHashCode() const {
    std::size_t hash = std::hash<std::string>{}(LocationId);
    hash = hash * 31 + std::hash<int>{}(ObjectId);
    return hash * 31 + std::hash<bool>{}(IsOpenable);
}

}  // namespace kvl
