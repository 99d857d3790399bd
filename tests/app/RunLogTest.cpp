#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/run/RunLog.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Guards a noisy source drowning the log: a warning said again is written once and counted at the end, while
// errors and other warnings are all written and a warning said once gets no count.
TEST(RunLogTest, ARepeatedWarningIsWrittenOnceThenCounted) {
    std::ostringstream err;
    {
        RunLog log(RunLog::Level::Warning, "", err);
        for (int i = 0; i < 3; ++i) Debug::LogWarning("AudioSource.Play: the source 'Hero' has no clip");
        Debug::LogWarning("AudioSource.Play: the source 'Bandit' has no clip");
        Debug::LogError("the slot could not be saved");
        Debug::LogError("the slot could not be saved");
    }
    const std::string text = err.str();
    EXPECT_EQ(Occurrences(text, "the source 'Hero' has no clip\n"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "the source 'Hero' has no clip: 3 times\n"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "'Bandit' has no clip\n"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "'Bandit' has no clip:"), 0u) << text;
    EXPECT_EQ(Occurrences(text, "could not be saved"), 2u) << text;
    // The count comes at the end, after every line of the run.
    EXPECT_GT(text.find("3 times"), text.rfind("could not be saved")) << text;
}

// Guards the level letting through what it should hold back (or holding back what it should show), and the log
// file missing lines the error stream leaves out.
TEST(RunLogTest, TheLevelChoosesWhatReachesTheErrorStreamAndTheFileGetsEverything) {
    testing::StateGuard guard;
    struct Case {
        RunLog::Level level;
        bool info, warning, error;
    } cases[] = {
        {RunLog::Level::Error, false, false, true},
        {RunLog::Level::Warning, false, true, true},
        {RunLog::Level::Info, true, true, true},
        {RunLog::Level::Debug, true, true, true},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = guard.DataFolder() / "run.log";
        std::ostringstream err;
        {
            RunLog log(c.level, file.string(), err);
            Debug::Log("an information line");
            Debug::LogWarning("a warning line");
            Debug::LogWarning("a warning line");
            Debug::LogError("an error line");
        }
        const std::string text = err.str();
        EXPECT_EQ(text.find("an information line") != std::string::npos, c.info) << text;
        EXPECT_EQ(text.find("a warning line") != std::string::npos, c.warning) << text;
        EXPECT_EQ(text.find("an error line") != std::string::npos, c.error) << text;
        const std::string written = ReadFile(file);
        for (const char* line : {"an information line", "a warning line\n", "a warning line: 2 times", "an error line"})
            EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
    }
    // A file cannot hold a log file.
    std::ostringstream err;
    EXPECT_THROW(RunLog(RunLog::Level::Warning, (guard.DataFolder() / "run.log" / "x.log").string(), err),
                 std::runtime_error);
}

// Guards the empty "()" that a line about an object without a name ended with: only a name is worth adding.
TEST(RunLogTest, OnlyANamedObjectIsNamedInALine) {
    testing::StateGuard guard;
    std::ostringstream err;
    {
        Engine engine;
        RunLog log(RunLog::Level::Warning, "", err);
        Debug::LogWarning("a line about a nameless object", &GameObject::Create(""));
        Debug::LogWarning("a line about the hero", &GameObject::Create("Hero"));
    }
    EXPECT_NE(err.str().find("a line about a nameless object\n"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("a line about the hero (Hero)\n"), std::string::npos) << err.str();
}

// Guards level names taken in one case only, or any word taken for a level.
TEST(RunLogTest, LevelNames) {
    RunLog::Level level{};
    EXPECT_TRUE(RunLog::ParseLevel("ERROR", level));
    EXPECT_EQ(level, RunLog::Level::Error);
    EXPECT_TRUE(RunLog::ParseLevel("Debug", level));
    EXPECT_EQ(level, RunLog::Level::Debug);
    EXPECT_FALSE(RunLog::ParseLevel("verbose", level));
    EXPECT_FALSE(RunLog::ParseLevel("", level));
}

}  // namespace
}  // namespace kvl
