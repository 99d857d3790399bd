#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Reads the log the whole chain's run (CTest test kvl2_chain) left in its folder as log.txt.
namespace kvl::testing {
namespace {

namespace fs = std::filesystem;

// The log's error and exception lines, numbered as in the file.
std::vector<std::string> ErrorLines(const fs::path& log) {
    std::vector<std::string> errors;
    std::ifstream in(log);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        if (line.find("] [error] ") != std::string::npos || line.find("] [critical] ") != std::string::npos)
            errors.push_back(std::to_string(number) + ": " + line);
    return errors;
}

// Guards the whole chain's play against faults it only logs: a line of level error or critical anywhere in the
// run's log fails the test, which names every such line.
TEST(ChainLogTest, TheWholeChainLogsNoError) {
    const fs::path log = fs::path(KVL2_CHAIN_FOLDER) / "log.txt";
    ASSERT_TRUE(fs::exists(log)) << log;
    const std::vector<std::string> errors = ErrorLines(log);
    std::string listed;
    for (const std::string& error : errors) listed += error + "\n";
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines in " << log << ":\n" << listed;
}

}  // namespace
}  // namespace kvl::testing
