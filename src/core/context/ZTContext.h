#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/automode/AutoModeHeroSpell.h"
#include "core/consts/ZTConsts.h"
#include "core/context/TaskCompletedResult.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/device/GameStats.h"
#include "core/device/HelpMessages.h"
#include "core/helpers/StackList.h"
#include "engine/runtime/ProjectSettings.h"
#include "services/store/GamePurchasedItems.h"

namespace kvl {

class SaveSlotStatus;
class QuestStatus;
class QuestTaskStatus;
class TeleportStatus;
class Enemy;
class Hero;
class Ally;
class GameCardEquipment;
class Vehicle;
class CharBaseController;
class CloudFileStore;
class DisassembleResult;
class EquipmentAffix;
class GameCardItem;
struct TeleportDestination;
class QuestDialogueAnswer;
class QuestInfo;
class QuestTaskInfo;
class SaveSlotInfo;
class AutoLogEngine;
class GameCardSpell;

// Every value ZTContext holds, in one record: its Reset is one assignment, so a value added here can never
// outlive a game or a test. ZTContext's static names are the callers' view of this one record; a new value goes
// here and gets its name there, never a static of its own.
struct ZTContextState {
    std::shared_ptr<GameSettings> Settings;
    std::shared_ptr<HelpMessages> HelpMsgs;
    std::shared_ptr<GameStats> Stats;
    std::shared_ptr<GameSlots> Slots;
    std::shared_ptr<SaveSlotStatus> Slot;
    std::shared_ptr<GamePurchasedItems> PurchasedItems;
    std::shared_ptr<CloudFileStore> CloudStore;

    bool IsInitialized = false;
    std::string CurrentCulture;
    StackList<std::string> ScenesStack;
    bool IsAnalyticsInitialized = false;

    std::string TmpGameScene;
    ZTConsts::Environments TmpGameEnv = ZTConsts::Environments::None;
    ZTConsts::Environments CurrentEnvironment = ZTConsts::Environments::None;
    std::string MovingFromLocationId;
    std::string MovingFromExitId;
    std::shared_ptr<QuestTaskStatus> CutsceneDialogueTask;

    bool RequestShowProgressSaved = false;
    bool RequestRestartQuestVideo = false;
    bool RequestStandardInterstitial = false;
    bool GameHelpLevelUp = false;
    bool GameHelpShopCompanions = false;

    float TmpFidraLevel = 0;
    int RecordQuestIdx = 0;
    std::shared_ptr<AutoLogEngine> X;
    std::string AutoHeroName = "Vostrel";
    int AutoHeroDifficulty = 0;
    bool AutoNewAdventure = false;
    std::int64_t EscKeyConsumedFrame = -1;
};

// The one process-wide home of the game state: the records loaded from the save folder, the current save
// slot, the scene history and the values that must survive a scene load. Never instantiated; everything
// reads and writes its fields directly, on the main thread.
class ZTContext {
public:
    ZTContext() = delete;

private:
    static inline ZTContextState state_;

public:
    // ---- persistent records, loaded by LoadAll ----
    static inline std::shared_ptr<GameSettings>& Settings = state_.Settings;
    static inline std::shared_ptr<HelpMessages>& HelpMsgs = state_.HelpMsgs;
    static inline std::shared_ptr<GameStats>& Stats = state_.Stats;
    static inline std::shared_ptr<GameSlots>& Slots = state_.Slots;
    /// The current save slot; null until a slot is created or loaded.
    static inline std::shared_ptr<SaveSlotStatus>& Slot = state_.Slot;
    /// The current save slot; throws std::logic_error when there is none.
    static SaveSlotStatus& RequireSlot();
    static inline std::shared_ptr<GamePurchasedItems>& PurchasedItems = state_.PurchasedItems;

