#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/saves/JsonMembers.h"

namespace kvl {

// The statistics of one quest on this device.
struct GameStatsQuest {
    std::string QuestId;
    int DeathsCount = 0;
    int HeroLevelStart = 0;
    int HeroLevelEnd = 0;
    int HeroDpsStart = 0;
    int HeroHpStart = 0;

    KVL2_JSON_RECORD(GameStatsQuest, KVL2_KEY(QuestId, "qid"), KVL2_KEY(DeathsCount, "xa"),
                     KVL2_KEY(HeroLevelStart, "xb"), KVL2_KEY(HeroLevelEnd, "xc"), KVL2_KEY(HeroDpsStart, "xd"),
                     KVL2_KEY(HeroHpStart, "xe"))
};

// The per-device quest statistics, file "stssher"; read in the defaults-populating mode.
class GameStats {
public:
    static constexpr std::string_view FileName = "stssher";

    std::vector<std::shared_ptr<GameStatsQuest>> Quests;

    /// The stored record, or an empty one when the file is missing, empty or unreadable.
    static std::shared_ptr<GameStats> Load();
    /// Throws when a death count is below 0 (the record is then damaged).
    void CheckStoredRanges() const;
    /// Writes the record; failures are logged, never thrown.
    void Save();
    /// The entry of the quest, or null.
    std::shared_ptr<GameStatsQuest> GetQuest(std::string_view questId) const;
    /// The entry of the quest, appended with all counters 0 when missing.
    std::shared_ptr<GameStatsQuest> GetOrCreateQuest(std::string_view questId);
    /// One more death in the active quest, then saved; nothing without an active quest.
    void StoreHeroDeath();
    /// The hero's level, maximum health and damage per second as the active quest starts, then saved.
    void StoreQuestStarted();
    /// The hero's level as the active quest ends, then saved.
    void StoreQuestCompleted();

    KVL2_JSON_RECORD(GameStats, KVL2_FIELD(Quests))
};

}  // namespace kvl
