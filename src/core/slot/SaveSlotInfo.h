#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "engine/runtime/DateTime.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Hero.h"
#include "rules/quests/QuestStatus.h"

namespace kvl {

// One save slot's entry in the slot index: the summary the title screen lists.
class SaveSlotInfo {
public:
    std::string SlotId;
    ZTConsts::SlotSaveTypes SaveType = ZTConsts::SlotSaveTypes::NewSlot;
    std::shared_ptr<kvl::Hero> Hero;  // as of the last save; the slot's own hero while the slot is open
    std::vector<std::shared_ptr<Ally>> Allies;
    std::string LocationId;
    std::shared_ptr<QuestStatus> ActiveQuest;  // the slot's active quest, shared with the open slot
    int GameDifficulty = 0;
    std::string FileName;
    DateTime SaveTime;
    std::int64_t TotalPlayTimeTicks = 0;

    /// Initialises the entry's hero so that the title screen can show it.
    void Init();
    /// The slot file's name for a slot id: "zvss_" + id + ".ztss".
    static std::string SlotFileName(std::string_view slotId);
    /// Whether text is a GUID in its 36-character form (hex digits and hyphens at 8-4-4-4-12).
    static bool IsGuidText(std::string_view text);
    /// The slot id a slot file's name carries ("zvss_<GUID>.ztss"); empty for any other name.
    static std::optional<std::string> SlotIdOfFileName(std::string_view fileName);

    KVL2_JSON_RECORD(SaveSlotInfo, KVL2_KEY(SlotId, "ssid"), KVL2_KEY(SaveType, "st"), KVL2_KEY(Hero, "shh"),
                     KVL2_KEY(Allies, "saa"), KVL2_KEY(LocationId, "ssll"), KVL2_KEY(ActiveQuest, "ssqa"),
                     KVL2_KEY(GameDifficulty, "ssdf"), KVL2_KEY(FileName, "ssfn"), KVL2_KEY(SaveTime, "ssst"),
                     KVL2_KEY(TotalPlayTimeTicks, "sstptt"))
};

}  // namespace kvl
