#pragma once

#include <string>

namespace kvl {

// Random GUIDs for the identities of records (cards, affixes, characters, slots), over libuuid.
class Guid {
public:
    Guid() = delete;

    /// A new random GUID in its 36-character lower-case text form ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx").
    static std::string NewGuidText();
};

}  // namespace kvl
