#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "app/catalogues/GenScenesCommand.h"
#include "engine/scene/Resources.h"

namespace kvl {
namespace {

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

CommandRun GenScenes(std::vector<std::string> args) {
    CLI::App app;
    GenScenesCommand command(app);
    args.insert(args.begin(), {"kvl2", "gen-scenes"});
    std::vector<const char*> argv;
    for (const auto& arg : args) argv.push_back(arg.c_str());
    app.parse(static_cast<int>(argv.size()), argv.data());
    std::ostringstream out, err;
    int code = command.Execute(out, err);
    return {code, out.str(), err.str()};
}

// Guards the check that keeps the committed scenes in step with the catalogues: it must pass on what the
// generator wrote, name a scene edited by hand or gone, and fail; and writing must not touch other files.
TEST(GenScenesCommandTest, CheckPassesOnWhatWasWrittenAndNamesEachDifference) {
    std::random_device seed;
    const auto folder = std::filesystem::temp_directory_path() / ("kvl2-gen-scenes-" + std::to_string(seed()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "MainMenuScene.json") << "{}";

    CommandRun written = GenScenes({"--out", folder.string()});
    EXPECT_EQ(written.code, 0) << written.err;
    EXPECT_NE(written.out.find("58 scenes written"), std::string::npos) << written.out;
    EXPECT_TRUE(std::filesystem::exists(folder / "FAN_P03_02_CaveOrc.json"));

    CommandRun same = GenScenes({"--out", folder.string(), "--check"});
    EXPECT_EQ(same.code, 0) << same.err;
    EXPECT_NE(same.out.find("58 scenes match"), std::string::npos) << same.out;

    std::ofstream(folder / "FAN_P03_02_CaveOrc.json", std::ios::app) << " ";
    std::filesystem::remove(folder / "SCI_Base.json");
    CommandRun changed = GenScenes({"--out", folder.string(), "--check"});
    EXPECT_EQ(changed.code, 1);
    for (const char* name : {"FAN_P03_02_CaveOrc.json", "SCI_Base.json"})
        EXPECT_NE(changed.err.find(name), std::string::npos) << changed.err;
    EXPECT_NE(changed.err.find("2 scenes differ"), std::string::npos) << changed.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "SCI_Base.json"));  // a check writes nothing

    std::ifstream kept(folder / "MainMenuScene.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{}");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Guards against a hand edit of the overrides that crashes the generator or passes unnoticed: a missing, unparsable
// or mistyped file is named and nothing is written.
TEST(GenScenesCommandTest, BadOverridesAreNamedAndNothingIsWritten) {
    std::random_device seed;
    const auto root = std::filesystem::temp_directory_path() / ("kvl2-gen-overrides-" + std::to_string(seed()));
    struct Case {
        const char* fault;
        const char* text;  // null: no file
        const char* message;
    } cases[] = {
        {"missing", nullptr, "cannot read the overrides"},
        {"not JSON", "{ regions", "cannot read the overrides"},
        {"a key that is no text", R"({"regions": {"FAN_P03/3": [7]}})", "are malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
        std::filesystem::create_directories(root / "SceneGen");
        if (c.text) std::ofstream(root / "SceneGen" / "standin-overrides.json") << c.text;
        Resources::SetAssetsRoot(root);
        CommandRun run = GenScenes({"--out", (root / "Scenes").string()});
        Resources::SetAssetsRoot({});
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(root / "Scenes"));
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace
}  // namespace kvl
