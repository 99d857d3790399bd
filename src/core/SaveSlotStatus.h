#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/JsonMembers.h"
#include "core/ZTConsts.h"
#include "data/characters/Vehicle.h"
#include "rules/Ally.h"
#include "rules/GameCardEquipment.h"
#include "rules/GameCardItem.h"
#include "rules/Hero.h"

namespace kvl {

// One saved game: the hero's adventure as one JSON file in the save folder. This holds what the
// characters and their cards read of the current game; the rest of the slot joins it with the game state.
class SaveSlotStatus {
public:
    int GameDifficulty = 0;  // ZTConsts::GameDifficulties: NORMAL, HARDCORE, NIGHTMARE, EASY
    std::string SlotId;
    std::shared_ptr<kvl::Hero> Hero;
    std::vector<std::shared_ptr<Ally>> Allies;
    std::vector<std::shared_ptr<Vehicle>> Vehicles;              // only type, id and paint are saved
    std::vector<std::shared_ptr<GameCardEquipment>> Equipments;  // every card owned, the equipped ones too
    std::vector<std::shared_ptr<GameCardItem>> Items;            // one entry per consumable type

    /// The consumables carried, all types together: the hero's inventory space is shared by all of them.
    int GetInGameInventoryQuantity(ZTConsts::ItemCardTypes itemType = {}) const;
    /// The game's difficulty.
    int GetDifficultyLevel() const { return GameDifficulty; }

    KVL2_JSON_RECORD(SaveSlotStatus, KVL2_KEY(GameDifficulty, "gdd"), KVL2_KEY(SlotId, "sd"), KVL2_KEY(Hero, "hr"),
                     KVL2_KEY(Allies, "al"), KVL2_KEY(Vehicles, "evh"), KVL2_KEY(Equipments, "es"),
                     KVL2_KEY(Items, "eit"))
};

}  // namespace kvl
