#include "app/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace kvl {

namespace {

// An empty variable counts as unset, as the base-directory convention asks.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::string& option) {
    if (!option.empty()) return std::filesystem::path(option);
    if (std::string dir = Environment("KVL2_DATA_DIR"); !dir.empty()) return std::filesystem::path(dir);
    // A relative XDG_DATA_HOME is invalid by the convention and would land the saves wherever the
    // command happened to be started; fall back to the default instead.
    if (std::filesystem::path xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) {
        return xdg / "kvl2";
    }
    if (std::string home = Environment("HOME"); !home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / "kvl2";
    }
    throw std::runtime_error("no data folder: pass --data DIR or set KVL2_DATA_DIR");
}

std::filesystem::path DataFolder::Prepare(const std::string& option) {
    std::filesystem::path folder = Resolve(option);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && !std::filesystem::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) throw std::runtime_error("cannot create data folder " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace kvl
