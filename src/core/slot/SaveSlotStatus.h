#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/device/SlotStats.h"
#include "core/saves/JsonMembers.h"
#include "core/slot/MerchantStatus.h"
#include "core/slot/UnlockedEnemy.h"
#include "core/slot/VideoRewardStatus.h"
#include "data/characters/Vehicle.h"
#include "engine/runtime/DateTime.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/UnlockedEquipment.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Hero.h"
#include "rules/locations/SaveGameStatus.h"
#include "rules/locations/TeleportStatus.h"
#include "rules/quests/CompletedQuestStatus.h"
#include "rules/quests/QuestPlayerAnswer.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"

namespace kvl {

class SaveSlotInfo;
class LevelCharacter;

// One saved game: everything of one hero's adventure, as one JSON file "zvss_" + id + ".ztss" in the save
// folder. The slot index holds a summary of it. Changes stay in memory until the next save writes the whole
// record.
class SaveSlotStatus {
public:
    static constexpr std::string_view FilePrefix = "zvss_";
    static constexpr std::string_view FileExtension = ".ztss";

    bool IsNewSlot = false;  // not saved: from the new game until its first save adds it to the index
    DateTime LoadTime;       // not saved: start of the play time not yet counted
    int GameDifficulty = 0;  // ZTConsts::GameDifficulties: NORMAL, HARDCORE, NIGHTMARE, EASY
    std::string SlotId;
    ZTConsts::SlotSaveTypes SaveType = ZTConsts::SlotSaveTypes::NewSlot;  // where the next load places the hero
    int PlayerGold = 0;
    int PlayerKelvars = 0;
    std::string LocationId;  // where the hero is
    std::string MerchantId;  // the shop last opened
    ZTConsts::MerchantTypes MerchantType = ZTConsts::MerchantTypes::Underworld1;
    std::string MerchantSpawnVehicleId;  // a vehicle bought there, parked beside the shop
    std::string ReturnFromSideQuestId;   // the side quest just left: the hero is placed at its start
    int SaveCheckpointId = 0;
    std::vector<std::shared_ptr<CompletedQuestStatus>> CompletedQuests;  // in completion order
    std::vector<std::shared_ptr<QuestPlayerAnswer>> QuestsAnswers;       // one stored answer per quest
    std::shared_ptr<QuestStatus> CurrentPrimaryQuest;                    // put aside while a side quest is played
    std::shared_ptr<QuestStatus> ActiveQuest;                            // null once the story is over
    std::shared_ptr<QuestTaskStatus> ActiveTask;
    std::shared_ptr<kvl::Hero> Hero;
    std::vector<std::shared_ptr<Ally>> Allies;
    std::vector<std::shared_ptr<Vehicle>> Vehicles;               // only type, id and paint are saved
    std::vector<std::shared_ptr<GameCardEquipment>> Equipments;   // every card owned, the equipped ones too
    std::vector<std::shared_ptr<GameCardItem>> Items;             // one entry per consumable type
    std::vector<std::shared_ptr<UnlockedEnemy>> UnlockedEnemies;  // killed at least once: for hire
    std::vector<std::shared_ptr<UnlockedEquipment>> UnlockedEquipments;
    std::vector<std::shared_ptr<EquipmentAffix>> Affixes;  // gems held apart from equipment, for enchanting
    std::vector<std::shared_ptr<MerchantStatus>> Merchants;
    std::shared_ptr<TeleportStatus> Teleport;  // consumed when its location loads
    std::vector<std::shared_ptr<VideoRewardStatus>> VideoRewards;
    std::shared_ptr<SaveGameStatus> SavedGameStatus;  // the hero position of a custom-position save
    std::shared_ptr<SlotStats> Stats = std::make_shared<SlotStats>();

    // ---- the file ----
    /// The slot in the entry's file, or null when there is no such file. Malformed text throws.
    static std::shared_ptr<SaveSlotStatus> Load(const SaveSlotInfo& entry);
    /// The highest equipment level a card reaches (the catalogue's own bound).
    static constexpr int MaxEquipLevel = 1000;
    /// Throws when a stored number is outside the range the game gives it (the file is then damaged).
    void CheckStoredRanges() const;
    /// Replaces the entry's file with this slot; a failure is logged and reported as false, never thrown.
    bool Save(const SaveSlotInfo& entry) const;
    /// Deletes the entry's file when it exists.
    static void Delete(const SaveSlotInfo& entry);
    /// Relinks and repairs a freshly read slot: empty lists for missing ones, every record initialised,
    /// the hero's equipment linked to the owned cards, quest and task definitions from the catalogue.
    void InitAfterLoad();

