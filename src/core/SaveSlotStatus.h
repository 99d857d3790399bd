#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/JsonMembers.h"
#include "core/ZTConsts.h"
#include "data/characters/Vehicle.h"
#include "rules/Ally.h"
#include "rules/CompletedQuestStatus.h"
#include "rules/GameCardEquipment.h"
#include "rules/GameCardItem.h"
#include "rules/Hero.h"
#include "rules/QuestPlayerAnswer.h"
#include "rules/QuestStatus.h"
#include "rules/QuestTaskStatus.h"
#include "rules/SaveGameStatus.h"
#include "rules/TeleportStatus.h"

namespace kvl {

// One saved game: the hero's adventure as one JSON file in the save folder. This holds what the
// characters and their cards read of the current game; the rest of the slot joins it with the game state.
class SaveSlotStatus {
public:
    int GameDifficulty = 0;  // ZTConsts::GameDifficulties: NORMAL, HARDCORE, NIGHTMARE, EASY
    std::string SlotId;
    std::string LocationId;                                              // where the hero is
    std::vector<std::shared_ptr<CompletedQuestStatus>> CompletedQuests;  // in completion order
    std::vector<std::shared_ptr<QuestPlayerAnswer>> QuestsAnswers;       // one stored answer per quest
    std::shared_ptr<QuestStatus> CurrentPrimaryQuest;                    // put aside while a side quest is played
    std::shared_ptr<QuestStatus> ActiveQuest;                            // null once the story is over
    std::shared_ptr<QuestTaskStatus> ActiveTask;
    std::shared_ptr<kvl::Hero> Hero;
    std::vector<std::shared_ptr<Ally>> Allies;
    std::vector<std::shared_ptr<Vehicle>> Vehicles;              // only type, id and paint are saved
    std::vector<std::shared_ptr<GameCardEquipment>> Equipments;  // every card owned, the equipped ones too
    std::vector<std::shared_ptr<GameCardItem>> Items;            // one entry per consumable type
    std::shared_ptr<TeleportStatus> Teleport;                    // consumed when its location loads
    std::shared_ptr<SaveGameStatus> SavedGameStatus;             // the hero position of a custom-position save

    /// The consumables carried, all types together: the hero's inventory space is shared by all of them.
    int GetInGameInventoryQuantity(ZTConsts::ItemCardTypes itemType = {}) const;
    /// The game's difficulty.
    int GetDifficultyLevel() const { return GameDifficulty; }
    /// Links the quest progress of a freshly read slot to new definitions from the quest catalogue; a missing
    /// active task becomes the active quest's first task.
    void InitAfterLoad();

    KVL2_JSON_RECORD(SaveSlotStatus, KVL2_KEY(GameDifficulty, "gdd"), KVL2_KEY(SlotId, "sd"),
                     KVL2_KEY(LocationId, "qldd"), KVL2_KEY(CompletedQuests, "cqqs"), KVL2_KEY(QuestsAnswers, "cqaw"),
                     KVL2_KEY(CurrentPrimaryQuest, "cccqq"), KVL2_KEY(ActiveQuest, "ccaq"),
                     KVL2_KEY(ActiveTask, "ccat"), KVL2_KEY(Hero, "hr"), KVL2_KEY(Allies, "al"),
                     KVL2_KEY(Vehicles, "evh"), KVL2_KEY(Equipments, "es"), KVL2_KEY(Items, "eit"),
                     KVL2_KEY(Teleport, "tts"), KVL2_KEY(SavedGameStatus, "ggs"))
};

}  // namespace kvl
