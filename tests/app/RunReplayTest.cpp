#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/RunCommand.h"
#include "app/run/RunDriver.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

class RunReplayTest : public testing::StateGuardTest {};

// Guards against a saving that changes what a frame does: three minutes of `kvl2 run` on one seed, through two
// location loads, say the same scenes and tasks on the same frames, and its physics gives the same digest at
// each checkpoint, as recorded before the navigation, search and sync savings (and again once a carving cut waited
// its turn for a few navigation steps, where it used to be cut at the next step).
TEST_F(RunReplayTest, TheRunReplaysAsRecorded) {
    struct Checkpoint {
        std::int64_t frame;
        std::uint64_t digest;
    };
    const std::vector<Checkpoint> checkpoints = {
        {1800, 7695986240458746894ull}, {3600, 5676151412730895307ull}, {5400, 12558915845656600090ull}};
    const std::string expectedLines =
        "scene=MainMenuScene step=title frame=2 game=0.067s\n"
        "scene=HeroCreationScene step=creation frame=40 game=1.333s\n"
        "scene=IntroScene step=intro frame=66 game=2.200s\n"
        "scene=LoadingGameScene step=loading frame=859 game=28.633s\n"
        "scene=01_UnderworldStart step=location frame=862 game=28.733s location=UWORLD_START task=T00_ZAUTO_ON_START\n"
        "task 1/337 UND_P01 0 T00_ZAUTO_ON_START scene=01_UnderworldStart frame=1131 game=37.700s\n"
        "task 2/337 UND_P01 1 T01_EXPLORE_THE_UNDERWORLD scene=01_UnderworldStart frame=1634 game=54.467s\n"
        "task 3/337 UND_P01 2 T02_KILL_THE_MONSTERS scene=01_UnderworldStart frame=1911 game=63.340s\n"
        "scene=LoadingGameScene step=task frame=3708 game=123.060s location=UWORLD_BASE task=T00_ZAUTO_ON_START\n"
        "task 4/337 UND_P01 3 T03_MEET_WITH_DEATH scene=LoadingGameScene frame=3708 game=123.060s\n"
        "scene=02_UnderworldBase step=task frame=3722 game=123.527s location=UWORLD_BASE task=T00_ZAUTO_ON_START\n";

    Application::SetPersistentDataPath(folder_.string());
    std::ostringstream out;
    {
        Engine engine(EngineSettings{30.0f, 7});
        RunCommand::StartGame(7);
        RunDriver driver(RunDriver::Options{"Aja", 1}, out);
        std::size_t next = 0;
        for (std::int64_t frame = 1; next < checkpoints.size(); ++frame) {
            engine.RunFrame();
            ASSERT_TRUE(driver.AfterFrame(frame)) << out.str();
            if (frame != checkpoints[next].frame) continue;
            const std::uint64_t digest = PhysicsWorld::Current() ? PhysicsWorld::Current()->Digest() : 0;
            EXPECT_EQ(digest, checkpoints[next].digest) << "at frame " << frame;
            ++next;
        }
    }
    // The wall column is the one that may differ between two runs.
    EXPECT_EQ(std::regex_replace(out.str(), std::regex(" wall=[0-9.]+s"), ""), expectedLines);
}

}  // namespace
}  // namespace kvl
