#include "engine/runtime/Application.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace kvl {

namespace {

std::optional<std::string>& configuredPath() {
    static std::optional<std::string> path;
    return path;
}

// An empty variable counts as unset, as the base-directory convention asks.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string Application::DefaultPersistentDataPath() {
    if (std::string dir = Environment("KVL2_DATA_DIR"); !dir.empty()) return dir;
    // A relative XDG_DATA_HOME is invalid by the convention and would land the saves wherever the
    // command happened to be started; fall back to the default instead.
    if (std::filesystem::path xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute())
        return (xdg / "kvl2").string();
    if (std::string home = Environment("HOME"); !home.empty())
        return (std::filesystem::path(home) / ".local" / "share" / "kvl2").string();
    throw std::runtime_error("no data folder: pass --data DIR or set KVL2_DATA_DIR");
}

const std::string& Application::persistentDataPath() {
    if (!configuredPath()) configuredPath() = DefaultPersistentDataPath();
    return *configuredPath();
}

void Application::SetPersistentDataPath(std::string path) { configuredPath() = std::move(path); }

}  // namespace kvl
