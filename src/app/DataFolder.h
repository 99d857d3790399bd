#pragma once

#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

namespace kvl {

// Where the game keeps what outlives a run (save files, settings). Every subcommand that touches
// persistent data resolves it the same way, so that a run and a later inspection agree on the folder.
class DataFolder {
public:
    /// The folder named by the option when it is not empty, else $KVL2_DATA_DIR, else
    /// $XDG_DATA_HOME/kvl2, else ~/.local/share/kvl2; throws std::runtime_error when none can be found.
    static std::filesystem::path Resolve(const std::string& option);
    /// Resolves the folder and creates it when missing; throws when it cannot be created.
    static std::filesystem::path Prepare(const std::string& option);
    /// Refuses an empty --data: a person who typed the option meant a folder, not the default one.
    static CLI::Validator NotEmpty();
    /// The help of a --data option.
    static std::string Help();
};

}  // namespace kvl
