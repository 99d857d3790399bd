#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "core/saves/JsonMembers.h"

namespace kvl {

// An object of a location opened during a quest (a chest, a door), so that it stays open when the location
// loads again while the quest lasts.
class QuestOpenable {
public:
    std::string LocationId;
    int ObjectId = 0;
    bool IsOpenable = false;

    QuestOpenable() = default;
    QuestOpenable(std::string locationId, int objectId, bool isOpenable)
        : LocationId(std::move(locationId)), ObjectId(objectId), IsOpenable(isOpenable) {}

    /// Equal when location, object and openable flag are all equal.
    bool Equals(const QuestOpenable& other) const { return *this == other; }
    /// Combines the three members.
    std::size_t GetHashCode() const;

    friend bool operator==(const QuestOpenable& a, const QuestOpenable& b) {
        return a.LocationId == b.LocationId && a.ObjectId == b.ObjectId && a.IsOpenable == b.IsOpenable;
    }

    KVL2_JSON_RECORD(QuestOpenable, KVL2_KEY(LocationId, "ld"), KVL2_KEY(ObjectId, "od"), KVL2_KEY(IsOpenable, "io"))
};

}  // namespace kvl

template <>
struct std::hash<kvl::QuestOpenable> {
    std::size_t operator()(const kvl::QuestOpenable& openable) const noexcept { return openable.GetHashCode(); }
};
