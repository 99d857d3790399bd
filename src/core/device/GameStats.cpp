/*
 * Gathers per-quest statistics: the hero's level, health and damage at the start, the level at the
 * end, and the deaths. The Store methods all go through Record, which takes the active quest,
 * finds or creates its entry by id, lets the caller's lambda fill it in and writes the whole file
 * at once. Start and completion also need a current hero, while a death needs just the active
 * quest.
 */
#include "core/device/GameStats.h"

#include <exception>
#include <limits>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/RecordFile.h"
#include "core/saves/StorageEngine.h"
#include "core/saves/UnreadableSaveFile.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Debug.h"
#include "rules/quests/QuestStatus.h"

namespace kvl {

namespace {
constexpr std::string_view kFolder = ZTConsts::SAVES_FOLDER;
}

std::shared_ptr<GameStats> GameStats::Load() {
    // The statistics share the settings' message, as they always have.
    auto record = RecordFile::Load<GameStats>(kFolder, FileName, true, "Statistics Load Error: ");
    return record ? record : std::make_shared<GameStats>();
}

void GameStats::CheckStoredRanges() const {
    // Null entries in the list are tolerated here and in GetQuest.
    for (const auto& quest : Quests)
        if (quest) RecordFile::CheckStoredRange("xa", quest->DeathsCount, 0, std::numeric_limits<int>::max());
}

void GameStats::Save() {
    try {
        StorageEngine::WriteFile(kFolder, FileName, ObjectHelper<GameStats>::JSonSerialize(*this));
    } catch (const std::exception& e) {
        // A lost save is never silent, in any build.
        Debug::LogError(std::string("GameStats Save Error: ") + e.what());
    }
}

std::shared_ptr<GameStatsQuest> GameStats::GetQuest(std::string_view questId) const {
    for (const auto& quest : Quests)
        if (quest && quest->QuestId == questId) return quest;
    return nullptr;
}

std::shared_ptr<GameStatsQuest> GameStats::GetOrCreateQuest(std::string_view questId) {
    // Looking up first keeps a replayed quest on its existing entry, so its deaths add up across
    // attempts.
    if (auto existing = GetQuest(questId)) return existing;
    auto quest = std::make_shared<GameStatsQuest>();
    quest->QuestId = std::string(questId);
    Quests.push_back(quest);
    return quest;
}

// The statistics are a by-product of play: a failure to record them is logged and play goes on.
template <typename Store>
static void Record(GameStats& stats, const char* what, Store store) {
    try {
        auto quest = ZTContext::ActiveQuest();
        // With no active quest, nothing is changed or written.
        if (!quest) return;
        store(*stats.GetOrCreateQuest(quest->QuestId));
        stats.Save();
    } catch (const std::exception& e) {
        // Errors from the lookup or the lambda end here; Save logs a failed write itself.
        LogHelper::LogDebug(std::string(what) + " Error: " + e.what());
    }
}

void GameStats::StoreHeroDeath() {
    Record(*this, "StoreHeroDeath", [](GameStatsQuest& quest) {
        // Stops at the largest int, because one more increment would be signed overflow, which is
        // undefined.
        if (quest.DeathsCount < std::numeric_limits<int>::max()) ++quest.DeathsCount;
    });
}

void GameStats::StoreQuestStarted() {
    auto hero = ZTContext::Hero();
    if (!hero) return;
    // Capturing by reference is sound because Record runs the lambda before it returns. Starting
    // the same quest again overwrites these three values.
    Record(*this, "StoreQuestStarted", [&](GameStatsQuest& quest) {
        quest.HeroLevelStart = hero->CharLevel;
        quest.HeroHpStart = hero->GetMaxHealthPoints();
        quest.HeroDpsStart = Mathf::RoundToInt(hero->GetCurrentDamagePerSecond(true));
    });
}

void GameStats::StoreQuestCompleted() {
    auto hero = ZTContext::Hero();
    if (!hero) return;
    // If the quest has no entry yet, Record creates one, and its start values stay at their
    // defaults.
    Record(*this, "StoreQuestCompleted", [&](GameStatsQuest& quest) { quest.HeroLevelEnd = hero->CharLevel; });
}

}  // namespace kvl
