#pragma once

#include <memory>
#include <vector>

namespace kvl {

class Horse;

// The horse catalogue: each horse type's factors and coat, and the values derived from them. Keeps no state
// and draws nothing.
class HorseStatsHelper {
public:
    HorseStatsHelper() = delete;

    /// Writes the type's factors and coat, then derives speed, price, stamina and health from the factors.
    static void InitHorseStats(Horse& horse);
    /// One new record of every horse type, in type order.
    static std::vector<std::shared_ptr<Horse>> GetHorsesList();
};

}  // namespace kvl
