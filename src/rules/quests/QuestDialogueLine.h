#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/quests/QuestDialogueAnswer.h"

namespace kvl {

// One line of a task's dialogue. Built by the quest catalogue with its display text; the speaker's name and
// the text's placeholders are filled when the lines are prepared for playing. Never saved.
class QuestDialogueLine {
public:
    std::string ConditionsQuest;   // quest whose stored answer decides whether the line is shown
    std::string ConditionsAnswer;  // the stored answer the line requires; empty: always shown
    std::string CharId;            // "CHS0" the hero, "NONE" no speaker, else a speaker code such as "CH01"
    std::string CharName;          // filled when the lines are prepared
    int CameraId = 0;
    std::string LineText;
    std::vector<std::shared_ptr<QuestDialogueAnswer>> Answers;  // empty for a plain line
    std::string CharGesture;
    float CharGestureDelay = 0;
    std::string CharParticles;  // loaded from "Particles/Dialogues/" + name
    float CharParticlesDelay = 0;
    int CharParticlesPosition = 0;  // 1: in front of the speaker, turned as the speaker is; else at the speaker
};

}  // namespace kvl
