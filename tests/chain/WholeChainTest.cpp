#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/consts/ZTConsts.h"
#include "core/consts/ZTConstsQuests.h"
#include "game/locations/ScriptedLocationScenes.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "support/BrowserPage.h"
#include "support/FolderFiles.h"

// These tests read what the whole chain's runs (CTest tests kvl2_chain_<seed> and kvl2_chain_again, label "chain")
// left in their folders: each run's standard output in run.txt and its data folder in data/. CTest runs them after
// the runs, through a fixture.
namespace kvl::testing {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The seeds the chain is played at: 0 and two chosen once (CMakeLists.txt names them).
constexpr int kSeeds[] = {KVL2_CHAIN_SEEDS};

fs::path ChainFolder(int seed) { return fs::path(KVL2_CHAIN_FOLDER) / std::to_string(seed); }

// Seed 0's run, the one ./run.sh plays.
const fs::path kChain = ChainFolder(0);
// Seed 0's second run, which must leave the same files.
const fs::path kChainAgain = fs::path(KVL2_CHAIN_FOLDER) / "again";

// One task as the chain takes it.
struct ChainTask {
    std::string quest;
    int seq = 0;
    std::string code;
    bool operator==(const ChainTask&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ChainTask& task) {
    return os << task.quest << " " << task.seq << " " << task.code;
}

// The order the chain takes its tasks in, from the catalogues: the primary quests from the first along their next
// quests, each quest's tasks in playing order, and each side quest whole, where it is offered: in the location of
// its first task, before the first primary task the hero plays there (those completed by the location's start come
// first), once the story has passed the point from which the location shows it.
std::vector<ChainTask> ChainOrder() {
    const std::map<std::string, int> shownAfter = {
        {S05FantasyCity01::SideQuestId, S05FantasyCity01::SideQuestShownAfter},
        {S01PirateOpenWorld::SideQuestId, S01PirateOpenWorld::SideQuestShownAfter},
        {S01ModernOpenWorld::SideQuestId, S01ModernOpenWorld::SideQuestShownAfter},
    };
    std::vector<std::shared_ptr<QuestInfo>> sideQuests;
    for (std::string_view id : ZTConsts::Quests::All) {
        auto quest = QuestsHelper::GetQuestInfo(std::string(id));
        if (quest && quest->QuestType != ZTConsts::QuestTypes::Primary) sideQuests.push_back(quest);
    }
    std::vector<ChainTask> order;
    auto take = [&order](const QuestInfo& quest, const QuestTaskInfo& task) {
        order.push_back({quest.Id, task.TaskSeq, task.TaskCode});
    };
    std::set<std::string> taken;
    std::string id(ZTConsts::Quests::All.front());
    for (int guard = 0; !id.empty() && guard < 100; ++guard) {
        const auto primary = QuestsHelper::GetQuestInfo(id);
        if (!primary) break;
        for (const auto& task : primary->Tasks) {
            for (const auto& side : sideQuests) {
                if (taken.contains(side->Id) || side->Tasks.empty()) continue;
                const auto after = shownAfter.find(side->Id);
                if (after != shownAfter.end() && primary->QuestSequence <= after->second) continue;
                if (side->Tasks.front()->TaskLocationId != task->TaskLocationId) continue;
                if (task->TaskType == ZTConsts::QuestTaskTypes::ZAUTO_ON_START) continue;
                taken.insert(side->Id);
                for (const auto& sideTask : side->Tasks) take(*side, *sideTask);
            }
            take(*primary, *task);
        }
        id = primary->NextQuestId;
    }
    return order;
}

// The progress lines of a chain's run.
std::vector<std::string> TaskLines(const fs::path& chain) {
    std::vector<std::string> lines;
    std::istringstream in(ReadText(chain / "run.txt"));
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("task ")) lines.push_back(line);
    return lines;
}

// Guards the derivation itself against a catalogue change it would miss: every task of every quest once.
TEST(WholeChainTest, TheChainsOrderHoldsEveryTaskOfEveryQuestOnce) {
    const std::vector<ChainTask> order = ChainOrder();
    std::set<std::pair<std::string, int>> distinct;
    std::set<std::string> quests;
    for (const ChainTask& task : order) {
        distinct.emplace(task.quest, task.seq);
        quests.insert(task.quest);
    }
    EXPECT_EQ(order.size(), 337u);
    EXPECT_EQ(distinct.size(), order.size());
    EXPECT_EQ(quests.size(), ZTConsts::Quests::All.size());
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back().quest, "FAN_P99");
}