    // ---- process state ----
    static inline bool& IsInitialized = state_.IsInitialized;
    /// Two-letter code of the active text language.
    static inline std::string& CurrentCulture = state_.CurrentCulture;
    /// Names of the previous screens.
    static inline StackList<std::string>& ScenesStack = state_.ScenesStack;
    static inline bool& IsAnalyticsInitialized = state_.IsAnalyticsInitialized;

    // ---- values handed over across a scene load ----
    static inline std::string& TmpGameScene = state_.TmpGameScene;
    static inline ZTConsts::Environments& TmpGameEnv = state_.TmpGameEnv;
    static inline ZTConsts::Environments& CurrentEnvironment = state_.CurrentEnvironment;
    static inline std::string& MovingFromLocationId = state_.MovingFromLocationId;
    static inline std::string& MovingFromExitId = state_.MovingFromExitId;
    static inline std::shared_ptr<QuestTaskStatus>& CutsceneDialogueTask = state_.CutsceneDialogueTask;

    // ---- requests to the next screen ----
    static inline bool& RequestShowProgressSaved = state_.RequestShowProgressSaved;
    static inline bool& RequestRestartQuestVideo = state_.RequestRestartQuestVideo;
    static inline bool& RequestStandardInterstitial = state_.RequestStandardInterstitial;
    static inline bool& GameHelpLevelUp = state_.GameHelpLevelUp;
    static inline bool& GameHelpShopCompanions = state_.GameHelpShopCompanions;

    /// Marks the back key as handled in this frame, so that no other screen handles it too.
    static void ConsumeEscKey();
    /// Whether a screen has handled the back key in this frame.
    static bool IsEscKeyConsumed();

    // ---- developer-tool values ----
    static inline float& TmpFidraLevel = state_.TmpFidraLevel;
    static inline int& RecordQuestIdx = state_.RecordQuestIdx;
    /// The auto-play bot's play-test log; null unless the developer hook that starts the bot creates it.
    static inline std::shared_ptr<AutoLogEngine>& X = state_.X;
    /// The hero the bot's creation routine confirms: its name and difficulty.
    static inline std::string& AutoHeroName = state_.AutoHeroName;
    static inline int& AutoHeroDifficulty = state_.AutoHeroDifficulty;
    /// The bot's title routine begins a new adventure even where saved slots would have it continue one.
    static inline bool& AutoNewAdventure = state_.AutoNewAdventure;

    // ---- start-up ----
    /// Loads the records once per process; later calls do nothing.
    static void Initialize();
    /// Loads every persistent record and applies the device settings; safe to run again (after a restore).
    static void LoadAll();
    /// Applies frame rate, quality level and shadows from the settings.
    static void ApplyQualitySettings();
    /// Chooses the text language (the stored one, else the device's) and resets the text resources.
    static void InitLanguage(bool loadOrigCulture = false);
    /// Drops the cached texts of every text resource so that each reloads in CurrentCulture.
    static void CultureChanged();
    /// Puts the context back as it stands when the process starts (tests, and a fresh headless run), with the
    /// seams that read it.
    static void Reset();