    // ---- queries ----
    /// The consumable that restores the character's health (or mana) most closely; null without a candidate.
    std::shared_ptr<GameCardItem> GetPotionToUse(const LevelCharacter& character, bool isHP) const;
    /// Units of health (or mana) potions carried.
    int GetPotionsCount(bool isHP) const;
    /// Units of the first stack of that type; 0 without one.
    int GetItemQuantityByType(ZTConsts::ItemCardTypes itemType) const;
    /// The consumables carried, all types together: the hero's inventory space is shared by all of them.
    int GetInGameInventoryQuantity(ZTConsts::ItemCardTypes itemType = {}) const;
    /// Whether the quest's rewarded-video bonus was taken.
    bool HasVideoReward(const std::string& questId) const;
    /// Rewarded videos watched after quests, after acts and during play.
    int GetStatsWatchedRewardedVideos() const;
    /// Store packs bought while this slot was played.
    int GetStatsPurchasedIAPs() const;
    const std::vector<std::shared_ptr<CompletedQuestStatus>>& GetCompletedQuests() const { return CompletedQuests; }
    /// The game's difficulty.
    int GetDifficultyLevel() const { return GameDifficulty; }

    // ---- updates ----
    /// Adds a signed amount; the balance never goes below 0.
    void AddPlayerGold(int value);
    /// Adds a signed amount; the balance never goes below 0.
    void AddPlayerKelvars(int value);
    /// Adds units to the stack of the item's type, starting a stack (a copy of the item) when there is none.
    void AddConsumableItem(const std::shared_ptr<GameCardItem>& item, int quantity);
    /// Adds the purchase quantity (cut to the free inventory space) and pays for the units added: a whole pack
    /// at its price, a cut pack its share of each price, rounded up.
    void BuyConsumableItem(const std::shared_ptr<GameCardItem>& item);
    /// Takes one unit of the equal stack, dropping it when empty; when selling, the sell price is paid out.
    void UseConsumableItem(const std::shared_ptr<GameCardItem>& item, bool isSell);
    /// UseConsumableItem with isSell.
    void SellConsumableItem(const std::shared_ptr<GameCardItem>& item) { UseConsumableItem(item, true); }
    /// Fills the firearm's clip when it is not full.
    void ReloadWeaponAmmos(const std::shared_ptr<GameCardEquipment>& firearm);
    /// Records the kill for hire, keeping the higher level of one type and variant.
    void UnlockEnemy(const std::shared_ptr<Enemy>& enemy);
    /// Records a kind of weapon or shield seen on a killed enemy, once per type and variant.
    void UnlockEnemyEquipment(const std::shared_ptr<Enemy>& enemy, const std::shared_ptr<GameCardEquipment>& equipment);

    KVL2_JSON_RECORD(SaveSlotStatus, KVL2_IGNORE(IsNewSlot), KVL2_IGNORE(LoadTime), KVL2_KEY(GameDifficulty, "gdd"),
                     KVL2_KEY(SlotId, "sd"), KVL2_KEY(SaveType, "sst"), KVL2_KEY(PlayerGold, "ppgfd"),
                     KVL2_KEY(PlayerKelvars, "ppffa"), KVL2_KEY(LocationId, "qldd"), KVL2_KEY(MerchantId, "qmdd"),
                     KVL2_KEY(MerchantType, "qmdt"), KVL2_KEY(MerchantSpawnVehicleId, "qmvhc"),
                     KVL2_KEY(ReturnFromSideQuestId, "qawl"), KVL2_KEY(SaveCheckpointId, "scid"),
                     KVL2_KEY(CompletedQuests, "cqqs"), KVL2_KEY(QuestsAnswers, "cqaw"),
                     KVL2_KEY(CurrentPrimaryQuest, "cccqq"), KVL2_KEY(ActiveQuest, "ccaq"),
                     KVL2_KEY(ActiveTask, "ccat"), KVL2_KEY(Hero, "hr"), KVL2_KEY(Allies, "al"),
                     KVL2_KEY(Vehicles, "evh"), KVL2_KEY(Equipments, "es"), KVL2_KEY(Items, "eit"),
                     KVL2_KEY(UnlockedEnemies, "huk"), KVL2_KEY(UnlockedEquipments, "euk"), KVL2_KEY(Affixes, "egg"),
                     KVL2_KEY(Merchants, "mtt"), KVL2_KEY(Teleport, "tts"), KVL2_KEY(VideoRewards, "vlsa"),
                     KVL2_KEY(SavedGameStatus, "ggs"), KVL2_KEY(Stats, "dts"))
};

}  // namespace kvl
