/*
 * Turns the text of a data folder option into a path, creates the folder on request, and supplies
 * the option's check and help text.
 */
#include "app/DataFolder.h"

#include "engine/runtime/Application.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace kvl {

std::filesystem::path DataFolder::Resolve(const std::string& option) {
    if (!option.empty()) return std::filesystem::path(option);
    return std::filesystem::path(Application::DefaultPersistentDataPath());
}

// Uses the error-code overloads so that each file system failure detected here ends in one
// exception naming the folder.
std::filesystem::path DataFolder::Prepare(const std::string& option) {
    std::filesystem::path folder = Resolve(option);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Success from create_directories is not taken as proof: a path that is something other than a
    // folder is reported as not_a_directory.
    if (!error && !std::filesystem::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) throw std::runtime_error("cannot create data folder " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace kvl

namespace kvl {

CLI::Validator DataFolder::NotEmpty() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return text.empty() ? "the data folder must be named (an empty name would mean the default one)"
                                : std::string();
        },
        "");
}

std::string DataFolder::Help() {
    return "Data folder, created when missing (default: $KVL2_DATA_DIR, else $XDG_DATA_HOME/kvl2, else "
           "~/.local/share/kvl2)";
}

}  // namespace kvl