// Every file below either folder that the other lacks or holds with other bytes, by its path in the folder.
std::vector<std::string> DifferingFiles(const fs::path& one, const fs::path& other) {
    std::map<std::string, std::string> a, b;
    for (const auto& [path, bytes] : FolderFiles(one)) a[fs::relative(path, one).generic_string()] = bytes;
    for (const auto& [path, bytes] : FolderFiles(other)) b[fs::relative(path, other).generic_string()] = bytes;
    std::vector<std::string> differing;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b[name] != bytes) differing.push_back(name);
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) differing.push_back(name);
    return differing;
}

// Guards the comparison of two runs itself: a file with one byte changed, one missing on either side, and one in a
// folder below are each named; equal folders name none.
TEST(WholeChainTest, TheComparisonOfTwoRunsNamesEachFileThatDiffers) {
    const fs::path scratch = fs::path(KVL2_CHAIN_FOLDER) / "comparison";
    struct Case {
        std::string change;
        std::vector<std::string> named;
    };
    for (const Case& c : {Case{"", {}}, Case{"byte", {"kvl2svs/zvsfis"}}, Case{"missing", {"kvl2svs/usrsettx"}},
                          Case{"extra", {"kvl2cloud/KelvarQuestLegends2"}}}) {
        fs::remove_all(scratch);
        for (const char* side : {"one", "other"}) {
            fs::create_directories(scratch / side / "kvl2svs");
            std::ofstream(scratch / side / "kvl2svs" / "zvsfis") << "{\"a\":1}";
            std::ofstream(scratch / side / "kvl2svs" / "usrsettx") << "{}";
            std::ofstream(scratch / side / "WARRIOR_AutoLog.html") << "<table></table>";
        }
        if (c.change == "byte") std::ofstream(scratch / "other" / "kvl2svs" / "zvsfis") << "{\"a\":2}";
        if (c.change == "missing") fs::remove(scratch / "other" / "kvl2svs" / "usrsettx");
        if (c.change == "extra") {
            fs::create_directories(scratch / "other" / "kvl2cloud");
            std::ofstream(scratch / "other" / "kvl2cloud" / "KelvarQuestLegends2") << "PK";
        }
        EXPECT_EQ(DifferingFiles(scratch / "one", scratch / "other"), c.named) << c.change;
    }
    fs::remove_all(scratch);
}

// Guards the run's repeatability: two runs of one seed in two fresh folders leave the same files, byte for byte,
// the cloud backup included.
TEST(WholeChainTest, TwoRunsOfOneSeedLeaveTheSameFiles) {
    ASSERT_TRUE(fs::exists(kChainAgain / "data" / "WARRIOR_AutoLog.html"));
    EXPECT_TRUE(fs::exists(kChain / "data" / "kvl2cloud" / "KelvarQuestLegends2"));
    for (const std::string& name : DifferingFiles(kChain / "data", kChainAgain / "data"))
        ADD_FAILURE() << name << " differs between " << (kChain / "data") << " and " << (kChainAgain / "data");
}

// The checks of one seed's run.
class ChainRunTest : public ::testing::TestWithParam<int> {
protected:
    fs::path Chain() const { return ChainFolder(GetParam()); }
};

// Guards the whole chain as a player of `./run.sh` sees it: one progress line per task, numbered 1 to 337 of 337,
// the quests and tasks in the order the chain takes them, a summary of 32 quests, and exit 0 (the run's test checks
// the exit code and fails the fixture otherwise).
TEST_P(ChainRunTest, TheRunSaysEveryTaskOnceInTheChainsOrder) {
    const std::vector<std::string> lines = TaskLines(Chain());
    ASSERT_FALSE(lines.empty()) << "no progress lines in " << (Chain() / "run.txt");
    std::vector<ChainTask> played;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::istringstream in(lines[i]);
        std::string word, count;
        ChainTask task;
        in >> word >> count >> task.quest >> task.seq >> task.code;
        EXPECT_EQ(count, std::to_string(i + 1) + "/337") << lines[i];
        played.push_back(task);
    }
    const std::vector<ChainTask> expected = ChainOrder();
    EXPECT_EQ(played.size(), expected.size());
    // The first difference is named, rather than two lists of 337.
    for (std::size_t i = 0; i < std::min(played.size(), expected.size()); ++i)
        if (!(played[i] == expected[i])) {
            ADD_FAILURE() << "task " << i + 1 << " played " << played[i] << ", the chain's order has " << expected[i];
            break;
        }
    const std::string out = ReadText(Chain() / "run.txt");
    EXPECT_NE(out.find(" quests=32 tasks=337/337 "), std::string::npos) << out.substr(out.size() - 1000);
}

