#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "characters/npc/AllyController.h"
#include "core/GameStateFixture.h"
#include "core/context/ZTContext.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/autoplay/AutoLogFile.h"
#include "rules/CombatTestSupport.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl::testing {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class AutoLogFileTest : public GameStateTest {
protected:
    AutoLogFileTest() {
        log = std::make_shared<AutoLogFile>(42);
        ZTContext::X = log;
        log->LogStart();
    }
    ~AutoLogFileTest() override {
        StorageEngine::BeforeReplace = nullptr;
        ZTContext::X = nullptr;
    }
    std::string Written() const {
        std::ifstream in(log->GetLogFilePath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void FinishQuest(const std::string& questId) {
        for (int guard = 0;
             guard < 60 && ZTContext::Slot->ActiveQuest && ZTContext::Slot->ActiveQuest->QuestId == questId; ++guard)
            ZTContext::ActiveTaskCompleted(nullptr);
    }
    std::shared_ptr<AutoLogFile> log;
};

// Guards the file the game's own task filing writes: a whole document with one table, a row per task and one
// for the quest's end, every row of 26 cells, and text that holds markup characters shown as text.
TEST_F(AutoLogFileTest, FilingTheTasksOfAQuestWritesOneTableWithEscapedText) {
    NewGame(ZTConsts::GameDifficulties::HARDCORE, "Ann & <Bo \"Cy\" 'Di'");
    const std::string stored = ZTContext::Slot->Hero->HeroName;
    ASSERT_NE(stored.find('<'), std::string::npos) << stored;
    // What the bot reports, each with whether it becomes a row.
    const struct {
        const char* category;
        const char* message;
        bool row;
    } reports[] = {
        {"DEATH", "Hero dead <now> & \"then\"", true},
        {"ERROR", "step failed: <b>", true},
        {"LEVEL-UP", "Goblin", true},
        {"BUY-ALLY", "Orc warrior", true},
        {"STATUS", "Moving to side quest", true},
        {"ATTACK", "Start attacking", false},
        {"TASK", "Moving to next task", false},
        {"PICK_ITEM", "Pickable", false},
    };
    for (const auto& report : reports) log->Log(report.category, report.message, {"<v> & 'w'"});
    const auto info = QuestsHelper::GetQuestInfo("UND_P01");
    FinishQuest("UND_P01");

    const std::string file = Written();
    EXPECT_EQ(file.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(file.find("</table>\n</body>\n</html>\n"), std::string::npos);
    EXPECT_EQ(Count(file, "<table"), 1u);
    EXPECT_EQ(Count(file, "<tr class=\"task\""), info->Tasks.size());
    EXPECT_EQ(Count(file, "<tr class=\"quest\""), 1u);
    EXPECT_EQ(Count(file, "<td "), Count(file, "<tr ") * AutoLogEngine::RowCells);
    for (const auto& report : reports)
        EXPECT_EQ(file.find(std::string("\n") + report.category + "\n") != std::string::npos, report.row)
            << report.category;
    EXPECT_NE(file.find("Ann &amp; &lt;Bo &quot;Cy&quot; &#39;Di&#39;"), std::string::npos);
    EXPECT_NE(file.find("Hero dead &lt;now&gt; &amp; &quot;then&quot;"), std::string::npos);
    EXPECT_NE(file.find("&lt;v&gt; &amp; &#39;w&#39;"), std::string::npos);
    for (const char* raw : {"<Bo", "<now>", "<b>", "<v>"}) EXPECT_EQ(file.find(raw), std::string::npos) << raw;
    EXPECT_NE(file.find("HARDCORE"), std::string::npos);
    EXPECT_NE(file.find("seed 42"), std::string::npos);
}

// Guards the replacement of the file: a write stopped before the new file takes the name leaves the previous
// complete log, and the next write brings the rows held meanwhile.
TEST_F(AutoLogFileTest, AStoppedWriteLeavesThePreviousCompleteLog) {
    NewGame();
    ZTContext::ActiveTaskCompleted(nullptr);
    const std::string before = Written();
    ASSERT_NE(before.find("</html>"), std::string::npos);

    StorageEngine::BeforeReplace = [](const std::string& path) {
        if (path.ends_with(AutoLogEngine::LogFileName)) throw std::runtime_error("stopped");
    };
    log->Log("DEATH", "Hero dead..", {"1"});
    EXPECT_FALSE(log->WriteNow());
    EXPECT_EQ(Written(), before);

    StorageEngine::BeforeReplace = nullptr;
    EXPECT_TRUE(log->WriteNow());
    const std::string after = Written();
    EXPECT_NE(after.find("Hero dead.."), std::string::npos);
    EXPECT_NE(after.find("</html>"), std::string::npos);
}

// Guards the quest records: a side quest's first task, filed as it begins, has a record of its own; the
// primary quest's record keeps what it counted while the side quest played.
TEST_F(AutoLogFileTest, EachQuestKeepsItsOwnRecord) {
    NewGame();
    auto primary = ZTContext::Slot->ActiveQuest;
    log->BeginNewPrimaryQuest(primary);
    log->primaryQuestInfo->DeathsCount = 2;
    auto side = std::make_shared<QuestStatus>();
    side->QuestId = "SIDE";
    side->Info = std::make_shared<QuestInfo>();
    side->Info->QuestType = ZTConsts::QuestTypes::Side;
    log->TaskCompleted(side, ZTContext::Slot->ActiveTask);
    ASSERT_TRUE(log->sideQuestInfo);
    EXPECT_EQ(log->sideQuestInfo->QuestId, "SIDE");
    EXPECT_EQ(log->primaryQuestInfo->DeathsCount, 2);
    log->TaskCompleted(primary, ZTContext::Slot->ActiveTask);
    EXPECT_EQ(log->primaryQuestInfo->DeathsCount, 2);
}

class AutoLogFightTest : public ArenaTest {
protected:
    AutoLogFightTest() {
        ZTContext::X = log;
        auto quest = std::make_shared<QuestStatus>();
        quest->QuestId = "UND_P01";
        log->BeginNewPrimaryQuest(quest);
    }
    ~AutoLogFightTest() override { ZTContext::X = nullptr; }
    std::shared_ptr<AutoLogFile> log = std::make_shared<AutoLogFile>();
};

// Guards the fight figures of the quest record: each loss of health goes to whoever dealt it (the world's to
// nobody), and only an enemy's death is a kill.
TEST_F(AutoLogFightTest, HitsAndKillsAreCountedByWhoDealtThem) {
    auto& hero = SpawnHero();
    auto& enemy = SpawnEnemy("Goblin", {0, 0, 2}, 100);
    auto& ally = Spawn<AllyController>("Ally", {1, 0, 0}, 500, ZTConsts::CharTypes::Ally);
    enemy.RemoveHealthPoints(30, &hero, false, false);
    enemy.RemoveHealthPoints(20, &ally, true, false);
    hero.RemoveHealthPoints(15, &enemy, false, false);
    ally.RemoveHealthPoints(5, &enemy, false, false);
    hero.RemoveHealthPoints(7, nullptr, false, false);
    enemy.RemoveHealthPoints(50, &hero, false, false);
    ally.RemoveHealthPoints(ally.Char->HPCurrent, &enemy, false, false);

    const auto& record = *log->primaryQuestInfo;
    EXPECT_EQ(record.HeroDealtDamage, 80);
    EXPECT_EQ(record.HeroDealtHits, 2);
    EXPECT_EQ(record.AllyDealtDamage, 20);
    EXPECT_EQ(record.AllyDealtHits, 1);
    EXPECT_EQ(record.EnemyDealtDamage, 515);
    EXPECT_EQ(record.EnemyDealtHits, 3);
    EXPECT_EQ(record.EnemiesKilled, 1);
}

}  // namespace
}  // namespace kvl::testing
