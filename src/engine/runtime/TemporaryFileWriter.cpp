#include "engine/runtime/TemporaryFileWriter.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace kvl {

namespace {

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The boot the machine runs in, as 32 hex digits; empty when the system does not say.
const std::string& BootId() {
    static const std::string id = [] {
        std::string text = ReadFirstLine("/proc/sys/kernel/random/boot_id");
        std::erase(text, '-');
        return text.size() == 32 && std::all_of(text.begin(), text.end(), ::isxdigit) ? text : std::string();
    }();
    return id;
}

// When the process started, in clock ticks since the boot; 0 when it is not running or the system does not say.
std::uint64_t StartTime(pid_t pid) {
    std::string stat = ReadFirstLine(("/proc/" + std::to_string(pid) + "/stat").c_str());
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i)  // the start time is the 22nd field
        if (i == 22) return std::strtoull(field.c_str(), nullptr, 10);
    return 0;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 20 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Who wrote a temporary, as its name says: "<file>.tmp-<pid>-<boot id>-<start time>-<n>".
struct Writer {
    pid_t pid = 0;
    std::string boot;
    std::uint64_t start = 0;
};

// The writer a temporary's name carries; empty for a malformed one (a stopped write's all the same: nothing will
// ever finish it).
std::optional<Writer> WriterOf(std::string_view name) {
    std::size_t at = name.rfind(".tmp-");
    if (at == std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> parts;
    for (std::string_view rest = name.substr(at + 5);;) {
        std::size_t dash = rest.find('-');
        parts.push_back(rest.substr(0, dash));
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
    if (parts.size() != 4 || !AllDigits(parts[0]) || parts[0].size() > 9 || !AllDigits(parts[2]) ||
        !AllDigits(parts[3]))
        return std::nullopt;
    Writer writer;
    writer.pid = static_cast<pid_t>(std::stol(std::string(parts[0])));
    writer.boot = std::string(parts[1]);
    writer.start = std::strtoull(std::string(parts[2]).c_str(), nullptr, 10);
    return writer;
}

}  // namespace

std::string TemporaryFileWriter::Mark() {
    static pid_t owner = 0;
    static std::string mark;
    if (pid_t self = ::getpid(); self != owner) {
        owner = self;
        mark = std::to_string(self) + "-" + (BootId().empty() ? std::string("0") : BootId()) + "-" +
               std::to_string(StartTime(self));
    }
    return mark;
}

bool TemporaryFileWriter::IsTemporaryName(std::string_view fileName) {
    std::size_t at = fileName.rfind(".tmp-");
    return at != std::string_view::npos && at > 0;
}

bool TemporaryFileWriter::MayBeAlive(std::string_view fileName) {
    std::optional<Writer> writer = WriterOf(fileName);
    if (!writer || writer->pid <= 0) return false;
    if (!BootId().empty() && writer->boot != BootId()) return false;
    if (::kill(writer->pid, 0) != 0 && errno == ESRCH) return false;
    const std::uint64_t start = StartTime(writer->pid);
    return start == 0 || start == writer->start;
}

}  // namespace kvl
