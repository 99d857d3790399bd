/*
 * Holds a constant table with one row of tuning values per location scene and answers lookups on
 * it. A scene that knows its class name walks All() to learn its location id; a scene that knows
 * its id asks Find() for its row. The table is never written, so the span and pointers handed out
 * stay valid for the whole run and need no release. Rows are positional, in the field order of
 * LocationSceneInfo, and many neighbouring values share a type, so two swapped floats or flags
 * still compile. The array's size is deduced, so a new row needs no count changed.
 */
#include "game/locations/LocationScenes.h"

#include <algorithm>
#include <array>

namespace kvl {

namespace {

using Env = ZTConsts::Environments;

// Class, location id, era, step offset, slope limit, bloom threshold, bloom intensity, far-clip extra, far-clip
// extra while driving, bloom blur size, fog, vehicles, boats, actions disabled, base location.
// The fire and ice dungeons of the modern world play in the Fantasy era although their records say Modern:
// the scene's era is the one the context keeps while the hero is there.
constexpr std::array kLocations = std::to_array<LocationSceneInfo>({
    {"S01UnderworldStart", "UWORLD_START", Env::Underworld, 0.4f, 45.0f, 0.2f, 0.5f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S02UnderworldBase", "UWORLD_BASE", Env::Underworld, 0.4f, 45.0f, 0.2f, 0.5f, 0.0f, 20.0f, 0.0f, true, false,
     false, true, true},
    {"S03UnderworldBase2", "UWORLD_BASE2", Env::Underworld, 0.4f, 45.0f, 0.2f, 0.5f, 0.0f, 20.0f, 0.0f, true, false,
     false, true, true},
    {"S01FantasyForestQuest1", "FAN_TUTORIAL_QUEST", Env::Fantasy, 0.4f, 45.0f, 0.5f, 0.4f, 20.0f, 20.0f, 0.0f, true,
     false, false, false, false},
    {"S02FantasyCaveQuest1", "FAN_CAVE01", Env::Fantasy, 0.45f, 45.0f, 0.15f, 0.5f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S05FantasyCity01", "FAN_CITY01", Env::Fantasy, 0.5f, 50.0f, 0.6f, 0.4f, 0.0f, 20.0f, 0.0f, true, false, false,
     false, false},
    {"S06FantasyCity02", "FAN_CITY02", Env::Fantasy, 0.4f, 45.0f, 0.6f, 0.35f, 0.0f, 20.0f, 0.0f, true, false, false,
     false, false},
    {"S07FantasyDungeon1", "FAN_DUNGEON01", Env::Fantasy, 0.4f, 45.0f, 0.4f, 0.8f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S08FantasyForestQuest3", "FAN_DARK_FOREST", Env::Fantasy, 0.4f, 45.0f, 0.4f, 0.6f, 10.0f, 20.0f, 0.0f, true,
     false, false, false, false},
    {"S09FantasyBanditCamp1", "FAN_BANDITCAMP1", Env::Fantasy, 0.45f, 45.0f, 0.6f, 0.4f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S10FantasyVikingVillage01", "FAN_VIK_CITY01", Env::Fantasy, 0.4f, 45.0f, 0.6f, 0.4f, 0.0f, 20.0f, 0.0f, true,
     false, true, false, false},
    {"S15FantasyGraveyard1", "FAN_GRAVEYARD01", Env::Fantasy, 0.4f, 45.0f, 0.6f, 0.4f, 10.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S16FantasyDungeonGraveyard", "FAN_DUNGEON_GRAVEYARD", Env::Fantasy, 0.4f, 45.0f, 0.4f, 0.8f, -5.0f, 20.0f, 0.0f,
     true, false, false, false, false},
    {"S30FantasyDwarfCamp1", "FAN_DWARF_CAMP1", Env::Fantasy, 0.45f, 45.0f, 0.6f, 0.4f, 20.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S31FantasyDwarfDungeon1", "FAN_DWARF_DUNGEON1", Env::Fantasy, 0.4f, 45.0f, 0.4f, 0.8f, 0.0f, 20.0f, 0.0f, true,
     false, false, false, false},
    {"S32FantasyDwarfForge1", "FAN_DWARF_FORGE1", Env::Fantasy, 0.4f, 45.0f, 0.4f, 0.8f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S33FantasyPathToBandits", "FAN_PATH_TO_BANDITS", Env::Fantasy, 0.4f, 45.0f, 0.5f, 0.4f, 20.0f, 20.0f, 0.0f, true,
     false, false, false, false},
    {"S34FantasyPathToVikings", "FAN_PATH_TO_VIKINGS", Env::Fantasy, 0.4f, 45.0f, 0.5f, 0.4f, 20.0f, 20.0f, 0.0f, true,
     false, false, false, false},
    {"S35FantasyPathToCity2", "FAN_PATH_TO_CITY2", Env::Fantasy, 0.4f, 45.0f, 0.5f, 0.4f, 20.0f, 20.0f, 0.0f, true,
     false, false, false, false},
    {"S36FantasyGoblinCamp", "FAN_GOBLIN_CAMP", Env::Fantasy, 0.45f, 45.0f, 0.5f, 0.4f, -5.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S01EndGameScene", "FAN_CITY01END", Env::Fantasy, 0.5f, 50.0f, 0.6f, 0.4f, 0.0f, 20.0f, 0.0f, true, false, false,
     true, false},
    {"S01SamuraiCity", "SAM_CITY", Env::Samurai, 0.5f, 45.0f, 0.45f, 0.5f, 0.0f, 20.0f, 0.0f, true, false, false, false,
     false},
    {"S02SamuraiVillage", "SAM_VILLAGE", Env::Samurai, 0.4f, 45.0f, 0.45f, 0.5f, 15.0f, 20.0f, 0.0f, true, false, false,
     false, false},
    {"S03SamuraiCave", "SAM_CAVE", Env::Samurai, 0.5f, 45.0f, 0.25f, 0.6f, 0.0f, 20.0f, 0.0f, true, false, false, false,
     false},
    {"S04SamuraiPathToTemple", "SAM_PATH_TO_TEMPLE", Env::Samurai, 0.4f, 45.0f, 0.45f, 0.5f, 15.0f, 20.0f, 0.0f, true,
     false, false, false, false},
    {"S05SamuraiTemple", "SAM_TEMPLE", Env::Samurai, 0.5f, 45.0f, 0.45f, 0.5f, 20.0f, 20.0f, 0.0f, true, false, false,
     false, false},
    {"S01PirateOpenWorld", "PIR_OPENWORLD", Env::Pirate, 0.35f, 40.0f, 0.6f, 0.3f, 10.0f, 20.0f, 0.0f, true, false,
     true, false, false},
    {"S02PirateSkullIsland", "PIR_SKULL_ISLAND", Env::Pirate, 0.45f, 45.0f, 0.3f, 0.6f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S03PirateFortDungeon", "PIR_FORT_DUNGEON", Env::Pirate, 0.4f, 45.0f, 0.4f, 0.8f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S04PirateUnderworld", "PIR_UNDERWORLD", Env::Pirate, 0.4f, 45.0f, 0.4f, 0.8f, 10.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S01WesternOpenWorld1", "WES_OPENWORLD1", Env::Western, 0.35f, 40.0f, 0.6f, 0.4f, 10.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S03WesternNativesCamp", "WES_NATIVES_CAMP", Env::Western, 0.35f, 40.0f, 0.6f, 0.4f, 0.0f, 20.0f, 0.0f, true,
     false, false, false, false},
    {"S20WesternOpenWorld2", "WES_OPENWORLD2", Env::Western, 0.35f, 40.0f, 0.6f, 0.4f, 10.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S21WesternMines1", "WES_MINES01", Env::Western, 0.45f, 45.0f, 0.4f, 0.8f, 0.0f, 20.0f, 0.0f, true, false, false,
     false, false},
    {"S01ModernOpenWorld", "MOD_OPENWORLD", Env::Modern, 0.35f, 40.0f, 0.6f, 0.4f, 30.0f, 50.0f, 0.0f, true, true,
     false, false, false},
    {"S02ModernOffice01", "MOD_OFFICE", Env::Modern, 0.35f, 35.0f, 0.6f, 0.4f, 0.0f, 20.0f, 0.0f, true, false, false,
     false, false},
    {"S03ModernGang01", "MOD_GANG", Env::Modern, 0.45f, 45.0f, 0.6f, 0.4f, 0.0f, 20.0f, 0.0f, true, false, false, false,
     false},
    {"S04ModernDocks", "MOD_DOCKS", Env::Modern, 0.45f, 45.0f, 0.6f, 0.4f, 10.0f, 20.0f, 0.0f, true, false, false,
     false, false},
    {"S10ModernBank01", "MOD_BANK", Env::Modern, 0.4f, 40.0f, 0.35f, 0.55f, 10.0f, 20.0f, 0.0f, true, false, false,
     false, false},
    {"S11ModernShop01", "MOD_SHOP", Env::Modern, 0.4f, 40.0f, 0.6f, 0.4f, 20.0f, 20.0f, 0.0f, true, false, false, false,
     false},
    {"S20ModernFarm01", "MOD_FARM", Env::Modern, 0.4f, 40.0f, 0.6f, 0.2f, 0.0f, 20.0f, 0.0f, true, false, false, false,
     false},
    {"S21ModernDungeon01", "MOD_FIRE_DUNGEON", Env::Fantasy, 0.45f, 45.0f, 0.25f, 0.5f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S22ModernIceCave", "MOD_ICE_CAVE", Env::Fantasy, 0.45f, 45.0f, 0.25f, 0.6f, 0.0f, 20.0f, 0.0f, true, false, false,
     false, false},
    {"S01PostApoOpenWorld", "POS_OPENWORLD", Env::PostApo, 0.4f, 45.0f, 0.4f, 0.5f, 20.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S02PostApoMilitary", "POS_MILITARY", Env::PostApo, 0.4f, 40.0f, 0.4f, 0.5f, 10.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S01SciFiBase", "SCI_BASE", Env::SciFi, 0.4f, 40.0f, 0.55f, 0.7f, 30.0f, 20.0f, 0.0f, false, false, false, false,
     false},
    {"S02SciFiPlanetAlien", "SCI_ALIEN_PLANET", Env::SciFi, 0.4f, 45.0f, 0.6f, 0.8f, 10.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S03SciFiDungeon", "SCI_DUNGEON", Env::SciFi, 0.4f, 40.0f, 0.55f, 0.7f, 30.0f, 20.0f, 0.0f, false, false, false,
     false, false},
    {"S04SciFiPlanetBase", "SCI_CORP_PLANET", Env::SciFi, 0.4f, 45.0f, 0.6f, 0.4f, 10.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S05SciFiCity", "SCI_CITY", Env::SciFi, 0.4f, 45.0f, 0.55f, 1.3f, 20.0f, 20.0f, 1.0f, true, false, false, false,
     false},
    {"S01DarknessDungeon01", "DAR_DUNGEON1", Env::Darkness, 0.45f, 45.0f, 0.4f, 0.8f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S02DarknessDungeon02", "DAR_DUNGEON2", Env::Darkness, 0.45f, 45.0f, 0.4f, 0.8f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    {"S03DarknessDungeon03", "DAR_DUNGEON3", Env::Darkness, 0.45f, 45.0f, 0.4f, 0.8f, 0.0f, 20.0f, 0.0f, true, false,
     false, false, false},
    // No location record names this one, so nothing navigates to it.
    {"S25FantasyDungeon3", "XXX", Env::Fantasy, 0.4f, 45.0f, 0.4f, 0.8f, -5.0f, 20.0f, 0.0f, true, false, false, false,
     false},
});

}  // namespace

// Gives a view and not a copy: the span carries the address of the first row and the row count,
// both taken from the array, so callers see an added row without further change. The table is
// constexpr and so exists before any constructor runs; ScriptedLocationScene relies on it while it
// is being built, matching its class name against SceneClass. The class names are distinct, so
// that walk finds at most one row whatever the order: "S05FantasyCity01" leads to "FAN_CITY01".
std::span<const LocationSceneInfo> LocationScenes::All() { return kLocations; }

// Null is a normal answer that callers have to test: LocationGameScene::Awake logs it and plays on
// the defaults, and CompleteOnArrival leaves the current era as it was. An empty id gives null
// too, since no row has one. The caller may keep the pointer but does not own it, as with row_.
// For example, "MOD_OPENWORLD" gives the row with a far-clip extra of 30, or 50 while driving, and
// with vehicles on.
const LocationSceneInfo* LocationScenes::Find(std::string_view sceneLocationId) {
    // The rows are not sorted by id, so this is a scan from the first row and a binary search
    // would miss entries. Comparing a string_view with a C string compares the characters, not the
    // addresses, over the full length and with case: "FAN_CITY01" finds the S05FantasyCity01 row
    // and not the one for "FAN_CITY01END", which has its actions disabled. The first match wins,
    // so ids must stay distinct; a repeated id would leave its later row reachable through All()
    // but not through Find().
    auto it = std::find_if(kLocations.begin(), kLocations.end(),
                           [&](const LocationSceneInfo& row) { return sceneLocationId == row.SceneLocationId; });
    // The end iterator refers to no row, so it has to be ruled out before the dereference. Taking
    // the address of the dereferenced iterator gives a plain pointer into the table itself,
    // whether the library's array iterator is a raw pointer or a class. Nothing is copied: two
    // lookups of one id return the same address.
    return it == kLocations.end() ? nullptr : &*it;
}

}  // namespace kvl
