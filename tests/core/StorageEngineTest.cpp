#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/saves/StorageEngine.h"
#include "engine/runtime/Debug.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

using StorageEngineTest = StateGuardTest;

// Guards a file replaced in place outside the save folder (the play-test page): a stop mid-write used to leave its
// temporary there for good. Those of a writer that has ended go with the next write; this process's stay.
TEST_F(StorageEngineTest, AFileReplacedInPlaceSweepsAnEndedWritersTemporaries) {
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string mark = StorageEngine::TemporaryMark();
    const std::string self = mark.substr(0, mark.find('-'));
    const std::string rest = mark.substr(self.size());  // "-<boot id>-<start time>"
    const std::filesystem::path folder = folder_ / "pages";
    std::filesystem::create_directories(folder);
    const std::string stale = "page.html.tmp-" + std::to_string(ended) + rest + "-0";
    const std::string live = "page.html.tmp-" + mark + "-9999";
    for (const std::string& name : {stale, live}) std::ofstream(folder / name) << "partial";
    StorageEngine::ReplaceFileAt((folder / "page.html").string(), "whole");
    EXPECT_FALSE(std::filesystem::exists(folder / stale));
    EXPECT_TRUE(std::filesystem::exists(folder / live));
    std::ifstream page(folder / "page.html");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(page), {}), "whole");
}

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
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
        EXPECT_EQ(entry.path().filename(), "zvsfis") << "a temporary was left behind";
}

// Guards against reading through a link, reading a non-file (a pipe would hang the game), or reading a huge
// file whole into memory.
TEST_F(StorageEngineTest, OnlyPlainFilesWithinTheBoundAreRead) {
    std::filesystem::create_directories(SaveFolder());
    std::ofstream(folder_ / "outside") << "{}";
    std::filesystem::create_symlink(folder_ / "outside", SaveFolder() / "link");
    std::filesystem::create_directories(SaveFolder() / "folder");
    ASSERT_EQ(::mkfifo((SaveFolder() / "pipe").c_str(), 0644), 0);
    StorageEngine::WriteFile("kvl2svs", "big", std::string_view(std::string(1001, 'x')));
    struct Case {
        const char* name;
        const char* error;
    };
    for (Case c : {Case{"link", "is a link"}, Case{"folder", "not a plain file"}, Case{"pipe", "not a plain file"},
                   Case{"missing", "No such file"}}) {
        EXPECT_TRUE(StorageEngine::FileExists("kvl2svs", c.name) == (std::string_view(c.name) != "missing"));
        try {
            StorageEngine::ReadFile("kvl2svs", c.name);
            ADD_FAILURE() << c.name;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.name << ": " << e.what();
        }
    }
    EXPECT_THROW(StorageEngine::ReadFile("kvl2svs", "big", 1000), std::runtime_error);
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "big", 1001).size(), 1001u);
}

// Guards the keeping of damaged files: nothing at marking, one copy per damaged version at the first write,
// copies already there never replaced, a link moved aside rather than written through.
TEST_F(StorageEngineTest, DamagedFilesAreKeptAsideOnceWhenReplaced) {
    StorageEngine::WriteFile("kvl2svs", "usrsettx", std::string_view("{broken"));
    StorageEngine::WriteFile("kvl2svs", "usrsettx.unreadable.1", std::string_view("older"));
    StorageEngine::MarkDamaged("kvl2svs", "usrsettx");
    EXPECT_FALSE(StorageEngine::FileExists("kvl2svs", "usrsettx.unreadable.2"));
    StorageEngine::WriteFile("kvl2svs", "usrsettx", std::string_view("{}"));
    StorageEngine::WriteFile("kvl2svs", "usrsettx", std::string_view("{\"qg\":1}"));
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "usrsettx.unreadable.1"), "older");
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "usrsettx.unreadable.2"), "{broken");
    EXPECT_FALSE(StorageEngine::FileExists("kvl2svs", "usrsettx.unreadable.3"));
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "usrsettx"), "{\"qg\":1}");

    std::ofstream(folder_ / "victim") << "outside";
    std::filesystem::create_symlink(folder_ / "victim", SaveFolder() / "stssher");
    StorageEngine::WriteFile("kvl2svs", "stssher", std::string_view("{}"));
    EXPECT_TRUE(std::filesystem::is_symlink(SaveFolder() / "stssher.unreadable.1"));
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "stssher"), "{}");
    std::ifstream victim(folder_ / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "outside");
}

