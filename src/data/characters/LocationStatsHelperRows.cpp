/*
 * Holds the population of each location as code: one builder function per population, and a table
 * that ties groups of location ids to these builders. ApplyLocationRows searches the table for the
 * id, copies the ids of the whole group into the record and runs the builder, which appends
 * regions, guard groups and vehicle groups through the small helpers at the top. All ids of a
 * group therefore get the same rows. The builders only append and keep no state, so the record
 * passed in should start empty.
 */
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "data/characters/LocationStatsHelper.h"

namespace kvl {

namespace {

using C = ZTConsts::CharacterTypes;
using V = ZTConsts::CharacterVariants;
using Veh = ZTConsts::VehicleTypes;
using CharPool = std::vector<TypeSpawnPct<C>>;
using VehiclePool = std::vector<TypeSpawnPct<Veh>>;

// The optional parts of a region row, added to the region just appended.
class RegionRow {
public:
    // Keeps a plain reference and owns nothing. It stays valid as long as the record's region list
    // holds the region, and the rows below use it only within the statement that creates it.
    explicit RegionRow(RegionCharsInfo& region) : region_(region) {}

    /// Tops the region up when at most `at` are alive, until `total` were created.
    RegionRow& Refill(int at, int total) {
        // The row's own count is untouched: a row of 6 with Refill(4, 10) keeps QtyMin and QtyMax
        // at 6 and gets 4 and 10 here. A row without this call leaves both fields at their
        // defaults.
        region_.QtySpawnMore = at;
        region_.QtyTotal = total;
        return *this;
    }
    /// One extra character of this type and variant at the region's boss spot on every filling.
    RegionRow& Leader(C type, V variant) {
        // The leader comes on top of the row's count and does not enter the pool, so a row of 5
        // with a leader stands for six characters.
        region_.LeaderType = type;
        region_.LeaderVariant = variant;
        return *this;
    }

private:
    // Being a reference, it makes every chained call write to the same region that the record
    // already holds.
    RegionCharsInfo& region_;
};

// Every row states one count; the spawners draw between QtyMin and QtyMax, so both get it.
RegionRow Region(LocationCharsInfo& info, std::string type, CharPool pool, int count) {
    // The region is held by shared pointer, so the reference returned below points at the object
    // itself and not at a slot of the list. Later rows may make the list grow without disturbing
    // it.
    auto region = std::make_shared<RegionCharsInfo>();
    region->RegionType = std::move(type);
    region->CharTypes = std::move(pool);
    region->QtyMin = count;
    region->QtyMax = count;
    // The pointer is copied rather than moved, because the last line still reads through the local
    // one. Labels are not checked for duplicates: a repeated one would simply add a second region.
    info.Regions.push_back(region);
    return RegionRow(*region);
}

// Adds one group for one alert level. The level is neither checked nor merged, so two calls with
// the same level leave two groups in the list.
void Guards(LocationCharsInfo& info, int alertLevel, CharPool pool, int count) {
    auto group = std::make_shared<LocationGuardsCharInfo>();
    group->AlertLevel = alertLevel;
    group->CharTypes = std::move(pool);
    group->QtyMin = count;
    group->QtyMax = count;
    info.GuardsChars.push_back(group);
}

// Works like Guards but fills a separate list, so a level can have guards on foot and no vehicles.
void Vehicles(LocationCharsInfo& info, int alertLevel, VehiclePool pool, int count) {
    auto group = std::make_shared<LocationGuardsVehicleInfo>();
    group->AlertLevel = alertLevel;
    group->VehicleTypes = std::move(pool);
    group->QtyMin = count;
    group->QtyMax = count;
    info.GuardsVehicles.push_back(group);
}

// The usual guards of a settlement: one type, 2, 3, 4, 6 and 8 of them for wanted levels 1 to 5.
void StandardLadder(LocationCharsInfo& info, C type) {
    // The array needs one entry for each level the loop visits: level 1 reads counts[0], which is
    // 2, and level 5 reads counts[4], which is 8. Adding a level means changing both the array and
    // the loop bound.
    const int counts[] = {2, 3, 4, 6, 8};
    for (int level = 1; level <= 5; ++level) Guards(info, level, {{type, 1}}, counts[level - 1]);
}

// One function per population, named after its first location id; the rows are in the order the readers see.

// ---- Underworld hub ----

void UworldStart(LocationCharsInfo& r) { Region(r, "GHOUL", {{C::UnderworldGhoul, 1}}, 3); }

// ---- Fantasy ----

void FanCity01(LocationCharsInfo& r) {
    // A pool entry is a type, its weight and, where a third value is given, a variant. Equal
    // weights, as here, favour neither type.
    Region(r, "PEASANT", {{C::FantasyTownPeasant, 1}, {C::FantasyCharPeasant, 1}}, 2);
    Region(r, "CITIZEN", {{C::FantasyTownCitizen, 1}, {C::FantasyCharCitizen, 1}}, 2);
    // One type can appear twice in a pool with different variants. The next row names no variant
    // and so keeps the entry's default.
    Region(r, "KNIGHT_WAR", {{C::FantasyKnight, 1, V::warrior}, {C::FantasyKnight, 1, V::warrior2}}, 2);
    Region(r, "KNIGHT", {{C::FantasyKnight, 1}}, 2);
    Region(r, "GUARD", {{C::FantasyTownGuard, 1}}, 2);
    // The chief is extra, so this region stands for seven skeletons, against six characters in the
    // row after it.
    Region(r, "SIDE_ENEMIES_1", {{C::FantasySkeleton, 1}}, 6).Leader(C::FantasySkeleton, V::chief);
    Region(r, "SIDE_ENEMIES_2", {{C::FantasyUndeadSlave, 1}}, 6);
    // Written out level by level because StandardLadder takes a single type. The counts are the
    // same 2, 3, 4, 6 and 8, but from level 2 knights join in, with weights of 2 to 1, 3 to 2, 4
    // to 2 and finally 4 to 4.
    Guards(r, 1, {{C::FantasyTownGuard, 1}}, 2);
    Guards(r, 2, {{C::FantasyTownGuard, 2}, {C::FantasyKnight, 1}}, 3);
    Guards(r, 3, {{C::FantasyTownGuard, 3}, {C::FantasyKnight, 2}}, 4);
    Guards(r, 4, {{C::FantasyTownGuard, 4}, {C::FantasyKnight, 2}}, 6);
    Guards(r, 5, {{C::FantasyTownGuard, 4}, {C::FantasyKnight, 4}}, 8);
}

void FanTutorialQuest(LocationCharsInfo& r) { Region(r, "NATURE", {{C::FantasyPolyNature1, 1}}, 3); }

void FanCave01(LocationCharsInfo& r) {
    Region(r, "GOBLINS", {{C::FantasyGoblin, 1}}, 4);
    Region(r, "BOSS", {{C::FantasyOrcBoss, 1}}, 1);
}

void FanPathToBandits(LocationCharsInfo& r) {
    Region(r, "GOBLINS", {{C::FantasyGoblin, 1}}, 6);
    // Same type and count as the row above; only the refill values differ, so the two need
    // separate labels.
    Region(r, "GOBLINS_REFILL", {{C::FantasyGoblin, 1}}, 6).Refill(4, 10);
    Region(r, "ORC", {{C::FantasyOrc, 1}}, 1);
    Region(r, "BANDITS1", {{C::FantasyBanditM, 1}, {C::FantasyBanditF, 1}}, 6);
    // Five bandits and a chief make six, as many as the plain bandit row above. The leader is
    // always the male type, although the pool mixes both.
    Region(r, "BANDITS1_CHIEF", {{C::FantasyBanditM, 1}, {C::FantasyBanditF, 1}}, 5)
        .Leader(C::FantasyBanditM, V::chief);
    // Here the chief is the pool's only entry and the count is 1, so it appears alone. Leader is
    // for a chief who comes with a group.
    Region(r, "MINIBOSS", {{C::FantasyGoblin, 1, V::chief}}, 1);
}

void FanDungeon01(LocationCharsInfo& r) {
    Region(r, "SKELETON", {{C::FantasySkeleton, 1}}, 6);
    Region(r, "MINIBOSS", {{C::FantasySkeleton, 1, V::chief}}, 1);
    Region(r, "BOSS", {{C::FantasyFortGolemBoss, 1}}, 1);
}

void FanPathToVikings(LocationCharsInfo& r) {
    Region(r, "PEASANT", {{C::FantasyVikingPeasant, 1}}, 2);
    Region(r, "WARRIOR", {{C::FantasyVikingWarrior, 1}}, 2);
    Region(r, "WARRIOR_KILL1", {{C::FantasyVikingWarrior, 1}}, 6);
    // The label does not decide who appears, only the pool does: this region holds an ice goblin
    // in its second chief variant, and the bandits' boss below is a troll type.
    Region(r, "BEAR_BOSS", {{C::FantasyIceGoblin, 1, V::chief2}}, 1);
    Region(r, "GOBLINS", {{C::FantasyGoblin, 1}}, 6);
    Region(r, "ORC", {{C::FantasyOrc, 1}}, 1);
    Region(r, "ICE_GOBLINS", {{C::FantasyIceGoblin, 1}}, 7);
    Region(r, "ICE_GOBLINS_BOSS", {{C::FantasyIceGoblin, 1, V::chief}}, 1);
    Region(r, "BANDITS1", {{C::FantasyBanditM, 1}, {C::FantasyBanditF, 1}}, 5);
    Region(r, "BANDITS_BOSS", {{C::FantasyTrollBoss, 1}}, 1);
    // The ladder uses the same type as the warrior regions above, so guards and residents are
    // drawn from one character type.
    StandardLadder(r, C::FantasyVikingWarrior);
}

void FanPathToCity2(LocationCharsInfo& r) {
    Region(r, "GOBLINS", {{C::FantasyCampGoblin, 1}}, 6);
    Region(r, "GOBLINS_REFILL", {{C::FantasyCampGoblin, 1}}, 6).Refill(4, 10);
    // One goblin from the pool plus the leader, so two characters, with the leader told apart by
    // its variant.
    Region(r, "TROLL", {{C::FantasyCampGoblin, 1}}, 1).Leader(C::FantasyCampGoblin, V::warrior2);
    Region(r, "KNIGHT_WAR", {{C::FantasyKnight, 1, V::warrior}, {C::FantasyKnight, 1, V::warrior2}}, 4);
    Region(r, "KNIGHT", {{C::FantasyKnight, 1}}, 4);
    // The two nature regions use different types, and each leader repeats the type of its own
    // pool.
    Region(r, "NATURE1", {{C::FantasyPolyNature1, 1}}, 6).Leader(C::FantasyPolyNature1, V::chief);
    Region(r, "NATURE2", {{C::FantasyPolyNature2, 1}}, 6).Leader(C::FantasyPolyNature2, V::chief);
}

void FanDarkForest(LocationCharsInfo& r) {
    Region(r, "SKELETON", {{C::FantasySkeleton, 1}}, 6);
    Region(r, "NATURE", {{C::FantasyPolyAnimals1, 1}}, 6);
    // Five and a leader add up to the six of the row above, so both regions are the same size.
    Region(r, "NATURE_LEADER", {{C::FantasyPolyAnimals1, 1}}, 5).Leader(C::FantasyPolyAnimals1, V::chief);
    Region(r, "BOSS", {{C::FantasyUndeadKnightBoss, 1}}, 1);
}

void FanGraveyard01(LocationCharsInfo& r) { Region(r, "ENEMIES", {{C::FantasyGhost, 1}}, 5); }

void FanDungeonGraveyard(LocationCharsInfo& r) {
    Region(r, "SKELETON", {{C::FantasySkeleton, 1}}, 6);
    // Again five plus one: the chief replaces a sixth skeleton instead of making the group larger.
    Region(r, "SKELETON_CHIEF", {{C::FantasySkeleton, 1}}, 5).Leader(C::FantasySkeleton, V::chief);
    Region(r, "BOSS", {{C::FantasyRockGolemBoss, 1}}, 1);
}

void FanDwarfCamp1(LocationCharsInfo& r) {
    Region(r, "PEASANT", {{C::FantasyDwarfPeasant, 1}}, 4);
    Region(r, "GUARD", {{C::FantasyDwarfGuard, 1}}, 4);
    Region(r, "NOMADS", {{C::FantasyNomad, 1}}, 6);
    // This chief is a character type of its own, so it needs neither a variant nor a leader entry.
    Region(r, "NOMADS_CHIEF", {{C::FantasyNomadChief, 1}}, 1);
    StandardLadder(r, C::FantasyDwarfGuard);
}

void FanDwarfDungeon1(LocationCharsInfo& r) {
    Region(r, "WARRIOR", {{C::FantasyDwarfWarrior, 1}}, 6);
    // The small boss and the boss are separate types in separate regions, so each can be placed on
    // its own.
    Region(r, "MINIBOSS", {{C::FantasyDwarfMiniBoss, 1}}, 1);
    Region(r, "BOSS", {{C::FantasyMechGolemBoss, 1}}, 1);
}

// ---- Samurai ----

void SamCity(LocationCharsInfo& r) {
    Region(r, "PEASANT", {{C::SamuraiPeasant, 1}}, 4);
    Region(r, "GEISHA", {{C::SamuraiGeisha, 1}}, 2);
    Region(r, "GUARD", {{C::SamuraiGuard, 1}}, 2);
    Region(r, "BOSS", {{C::FantasyWitchBoss, 1}}, 2);
    // These two regions use types from the fantasy set; a pool may mix sets freely, since all
    // types belong to one enum.
    Region(r, "WOLF", {{C::FantasyPolyAnimals2, 1}}, 6);
    Region(r, "SPIDER", {{C::FantasyPolyAnimals3, 1}}, 6).Leader(C::FantasyPolyAnimals3, V::chief);
    StandardLadder(r, C::SamuraiGuard);
}

void SamCave(LocationCharsInfo& r) {
    // The mixed pool gives both enemy types equal weight. The next two rows offer each type alone,
    // for places where the mix is not wanted.
    Region(r, "ENEMIES", {{C::SamuraiBadWarrior, 1}, {C::SamuraiBadNinja, 1}}, 5);
    Region(r, "WARRIOR", {{C::SamuraiBadWarrior, 1}}, 5);
    Region(r, "NINJA", {{C::SamuraiBadNinja, 1}}, 5);
    Region(r, "BOSS_HUMAN", {{C::SamuraiBadBossHuman, 1}}, 1);
    Region(r, "BOSS_DEMON", {{C::SamuraiBadBossDemon, 1}}, 1);
}

// ---- Pirate ----

void PirOpenworld(LocationCharsInfo& r) {
    Region(r, "PEASANT", {{C::PiratePeasant, 1}}, 4);
    Region(r, "PIRATE", {{C::PiratePirateSoldier, 1}}, 4);
    Region(r, "PIRATE_DUNGEON", {{C::PiratePirateSoldier, 1}}, 5);
    Region(r, "ENGLISH", {{C::PirateEnglishSoldier, 1}}, 3);
    // The same skeleton type fills this row and the next, with 5 and 6 characters, so a change to
    // one leaves the other as it is.
    Region(r, "SKELETON", {{C::PirateSkeleton, 1}}, 5);
    Region(r, "SIDE_ENEMIES_1", {{C::PirateSkeleton, 1}}, 6);
    Region(r, "BOSS_LICH", {{C::PirateBossDarknessLich, 1}}, 1);
    Region(r, "BOSS_CAPTAIN", {{C::PirateBossCaptain, 1}}, 1);
    Region(r, "UNDEAD", {{C::FantasyUndeadSlave, 1}}, 5);
    Region(r, "BOSS_DEMON", {{C::FantasyBossAzuraDemon, 1}}, 1);
    // The guards are the soldiers of the "ENGLISH" region; the pirate type appears in no guard
    // group.
    StandardLadder(r, C::PirateEnglishSoldier);
}

void PirUnderworld(LocationCharsInfo& r) {
    Region(r, "UNDEAD", {{C::FantasyUndeadSlave, 1}}, 5);
    Region(r, "BOSS", {{C::FantasyBossAzura, 1}}, 1);
}

// ---- Western ----

void WesOpenworld1(LocationCharsInfo& r) {
    // The weights add up to 13, so a cowboy has 3 parts in 13 and each peasant type has 5.
    Region(r, "PEASANT", {{C::WesternCityPeasant, 5}, {C::WesternFrontierPeasant, 5}, {C::WesternCowboy, 3}}, 3);
    Region(r, "COWBOY", {{C::WesternCowboy, 1}}, 3);
    Region(r, "SOLDIER", {{C::WesternSoldier, 1}}, 3);
    // Twice the size of the plain soldier region, and the only row of this population that is
    // refilled.
    Region(r, "SOLDIER_REFILL", {{C::WesternSoldier, 1}}, 6).Refill(3, 10);
    Region(r, "MEX_PEASANT", {{C::WesternMexicanPeasant, 1}}, 3);
    Region(r, "MEX_WARRIOR", {{C::WesternMexicanWarrior, 1}}, 3);
    Region(r, "NATIVE_PEA", {{C::WesternNativePeasant, 1}}, 3);
    Region(r, "NATIVE_WAR", {{C::WesternNativeWarrior, 1}}, 3);
    Region(r, "MINER", {{C::WesternMiner, 1}}, 2);
    Region(r, "BANDIT", {{C::WesternBandit, 1}}, 4);
    Region(r, "CASEY_ENEMIES", {{C::FantasyDesertCreatures, 1}}, 6);
    Region(r, "BOSS_CAPTAIN", {{C::WesternBossCaptain, 1}}, 1);
    Region(r, "BOSS_BANDIT", {{C::WesternBossBandit, 1}}, 1);
    Region(r, "BOSS_CASEY", {{C::FantasyBossCasey, 1}}, 1);
    // Cowboys also appear in two of the regions above, so this type serves both as residents and
    // as guards.
    StandardLadder(r, C::WesternCowboy);
}

// ---- Modern ----

void ModOpenworld(LocationCharsInfo& r) {
    // The weights add up to 13, of which the police officer has 1. With a count of 1, a filling
    // places a single pedestrian.
    Region(r, "PEDESTRIAN",
           {{C::ModernTownNormal, 5}, {C::ModernCityNormal, 5}, {C::ModernCityBusiness, 2}, {C::ModernPoliceStd, 1}},
           1);
    Region(r, "CITY", {{C::ModernCityNormal, 1}}, 3);
    Region(r, "BUSINESS", {{C::ModernCityBusiness, 1}}, 3);
    Region(r, "TOWN", {{C::ModernTownNormal, 1}}, 3);
    Region(r, "BAD_GUY_REFILL", {{C::ModernGangBadGuys, 1}}, 4).Refill(2, 8);
    Region(r, "BAD_GUY", {{C::ModernGangBadGuys, 1}}, 6);
    Region(r, "LAB_WORKER", {{C::ModernGangLabWorkers, 1}}, 4);
    // Both entries name a variant, so neither type appears here in its default one. With equal
    // weights the eight are drawn from both alike.
    Region(r, "SIDE_ENEMIES_1", {{C::PostApoZombieNormal, 1, V::warrior2}, {C::PostApoCityZombie, 1, V::warrior}}, 8);
    // The numbers are lower than the standard ladder at the top: 5 and 7 for levels 4 and 5
    // instead of 6 and 8. The mix changes as well: standard police leave after level 3, and the
    // SWAT weight grows from 2 to 3 against 1 for the FBI.
    Guards(r, 1, {{C::ModernPoliceStd, 1}}, 2);
    Guards(r, 2, {{C::ModernPoliceStd, 1}}, 3);
    Guards(r, 3, {{C::ModernPoliceStd, 1}, {C::ModernPoliceFbi, 1}}, 4);
    Guards(r, 4, {{C::ModernPoliceFbi, 1}, {C::ModernPoliceSwat, 2}}, 5);
    Guards(r, 5, {{C::ModernPoliceFbi, 1}, {C::ModernPoliceSwat, 3}}, 7);
    // Vehicles start at level 2, so level 1 brings guards on foot only. The count is the level
    // minus 1, from 1 up to 4, and this is the only population with vehicle groups.
    Vehicles(r, 2, {{Veh::ModernPoliceNormal01, 1}}, 1);
    Vehicles(r, 3, {{Veh::ModernPoliceNormal01, 1}, {Veh::ModernPoliceSpecial01, 1}}, 2);
    Vehicles(r, 4, {{Veh::ModernPoliceSpecial01, 1}, {Veh::ModernPoliceSwat01, 1}}, 3);
    Vehicles(r, 5, {{Veh::ModernPoliceSpecial01, 1}, {Veh::ModernPoliceSwat01, 1}}, 4);
}

void ModGang(LocationCharsInfo& r) {
    Region(r, "BAD_GUY", {{C::ModernGangBadGuys, 1}}, 5);
    // The three refill rows share type and count and differ only in their limits: 2 and 10, 2 and
    // 6, 3 and 8. Merging them would lose those differences.
    Region(r, "BAD_GUY_REFILL", {{C::ModernGangBadGuys, 1}}, 4).Refill(2, 10);
    Region(r, "BAD_GUY_REFILL2", {{C::ModernGangBadGuys, 1}}, 4).Refill(2, 6);
    Region(r, "BAD_GUY_REFILL3", {{C::ModernGangBadGuys, 1}}, 4).Refill(3, 8);
    Region(r, "LAB_WORKER", {{C::ModernGangLabWorkers, 1}}, 3);
    Region(r, "MINIBOSS", {{C::ModernGangBoss1, 1}}, 1);
}

void ModDocks(LocationCharsInfo& r) {
    Region(r, "BAD_GUY", {{C::ModernGangBadGuys, 1}}, 5);
    // Three regions of one character each, and not one pool of three, so that each boss is certain
    // to have its own place.
    Region(r, "BOSS1", {{C::FantasyGolemFire, 1}}, 1);
    Region(r, "BOSS2", {{C::FantasyGolemForest, 1}}, 1);
    Region(r, "BOSS3", {{C::FantasyGolemDesert, 1}}, 1);
}

void ModOffice(LocationCharsInfo& r) { Region(r, "OFFICE", {{C::ModernOfficeNormal, 1}}, 1); }

void ModFarm(LocationCharsInfo& r) {
    Region(r, "BAD_GUY", {{C::ModernGangBadGuys, 1}}, 5);
    Region(r, "BAD_GUY_REFILL", {{C::ModernGangBadGuys, 1}}, 4).Refill(2, 10);
    Region(r, "BAD_GUY_REFILL2", {{C::ModernGangBadGuys, 1}}, 4).Refill(2, 6);
    Region(r, "FARM", {{C::ModernFarmNormal, 1}}, 3);
    // The boss's helpers are a region of their own with a refill, so the boss row below stays at a
    // single character.
    Region(r, "BOSS_ENEMIES", {{C::ModernGangBadGuys, 1}}, 6).Refill(3, 10);
    Region(r, "BOSS", {{C::ModernGangBoss2, 1}}, 1);
    Region(r, "BOSSWOLF", {{C::FantasyWarewolf, 1}}, 1);
}

void ModIceCave(LocationCharsInfo& r) {
    Region(r, "ICE", {{C::FantasyIceAnimals, 1}}, 5);
    Region(r, "BOSS", {{C::FantasyGolemIce, 1}}, 1);
}

void ModBank(LocationCharsInfo& r) {
    Region(r, "OFFICE", {{C::ModernOfficeNormal, 1}}, 1);
    // A refilled row with a higher total than the others, 15; the shop below repeats the same
    // numbers.
    Region(r, "ENEMIES", {{C::ModernSwatBadGuys, 1}}, 7).Refill(4, 15);
}

void ModShop(LocationCharsInfo& r) { Region(r, "ENEMIES", {{C::ModernSwatBadGuys, 1}}, 7).Refill(4, 15); }

void ModFireDungeon(LocationCharsInfo& r) {
    Region(r, "FIRE", {{C::FantasyFireCreatures, 1}}, 5);
    // The two leader regions differ only in the leader's variant. Each stands for six characters,
    // one more than the plain row above.
    Region(r, "FIRE_LEADER1", {{C::FantasyFireCreatures, 1}}, 5).Leader(C::FantasyFireCreatures, V::chief);
    Region(r, "FIRE_LEADER2", {{C::FantasyFireCreatures, 1}}, 5).Leader(C::FantasyFireCreatures, V::chief2);
    Region(r, "BOSS_ENEMIES", {{C::FantasyUndeadSlave, 1}}, 5);
    Region(r, "BOSS", {{C::FantasyBossSigmanduras, 1}}, 1);
}

// ---- Post-apocalyptic ----

void PosOpenworld(LocationCharsInfo& r) {
    // No guard groups are added here, so both guard lists of the record stay as they were created.
    Region(r, "GOOD_GUYS", {{C::PostApoGoodGuys, 1}}, 4);
    Region(r, "BAD_GUYS", {{C::PostApoBadGuys, 1}}, 5);
    Region(r, "ZOMBIE", {{C::PostApoZombieNormal, 1}}, 6);
    Region(r, "GIANT", {{C::PostApoWastelandGiant, 1}}, 1);
    Region(r, "BAD_GUYS_BOSS", {{C::PostApoBadBoss, 1}}, 1);
}

void PosMilitary(LocationCharsInfo& r) {
    Region(r, "ZOMBIE", {{C::PostApoZombieNormal, 1}}, 8);
    Region(r, "GIANT", {{C::PostApoWastelandGiant, 1}}, 1);
    // A boss type of its own, separate from the eight ordinary zombies and the giant.
    Region(r, "ZOMBIE_BOSS", {{C::PostApoZombieBossBrute, 1}}, 1);
}

// ---- Science fiction ----

void SciBase(LocationCharsInfo& r) { Region(r, "SPACE", {{C::SciFiSpaceBase, 1}}, 1); }

void SciAlienPlanet(LocationCharsInfo& r) {
    Region(r, "ALIEN", {{C::SciFiPolyAliens, 1}}, 6);
    Region(r, "BOSS1", {{C::SciFiAlienBoss1, 1}}, 1);
    Region(r, "BOSS2", {{C::SciFiAlienBoss2, 1}}, 1);
}

void SciDungeon(LocationCharsInfo& r) {
    // Despite its label, this region is filled with space soldiers; the pool is what counts.
    Region(r, "ALIEN", {{C::SciFiSpaceSoldiers, 1}}, 5);
    Region(r, "SOLDIERS", {{C::SciFiWorldsSoldiers, 1}}, 5);
}

void SciCorpPlanet(LocationCharsInfo& r) {
    Region(r, "SOLDIERS", {{C::SciFiWorldsSoldiers, 1}}, 5);
    Region(r, "TURRETS", {{C::SciFiSpaceTurrets, 1}}, 1);
    Region(r, "BOSS", {{C::SciFiMech3, 1}}, 1);
}

void SciCity(LocationCharsInfo& r) {
    Region(r, "PEDESTRIAN", {{C::SciFiCityPedestrian, 1}}, 5);
    Region(r, "ROBOTS", {{C::SciFiCitySoldiers, 1}}, 6);
    // Told apart by its variant and drawn from a different type than the robots above, so it is a
    // region of one and not a leader of that row.
    Region(r, "ROBOT_LEADER", {{C::SciFiSpaceAllies, 1, V::warrior2}}, 1);
    Region(r, "BOSS1", {{C::SciFiMech1, 1}}, 1);
    Region(r, "BOSS2", {{C::SciFiMech2, 1}}, 1);
}

// ---- Darkness ----

void DarDungeon1(LocationCharsInfo& r) {
    Region(r, "DEMONS", {{C::FantasyDemonCreatures, 1}}, 5);
    // Each boss has its own label and a count of 1, so neither can take the other's place.
    Region(r, "BOSS1", {{C::FantasyCharonBoss, 1}}, 1);
    Region(r, "BOSS2", {{C::FantasyHecateBoss, 1}}, 1);
}

void DarDungeon2(LocationCharsInfo& r) {
    Region(r, "DEMONS", {{C::FantasyDemonCreatures, 1}}, 5);
    Region(r, "DEMONS2", {{C::FantasyDemonSkeletons, 1}}, 5);
    Region(r, "UNDEAD", {{C::FantasyUndeadSlave, 1}}, 5);
    Region(r, "MINIBOSS", {{C::FantasyDarkDemonBoss, 1}}, 1);
    Region(r, "BOSS", {{C::FantasyStheno, 1}}, 1);
}

void DarDungeon3(LocationCharsInfo& r) {
    Region(r, "DEMONS", {{C::FantasyDemonCreatures, 1}}, 5);
    Region(r, "DARKDEMON", {{C::FantasyDarkFantasy, 1}}, 5);
    Region(r, "SOULS", {{C::FantasyTormentedSoul, 1}}, 5);
    // The two small bosses are one type in two variants. A single pool with a count of 2 could
    // draw the same variant twice.
    Region(r, "MINIBOSS1", {{C::SciFiWorldsAliens, 1, V::warrior}}, 1);
    Region(r, "MINIBOSS2", {{C::SciFiWorldsAliens, 1, V::warrior2}}, 1);
    Region(r, "BOSS", {{C::FantasyMephisto, 1}}, 1);
    Region(r, "BOSS2", {{C::FantasyMephistoHuman, 1}}, 1);
}

// ---- Test locations ----

void Test(LocationCharsInfo& r) {
    // One region for each golem type, so that all four are present together.
    Region(r, "GOLEM1", {{C::FantasyGolemForest, 1}}, 1);
    Region(r, "GOLEM2", {{C::FantasyGolemIce, 1}}, 1);
    Region(r, "GOLEM3", {{C::FantasyGolemFire, 1}}, 1);
    Region(r, "GOLEM4", {{C::FantasyGolemDesert, 1}}, 1);
    Region(r, "ANIMALS3", {{C::FantasyPolyAnimals3, 1}}, 5);
    Region(r, "ICE_GOBLINS", {{C::FantasyIceGoblin, 1}}, 7);
    Region(r, "ICE_ANIMALS", {{C::FantasyIceAnimals, 1}}, 7);
    Region(r, "BANDITS1", {{C::FantasyBanditM, 1}}, 6);
    Region(r, "SKELETON", {{C::FantasySkeleton, 1}}, 5);
    Region(r, "MINIBOSS", {{C::FantasySkeleton, 1, V::chief}}, 1);
    Region(r, "BOSS", {{C::FantasyOrcBoss, 1}}, 1);
    Region(r, "BOSS_7", {{C::FantasyFortGolemBoss, 1}}, 1);
}

void Test2(LocationCharsInfo& r) { Region(r, "DEF", {{C::FantasySkeleton, 1}}, 8); }

// The locations sharing one population, in the order the record lists them.
struct LocationRows {
    // The views point at string literals, which live as long as the program, so no copies are
    // needed.
    std::vector<std::string_view> ids;
    // A plain function pointer that is called without a check, so each table entry must name a
    // builder.
    void (*build)(LocationCharsInfo&);
};

// The vectors inside are built when the program starts, so lookups must not run from another
// file's static initialisers. To add a population, define its builder above and list its ids here;
// to share an existing one, add the id to its group.
const LocationRows Rows[] = {
    {{"UWORLD_START", "UWORLD_BASE", "UWORLD_BASE2"}, UworldStart},
    {{"FAN_CITY01", "FAN_CITY02", "FAN_HORSECHASE1", "FAN_CITY01END"}, FanCity01},
    {{"FAN_TUTORIAL_QUEST"}, FanTutorialQuest},
    {{"FAN_CAVE01"}, FanCave01},
    {{"FAN_PATH_TO_BANDITS", "FAN_BANDITCAMP1"}, FanPathToBandits},
    {{"FAN_DUNGEON01"}, FanDungeon01},
    {{"FAN_PATH_TO_VIKINGS", "FAN_VIK_CITY01"}, FanPathToVikings},
    {{"FAN_PATH_TO_CITY2", "FAN_GOBLIN_CAMP"}, FanPathToCity2},
    {{"FAN_DARK_FOREST"}, FanDarkForest},
    {{"FAN_GRAVEYARD01"}, FanGraveyard01},
    {{"FAN_DUNGEON_GRAVEYARD"}, FanDungeonGraveyard},
    {{"FAN_DWARF_CAMP1"}, FanDwarfCamp1},
    {{"FAN_DWARF_DUNGEON1", "FAN_DWARF_FORGE1"}, FanDwarfDungeon1},
    {{"SAM_CITY", "SAM_VILLAGE", "SAM_PATH_TO_TEMPLE", "SAM_TEMPLE"}, SamCity},
    {{"SAM_CAVE"}, SamCave},
    {{"PIR_OPENWORLD", "PIR_SKULL_ISLAND", "PIR_FORT_DUNGEON"}, PirOpenworld},
    {{"PIR_UNDERWORLD"}, PirUnderworld},
    {{"WES_OPENWORLD1", "WES_DESERT_STORM", "WES_NATIVES_CAMP", "WES_OPENWORLD2", "WES_MINES01"}, WesOpenworld1},
    {{"MOD_OPENWORLD"}, ModOpenworld},
    {{"MOD_GANG"}, ModGang},
    {{"MOD_DOCKS"}, ModDocks},
    {{"MOD_OFFICE"}, ModOffice},
    {{"MOD_FARM"}, ModFarm},
    {{"MOD_ICE_CAVE"}, ModIceCave},
    {{"MOD_BANK"}, ModBank},
    {{"MOD_SHOP"}, ModShop},
    {{"MOD_FIRE_DUNGEON"}, ModFireDungeon},
    {{"POS_OPENWORLD"}, PosOpenworld},
    {{"POS_MILITARY"}, PosMilitary},
    {{"SCI_BASE"}, SciBase},
    {{"SCI_ALIEN_PLANET"}, SciAlienPlanet},
    {{"SCI_DUNGEON"}, SciDungeon},
    {{"SCI_CORP_PLANET"}, SciCorpPlanet},
    {{"SCI_CITY"}, SciCity},
    {{"DAR_DUNGEON1"}, DarDungeon1},
    {{"DAR_DUNGEON2"}, DarDungeon2},
    {{"DAR_DUNGEON3"}, DarDungeon3},
    {{"TEST"}, Test},
    {{"TEST2"}, Test2},
};

}  // namespace

bool LocationStatsHelper::ApplyLocationRows(std::string_view locationId, LocationCharsInfo& info) {
    // A linear search in which the first match wins: an id listed in two groups would get the rows
    // of the earlier one.
    for (const LocationRows& rows : Rows) {
        for (std::string_view id : rows.ids) {
            if (id != locationId) continue;
            // The record receives every id of the group, not just the one asked for: "FAN_CITY02"
            // yields all four ids of the first city. The ids are replaced while the builder
            // appends, so filling one record twice would double its regions.
            info.LocationIds.assign(rows.ids.begin(), rows.ids.end());
            rows.build(info);
            return true;
        }
    }
    // Reached before anything is written, so the caller's record is unchanged when the result is
    // false.
    return false;
}

}  // namespace kvl
