#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/QuestsCommand.h"
#include "core/context/ZTContext.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

struct CommandRun {
    int code;
    std::string out;
};

CommandRun Quests(std::vector<const char*> args) {
    CLI::App app;
    QuestsCommand quests(app);
    args.insert(args.begin(), {"kvl2", "quests"});
    app.parse(static_cast<int>(args.size()), args.data());
    std::ostringstream out;
    int code = quests.Execute(out);
    return {code, out.str()};
}

class QuestsCommandTest : public testing::StateGuardTest {};

// Guards the writer's view of the catalogue: every quest listed in story order, one quest shown with its
// tasks in order and its lines, and a clear refusal of an id outside the catalogue.
TEST_F(QuestsCommandTest, ListsAndShowsTheCatalogue) {
    CommandRun list = Quests({"list"});
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 32) << list.out;
    EXPECT_LT(list.out.find("UND_P01"), list.out.find("FAN_P99"));
    EXPECT_NE(list.out.find(" 1  UND_P01  Primary"), std::string::npos) << list.out;

    CommandRun quest = Quests({"show", "FAN_P03"});
    EXPECT_EQ(quest.code, 0);
    EXPECT_NE(quest.out.find("\n0 T00_"), std::string::npos) << quest.out;
    EXPECT_LT(quest.out.find("\n0 T00_"), quest.out.find("\n1 T01_"));
    EXPECT_NE(quest.out.find(", final"), std::string::npos);
    EXPECT_NE(quest.out.find("CHS0 (camera"), std::string::npos) << quest.out;

    EXPECT_EQ(Quests({"show", "XXX_P00"}).code, 2);
}

}  // namespace
}  // namespace kvl
