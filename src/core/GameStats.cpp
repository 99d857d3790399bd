/*
 * Loads and stores the statistics record and looks up its quest entries by id. Quest entries are
 * handed out as shared pointers, so a caller's changes reach the record and are written by the
 * next Save.
 */
#include "core/GameStats.h"

#include <exception>

#include "core/LogHelper.h"
#include "core/ObjectHelper.h"
#include "core/StorageEngine.h"
#include "core/UnreadableSaveFile.h"
#include "core/ZTConsts.h"

namespace kvl {

namespace {
constexpr std::string_view kFolder = ZTConsts::SAVES_FOLDER;
}

std::shared_ptr<GameStats> GameStats::Load() {
    std::shared_ptr<GameStats> record;
    try {
        // A missing file is no error: the record stays null and a fresh one is made below, with
        // nothing logged.
        if (StorageEngine::FileExists(kFolder, FileName))
            record = ObjectHelper<GameStats>::JSonDeserialize(StorageEngine::ReadFile(kFolder, FileName), true);
    } catch (const std::exception& e) {
        // The statistics share the settings' message, as they always have.
        LogHelper::LogDebug(std::string("Settings Load Error: ") + e.what());
        // Done before the fresh record is handed out, because the next Save writes to this same
        // file name.
        KeepUnreadableSaveFile(kFolder, FileName);
        record.reset();
    }
    if (!record) record = std::make_shared<GameStats>();
    return record;
}

void GameStats::Save() {
    try {
        StorageEngine::WriteFile(kFolder, FileName, ObjectHelper<GameStats>::JSonSerialize(*this));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("GameStats Save Error: ") + e.what());
    }
}

std::shared_ptr<GameStatsQuest> GameStats::GetQuest(std::string_view questId) const {
    for (const auto& quest : Quests)
        if (quest && quest->QuestId == questId) return quest;
    return nullptr;
}

std::shared_ptr<GameStatsQuest> GameStats::GetOrCreateQuest(std::string_view questId) {
    // Searching first avoids a second entry for an id; a new one stays in memory until Save.
    if (auto existing = GetQuest(questId)) return existing;
    auto quest = std::make_shared<GameStatsQuest>();
    quest->QuestId = std::string(questId);
    Quests.push_back(quest);
    return quest;
}

}  // namespace kvl
