/*
 * Plays one quest with the program's own binary, loads the HTML log it leaves in a headless
 * Chromium and checks the table the browser built from it. Control passes through two child
 * processes in turn: the run has to exit with code 0 before its log is looked for, then
 * chromedriver is started and driven over HTTP on a loopback port. The page is measured by one
 * script whose JSON answer holds all that the later checks need, so the browser is closed before
 * they start. Log, process output and browser profile share one temporary folder that goes away
 * with the fixture.
 */
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "core/context/ZTContext.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"

// Handed to posix_spawn, so a child sees this process's environment as it is at the spawn; a
// variable unset in the test beforehand is unset in the child too.
extern char** environ;

namespace kvl::testing {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr const char* kChromium = "/usr/bin/chromium";
constexpr const char* kDriver = "/usr/bin/chromedriver";

// A process the test started, ended when the test ends however it ends.
class Child {
public:
    // The argv pointers refer to the strings in args, which outlive the spawn call. The first
    // argument has to be a path to the program, since posix_spawn does not search PATH. A failed
    // spawn leaves pid_ at -1, which started() reports as false.
    Child(const std::vector<std::string>& args, const fs::path& output) {
        std::vector<char*> argv;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard output is opened on the file first and standard error is then duplicated from
        // it, so both land in one file. In the reverse order errors would go to the test's own
        // output.
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    /// The exit code once it ends by itself within the time; none (and it is ended) otherwise.
    std::optional<int> Wait(std::chrono::seconds limit) {
        const auto deadline = Clock::now() + limit;
        while (pid_ > 0 && Clock::now() < deadline) {
            int status = 0;
            // With WNOHANG waitpid answers 0 while the child runs and its pid once it is reaped.
            // The pid is forgotten at that moment, because the system may give the number to
            // another process that Stop would then signal.
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                if (WIFEXITED(status)) return WEXITSTATUS(status);
                // A child ended by a signal has no exit code, so the caller sees the same empty
                // result as for a timeout.
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Stop();
        return std::nullopt;
    }
    /// Asks it to end, then makes it end.
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        // Five seconds of grace for an orderly exit. After SIGKILL the wait may block, as that
        // signal cannot be caught or ignored.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) != pid_) {
            if (Clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid_ = -1;
    }

private:
    // Above 0 only while there is a child still to be reaped; -1 before a spawn succeeds and after
    // the child is collected, which makes a repeated Stop do nothing.
    pid_t pid_ = -1;
};

// A loopback port nothing listens on now.
int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back. If either call
    // fails the function returns 0, which the test rejects.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

std::string Read(const fs::path& file) {
    // A file that cannot be opened reads as an empty string, so this can be used in failure
    // messages without a check.
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AutoLogBrowserTest : public ::testing::Test {
protected:
    AutoLogBrowserTest() {
        std::random_device unique;
        folder_ =
            fs::temp_directory_path() / ("kvl2-browser-" + std::to_string(::getpid()) + "-" + std::to_string(unique()));
        fs::create_directories(folder_ / "data");
        fs::create_directories(folder_ / "profile");
    }
    ~AutoLogBrowserTest() override {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    /// The WebDriver command's value; fails the test on an error answer.
    json Command(httplib::Client& driver, const char* method, const std::string& path, const json& body = {}) {
        httplib::Result answer =
            std::string(method) == "DELETE" ? driver.Delete(path) : driver.Post(path, body.dump(), "application/json");
        if (!answer) {
            ADD_FAILURE() << method << " " << path << ": no answer (" << httplib::to_string(answer.error()) << ")";
            return {};
        }
        // Parsing with exceptions off turns a malformed body into a discarded value, reported
        // below like a bad status. ADD_FAILURE does not stop the test, so callers check the
        // returned null with contains() before relying on it.
        json reply = json::parse(answer->body, nullptr, false);
        if (answer->status != 200 || reply.is_discarded()) {
            ADD_FAILURE() << method << " " << path << ": " << answer->status << " " << answer->body;
            return {};
        }
        return reply["value"];
    }

    fs::path folder_;
};

// Guards the play-test log as a browser renders it: one table of whole rows (title, header, a row per task of
// the quest in the order played, the quest's end and the events), every row 26 cells tall enough to be seen,
// and a hero name holding markup characters shown literally rather than taken as markup.
TEST_F(AutoLogBrowserTest, TheLogOfAShortRunRendersAsOneTable) {
    // The log goes to the data folder of the run, not to a folder a developer set.
    ::unsetenv("KVL2_AUTOLOG_DIR");
    if (!fs::exists(kChromium) || !fs::exists(kDriver))
        GTEST_SKIP() << "chromium or chromedriver is not installed (scripts/deps.sh installs them)";
    const std::string name = "Ann & <Bo \"Cy\" 'Di'";
    const std::string stored = ZTContext::StoredHeroName(name);
    // If storing the name dropped these characters, the markup check at the end would pass without
    // proving anything.
    ASSERT_NE(stored.find('&'), std::string::npos) << stored;
    ASSERT_NE(stored.find('<'), std::string::npos) << stored;
    ASSERT_NE(stored.find('"'), std::string::npos) << stored;

    {
        Child run({KVL2_BINARY, "run", "--quest", "UND_P01", "--name", name, "--seed", "0", "--frames", "2000000",
                   "--data", (folder_ / "data").string()},
                  folder_ / "run.txt");
        ASSERT_TRUE(run.started());
        const std::optional<int> code = run.Wait(std::chrono::seconds(600));
        // An empty result is unequal to 0, so a timeout or a death by signal fails here as well.
        ASSERT_EQ(code, 0) << Read(folder_ / "run.txt").substr(0, 4000);
    }
    const fs::path log = folder_ / "data" / "WARRIOR_AutoLog.html";
    ASSERT_TRUE(fs::exists(log)) << Read(folder_ / "run.txt").substr(0, 4000);

    const int port = FreeLoopbackPort();
    ASSERT_GT(port, 0);
    Child chromedriver({kDriver, "--port=" + std::to_string(port)}, folder_ / "chromedriver.txt");
    ASSERT_TRUE(chromedriver.started());
    httplib::Client driver("127.0.0.1", port);
    driver.set_connection_timeout(2);
    driver.set_read_timeout(60);
    bool ready = false;
    for (const auto deadline = Clock::now() + std::chrono::seconds(30); !ready && Clock::now() < deadline;) {
        // Connections are refused until the driver listens, so a failed request just means another
        // try 100 ms later, for up to 30 s.
        if (auto status = driver.Get("/status"); status && status->status == 200) {
            json reply = json::parse(status->body, nullptr, false);
            ready = !reply.is_discarded() && reply["value"].value("ready", false);
        }
        if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(ready) << Read(folder_ / "chromedriver.txt");

    // The JSON library reads a braced list of string-first pairs as an object and other lists as
    // an array. Losing one brace level here changes the shape of the request.
    const json capabilities = {{"capabilities",
                                {{"alwaysMatch",
                                  {{"goog:chromeOptions",
                                    {{"binary", kChromium},
                                     {"args",
                                      {"--headless", "--no-sandbox", "--disable-gpu",
                                       "--user-data-dir=" + (folder_ / "profile").string()}}}}}}}}};
    const json session = Command(driver, "POST", "/session", capabilities);
    ASSERT_TRUE(session.contains("sessionId")) << session.dump();
    const std::string base = "/session/" + session["sessionId"].get<std::string>();
    Command(driver, "POST", base + "/url", {{"url", "file://" + fs::absolute(log).string()}});
    const json page = Command(
        driver, "POST", base + "/execute/sync",
        {{"script",
          "return {tables: document.querySelectorAll('table').length,"
          " rows: Array.from(document.querySelectorAll('tr')).map(r => ({kind: r.className, cells: r.cells.length,"
          " height: r.getBoundingClientRect().height,"
          " texts: Array.from(r.cells).map(c => c.textContent.trim()),"
          " elements: Array.from(r.cells).map(c => c.children.length)}))};"},
         {"args", json::array()}});
    // Deleting the session closes the browser, and has to come while the driver still runs to
    // carry it out.
    Command(driver, "DELETE", base);
    chromedriver.Stop();
    ASSERT_TRUE(page.contains("rows")) << page.dump();

    EXPECT_EQ(page["tables"], 1);
    const json& rows = page["rows"];
    // Title, header and at least one more row; the fixed indexes below rely on this.
    ASSERT_GE(rows.size(), 3u);
    for (const json& row : rows) {
        EXPECT_EQ(row["cells"], 26) << row.dump();
        EXPECT_GT(row["height"].get<double>(), 0) << row.dump();
    }
    EXPECT_EQ(rows[0]["kind"], "title");
    EXPECT_EQ(rows[0]["texts"][1], stored);
    // A raw "<Bo" in the page would be parsed as an element, giving the cell a child and cutting
    // the text. Escaped, the cell has the full text and 0 children.
    EXPECT_EQ(rows[0]["elements"][1], 0) << "the hero's name became markup";
    EXPECT_EQ(rows[1]["kind"], "header");

    std::vector<std::string> played, catalogue;
    std::size_t at = 2;
    // Starts after title and header and stops on the quest's end row; rows of other kinds in
    // between are passed over.
    for (; at < rows.size() && rows[at]["kind"] != "quest"; ++at) {
        if (rows[at]["kind"] != "task") continue;
        EXPECT_EQ(rows[at]["texts"][0], "UND_P01");
        played.push_back(rows[at]["texts"][2]);
    }
    const auto quest = QuestsHelper::GetQuestInfo("UND_P01");
    ASSERT_TRUE(quest);
    for (const auto& task : quest->Tasks) catalogue.push_back(task->TaskCode);
    // Comparing whole vectors catches a missing, repeated or misordered task alike.
    EXPECT_EQ(played, catalogue);
    // Without an end row the loop leaves the index at rows.size(), which must not be used below.
    ASSERT_LT(at, rows.size()) << "no row for the quest's end";
    EXPECT_EQ(rows[at]["texts"][0], "UND_P01");
    for (++at; at < rows.size(); ++at) EXPECT_NE(rows[at]["kind"], "task") << "a task after the quest's end";
}

}  // namespace
}  // namespace kvl::testing
