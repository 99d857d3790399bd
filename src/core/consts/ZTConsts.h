/*
 * Supplies the game's shared numbers, texts and enumerations, and the tables that turn those
 * enumerations into names and back. Inside the class the enumerations come first, because
 * constants further down are typed or set with them. After the class, each enumeration defined
 * here gets an EnumTraits specialisation, which EnumName, EnumParse and the other helpers search.
 * A new member therefore has to be added in both places; one left out of its table is written as a
 * number and cannot be found by name. The longer nested types are only declared here, and the
 * includes at the end complete them once the class exists.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace kvl {

// The game's vocabulary: every subsystem names its numbers, names and ids through these nested groups.
// Enumerations are written to save files by member name, so renaming a member changes the file format; the
// numbers matter where code compares or stores them as ints. Never instantiated.
class ZTConsts {
public:
    // Everything in the class is a nested type or a static member, so there is no per-object state
    // and a constructor would have no use.
    ZTConsts() = delete;

    // Long content enumerations and the animation categories (core/consts/ZTConstsContent.h).
    enum class CharacterTypes : int;
    // The fixed int type makes these enumerations complete as types, so a member can already be
    // declared with one, but none of their enumerators can be named until the content header has
    // been read.
    enum class CharacterControllers : int;
    enum class EquipCardTypes : int;
    // Used as the type of DefaultSpell in HeroParams, which is why it has to be declared before
    // that struct.
    enum class SpellCardTypes : int;
    enum class VehicleTypes : int;
    // Unlike the enumerations above, a struct declared this way is incomplete: its members and
    // size are unknown until its definition follows.
    struct AnimationCategories;

    // Quest, location and task identifiers and the quest enumerations (core/consts/ZTConstsQuests.h).
    struct Quests;
    struct QuestLocations;
    struct QuestCharsIds;
    struct QuestAnswers;
    // AutoLogEngine compares this type as an int and treats 0 as primary and every other number as
    // a side quest, so the numbering matters there as well as the names.
    enum class QuestTypes : int;
    enum class QuestMercenaryTypes : int;
    enum class QuestTaskTypes : int;
    enum class QuestTaskCompletionTypes : int;
    enum class TaskSpecials : int;

    // The result record of a task completion; defined with the quest operations.
    struct TaskCompletedResult;

    // ---- Short enumerations

    // Why a slot was saved. 5 is unused.
    enum class SlotSaveTypes : int {
        // Zero is a real reason here, not an empty one: a value-initialised SlotSaveTypes reads as
        // NewSlot.
        NewSlot = 0,
        TaskCompleted = 1,
        PrimaryQuestCompleted = 2,
        SideQuestCompleted = 3,
        SideQuestAbandoned = 4,
        // The numbering skips a step just before this member, so 15 members span 0 to 15. A loop
        // of numbers below EnumCount would stop short of ReloadLastSave, and EnumName for 5 gives
        // the text 5.
        GameShop = 6,
        DeadReturnedToBase = 7,
        ManualReturnToBase = 8,
        TeleportToCustomPosition = 9,
        GameCheckpoint = 10,
        GameRespec = 11,
        GameHireAllies = 12,
        QuestRestarted = 13,
        CustomPosition = 14,
        ReloadLastSave = 15,
    };

    // The eras (worlds) of the game.
    enum class Environments : int {
        // The members run from 0 to 10 without a gap, and a value-initialised environment is None.
        None = 0,
        Fantasy = 1,
        Samurai = 2,
        Western = 3,
        Pirate = 4,
        War = 5,
        Modern = 6,
        PostApo = 7,
        SciFi = 8,
        Darkness = 9,
        Underworld = 10,
    };

    // What the player is controlling.
    enum class GameControlModes : int {
        // There is no neutral mode: a value-initialised one means Character.
        Character = 0,
        Vehicle = 1,
        Boat = 2,
        Horse = 3,
    };

    // Kinds of HUD markers.
    enum class HudMarkerTypes : int {
        // These members are lower case with underscores, and name lookup is case-exact: EnumParse
        // finds save_point but returns nothing for SavePoint.
        dock = 0,
        boat = 1,
        enemy = 2,
        chest = 3,
        save_point = 4,
        merchant = 5,
        quest_primary = 6,
        quest_side = 7,
        quest_fight = 8,
        quest_mercenary = 9,
        location = 10,
    };

    // What an item details view is opened for.
    enum class DetailsModes : int {
        // A view whose mode was value-initialised counts as opened for HeroManagement, since no
        // member stands for an unset mode.
        HeroManagement = 0,
        EquipUpgrade = 1,
        ShopPurchase = 2,
        EquipCompare = 3,
    };

    // What a visit to a merchant leads to.
    enum class GameMerchantResults : int {
        // Leaving a merchant without choosing anything has its own member at 0, so a
        // value-initialised result is also None.
        None = 0,
        Shop = 1,
        Identify = 2,
        Sockets = 3,
    };

    // HeroParams holds a struct of the same name for each of these, with its starting attributes
    // and spell. CharacterVariants has similar names under other numbers: Ranger is 1 here while
    // ranger is 3 there, so the two must not be cast into each other.
    enum class HeroClasses : int {
        Warrior = 0,
        Ranger = 1,
        Wizard = 2,
    };

    // Dead is the nonzero member, so a value-initialised status is a living character.
    enum class CharStatuses : int {
        Normal = 0,
        Dead = 1,
    };

    // The four attributes, whose worth per point is set in Defaults under the prefixes STR_, DEX_,
    // INT_ and CON_. Each class in HeroParams gives a starting value for all four.
    enum class CharStatsTypes : int {
        Str = 0,
        Dex = 1,
        Int = 2,
        Con = 3,
    };

    // The balance table in AutoLogEngine depends on this split: an Enemy's direct-damage spells
    // get a hits-to-kill figure, a Hero's spells get their mana cost, and an Ally's get neither.
    enum class CharTypes : int {
        Hero = 0,
        Ally = 1,
        Enemy = 2,
    };

    // The Enemies struct has a minimum, a maximum and a factor of level increase for each of these
    // four grades. A fifth grade would need its own three constants there.
    enum class CharacterGrades : int {
        normal = 0,
        leader = 1,
        miniboss = 2,
        boss = 3,
    };

    // TrafficTypes also has a Pedestrian, but at 0 while this one is 2. Being scoped enumerations
    // they do not mix by accident, only through a cast to int.
    enum class CharacterStates : int {
        Idle = 0,
        Wander = 1,
        Pedestrian = 2,
        GenericNpc = 3,
    };

    // A value-initialised behaviour is Default, which is a member of its own and not the same as
    // Passive or Neutral.
    enum class CharacterBehaviours : int {
        Default = 0,
        Passive = 1,
        Neutral = 2,
        Aggressive = 3,
    };

    // Not the same thing as HeroClasses, although both are small numbers: 1 is tank here and
    // Ranger there. The member none has no counterpart among the hero classes.
    enum class CharacterClasses : int {
        none = 0,
        tank = 1,
        dpsm = 2,
        dpsr = 3,
        sorcerer = 4,
        buffer = 5,
        debuffer = 6,
        special = 7,
    };

    // Variant of a character type. No 0; random (90) stands for a random variant of the type.
    enum class CharacterVariants : int {
        // Because the numbers start at 1, a value-initialised variant holds a number without a
        // member: EnumIsDefined returns false for it and EnumName gives the text 0. Set the
        // variant explicitly.
        warrior = 1,
        warrior2 = 2,
        ranger = 3,
        wizard = 4,
        peasant = 5,
        chief = 6,
        chief2 = 7,
        // Stands far above the run of 1 to 7, so the number of a variant cannot serve as an index
        // into an array sized by EnumCount, which is 8.
        random = 90,
    };

    // Guards also have distances of their own in CharParams, in the constants whose names end in
    // Guards or GuardsVehicles.
    enum class CharSpecialTypes : int {
        None = 0,
        Guard = 1,
    };

    // The letter prefixes follow the numbers, so sorting by name and sorting by value give the
    // same order. They are part of the member names, and dropping one would change the text that
    // is saved.
    enum class AllyRarities : int {
        A_Peasant = 0,
        B_Normal = 1,
        C_Elite = 2,
        D_Legend = 3,
        E_Special = 4,
    };

    // Parts of the hero's look, not equipment: Head is 1 here while EquipCategories has its own
    // Head at 3.
    enum class HeroPartsCategories : int {
        Hair = 0,
        Head = 1,
        Eyebrows = 2,
        FacialHair = 3,
    };

    // The prefixes in HeroSkillTypes repeat these four names in the same order, but no function
    // here maps a skill type to its category.
    enum class HeroSkillCategories : int {
        Hollows = 0,
        Combat = 1,
        Defense = 2,
        Magic = 3,
    };

    // The prefixes group the numbers: hollows_ covers 1 to 4, combat_ 5 to 8, defense_ 9 to 12 and
    // magic_ 13 to 14. Three names contain magic without belonging to one group: combat_magic,
    // defense_magic and the magic_ pair, so go by the prefix and not by the word.
    enum class HeroSkillTypes : int {
        none = 0,
        hollows_equippable = 1,
        hollows_health = 2,
        hollows_regen = 3,
        hollows_luck = 4,
        combat_melee = 5,
        combat_bows = 6,
        combat_firearms = 7,
        combat_magic = 8,
        defense_cutblunt = 9,
        defense_bullets = 10,
        defense_energy = 11,
        defense_magic = 12,
        magic_effect = 13,
        magic_cooldown = 14,
    };

    // There is no None, so a value-initialised category reads as Weapon. Firearm stands apart from
    // Weapon at the far end, and a test for Weapon alone does not cover it.
    enum class EquipCategories : int {
        Weapon = 0,
        Shield = 1,
        Body = 2,
        Head = 3,
        Lower = 4,
        Boots = 5,
        Gloves = 6,
        Shoulders = 7,
        Back = 8,
        Accessories = 9,
        Belt = 10,
        Firearm = 11,
    };

    // None and Unarmed are different members, 0 and 1, so a check against None does not catch bare
    // hands. Shield appears here as 12 and in EquipCategories as 1.
    enum class EquipSubCategories : int {
        None = 0,
        Unarmed = 1,
        Axe1H = 2,
        Axe2H = 3,
        Mace1H = 4,
        Mace2H = 5,
        Sword1H = 6,
        Sword2H = 7,
        Staff1H = 8,
        Staff2H = 9,
        Spear2H = 10,
        Bow = 11,
        Shield = 12,
        Pistol = 13,
        Revolver = 14,
        Smg = 15,
        Rifle = 16,
        Shotgun = 17,
        Machinegun = 18,
        Rocket = 19,
        Sniper = 20,
        Heavy = 21,
        Light = 22,
        Magic = 23,
    };

    // Letter prefixes keep name order and number order equal. The payment kinds in the names
    // return in PricingParams, and the first four have an upgrade limit in Weapons.
    enum class EquipRarities : int {
        A_EnemyDrop = 0,
        B_ShopNormalGoldOnly = 1,
        C_ShopNormalGoldKelvars = 2,
        D_ShopSpecialKelvarsOnly = 3,
        E_ShopEnemyUnlockedGemsOnly = 4,
    };

    // CutBlunt to Magic run in the same order as the defense_ skills, 1 to 4 here against 9 to 12
    // there. Nothing in the code ties the two lists together, so inserting a member in one would
    // shift them silently.
    enum class WeaponDamageTypes : int {
        None = 0,
        CutBlunt = 1,
        Bullet = 2,
        Energy = 3,
        Magic = 4,
    };

    // The order differs from the combat_ skills, so no fixed offset maps one onto the other.
    // Adding 4 takes Melee to 5, combat_melee, and Bows to 6, combat_bows, but takes Wands to 7,
    // which is combat_firearms.
    enum class WeaponProficiencyCategories : int {
        None = 0,
        Melee = 1,
        Bows = 2,
        Wands = 3,
        Firearms = 4,
    };

    // The spelling of each member, odd ones such as indistruct included, is the text kept in
    // saves. Respelling one makes EnumFromName throw when it meets the earlier text.
    enum class EquipmentAffixesTypes : int {
        none = 0,
        dmg_pct = 1,
        dodge_pct = 2,
        crit_pct = 3,
        dmgV_pct = 4,
        atkspeed_pct = 5,
        firedmgV_pct = 6,
        lightdmgV_pct = 7,
        icedmgV_pct = 8,
        poisondmgV_pct = 9,
        armorV_pct = 10,
        armorV_pct_magic = 11,
        manaV = 12,
        lifeV = 13,
        strengthV = 14,
        dexV = 15,
        intV = 16,
        conV = 17,
        redmagic_cooldown_pct = 18,
        liferegen_pct = 19,
        manaregen_pct = 20,
        lifeleech = 21,
        manaleech = 22,
        redpoisonlength = 23,
        movspeed_pct = 24,
        luck_pct = 25,
        gold_pct = 26,
        durability_pct = 27,
        indistruct = 28,
        stun_pct = 29,
        splash_pct = 30,
    };

    // The broad kinds behind the number blocks of ItemCardTypes. Here potion is 0, so a
    // value-initialised category is a potion and not an empty one.
    enum class ItemCardCategories : int {
        potion = 0,
        quest = 1,
        gold = 2,
        kelvar = 3,
    };

    // Consumable and quest item kinds; the numbers jump by category.
    enum class ItemCardTypes : int {
        // The empty member is -1, not 0. A value-initialised ItemCardTypes holds 0, which is no
        // member at all, so compare with None and do not test for zero.
        None = -1,
        // HP potions take 1 to 4 and MP potions 5 to 8, each in rising tier, so within one kind
        // the next tier is the next number. PotionHP04 is followed directly by PotionMP01, so
        // stepping up from tier 4 changes the kind.
        PotionHP01 = 1,
        PotionHP02 = 2,
        PotionHP03 = 3,
        PotionHP04 = 4,
        PotionMP01 = 5,
        PotionMP02 = 6,
        PotionMP03 = 7,
        PotionMP04 = 8,
        // The potion run ends at 8 and the rest begins here. Numbers from 9 to 19, 21 to 24 and 26
        // to 49 have no member.
        GoldCoins = 20,
        KelvarStone = 25,
        // Quest items fill 50 to 53, the highest block of the list.
        QuestKey01 = 50,
        QuestLever = 51,
        QuestTreasureMaps = 52,
        QuestArtifact = 53,
    };

    // Spell schools; enemies' spells are apart at 100.
    enum class SpellCategories : int {
        // A value-initialised category is combat; no member means no school.
        combat = 0,
        elemental = 1,
        holy = 2,
        ranger = 3,
        // The jump to 100 means five members span 101 numbers, so loop over EnumEntries and not
        // over a counting int.
        enemies = 100,
    };

    // The figures for Bounce are in the Spells struct; Unstoppable has none here.
    enum class SpellSpecialEffects : int {
        None = 0,
        Bounce = 1,
        Unstoppable = 2,
    };

    // The two cone members are 2 and 4 with Line between them, so a range test cannot select
    // cones. The spelling of Granade and GranadeStatic is shared with the name table and with
    // saved text.
    enum class ProjectileSpecials : int {
        None = 0,
        Area = 1,
        Cone = 2,
        Line = 3,
        ConeLarge = 4,
        Granade = 5,
        GranadeStatic = 6,
    };

    // The member none is 0, so a value-initialised strength means no shake.
    enum class CameraShakeStrength : int {
        none = 0,
        W1 = 1,
        W2 = 2,
        W3 = 3,
        B1 = 4,
        B2 = 5,
        B3 = 6,
        S1 = 7,
        S2 = 8,
        E1 = 9,
        E2 = 10,
    };

    // Breakable is 0 in this list and also 0 in BreakableTypes, yet they answer different
    // questions: where a drop came from, and what was broken.
    enum class DropItemsSource : int {
        Breakable = 0,
        Treasure = 1,
        MonsterKill = 2,
        InventoryDrop = 3,
    };

    // Three of the four are chests, numbered 1 to 3, so any nonzero member is a chest.
    enum class BreakableTypes : int {
        Breakable = 0,
        ChestHidden = 1,
        ChestEnemies = 2,
        ChestBoss = 3,
    };

    // All three belong to the Fantasy era by name, and 0 is a real trap, so there is no member for
    // the absence of one.
    enum class TrapsTypes : int {
        FantasySpears = 0,
        FantasyGroundSaw = 1,
        FantasyBlade = 2,
    };

    // The digit in a name is not its number: FantasyBlacksmith1 is 2 and FantasyBlacksmith4 is 5.
    // With no None, a value-initialised merchant is Underworld1.
    enum class MerchantTypes : int {
        Underworld1 = 0,
        Underworld2 = 1,
        FantasyBlacksmith1 = 2,
        FantasyBlacksmith2 = 3,
        FantasyBlacksmith3 = 4,
        FantasyBlacksmith4 = 5,
        FantasyDwarf = 6,
        FantasyViking = 7,
        Samurai1 = 8,
        Pirate1 = 9,
        WesternBusiness = 10,
        Modern1 = 11,
        PostApo1 = 12,
        SciFi1 = 13,
    };

    // Ordinary horses, then the hero's and the target's horses of the two chase quests.
    enum class HorseTypes : int {
        // Names count from 1 and numbers from 0, so HorseNN has the number NN minus 1: Horse01 is
        // 0 and Horse11 is 10.
        Horse01 = 0,
        Horse02 = 1,
        Horse03 = 2,
        Horse04 = 3,
        Horse05 = 4,
        Horse06 = 5,
        Horse07 = 6,
        Horse08 = 7,
        Horse09 = 8,
        Horse10 = 9,
        Horse11 = 10,
        // Quest horses start here. A random choice among ordinary horses has to stay within 0 to
        // 10, or it can yield one of these four.
        Q_FAN_P06_Hero = 11,
        Q_FAN_P06_Target = 12,
        Q_WES_P01_Hero = 13,
        Q_WES_P01_Target = 14,
    };

    // Bus and Special occur here and in VehicleSubCategories under other numbers: 1 and 3 here, 5
    // and 11 there. Police here is one member, while there it splits into three.
    enum class VehicleCategories : int {
        Standard = 0,
        Bus = 1,
        Police = 2,
        Special = 3,
    };

    // FarmTruck comes last at 12, away from Truck at 6, so a range from Sedan to Van takes in
    // Truck but leaves out FarmTruck.
    enum class VehicleSubCategories : int {
        None = 0,
        Sedan = 1,
        SportCar = 2,
        Muscle = 3,
        Jeep = 4,
        Bus = 5,
        Truck = 6,
        Van = 7,
        PoliceNormal = 8,
        PoliceSpecial = 9,
        PoliceSwat = 10,
        Special = 11,
        FarmTruck = 12,
    };

    // Its numbering is independent of VehicleSubCategories: Sedan is 2 here and 1 there, and Drift
    // has no subcategory. Choosing a controller therefore needs an explicit mapping, never a cast.
    enum class VehicleControllerPrefabs : int {
        Bus = 0,
        Drift = 1,
        Sedan = 2,
        SportFront = 3,
        SportRear = 4,
        SportFull = 5,
        Truck = 6,
        Jeep = 7,
        Van = 8,
        Muscle = 9,
    };

    // A value-initialised AI type is Traffic, so a vehicle meant only for Display must be set to
    // it.
    enum class VehicleAITypes : int {
        Traffic = 0,
        Chase = 1,
        Guards = 2,
        Display = 3,
    };

    // A shorter list than Environments with different numbers: Modern is 1 here and 6 there, and
    // Farm exists only here.
    enum class VehicleEnvironments : int {
        None = 0,
        Modern = 1,
        Farm = 2,
    };

    // Two kinds and no empty one; a value-initialised type is Pedestrian.
    enum class TrafficTypes : int {
        Pedestrian = 0,
        Vehicle = 1,
    };

    // How showing an ad ended.
    enum class AdsShowResult : int {
        // Success is 0, the reverse of a boolean: cast to int, Finished tests false and Failed
        // tests true. A value-initialised result also reads as Finished, so compare with the
        // member by name.
        Finished = 0,
        Skipped = 1,
        Failed = 2,
    };

    // ---- Save folders, developer and auto-play switches

    static constexpr std::string_view SAVES_FOLDER = "kvl2svs";
    // Settings, purchases and saves all name the same folder, so files of the three kinds lie side
    // by side and their file names must differ.
    static constexpr std::string_view SETTINGS_FOLDER = "kvl2svs";
    static constexpr std::string_view PURCHASES_FOLDER = "kvl2svs";
    // This is the archive's file name, while the constant after it is the key it is stored under;
    // the two texts are unrelated.
    static constexpr std::string_view CLOUD_SAVES_ZIP = "kvl2cloudsvs.zip";
    /// The key of the save folder's backup in the player's cloud file store.
    static constexpr std::string_view CLOUD_SAVES_KEY = "KelvarQuestLegends2";

    static constexpr int TARGET_FPS_UNLIMITED = 30;
    static constexpr bool LOG_ANALYTICS = true;

    // The bot's engine time scale; it drops to the unstuck scale and back while the bot runs.
    inline static float AUTOMODE_TIME_SCALE = 12.0f;
    // These switches are compile-time constants: changing one means rebuilding every source that
    // includes this header. Only AUTOMODE_TIME_SCALE above can change while the program runs.
    static constexpr bool AUTOMODE = false;
    static constexpr bool AUTOMODE_GRAPHICS_PERFORMANCES = false;
    static constexpr bool AUTOMODE_VALUES_ONLY = false;
    static constexpr bool AUTOMODE_DISABLE_SCENE_TEST_QUEST = false;
    static constexpr bool AUTOMODE_EXTRA_SCENES = false;
    static constexpr bool AUTOMODE_SKIP_DIALOGUES = false;
    static constexpr bool AUTOMODE_DELETE_ALL_SLOTS = false;
    // The running scale has its own literal 12.0 and does not read this constant, so a new
    // starting scale must be entered in both if they are to agree.
    static constexpr int AUTOMODE_TIME_SCALE_START = 12;
    // Half of the starting scale, so the bot's world slows to half its usual pace while this one
    // applies.
    static constexpr int AUTOMODE_TIME_SCALE_UNSTUCK = 6;
    static constexpr float AUTOMODE_DELAY = 0.75f;
    static constexpr bool AUTOMODE_PLAY_SIDE_QUESTS = true;
    static constexpr bool AUTOMODE_PLAY_NON_QUESTS = false;
    static constexpr bool AUTOMODE_IS_FEMALE = false;
    // The value 0 is GameDifficulties::NORMAL. That struct is declared further down, so its name
    // cannot be used at this point; keep the number in step with it.
    static constexpr int AUTOMODE_DIFFICULTY = 0;
    static constexpr bool AUTOMODE_LOG_DETAILS = false;
    static constexpr bool AUTOMODE_LOG = false;
    static constexpr bool AUTOMODE_AUTO_KILL = false;
    static constexpr bool AUTOMODE_AUTO_REFILL = false;
    // Can be given its value here because HeroClasses is fully defined above, unlike the ally
    // types below.
    static constexpr HeroClasses AUTOMODE_HERO_CLASS = HeroClasses::Warrior;
    // Declared without a value since no CharacterTypes member is known yet. Until the definition
    // has been read it cannot be used in a constant expression, for example as a case label.
    static const CharacterTypes AUTO_MODE_ALLY1_CLASS;  // FantasyBanditM, defined with CharacterTypes
    static constexpr CharacterVariants AUTO_MODE_ALLY1_VARIANT = CharacterVariants::warrior;
    static const CharacterTypes AUTO_MODE_ALLY2_CLASS;  // FantasyGoblin, defined with CharacterTypes
    static constexpr CharacterVariants AUTO_MODE_ALLY2_VARIANT = CharacterVariants::wizard;

    static constexpr bool DEBUG_MODE = false;
    static constexpr bool DEBUG_MODE_TRAFFIC = false;
    static constexpr bool DEBUG_QUEST_MODE = false;
    static constexpr bool DEBUG_TEST_CONTROLLER = false;
    static constexpr bool DEBUG_TEST_GAME_HELP = false;
    static constexpr bool DEBUG_STOP_ENEMIES = false;
    static constexpr bool DEBUG_CHANGE_HP_VALUES = false;
    static constexpr bool VIDEO_MODE = false;
    static constexpr bool SCREENSHOT_MODE = false;
    static constexpr bool DEBUG_FPS = false;
    static constexpr bool DEBUG_MODE_ADV_FPS_COUNTER = false;
    static constexpr bool DEBUG_DISPLAY_SAFE_AREA = false;
    static constexpr bool DEBUG_SAFE_AREA_IPHONE_X = false;
    static constexpr bool DEBUG_DIALOGUES_DISABLE_TIME_CONTROL = false;
    // The test values rise steeply: a boss has 20 times this health, 1500 against 75.
    static constexpr int DEBUG_MODE_ENEMY_HP = 75;
    static constexpr int DEBUG_MODE_BOSS_HP = 1500;
    static constexpr int DEBUG_MODE_ALLY_HP = 10000;
    // Large enough to strain arithmetic. As an int it can be multiplied by 60 but not by 61 before
    // passing 2147483647, and as a float neighbouring values near it are 4 apart, so subtracting 1
    // in float changes nothing.
    static constexpr int DEBUG_MODE_HERO_HP = 35750000;

    // The test hero's name is the setting $KVL2_TEST_HERO_NAME (ZTContext::GetTestHeroName): no name is built in.

    // ---- Game parameters

    // Attribute rules: what one point of an attribute is worth.
    struct Defaults {
        // Strength adds most to weapon damage per point: 5 points give 0.055, against 0.04 for
        // dexterity and 0.025 for intelligence from the two constants below.
        static constexpr float STR_WeaponDmgPctPerPoint = 0.011f;
        static constexpr int STR_ArmorAbsPerPoint = 1;
        static constexpr float DEX_WeaponDmgPctPerPoint = 0.008f;
        // Abs marks an amount added as it is: 6 points, a Ranger's starting dexterity, come to
        // 0.48.
        static constexpr float DEX_CriticalAbsPerPoint = 0.08f;
        static constexpr float INT_WeaponDmgPctPerPoint = 0.005f;
        // Twice what a strength point gives in STR_ArmorAbsPerPoint, and for a different armour,
        // the one against spells.
        static constexpr int INT_SpellArmorAbsPerPoint = 2;
        // A Wizard starts with 6 intelligence, which at this rate is 150 mana; a Warrior and a
        // Ranger start with 0 and get none from it.
        static constexpr int INT_ManaValPerPoint = 25;
        // The same 6 points of a starting Wizard are worth 0.9 of mana regeneration.
        static constexpr float INT_ManaRegenPerPoint = 0.15f;
        // The Warrior's and the Wizard's 3 starting points are worth 300 health, the Ranger's 2
        // points 200.
        static constexpr int CON_HpPerPoint = 100;
        // At 3 points this is 2.1 of regeneration, less than the flat HeroHpPerSecondsRegen of 3
        // in CharParams; the two are level a little above 4 points.
        static constexpr float CON_HpRegenPerPoint = 0.7f;
        // For scale, 100 armour times this factor is 0.18. The product passes 1 at 556 armour, the
        // point where a linear reduction would remove a whole hit.
        static constexpr float ArmorDamageReductionFactor = 0.0018f;
        // The same number as HeroParams::MaxPlayerHeroLevel but a separate constant, so raising
        // the level cap does not move it.
        static constexpr int ItemsDropReferenceHeroLevel = 50;
        static constexpr int EnemyTimeBeforeDissolveOnDeath = 3;
        // Towers use a tenth of the ordinary enemy delay. It is a float beside two int neighbours,
        // so a variable meant to hold any of the three must be a float, or this one becomes 0.
        static constexpr float EnemyTimeBeforeDissolveOnDeathTowers = 0.3f;
        static constexpr int AllyTimeBeforeDissolveOnDeath = 2;
    };

    // Hero limits, ranges and timings, and the starting kit of each class.
    struct HeroParams {
        // Three independent caps share the value 50. Raising the hero's does not raise those of
        // hollows and weapons below.
        static constexpr int MaxPlayerHeroLevel = 50;
        static constexpr int MaxHollowLevel = 50;
        static constexpr int MaxWeaponLevel = 50;
        static constexpr int ShopMinLevelEquips = 25;
        static constexpr int ShopMaxLevelDiff = 10;
        static constexpr int BaseInventorySizeNonAmmo = 15;
        // Equal to the sum of the four starting attributes of each class below, for example 5 + 2
        // + 0 + 3 for the Warrior. Nothing checks this, so a change here or there must be made by
        // hand in both.
        static constexpr int StatsPointsInitial = 10;
        // Five attribute points against one spell point per level: ten levels bring 50 and 10.
        static constexpr int StatsPointsPerLevel = 5;
        static constexpr int SpellPointsPerLevel = 1;
        static constexpr float CheckTargetInterval = 0.2f;
        static constexpr float CheckVehicleInterval = 0.2f;
        static constexpr float CheckBoatInterval = 0.3f;
        // Shorter than the 12 of CharParams::SightDistance, and meant for the hero's melee
        // targeting alone by its place in this struct. SightAngle below equals the one in
        // CharParams but is a separate constant.
        static constexpr int SightDistanceMelee = 8;
        static constexpr int SightAngle = 90;
        static constexpr float EnterVehicleDistance = 2.5f;
        static constexpr float EnterBoatDistance = 3.5f;
        static constexpr int AutoTargetAngleRanged = 120;
        static constexpr int AutoTargetAngleMelee = 300;
        // An int, while the unarmed reach below is the float 1.2. Storing either in an int would
        // cut the unarmed reach to 1.
        static constexpr int BaseMeleeAttackDistance = 2;
        static constexpr float BaseUnarmedAttackDistance = 1.2f;
        static constexpr int InstantBulletMaxRange = 60;
        static constexpr int MeleeSingleAttackAngle = 40;
        static constexpr int MeleeSplashAttackAngle = 140;
        static constexpr int MaxSpellsBindings = 8;
        static constexpr float DefaultStepOffset = 0.4f;
        static constexpr int DefaultSlopeLimit = 40;
        static constexpr int RangeCheckForTeleport = 30;
        // A whole percentage held in an int, so the order of operations counts: 500 * 12 / 100 is
        // 60, but 12 / 100 * 500 is 0, because the integer division comes first.
        static constexpr int TrapDamagePct = 12;
        static constexpr int SpellDamageToVehicles = 15;
        // Starting points add up to StatsPointsInitial: 5 + 2 + 0 + 3 is 10. Strength leads, and
        // with 0 intelligence the class gets no mana from its attributes.
        struct Warrior {
            static constexpr int DefaultStr = 5;
            static constexpr int DefaultDex = 2;
            static constexpr int DefaultInt = 0;
            static constexpr int DefaultCon = 3;
            // Only declared here because SpellCardTypes has no visible members yet; the value
            // arrives with that enumeration.
            static const SpellCardTypes DefaultSpell;  // HeroCombatSwordSlash, defined with SpellCardTypes
        };
        // Adds up to 10 like the others, 2 + 6 + 0 + 2, with dexterity in front and the lowest
        // constitution of the three classes.
        struct Ranger {
            static constexpr int DefaultStr = 2;
            static constexpr int DefaultDex = 6;
            static constexpr int DefaultInt = 0;
            static constexpr int DefaultCon = 2;
            static const SpellCardTypes DefaultSpell;  // HeroRangerMultishot, defined with SpellCardTypes
        };
        // Also 10 in all, 0 + 1 + 6 + 3. The only class that starts with intelligence, and the
        // only one without strength.
        struct Wizard {
            static constexpr int DefaultStr = 0;
            static constexpr int DefaultDex = 1;
            static constexpr int DefaultInt = 6;
            static constexpr int DefaultCon = 3;
            static const SpellCardTypes DefaultSpell;  // HeroElementalFireball, defined with SpellCardTypes
        };
    };

    // Enemy and ally strength by level, grade and difficulty.
    struct Enemies {
        // Ten levels at this rate add 0.3 to a damage factor.
        static constexpr float DamageFactorPerLevel = 0.03f;
        static constexpr float EnemyDamageFactorEasy = 0.8f;
        // Normal is not neutral for damage: a hit of 100 becomes 80, 110, 120 or 130 from easy to
        // nightmare. Health differs in this, as its normal factor is exactly 1.
        static constexpr float EnemyDamageFactorNormal = 1.1f;
        static constexpr float EnemyDamageFactorHardcore = 1.2f;
        static constexpr float EnemyDamageFactorNightmare = 1.3f;
        // Allies deal three quarters: 100 becomes 75. Their health and armour factors further down
        // go the other way, 3.3 and 2, so they last longer than they hurt.
        static constexpr float AllyDamageFactor = 0.75f;
        // Ten levels at ArmorPerLevel add 40 to this base and make 55, which ArmorAllyFactor
        // doubles to 110.
        static constexpr int ArmorBase = 15;
        static constexpr int ArmorPerLevel = 4;
        // Ten levels at HPPerLevel add 950 to this base and make 1125. From there the easy factor
        // gives 900 and the nightmare one 1350.
        static constexpr int HPBase = 175;
        static constexpr int HPPerLevel = 95;
        static constexpr float HPEnemyFactorEasy = 0.8f;
        static constexpr float HPEnemyFactorNormal = 1.0f;
        static constexpr float HPEnemyFactorHardcore = 1.1f;
        static constexpr float HPEnemyFactorNightmare = 1.2f;
        // On 1125 health this gives 3712.5, so the result is not always whole and has to be
        // rounded before it is kept as an int.
        static constexpr float HPAllyFactor = 3.3f;
        static constexpr float ArmorAllyFactor = 2.0f;
        // Pays for three spells at DefaultSpellManaCost, 3 times 30, with 10 left over.
        static constexpr int MPBase = 100;
        static constexpr int DefaultSpellManaCost = 30;
        // These minimums pair with the maximums below by grade: normal 0 to 3, leader 2 to 6,
        // miniboss 3 to 8, boss 3 to 9. The ranges overlap, so a boss is not certain to be raised
        // more than a leader. Keep each minimum at or below its maximum.
        static constexpr int LevelIncreaseNormalMin = 0;
        static constexpr int LevelIncreaseLeaderMin = 2;
        static constexpr int LevelIncreaseMinibossMin = 3;
        static constexpr int LevelIncreaseBossMin = 3;
        static constexpr int LevelIncreaseNormalMax = 3;
        static constexpr int LevelIncreaseLeaderMax = 6;
        static constexpr int LevelIncreaseMinibossMax = 8;
        static constexpr int LevelIncreaseBossMax = 9;
        // The only factor of this group without a minimum and maximum of its own; the other four
        // are named after the grades.
        static constexpr float LevelIncreaseEasyFactor = 0.05f;
        static constexpr float LevelIncreaseNormalFactor = 0.15f;
        static constexpr float LevelIncreaseLeaderFactor = 0.2f;
        static constexpr float LevelIncreaseMinibossFactor = 0.2f;
        // For scale against the limits above, a level of 20 times this is 5, inside the boss range
        // of 3 to 9, while a level of 40 gives 10, beyond it.
        static constexpr float LevelIncreaseBossFactor = 0.25f;
        static constexpr int XpPerKillBase = 100;
        static constexpr int AllyLevelIncreaseChunkNormal = 4;
        static constexpr int AllyLevelIncreaseChunkBoss = 5;
    };

    // How allies follow the hero and notice enemies.
    struct AllyParams {
        // Must stay above FollowDistance. Between 1.4 and 3 lies a band where an ally near the
        // hero has no cause to set off again; with equal values that band would be gone.
        static constexpr int FollowResumeDistance = 3;
        static constexpr float FollowDistance = 1.4f;
        // Allies see wider and further than the general figures in CharParams: 180 and 14 here
        // against 90 and 12 there. WakeDistance is larger too, 12 against 10.
        static constexpr int SightAngle = 180;
        static constexpr int SightDistance = 14;
        static constexpr int WakeDistance = 12;
    };

    // Character movement, senses, regeneration and spawn distances.
    struct CharParams {
        static constexpr float ProjectileInstantHitDelay = 0.1f;
        static constexpr float CameraFocusLength = 4.5f;
        // A whole percentage in an int, unlike the factor on the next line. Thirty percent of 200
        // is 200 * 30 / 100, or 60; dividing 30 by 100 first gives 0.
        static constexpr int BlockedDamagePct = 30;
        // A factor and not a bonus: 40 damage becomes 60, not 40 plus 1.5.
        static constexpr float CriticalHitMultipler = 1.5f;
        // Stored as a positive amount, so code that applies it downward has to supply the sign.
        static constexpr int Gravity = 20;
        static constexpr float AgentRadius = 0.4f;
        static constexpr int AgentMinAcceleration = 12;
        static constexpr int AgentAngularSpeed = 240;
        static constexpr int RangedFakeTargetOffset = 20;
        static constexpr int AreaFakeTargetOffset = 8;
        static constexpr int TimeForAttackSequence = 1;
        static constexpr int DefaultWanderingDistance = 10;
        static constexpr float CheckSightInterval = 0.5f;
        static constexpr float CheckDistanceInterval = 0.5f;
        static constexpr int CheckSpellInterval = 2;
        // Sight reaches 12, further than WakeDistance at 10, while WakeNeabyDistance further down
        // is the longest of the three at 15.
        static constexpr int SightDistance = 12;
        static constexpr int SightAngle = 90;
        static constexpr int WakeDistance = 10;
        // Each step down the next two lines is four times the one before: 25 in general, 100 for
        // guards, 400 for guards with vehicles.
        static constexpr int FindTargetDistance = 25;
        static constexpr int FindTargetDistanceGuards = 100;
        static constexpr int FindTargetDistanceGuardsVehicles = 400;
        static constexpr int WakeNeabyDistance = 15;
        // The bot's run is faster than a hero's default of 6.2 below, so timings measured in
        // automatic play are shorter than a player's even before the time scale.
        static constexpr float AutoModeRunSpeed = 6.8f;
        static constexpr int DefaultVehicleRotationSpeed = 90;
        static constexpr int DefaultRollDuration = 1;
        static constexpr float DefaultRollAnimatorSpeed = 1.2f;
        static constexpr int DefaultDashDuration = 1;
        static constexpr int DefaultDashAnimatorSpeed = 2;
        static constexpr int DefaultWalkSpeed = 1;
        // Equal to DefaultCharRunSpeed but kept apart, so the hero's pace can be changed without
        // touching other characters.
        static constexpr float DefaultHeroRunSpeed = 6.2f;
        static constexpr float DefaultCharRunSpeed = 6.2f;
        static constexpr float DefaultCombatWalkSpeed = 1.7f;
        // The only speed here that names a unit. Eight kilometres an hour is about 2.2 metres a
        // second, so it needs dividing by 3.6 before it is set beside a speed in metres per
        // second.
        static constexpr int DefaultPedestrianSpeedKph = 8;
        static constexpr int BaseRangedAttackAngle = 90;
        static constexpr int DefaultSpellAttackDistance = 15;
        // With RegenInBaseSceneFactor of 20 this becomes 60 in the base scene, and the hero's mana
        // figure of 1.5 becomes 30.
        static constexpr int HeroHpPerSecondsRegen = 3;
        static constexpr float HeroMpPerSecondsRegen = 1.5f;
        // Allies also gain by level: ten levels at 0.6 add 6 and make 9. On that figure the
        // inactive factor of 3 gives 27 and the dead factor of 4.2 gives 37.8, so a fallen ally
        // recovers fastest.
        static constexpr int AllyHpPerSecondsRegen = 3;
        static constexpr float AllyHpPerSecondsRegenPerLevel = 0.6f;
        static constexpr float AllyMpPerSecondsRegen = 0.8f;
        static constexpr float AllyInactiveRegenFactor = 3.0f;
        static constexpr float AllyDeadRegenFactor = 4.2f;
        // Ten levels at 0.18 add 1.8 and make 4.3, less than half of the ally's 9 at the same
        // step.
        static constexpr float EnemyHpPerSecondsRegen = 2.5f;
        static constexpr float EnemyHpPerSecondsRegenPerLevel = 0.18f;
        static constexpr float RegenInBaseSceneFactor = 20.0f;
        // Fixed, so it has no companion per level. It equals Enemies::MPBase in value only.
        static constexpr int AlliesFixedMagicPoints = 100;
        // Disabling comes before despawning in every pair of this group: 35 and 60 by default, 60
        // and 90 for guards, 25 and 50 as minimums, 1.4 and 1.8 as factors. Keep that order, or a
        // character would be gone before it could be merely disabled.
        static constexpr int DespawnDefaultDistance = 60;
        static constexpr int DisableDefaultDistance = 35;
        static constexpr int DespawnDefaultDistanceGuards = 90;
        static constexpr int DisableDefaultDistanceGuards = 60;
        // Lies 5 beyond the default despawn distance, just as its factor of 2.0 is the largest of
        // the three. The margin keeps the two limits from meeting at one point.
        static constexpr int RespawnDefaultDistance = 65;
        static constexpr int DespawnMinimumDistance = 50;
        static constexpr int DisableMinimumDistance = 25;
        static constexpr float DespawnFactorDistance = 1.8f;
        static constexpr float DisableFactorDistance = 1.4f;
        static constexpr float RespawnFactorDistance = 2.0f;
        static constexpr float CancelAttackLockTime = 0.5f;
        static constexpr float ReloadWeaponDefaultLength = 1.5f;
        static constexpr float ChangeWeaponDefaultLength = 0.85f;
        // Aim point on a target for line-of-sight tests.
        static constexpr Vector3 TargetOffset{0.0f, 0.4f, 0.0f};
        // Eye point of a character for line-of-sight tests.
        static constexpr Vector3 SightOffset{0.0f, 0.5f, 0.0f};
    };

    // Weapon and shield strength by level, and upgrade limits by rarity.
    struct Weapons {
        // Ten levels at DamagePerLevel add 50 and make 75, three times the base.
        static constexpr int BaseDamage = 25;
        static constexpr int DamagePerLevel = 5;
        // In whole percent, though the step per level is a fraction: ten levels bring 5 to 9, and
        // fifty bring it to 25. Sum as float, since an int step of 0.4 would be 0.
        static constexpr int BaseBlockPct = 5;
        static constexpr float BlockPctPerLevel = 0.4f;
        static constexpr float ShieldArmorFactor = 0.15f;
        // Lower than an enemy's base of 15, and with half its step per level. Fifty levels at 2
        // add 100 and make 110.
        static constexpr int BaseArmor = 10;
        static constexpr int ArmorPerLevel = 2;
        // The limits rise with the first four EquipRarities, 2, 5, 7 and 10. No limit is declared
        // here for the fifth, E_ShopEnemyUnlockedGemsOnly, so a lookup by rarity must decide that
        // case itself.
        static constexpr int MaxUpgradeLevelEnemyDrop = 2;
        static constexpr int MaxUpgradeLevelGoldOnly = 5;
        static constexpr int MaxUpgradeLevelGoldKelvars = 7;
        static constexpr int MaxUpgradeLevelKelvarsOnly = 10;
    };

    // Sell, repair and identify prices as factors of an item's value.
    struct EquipParams {
        // For an item worth 1000, equipment sells for 300 and a consumable for 150.
        static constexpr float EQUIP_SELL_FACTOR = 0.3f;
        static constexpr float ITEMS_SELL_FACTOR = 0.15f;
        // More than twice the sell factor above: a value of 1000 costs 400 to buy and returns 150.
        // Keep it above ITEMS_SELL_FACTOR, or buying and selling back would earn gold.
        static constexpr float ITEMS_COST_FACTOR = 0.4f;
        static constexpr float EQUIP_BASE_VERSION_GOLD_FACTOR = 0.25f;
        // On a value of 1000 this is 600, twice the 300 the same piece sells for.
        static constexpr float EQUIP_REPAIR_COST_GOLD_FACTOR = 0.6f;
        // The same 0.3 as EQUIP_SELL_FACTOR but a constant of its own, so changing one leaves the
        // other as it was.
        static constexpr float EQUIP_UNIDENTIFIED_SELL_FACTOR = 0.3f;
        // Identifying a piece worth 1000 costs 250, less than the 300 it can be sold for.
        static constexpr float EQUIP_IDENTIFY_COST_FACTOR = 0.25f;
    };

    // Price curves of hollows, equipment, affixes, vehicles, quest rewards and loot.
    struct PricingParams {
        // Prices come in four payment kinds: gold, gold with kelvars, kelvars, and gems. The mixed
        // kind has two parts and so needs two bases and two level figures, here 250 gold and 15
        // kelvars. The same layout repeats for equipment below.
        static constexpr int HollowsCostGoldOnly = 350;
        static constexpr float HollowsCostGoldOnlyPerLevel = 1.6f;
        static constexpr int HollowsCostGoldAndKelvarsGold = 250;
        static constexpr float HollowsCostGoldAndKelvarsGoldPerLevel = 1.4f;
        static constexpr int HollowsCostGoldAndKelvarsKelvars = 15;
        // The kelvar part has its own level figure, 0.6 against 1.4 for gold, so the two halves of
        // a mixed price do not keep a fixed ratio as the level rises.
        static constexpr float HollowsCostGoldAndKelvarsKelvarsPerLevel = 0.6f;
        static constexpr int HollowsCostKelvarsOnlyKelvars = 30;
        static constexpr float HollowsCostKelvarsOnlyKelvarsPerLevel = 0.6f;
        static constexpr int HollowsCostGemsOnlyGems = 1;
        static constexpr float HollowsCostGemsOnlyGemsPerLevel = 0.35f;
        // Cheaper than a hollow at the base, 300 against 350, but with the higher level figure,
        // 1.7 against 1.6.
        static constexpr int EquipCostGoldOnly = 300;
        static constexpr float EquipCostGoldOnlyPerLevel = 1.7f;
        static constexpr int EquipCostGoldAndKelvarsGold = 200;
        static constexpr float EquipCostGoldAndKelvarsGoldPerLevel = 1.7f;
        static constexpr int EquipCostGoldAndKelvarsKelvars = 5;
        static constexpr float EquipCostGoldAndKelvarsKelvarsPerLevel = 0.9f;
        static constexpr int EquipCostKelvarsOnlyKelvars = 25;
        static constexpr float EquipCostKelvarsOnlyKelvarsPerLevel = 0.8f;
        static constexpr int EquipCostGemsOnlyGems = 1;
        static constexpr float EquipCostGemsOnlyGemsPerLevel = 0.35f;
        // A tenth comes back in gold or kelvars, so 1000 returns 100, while gems return three
        // quarters by the next constant. Four gems give 3; a single gem gives 0.75, which is 0
        // once cut to an int.
        static constexpr float EquipDisassembleReturnFactor = 0.1f;
        static constexpr float EquipGemsDisassembleReturnFactor = 0.75f;
        static constexpr float AffixSlotGoldCostFactor = 0.05f;
        // The rank factors at the end of this struct apply well to this base as an example: rank 4
        // gives 700, rank 3 gives 600, rank 2 leaves 500 and rank 1 gives 400.
        static constexpr int AffixCostGold = 500;
        static constexpr int AffixCostGoldPerLevel = 2;
        // The four quest kinds are ranked by their bases: 1500 gold and 15 kelvars for primary,
        // 750 and 8 for side, 500 and 5 for fight, 350 and 4 for mercenary. All share the level
        // figures 1.4 and 0.7, so the ranking rests on the bases alone.
        static constexpr int GoldPerQuestPrimaryBase = 1500;
        static constexpr float GoldPerQuestPrimaryPerLevel = 1.4f;
        static constexpr int KelvarsPerQuestPrimary = 15;
        static constexpr float KelvarsPerQuestPrimaryPerLevel = 0.7f;
        static constexpr int GoldPerQuestSideBase = 750;
        static constexpr float GoldPerQuestSidePerLevel = 1.4f;
        // Just over half of the primary quest's 15, rounded to a whole number because the base is
        // an int.
        static constexpr int KelvarsPerQuestSide = 8;
        static constexpr float KelvarsPerQuestSidePerLevel = 0.7f;
        static constexpr int GoldPerQuestFightBase = 500;
        static constexpr float GoldPerQuestFightPerLevel = 1.4f;
        static constexpr int KelvarsPerQuestFight = 5;
        static constexpr float KelvarsPerQuestFightPerLevel = 0.7f;
        static constexpr int GoldPerQuestMercenaryBase = 350;
        static constexpr float GoldPerQuestMercenaryPerLevel = 1.4f;
        static constexpr int KelvarsPerQuestMercenary = 4;
        static constexpr float KelvarsPerQuestMercenaryPerLevel = 0.7f;
        // A fiftieth of a primary quest's gold base, so fifty such drops equal one quest before
        // levels count.
        static constexpr int GoldDropValue = 30;
        static constexpr float GoldDropValuePerLevel = 0.8f;
        // The lowest whole amount. A factor below 1 would bring it to 0 when cut to an int, so any
        // scaling needs rounding up or a floor.
        static constexpr int KelvarsDropValue = 1;
        static constexpr float KelvarsDropValuePerLevel = 0.6f;
        // Vehicle levels are fixed per era at 20, 25 and 30.
        static constexpr int ModernVehicleLevel = 20;
        static constexpr int PostApoVehicleLevel = 25;
        static constexpr int ScifiApoVehicleLevel = 30;
        // Vehicles have gold, mixed and kelvar prices but, unlike hollows and equipment, no figure
        // per level and no gem price.
        static constexpr int VehicleCostGoldOnly = 700;
        static constexpr int VehicleCostGoldAndKelvarsGold = 350;
        static constexpr int VehicleCostGoldAndKelvarsKelvars = 1;
        static constexpr int VehicleCostKelvarsOnlyKelvars = 3;
        // Rank 2 is the neutral one at 1.0; ranks step by 0.2 on either side, so 4 is the dearest
        // and 1 the cheapest.
        static constexpr float AffixCostFactorRank4 = 1.4f;
        static constexpr float AffixCostFactorRank3 = 1.2f;
        static constexpr float AffixCostFactorRank2 = 1.0f;
        static constexpr float AffixCostFactorRank1 = 0.8f;
    };

    // What a merchant offers.
    struct Merchant {
        static constexpr int MaxHeroLevelDiff = 1;
        static constexpr int ConsumablesCharLevelIncrese = 10;
        // The lower end of the stock size; keep it at or below ConsumablesForSaleMax, since a
        // range with its ends crossed cannot be drawn from.
        static constexpr int ConsumablesForSaleMin = 30;
        static constexpr int ConsumablesForSaleMax = 40;
    };

    // Prices of revives, sockets, respecs and bonus skills.
    struct Costs {
        static constexpr int BonusHeroSkillGemsCost = 1;
        // A hardcore revive costs twice as much by the next constant. No separate gem cost is
        // declared here for the other difficulties.
        static constexpr int ReviveGemsCost = 1;
        static constexpr int ReviveGemsCostHardcore = 2;
        static constexpr int ExtractSocketsPerLevelCostKelvars = 1;
        // The first level has a price of its own, a fifth of the step used per level below.
        static constexpr int EnchantSocketsLevel1CostGold = 1000;
        static constexpr int EnchantSocketsPerLevelCostGold = 5000;
        // A hero at the level cap of 50 pays 50000 at this rate, exactly the gold in the smallest
        // currency pack.
        static constexpr int RespecCostPerLevelGold = 1000;
    };

    // Bonuses of rewarded videos and of the social-page like.
    struct Rewards {
        // Gold has a factor but no minimum here, unlike kelvars: a tenth of the 15 kelvar base of
        // a primary quest is only 1.5, so there the minimum of 10 decides.
        static constexpr float RewardVideoQuestCompleteGoldFactor = 0.1f;
        static constexpr float RewardVideoQuestCompleteKelvarsFactor = 0.1f;
        static constexpr int RewardVideoQuestCompleteKelvarsMin = 10;
        static constexpr float RewardVideoInGameGoldFactor = 0.1f;
        static constexpr float RewardVideoInGameKelvarsFactor = 0.1f;
        // With a factor of 0.1 this floor decides up to a basis of 25000 gold; above that the
        // tenth is larger. The kelvar floor of 10 gives way at 100 in the same manner.
        static constexpr int RewardVideoInGameGoldMin = 2500;
        static constexpr int RewardVideoInGameKelvarsMin = 10;
        // The same amounts as the minimum bonus of a video watched in the game, 2500 gold and 10
        // kelvars, but set separately.
        static constexpr int RewardFacebookLikeGold = 2500;
        static constexpr int RewardFacebookLikeKelvars = 10;
    };

    // Difficulty levels as stored in a slot (plain ints) and their penalties.
    struct GameDifficulties {
        // The numbers do not rise with difficulty: EASY is 3, above NIGHTMARE. Never compare them
        // with less or greater, and order any table indexed by them as normal, hardcore,
        // nightmare, easy. A zeroed setting means normal.
        static constexpr int NORMAL = 0;
        static constexpr int HARDCORE = 1;
        static constexpr int NIGHTMARE = 2;
        static constexpr int EASY = 3;
        static constexpr int HARDCORE_REVIVE_COST_INCREASE = 10;
        // Of 5000 gold this takes 500, and the nightmare figure takes 1000. Normal and easy have
        // no such constant.
        static constexpr float HARDCORE_GOLD_XP_LOST = 0.1f;
        static constexpr float NIGHTMARE_GOLD_XP_LOST = 0.2f;
    };

    // Bouncing spells.
    struct Spells {
        // Half of CharParams::SightDistance, so a bounce reaches only targets fairly close to the
        // last one.
        static constexpr int BounceDistance = 6;
        static constexpr float BounceReduceFactor = 0.2f;
    };

    // When destructible props and pedestrians give way to a vehicle.
    struct Collisions {
        static constexpr int DestructiblePropDestroyDelay = 10;
        // Slightly higher than the velocity that kills a pedestrian, 7: at a speed between the two
        // a pedestrian gives way while a medium prop still stands.
        static constexpr int DestructibleMinVelocityMedium = 8;
        static constexpr int PedestrianDestroyDelay = 10;
        static constexpr int PedestrianMinKillVelocity = 7;
        // Medium is 0 and stands before VerySlow, so the numbers do not rise with speed and must
        // not be compared as if they did. A value-initialised entry is Medium.
        enum class DestructibleMinVelocities : int { Medium = 0, VerySlow = 1, Slow = 2, Fast = 3, VeryFast = 4 };
    };

    // Horse movement and the base values of a bought horse.
    struct HorseParams {
        static constexpr int DefaultRotationSpeed = 8;
        // Equal to BaseSpeed below, yet separate: one is for the moving agent, the other for the
        // values of a bought horse.
        static constexpr int AgentDefaultSpeed = 10;
        static constexpr int AgentAcceleration = 25;
        static constexpr int AgentAngularSpeed = 180;
        static constexpr int BaseSpeed = 10;
        static constexpr int BasePrice = 1000;
        // Stamina and health both start at 100, so points of either read directly as percent for
        // an unimproved horse.
        static constexpr int BaseStamina = 100;
        static constexpr int BaseHealthPoints = 100;
    };

    // Horse chase track and scoring.
    struct HorseGame {
        // Eight patches of 300 make a track of 2400 in all.
        static constexpr int PATCHES_COUNT = 8;
        static constexpr int PATCH_LENGTH = 300;
        static constexpr int SCORE_PER_COIN = 30;
        // One jump outweighs three coins, 100 against 90, and falls short of four.
        static constexpr int SCORE_PER_JUMP = 100;
    };

    // Fist fight moves.
    struct Fighting {
        // Has to match the number of AttackTypes members below. Those are numbered 1 to 3, so a
        // choice made from 0 up to this count needs 1 added.
        static constexpr int AttackTypesCount = 3;
        enum class BlockTypes : int { High = 0 };
        // Nothing has the number 0 here, so a value-initialised attack is not a valid one and
        // EnumIsDefined returns false for it.
        enum class AttackTypes : int { PunchL = 1, PunchH = 2, PunchX = 3 };
        enum class HitColliderTypes : int { Weapon = 0 };
    };

    // Fractions of an attack animation at which its effects happen.
    struct AnimationParams {
        // Example for a clip of 2 seconds: the lock lasts 1.8 for a melee or ranged attack and 1.9
        // for a spell, damage falls at 0.8 and the trail starts at 0.52.
        static constexpr float DEFAULT_LOCK_MELEE_FACTOR = 0.9f;
        static constexpr float DEFAULT_LOCK_RANGED_FACTOR = 0.9f;
        static constexpr float DEFAULT_LOCK_SPELLS_FACTOR = 0.95f;
        static constexpr float DEFAULT_DAMAGE_DELAY_FACTOR = 0.4f;
        // Lies before the damage factor, so the trail is already visible when the hit lands.
        // Moving it past 0.4 would draw the swing after its damage.
        static constexpr float DEFAULT_TRAIL_DELAY_FACTOR = 0.26f;
        // Read as a fraction like the rest, it ends the trail at 0.26 plus 0.15, or 0.41, just
        // after the damage point at 0.4.
        static constexpr float TRAIL_ANIM_LENGTH = 0.15f;
    };

    // Ranges of the camera settings sliders.
    struct Camera {
        // Distance goes below zero while height does not, so 0 lies inside this slider and at the
        // lower end of the other. The range is mixed float and int; compute with it as float.
        static constexpr float SettingsDistanceMin = -0.5f;
        static constexpr int SettingsDistanceMax = 1;
        static constexpr int SettingsHeightMin = 0;
        static constexpr int SettingsHeightMax = 1;
    };

    // Intensity, range and height of the light the hero carries, per kind of place.
    struct HeroLightSettings {
        // The groups that follow repeat this trio for each kind of place, so a new kind needs all
        // three values.
        static constexpr int MultiStoryIntensity = 6;
        static constexpr int MultiStoryRange = 7;
        static constexpr int MultiStoryY = 5;
        static constexpr int InteriorsIntensity = 6;
        static constexpr int InteriorsRange = 6;
        static constexpr int InteriorsY = 3;
        // Twice the intensity of the multi-storey and interior lights, the strongest of the set;
        // its range of 8 is exceeded only by Dung1Range at 9.
        static constexpr int CaveIntensity = 12;
        static constexpr int CaveRange = 8;
        static constexpr int CaveY = 6;
        static constexpr int CatacombsIntensity = 8;
        static constexpr int CatacombsRange = 7;
        static constexpr int CatacombsY = 5;
        static constexpr int Dung1Intensity = 7;
        static constexpr int Dung1Range = 9;
        static constexpr int Dung1Y = 7;
        // The only place whose range and height are 0; just the intensity differs from zero.
        static constexpr int ChurchIntensity = 6;
        static constexpr int ChurchRange = 0;
        static constexpr int ChurchY = 0;
    };

    // Music volumes.
    struct Musics {
        // Chases play louder than the default, 0.6 against 0.45, a third more.
        static constexpr float VOLUME_DEFAULT = 0.45f;
        static constexpr float VOLUME_HORSE_CHASE = 0.6f;
    };

    // Rich-text colours of stat lines: label, requirement met, requirement not met.
    struct Colors {
        // These are texts for colour tags inside a string, not Color values, so they cannot be
        // passed where the engine expects a Color.
        static constexpr std::string_view Stats1 = "#8b846b";
        static constexpr std::string_view Stats2 = "#f0c064";
        static constexpr std::string_view Stats2_NotSatisfied = "#fa2727";
    };

    // Blood splat colours. Channels are the 0-255 values as fractions of 255.
    struct BloodColors {
        // At 1.0 the splat colours are used as written; a lower factor would darken whatever it
        // multiplies.
        static constexpr float SplatColorFactor = 1.0f;
        // The f suffix matters: 20.0f / 255.0f is about 0.078, while the integer division 20 / 255
        // would be 0. The last channel, 180 of 255 or about 0.71, is the same for all seven
        // colours.
        static constexpr Color Green{20.0f / 255.0f, 80.0f / 255.0f, 20.0f / 255.0f, 180.0f / 255.0f};
        static constexpr Color DarkGreen{10.0f / 255.0f, 50.0f / 255.0f, 10.0f / 255.0f, 180.0f / 255.0f};
        static constexpr Color RedDefault{80.0f / 255.0f, 20.0f / 255.0f, 20.0f / 255.0f, 180.0f / 255.0f};
        static constexpr Color Blue{20.0f / 255.0f, 20.0f / 255.0f, 80.0f / 255.0f, 180.0f / 255.0f};
        static constexpr Color Purple{80.0f / 255.0f, 20.0f / 255.0f, 75.0f / 255.0f, 180.0f / 255.0f};
        // Not pure black: each colour channel keeps 10 of 255, about 0.04. Gray below uses 30.
        static constexpr Color Black{10.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f, 180.0f / 255.0f};
        static constexpr Color Gray{30.0f / 255.0f, 30.0f / 255.0f, 30.0f / 255.0f, 180.0f / 255.0f};
    };

    // Quality setting levels as stored in the settings (plain ints, not enumerations).
    struct QualityGeneralSettings {
        // A stored 0 means the lowest level here, so a setting that was never written reads as Low
        // and not as Medium.
        static constexpr int Low = 0;
        static constexpr int Medium = 1;
        static constexpr int High = 2;
    };

    // Uses the same numbers as the general levels, 0 to 2, but as plain ints the compiler cannot
    // tell the two apart if they are swapped.
    struct QualityCameraViewDistanceSettings {
        static constexpr int Low = 0;
        static constexpr int Medium = 1;
        static constexpr int High = 2;
    };

    // Shifted against the other quality groups: 0 is Off and Low is 1, which elsewhere is Medium.
    // Copying a general level into this setting would turn Low into no shadows. The two distances
    // are not levels, and Off has none.
    struct QualityShadowsSettings {
        static constexpr int Off = 0;
        static constexpr int Low = 1;
        static constexpr int High = 2;
        static constexpr int DistanceLow = 12;
        static constexpr int DistanceHigh = 22;
    };

    // A zeroed setting means Auto.
    struct QualityCameraControlsModes {
        static constexpr int Auto = 0;
        static constexpr int Manual = 1;
    };

    // Weapon trail kinds (plain ints).
    struct TrailTypes {
        // Just two kinds, with medium at 0, so an unset int stands for a medium trail and not for
        // none.
        static constexpr int medium = 0;
        static constexpr int heavy = 1;
    };

    // ---- Names of engine objects, resources and services

    // Object tags.
    struct Tags {
        // A text of its own, so an equality test against Vehicle does not match the hero's
        // vehicle; code that wants both has to test for both.
        static constexpr std::string_view HeroVehicle = "HeroVehicle";
        static constexpr std::string_view Vehicle = "Vehicle";
        static constexpr std::string_view Character = "Character";
        static constexpr std::string_view WaitZone = "WaitZone";
        static constexpr std::string_view RoadConnection = "RoadConnection";
        static constexpr std::string_view DestructibleEnvironment = "DestructibleEnvironment";
    };

    // Physics layer names; the layer numbers and masks are looked up from them.
    struct LayersNames {
        // Several of these texts also occur as tags, Vehicle for example, but layers and tags are
        // separate, so take the constant from the struct that fits the lookup.
        static constexpr std::string_view Hero = "Hero";
        static constexpr std::string_view Ally = "Ally";
        static constexpr std::string_view NPC = "NPC";
        static constexpr std::string_view Enemy = "Enemy";
        static constexpr std::string_view Environment = "Environment";
        static constexpr std::string_view EnvGround = "EnvGround";
        static constexpr std::string_view TransparentFX = "TransparentFX";
        // The text contains a space that the constant's name lacks. Writing it without the space
        // would name another layer, and the lookup would not find this one.
        static constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
        static constexpr std::string_view Default = "Default";
        static constexpr std::string_view Projectile = "Projectile";
        static constexpr std::string_view Weapon = "Weapon";
        static constexpr std::string_view Breakable = "Breakable";
        static constexpr std::string_view Pickable = "Pickable";
        static constexpr std::string_view EnvMenu = "EnvMenu";
        static constexpr std::string_view Vehicle = "Vehicle";
        // Wheels have a layer apart from the vehicle's body, so a mask built from Vehicle alone
        // leaves them out.
        static constexpr std::string_view VehicleWheels = "VehicleWheels";
        static constexpr std::string_view GameItems = "GameItems";
        static constexpr std::string_view VehicleObstacle = "VehicleObstacle";
        static constexpr std::string_view IgnoreCharacterCollision = "IgnoreCharacterCollision";
        static constexpr std::string_view VehicleSpawn = "VehicleSpawn";
        static constexpr std::string_view PedestrianSpawn = "PedestrianSpawn";
    };

    // Names of the bones that hold weapons and shields.
    struct CharMountPoints {
        // The bones' texts are shorter than the constants' names, so search a skeleton for RHand
        // and not for RightHand.
        static constexpr std::string_view RightHand = "RHand";
        static constexpr std::string_view LeftHand = "LHand";
        // The left side has two mounts, and a shield's is not the hand's: LShield against LHand.
        static constexpr std::string_view LeftShield = "LShield";
    };

    // Broadcast message names.
    struct Messages {
        // Sender and receivers meet only through this text, which does not resemble the constant's
        // name. Use the constant on both sides, since a misspelt literal would compile and never
        // match.
        static constexpr std::string_view HeroStatsUpdated = "hstats";
    };

    // Particle effect names.
    struct Particles {
        static constexpr std::string_view EffectHeal = "EffectHeal";
        static constexpr std::string_view EffectMana = "EffectMana";
    };

    // Animation state names.
    struct Animations {
        static constexpr std::string_view Attack1 = "Attack1";
        static constexpr std::string_view Attack2 = "Attack2";
        static constexpr std::string_view Attack3 = "Attack3";
        static constexpr std::string_view Attack4 = "Attack4";
        // Ranged attacks have three states in combat and two out of it, so an index drawn for one
        // set does not always fit the other.
        static constexpr std::string_view AttackRange1 = "AttackRange1";
        static constexpr std::string_view AttackRange2 = "AttackRange2";
        static constexpr std::string_view AttackRange3 = "AttackRange3";
        static constexpr std::string_view AttackRangeNoCombat1 = "AttackRangeNoCombat1";
        static constexpr std::string_view AttackRangeNoCombat2 = "AttackRangeNoCombat2";
        static constexpr std::string_view Hit = "Hit";
        static constexpr std::string_view Idle = "Idle";
        static constexpr std::string_view CombatIdle = "CombatIdle";
        static constexpr std::string_view MoveFwdWalk = "MoveFwdWalk";
        static constexpr std::string_view MoveFwdRun = "MoveFwdRun";
        // Here and on the next line the state's text is shortened to Fwd, unlike the constant's
        // name, so the name cannot be used to look up the state.
        static constexpr std::string_view RollForward = "RollFwd";
        static constexpr std::string_view DashForward = "DashFwd";
        static constexpr std::string_view Block = "Block";
        static constexpr std::string_view ReloadAmmo = "ReloadAmmo";
    };

    // Weapon trail direction codes.
    struct TrailDirections {
        // Each text equals its constant's name, and the forms ending in 2 are codes of their own,
        // so compare the whole text and not a beginning.
        static constexpr std::string_view LR = "LR";
        static constexpr std::string_view RL = "RL";
        static constexpr std::string_view LR_UD = "LR_UD";
        static constexpr std::string_view LR_UD2 = "LR_UD2";
        static constexpr std::string_view LR_DU2 = "LR_DU2";
        static constexpr std::string_view LR2 = "LR2";
        static constexpr std::string_view RL_UD = "RL_UD";
        static constexpr std::string_view UD_R = "UD_R";
        static constexpr std::string_view UD_L = "UD_L";
        static constexpr std::string_view UD_L2 = "UD_L2";
        static constexpr std::string_view UD_R2 = "UD_R2";
        static constexpr std::string_view DU = "DU";
        static constexpr std::string_view UD = "UD";
        static constexpr std::string_view RL_UD2 = "RL_UD2";
    };

    // Sound resource names under the sound folders.
    struct Sfx {
        // Marks the absence of a sound with a real text. A test for an empty string does not catch
        // it; compare with this constant before loading anything.
        static constexpr std::string_view EmptySfx = "NA";
        // Footsteps of the hero by ground.
        struct HeroSfx {
            // Footstep names have no folder in front, unlike the Env, Scenes, General and Game
            // groups, so the caller has to know where they lie.
            static constexpr std::string_view StepsDefault = "steps-hero-std";
            static constexpr std::string_view StepsSand = "steps-hero-sand";
            static constexpr std::string_view StepsDirt = "steps-hero-dirt";
            static constexpr std::string_view StepsStone = "steps-hero-stone";
        };
        // Props, chests and pickups.
        struct Env {
            // From here the group's folder is part of the text, with a forward slash, so it must
            // not be put in front a second time.
            static constexpr std::string_view BarrelBreak = "Env/BarrelBreak";
            static constexpr std::string_view DestroyableDestroyed = "Env/DestroyableDestroyed";
            static constexpr std::string_view DestroyableHit = "Env/DestroyableHit";
            static constexpr std::string_view UrnBreak = "Env/UrnBreak";
            static constexpr std::string_view ChestOpen = "Env/ChestOpen";
            static constexpr std::string_view DropCoin = "Env/DropCoin";
            static constexpr std::string_view DropOthers = "Env/DropOthers";
            static constexpr std::string_view DropPotion = "Env/DropPotion";
            static constexpr std::string_view PickupCoin = "Env/PickupCoin";
            static constexpr std::string_view PickupKelvars = "Env/PickupKelvars";
        };
        // Default attack sounds of enemies.
        struct Weapons {
            // Again without a folder. Inside Sfx the bare name Weapons means this struct and hides
            // ZTConsts::Weapons, which needs its full name there.
            static constexpr std::string_view EnemyDefault1 = "Short1";
            static constexpr std::string_view EnemyDefault2 = "Short2";
            static constexpr std::string_view EnemyDefault3 = "Short3";
            static constexpr std::string_view EnemyDefaultRanged = "Bow2";
        };
        // Menu scene actions: equipment, spells, shop, respec.
        struct Scenes {
            // The folder is called Scenes for the menus these sounds belong to; the texts are
            // sound names and do not load a scene.
            static constexpr std::string_view Coins = "Scenes/Coins";
            static constexpr std::string_view DisassembleWeapon = "Scenes/DisassembleWeapon";
            static constexpr std::string_view EnchantWeapon = "Scenes/EnchantWeapon";
            static constexpr std::string_view EquipHollow = "Scenes/EquipHollow";
            static constexpr std::string_view EquipWeapon = "Scenes/EquipWeapon";
            static constexpr std::string_view LearnSpell = "Scenes/LearnSpell";
            static constexpr std::string_view LevelUpHollow = "Scenes/LevelUpHollow";
            static constexpr std::string_view LoadHollow = "Scenes/LoadHollow";
            static constexpr std::string_view LoadWeapon = "Scenes/LoadWeapon";
            static constexpr std::string_view LevelUpWeapon = "Scenes/LevelUpWeapon";
            static constexpr std::string_view UnequipHollow = "Scenes/UnequipHollow";
            static constexpr std::string_view UnequipWeapon = "Scenes/UnequipWeapon";
            static constexpr std::string_view VehicleSpawn = "Scenes/VehicleSpawn";
            static constexpr std::string_view Respec = "Scenes/Respec";
        };
        // Help and dialog boxes opening.
        struct General {
            // Alert, confirm and general dialogs each have their own opening sound, so a new kind
            // of box has to choose one.
            static constexpr std::string_view GameHelp = "General/GameHelp";
            static constexpr std::string_view AlertDialogOpen = "General/AlertDialogOpen";
            static constexpr std::string_view ConfirmDialogOpen = "General/ConfirmDialogOpen";
            static constexpr std::string_view GeneralDialogOpen = "General/GeneralDialogOpen";
        };
        // Game events.
        struct Game {
            // Some of these events share their last word with an analytics event, such as GameOver
            // and QuestCompleted, but the texts differ by the folder in front.
            static constexpr std::string_view DialogueOpen = "Game/DialogueOpen";
            static constexpr std::string_view GameOver = "Game/GameOver";
            static constexpr std::string_view NewQuestTask = "Game/NewQuestTask";
            static constexpr std::string_view QuestDialogOpen = "Game/QuestDialogOpen";
            static constexpr std::string_view Negative = "Game/Negative";
            static constexpr std::string_view LevelUp = "Game/LevelUp";
            static constexpr std::string_view SaveCheckpoint = "Game/SaveCheckpoint";
            static constexpr std::string_view QuestCompleted = "Game/QuestCompleted";
            static constexpr std::string_view ChangeHollow = "Game/ChangeHollow";
        };
    };

    // Codes of the in-game help pages.
    struct GameHelpCodes {
        // The digits do not identify a page: HelpGame04Action and Help04Sockets both carry 04.
        // Always use the whole code.
        static constexpr std::string_view HelpGame01Move = "HelpGame01Move";
        static constexpr std::string_view HelpGame02Camera = "HelpGame02Camera";
        static constexpr std::string_view HelpGame03Map = "HelpGame03Map";
        static constexpr std::string_view HelpGame04Action = "HelpGame04Action";
        static constexpr std::string_view Help04Sockets = "Help04Sockets";
        static constexpr std::string_view Help05Identify = "Help05Identify";
    };

    // Language codes of the text resources.
    struct GameLanguages {
        // The codes are lower-case text, and GetLanguages below lists all of them. A language
        // added here must also go into that list, and the array's size of 9 raised with it.
        static constexpr std::string_view EN = "en";
        static constexpr std::string_view IT = "it";
        static constexpr std::string_view FR = "fr";
        static constexpr std::string_view DE = "de";
        static constexpr std::string_view ES = "es";
        static constexpr std::string_view RU = "ru";
        static constexpr std::string_view PH = "ph";
        static constexpr std::string_view ID = "id";
        static constexpr std::string_view PT = "pt";
        /// The nine language codes in menu order.
        static constexpr std::array<std::string_view, 9> GetLanguages() { return {EN, IT, FR, DE, ES, RU, PH, ID, PT}; }
        /// The nine language codes in menu order, as a list.
        static std::vector<std::string> GetLanguagesList() {
            // Each view is copied into a string the result owns, in the same order. The iterator
            // constructor is needed because a string is not made from a view implicitly.
            const auto codes = GetLanguages();
            return std::vector<std::string>(codes.begin(), codes.end());
        }
    };

    // Store product ids of the currency packs.
    struct StoreProducts {
        // Each id pairs with the three amounts of the same pack number in StoreProductsAttrs.
        // Nothing links them but the name, so a new pack needs an entry in both structs.
        static constexpr std::string_view ConsumablesPackStd1 = "kvl2_consumables_std1";
        static constexpr std::string_view ConsumablesPackStd2 = "kvl2_consumables_std2";
        static constexpr std::string_view ConsumablesPackStd3 = "kvl2_consumables_std3";
        static constexpr std::string_view ConsumablesPackStd4 = "kvl2_consumables_std4";
        static constexpr std::string_view ConsumablesPackStd5 = "kvl2_consumables_std5";
        static constexpr std::string_view ConsumablesPackStd6 = "kvl2_consumables_std6";
    };

    // Gold, kelvars and gems of each currency pack.
    struct StoreProductsAttrs {
        // Every following pack holds more of all three currencies than the one before it. Keep
        // that order when changing an amount, or a larger pack would give less of something.
        static constexpr int ConsumablesPackStd1Gold = 50000;
        static constexpr int ConsumablesPackStd1Kelvars = 150;
        static constexpr int ConsumablesPackStd1Gems = 3;
        // From the first pack to this one kelvars and gems double, while gold grows two and a half
        // times, 50000 to 125000.
        static constexpr int ConsumablesPackStd2Gold = 125000;
        static constexpr int ConsumablesPackStd2Kelvars = 300;
        static constexpr int ConsumablesPackStd2Gems = 6;
        static constexpr int ConsumablesPackStd3Gold = 250000;
        static constexpr int ConsumablesPackStd3Kelvars = 500;
        static constexpr int ConsumablesPackStd3Gems = 10;
        static constexpr int ConsumablesPackStd4Gold = 500000;
        static constexpr int ConsumablesPackStd4Kelvars = 1000;
        static constexpr int ConsumablesPackStd4Gems = 20;
        static constexpr int ConsumablesPackStd5Gold = 1000000;
        static constexpr int ConsumablesPackStd5Kelvars = 2500;
        static constexpr int ConsumablesPackStd5Gems = 40;
        // The last step raises gold and gems by half but doubles kelvars. In an int total, 1431
        // packs of this gold still fit below 2147483647 and one more does not.
        static constexpr int ConsumablesPackStd6Gold = 1500000;
        static constexpr int ConsumablesPackStd6Kelvars = 5000;
        static constexpr int ConsumablesPackStd6Gems = 60;
    };

    // Analytics event names.
    struct AnalyticsEvents {
        // Reports are grouped by the text, so changing one splits an event's figures into an old
        // and a new series.
        static constexpr std::string_view NewAdventure = "NewAdventure";
        static constexpr std::string_view QuestStarted = "QuestStarted";
        static constexpr std::string_view QuestCompleted = "QuestCompleted";
        static constexpr std::string_view GameOver = "GameOver";
        static constexpr std::string_view IAPDialogOpened = "IAPDialogOpened";
        // The texts here and in the four ad events below differ from the constants' names: AdOffer
        // is sent as AdRewardedOffer. Search reports by the text.
        static constexpr std::string_view FBLikeRewardCompleted = "FBLikeReward";
        static constexpr std::string_view AdOffer = "AdRewardedOffer";
        static constexpr std::string_view AdSkip = "AdRewardedSkip";
        static constexpr std::string_view AdStart = "AdRewardedStart";
        static constexpr std::string_view AdComplete = "AdRewardedComplete";
        static constexpr std::string_view CouponRedeemed = "CouponRedeemed";
        static constexpr std::string_view CouponAlreadyOwned = "CouponAlreadyOwned";
        static constexpr std::string_view ReviewAnswered = "ReviewAnswered";
        static constexpr std::string_view IAPPurchase = "IAPPurchase";
    };

    // Analytics event parameter names.
    struct AnalyticsParams {
        // All parameters begin with KVL_, and those about ads continue with ADS_, which keeps them
        // apart from the general ones.
        static constexpr std::string_view QuestId = "KVL_QuestId";
        static constexpr std::string_view QuestType = "KVL_QuestType";
        static constexpr std::string_view PlayerGold = "KVL_PlayerGold";
        static constexpr std::string_view PlayerKelvars = "KVL_PlayerKelvars";
        static constexpr std::string_view HeroLevel = "KVL_HeroLevel";
        static constexpr std::string_view HeroDps = "KVL_HeroDps";
        static constexpr std::string_view HeroHp = "KVL_HeroHp";
        static constexpr std::string_view DeathsCount = "KVL_DeathsCount";
        static constexpr std::string_view RewardVidCount = "KVL_RewardVidCount";
        // A count without an underscore after IAP, whereas the product id below has one, so the
        // prefix KVL_IAP_ does not find both.
        static constexpr std::string_view IAPCount = "KVL_IAPCount";
        static constexpr std::string_view AdsIsRewarded = "KVL_ADS_IsRewarded";
        // The constant ends in ID and its text in Id; a lookup by text must use the latter
        // spelling.
        static constexpr std::string_view AdsPlacementID = "KVL_ADS_PlacementId";
        static constexpr std::string_view AdsCategory = "KVL_ADS_Category";
        static constexpr std::string_view AdsItem = "KVL_ADS_Item";
        static constexpr std::string_view AdsBonusGold = "KVL_ADS_BonusGold";
        static constexpr std::string_view AdsBonusKelvars = "KVL_ADS_BonusKelvars";
        static constexpr std::string_view IAPProductId = "KVL_IAP_ProductId";
    };

    // Ad placements (analytics labels only) and the ad service settings.
    struct Ads {
        // The first two name plain videos and the next two rewarded ones, which is visible in the
        // text by the beginning rewarded_video.
        static constexpr std::string_view GeneralInterstitialVideoPlacementId = "video";
        static constexpr std::string_view QuestRestartVideoPlacementId = "quest_restart_video";
        static constexpr std::string_view QuestCompletedRewardVideoPlacementId = "rewarded_video_questcomplete";
        static constexpr std::string_view InGameRewardVideoPlacementId = "rewarded_video_ingame";
        static constexpr bool AdsTestMode = false;
        // Placeholders: the ad service keys are build settings and are never logged.
        static constexpr std::string_view GameId = "";
        static constexpr std::string_view InterstitialUnitId = "";
        static constexpr std::string_view RewardedUnitId = "";
    };

    // Remote configuration keys.
    struct RemoteConfigVars {
        // The configuration is asked by the text, which differs from the constant's name and
        // carries the platform at its end.
        static constexpr std::string_view KVL2_LATEST_VERSION_NUMBER = "KVL2_VERSION_ANDROID";
    };

    // Links to the game's social page, web site and store page.
    struct Info {
        static constexpr std::string_view SocialPageUrl = "https://example.com/social";
        static constexpr std::string_view WebSiteUrl = "https://example.com/";
        static constexpr std::string_view StorePageUrl = "https://example.com/store";
    };
};

// Stands outside the class because a specialisation of EnumTraits belongs to the template's own
// namespace. It must be seen before the first EnumName or EnumParse on this type.
template <>
struct EnumTraits<ZTConsts::SlotSaveTypes> {
    // Appears in the error of EnumFromName: an unknown text Foo throws 'Foo' is not a member of
    // SlotSaveTypes.
    static constexpr std::string_view typeName = "SlotSaveTypes";
    // Fifteen rows for numbers up to 15, because 5 is missing. The row index equals the number up
    // to SideQuestAbandoned and is one lower from GameShop on.
    static constexpr EnumEntry<ZTConsts::SlotSaveTypes> entries[] = {
        {ZTConsts::SlotSaveTypes::NewSlot, "NewSlot"},
        {ZTConsts::SlotSaveTypes::TaskCompleted, "TaskCompleted"},
        {ZTConsts::SlotSaveTypes::PrimaryQuestCompleted, "PrimaryQuestCompleted"},
        {ZTConsts::SlotSaveTypes::SideQuestCompleted, "SideQuestCompleted"},
        {ZTConsts::SlotSaveTypes::SideQuestAbandoned, "SideQuestAbandoned"},
        {ZTConsts::SlotSaveTypes::GameShop, "GameShop"},
        {ZTConsts::SlotSaveTypes::DeadReturnedToBase, "DeadReturnedToBase"},
        {ZTConsts::SlotSaveTypes::ManualReturnToBase, "ManualReturnToBase"},
        {ZTConsts::SlotSaveTypes::TeleportToCustomPosition, "TeleportToCustomPosition"},
        {ZTConsts::SlotSaveTypes::GameCheckpoint, "GameCheckpoint"},
        {ZTConsts::SlotSaveTypes::GameRespec, "GameRespec"},
        {ZTConsts::SlotSaveTypes::GameHireAllies, "GameHireAllies"},
        {ZTConsts::SlotSaveTypes::QuestRestarted, "QuestRestarted"},
        {ZTConsts::SlotSaveTypes::CustomPosition, "CustomPosition"},
        {ZTConsts::SlotSaveTypes::ReloadLastSave, "ReloadLastSave"},
    };
};

// The text None occurs in several tables, so parsing depends on the enumeration asked for;
// EnumParse needs it named as its template argument.
template <>
struct EnumTraits<ZTConsts::Environments> {
    static constexpr std::string_view typeName = "Environments";
    // Rows and numbers agree from 0 to 10, so row 3 is Western, whose number is 3.
    static constexpr EnumEntry<ZTConsts::Environments> entries[] = {
        {ZTConsts::Environments::None, "None"},
        {ZTConsts::Environments::Fantasy, "Fantasy"},
        {ZTConsts::Environments::Samurai, "Samurai"},
        {ZTConsts::Environments::Western, "Western"},
        {ZTConsts::Environments::Pirate, "Pirate"},
        {ZTConsts::Environments::War, "War"},
        {ZTConsts::Environments::Modern, "Modern"},
        {ZTConsts::Environments::PostApo, "PostApo"},
        {ZTConsts::Environments::SciFi, "SciFi"},
        {ZTConsts::Environments::Darkness, "Darkness"},
        {ZTConsts::Environments::Underworld, "Underworld"},
    };
};

// Vehicle is also a row in TrafficTypes, under the same number 1 but with another meaning; the
// saved text alone does not tell which enumeration it came from.
template <>
struct EnumTraits<ZTConsts::GameControlModes> {
    static constexpr std::string_view typeName = "GameControlModes";
    static constexpr EnumEntry<ZTConsts::GameControlModes> entries[] = {
        {ZTConsts::GameControlModes::Character, "Character"},
        {ZTConsts::GameControlModes::Vehicle, "Vehicle"},
        {ZTConsts::GameControlModes::Boat, "Boat"},
        {ZTConsts::GameControlModes::Horse, "Horse"},
    };
};

// Texts keep the lower case and underscores of the members, so quest_primary is found and
// Quest_Primary is not.
template <>
struct EnumTraits<ZTConsts::HudMarkerTypes> {
    static constexpr std::string_view typeName = "HudMarkerTypes";
    static constexpr EnumEntry<ZTConsts::HudMarkerTypes> entries[] = {
        {ZTConsts::HudMarkerTypes::dock, "dock"},
        {ZTConsts::HudMarkerTypes::boat, "boat"},
        {ZTConsts::HudMarkerTypes::enemy, "enemy"},
        {ZTConsts::HudMarkerTypes::chest, "chest"},
        {ZTConsts::HudMarkerTypes::save_point, "save_point"},
        {ZTConsts::HudMarkerTypes::merchant, "merchant"},
        {ZTConsts::HudMarkerTypes::quest_primary, "quest_primary"},
        {ZTConsts::HudMarkerTypes::quest_side, "quest_side"},
        {ZTConsts::HudMarkerTypes::quest_fight, "quest_fight"},
        {ZTConsts::HudMarkerTypes::quest_mercenary, "quest_mercenary"},
        {ZTConsts::HudMarkerTypes::location, "location"},
    };
};

// The four rows follow the numbers 0 to 3; EnumName for a number past them, such as 4, returns the
// text 4 and does not fail.
template <>
struct EnumTraits<ZTConsts::DetailsModes> {
    static constexpr std::string_view typeName = "DetailsModes";
    static constexpr EnumEntry<ZTConsts::DetailsModes> entries[] = {
        {ZTConsts::DetailsModes::HeroManagement, "HeroManagement"},
        {ZTConsts::DetailsModes::EquipUpgrade, "EquipUpgrade"},
        {ZTConsts::DetailsModes::ShopPurchase, "ShopPurchase"},
        {ZTConsts::DetailsModes::EquipCompare, "EquipCompare"},
    };
};

// Reading back None gives a value, whereas an unknown text gives an empty optional from EnumParse,
// so the two cases stay distinct.
template <>
struct EnumTraits<ZTConsts::GameMerchantResults> {
    static constexpr std::string_view typeName = "GameMerchantResults";
    static constexpr EnumEntry<ZTConsts::GameMerchantResults> entries[] = {
        {ZTConsts::GameMerchantResults::None, "None"},
        {ZTConsts::GameMerchantResults::Shop, "Shop"},
        {ZTConsts::GameMerchantResults::Identify, "Identify"},
        {ZTConsts::GameMerchantResults::Sockets, "Sockets"},
    };
};

// The names begin with capitals, while CharacterVariants writes warrior, ranger and wizard in
// lower case. The exact-case search keeps a text of one from being read as the other.
template <>
struct EnumTraits<ZTConsts::HeroClasses> {
    static constexpr std::string_view typeName = "HeroClasses";
    static constexpr EnumEntry<ZTConsts::HeroClasses> entries[] = {
        {ZTConsts::HeroClasses::Warrior, "Warrior"},
        {ZTConsts::HeroClasses::Ranger, "Ranger"},
        {ZTConsts::HeroClasses::Wizard, "Wizard"},
    };
};

// Normal also occurs as a difficulty, but that one is a plain int stored by number and has no
// table.
template <>
struct EnumTraits<ZTConsts::CharStatuses> {
    static constexpr std::string_view typeName = "CharStatuses";
    static constexpr EnumEntry<ZTConsts::CharStatuses> entries[] = {
        {ZTConsts::CharStatuses::Normal, "Normal"},
        {ZTConsts::CharStatuses::Dead, "Dead"},
    };
};

// The texts are the short forms such as Str; the upper-case prefixes used in Defaults would not be
// found.
template <>
struct EnumTraits<ZTConsts::CharStatsTypes> {
    static constexpr std::string_view typeName = "CharStatsTypes";
    static constexpr EnumEntry<ZTConsts::CharStatsTypes> entries[] = {
        {ZTConsts::CharStatsTypes::Str, "Str"},
        {ZTConsts::CharStatsTypes::Dex, "Dex"},
        {ZTConsts::CharStatsTypes::Int, "Int"},
        {ZTConsts::CharStatsTypes::Con, "Con"},
    };
};

// AutoLogEngine branches on the values and not on these texts, so the table matters for saved and
// displayed names only.
template <>
struct EnumTraits<ZTConsts::CharTypes> {
    static constexpr std::string_view typeName = "CharTypes";
    static constexpr EnumEntry<ZTConsts::CharTypes> entries[] = {
        {ZTConsts::CharTypes::Hero, "Hero"},
        {ZTConsts::CharTypes::Ally, "Ally"},
        {ZTConsts::CharTypes::Enemy, "Enemy"},
    };
};

// Lower-case texts, so the boss grade is found as boss; the capitalised Boss in the constants of
// Enemies is not a member name.
template <>
struct EnumTraits<ZTConsts::CharacterGrades> {
    static constexpr std::string_view typeName = "CharacterGrades";
    static constexpr EnumEntry<ZTConsts::CharacterGrades> entries[] = {
        {ZTConsts::CharacterGrades::normal, "normal"},
        {ZTConsts::CharacterGrades::leader, "leader"},
        {ZTConsts::CharacterGrades::miniboss, "miniboss"},
        {ZTConsts::CharacterGrades::boss, "boss"},
    };
};

// The last row is written GenericNpc, with only the first letter of Npc large, unlike the layer
// name NPC.
template <>
struct EnumTraits<ZTConsts::CharacterStates> {
    static constexpr std::string_view typeName = "CharacterStates";
    static constexpr EnumEntry<ZTConsts::CharacterStates> entries[] = {
        {ZTConsts::CharacterStates::Idle, "Idle"},
        {ZTConsts::CharacterStates::Wander, "Wander"},
        {ZTConsts::CharacterStates::Pedestrian, "Pedestrian"},
        {ZTConsts::CharacterStates::GenericNpc, "GenericNpc"},
    };
};

// Default is stored as a word like any other, so a saved default stays Default even if the numbers
// are rearranged.
template <>
struct EnumTraits<ZTConsts::CharacterBehaviours> {
    static constexpr std::string_view typeName = "CharacterBehaviours";
    static constexpr EnumEntry<ZTConsts::CharacterBehaviours> entries[] = {
        {ZTConsts::CharacterBehaviours::Default, "Default"},
        {ZTConsts::CharacterBehaviours::Passive, "Passive"},
        {ZTConsts::CharacterBehaviours::Neutral, "Neutral"},
        {ZTConsts::CharacterBehaviours::Aggressive, "Aggressive"},
    };
};

// Rows are laid out two to a line and read across before down, so tank follows none. Keep that
// reading order when adding one, since EnumEntries promises the order of declaration.
template <>
struct EnumTraits<ZTConsts::CharacterClasses> {
    static constexpr std::string_view typeName = "CharacterClasses";
    static constexpr EnumEntry<ZTConsts::CharacterClasses> entries[] = {
        {ZTConsts::CharacterClasses::none, "none"},         {ZTConsts::CharacterClasses::tank, "tank"},
        {ZTConsts::CharacterClasses::dpsm, "dpsm"},         {ZTConsts::CharacterClasses::dpsr, "dpsr"},
        {ZTConsts::CharacterClasses::sorcerer, "sorcerer"}, {ZTConsts::CharacterClasses::buffer, "buffer"},
        {ZTConsts::CharacterClasses::debuffer, "debuffer"}, {ZTConsts::CharacterClasses::special, "special"},
    };
};

// Row index and number differ throughout: warrior is row 0 with number 1, and random is row 7 with
// number 90. Take the value from the row and never from its position.
template <>
struct EnumTraits<ZTConsts::CharacterVariants> {
    static constexpr std::string_view typeName = "CharacterVariants";
    static constexpr EnumEntry<ZTConsts::CharacterVariants> entries[] = {
        {ZTConsts::CharacterVariants::warrior, "warrior"}, {ZTConsts::CharacterVariants::warrior2, "warrior2"},
        {ZTConsts::CharacterVariants::ranger, "ranger"},   {ZTConsts::CharacterVariants::wizard, "wizard"},
        {ZTConsts::CharacterVariants::peasant, "peasant"}, {ZTConsts::CharacterVariants::chief, "chief"},
        {ZTConsts::CharacterVariants::chief2, "chief2"},   {ZTConsts::CharacterVariants::random, "random"},
    };
};

// A third kind would need a row here as well; without one EnumName would save it as the text 2,
// which EnumFromName then refuses.
template <>
struct EnumTraits<ZTConsts::CharSpecialTypes> {
    static constexpr std::string_view typeName = "CharSpecialTypes";
    static constexpr EnumEntry<ZTConsts::CharSpecialTypes> entries[] = {
        {ZTConsts::CharSpecialTypes::None, "None"},
        {ZTConsts::CharSpecialTypes::Guard, "Guard"},
    };
};

// The letter and underscore belong to the text, so Legend alone is not found but D_Legend is.
template <>
struct EnumTraits<ZTConsts::AllyRarities> {
    static constexpr std::string_view typeName = "AllyRarities";
    static constexpr EnumEntry<ZTConsts::AllyRarities> entries[] = {
        {ZTConsts::AllyRarities::A_Peasant, "A_Peasant"}, {ZTConsts::AllyRarities::B_Normal, "B_Normal"},
        {ZTConsts::AllyRarities::C_Elite, "C_Elite"},     {ZTConsts::AllyRarities::D_Legend, "D_Legend"},
        {ZTConsts::AllyRarities::E_Special, "E_Special"},
    };
};

// Head is a text here and in EquipCategories, with the numbers 1 and 3, so a saved Head has to be
// parsed as the right type.
template <>
struct EnumTraits<ZTConsts::HeroPartsCategories> {
    static constexpr std::string_view typeName = "HeroPartsCategories";
    static constexpr EnumEntry<ZTConsts::HeroPartsCategories> entries[] = {
        {ZTConsts::HeroPartsCategories::Hair, "Hair"},
        {ZTConsts::HeroPartsCategories::Head, "Head"},
        {ZTConsts::HeroPartsCategories::Eyebrows, "Eyebrows"},
        {ZTConsts::HeroPartsCategories::FacialHair, "FacialHair"},
    };
};

// Magic is also a row in EquipSubCategories and WeaponDamageTypes; the three differ in number, 3,
// 23 and 4.
template <>
struct EnumTraits<ZTConsts::HeroSkillCategories> {
    static constexpr std::string_view typeName = "HeroSkillCategories";
    static constexpr EnumEntry<ZTConsts::HeroSkillCategories> entries[] = {
        {ZTConsts::HeroSkillCategories::Hollows, "Hollows"},
        {ZTConsts::HeroSkillCategories::Combat, "Combat"},
        {ZTConsts::HeroSkillCategories::Defense, "Defense"},
        {ZTConsts::HeroSkillCategories::Magic, "Magic"},
    };
};

// The prefix and its underscore are part of each text, so melee alone does not match combat_melee.
template <>
struct EnumTraits<ZTConsts::HeroSkillTypes> {
    static constexpr std::string_view typeName = "HeroSkillTypes";
    static constexpr EnumEntry<ZTConsts::HeroSkillTypes> entries[] = {
        {ZTConsts::HeroSkillTypes::none, "none"},
        {ZTConsts::HeroSkillTypes::hollows_equippable, "hollows_equippable"},
        {ZTConsts::HeroSkillTypes::hollows_health, "hollows_health"},
        {ZTConsts::HeroSkillTypes::hollows_regen, "hollows_regen"},
        {ZTConsts::HeroSkillTypes::hollows_luck, "hollows_luck"},
        {ZTConsts::HeroSkillTypes::combat_melee, "combat_melee"},
        {ZTConsts::HeroSkillTypes::combat_bows, "combat_bows"},
        {ZTConsts::HeroSkillTypes::combat_firearms, "combat_firearms"},
        {ZTConsts::HeroSkillTypes::combat_magic, "combat_magic"},
        {ZTConsts::HeroSkillTypes::defense_cutblunt, "defense_cutblunt"},
        {ZTConsts::HeroSkillTypes::defense_bullets, "defense_bullets"},
        {ZTConsts::HeroSkillTypes::defense_energy, "defense_energy"},
        {ZTConsts::HeroSkillTypes::defense_magic, "defense_magic"},
        {ZTConsts::HeroSkillTypes::magic_effect, "magic_effect"},
        {ZTConsts::HeroSkillTypes::magic_cooldown, "magic_cooldown"},
    };
};

// Two rows to a line, read across: Weapon, Shield, Body, Head. Shield as text is shared with
// EquipSubCategories, where its number is 12 and not 1.
template <>
struct EnumTraits<ZTConsts::EquipCategories> {
    static constexpr std::string_view typeName = "EquipCategories";
    static constexpr EnumEntry<ZTConsts::EquipCategories> entries[] = {
        {ZTConsts::EquipCategories::Weapon, "Weapon"}, {ZTConsts::EquipCategories::Shield, "Shield"},
        {ZTConsts::EquipCategories::Body, "Body"},     {ZTConsts::EquipCategories::Head, "Head"},
        {ZTConsts::EquipCategories::Lower, "Lower"},   {ZTConsts::EquipCategories::Boots, "Boots"},
        {ZTConsts::EquipCategories::Gloves, "Gloves"}, {ZTConsts::EquipCategories::Shoulders, "Shoulders"},
        {ZTConsts::EquipCategories::Back, "Back"},     {ZTConsts::EquipCategories::Accessories, "Accessories"},
        {ZTConsts::EquipCategories::Belt, "Belt"},     {ZTConsts::EquipCategories::Firearm, "Firearm"},
    };
};

// Row index equals number over the whole run from 0 to 23. The search is linear, so Magic, the
// last, takes 24 comparisons.
template <>
struct EnumTraits<ZTConsts::EquipSubCategories> {
    static constexpr std::string_view typeName = "EquipSubCategories";
    static constexpr EnumEntry<ZTConsts::EquipSubCategories> entries[] = {
        {ZTConsts::EquipSubCategories::None, "None"},
        {ZTConsts::EquipSubCategories::Unarmed, "Unarmed"},
        {ZTConsts::EquipSubCategories::Axe1H, "Axe1H"},
        {ZTConsts::EquipSubCategories::Axe2H, "Axe2H"},
        {ZTConsts::EquipSubCategories::Mace1H, "Mace1H"},
        {ZTConsts::EquipSubCategories::Mace2H, "Mace2H"},
        {ZTConsts::EquipSubCategories::Sword1H, "Sword1H"},
        {ZTConsts::EquipSubCategories::Sword2H, "Sword2H"},
        {ZTConsts::EquipSubCategories::Staff1H, "Staff1H"},
        {ZTConsts::EquipSubCategories::Staff2H, "Staff2H"},
        {ZTConsts::EquipSubCategories::Spear2H, "Spear2H"},
        {ZTConsts::EquipSubCategories::Bow, "Bow"},
        {ZTConsts::EquipSubCategories::Shield, "Shield"},
        {ZTConsts::EquipSubCategories::Pistol, "Pistol"},
        {ZTConsts::EquipSubCategories::Revolver, "Revolver"},
        {ZTConsts::EquipSubCategories::Smg, "Smg"},
        {ZTConsts::EquipSubCategories::Rifle, "Rifle"},
        {ZTConsts::EquipSubCategories::Shotgun, "Shotgun"},
        {ZTConsts::EquipSubCategories::Machinegun, "Machinegun"},
        {ZTConsts::EquipSubCategories::Rocket, "Rocket"},
        {ZTConsts::EquipSubCategories::Sniper, "Sniper"},
        {ZTConsts::EquipSubCategories::Heavy, "Heavy"},
        {ZTConsts::EquipSubCategories::Light, "Light"},
        {ZTConsts::EquipSubCategories::Magic, "Magic"},
    };
};

// These long texts are what a save holds, prefix included, so the payment rule in a name cannot be
// reworded without changing the format.
template <>
struct EnumTraits<ZTConsts::EquipRarities> {
    static constexpr std::string_view typeName = "EquipRarities";
    static constexpr EnumEntry<ZTConsts::EquipRarities> entries[] = {
        {ZTConsts::EquipRarities::A_EnemyDrop, "A_EnemyDrop"},
        {ZTConsts::EquipRarities::B_ShopNormalGoldOnly, "B_ShopNormalGoldOnly"},
        {ZTConsts::EquipRarities::C_ShopNormalGoldKelvars, "C_ShopNormalGoldKelvars"},
        {ZTConsts::EquipRarities::D_ShopSpecialKelvarsOnly, "D_ShopSpecialKelvarsOnly"},
        {ZTConsts::EquipRarities::E_ShopEnemyUnlockedGemsOnly, "E_ShopEnemyUnlockedGemsOnly"},
    };
};

// The text Bullet is singular, while the matching skill is defense_bullets, so one cannot be built
// from the other by adding a prefix.
template <>
struct EnumTraits<ZTConsts::WeaponDamageTypes> {
    static constexpr std::string_view typeName = "WeaponDamageTypes";
    static constexpr EnumEntry<ZTConsts::WeaponDamageTypes> entries[] = {
        {ZTConsts::WeaponDamageTypes::None, "None"},     {ZTConsts::WeaponDamageTypes::CutBlunt, "CutBlunt"},
        {ZTConsts::WeaponDamageTypes::Bullet, "Bullet"}, {ZTConsts::WeaponDamageTypes::Energy, "Energy"},
        {ZTConsts::WeaponDamageTypes::Magic, "Magic"},
    };
};

// The texts are plural for Bows, Wands and Firearms; Bow and Firearm are members of other
// enumerations and are not found here.
template <>
struct EnumTraits<ZTConsts::WeaponProficiencyCategories> {
    static constexpr std::string_view typeName = "WeaponProficiencyCategories";
    static constexpr EnumEntry<ZTConsts::WeaponProficiencyCategories> entries[] = {
        {ZTConsts::WeaponProficiencyCategories::None, "None"},
        {ZTConsts::WeaponProficiencyCategories::Melee, "Melee"},
        {ZTConsts::WeaponProficiencyCategories::Bows, "Bows"},
        {ZTConsts::WeaponProficiencyCategories::Wands, "Wands"},
        {ZTConsts::WeaponProficiencyCategories::Firearms, "Firearms"},
    };
};

// Thirty-one rows, numbered 0 to 30 without a gap. A row left out while adding an affix would not
// fail to compile; it would show up as a number in the text.
template <>
struct EnumTraits<ZTConsts::EquipmentAffixesTypes> {
    static constexpr std::string_view typeName = "EquipmentAffixesTypes";
    static constexpr EnumEntry<ZTConsts::EquipmentAffixesTypes> entries[] = {
        {ZTConsts::EquipmentAffixesTypes::none, "none"},
        {ZTConsts::EquipmentAffixesTypes::dmg_pct, "dmg_pct"},
        {ZTConsts::EquipmentAffixesTypes::dodge_pct, "dodge_pct"},
        {ZTConsts::EquipmentAffixesTypes::crit_pct, "crit_pct"},
        {ZTConsts::EquipmentAffixesTypes::dmgV_pct, "dmgV_pct"},
        {ZTConsts::EquipmentAffixesTypes::atkspeed_pct, "atkspeed_pct"},
        {ZTConsts::EquipmentAffixesTypes::firedmgV_pct, "firedmgV_pct"},
        {ZTConsts::EquipmentAffixesTypes::lightdmgV_pct, "lightdmgV_pct"},
        {ZTConsts::EquipmentAffixesTypes::icedmgV_pct, "icedmgV_pct"},
        {ZTConsts::EquipmentAffixesTypes::poisondmgV_pct, "poisondmgV_pct"},
        {ZTConsts::EquipmentAffixesTypes::armorV_pct, "armorV_pct"},
        {ZTConsts::EquipmentAffixesTypes::armorV_pct_magic, "armorV_pct_magic"},
        {ZTConsts::EquipmentAffixesTypes::manaV, "manaV"},
        {ZTConsts::EquipmentAffixesTypes::lifeV, "lifeV"},
        {ZTConsts::EquipmentAffixesTypes::strengthV, "strengthV"},
        {ZTConsts::EquipmentAffixesTypes::dexV, "dexV"},
        {ZTConsts::EquipmentAffixesTypes::intV, "intV"},
        {ZTConsts::EquipmentAffixesTypes::conV, "conV"},
        {ZTConsts::EquipmentAffixesTypes::redmagic_cooldown_pct, "redmagic_cooldown_pct"},
        {ZTConsts::EquipmentAffixesTypes::liferegen_pct, "liferegen_pct"},
        {ZTConsts::EquipmentAffixesTypes::manaregen_pct, "manaregen_pct"},
        {ZTConsts::EquipmentAffixesTypes::lifeleech, "lifeleech"},
        {ZTConsts::EquipmentAffixesTypes::manaleech, "manaleech"},
        {ZTConsts::EquipmentAffixesTypes::redpoisonlength, "redpoisonlength"},
        {ZTConsts::EquipmentAffixesTypes::movspeed_pct, "movspeed_pct"},
        {ZTConsts::EquipmentAffixesTypes::luck_pct, "luck_pct"},
        {ZTConsts::EquipmentAffixesTypes::gold_pct, "gold_pct"},
        {ZTConsts::EquipmentAffixesTypes::durability_pct, "durability_pct"},
        {ZTConsts::EquipmentAffixesTypes::indistruct, "indistruct"},
        {ZTConsts::EquipmentAffixesTypes::stun_pct, "stun_pct"},
        {ZTConsts::EquipmentAffixesTypes::splash_pct, "splash_pct"},
    };
};

// The texts gold and kelvar are categories in lower case; the item types themselves are GoldCoins
// and KelvarStone.
template <>
struct EnumTraits<ZTConsts::ItemCardCategories> {
    static constexpr std::string_view typeName = "ItemCardCategories";
    static constexpr EnumEntry<ZTConsts::ItemCardCategories> entries[] = {
        {ZTConsts::ItemCardCategories::potion, "potion"},
        {ZTConsts::ItemCardCategories::quest, "quest"},
        {ZTConsts::ItemCardCategories::gold, "gold"},
        {ZTConsts::ItemCardCategories::kelvar, "kelvar"},
    };
};

// Row 0 is None with the number -1. Rows 1 to 8 happen to match their numbers, but row 9 is
// GoldCoins with 20, so an index must not be used as a value.
template <>
struct EnumTraits<ZTConsts::ItemCardTypes> {
    static constexpr std::string_view typeName = "ItemCardTypes";
    static constexpr EnumEntry<ZTConsts::ItemCardTypes> entries[] = {
        {ZTConsts::ItemCardTypes::None, "None"},
        {ZTConsts::ItemCardTypes::PotionHP01, "PotionHP01"},
        {ZTConsts::ItemCardTypes::PotionHP02, "PotionHP02"},
        {ZTConsts::ItemCardTypes::PotionHP03, "PotionHP03"},
        {ZTConsts::ItemCardTypes::PotionHP04, "PotionHP04"},
        {ZTConsts::ItemCardTypes::PotionMP01, "PotionMP01"},
        {ZTConsts::ItemCardTypes::PotionMP02, "PotionMP02"},
        {ZTConsts::ItemCardTypes::PotionMP03, "PotionMP03"},
        {ZTConsts::ItemCardTypes::PotionMP04, "PotionMP04"},
        {ZTConsts::ItemCardTypes::GoldCoins, "GoldCoins"},
        {ZTConsts::ItemCardTypes::KelvarStone, "KelvarStone"},
        {ZTConsts::ItemCardTypes::QuestKey01, "QuestKey01"},
        {ZTConsts::ItemCardTypes::QuestLever, "QuestLever"},
        {ZTConsts::ItemCardTypes::QuestTreasureMaps, "QuestTreasureMaps"},
        {ZTConsts::ItemCardTypes::QuestArtifact, "QuestArtifact"},
    };
};

// The last row, enemies, has index 4 and number 100, and EnumCount returns 5.
template <>
struct EnumTraits<ZTConsts::SpellCategories> {
    static constexpr std::string_view typeName = "SpellCategories";
    static constexpr EnumEntry<ZTConsts::SpellCategories> entries[] = {
        {ZTConsts::SpellCategories::combat, "combat"},   {ZTConsts::SpellCategories::elemental, "elemental"},
        {ZTConsts::SpellCategories::holy, "holy"},       {ZTConsts::SpellCategories::ranger, "ranger"},
        {ZTConsts::SpellCategories::enemies, "enemies"},
    };
};

// None has a row here, so an effect that is absent is saved as a word and read back without a
// special case.
template <>
struct EnumTraits<ZTConsts::SpellSpecialEffects> {
    static constexpr std::string_view typeName = "SpellSpecialEffects";
    static constexpr EnumEntry<ZTConsts::SpellSpecialEffects> entries[] = {
        {ZTConsts::SpellSpecialEffects::None, "None"},
        {ZTConsts::SpellSpecialEffects::Bounce, "Bounce"},
        {ZTConsts::SpellSpecialEffects::Unstoppable, "Unstoppable"},
    };
};

// The spelling Granade is what EnumFromName accepts; the dictionary spelling would throw.
template <>
struct EnumTraits<ZTConsts::ProjectileSpecials> {
    static constexpr std::string_view typeName = "ProjectileSpecials";
    static constexpr EnumEntry<ZTConsts::ProjectileSpecials> entries[] = {
        {ZTConsts::ProjectileSpecials::None, "None"},
        {ZTConsts::ProjectileSpecials::Area, "Area"},
        {ZTConsts::ProjectileSpecials::Cone, "Cone"},
        {ZTConsts::ProjectileSpecials::Line, "Line"},
        {ZTConsts::ProjectileSpecials::ConeLarge, "ConeLarge"},
        {ZTConsts::ProjectileSpecials::Granade, "Granade"},
        {ZTConsts::ProjectileSpecials::GranadeStatic, "GranadeStatic"},
    };
};

// The first text is none in lower case, while several other tables write None, so a shared literal
// for the empty value does not work across types.
template <>
struct EnumTraits<ZTConsts::CameraShakeStrength> {
    static constexpr std::string_view typeName = "CameraShakeStrength";
    static constexpr EnumEntry<ZTConsts::CameraShakeStrength> entries[] = {
        {ZTConsts::CameraShakeStrength::none, "none"}, {ZTConsts::CameraShakeStrength::W1, "W1"},
        {ZTConsts::CameraShakeStrength::W2, "W2"},     {ZTConsts::CameraShakeStrength::W3, "W3"},
        {ZTConsts::CameraShakeStrength::B1, "B1"},     {ZTConsts::CameraShakeStrength::B2, "B2"},
        {ZTConsts::CameraShakeStrength::B3, "B3"},     {ZTConsts::CameraShakeStrength::S1, "S1"},
        {ZTConsts::CameraShakeStrength::S2, "S2"},     {ZTConsts::CameraShakeStrength::E1, "E1"},
        {ZTConsts::CameraShakeStrength::E2, "E2"},
    };
};

// Breakable is the text and 0 the number in this table and in the next, so a value parsed as the
// wrong one of the two would go unnoticed.
template <>
struct EnumTraits<ZTConsts::DropItemsSource> {
    static constexpr std::string_view typeName = "DropItemsSource";
    static constexpr EnumEntry<ZTConsts::DropItemsSource> entries[] = {
        {ZTConsts::DropItemsSource::Breakable, "Breakable"},
        {ZTConsts::DropItemsSource::Treasure, "Treasure"},
        {ZTConsts::DropItemsSource::MonsterKill, "MonsterKill"},
        {ZTConsts::DropItemsSource::InventoryDrop, "InventoryDrop"},
    };
};

// Chest names start with Chest followed by the kind; the HUD marker for all of them is the
// lower-case chest.
template <>
struct EnumTraits<ZTConsts::BreakableTypes> {
    static constexpr std::string_view typeName = "BreakableTypes";
    static constexpr EnumEntry<ZTConsts::BreakableTypes> entries[] = {
        {ZTConsts::BreakableTypes::Breakable, "Breakable"},
        {ZTConsts::BreakableTypes::ChestHidden, "ChestHidden"},
        {ZTConsts::BreakableTypes::ChestEnemies, "ChestEnemies"},
        {ZTConsts::BreakableTypes::ChestBoss, "ChestBoss"},
    };
};

// The era is part of each text, so Spears alone is not found.
template <>
struct EnumTraits<ZTConsts::TrapsTypes> {
    static constexpr std::string_view typeName = "TrapsTypes";
    static constexpr EnumEntry<ZTConsts::TrapsTypes> entries[] = {
        {ZTConsts::TrapsTypes::FantasySpears, "FantasySpears"},
        {ZTConsts::TrapsTypes::FantasyGroundSaw, "FantasyGroundSaw"},
        {ZTConsts::TrapsTypes::FantasyBlade, "FantasyBlade"},
    };
};

// The trailing digits belong to the texts even where an era has a single merchant, as with Pirate1
// or SciFi1.
template <>
struct EnumTraits<ZTConsts::MerchantTypes> {
    static constexpr std::string_view typeName = "MerchantTypes";
    static constexpr EnumEntry<ZTConsts::MerchantTypes> entries[] = {
        {ZTConsts::MerchantTypes::Underworld1, "Underworld1"},
        {ZTConsts::MerchantTypes::Underworld2, "Underworld2"},
        {ZTConsts::MerchantTypes::FantasyBlacksmith1, "FantasyBlacksmith1"},
        {ZTConsts::MerchantTypes::FantasyBlacksmith2, "FantasyBlacksmith2"},
        {ZTConsts::MerchantTypes::FantasyBlacksmith3, "FantasyBlacksmith3"},
        {ZTConsts::MerchantTypes::FantasyBlacksmith4, "FantasyBlacksmith4"},
        {ZTConsts::MerchantTypes::FantasyDwarf, "FantasyDwarf"},
        {ZTConsts::MerchantTypes::FantasyViking, "FantasyViking"},
        {ZTConsts::MerchantTypes::Samurai1, "Samurai1"},
        {ZTConsts::MerchantTypes::Pirate1, "Pirate1"},
        {ZTConsts::MerchantTypes::WesternBusiness, "WesternBusiness"},
        {ZTConsts::MerchantTypes::Modern1, "Modern1"},
        {ZTConsts::MerchantTypes::PostApo1, "PostApo1"},
        {ZTConsts::MerchantTypes::SciFi1, "SciFi1"},
    };
};

// Fifteen rows in number order. Two digits are always written, so the text is Horse01 and not
// Horse1.
template <>
struct EnumTraits<ZTConsts::HorseTypes> {
    static constexpr std::string_view typeName = "HorseTypes";
    static constexpr EnumEntry<ZTConsts::HorseTypes> entries[] = {
        {ZTConsts::HorseTypes::Horse01, "Horse01"},
        {ZTConsts::HorseTypes::Horse02, "Horse02"},
        {ZTConsts::HorseTypes::Horse03, "Horse03"},
        {ZTConsts::HorseTypes::Horse04, "Horse04"},
        {ZTConsts::HorseTypes::Horse05, "Horse05"},
        {ZTConsts::HorseTypes::Horse06, "Horse06"},
        {ZTConsts::HorseTypes::Horse07, "Horse07"},
        {ZTConsts::HorseTypes::Horse08, "Horse08"},
        {ZTConsts::HorseTypes::Horse09, "Horse09"},
        {ZTConsts::HorseTypes::Horse10, "Horse10"},
        {ZTConsts::HorseTypes::Horse11, "Horse11"},
        {ZTConsts::HorseTypes::Q_FAN_P06_Hero, "Q_FAN_P06_Hero"},
        {ZTConsts::HorseTypes::Q_FAN_P06_Target, "Q_FAN_P06_Target"},
        {ZTConsts::HorseTypes::Q_WES_P01_Hero, "Q_WES_P01_Hero"},
        {ZTConsts::HorseTypes::Q_WES_P01_Target, "Q_WES_P01_Target"},
    };
};

// Standard exists only in this table; the other three words also begin or form names in the
// subcategories.
template <>
struct EnumTraits<ZTConsts::VehicleCategories> {
    static constexpr std::string_view typeName = "VehicleCategories";
    static constexpr EnumEntry<ZTConsts::VehicleCategories> entries[] = {
        {ZTConsts::VehicleCategories::Standard, "Standard"},
        {ZTConsts::VehicleCategories::Bus, "Bus"},
        {ZTConsts::VehicleCategories::Police, "Police"},
        {ZTConsts::VehicleCategories::Special, "Special"},
    };
};

// FarmTruck is the last row, after Special, following its number and not its kin Truck.
template <>
struct EnumTraits<ZTConsts::VehicleSubCategories> {
    static constexpr std::string_view typeName = "VehicleSubCategories";
    static constexpr EnumEntry<ZTConsts::VehicleSubCategories> entries[] = {
        {ZTConsts::VehicleSubCategories::None, "None"},
        {ZTConsts::VehicleSubCategories::Sedan, "Sedan"},
        {ZTConsts::VehicleSubCategories::SportCar, "SportCar"},
        {ZTConsts::VehicleSubCategories::Muscle, "Muscle"},
        {ZTConsts::VehicleSubCategories::Jeep, "Jeep"},
        {ZTConsts::VehicleSubCategories::Bus, "Bus"},
        {ZTConsts::VehicleSubCategories::Truck, "Truck"},
        {ZTConsts::VehicleSubCategories::Van, "Van"},
        {ZTConsts::VehicleSubCategories::PoliceNormal, "PoliceNormal"},
        {ZTConsts::VehicleSubCategories::PoliceSpecial, "PoliceSpecial"},
        {ZTConsts::VehicleSubCategories::PoliceSwat, "PoliceSwat"},
        {ZTConsts::VehicleSubCategories::Special, "Special"},
        {ZTConsts::VehicleSubCategories::FarmTruck, "FarmTruck"},
    };
};

// Sport models are split by drive into three rows here, while the subcategories know a single
// SportCar.
template <>
struct EnumTraits<ZTConsts::VehicleControllerPrefabs> {
    static constexpr std::string_view typeName = "VehicleControllerPrefabs";
    static constexpr EnumEntry<ZTConsts::VehicleControllerPrefabs> entries[] = {
        {ZTConsts::VehicleControllerPrefabs::Bus, "Bus"},
        {ZTConsts::VehicleControllerPrefabs::Drift, "Drift"},
        {ZTConsts::VehicleControllerPrefabs::Sedan, "Sedan"},
        {ZTConsts::VehicleControllerPrefabs::SportFront, "SportFront"},
        {ZTConsts::VehicleControllerPrefabs::SportRear, "SportRear"},
        {ZTConsts::VehicleControllerPrefabs::SportFull, "SportFull"},
        {ZTConsts::VehicleControllerPrefabs::Truck, "Truck"},
        {ZTConsts::VehicleControllerPrefabs::Jeep, "Jeep"},
        {ZTConsts::VehicleControllerPrefabs::Van, "Van"},
        {ZTConsts::VehicleControllerPrefabs::Muscle, "Muscle"},
    };
};

// Guards is plural here; the special character type is saved as Guard, so the two texts are not
// interchangeable.
template <>
struct EnumTraits<ZTConsts::VehicleAITypes> {
    static constexpr std::string_view typeName = "VehicleAITypes";
    static constexpr EnumEntry<ZTConsts::VehicleAITypes> entries[] = {
        {ZTConsts::VehicleAITypes::Traffic, "Traffic"},
        {ZTConsts::VehicleAITypes::Chase, "Chase"},
        {ZTConsts::VehicleAITypes::Guards, "Guards"},
        {ZTConsts::VehicleAITypes::Display, "Display"},
    };
};

// None and Modern also stand in the table for Environments, where Modern is 6 and not 1.
template <>
struct EnumTraits<ZTConsts::VehicleEnvironments> {
    static constexpr std::string_view typeName = "VehicleEnvironments";
    static constexpr EnumEntry<ZTConsts::VehicleEnvironments> entries[] = {
        {ZTConsts::VehicleEnvironments::None, "None"},
        {ZTConsts::VehicleEnvironments::Modern, "Modern"},
        {ZTConsts::VehicleEnvironments::Farm, "Farm"},
    };
};

// With only two rows, any other text gives an empty optional from EnumParse and an exception from
// EnumFromName.
template <>
struct EnumTraits<ZTConsts::TrafficTypes> {
    static constexpr std::string_view typeName = "TrafficTypes";
    static constexpr EnumEntry<ZTConsts::TrafficTypes> entries[] = {
        {ZTConsts::TrafficTypes::Pedestrian, "Pedestrian"},
        {ZTConsts::TrafficTypes::Vehicle, "Vehicle"},
    };
};

// Saving the word instead of the number avoids the trap of Finished being 0, since a missing text
// is not mistaken for success.
template <>
struct EnumTraits<ZTConsts::AdsShowResult> {
    static constexpr std::string_view typeName = "AdsShowResult";
    static constexpr EnumEntry<ZTConsts::AdsShowResult> entries[] = {
        {ZTConsts::AdsShowResult::Finished, "Finished"},
        {ZTConsts::AdsShowResult::Skipped, "Skipped"},
        {ZTConsts::AdsShowResult::Failed, "Failed"},
    };
};

// The type is nested one level deeper, but typeName gives only its last part, so an error message
// does not mention Collisions. Rows follow the declaration, Medium first, and not the order of
// speed.
template <>
struct EnumTraits<ZTConsts::Collisions::DestructibleMinVelocities> {
    static constexpr std::string_view typeName = "DestructibleMinVelocities";
    static constexpr EnumEntry<ZTConsts::Collisions::DestructibleMinVelocities> entries[] = {
        {ZTConsts::Collisions::DestructibleMinVelocities::Medium, "Medium"},
        {ZTConsts::Collisions::DestructibleMinVelocities::VerySlow, "VerySlow"},
        {ZTConsts::Collisions::DestructibleMinVelocities::Slow, "Slow"},
        {ZTConsts::Collisions::DestructibleMinVelocities::Fast, "Fast"},
        {ZTConsts::Collisions::DestructibleMinVelocities::VeryFast, "VeryFast"},
    };
};

// A single row, which EnumCount reports as 1; the table lets the type satisfy NamedEnum like the
// others.
template <>
struct EnumTraits<ZTConsts::Fighting::BlockTypes> {
    static constexpr std::string_view typeName = "BlockTypes";
    static constexpr EnumEntry<ZTConsts::Fighting::BlockTypes> entries[] = {
        {ZTConsts::Fighting::BlockTypes::High, "High"},
    };
};

// Row index is one less than the number: PunchL is row 0 with number 1. EnumCount gives 3, the
// same as AttackTypesCount.
template <>
struct EnumTraits<ZTConsts::Fighting::AttackTypes> {
    static constexpr std::string_view typeName = "AttackTypes";
    static constexpr EnumEntry<ZTConsts::Fighting::AttackTypes> entries[] = {
        {ZTConsts::Fighting::AttackTypes::PunchL, "PunchL"},
        {ZTConsts::Fighting::AttackTypes::PunchH, "PunchH"},
        {ZTConsts::Fighting::AttackTypes::PunchX, "PunchX"},
    };
};

// Weapon is the text here and in EquipCategories, and its number is 0 in both, so only the
// requested type tells them apart.
template <>
struct EnumTraits<ZTConsts::Fighting::HitColliderTypes> {
    static constexpr std::string_view typeName = "HitColliderTypes";
    static constexpr EnumEntry<ZTConsts::Fighting::HitColliderTypes> entries[] = {
        {ZTConsts::Fighting::HitColliderTypes::Weapon, "Weapon"},
    };
};

}  // namespace kvl

// The rest of the class: one include gives all of it.
#include "core/consts/ZTConstsContent.h"
#include "core/consts/ZTConstsQuests.h"
