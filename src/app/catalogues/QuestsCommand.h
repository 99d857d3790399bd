#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace kvl {

// `kvl2 quests`: prints the quest catalogue, so that a writer can check a quest without playing it:
// `quests list` (every quest in story order) and `quests show QUEST_ID` (header, tasks in order, lines with
// speaker, camera and condition, answers with their continuation lines). Texts print as the quest text
// resource gives them; a key without a text prints as the key.
class QuestsCommand {
public:
    /// Adds the "quests" subcommand and its subcommands to the command line.
    explicit QuestsCommand(CLI::App& parent);

    /// Whether one of the "quests" subcommands was given on the command line.
    bool chosen() const;
    /// Prints what was asked for; returns the process's exit code.
    int Execute(std::ostream& out) const;

private:
    int PrintList(std::ostream& out) const;
    int PrintQuest(std::ostream& out) const;

    CLI::App* list_ = nullptr;
    CLI::App* show_ = nullptr;
    std::string questId_;
};

}  // namespace kvl
