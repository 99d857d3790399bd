#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/GameSlots.h"
#include "core/GameStats.h"
#include "core/HelpMessages.h"
#include "core/StackList.h"
#include "core/ZTConsts.h"
#include "engine/runtime/ProjectSettings.h"
#include "services/GamePurchasedItems.h"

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

// The one process-wide home of the game state: the records loaded from the save folder, the current save
// slot, the scene history and the values that must survive a scene load. Never instantiated; everything
// reads and writes its fields directly, on the main thread.
class ZTContext {
public:
    ZTContext() = delete;

    // ---- persistent records, loaded by LoadAll ----
    static inline std::shared_ptr<GameSettings> Settings;
    static inline std::shared_ptr<HelpMessages> HelpMsgs;
    static inline std::shared_ptr<GameStats> Stats;
    static inline std::shared_ptr<GameSlots> Slots;
    /// The current save slot; null until a slot is created or loaded.
    static inline std::shared_ptr<SaveSlotStatus> Slot;
    static inline std::shared_ptr<GamePurchasedItems> PurchasedItems;

    // ---- process state ----
    static inline bool IsInitialized = false;
    /// Two-letter code of the active text language.
    static inline std::string CurrentCulture;
    /// Names of the previous screens.
    static inline StackList<std::string> ScenesStack;
    static inline bool IsAnalyticsInitialized = false;

    // ---- values handed over across a scene load ----
    static inline std::string TmpGameScene;
    static inline ZTConsts::Environments TmpGameEnv = ZTConsts::Environments::None;
    static inline ZTConsts::Environments CurrentEnvironment = ZTConsts::Environments::None;
    static inline std::string MovingFromLocationId;
    static inline std::string MovingFromExitId;
    static inline std::shared_ptr<QuestTaskStatus> CutsceneDialogueTask;

    // ---- requests to the next screen ----
    static inline bool RequestShowProgressSaved = false;
    static inline bool RequestRestartQuestVideo = false;
    static inline bool RequestStandardInterstitial = false;
    static inline bool GameHelpLevelUp = false;
    static inline bool GameHelpShopCompanions = false;

    // ---- developer-tool values ----
    static inline float TmpFidraLevel = 0;
    static inline int RecordQuestIdx = 0;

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
    /// Puts the context back as it stands when the process starts (tests, and a fresh headless run).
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

    // ---- economy ----
    /// Adds (or, when negative, spends) gems in the purchase record, never below 0; nothing without one.
    static void AddPlayerGems(int gems, bool saveImmediate);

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
