#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/saves/JsonMembers.h"

namespace kvl {

// The help messages already shown on this device, file "ztlhlpmsgs".
class HelpMessages {
public:
    static constexpr std::string_view FileName = "ztlhlpmsgs";

    std::vector<std::string> DisplayedMessagesCodes;

    /// The stored record, or an empty one when the file is missing or unreadable.
    static std::shared_ptr<HelpMessages> Load();
    /// Writes the record; failures are logged, never thrown.
    void Save();
    /// Makes sure the list exists (a list always does here; kept for the record's shape).
    void Init() {}
    /// Forgets every shown message and saves; errors are swallowed.
    void Clear();
    /// Deletes the file when it exists.
    static void Delete();

    KVL2_JSON_RECORD(HelpMessages, KVL2_FIELD(DisplayedMessagesCodes))
};

}  // namespace kvl
