/*
 * Registers a command that makes a new game without the user interface, and runs it. The
 * constructor binds the options to members that the parser fills, so chosen and Execute have
 * meaning only after the command line is parsed. Execute works through the global ZTContext: it
 * rebuilds it on the chosen folder, creates the slot and reads the outcome back from
 * ZTContext::Slot. The slot id alone goes to the given stream, errors to std::cerr.
 */
#include "app/saves/SavesNewCommand.h"

#include <exception>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "app/NumberOptions.h"
#include "app/OptionRules.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Application.h"

namespace kvl {

SavesNewCommand::SavesNewCommand(CLI::App& parent) {
    // CLI11 throws when no such subcommand exists, so "saves" must be added to the parent first.
    CLI::App* saves = parent.get_subcommand("saves");
    new_ = saves->add_subcommand("new", "Make a new game as hero creation does and print its slot id");
    new_->add_option("--name", name_,
                     "The hero's name, required: as hero creation keeps it, its first 20 characters without markup "
                     "and surrounding blanks, which must not be empty")
        ->type_name("NAME")
        ->required()
        ->check(HeroNameValidator());
    new_->add_option("--difficulty", difficulty_, "NORMAL, HARDCORE, NIGHTMARE or EASY, in any case (default NORMAL)")
        ->type_name("DIFFICULTY")
        ->check(DifficultyValidator());
    new_->add_option("--data", data_, DataFolder::Help())->type_name("DIR")->check(DataFolder::NotEmpty());
    new_->add_option("--seed", seed_,
                     "Seed of the draws (the hero's face): a whole number from 0 to 2^64 - 1 (default: unseeded)")
        ->type_name("N")
        ->check(SeedNumber());
}

bool SavesNewCommand::chosen() const { return new_->parsed(); }

int SavesNewCommand::Execute(std::ostream& out) const {
    auto difficulty = DifficultyValue(difficulty_);
    if (!difficulty) {
        std::cerr << "kvl2 saves new: '" << difficulty_ << "' is not a difficulty" << std::endl;
        return 2;
    }
    try {
        // The folder is set before Initialize, which thus already runs against it.
        Application::SetPersistentDataPath(DataFolder::Prepare(data_).string());
        ZTContext::Reset();
        ZTContext::Initialize();
        // Tests for the option, not the value, because 0 is a valid seed. Seeding has to precede
        // CreateNewPlayerHero, which draws the face.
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
