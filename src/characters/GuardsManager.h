#pragma once

#include <memory>
#include <vector>

#include "core/RecentRecords.h"
#include "rules/Enemy.h"

#include "engine/object/Behaviour.h"
#include "rules/LocationCharsInfo.h"

namespace kvl {

// The guards of a location and the wanted level. Until it lands it keeps the population it was given.
class GuardsManager : public Behaviour {
public:
    /// Prepares the guards of the location's population (null: a location without population).
    void Initialize(std::shared_ptr<LocationCharsInfo> locationInfo) {
        ++initializations_;
        LocationInfo = std::move(locationInfo);
    }

    /// The population given last.
    std::shared_ptr<LocationCharsInfo> LocationInfo;
    /// How often Initialize ran.
    int Initializations() const { return initializations_; }

    // ---- what the scene reports ----
    /// A character of the location was struck; the guards raise the wanted level for bystanders. Recorded
    /// (the most recent ones) until the wanted level lands.
    void EnemyAttacked(const std::shared_ptr<Enemy>& enemy) {
        if (enemy) KeepRecent(AttackedEnemies, enemy);
    }
    std::vector<std::shared_ptr<Enemy>> AttackedEnemies;

private:
    int initializations_ = 0;
};

}  // namespace kvl
