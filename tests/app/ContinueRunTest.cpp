#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneRegistry.h"
#include "support/CommandProcess.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using testing::CommandResult;
using testing::RunCommandLine;

class ContinueRunTest : public testing::StateGuardTest {
protected:
    CommandResult Run(bool continued, const std::string& frames) {
        std::vector<std::string> args{"run", "--seed", "3", "--frames", frames, "--data", folder_.string()};
        if (continued) args.push_back("--continue");
        // The page belongs in the data folder, whatever the developer running the tests set.
        return RunCommandLine(args, {{"KVL2_AUTOLOG_DIR", ""}});
    }
    nlohmann::json Saves() {
        return nlohmann::json::parse(RunCommandLine({"saves", "show", "--json", "--data", folder_.string()}).out)
            .at("files");
    }
    // Every completion date of a task in the slot files.
    static std::vector<std::string> TaskDates(const nlohmann::json& value) {
        std::vector<std::string> dates;
        if (value.is_object()) {
            for (const auto& [key, member] : value.items()) {
                if (key == "tcdt") dates.push_back(member.get<std::string>());
                for (const std::string& date : TaskDates(member)) dates.push_back(date);
            }
        } else if (value.is_array()) {
            for (const auto& member : value)
                for (const std::string& date : TaskDates(member)) dates.push_back(date);
        }
        return dates;
    }
    static std::vector<std::int64_t> Numbers(const std::string& text, const std::regex& pattern) {
        std::vector<std::int64_t> numbers;
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            numbers.push_back(std::stoll((*it)[1].str()));
        return numbers;
    }
};

// Guards `--continue` as a tester lives in it: with nothing to continue it refuses (no new game begun unasked); a
// game stopped and continued twice names the slot and hero, keeps one play-test page with every task row once, its
// frames and the progress lines' frames only growing, and the dates the slot saves only growing.
TEST_F(ContinueRunTest, TwoContinuationsKeepOnePageAndClocksThatOnlyGrow) {
    if (!SceneRegistry::Contains("01_UnderworldStart")) GTEST_SKIP() << "the first location is not in this build";
    const CommandResult nothing = Run(true, "30");
    EXPECT_EQ(nothing.code, 1) << nothing.out;
    EXPECT_NE(nothing.err.find("holds no saved game to continue"), std::string::npos) << nothing.err;
    EXPECT_FALSE(std::filesystem::exists(SaveFolder())) << "a new game was begun";

    std::string lines;
    std::vector<std::string> dates;
    std::string saved;
    const std::regex taskFrame(R"(\ntask \d+/\d+ \S+ \d+ \S+ scene=\S+ frame=(\d+) )");
    for (int run = 0; run < 3; ++run) {
        const CommandResult played = Run(run > 0, run == 0 ? "900" : "600");
        ASSERT_EQ(played.code, 0) << played.out << played.err.substr(0, 3000);
        if (run > 0) {
            const std::string first = played.out.substr(0, played.out.find('\n'));
            EXPECT_NE(first.find(" continue="), std::string::npos) << first;
            EXPECT_NE(first.find(" hero=\"Vostrel\""), std::string::npos) << first;
        }
        EXPECT_FALSE(Numbers("\n" + played.out, taskFrame).empty()) << "run " << run << " recorded no task\n"
                                                                    << played.out;
        lines += "\n" + played.out;
        const nlohmann::json files = Saves();
        const std::string saveTime = files.at("zvsfis")[0].at("ssst").get<std::string>();
        EXPECT_GT(saveTime, saved) << "run " << run << " saved at an earlier date";
        saved = saveTime;
        // The dates of the tasks this run recorded come after every date recorded before.
        const std::vector<std::string> now = TaskDates(files);
        const std::set<std::string> before(dates.begin(), dates.end());
        for (const std::string& date : now)
            if (!before.contains(date) && !dates.empty())
                EXPECT_GT(date, *std::max_element(dates.begin(), dates.end())) << "run " << run;
        dates = now;
    }
    const std::vector<std::int64_t> frames = Numbers(lines, taskFrame);
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end())) << lines;

    std::ifstream in(folder_ / "WARRIOR_AutoLog.html", std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> rows;
    std::vector<std::int64_t> rowFrames;
    for (std::size_t at = page.find("<tr class=\"task\" >"); at != std::string::npos;
         at = page.find("<tr class=\"task\" >", at + 1)) {
        std::vector<std::string> cells;
        for (std::size_t cell = page.find("<td ", at); cells.size() < 6; cell = page.find("<td ", cell + 1)) {
            const std::size_t text = page.find(">\n", cell) + 2;
            cells.push_back(page.substr(text, page.find("\n</td>", text) - text));
        }
        rows.push_back(cells[0] + " " + cells[1]);
        rowFrames.push_back(std::stoll(cells[5]));
    }
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).size(), rows.size()) << "a task row twice";
    EXPECT_EQ(rows.size(), frames.size()) << "every task said has its row on the one page";
    EXPECT_TRUE(std::is_sorted(rowFrames.begin(), rowFrames.end())) << page;
    EXPECT_EQ(std::count(page.begin(), page.end(), '\0'), 0);
    for (const char* head : {"<tr class=\"title\" >", "<tr class=\"header\" >", "<tr class=\"event-header\" >"})
        EXPECT_EQ(page.find(head), page.rfind(head)) << "one page, headed once: " << head;
    // The hero's row is written when one of its figures changed, across the runs too.
    std::string heroRow;
    for (std::size_t at = page.find("<tr class=\"hero\" >"); at != std::string::npos;
         at = page.find("<tr class=\"hero\" >", at + 1)) {
        const std::string row = page.substr(at, page.find("</tr>", at) - at);
        EXPECT_NE(row, heroRow) << "a hero row the same as the one before";
        heroRow = row;
    }
}

}  // namespace
}  // namespace kvl
