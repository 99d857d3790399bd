#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/RunCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"The game's complete logic, run headless on simulated time.", "kvl2"};
    app.set_version_flag("--version", std::string("kvl2 ") + KVL2_VERSION, "Print the version and exit");
    app.require_subcommand(0, 1);

    kvl::RunCommand run(app);

    CLI11_PARSE(app, argc, argv);

    if (run.chosen()) return run.Execute();
    std::cout << app.help();
    return 0;
}
