/*
 * Builds the `kvl2` command line and hands control to the one command the user chose. Each command
 * object registers its own subcommand on the shared CLI::App, the line is parsed once, and the
 * chosen object's Execute gives the process's exit code. The objects must therefore exist before
 * parsing and live until their command has run.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/catalogues/CardsCommand.h"
#include "app/catalogues/CharsCommand.h"
#include "app/catalogues/GenScenesCommand.h"
#include "app/catalogues/LocationsCommand.h"
#include "app/catalogues/QuestsCommand.h"
#include "app/run/RunCommand.h"
#include "app/saves/SavesCommand.h"
#include "app/saves/SavesNewCommand.h"
#include "app/saves/SavesTestEnvCommand.h"

int main(int argc, char** argv) {
    // Standard output holds what a command prints; every log line goes to standard error.
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("kvl2", std::make_shared<spdlog::sinks::stderr_sink_mt>()));
    CLI::App app{"The game's complete logic, run headless on simulated time.", "kvl2"};
    // Subcommands take the layout of their parent when they are added.
    app.formatter(kvl::CommandLine::HelpFormatter());
    app.set_version_flag("--version", std::string("kvl2 ") + KVL2_VERSION, "Print the version and exit");
    // None or one: a second subcommand is a parse error, while none at all leads to the help text
    // at the end.
    app.require_subcommand(0, 1);

    kvl::RunCommand run(app);
    kvl::SavesCommand saves(app);
    kvl::SavesNewCommand savesNew(app);
    kvl::SavesTestEnvCommand savesTestEnv(app);
    kvl::CardsCommand cards(app);
    kvl::CharsCommand chars(app);
    kvl::LocationsCommand locations(app);
    kvl::QuestsCommand quests(app);
    kvl::GenScenesCommand genScenes(app);

    // A value ends the process here with that exit code; an empty optional means that there may be
    // a command to run.
    if (std::optional<int> code = kvl::CommandLine::Parse(app, argc, argv, std::cout, std::cerr)) return *code;

    if (run.chosen()) return run.Execute();
    using kvl::CommandLine;
    // The first object that says it was chosen wins, so the order of these checks counts wherever
    // more than one could say so.
    if (savesNew.chosen()) return CommandLine::Finished(app, savesNew.Execute(std::cout), std::cerr);
    if (savesTestEnv.chosen()) return savesTestEnv.Execute(std::cout);
    if (saves.chosen()) return saves.Execute(std::cout);
    if (cards.chosen()) return CommandLine::Finished(app, cards.Execute(std::cout), std::cerr);
    if (chars.chosen()) return CommandLine::Finished(app, chars.Execute(std::cout), std::cerr);
    if (locations.chosen()) return CommandLine::Finished(app, locations.Execute(std::cout), std::cerr);
    if (quests.chosen()) return CommandLine::Finished(app, quests.Execute(std::cout), std::cerr);
    if (genScenes.chosen()) return genScenes.Execute(std::cout, std::cerr);
    // Reached when no command was chosen: the help goes to standard output and counts as success.
    std::cout << app.help();
    return 0;
}
