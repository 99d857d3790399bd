#pragma once

#include <cstdint>

namespace kvl {

// The count of re-parentings, for the caches of what an object's ancestors hold.
class Parenting {
public:
    /// Grows at every re-parenting of every transform; unchanged means no object changed its ancestors.
    static std::uint64_t Version();
};

}  // namespace kvl