    // ---- queries ----
    /// The current slot's hero; null without a slot.
    static std::shared_ptr<kvl::Hero> Hero();
    /// The current slot's hired allies; empty without a slot.
    static std::vector<std::shared_ptr<Ally>> Allies();
    /// The current slot's vehicles; empty without a slot.
    static std::vector<std::shared_ptr<Vehicle>> Vehicles();
    /// Every equipment card of the current slot; empty without a slot.
    static std::vector<std::shared_ptr<GameCardEquipment>> Equipments();
    /// The location the current slot's hero is in; empty without a slot.
    static std::string LocationId();
    /// The current slot's primary quest put aside for a side quest; null without a slot or such a quest.
    static std::shared_ptr<QuestStatus> CurrentPrimaryQuest();
    /// The current slot's quest being played; null without a slot or after the story's end.
    static std::shared_ptr<QuestStatus> ActiveQuest();
    /// The current slot's active task; null without a slot or an active task.
    static std::shared_ptr<QuestTaskStatus> ActiveTask();
    /// The current slot's pending teleport destination; null without a slot or one.
    static std::shared_ptr<TeleportStatus> Teleport();
    /// Whether the slot stores that answer code for the quest; also true when it stores none for the quest
    /// (the first dialogue path), false without a slot.
    static bool CheckQuestAnswer(const std::string& questId, const std::string& answerCode);
    /// Whether the tutorial quest is being played.
    static bool IsTutorial();
    /// Gems to revive the hero: 2 on the hardcore difficulty, else 1.
    static int GetReviveGemsCost();
    /// The player's gems: the purchase record's, or 0 without one.
    static int PlayerGems();
    static bool IsReplayActs() { return false; }
    static bool IsIAPEnabled() { return true; }
    static bool IsScreen4_3();
    static bool IsScreen18_9();
    static bool IsScreen20_9();
    static bool IsScreen21_9();
    static bool IsShadowsEnabled();
    static bool IsFogEnabled() { return true; }
    static bool IsBloomEnabled();
    static bool IsSSAOEnabled();
    /// The address of the game's page in the platform's app store.
    static std::string GetAppStoreUrl();

    // ---- save slots (ZTContextSlots.cpp) ----
    /// The player's cloud file store; the local stand-in, signed out, until something else is set.
    static inline std::shared_ptr<CloudFileStore>& CloudStore = state_.CloudStore;

    /// Makes and saves a new current slot for the hero, at the first quest.
    static void CreateNewGameSlot(const std::shared_ptr<kvl::Hero>& hero, const std::string& heroName, int difficulty);
    /// Makes the entry's slot the current slot. A missing or unreadable file throws and keeps the current slot.
    static void LoadSavedSlot(const std::shared_ptr<SaveSlotInfo>& entry);
    /// Writes the current slot and its index entry, then the purchase record when its gems changed; nothing
    /// without a slot. A current slot that is not new and has no index entry throws, writing nothing.
    /// totalPlaytimeTicksToUse, when not 0, replaces the slot's total play time. False when the slot file or
    /// the purchase record could not be written (logged), so that a caller crediting a purchase can undo it.
    static bool SaveCurrentSlot(ZTConsts::SlotSaveTypes saveType, bool saveOnCloud,
                                std::int64_t totalPlaytimeTicksToUse = 0);
    /// Removes the slot from the index and deletes its file; the current slot in memory is not touched.
    static void DeleteGameSlot(const std::string& slotId);
    /// Reads the slot index again.
    static void ReloadSlots();
    /// One of the 34 offered hero names.
    static std::string GetRandomHeroName();
    /// The characters of a hero name that hero creation keeps (its name field takes no more).
    static constexpr std::size_t HeroNameLength = 20;
    /// A typed hero name as it is stored: its first HeroNameLength characters, as the name field keeps them,
    /// without rich-text markup and surrounding blanks (every Unicode white space and zero-width space).
    static std::string StoredHeroName(const std::string& typed);
    /// The characters (code points) of a name.
    static std::size_t HeroNameCodePoints(const std::string& name);
    /// A name read from a save file that is longer than hero creation keeps, cut as creation cuts it: the
    /// characters it had, or 0 for a name that fits and stays as it is.
    static std::size_t CutReadHeroName(std::string& name);
    /// Starts uploading the save folder as one zip archive to the player's cloud file store; returns at
    /// once and finishes on a later frame. Nothing happens for a signed-out player.
    static void SaveSlotsOnTheCloud();
    /// The test hero's name: the setting $KVL2_TEST_HERO_NAME, empty (no test hero) when unset.
    static std::string GetTestHeroName();

