#include "core/helpers/LogHelper.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/runtime/Debug.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Line = std::pair<LogType, std::string>;

// Collects every engine log line written during a test.
class LogHelperTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    LogHelperTest() {
        token_ = Debug::LogMessageReceived().Subscribe(
            [this](LogType type, const std::string& text) { lines.emplace_back(type, text); });
    }
    ~LogHelperTest() override { token_.Unsubscribe(); }

    std::vector<Line> lines;
    const std::runtime_error failure{"disk full"};

private:
    EventToken token_;
};

struct ExceptionCase {
    const char* label;
    std::function<void(const std::exception&)> call;
    std::vector<Line> expected;
};

// Guards against an overload taking the wrong path: a string literal read as the isFatal flag, a missing
// fatal default, or the message dropped or written when empty.
TEST_F(LogHelperTest, LogExceptionWritesMessageThenExceptionByFatality) {
    const Line fatal{LogType::Exception, "disk full"};
    const Line nonFatal{LogType::Error, "NON FATAL ERROR: disk full"};
    const Line message{LogType::Error, "saving failed"};
    const std::vector<ExceptionCase> cases = {
        {"exception only", [](const std::exception& e) { LogHelper::LogException(e); }, {fatal}},
        {"literal message",
         [](const std::exception& e) { LogHelper::LogException(e, "saving failed"); },
         {message, fatal}},
        {"string message",
         [](const std::exception& e) { LogHelper::LogException(e, std::string("saving failed")); },
         {message, fatal}},
        {"not fatal", [](const std::exception& e) { LogHelper::LogException(e, false); }, {nonFatal}},
        {"fatal flag", [](const std::exception& e) { LogHelper::LogException(e, true); }, {fatal}},
        {"message, not fatal",
         [](const std::exception& e) { LogHelper::LogException(e, "saving failed", false); },
         {message, nonFatal}},
        {"empty message, not fatal",
         [](const std::exception& e) { LogHelper::LogException(e, "", false); },
         {nonFatal}},
        {"null message, fatal",
         [](const std::exception& e) { LogHelper::LogException(e, static_cast<const char*>(nullptr), true); },
         {fatal}},
    };
    for (const ExceptionCase& c : cases) {
        lines.clear();
        c.call(failure);
        EXPECT_EQ(lines, c.expected) << c.label;
    }
}

// Guards against the context being lost on the way to the engine log, or a null one being dereferenced.
TEST_F(LogHelperTest, ContextReachesEveryLineAndNullIsSafe) {
    Object hero;
    hero.set_name("HeroPlaceholder");
    LogHelper::LogException(failure, "saving failed", false, &hero);
    ASSERT_EQ(lines.size(), 2u);
    for (const Line& line : lines) EXPECT_NE(line.second.find("HeroPlaceholder"), std::string::npos);

    lines.clear();
    EXPECT_NO_THROW(LogHelper::LogException(failure, "", true, nullptr));
    EXPECT_NO_THROW(LogHelper::LogDebug(static_cast<const char*>(nullptr), nullptr));
    EXPECT_NO_THROW(LogHelper::LogDebugError(static_cast<const char*>(nullptr), nullptr));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), (Line{LogType::Exception, "disk full"}));
}

// Guards against developer traces reaching the log of a shipped build, or vanishing from a developer one.
TEST_F(LogHelperTest, DebugLinesOnlyOutsideReleaseBuilds) {
    LogHelper::LogDebug("Error: store not ready");
    LogHelper::LogDebugError(std::string("ATTENTION! no camera"));
#if defined(KVL2_RELEASE) && KVL2_RELEASE
    EXPECT_TRUE(lines.empty());
#else
    const std::vector<Line> expected = {{LogType::Log, "Error: store not ready"},
                                        {LogType::Error, "ATTENTION! no camera"}};
    EXPECT_EQ(lines, expected);
#endif
}

}  // namespace
}  // namespace kvl
