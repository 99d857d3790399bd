/*
 * Prints the quest catalogue, either as one row per quest or as a single quest with its tasks and
 * full dialogue. Execute runs after parsing and chooses between PrintList and PrintQuest; both get
 * their records from QuestsHelper by id. A quest holds tasks, a task holds lines, and a line's
 * answers may hold further lines, so PrintLine calls itself to follow the conversation down each
 * branch. Optional fields are left out when empty or zero. An unknown quest id returns 2 and an
 * exception 1.
 */
#include "app/catalogues/QuestsCommand.h"

#include <algorithm>
#include <exception>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/NumberOptions.h"
#include "app/OptionRules.h"

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

// Prints a line, its answers and, below each answer, the lines that follow it. The indent is 4 +
// depth * 4 spaces: 4 for a task's own lines, 12 at depth 2. The recursion ends at answers without
// further lines, so the dialogue data must not loop back on itself.
void PrintLine(std::ostream& out, const QuestDialogueLine& line, int depth) {
    const std::string indent(static_cast<std::size_t>(4 + depth * 4), ' ');
    out << indent << line.CharId << " (camera " << line.CameraId << ")";
    // Tells under which earlier answer the line is spoken; without a stored answer to compare, the
    // line carries no condition.
    if (!line.ConditionsAnswer.empty())
        out << " [only if " << line.ConditionsQuest << " answered " << line.ConditionsAnswer << "]";
    if (!line.CharGesture.empty()) {
        out << " gesture " << line.CharGesture;
        // A delay of 0 is not shown, so a gesture without "after" starts with the line.
        if (line.CharGestureDelay > 0) out << " after " << line.CharGestureDelay << " s";
    }
    if (!line.CharParticles.empty()) {
        out << " particles " << line.CharParticles;
        if (line.CharParticlesDelay > 0) out << " after " << line.CharParticlesDelay << " s";
    }
    out << ": " << line.LineText << "\n";
    for (const auto& answer : line.Answers) {
        out << indent << "  answer " << answer->AnswerCode << ": " << answer->AnswerText;
        if (!answer->AnswerStoredCode.empty()) out << " (stores " << answer->AnswerStoredCode << ")";
        if (answer->IsTaskComplete) out << " (completes the task)";
        out << "\n";
        // One level deeper, so that the reply lines up under the answer that leads to it.
        for (const auto& next : answer->ContinueLines) PrintLine(out, *next, depth + 1);
    }
}

}  // namespace

QuestsCommand::QuestsCommand(CLI::App& parent) {
    CLI::App* quests = parent.add_subcommand("quests", "Print the quest catalogue");
    // No subcommand at all is allowed here, which leaves chosen() false.
    quests->require_subcommand(0, 1);
    list_ = quests->add_subcommand("list", "Every quest in story order");
    show_ = quests->add_subcommand("show", "One quest with its tasks, lines and answers");
    show_->add_option("QUEST_ID", questId_, "Quest id, in any case (e.g. FAN_P03; `kvl2 quests list` lists them)")
        ->type_name("ID")
        ->required();
}

bool QuestsCommand::chosen() const { return list_->parsed() || show_->parsed(); }

// PrintQuest is taken whenever `list` was not parsed, so chosen() should be true before this is
// called.
int QuestsCommand::Execute(std::ostream& out) const {
    try {
        return list_->parsed() ? PrintList(out) : PrintQuest(out);
    } catch (const std::exception& e) {
        std::cerr << "kvl2 quests: " << e.what() << std::endl;
        return 1;
    }
}

int QuestsCommand::PrintList(std::ostream& out) const {
    // Rows follow the order of the id list; nothing is sorted here, and the sequence number is
    // merely printed.
    for (std::string_view id : ZTConsts::Quests::All) {
        auto quest = QuestsHelper::GetQuestInfo(std::string(id));
        // The text columns need left alignment and the numbers right alignment. Setting std::right
        // again before the task count also leaves the stream ready for the next row's sequence
        // number.
        out << std::setw(2) << quest->QuestSequence << "  " << quest->Id << "  " << std::left << std::setw(15)
            << EnumName(quest->QuestType) << std::setw(11) << EnumName(quest->QuestEnvironment) << std::right
            << std::setw(3) << quest->Tasks.size() << (quest->Tasks.size() == 1 ? " task   next " : " tasks  next ")
            << (quest->NextQuestId.empty() ? "-" : quest->NextQuestId) << "  " << quest->QuestTitle << "\n";
    }
    return 0;
}

int QuestsCommand::PrintQuest(std::ostream& out) const {
    const auto& all = ZTConsts::Quests::All;
    // Owned copies of the ids, used for the lookup and for the suggestions in the error message.
    const std::vector<std::string> ids(all.begin(), all.end());
    std::optional<std::string> id = FindName(ids, questId_);
    if (!id) {
        std::cerr << "kvl2 quests: " << UnknownName("a quest of the catalogue", questId_, ids, "kvl2 quests list")
                  << std::endl;
        return 2;
    }
    auto quest = QuestsHelper::GetQuestInfo(*id);
    out << quest->Id << " " << quest->QuestTitle << "\n";
    out << "  " << EnumName(quest->QuestType) << ", " << EnumName(quest->QuestEnvironment) << " quest "
        << quest->QuestNumber << ", story position " << quest->QuestSequence << ", next "
        << (quest->NextQuestId.empty() ? "-" : quest->NextQuestId) << "\n";
    for (const auto& task : quest->Tasks) {
        out << "\n"
            << task->TaskSeq << " " << task->TaskCode << " (" << EnumName(task->TaskType) << ") in "
            << task->TaskLocationId;
        if (!task->GoToLocationId.empty()) out << ", go to " << task->GoToLocationId;
        if (task->ValueQuantity > 0) out << ", count " << task->ValueQuantity;
        // The zero value of the enum stands for "no item" and is not printed.
        if (task->ValueItemType != ZTConsts::ItemCardTypes{}) out << ", item " << EnumName(task->ValueItemType);
        if (task->TimeLimit > 0) out << ", " << task->TimeLimit << " s";
        if (task->IsStartTask) out << ", start task";
        if (task->IsFinal) out << ", final";
        if (!task->DialogueCutsceneName.empty()) out << ", cutscene " << task->DialogueCutsceneName;
        out << "\n";
        // The raw description decides whether there is an objective, but the text shown comes from
        // GetTaskDescription().
        if (!task->TaskDescription.empty()) out << "  objective: " << task->GetTaskDescription() << "\n";
        // Each top-level line starts at depth 0; deeper levels come from PrintLine itself.
        for (const auto& line : task->Lines) PrintLine(out, *line, 0);
    }
    return 0;
}

}  // namespace kvl