    // ---- quest progress (ZTContextQuests.cpp) ----
    /// Makes the quest active at its first task; does not save.
    static void BeginPrimaryQuest(const std::string& questId);
    /// Records the active task with the answer taken (or null); a final task grants the quest's rewards and
    /// moves on. Saves.
    static ZTConsts::TaskCompletedResult ActiveTaskCompleted(const QuestDialogueAnswer* answer);
    /// Puts the primary quest aside and starts the other quest at the task, which is completed at once.
    static void BeginSideQuest(const std::shared_ptr<QuestInfo>& quest, const std::shared_ptr<QuestTaskInfo>& task);
    /// Goes back from a non-primary quest to the primary quest put aside; does not save.
    static void SideQuestCompleted(bool isAbandoned);
    /// Leaves the non-primary quest without reward and saves.
    static void AbandonSideQuest(bool restoreHero);
    /// Puts the active quest back to its first playable task and saves.
    static void RestartPrimaryQuest();
    /// Takes the death penalty of the difficulty; whether one applied.
    static bool ApplyMalusOnDeath();
    /// The penalty, then allies and hero restored; does not save.
    static void ResetOnGameOver();
    /// Reloads the last save, restores, takes the penalty and saves; nothing for a slot never saved.
    static void ReloadLastSaveOnGameOver();
    /// Unlocks the enemy and its equipment and grants the kill experience; whether the hero levelled up.
    static bool EnemyKilled(const std::shared_ptr<Enemy>& enemy);
    /// Stores the answer code of the quest, replacing an earlier one.
    static void AddQuestAnswer(const std::string& questId, const std::string& answerCode);
    /// One more unit for the active task; a non-zero item id is remembered as counted.
    static void IncreaseTaskQuantity(int itemId);
    /// Whether the active task's counter has reached its quantity.
    static bool IsTaskCompleted();
    /// Whether the slot has completed the quest.
    static bool IsQuestCompleted(const std::string& questId);
    /// Whether the quest is the active one.
    static bool IsActiveQuest(const std::string& questId);
    /// Whether a non-primary quest is played beside a suspended primary quest.
    static bool IsPlayingSideQuest();
    static bool IsPlayingFightQuest();
    static bool IsPlayingAlternateWorldQuest();
    static bool IsPlayingMercenaryQuest() { return false; }
    static bool IsPlayingAct5Quest() { return false; }
    /// The primary quest put aside, else the active quest.
    static std::shared_ptr<QuestStatus> GetCurrentPrimaryQuest();
    /// False when the current primary quest has completed the location.
    static bool IsLocationEnabled(const std::string& locationId);
    static bool IsNonRepetableLocation(const std::string&) { return false; }
    /// Marks the location completed in the current primary quest.
    static void SetLocationCompleted(const std::string& locationId);
    /// Records an opened object in the active quest, once.
    static void SetObjectOpened(const std::string& locationId, int objectId, bool isOpenable);
    /// Stores the checkpoint and saves.
    static void SaveGameCheckpoint(const std::string& locationId, int checkpointId);
    /// Moves the slot to the teleport's location and saves.
    static void UseTeleport(const TeleportDestination& teleport);
    /// Full restore of the hero's runtime state.
    static void ResetHeroStatus();
    /// Full restore of every ally's runtime state (halfHp has no effect).
    static void ResetAllyStatus(bool halfHp = false);
    /// Every ally marked as not present in the new scene.
    static void ResetAlliesForNewScene();

