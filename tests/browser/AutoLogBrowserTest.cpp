#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/context/ZTContext.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "support/BrowserPage.h"

namespace kvl::testing {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class AutoLogBrowserTest : public ::testing::Test {
protected:
    AutoLogBrowserTest() {
        std::random_device unique;
        folder_ =
            fs::temp_directory_path() / ("kvl2-browser-" + std::to_string(::getpid()) + "-" + std::to_string(unique()));
        fs::create_directories(folder_ / "data");
    }
    ~AutoLogBrowserTest() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
};

// Guards the play-test log as a browser renders it: one table of whole rows (title, header, a row per task of
// the quest in the order played, the quest's end and the events), every row 26 cells tall enough to be seen,
// and a hero name holding markup characters shown literally rather than taken as markup.
TEST_F(AutoLogBrowserTest, TheLogOfAShortRunRendersAsOneTable) {
    // The log goes to the data folder of the run, not to a folder a developer set.
    ::unsetenv("KVL2_AUTOLOG_DIR");
    if (!BrowserInstalled())
        GTEST_SKIP() << "chromium or chromedriver is not installed (scripts/deps.sh installs them)";
    const std::string name = "Ann & <Bo \"Cy\" 'Di'";
    const std::string stored = ZTContext::StoredHeroName(name);
    ASSERT_NE(stored.find('&'), std::string::npos) << stored;
    ASSERT_NE(stored.find('<'), std::string::npos) << stored;
    ASSERT_NE(stored.find('"'), std::string::npos) << stored;

    {
        SpawnedProcess run({KVL2_BINARY, "run", "--quest", "UND_P01", "--name", name, "--seed", "0", "--frames",
                            "2000000", "--data", (folder_ / "data").string()},
                           folder_ / "run.txt");
        ASSERT_TRUE(run.started());
        const std::optional<int> code = run.Wait(std::chrono::seconds(600));
        ASSERT_EQ(code, 0) << ReadText(folder_ / "run.txt").substr(0, 4000);
    }
    const fs::path log = folder_ / "data" / "WARRIOR_AutoLog.html";
    ASSERT_TRUE(fs::exists(log)) << ReadText(folder_ / "run.txt").substr(0, 4000);

    const json page = RenderedRows(log, folder_ / "browser");
    ASSERT_TRUE(page.contains("rows"));

    EXPECT_EQ(page["tables"], 1);
    const json& rows = page["rows"];
    ASSERT_GE(rows.size(), 3u);
    for (const json& row : rows) {
        EXPECT_EQ(row["cells"], 26) << row.dump();
        EXPECT_GT(row["height"].get<double>(), 0) << row.dump();
    }
    EXPECT_EQ(rows[0]["kind"], "title");
    EXPECT_EQ(rows[0]["texts"][1], stored);
    EXPECT_EQ(rows[0]["elements"][1], 0) << "the hero's name became markup";
    EXPECT_EQ(rows[1]["kind"], "header");

    std::vector<std::string> played, catalogue;
    std::size_t at = 2;
    for (; at < rows.size() && rows[at]["kind"] != "quest"; ++at) {
        if (rows[at]["kind"] != "task") continue;
        EXPECT_EQ(rows[at]["texts"][0], "UND_P01");
        played.push_back(rows[at]["texts"][2]);
    }
    const auto quest = QuestsHelper::GetQuestInfo("UND_P01");
    ASSERT_TRUE(quest);
    for (const auto& task : quest->Tasks) catalogue.push_back(task->TaskCode);
    EXPECT_EQ(played, catalogue);
    ASSERT_LT(at, rows.size()) << "no row for the quest's end";
    EXPECT_EQ(rows[at]["texts"][0], "UND_P01");
    for (++at; at < rows.size(); ++at) EXPECT_NE(rows[at]["kind"], "task") << "a task after the quest's end";
}

}  // namespace
}  // namespace kvl::testing
