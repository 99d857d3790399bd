#pragma once

#include <string>

#include "core/saves/JsonMembers.h"

namespace kvl {

// The answer code a quest's dialogue choices last stored; later dialogue lines and the hero's starting class
// read it back. One per quest in the save slot.
class QuestPlayerAnswer {
public:
    std::string QuestId;
    std::string AnswerStoredCode;

    KVL2_JSON_RECORD(QuestPlayerAnswer, KVL2_KEY(QuestId, "qi"), KVL2_KEY(AnswerStoredCode, "ac"))
};

}  // namespace kvl