// Guards the slot the chain leaves: `kvl2 saves show` reads it through the game's own loaders, with every quest
// completed, FAN_P99 last, and the story over.
TEST_P(ChainRunTest, SavesShowReadsTheSlotWithTheLastQuestCompleted) {
    const fs::path scratch = Chain() / "saves-show";
    fs::create_directories(scratch);
    std::optional<int> code;
    {
        SpawnedProcess show({KVL2_BINARY, "saves", "show", "--data", (Chain() / "data").string()}, scratch / "out.txt");
        ASSERT_TRUE(show.started());
        code = show.Wait(std::chrono::seconds(60));
    }
    const std::string out = ReadText(scratch / "out.txt");
    ASSERT_EQ(code, 0) << out.substr(0, 4000);
    EXPECT_EQ(out.find("refused"), std::string::npos) << out.substr(0, 4000);
    EXPECT_EQ(out.find("damaged"), std::string::npos) << out.substr(0, 4000);

    // The slot's fields as the listing describes them ("  <field>   <value>").
    const auto field = [&out](const std::string& name) {
        const std::size_t at = out.find("\n  " + name + " ");
        if (at == std::string::npos) return std::string("(no field '" + name + "')");
        const std::size_t value = out.find_first_not_of(' ', at + 3 + name.size());
        return out.substr(value, out.find('\n', value) - value);
    };
    std::string completed;
    for (const ChainTask& task : ChainOrder())
        if (task.seq == QuestsHelper::GetQuestInfo(task.quest)->Tasks.back()->TaskSeq)
            completed += (completed.empty() ? "" : ", ") + task.quest;
    EXPECT_EQ(field("completed quests"), completed);
    EXPECT_EQ(field("active quest"), "none (the story is over)");
    EXPECT_EQ(field("hero").substr(0, 10), "\"Vostrel\",");
}

// Guards the chain's play-test log as a browser renders it: one table, every row of 26 cells and seen, and a task
// row for each of the 337 tasks, in the order the run said them.
TEST_P(ChainRunTest, TheLogRendersEveryTaskInTheBrowser) {
    if (!BrowserInstalled())
        GTEST_SKIP() << "chromium or chromedriver is not installed (scripts/deps.sh installs them)";
    const fs::path log = Chain() / "data" / "WARRIOR_AutoLog.html";
    ASSERT_TRUE(fs::exists(log));
    const json page = RenderedRows(log, Chain() / "browser");
    ASSERT_TRUE(page.contains("rows"));
    EXPECT_EQ(page["tables"], 1);
    const json& rows = page["rows"];
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]["kind"], "title");
    EXPECT_EQ(rows[1]["kind"], "header");
    std::vector<ChainTask> logged;
    int badRows = 0;
    for (const json& row : rows) {
        if ((row["cells"] != 26 || row["height"].get<double>() <= 0) && ++badRows <= 3) ADD_FAILURE() << row.dump();
        if (row["kind"] == "task")
            logged.push_back({row["texts"][0], std::stoi(row["texts"][1].get<std::string>()), row["texts"][2]});
    }
    EXPECT_EQ(badRows, 0);
    EXPECT_EQ(logged.size(), 337u);
    const std::vector<ChainTask> expected = ChainOrder();
    for (std::size_t i = 0; i < std::min(logged.size(), expected.size()); ++i)
        if (!(logged[i] == expected[i])) {
            ADD_FAILURE() << "task row " << i + 1 << " holds " << logged[i] << ", the chain's order has "
                          << expected[i];
            break;
        }
}

// Guards against content the game asks for and does not ship: no line of the chain's log says a resource is missing
// (a generic stand-in served for it, or nothing); the test names each path once.
TEST_P(ChainRunTest, TheLogNamesNoMissingResource) {
    std::istringstream in(ReadText(Chain() / "log.txt"));
    std::set<std::string> missing;
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find("No resource at '");
        if (at == std::string::npos) continue;
        const std::size_t from = at + std::string_view("No resource at '").size();
        missing.insert(line.substr(from, line.find('\'', from) - from));
    }
    std::string listed;
    for (const std::string& path : missing) listed += path + "\n";
    EXPECT_EQ(listed, "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChainRunTest, ::testing::ValuesIn(kSeeds),
                         [](const ::testing::TestParamInfo<int>& seed) { return "seed" + std::to_string(seed.param); });

}  // namespace
}  // namespace kvl::testing
