#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace kvl::testing {

/// How a child run under a memory watch ended.
struct ChildOutcome {
    bool exited = false;       // ended by itself (not by a signal or the watch)
    int exitCode = -1;         // its exit code when it exited
    int signal = 0;            // the signal that ended it, otherwise
    bool overLimit = false;    // killed by the watch for using more than the limit
    std::uint64_t peakKb = 0;  // the largest resident size the watch saw
};

// Runs body in a forked child (its return value is the exit code) while the parent watches the child's resident
// memory and kills it past limitKb. A limit on resident memory works under AddressSanitizer, whose shadow memory
// reserves terabytes of address space and so defeats RLIMIT_AS and RLIMIT_DATA.
inline ChildOutcome RunBounded(std::uint64_t limitKb, const std::function<int()>& body,
                               std::chrono::seconds timeout = std::chrono::seconds(60)) {
    ChildOutcome outcome;
    pid_t child = ::fork();
    if (child < 0) return outcome;
    if (child == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
            code = 98;
        }
        ::_exit(code);
    }
    auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (true) {
        pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        std::ifstream statusFile("/proc/" + std::to_string(child) + "/status");
        for (std::string line; std::getline(statusFile, line);) {
            if (line.rfind("VmRSS:", 0) == 0) {
                std::uint64_t kb = std::stoull(line.substr(6));
                if (kb > outcome.peakKb) outcome.peakKb = kb;
            }
        }
        if (outcome.peakKb > limitKb || std::chrono::steady_clock::now() > deadline) {
            outcome.overLimit = outcome.peakKb > limitKb;
            ::kill(child, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    }
    return outcome;
}

}  // namespace kvl::testing
