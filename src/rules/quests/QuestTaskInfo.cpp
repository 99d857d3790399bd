/*
 * Turns a task's definition into what the player reads: the objective text, and the dialogue lines
 * that pass the stored-answer check, with names and placeholders filled in.
 */
#include "rules/quests/QuestTaskInfo.h"

#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

std::string QuestTaskInfo::GetTaskDescription() const {
    using Types = ZTConsts::QuestTaskTypes;
    const bool counted = TaskType == Types::COLLECT || TaskType == Types::DESTROY || TaskType == Types::NPC_RESCUE;
    // A quantity of 1 or less returns the text as written; 2 or more goes into {0}.
    if (counted && ValueQuantity > 1) return ZTHelper::FormatString(TaskDescription, {ValueQuantity});
    return TaskDescription;
}

std::vector<std::shared_ptr<QuestDialogueLine>> QuestTaskInfo::GetLines() const {
    std::vector<std::shared_ptr<QuestDialogueLine>> lines;
    if (Lines.empty()) return lines;
    for (const auto& line : Lines) {
        if (!line) continue;
        if (line->ConditionsAnswer.empty() ||
            ZTContext::CheckQuestAnswer(line->ConditionsQuest, line->ConditionsAnswer))
            lines.push_back(line);
    }
    const QuestsHelper::CharsNamesMap names = QuestsHelper::GetCharsNames();
    const QuestsHelper::LocationsMap locations = QuestsHelper::GetLocations();
    // Filtering runs first, so a line left out stays unprepared. Null lines are gone by now, which
    // lets the loop below read each line unchecked.
    QuestsHelper::PrepareDialogueLines(lines, names, locations);
    // Continuation lines follow a choice already made, so they are never filtered.
    for (const auto& line : lines)
        for (const auto& answer : line->Answers)
            if (answer) QuestsHelper::PrepareDialogueLines(answer->ContinueLines, names, locations);
    return lines;
}

}  // namespace kvl