// Guards against a record that can never be saved again: with every copy name of a damaged file taken, the save
// still replaces it (the version not kept is logged) and the copies already kept stay.
TEST_F(StorageEngineTest, ManyKeptCopiesDoNotStopTheSave) {
    std::filesystem::create_directories(SaveFolder());
    for (int n = 1; n <= 1000; ++n)
        std::ofstream(SaveFolder() / ("usrsettx.unreadable." + std::to_string(n))) << "copy " << n;
    StorageEngine::WriteFile("kvl2svs", "usrsettx", std::string_view("{broken"));
    StorageEngine::MarkDamaged("kvl2svs", "usrsettx");
    std::vector<std::string> errors;
    EventToken token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
        if (type == LogType::Error) errors.push_back(line);
    });
    EXPECT_NO_THROW(StorageEngine::WriteFile("kvl2svs", "usrsettx", std::string_view("{}")));
    token.Unsubscribe();
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "usrsettx"), "{}");
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "usrsettx.unreadable.1000"), "copy 1000");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is not kept: 1000 copies"), std::string::npos) << errors[0];
}

// The content of version n of file f in the crash test: long enough that a write takes several system calls,
// and self-checking, so that a torn file cannot pass for a whole one.
std::string Version(int file, int n) {
    std::string text = "v" + std::to_string(n) + ":";
    for (int i = 0; text.size() < 200000; ++i) text += std::to_string((n * 7919 + file * 104729 + i) % 1000003) + ",";
    return text;
}

bool IsWholeVersion(int file, const std::string& text, int& n) {
    if (text.rfind("v", 0) != 0) return false;
    n = std::atoi(text.c_str() + 1);
    return text == Version(file, n);
}

// Guards against torn saves: a process killed at any point of a run of saves leaves every file either its
// old or its new version, and a damaged file being replaced is never lost.
TEST_F(StorageEngineTest, SavesKilledAtAnyPointLeaveEveryFileOldOrNew) {
    constexpr int kFiles = 3;
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        for (int f = 0; f < kFiles; ++f)
            StorageEngine::WriteFile("kvl2svs", "f" + std::to_string(f), std::string_view(Version(f, 0)));
        StorageEngine::WriteFile("kvl2svs", "damaged", std::string_view("{broken"));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StorageEngine::MarkDamaged("kvl2svs", "damaged");
            StorageEngine::WriteFile("kvl2svs", "damaged", std::string_view(Version(9, 1)));
            for (int n = 1;; ++n)
                for (int f = 0; f < kFiles; ++f)
                    StorageEngine::WriteFile("kvl2svs", "f" + std::to_string(f), std::string_view(Version(f, n)));
        }
        ::usleep(static_cast<useconds_t>(random() % (round < 10 ? 2000 : 60000)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (int f = 0; f < kFiles; ++f) {
            int n = -1;
            EXPECT_TRUE(IsWholeVersion(f, StorageEngine::ReadFile("kvl2svs", "f" + std::to_string(f)), n))
                << "round " << round << " file " << f << " is torn";
        }
        std::string damaged = StorageEngine::ReadFile("kvl2svs", "damaged");
        int n = -1;
        bool replaced = IsWholeVersion(9, damaged, n);
        EXPECT_TRUE(replaced || damaged == "{broken") << "round " << round;
        if (replaced) EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "damaged.unreadable.1"), "{broken");
        std::filesystem::remove_all(SaveFolder());
    }
}

}  // namespace
}  // namespace kvl::testing
