#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Reads the logs the whole chain's runs (CTest tests kvl2_chain_<seed>) left in their folders as log.txt.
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

// Guards the whole chain's play against faults it only logs: a line of level error or critical anywhere in a
// run's log fails the test, which names every such line.
class ChainLogTest : public ::testing::TestWithParam<int> {};

TEST_P(ChainLogTest, TheWholeChainLogsNoError) {
    const fs::path log = fs::path(KVL2_CHAIN_FOLDER) / std::to_string(GetParam()) / "log.txt";
    ASSERT_TRUE(fs::exists(log)) << log;
    const std::vector<std::string> errors = ErrorLines(log);
    std::string listed;
    for (const std::string& error : errors) listed += error + "\n";
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines in " << log << ":\n" << listed;
}

constexpr int kSeeds[] = {KVL2_CHAIN_SEEDS};
INSTANTIATE_TEST_SUITE_P(Seeds, ChainLogTest, ::testing::ValuesIn(kSeeds),
                         [](const ::testing::TestParamInfo<int>& seed) { return "seed" + std::to_string(seed.param); });

}  // namespace
}  // namespace kvl::testing