    // ---- economy, party and hero (ZTContextEconomy.cpp); none of these saves ----
    /// Adds (or, when negative, spends) gems in the purchase record, never below 0; nothing without one.
    static void AddPlayerGems(int gems, bool saveImmediate);
    /// Adds the card to the owned equipment and pays its price.
    static void BuyEquipment(const std::shared_ptr<GameCardEquipment>& equipment);
    /// Adds a picked-up card to the owned equipment.
    static void PickedEquipment(const std::shared_ptr<GameCardEquipment>& equipment);
    /// Buys a consumable (SaveSlotStatus::BuyConsumableItem).
    static void BuyItem(const std::shared_ptr<GameCardItem>& item);
    /// Adds the vehicle to the owned vehicles and pays its price.
    static void BuyVehicle(const std::shared_ptr<Vehicle>& vehicle);
    /// Hires the ally into the party slot and pays its price.
    static void BuyAlly(const std::shared_ptr<Ally>& ally, int slotIndex);
    /// Puts the ally into the party slot; the ally that held the slot leaves.
    static void AddNewAlly(const std::shared_ptr<Ally>& ally, int slotIndex);
    /// Removes the ally from the party.
    static void UnequipAlly(const std::shared_ptr<Ally>& ally);
    /// Moves the stored affix onto the card and pays; false, changing nothing, when the affix is not stored.
    static bool EnchantAffix(const std::shared_ptr<GameCardEquipment>& equipment,
                             const std::shared_ptr<EquipmentAffix>& affix);
    /// Destroys the card, salvaging some of its affixes and refunding part of its value.
    static DisassembleResult DisassembleEquipment(const std::shared_ptr<GameCardEquipment>& equipment);
    /// Pays the respec price and gives back the stat points and/or the spell points.
    static void RespecHero(bool isStats, bool isSpells, bool isStatsAndSpells);
    /// A new hero with the default equipment and a random face.
    static std::shared_ptr<kvl::Hero> CreateNewPlayerHero(bool female);
    /// Equips the five default pieces.
    static void InitHeroDefaultEquipment(const std::shared_ptr<kvl::Hero>& hero);
    /// Replaces the hero's kit with the class kit chosen in the second quest.
    static void InitHeroClass();
    /// False for a shield while the hero holds a two-handed weapon.
    static bool IsEquippable(const std::shared_ptr<GameCardEquipment>& equipment,
                             const std::shared_ptr<kvl::Hero>& hero);
    /// Whether the other card is better for the hero than the owned one.
    static bool IsBetterEquipment(const std::shared_ptr<kvl::Hero>& hero,
                                  const std::shared_ptr<GameCardEquipment>& owned,
                                  const std::shared_ptr<GameCardEquipment>& other);

    // ---- the auto-play bot's management rules (ZTContextAutoMode.cpp) ----
    // They act on the current slot, hero and purchase record in place and never save: the game's own save
    // points do. Normal play never calls them.
    /// Spends the stat points in steps of 5 (odd levels strength and constitution, even levels intelligence
    /// too), refilling health and mana after each step; with log, the stats go to the play-test log.
    static void AutoIncreaseHeroesStats(bool log);
    /// Tops the health, then the mana potions up towards 4, buying the strongest affordable type each time.
    static void AutoBuyPotions();
    /// The six melee subcategories the bot buys and wears, a new array on each call.
    static std::vector<ZTConsts::EquipSubCategories> GetAutoModeWeaponCategories();
    /// Buys at most one better item per category from the first underworld merchant; whether one was bought.
    static bool AutoBuyEquip();
    /// AutoBuyEquip over a given stock (the merchant's, or a test's).
    static bool AutoBuyEquip(std::vector<std::shared_ptr<GameCardEquipment>> stock);
    /// Does nothing: the bot never levels equipment up.
    static void AutoLevelUpEquip() {}
    /// Wears the better owned items, then disassembles every item not worn; whether something was equipped.
    static bool AutoEquipBest();
    /// Whether the new ally outscores the current one (prices break a near tie).
    static bool IsBetterHollow(const std::shared_ptr<Ally>& currentAlly, const std::shared_ptr<Ally>& newAlly);
    /// Learns or raises preferred spells while spell points last; whether a spell was given.
    static bool AutoLearnSpells();
    /// The bot's spell preferences in order, a new list on each call.
    static std::vector<AutoModeHeroSpell> AutoGetHeroPreferredSpells();
    /// Whether the hero may learn the spell card (or, when it knows the type, its next level) now.
    static bool AutoIsSpellLearnEnabled(const std::shared_ptr<kvl::Hero>& hero,
                                        const std::shared_ptr<GameCardSpell>& spell);
    /// The bot's percent chance to cast the spell type; 0 for a type it does not prefer.
    static int GetAutoSpellPct(ZTConsts::SpellCardTypes spellType);

