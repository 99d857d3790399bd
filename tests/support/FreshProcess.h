#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace kvl::testing {

// Runs the current test once more in a fresh process of this test binary, with an environment variable that
// tells the copy it is the child. A fresh process has its own address-space layout and an untouched stack, so
// a result that leans on memory nobody wrote differs between copies, where two runs in one process agree.
// Returns the child's exit code (-1 when it could not run or ended by a signal).
inline int RerunCurrentTestInFreshProcess(const std::string& variable, const std::string& value) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::setenv(variable.c_str(), value.c_str(), 1);
        int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::close(quiet);
        }
        ::execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace kvl::testing
