#pragma once

#include <string>

#include "core/saves/JsonMembers.h"

namespace kvl {

// A teleport destination the slot still has to honour: the location to load and, optionally, the position to
// put the hero at. Consumed when that location loads.
class TeleportStatus {
public:
    std::string LocationId;
    std::string QuestId;
    int TaskId = 0;
    bool UseCustomPosition = false;
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;

    KVL2_JSON_RECORD(TeleportStatus, KVL2_KEY(LocationId, "lid"), KVL2_KEY(QuestId, "qd"), KVL2_KEY(TaskId, "td"),
                     KVL2_KEY(UseCustomPosition, "ucpp"), KVL2_KEY(PosX, "px"), KVL2_KEY(PosY, "py"),
                     KVL2_KEY(PosZ, "pz"))
};

}  // namespace kvl
