#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/RunCommand.h"
#include "core/SaveSlotStatus.h"
#include "core/ZTContext.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneRegistry.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

class RunCommandTest : public testing::StateGuardTest {
protected:
    struct Result {
        int code;
        std::string out;
        std::string err;
    };
    Result Play(std::int64_t frames, const std::string& name = "Aja", int difficulty = 1) {
        Application::SetPersistentDataPath(folder_.string());
        std::ostringstream out;
        std::ostringstream err;
        int code = RunCommand::Play(RunCommand::Settings{7, frames, name, difficulty}, out, err);
        return {code, out.str(), err.str()};
    }
};

// Guards the road of `kvl2 run` breaking anywhere between the title and the location: each scene is entered
// and said, the new hero is saved with the name and difficulty asked for, and the run ends well. With a
// stand-in of the first location the road goes on through the loading screen to it.
TEST_F(RunCommandTest, PlaysTheNewGameRoad) {
    Result run = Play(45 * 30, "<b>Aja</b>", 1);
    EXPECT_EQ(run.code, 0) << run.err;
    for (const char* line :
         {"scene=MainMenuScene step=title", "scene=HeroCreationScene step=creation", "scene=IntroScene step=intro"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    const bool locationBuilt = SceneRegistry::Contains("01_UnderworldStart");
    EXPECT_EQ(run.out.find("the road ends at the intro") != std::string::npos, !locationBuilt) << run.out;
    ASSERT_TRUE(ZTContext::Slot);
    EXPECT_EQ(ZTContext::Slot->Hero->HeroName, "Aja");
    EXPECT_EQ(ZTContext::Slot->GameDifficulty, 1);
    EXPECT_EQ(ZTContext::Slot->LocationId, "UWORLD_START");

    if (!locationBuilt)
        SceneRegistry::Register("01_UnderworldStart", -1, [](Scene&) { GameObject::Create("Arrived"); });
    run = Play(45 * 30, "Aja", 1);
    EXPECT_EQ(run.code, 0) << run.err;
    for (const char* line : {"scene=LoadingGameScene step=loading", "scene=01_UnderworldStart step=location",
                             "location=UWORLD_START", "step=location\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

// Guards the exit code: a bound that ends first is a success that names the step reached; a step that
// overruns its own bound (here creation, whose screen refuses a name of markup only) fails and is named.
TEST_F(RunCommandTest, ExitCodes) {
    struct Case {
        std::int64_t frames;
        std::string name;
        int code;
        const char* said;
    } cases[] = {
        {2, "Aja", 0, "finished: t=0.067s frames=2 "},
        {40, "Aja", 0, "step=creation"},
        {700, "<b></b>", RunCommand::StepOverrunCode, "the step 'creation' did not finish"},
    };
    for (const Case& c : cases) {
        Result run = Play(c.frames, c.name);
        EXPECT_EQ(run.code, c.code) << c.frames;
        EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << c.said << "\n" << run.out << run.err;
    }
}

}  // namespace
}  // namespace kvl
