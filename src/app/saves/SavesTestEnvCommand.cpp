/*
 * Builds a ready-made test slot in a data folder through the global ZTContext and prints its id.
 * The constructor ties the command to data_, which parsing fills before Execute uses it. Execute
 * sets the folder, resets and initializes the context, and saves the settings only once the slot
 * was built.
 */
#include "app/saves/SavesTestEnvCommand.h"

#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Application.h"

namespace kvl {

SavesTestEnvCommand::SavesTestEnvCommand(CLI::App& parent) {
    CLI::App* saves = parent.get_subcommand("saves");
    testEnv_ = saves->add_subcommand(
        "test-env",
        "Build the developers' level-41 test slot in a fresh data folder (music off, language \"en\", a new purchase "
        "record) and print its slot id");
    testEnv_->add_option("--data", data_, DataFolder::Help())->type_name("DIR")->check(DataFolder::NotEmpty());
}

bool SavesTestEnvCommand::chosen() const { return testEnv_->parsed(); }

int SavesTestEnvCommand::Execute(std::ostream& out) const {
    try {
        Application::SetPersistentDataPath(DataFolder::Prepare(data_).string());
        ZTContext::Reset();
        ZTContext::Initialize();
        // A refusal returns here, ahead of the settings' Save below, so that a folder with saved
        // games keeps its own settings.
        if (!ZTContext::LoadTestEnvironment()) {
            std::cerr << "kvl2 saves test-env: the test slot is built only in a data folder without saved games or "
                         "purchases; nothing was written"
                      << std::endl;
            return 1;
        }
        // The test slot's settings (music off, the language "en") hold for the game's later starts as well.
        ZTContext::Settings->Save();
        out << ZTContext::Slot->SlotId << "\n";
        return 0;
    } catch (const std::exception& e) {
        // Exceptions end as exit code 1 too, so only the message tells them from a refusal.
        std::cerr << "kvl2 saves test-env: " << e.what() << std::endl;
        return 1;
    }
}

}  // namespace kvl