    // ---- the developers' test environment (ZTContextTestEnvironment.cpp); normal play never calls it ----
    /// Replaces the purchase record and builds and saves a ready-made level-41 test hero's slot. Only in a
    /// fresh data folder: where a slot or a purchase record is, it logs why and writes nothing (false).
    static bool LoadTestEnvironment();
    /// Completes the active task without an answer until the active task's sequence number is taskSeq or the
    /// active task is the quest's final one, so that it never runs past the quest's end.
    static void CompleteActiveTasksUntil(int taskSeq);

    // ---- statistics hooks: the game reports here; nothing is recorded ----
    static void LogEnemyKilled(const std::shared_ptr<Enemy>&) {}
    static void LogDealtDamage(const CharBaseController*, float) {}
    static void LogHeroRevive() {}
    static void LogConsumableUsed() {}
    static void ResetQuestStats() {}
    static int CalculateQuestScore(const ZTConsts::TaskCompletedResult&) { return 0; }

    // Navigation agent-type ids by setting name; a name the project lacks leaves 0.
    struct NavMeshInfo {
        static const int AgentHumanoidId;
        static const int AgentPedestrianId;
        static const int AgentVehicleId;
    };

    // Navigation area masks by area name.
    struct NavMeshAreas {
        static const int AreaWalkable;
        static const int AreaPedestrian;
        static constexpr int AllAreas = -1;
    };

    // Physics layer numbers by name and the layer masks of every physics query of the game.
    struct Layers {
        /// The OR of 1 shifted left by each layer number (0 for none).
        static int GetLayerMask(std::initializer_list<int> layers);
        /// mask with the bits of the layers added.
        static int AddToMask(int mask, std::initializer_list<int> layers);

        static const int Hero, Ally, Npc, Enemy, Environment, EnvGround, TransparentFX, IgnoreRaycast,
            IgnoreCharacterCollision, Default, Projectile, Weapon, Breakable, Pickable, EnvMenu, Vehicle, VehicleWheels,
            GameItems, VehicleSpawn, PedestrianSpawn, VehicleObstacle;

        static const int HeroMask, EnemyMask, AllyMask, NpcMask, HeroAllyMask, CharactersMask, HeroVisibilyIgnoreMask,
            HeroAttackIgnoreMask, HeroAttackTargetMask, HeroAttackTargetMaskIncludeVehicles, HeroAttackHitMask,
            HeroSpellEnemyIgnoreMask, HeroSpellEnemyTargetMask, HeroSpellAllyIgnoreMask, HeroSpellAllyTargetMask,
            HeroSpellAllyAndHeroTargetMask, EnemyVisibilyIgnoreMask, EnemyAttackIgnoreMask, EnemyAttackTargetMask,
            EnemyAttackHitMask, EnemySpellEnemyIgnoreMask, EnemySpellEnemyTargetMask, EnemySpellAllyIgnoreMask,
            EnemySpellAllyTargetMask, EnemyCollisionMask, EnemyCoverMask, AllyVisibilyIgnoreMask, AllyAttackIgnoreMask,
            AllyAttackTargetMask, AllyAttackHitMask, AllySpellEnemyIgnoreMask, AllySpellEnemyTargetMask,
            AllySpellAllyIgnoreMask, AllySpellAllyTargetMask, AllySpellAllyAndHeroTargetMask, EnvironmentMask,
            VehicleSpawnMask, PedestrianSpawnMask, VehicleMask, VehicleBlockedMask, HeroVehicleSparklesContactsMask,
            ExplosionDamageIgnoreMask, ExplosionDamageTargetMask;
    };
};

}  // namespace kvl
