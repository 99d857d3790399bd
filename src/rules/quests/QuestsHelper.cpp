/*
 * Answers quest questions from constant tables and the current game state: where a location plays,
 * which era worlds are open and where they are entered, how dialogue is made ready for display,
 * and what a quest pays. The tables are turned into new maps and records on each request, so
 * nothing is cached here between calls. The slot, the active quest and the hero are read from
 * ZTContext at the moment of the call, and each may be absent, so the code has a fallback for it.
 * Rewards are worked out from the hero's level and are held in the order experience, gold,
 * kelvars.
 */
#include "rules/quests/QuestsHelper.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZLocationsRes.h"
#include "data/characters/HeroStatsHelper.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/widgets/Text.h"
#include "rules/characters/Hero.h"
#include "rules/quests/Act5StatsHelper.h"
#include "rules/quests/CompletedQuestStatus.h"
#include "rules/quests/QuestStatus.h"

namespace kvl {

namespace {

using Env = ZTConsts::Environments;
using QuestType = ZTConsts::QuestTypes;

// ---- tables ----

struct LocationRow {
    // Key of the location map and ending of the "loc_" text key. It must be unique: a later row
    // with the same id would replace the earlier one in the map.
    std::string_view id;
    Env environment;
    std::string_view sceneName;
    std::string_view hudMarkerType;
    // The rows of one environment share one factor: 1.0 for Underworld and Fantasy, 1.2 for
    // Samurai and Pirate, 1.3 for Western, Modern and PostApo, 1.4 for SciFi and Darkness.
    float difficultyFactor;
};

// A scene name does not identify a location: ENV_PORTAL and UWORLD_BASE name the same scene with
// different marker types. The ids are also used by kEnvironments and, in square brackets, by
// dialogue texts, so renaming one means changing those too.
constexpr LocationRow kLocations[] = {
    {"ENV_PORTAL", Env::Underworld, "02_UnderworldBase", "Town", 1.0f},
    {"UWORLD_START", Env::Underworld, "01_UnderworldStart", "Base", 1.0f},
    {"UWORLD_BASE", Env::Underworld, "02_UnderworldBase", "Base", 1.0f},
    {"UWORLD_BASE2", Env::Underworld, "03_UnderworldBase2", "Base", 1.0f},
    {"FAN_CITY01", Env::Fantasy, "FAN_CITY1", "Castle", 1.0f},
    {"FAN_FIGHT01", Env::Fantasy, "FAN_F09_Fight", "Dungeon", 1.0f},
    {"FAN_TUTORIAL_QUEST", Env::Fantasy, "FAN_P03_01_InitialForest", "Forest", 1.0f},
    {"FAN_CAVE01", Env::Fantasy, "FAN_P03_02_CaveOrc", "Dungeon", 1.0f},
    {"FAN_PATH_TO_BANDITS", Env::Fantasy, "FAN_P04_01_PathToBandits", "Forest", 1.0f},
    {"FAN_BANDITCAMP1", Env::Fantasy, "FAN_P04_02_BanditsCamp", "Town", 1.0f},
    {"FAN_DUNGEON01", Env::Fantasy, "FAN_P04_03_PrinceDungeon", "Dungeon", 1.0f},
    {"FAN_PATH_TO_VIKINGS", Env::Fantasy, "FAN_P05_01_PathToVikings", "Forest", 1.0f},
    {"FAN_VIK_CITY01", Env::Fantasy, "FAN_P05_02_VikingsVillage", "Town", 1.0f},
    {"FAN_PATH_TO_CITY2", Env::Fantasy, "FAN_P06_01_PathToCity2", "Town", 1.0f},
    {"FAN_GOBLIN_CAMP", Env::Fantasy, "FAN_P06_01B_GoblinCamp", "Town", 1.0f},
    {"FAN_CITY02", Env::Fantasy, "FAN_P06_02_City2", "Castle", 1.0f},
    {"FAN_HORSECHASE1", Env::Fantasy, "FAN_P06_03_HorseChase1", "Castle", 1.0f},
    {"FAN_DARK_FOREST", Env::Fantasy, "FAN_P06_04_DarkForest", "Forest", 1.0f},
    {"FAN_GRAVEYARD01", Env::Fantasy, "FAN_P07_02_Graveyard", "Town", 1.0f},
    {"FAN_DUNGEON_GRAVEYARD", Env::Fantasy, "FAN_P07_03_DungeonGraveyard", "Dungeon", 1.0f},
    {"FAN_DWARF_CAMP1", Env::Fantasy, "FAN_P08_02_DwarfCamp", "Town", 1.0f},
    {"FAN_DWARF_DUNGEON1", Env::Fantasy, "FAN_P08_03_DwarfDungeon", "Dungeon", 1.0f},
    {"FAN_DWARF_FORGE1", Env::Fantasy, "FAN_P08_04_DwarfForge", "Dungeon", 1.0f},
    {"FAN_CITY01END", Env::Fantasy, "END_EndScene", "Castle", 1.0f},
    {"SAM_CITY", Env::Samurai, "SAM_P01_01_City", "Town", 1.2f},
    {"SAM_VILLAGE", Env::Samurai, "SAM_P01_02_Village", "Forest", 1.2f},
    {"SAM_CAVE", Env::Samurai, "SAM_P01_03_Cave", "Dungeon", 1.2f},
    {"SAM_PATH_TO_TEMPLE", Env::Samurai, "SAM_P01_04_PathToTemple", "Forest", 1.2f},
    {"SAM_TEMPLE", Env::Samurai, "SAM_P01_05_Temple", "Town", 1.2f},
    {"SAM_FIGHT01", Env::Samurai, "SAM_F02_Fight", "Town", 1.2f},
    {"PIR_OPENWORLD", Env::Pirate, "PIR_OpenWorld", "Forest", 1.2f},
    {"PIR_SKULL_ISLAND", Env::Pirate, "PIR_P01_02_SkullIsland", "Dungeon", 1.2f},
    {"PIR_FORT_DUNGEON", Env::Pirate, "PIR_P02_01_FortDungeon", "Dungeon", 1.2f},
    {"PIR_UNDERWORLD", Env::Pirate, "PIR_P02_02_Underworld", "Dungeon", 1.2f},
    {"PIR_FIGHT01", Env::Pirate, "PIR_F03_Fight", "Dungeon", 1.2f},
    {"WES_OPENWORLD1", Env::Western, "WES_OpenWorld1", "Forest", 1.3f},
    {"WES_DESERT_STORM", Env::Western, "WES_P01_02_HorseChase1", "Forest", 1.3f},
    {"WES_NATIVES_CAMP", Env::Western, "WES_P01_03_NativesCamp", "Forest", 1.3f},
    {"WES_OPENWORLD2", Env::Western, "WES_OpenWorld2", "Forest", 1.3f},
    {"WES_MINES01", Env::Western, "WES_P02_02_Mines1", "Dungeon", 1.3f},
    {"MOD_OPENWORLD", Env::Modern, "MOD_OpenWorld", "City", 1.3f},
    {"MOD_GANG", Env::Modern, "MOD_P02_01_Gang", "Factory", 1.3f},
    {"MOD_DOCKS", Env::Modern, "MOD_P02_02_Docks", "Factory", 1.3f},
    {"MOD_OFFICE", Env::Modern, "MOD_P03_01_Office", "City", 1.3f},
    {"MOD_FARM", Env::Modern, "MOD_P03_02_Farm", "Farm", 1.3f},
    {"MOD_ICE_CAVE", Env::Modern, "MOD_P03_03_IceCave", "Dungeon", 1.3f},
    {"MOD_BANK", Env::Modern, "MOD_P04_01_Bank", "City", 1.3f},
    {"MOD_SHOP", Env::Modern, "MOD_P04_02_Shop", "City", 1.3f},
    {"MOD_FIRE_DUNGEON", Env::Modern, "MOD_P04_03_Dungeon", "Dungeon", 1.3f},
    {"POS_OPENWORLD", Env::PostApo, "POS_OpenWorld", "City", 1.3f},
    {"POS_MILITARY", Env::PostApo, "POS_P01_01_Military", "City", 1.3f},
    {"SCI_BASE", Env::SciFi, "SCI_Base", "City", 1.4f},
    {"SCI_ALIEN_PLANET", Env::SciFi, "SCI_P01_01_AlienPlanet", "Forest", 1.4f},
    {"SCI_DUNGEON", Env::SciFi, "SCI_P02_01_SpaceDungeon", "Dungeon", 1.4f},
    {"SCI_CORP_PLANET", Env::SciFi, "SCI_P02_02_CorpPlanet", "Forest", 1.4f},
    {"SCI_CITY", Env::SciFi, "SCI_P03_01_City", "City", 1.4f},
    {"DAR_DUNGEON1", Env::Darkness, "DAR_P01_01_Dungeon1", "Dungeon", 1.4f},
    {"DAR_DUNGEON2", Env::Darkness, "DAR_P01_02_Dungeon2", "Dungeon", 1.4f},
    {"DAR_DUNGEON3", Env::Darkness, "DAR_P02_01_Dungeon3", "Dungeon", 1.4f},
};

struct EnvironmentRow {
    Env environment;
    // Only the title is a text key, looked up on each request; the other strings are copied into
    // the record as they stand in the table.
    std::string_view titleKey;
    std::string_view subTitle;
    std::string_view imageName;
    std::string_view themeColor;
    // Must be an id of kLocations. GetEnterLocationByEnv returns a different location while
    // certain quests are active.
    std::string_view enterLocationId;
};

// Rows are found by environment, so their order has no effect; the order of the travel window
// comes from kTravelEnvironments.
constexpr EnvironmentRow kEnvironments[] = {
    {Env::Fantasy, "ENV_Fantasy", "1600 AD", "01_Fantasy", "#3b72a8", "FAN_CITY01"},
    {Env::Samurai, "ENV_Samurai", "1650 AD", "02_Samurai", "#60a54a", "SAM_CITY"},
    {Env::Western, "ENV_Western", "1870 AD", "04_Western", "#62a8b7", "WES_OPENWORLD2"},
    {Env::Pirate, "ENV_Pirate", "1700 AD", "03_Pirates", "#b6912d", "PIR_OPENWORLD"},
    {Env::Modern, "ENV_Modern", "2025 AD", "06_City", "#b262b7", "MOD_OPENWORLD"},
    {Env::PostApo, "ENV_PostApo", "2065 AD", "07_PostApo", "#c87945", "POS_OPENWORLD"},
    {Env::SciFi, "ENV_SciFi", "2270 AD", "08_SciFi", "#3788e4", "SCI_BASE"},
    {Env::Darkness, "ENV_Darkness", "??? AD", "09_Darkness", "#d3112c", "DAR_DUNGEON1"},
    {Env::Underworld, "ENV_Underworld", "1500 AD", "00_Underworld", "#a83b3b", "UWORLD_BASE"},
};

// The travel window's worlds, in its order; Darkness joins only while its quest is played.
constexpr Env kTravelEnvironments[] = {Env::Fantasy, Env::Samurai, Env::Pirate, Env::Western,
                                       Env::Modern,  Env::PostApo, Env::SciFi};

// The speaker codes after the hero, in table order: a few named codes among the numbered ones.
std::vector<std::string> SpeakerCodes() {
    // A speaker code that is not in this list gets no entry in GetCharsNames, and its lines are
    // then prepared with an empty CharName. A new speaker therefore needs its code here and a
    // matching "char_" text.
    std::vector<std::string> codes = {"CH01", "CH02", "CH03", "CH03U", "CH04", "CH05", "CH06", "CH07", "CH?"};
    auto numbered = [&codes](int from, int to) {
        // Both bounds are included and numbers are padded to two digits: 9 gives CH09, 10 gives
        // CH10.
        for (int n = from; n <= to; ++n) codes.push_back((n < 10 ? "CH0" : "CH") + std::to_string(n));
    };
    // CH15 and CH16 do not exist: CHW and CHG stand between CH14 and CH17.
    numbered(9, 14);
    codes.push_back("CHW");
    codes.push_back("CHG");
    numbered(17, 83);
    return codes;
}

// Quests whose completion is its own reward: the tutorial, the class choice, the arrival in the modern
// world and the finale.
constexpr std::string_view kUnrewardedQuests[] = {"UND_P01", "UND_P02", "MOD_P01", "FAN_P98", "FAN_P99"};

// Both openers start bold and then colour, so kColorEnd closes the colour first and the bold
// second. Change the three together or the tags no longer nest.
constexpr std::string_view kHeroNameColor = "<b><color=#21e253>";
constexpr std::string_view kLocationNameColor = "<b><color=#e221d7>";
constexpr std::string_view kColorEnd = "</color></b>";

// ---- helpers ----

std::shared_ptr<QuestStatus> ActiveQuest() { return ZTContext::ActiveQuest(); }

// Null in two cases: no quest is active, or the active quest has no definition linked to it.
// Callers need only the one check.
std::shared_ptr<QuestInfo> ActiveQuestInfo() {
    auto quest = ActiveQuest();
    return quest ? quest->Info : nullptr;
}

// Compares the saved id, so it also works before the definition is linked; false when no quest is
// active.
bool IsActiveQuest(std::string_view questId) {
    auto quest = ActiveQuest();
    return quest && quest->QuestId == questId;
}

// The reward level is the hero's own level; without a hero (never inside a location) the first level.
int RewardAreaLevel() {
    auto hero = ZTContext::Hero();
    return hero ? hero->CharLevel : 1;
}

// The experience from the start of the level to the next one. The last level has no next threshold (0), so
// the raw difference is negative there: a reward is never negative, so it is 0.
std::int64_t ExperienceSpan(int level) {
    // A throwaway hero receives the level, so the thresholds can be computed for it without
    // touching the player's own hero. The level must be set before InitHeroXP, which fills in the
    // two thresholds read below.
    Hero hero(true);
    hero.CharLevel = level;
    HeroStatsHelper::InitHeroXP(hero);
    return std::max<std::int64_t>(0, hero.NextLevelRequiredXP - hero.StartLevelRequiredXP);
}

// The product is computed in single precision, which holds every whole number only up to
// 16,777,216, so very large spans are approximate. A factor of 0.25 on a span of 1000 gives 250.
std::int64_t RoundedExperience(float factor, std::int64_t span) {
    return static_cast<std::int64_t>(Mathf::Round(factor * static_cast<float>(span)));
}

// The cast drops the fraction instead of rounding: 275 becomes 137.
std::int64_t Halved(std::int64_t value) { return static_cast<std::int64_t>(static_cast<float>(value) * 0.5f); }

// Without an active definition the reward is three zeros, so the video rewards below can index it
// without a check.
QuestsHelper::Reward ActiveQuestReward() {
    auto info = ActiveQuestInfo();
    return info ? QuestsHelper::GetQuestReward(*info) : QuestsHelper::Reward{0, 0, 0};
}

}  // namespace

// ---- locations ----

QuestsHelper::LocationsMap QuestsHelper::GetLocations() {
    // Each call builds the whole map again. Code that needs several locations should fetch it once
    // and pass it on, as PrepareDialogueLines expects.
    LocationsMap locations;
    for (const LocationRow& row : kLocations) {
        std::string id(row.id);
        // The name is looked up at this point, for example FAN_CITY01 under "loc_FAN_CITY01", so
        // it is whatever ZLocationsRes returns at the time of the call.
        locations[id] = std::make_shared<GameLocationInfo>(row.environment, id, ZLocationsRes::GetString("loc_" + id),
                                                           std::string(row.sceneName), std::string(row.hudMarkerType),
                                                           row.difficultyFactor);
    }
    return locations;
}

// The record is shared, so it outlives the local map it was found in. An unknown id is logged and
// gives null, which the caller must check.
std::shared_ptr<GameLocationInfo> QuestsHelper::GetLocationById(const std::string& locationId) {
    LocationsMap locations = GetLocations();
    auto found = locations.find(locationId);
    if (found != locations.end()) return found->second;
    Debug::LogError("ATTENTION LOCATION NOT FOUND:" + locationId);
    return nullptr;
}

std::string QuestsHelper::GetLocationNameById(const std::string& locationId) {
    LocationsMap locations = GetLocations();
    auto found = locations.find(locationId);
    if (found != locations.end()) return found->second->Name;
    Debug::LogError("ATTENTION LOCATION NAME NOT FOUND:" + locationId);
    // An unknown id still gives a visible text, with the id between asterisks: "XYZ" becomes "*
    // XYZ *".
    return "* " + locationId + " *";
}

// An unknown id is logged and falls back to Fantasy, so the return value alone does not tell a
// caller that the lookup failed.
ZTConsts::Environments QuestsHelper::GetEnvironmentByLocationById(const std::string& locationId) {
    LocationsMap locations = GetLocations();
    auto found = locations.find(locationId);
    if (found != locations.end()) return found->second->Environment;
    Debug::LogError("ATTENTION LOCATION ENVIRONMENT NOT FOUND:" + locationId);
    return Env::Fantasy;
}

// ---- era worlds ----

std::shared_ptr<GameEnvironmentInfo> QuestsHelper::GetEnvironmentInfo(ZTConsts::Environments environment) {
    // The record is never null. An environment without a row keeps its default texts but still
    // gets its Environment and IsEnabled, which is why GetEnvironmentDisplayName can read the
    // result unchecked.
    auto info = std::make_shared<GameEnvironmentInfo>();
    info->Environment = environment;
    for (const EnvironmentRow& row : kEnvironments) {
        if (row.environment != environment) continue;
        info->Title = ZLocationsRes::GetString(row.titleKey);
        info->SubTitle = std::string(row.subTitle);
        info->ImageName = std::string(row.imageName);
        info->ThemeColor = std::string(row.themeColor);
        info->EnterLocationId = std::string(row.enterLocationId);
        break;
    }
    info->IsEnabled = IsEnvironmentEnabled(environment);
    return info;
}

std::string QuestsHelper::GetEnvironmentDisplayName(ZTConsts::Environments environment) {
    return GetEnvironmentInfo(environment)->Title;
}

// Fantasy, Darkness and Underworld are open from the start, even without a slot. Another world
// opens with the first quest set in it: being active is enough, and completing it keeps the world
// open after the next quest takes over.
bool QuestsHelper::IsEnvironmentEnabled(ZTConsts::Environments environment) {
    if (environment == Env::Fantasy || environment == Env::Darkness || environment == Env::Underworld) return true;
    if (!ZTContext::Slot) return false;
    for (const auto& completed : ZTContext::Slot->CompletedQuests) {
        if (!completed) continue;
        // Only the id of a completed quest is used here, so its definition is fetched to learn the
        // environment. An id that yields no definition is skipped.
        auto info = GetQuestInfo(completed->QuestId);
        if (info && info->QuestEnvironment == environment) return true;
    }
    auto active = ActiveQuestInfo();
    return active && active->QuestEnvironment == environment;
}

// Worlds that are not open yet are listed too, with IsEnabled false; the caller has to look at the
// flag.
std::vector<std::shared_ptr<GameEnvironmentInfo>> QuestsHelper::GetTravelEnvironmentsInfos() {
    std::vector<std::shared_ptr<GameEnvironmentInfo>> worlds;
    for (Env environment : kTravelEnvironments) worlds.push_back(GetEnvironmentInfo(environment));
    auto active = ActiveQuestInfo();
    if (active && active->QuestEnvironment == Env::Darkness) worlds.push_back(GetEnvironmentInfo(Env::Darkness));
    return worlds;
}

// The tests run from the widest to the narrowest: the finale overrides every world, then two
// quests override the entry of their own world, and otherwise the table's entry applies.
std::string QuestsHelper::GetEnterLocationByEnv(const GameEnvironmentInfo& environment) {
    // The finale plays in the fantasy city's end scene, whichever world the player travels to.
    if (IsActiveQuest(ZTConsts::Quests::FAN_P98)) return std::string(ZTConsts::QuestLocations::FAN_CITY01END);
    // During DAR_P02 Darkness is entered at DAR_DUNGEON3 instead of the table's DAR_DUNGEON1.
    if (environment.Environment == Env::Darkness && IsActiveQuest(ZTConsts::Quests::DAR_P02))
        return std::string(ZTConsts::QuestLocations::DAR_DUNGEON3);
    // During WES_P01 the western world is entered at WES_OPENWORLD1; at other times the table
    // leads to WES_OPENWORLD2.
    if (environment.Environment == Env::Western && IsActiveQuest(ZTConsts::Quests::WES_P01))
        return std::string(ZTConsts::QuestLocations::WES_OPENWORLD1);
    return environment.EnterLocationId;
}

// ---- dialogue ----

QuestsHelper::CharsNamesMap QuestsHelper::GetCharsNames() {
    // Maps each speaker code to a display name, for PrepareDialogueLines. The hero is added
    // separately because that name comes from the character, with "HERO" when there is none, and
    // not from a "char_" text.
    CharsNamesMap names;
    auto hero = ZTContext::Hero();
    names["CHS0"] = hero ? hero->Name : "HERO";
    for (const std::string& code : SpeakerCodes()) names[code] = ZLocationsRes::GetString("char_" + code);
    return names;
}

// For the hero's lines the name is read from the hero at the time of the call. Other lines return
// the CharName stored by PrepareDialogueLines, so they must have been prepared first.
std::string QuestsHelper::GetCharName(const QuestDialogueLine& line) {
    auto hero = ZTContext::Hero();
    if (line.CharId == "CHS0" && hero) return hero->HeroName;
    return line.CharName;
}

// Every speaker counts as alive, whatever the line.
bool QuestsHelper::IsCharAlive(const QuestDialogueLine&) { return true; }

// Changes the line objects themselves, so everyone who shares them sees the result. Replacing uses
// up the placeholders: a second call refreshes CharName but finds nothing left to fill in the
// text.
void QuestsHelper::PrepareDialogueLines(const std::vector<std::shared_ptr<QuestDialogueLine>>& lines,
                                        const CharsNamesMap& charsNames, const LocationsMap& locations) {
    auto hero = ZTContext::Hero();
    // The hero's name comes from a save anyone can edit: its markup is stripped, so only the colour set here
    // ever renders.
    const std::string heroName = hero && !hero->HeroName.empty() ? Text::StripRichText(hero->HeroName) : "HERO";
    const std::string shownHeroName = std::string(kHeroNameColor) + heroName + std::string(kColorEnd);
    for (const auto& line : lines) {
        if (!line) continue;
        // Cleared first, so a line with no speaker, with "NONE" or with an unknown code ends with
        // an empty name and not with one from an earlier call.
        line->CharName.clear();
        if (!line->CharId.empty() && line->CharId != "NONE") {
            auto name = charsNames.find(line->CharId);
            if (name != charsNames.end()) line->CharName = name->second;
        }
        if (line->LineText.empty()) continue;
        // The hero can be written in a text in two ways, as the bare code CHS0 or as [heroname];
        // both become the same coloured name.
        ZTHelper::ReplaceAll(line->LineText, "CHS0", shownHeroName);
        ZTHelper::ReplaceAll(line->LineText, "[heroname]", shownHeroName);
        // Location placeholders start with a bracket, so a text without one skips the pass over
        // the whole location map.
        if (line->LineText.find('[') == std::string::npos) continue;
        for (const auto& [id, location] : locations) {
            if (!location) continue;
            // The closing bracket is part of the search, so [UWORLD_BASE] does not match inside
            // [UWORLD_BASE2] and the order of the map does not matter. A bracketed word that is no
            // location id stays in the text.
            ZTHelper::ReplaceAll(line->LineText, "[" + id + "]",
                                 std::string(kLocationNameColor) + location->Name + std::string(kColorEnd));
        }
    }
}

// ---- rewards ----

QuestsHelper::Reward QuestsHelper::GetQuestReward(const QuestInfo& quest) {
    using Pricing = ZTConsts::PricingParams;
    // Tested before anything is computed, so these quests pay nothing at any level and of any
    // type.
    for (std::string_view id : kUnrewardedQuests)
        if (quest.Id == id) return {0, 0, 0};
    const int level = RewardAreaLevel();
    const std::int64_t span = ExperienceSpan(level);
    const bool primary = quest.QuestType == QuestType::Primary;
    // With a span of 1000 a primary quest gives 1100 experience, slightly more than the whole
    // level, and any other type gives 250.
    std::int64_t experience = RoundedExperience(primary ? 1.1f : 0.25f, span);
    // The side quest bases are the default for every type that is neither primary nor fight.
    int goldBase = Pricing::GoldPerQuestSideBase;
    int kelvarsBase = Pricing::KelvarsPerQuestSide;
    if (primary) {
        goldBase = Pricing::GoldPerQuestPrimaryBase;
        kelvarsBase = Pricing::KelvarsPerQuestPrimary;
    } else if (quest.QuestType == QuestType::Fight) {
        goldBase = Pricing::GoldPerQuestFightBase;
        kelvarsBase = Pricing::KelvarsPerQuestFight;
    }
    // Only the base depends on the quest type; the per-level amount is the primary one for all
    // types, here and for kelvars.
    std::int64_t gold = ZTHelper::GetStandardPrice(goldBase, Pricing::GoldPerQuestPrimaryPerLevel, level, 100);
    std::int64_t kelvars = ZTHelper::GetStandardPrice(kelvarsBase, Pricing::KelvarsPerQuestPrimaryPerLevel, level, 1);
    // This quest pays half of a normal reward. The halving comes after the prices are computed,
    // and each amount drops its own fraction.
    if (quest.Id == ZTConsts::Quests::FAN_P06) {
        experience = Halved(experience);
        gold = Halved(gold);
        kelvars = Halved(kelvars);
    }
    // The order is fixed: the video rewards read gold at index 1 and kelvars at index 2.
    return {experience, gold, kelvars};
}

// The quest itself is not read: the reward depends on the hero's level alone. The experience
// factor equals that of a side quest, while gold and kelvars have their own bases and per-level
// amounts.
QuestsHelper::Reward QuestsHelper::GetMercenaryQuestReward(const MercenaryQuestInfo&) {
    using Pricing = ZTConsts::PricingParams;
    const int level = RewardAreaLevel();
    return {RoundedExperience(0.25f, ExperienceSpan(level)),
            ZTHelper::GetStandardPrice(Pricing::GoldPerQuestMercenaryBase, Pricing::GoldPerQuestMercenaryPerLevel,
                                       level, 100),
            ZTHelper::GetStandardPrice(Pricing::KelvarsPerQuestMercenary, Pricing::KelvarsPerQuestMercenaryPerLevel,
                                       level, 1)};
}

int QuestsHelper::GetInGameVideoRewardGold() {
    using Rewards = ZTConsts::Rewards;
    // With no active quest, or with one that pays nothing, the product is 0 and the minimum below
    // takes over.
    const float tenth = static_cast<float>(ActiveQuestReward()[1]) * Rewards::RewardVideoInGameGoldFactor;
    int gold = Mathf::RoundToInt(tenth);
    if (gold <= Rewards::RewardVideoInGameGoldMin) gold = Rewards::RewardVideoInGameGoldMin;
    // Stepping down to a multiple of 5 comes last, after the minimum, so the result is always such
    // a multiple: 137 gives 135.
    return gold - gold % 5;
}

int QuestsHelper::GetInGameVideoRewardKelvars() {
    using Rewards = ZTConsts::Rewards;
    const float tenth = static_cast<float>(ActiveQuestReward()[2]) * Rewards::RewardVideoInGameKelvarsFactor;
    // Kelvars get the same minimum rule as gold but are not stepped to a multiple of 5.
    return std::max(Mathf::RoundToInt(tenth), Rewards::RewardVideoInGameKelvarsMin);
}

// ---- mercenary and act-5 quests ----

std::vector<std::shared_ptr<MercenaryQuestInfo>> QuestsHelper::GetEnabledMercenaryQuests() { return {}; }

// No id is ever found, so callers must handle null.
std::shared_ptr<MercenaryQuestInfo> QuestsHelper::GetMercenaryQuestById(const std::string&) { return nullptr; }

// Null entries are skipped and the first match wins; an unknown id gives null without a log entry.
std::shared_ptr<Act5QuestInfo> QuestsHelper::GetAct5QuestById(const std::string& questId) {
    for (const auto& quest : Act5StatsHelper::GetAct5QuestInfos())
        if (quest && quest->QuestId == questId) return quest;
    return nullptr;
}

// Built from the quest's number and not its id: number 3 gives "lb_act5_level3". Changing the
// prefix or the number selects a different leaderboard.
std::string QuestsHelper::GetAct5LeaderboardName(const Act5QuestInfo& quest) {
    return "lb_act5_level" + std::to_string(quest.QuestNumber);
}

// The act is ignored: the id returned is empty for every act.
std::string QuestsHelper::GetFirstQuestIdByAct(int) { return {}; }

// ---- texts ----

std::string QuestsHelper::FormatString(const std::string& format, std::initializer_list<ZTHelper::FormatArg> values) {
    // A format that cannot be filled in is returned as written, placeholders included, so a faulty
    // text shows up on screen instead of stopping the caller.
    try {
        return ZTHelper::FormatString(format, values);
    } catch (const std::exception&) {
        return format;
    }
}

}  // namespace kvl
