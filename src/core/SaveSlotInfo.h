#pragma once

#include <cstdint>
#include <string>

#include "core/JsonMembers.h"
#include "core/ZTConsts.h"
#include "engine/runtime/DateTime.h"

namespace kvl {

// One save slot's entry in the slot index: the summary the title screen lists.
//
// The slot's hero ("shh"), allies ("saa") and active quest ("ssqa") belong here as well; they join this
// record, under those keys, together with the hero, ally and quest-status records they hold.
class SaveSlotInfo {
public:
    std::string SlotId;
    ZTConsts::SlotSaveTypes SaveType = ZTConsts::SlotSaveTypes::NewSlot;
    std::string LocationId;
    int GameDifficulty = 0;
    std::string FileName;
    DateTime SaveTime;
    std::int64_t TotalPlayTimeTicks = 0;

    /// The slot file's name for a slot id: "zvss_" + id + ".ztss".
    static std::string SlotFileName(std::string_view slotId);
    /// Whether text is a GUID in its 36-character form (hex digits and hyphens at 8-4-4-4-12).
    static bool IsGuidText(std::string_view text);

    KVL2_JSON_RECORD(SaveSlotInfo, KVL2_KEY(SlotId, "ssid"), KVL2_KEY(SaveType, "st"), KVL2_KEY(LocationId, "ssll"),
                     KVL2_KEY(GameDifficulty, "ssdf"), KVL2_KEY(FileName, "ssfn"), KVL2_KEY(SaveTime, "ssst"),
                     KVL2_KEY(TotalPlayTimeTicks, "sstptt"))
};

}  // namespace kvl
