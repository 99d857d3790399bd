#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace kvl {

// How many of the latest feedback records a stand-in keeps: enough for a test to read what one fight asked
// for, bounded so that a long game does not pile them up.
inline constexpr std::size_t RecentRecordsKept = 64;

/// Appends the record, dropping the oldest once the list holds RecentRecordsKept.
template <typename T, typename U>
void KeepRecent(std::vector<T>& records, U&& record) {
    if (records.size() >= RecentRecordsKept) records.erase(records.begin());
    records.emplace_back(std::forward<U>(record));
}

}  // namespace kvl
