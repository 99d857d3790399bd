/*
 * Makes a new saved game from the command line. The constructor binds the options to members, and
 * Execute checks difficulty and name before it touches the data folder, then resets, initializes
 * and optionally seeds the game context and creates the slot. The slot id goes to the given stream
 * and messages go to standard error. Exit code 2 means a refused argument, 1 a failure while
 * making the game.
 */
#include "app/SavesNewCommand.h"

#include <exception>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "app/NumberOptions.h"
#include "core/JsonText.h"
#include "core/SaveSlotStatus.h"
#include "core/ZTContext.h"
#include "core/ZTGameContext.h"
#include "engine/runtime/Application.h"

namespace kvl {

namespace {

// Matches exactly, capitals included: "EASY" and "3" both give EASY, while "easy" gives nullopt,
// which Execute turns into exit code 2.
std::optional<int> ParseDifficulty(const std::string& text) {
    using D = ZTConsts::GameDifficulties;
    if (text == "NORMAL" || text == "0") return D::NORMAL;
    if (text == "HARDCORE" || text == "1") return D::HARDCORE;
    if (text == "NIGHTMARE" || text == "2") return D::NIGHTMARE;
    if (text == "EASY" || text == "3") return D::EASY;
    return std::nullopt;
}

}  // namespace

SavesNewCommand::SavesNewCommand(CLI::App& parent) {
    // CLI11 throws when the parent has no such subcommand, so "saves" must be registered on the
    // same parent before this constructor runs.
    CLI::App* saves = parent.get_subcommand("saves");
    new_ = saves->add_subcommand("new", "Make a new game as hero creation does and print its slot id");
    new_->add_option("--name", name_, "The hero's name")->required();
    new_->add_option("--difficulty", difficulty_, "NORMAL, HARDCORE, NIGHTMARE or EASY")->capture_default_str();
    new_->add_option("--data", data_,
                     "Data folder (default: $KVL2_DATA_DIR, $XDG_DATA_HOME/kvl2 or ~/.local/share/kvl2)")
        ->check(DataFolder::NotEmpty());
    new_->add_option("--seed", seed_, "Seed of the draws (the hero's face); unseeded when not given")
        ->check(SeedNumber());
}

bool SavesNewCommand::chosen() const { return new_->parsed(); }

int SavesNewCommand::Execute(std::ostream& out) const {
    auto difficulty = ParseDifficulty(difficulty_);
    if (!difficulty) {
        std::cerr << "kvl2 saves new: '" << difficulty_ << "' is not a difficulty" << std::endl;
        return 2;
    }
    // An empty name and one made only of spaces and tabs both end here; any other name is passed
    // on untrimmed.
    if (name_.find_first_not_of(" \t") == std::string::npos) {
        std::cerr << "kvl2 saves new: the hero needs a name" << std::endl;
        return 2;
    }
    if (!json::TextWriter::IsUtf8(name_)) {
        std::cerr << "kvl2 saves new: the hero name must be UTF-8 text" << std::endl;
        return 2;
    }
    try {
        Application::SetPersistentDataPath(DataFolder::Prepare(data_).string());
        ZTContext::Reset();
        ZTContext::Initialize();
        // Counting the option tells an explicit --seed 0 from no seed at all, which the value
        // alone could not. Seeding has to come before the hero is created for it to govern the
        // hero's draws.
        if (new_->count("--seed") > 0) ZTGameContext::Seed(seed_);
        ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), name_, *difficulty);
        // A slot that could not be written stays new: the error is already in the log.
        if (!ZTContext::Slot || ZTContext::Slot->IsNewSlot) {
            std::cerr << "kvl2 saves new: the new game could not be saved" << std::endl;
            return 1;
        }
        out << ZTContext::Slot->SlotId << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "kvl2 saves new: " << e.what() << std::endl;
        return 1;
    }
}

}  // namespace kvl
