#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/slot/SaveSlotInfo.h"
#include "engine/runtime/DateTime.h"

namespace kvl {

// One save held in the cloud, as the settings window lists it. Not stored.
class CloudSaveItem {
public:
    /// Play time in 100-nanosecond ticks, as the platform reports it.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    virtual ~CloudSaveItem() = default;

    std::string ItemId;
    std::string Title;
    DateTime SaveTime;
    TimeSpan TotalTimePlayed{0};
    std::shared_ptr<SaveSlotInfo> SlotInfo;
    std::vector<std::uint8_t> ContentsBytes;
    std::vector<std::string> AdditionalKeys;

    /// Items are the same when they are of the same class and have the same id.
    friend bool operator==(const CloudSaveItem& a, const CloudSaveItem& b) {
        return typeid(a) == typeid(b) && a.ItemId == b.ItemId;
    }
    /// The same test over references that may be null: two nulls are equal, a null and an item are not.
    static bool Equals(const std::shared_ptr<CloudSaveItem>& a, const std::shared_ptr<CloudSaveItem>& b) {
        if (!a || !b) return !a && !b;
        return *a == *b;
    }
};

}  // namespace kvl

template <>
struct std::hash<kvl::CloudSaveItem> {
    std::size_t operator()(const kvl::CloudSaveItem& item) const noexcept {
        return std::hash<std::string>{}(item.ItemId);
    }
};
