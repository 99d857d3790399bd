#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "core/StorageEngine.h"
#include "support/DataFolderTest.h"

namespace kvl::testing {
namespace {

using StorageEngineTest = DataFolderTest;

// Guards the layout: folder path for an empty file name, files inside the save folder.
TEST_F(StorageEngineTest, PathsAndRoundTrips) {
    EXPECT_EQ(StorageEngine::BuildPath("kvl2svs", ""), SaveFolder().string());
    EXPECT_EQ(StorageEngine::BuildPath("kvl2svs", "zvsfis"), (SaveFolder() / "zvsfis").string());
    EXPECT_FALSE(StorageEngine::FileExists("kvl2svs", "zvsfis"));
    StorageEngine::WriteFile("kvl2svs", "zvsfis", std::string_view("{\"a\":1}"));
    EXPECT_TRUE(StorageEngine::FileExists("kvl2svs", "zvsfis"));
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "zvsfis"), "{\"a\":1}");
    std::vector<std::uint8_t> bytes{0, 1, 255};
    StorageEngine::WriteFile("kvl2svs", "blob", bytes);
    EXPECT_EQ(StorageEngine::ReadFileBytes("kvl2svs", "blob"), bytes);
    EXPECT_THROW(StorageEngine::ReadFile("kvl2svs", "missing"), std::exception);
}

// Guards against names that could reach outside the save folder.
TEST_F(StorageEngineTest, NamesThatLeaveTheFolderAreRefused) {
    for (const char* name : {"../escape", "..", "a/b", "/etc/passwd", "a\\b", "."}) {
        EXPECT_THROW(StorageEngine::WriteFile("kvl2svs", name, std::string_view("x")), std::invalid_argument) << name;
        EXPECT_THROW(StorageEngine::ReadFile("kvl2svs", name), std::invalid_argument) << name;
        EXPECT_THROW(StorageEngine::BuildPath(name, "file"), std::invalid_argument) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ / "escape"));
}

// Guards deletion rules: a missing file is fine, a missing folder is an error; deleting all spares subfolders.
TEST_F(StorageEngineTest, DeleteFileAndDeleteAllFiles) {
    EXPECT_THROW(StorageEngine::DeleteFile("kvl2svs", "zvsfis"), std::exception);
    StorageEngine::WriteFile("kvl2svs", "a", std::string_view("1"));
    StorageEngine::WriteFile("kvl2svs", "b", std::string_view("2"));
    std::filesystem::create_directories(SaveFolder() / "sub");
    StorageEngine::DeleteFile("kvl2svs", "missing");
    StorageEngine::DeleteFile("kvl2svs", "a");
    EXPECT_FALSE(StorageEngine::FileExists("kvl2svs", "a"));
    StorageEngine::DeleteAllFiles("kvl2svs");
    EXPECT_FALSE(StorageEngine::FileExists("kvl2svs", "b"));
    EXPECT_TRUE(std::filesystem::is_directory(SaveFolder() / "sub"));
    StorageEngine::DeleteAllFiles("nofolder");  // nothing to do, no error
}

// Guards the atomic replace: a write that fails part-way (the file-size limit stands in for a full disk)
// leaves the previous file whole and no temporary behind.
TEST_F(StorageEngineTest, AFailedWriteLeavesThePreviousFile) {
    std::string old(64, 'o');
    StorageEngine::WriteFile("kvl2svs", "zvsfis", std::string_view(old));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            StorageEngine::WriteFile("kvl2svs", "zvsfis", std::string_view(std::string(100000, 'n')));
        } catch (const std::exception&) {
            _exit(0);  // the failure was reported
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not reported";
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "zvsfis"), old);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "zvsfis.tmp"));
}

}  // namespace
}  // namespace kvl::testing
