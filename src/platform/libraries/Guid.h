#pragma once

#include <cstdint>
#include <string>

namespace kvl {

// Random GUIDs for the identities of records (cards, affixes, characters, slots), drawn from a stream that
// libuuid's random source starts (once an engine), so that an id costs no system call. A headless run
// draws them from its seed instead, so that one seed gives the same records byte for byte; each engine puts the
// system source back as it stops.
class Guid {
public:
    Guid() = delete;

    /// A new random GUID in its 36-character lower-case text form ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx").
    static std::string NewGuidText();
    /// From now on, GUIDs are drawn (in version-4 form) from a stream of their own started from the seed.
    static void DrawFromSeed(std::uint64_t seed);
    /// From now on, GUIDs come from the system's random source again.
    static void UseSystem();
};

}  // namespace kvl
