#pragma once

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
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

extern char** environ;

namespace kvl::testing {

constexpr const char* kChromium = "/usr/bin/chromium";
constexpr const char* kChromeDriver = "/usr/bin/chromedriver";

/// Whether the browser and its WebDriver are installed (scripts/deps.sh installs both).
inline bool BrowserInstalled() { return std::filesystem::exists(kChromium) && std::filesystem::exists(kChromeDriver); }

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A process the test started, its standard output and error into a file, ended when the test ends however it ends.
class SpawnedProcess {
public:
    using Clock = std::chrono::steady_clock;

    SpawnedProcess(const std::vector<std::string>& args, const std::filesystem::path& output) {
        std::vector<char*> argv;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~SpawnedProcess() { Stop(); }
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    bool started() const { return pid_ > 0; }
    /// The exit code once it ends by itself within the time; none (and it is ended) otherwise.
    std::optional<int> Wait(std::chrono::seconds limit) {
        const auto deadline = Clock::now() + limit;
        while (pid_ > 0 && Clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                if (WIFEXITED(status)) return WEXITSTATUS(status);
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
    pid_t pid_ = -1;
};

// A loopback port nothing listens on now.
inline int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

namespace browser_detail {

// The WebDriver command's value; fails the test on an error answer.
inline nlohmann::json Command(httplib::Client& driver, const char* method, const std::string& path,
                              const nlohmann::json& body = {}) {
    httplib::Result answer =
        std::string(method) == "DELETE" ? driver.Delete(path) : driver.Post(path, body.dump(), "application/json");
    if (!answer) {
        ADD_FAILURE() << method << " " << path << ": no answer (" << httplib::to_string(answer.error()) << ")";
        return {};
    }
    nlohmann::json reply = nlohmann::json::parse(answer->body, nullptr, false);
    if (answer->status != 200 || reply.is_discarded()) {
        ADD_FAILURE() << method << " " << path << ": " << answer->status << " " << answer->body.substr(0, 2000);
        return {};
    }
    return reply["value"];
}

}  // namespace browser_detail

// Opens an HTML file by its file URL in headless Chromium, driven through chromedriver on a free loopback port,
// and returns what a script in the page reads of it: {tables: <count>, rows: [{kind: <class>, cells: <count>,
// height: <rendered px>, texts: [<cell text>...], elements: [<child elements per cell>...]}...]}. The browser's
// profile and the driver's output go to scratch. Every wait is bounded; the processes started are ended. Null
// (with the failure added to the test) when the browser cannot be driven.
inline nlohmann::json RenderedRows(const std::filesystem::path& page, const std::filesystem::path& scratch) {
    namespace fs = std::filesystem;
    using browser_detail::Command;
    using nlohmann::json;
    fs::create_directories(scratch / "profile");
    const int port = FreeLoopbackPort();
    if (port <= 0) {
        ADD_FAILURE() << "no free loopback port";
        return {};
    }
    SpawnedProcess chromedriver({kChromeDriver, "--port=" + std::to_string(port)}, scratch / "chromedriver.txt");
    if (!chromedriver.started()) {
        ADD_FAILURE() << "chromedriver did not start";
        return {};
    }
    httplib::Client driver("127.0.0.1", port);
    driver.set_connection_timeout(2);
    driver.set_read_timeout(120);
    bool ready = false;
    for (const auto deadline = SpawnedProcess::Clock::now() + std::chrono::seconds(30);
         !ready && SpawnedProcess::Clock::now() < deadline;) {
        if (auto status = driver.Get("/status"); status && status->status == 200) {
            json reply = json::parse(status->body, nullptr, false);
            ready = !reply.is_discarded() && reply["value"].value("ready", false);
        }
        if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!ready) {
        ADD_FAILURE() << "chromedriver not ready: " << ReadText(scratch / "chromedriver.txt");
        return {};
    }
    const json capabilities = {{"capabilities",
                                {{"alwaysMatch",
                                  {{"goog:chromeOptions",
                                    {{"binary", kChromium},
                                     {"args",
                                      {"--headless", "--no-sandbox", "--disable-gpu",
                                       "--user-data-dir=" + (scratch / "profile").string()}}}}}}}}};
    const json session = Command(driver, "POST", "/session", capabilities);
    if (!session.contains("sessionId")) {
        ADD_FAILURE() << "no WebDriver session: " << session.dump();
        return {};
    }
    const std::string base = "/session/" + session["sessionId"].get<std::string>();
    Command(driver, "POST", base + "/url", {{"url", "file://" + fs::absolute(page).string()}});
    json rows = Command(
        driver, "POST", base + "/execute/sync",
        {{"script",
          "return {tables: document.querySelectorAll('table').length,"
          " rows: Array.from(document.querySelectorAll('tr')).map(r => ({kind: r.className, cells: r.cells.length,"
          " height: r.getBoundingClientRect().height,"
          " texts: Array.from(r.cells).map(c => c.textContent.trim()),"
          " elements: Array.from(r.cells).map(c => c.children.length)}))};"},
         {"args", json::array()}});
    Command(driver, "DELETE", base);
    chromedriver.Stop();
    if (!rows.contains("rows")) {
        ADD_FAILURE() << "the page gave no rows: " << rows.dump().substr(0, 2000);
        return {};
    }
    return rows;
}

}  // namespace kvl::testing
