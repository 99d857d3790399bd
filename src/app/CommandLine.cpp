#include "app/CommandLine.h"

#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/NumberOptions.h"
#include "app/OptionRules.h"

namespace kvl {

namespace {

class Formatter : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* option) const override {
        // A positional's name is its value's name already; a flag takes no value.
        if (!option->nonpositional() || option->get_type_size() == 0) return {};
        return " " + option->get_type_name();
    }
};

// The subcommand the words chose, the deepest one.
CLI::App* Chosen(CLI::App& app) {
    CLI::App* chosen = &app;
    for (std::vector<CLI::App*> below = chosen->get_subcommands(); !below.empty(); below = chosen->get_subcommands())
        chosen = below.front();
    return chosen;
}

// "kvl2 saves show": the words that name a subcommand.
std::string PathOf(const CLI::App* app) {
    std::string path;
    for (; app; app = app->get_parent()) path = app->get_name() + (path.empty() ? "" : " " + path);
    return path;
}

std::vector<std::string> SubcommandNames(CLI::App& app) {
    std::vector<std::string> names;
    for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) names.push_back(sub->get_name());
    return names;
}

std::vector<std::string> OptionNames(CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::Option* option : app.get_options())
        if (option->nonpositional())
            for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    return names;
}

// The first word the subcommand did not take, or nothing.
std::optional<std::string> FirstExtra(CLI::App& app) {
    std::vector<std::string> extra = app.remaining(true);
    if (extra.empty()) return std::nullopt;
    return extra.front();
}

// What is wrong, in words that point at the right names.
std::string Explained(CLI::App& app, const CLI::ParseError& error) {
    CLI::App* chosen = Chosen(app);
    const std::string path = PathOf(chosen);
    if (std::optional<std::string> word = FirstExtra(app)) {
        if (word->starts_with("-")) {
            const std::string name = word->substr(0, word->find('='));
            return UnknownName("an option of `" + path + "`", name, OptionNames(*chosen), path + " --help");
        }
        const std::vector<std::string> subcommands = SubcommandNames(*chosen);
        if (!subcommands.empty())
            return UnknownName("a subcommand of `" + path + "`", *word, subcommands, path + " --help");
        return "'" + Echo(*word) + "' is more than `" + path + "` takes";
    }
    return error.what();
}

std::string HelpPointer(CLI::App& app) { return "(`" + PathOf(Chosen(app)) + " --help` says what it takes)"; }

int UsageError(CLI::App& app, const std::string& message, std::ostream& err) {
    err << PathOf(Chosen(app)) << ": " << message;
    if (message.find("--help`") == std::string::npos) err << "\n" << HelpPointer(app);
    err << std::endl;
    return CommandLine::UsageErrorCode;
}

}  // namespace

std::shared_ptr<CLI::Formatter> CommandLine::HelpFormatter() { return std::make_shared<Formatter>(); }

std::optional<int> CommandLine::Parse(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                      std::ostream& err) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForVersion& version) {
        // The version is the whole answer: anything more is a line that means something else.
        if (argc != 2) return UsageError(app, "--version takes no other word", err);
        out << version.what() << std::endl;
        return 0;
    } catch (const CLI::Success& help) {
        // Help is asked before the words after it are checked: words it does not know make the line a bad one.
        if (FirstExtra(app)) return UsageError(app, Explained(app, help), err);
        return app.exit(help, out, err);
    } catch (const CLI::ParseError& error) {
        return UsageError(app, Explained(app, error), err);
    }
    CLI::App* chosen = Chosen(app);
    if (!SubcommandNames(*chosen).empty()) {
        out << chosen->help(chosen->get_parent() ? PathOf(chosen->get_parent()) : std::string());
        return 0;
    }
    return std::nullopt;
}

int CommandLine::Finished(CLI::App& app, int code, std::ostream& err) {
    if (code == UsageErrorCode) err << HelpPointer(app) << std::endl;
    return code;
}

}  // namespace kvl
