/*
 * Checks the table of location populations by reading it through its lookup and comparing the
 * results as text or field by field. Small helpers turn regions, guard groups and whole records
 * into one-line strings, so a failed comparison prints the field that differs. Two tests pin
 * chosen rows exactly, two more cover ids that give null and the independence of records handed to
 * different callers. The last test walks the full list of location ids and applies general rules,
 * trying characters and vehicles against their own catalogues. Its closing totals tie the walk
 * together, because ids without a record are skipped silently inside the loop.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/characters/CharStatsHelper.h"
#include "data/characters/EnemyBuildRow.h"
#include "data/characters/LocationStatsHelper.h"
#include "data/characters/Vehicle.h"
#include "rules/characters/CharBuildStats.h"
#include "rules/characters/Enemy.h"
#include "rules/locations/LocationCharsInfo.h"

namespace kvl {
namespace {

using C = ZTConsts::CharacterTypes;
using V = ZTConsts::CharacterVariants;

// Looks the record up anew on each call and may return null, so callers assert on the result
// before using it wherever null is a possible outcome. Leaving out questId asks for the population
// without a quest.
std::shared_ptr<LocationCharsInfo> Get(const std::string& id, const std::string& questId = "") {
    return LocationStatsHelper::GetLocationCharsInfo(id, questId);
}

// Works for both character and vehicle pools, since the two differ only in the enum behind Type.
// Entries keep their list order, so a reordered pool gives a different text; two entries come out
// as "FantasyTownGuard/random 2, FantasyKnight/random 1".
template <typename T>
std::string PoolText(const std::vector<TypeSpawnPct<T>>& pool) {
    std::string text;
    for (const auto& e : pool)
        text += (text.empty() ? "" : ", ") + EnumName(e.Type) + "/" + EnumName(e.CharVariant) + " " +
                std::to_string(e.SpawnFactor);
    return text;
}

// Fixes the layout the pinned rows are written in: key, pool, minimum-maximum, refill/total,
// leader, boss. The ENEMIES region of MOD_SHOP, with 7 characters, refills of 4 and a total of 15,
// contains "7-7 | 4/15". A region without leader or boss shows "None/0" in those places, so
// changing this layout means rewriting the expected strings.
std::string RegionText(const RegionCharsInfo& r) {
    std::ostringstream out;
    out << r.RegionType << ": " << PoolText(r.CharTypes) << " | " << r.QtyMin << "-" << r.QtyMax << " | "
        << r.QtySpawnMore << "/" << r.QtyTotal << " | " << EnumName(r.LeaderType) << "/" << EnumName(r.LeaderVariant)
        << " | " << EnumName(r.BossType) << "/" << EnumName(r.BossVariant);
    return out.str();
}

// The guard and vehicle groups in list order, one line each.
std::string GroupsText(const LocationCharsInfo& info) {
    // The alert level is printed from the group itself and nothing is sorted, so both a wrong
    // level and a wrong position change the text.
    std::ostringstream out;
    for (const auto& g : info.GuardsChars)
        out << "guards " << g->AlertLevel << ": " << PoolText(g->CharTypes) << " | " << g->QtyMin << "-" << g->QtyMax
            << "\n";
    for (const auto& g : info.GuardsVehicles)
        out << "vehicles " << g->AlertLevel << ": " << PoolText(g->VehicleTypes) << " | " << g->QtyMin << "-"
            << g->QtyMax << "\n";
    return out.str();
}

// The whole record as one text, so that two records compare field by field and a failure shows the field.
std::string RecordText(const LocationCharsInfo& info) {
    std::ostringstream out;
    for (const auto& id : info.LocationIds) out << id << " ";
    out << "quest=[" << info.QuestId << "]\n";
    for (const auto& r : info.Regions) out << RegionText(*r) << "\n";
    // A location without guards and vehicles adds nothing here, and its text ends after the last
    // region.
    return out.str() + GroupsText(info);
}

// Matches the key exactly and returns the first hit, or null when the record has no such region.
// The result shares ownership with the record, so it stays valid even if the caller lets go of the
// record.
std::shared_ptr<RegionCharsInfo> FindRegion(const LocationCharsInfo& info, const std::string& key) {
    for (const auto& r : info.Regions)
        if (r->RegionType == key) return r;
    return nullptr;
}

// Tries out a real build on a throwaway level 1 enemy instead of consulting a list of types. The
// enemy gets its stats object, type and variant before the row is constructed around it. Finish
// runs whether or not a build was applied, and the answer is the one ApplyEnemyBuild gave.
bool HasBuild(C type, V variant) {
    Enemy chr;
    chr.BuildStats = std::make_shared<CharBuildStats>();
    chr.CharLevel = 1;
    chr.Type = type;
    chr.CharVariant = variant;
    EnemyBuildRow row(chr, ZTConsts::CharTypes::Enemy);
    bool built = CharStatsHelper::ApplyEnemyBuild(row);
    row.Finish();
    return built;
}

// A fixed variant must be one the type occurs in; random is resolved by the spawner.
bool VariantFits(C type, V variant) {
    if (variant == V::random) return true;
    const auto variants = CharStatsHelper::GetCharacterVariants(type);
    return std::find(variants.begin(), variants.end(), variant) != variants.end();
}

// One region to look up by location and key, with the complete RegionText output it must produce.
struct RegionCase {
    const char* location;
    const char* key;
    const char* expected;
};

// Guards against rows transcribed into the wrong field: pools with weights and fixed variants, counts, refills
// and leaders of representative rows.
TEST(LocationStatsHelperTest, PinnedRegionsHoldTheirRows) {
    const RegionCase cases[] = {
        {"UWORLD_BASE", "GHOUL", "GHOUL: UnderworldGhoul/random 1 | 3-3 | 0/0 | None/0 | None/0"},
        {"MOD_SHOP", "ENEMIES", "ENEMIES: ModernSwatBadGuys/random 1 | 7-7 | 4/15 | None/0 | None/0"},
        {"FAN_GOBLIN_CAMP", "TROLL",
         "TROLL: FantasyCampGoblin/random 1 | 1-1 | 0/0 | FantasyCampGoblin/warrior2 | None/0"},
        {"FAN_CITY01", "KNIGHT_WAR",
         "KNIGHT_WAR: FantasyKnight/warrior 1, FantasyKnight/warrior2 1 | 2-2 | 0/0 | None/0 | None/0"},
        {"FAN_BANDITCAMP1", "BANDITS1_CHIEF",
         "BANDITS1_CHIEF: FantasyBanditM/random 1, FantasyBanditF/random 1 | 5-5 | 0/0 | FantasyBanditM/chief | "
         "None/0"},
        {"WES_MINES01", "PEASANT",
         "PEASANT: WesternCityPeasant/random 5, WesternFrontierPeasant/random 5, WesternCowboy/random 3 | 3-3 | 0/0 | "
         "None/0 | None/0"},
        {"MOD_OPENWORLD", "PEDESTRIAN",
         "PEDESTRIAN: ModernTownNormal/random 5, ModernCityNormal/random 5, ModernCityBusiness/random 2, "
         "ModernPoliceStd/random 1 | 1-1 | 0/0 | None/0 | None/0"},
        {"MOD_FARM", "BOSS_ENEMIES", "BOSS_ENEMIES: ModernGangBadGuys/random 1 | 6-6 | 3/10 | None/0 | None/0"},
        {"MOD_FIRE_DUNGEON", "FIRE_LEADER2",
         "FIRE_LEADER2: FantasyFireCreatures/random 1 | 5-5 | 0/0 | FantasyFireCreatures/chief2 | None/0"},
        {"DAR_DUNGEON3", "MINIBOSS2", "MINIBOSS2: SciFiWorldsAliens/warrior2 1 | 1-1 | 0/0 | None/0 | None/0"},
        {"SAM_TEMPLE", "BOSS", "BOSS: FantasyWitchBoss/random 1 | 2-2 | 0/0 | None/0 | None/0"},
        {"TEST2", "DEF", "DEF: FantasySkeleton/random 1 | 8-8 | 0/0 | None/0 | None/0"},
    };
    // The assertions guard the dereferences that follow them. A missing location or region
    // therefore ends the whole test, while a wrong text is only reported and the loop goes on to
    // the next row.
    for (const RegionCase& c : cases) {
        auto info = Get(c.location);
        ASSERT_NE(info, nullptr) << c.location;
        auto region = FindRegion(*info, c.key);
        ASSERT_NE(region, nullptr) << c.location << " " << c.key;
        EXPECT_EQ(RegionText(*region), c.expected) << c.location;
    }

    // The pinned rows would still pass if a record gained or lost other regions, so the sizes of a
    // few records are fixed as well.
    auto shop = Get("MOD_SHOP");
    EXPECT_EQ(shop->Regions.size(), 1u);
    EXPECT_TRUE(shop->GuardsChars.empty());
    EXPECT_TRUE(shop->GuardsVehicles.empty());
    EXPECT_EQ(Get("UWORLD_START")->Regions.size(), 1u);
    EXPECT_EQ(Get("DAR_DUNGEON3")->Regions.size(), 7u);
    EXPECT_EQ(Get("TEST")->Regions.size(), 12u);
}

// Guards against guard groups out of order, a wrong ladder, or vehicles answering level 1.
TEST(LocationStatsHelperTest, GuardGroupsFollowTheAlertLevels) {
    // Comparing the complete text also proves that no further group exists: vehicles must start at
    // level 2 and stop at level 5.
    EXPECT_EQ(GroupsText(*Get("MOD_OPENWORLD")),
              "guards 1: ModernPoliceStd/random 1 | 2-2\n"
              "guards 2: ModernPoliceStd/random 1 | 3-3\n"
              "guards 3: ModernPoliceStd/random 1, ModernPoliceFbi/random 1 | 4-4\n"
              "guards 4: ModernPoliceFbi/random 1, ModernPoliceSwat/random 2 | 5-5\n"
              "guards 5: ModernPoliceFbi/random 1, ModernPoliceSwat/random 3 | 7-7\n"
              "vehicles 2: ModernPoliceNormal01/random 1 | 1-1\n"
              "vehicles 3: ModernPoliceNormal01/random 1, ModernPoliceSpecial01/random 1 | 2-2\n"
              "vehicles 4: ModernPoliceSpecial01/random 1, ModernPoliceSwat01/random 1 | 3-3\n"
              "vehicles 5: ModernPoliceSpecial01/random 1, ModernPoliceSwat01/random 1 | 4-4\n");

    // With no vehicle lines in the expected text, a single vehicle group at this location would
    // fail the comparison.
    EXPECT_EQ(GroupsText(*Get("FAN_HORSECHASE1")),
              "guards 1: FantasyTownGuard/random 1 | 2-2\n"
              "guards 2: FantasyTownGuard/random 2, FantasyKnight/random 1 | 3-3\n"
              "guards 3: FantasyTownGuard/random 3, FantasyKnight/random 2 | 4-4\n"
              "guards 4: FantasyTownGuard/random 4, FantasyKnight/random 2 | 6-6\n"
              "guards 5: FantasyTownGuard/random 4, FantasyKnight/random 4 | 8-8\n");

    // The standard ladder: one type, 2, 3, 4, 6 and 8 guards.
    const std::string ladder =
        "guards 1: SamuraiGuard/random 1 | 2-2\nguards 2: SamuraiGuard/random 1 | 3-3\n"
        "guards 3: SamuraiGuard/random 1 | 4-4\nguards 4: SamuraiGuard/random 1 | 6-6\n"
        "guards 5: SamuraiGuard/random 1 | 8-8\n";
    EXPECT_EQ(GroupsText(*Get("SAM_VILLAGE")), ladder);

    // Locations that share the standard ladder and differ only in which character type stands
    // guard.
    struct LadderCase {
        const char* location;
        C type;
    };
    for (const LadderCase& c :
         {LadderCase{"FAN_VIK_CITY01", C::FantasyVikingWarrior}, LadderCase{"FAN_DWARF_CAMP1", C::FantasyDwarfGuard},
          LadderCase{"PIR_FORT_DUNGEON", C::PirateEnglishSoldier}, LadderCase{"WES_NATIVES_CAMP", C::WesternCowboy}}) {
        auto info = Get(c.location);
        // The size must be settled first, because the loop below indexes five groups without
        // further checks.
        ASSERT_EQ(info->GuardsChars.size(), 5u) << c.location;
        const int counts[] = {2, 3, 4, 6, 8};
        for (int i = 0; i < 5; ++i) {
            const auto& g = *info->GuardsChars[i];
            EXPECT_EQ(g.AlertLevel, i + 1) << c.location;
            // Only the upper count is compared here; that the lower one equals it is checked by
            // the walk over all location ids at the end.
            EXPECT_EQ(g.QtyMax, counts[i]) << c.location;
            ASSERT_EQ(g.CharTypes.size(), 1u) << c.location;
            EXPECT_EQ(g.CharTypes[0], TypeSpawnPct<C>(c.type, 1)) << c.location;
        }
    }
}

// Guards against a lookup that ignores case or blanks, or that gives a population to locations without one.
TEST(LocationStatsHelperTest, IdsWithoutARecordGiveNull) {
    // The first entries differ from a real id by case or by a blank at either end, which shows
    // that ids are compared exactly. ENV_PORTAL and the three fight arenas are real ids that
    // simply have no population.
    for (const char* id : {"fan_city01", "MOD_OPENWORLD ", " MOD_OPENWORLD", "", "NOWHERE", "ENV_PORTAL", "FAN_FIGHT01",
                           "SAM_FIGHT01", "PIR_FIGHT01"})
        EXPECT_EQ(Get(id), nullptr) << "'" << id << "'";
}

// Guards against shared records leaking between callers (a cache, or one list handed out twice) and against the
// quest id changing the population.
TEST(LocationStatsHelperTest, EachCallBuildsANewEqualRecord) {
    // Two ids of the same record, one asked for without a quest and one with. RecordText includes
    // the stored quest id, so equal texts also show that FAN_P03 was not written into the second
    // record.
    auto a = Get("FAN_CITY02");
    auto b = Get("FAN_CITY01END", "FAN_P03");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->LocationIds,
              (std::vector<std::string>{"FAN_CITY01", "FAN_CITY02", "FAN_HORSECHASE1", "FAN_CITY01END"}));
    EXPECT_EQ(RecordText(*a), RecordText(*b));
    EXPECT_EQ(RecordText(*Get("MOD_OPENWORLD", "MOD_P01")), RecordText(*Get("MOD_OPENWORLD", "FAN_P03")));

    auto c = Get("MOD_OPENWORLD");
    auto d = Get("MOD_OPENWORLD");
    EXPECT_NE(a, b);
    // Collects the addresses of the regions and groups; an insert that reports a duplicate means
    // two records share an object. All four records must stay alive during the loop, since a freed
    // object's address could be reused and look like sharing.
    std::set<const void*> seen;
    for (const auto& info : {a, b, c, d}) {
        for (const auto& r : info->Regions) EXPECT_TRUE(seen.insert(r.get()).second) << r->RegionType;
        for (const auto& g : info->GuardsChars) EXPECT_TRUE(seen.insert(g.get()).second);
        for (const auto& g : info->GuardsVehicles) EXPECT_TRUE(seen.insert(g.get()).second);
    }
    // What one holder changes, another never sees.
    c->Regions[0]->CharTypes[0].SpawnFactor = 99;
    // One change goes into a nested entry and one into the list itself. The record d, fetched
    // earlier, must still read 5 instead of 99, and a fresh lookup must still have its five guard
    // groups.
    c->GuardsChars.clear();
    EXPECT_EQ(d->Regions[0]->CharTypes[0].SpawnFactor, 5);
    EXPECT_EQ(Get("MOD_OPENWORLD")->GuardsChars.size(), 5u);
}

// Guards against rows that break the table's rules or name characters and vehicles the catalogues cannot
// build, over every location id the game knows.
TEST(LocationStatsHelperTest, EveryRecordKeepsTheTableInvariants) {
    const auto& all = ZTConsts::QuestLocations::All;
    // Region keys are gathered across all locations, while records holds the first id of each
    // record, so locations sharing a record are counted once.
    std::set<std::string> keys;
    std::set<std::string> records;
    int located = 0;
    for (std::string_view idView : all) {
        const std::string id(idView);
        auto info = Get(id);
        // Having no record is allowed here; the totals after the loop make sure this skip is not
        // taken too often.
        if (!info) continue;
        ++located;
        SCOPED_TRACE(id);
        EXPECT_EQ(info->QuestId, "");
        ASSERT_FALSE(info->LocationIds.empty());
        records.insert(info->LocationIds.front());
        // A record must name the id it was found under. The inner loop then looks up each id it
        // names and expects the same content, so the grouping agrees from whichever member it is
        // entered.
        EXPECT_NE(std::find(info->LocationIds.begin(), info->LocationIds.end(), id), info->LocationIds.end());
        for (const auto& other : info->LocationIds) {
            // Ids outside the game's location list would escape this loop.
            EXPECT_NE(std::find(all.begin(), all.end(), other), all.end()) << other;
            auto shared = Get(other);
            ASSERT_NE(shared, nullptr) << other;
            EXPECT_EQ(RecordText(*shared), RecordText(*info)) << other;
        }

        ASSERT_FALSE(info->Regions.empty());
        // Starts empty for each location: a key may recur in different records but not within one,
        // where FindRegion would only reach the first.
        std::set<std::string> ownKeys;
        for (const auto& r : info->Regions) {
            SCOPED_TRACE(r->RegionType);
            EXPECT_TRUE(ownKeys.insert(r->RegionType).second) << "key twice";
            keys.insert(r->RegionType);
            EXPECT_GE(r->QtyMin, 1);
            EXPECT_EQ(r->QtyMin, r->QtyMax);
            // Either both refill numbers are zero or both are positive. For MOD_FARM's
            // BOSS_ENEMIES, with 6 characters and 3/10, the refill 3 is below 6 and the total 10
            // is at least 6. Without refills, 0 is still below the count, which is at least 1.
            EXPECT_EQ(r->QtySpawnMore > 0, r->QtyTotal > 0) << "refill numbers come together";
            EXPECT_LT(r->QtySpawnMore, r->QtyMax);
            if (r->QtyTotal > 0) {
                EXPECT_GE(r->QtyTotal, r->QtyMax);
            }
            // Bosses are placed through the pool instead, as in SAM_TEMPLE, where FantasyWitchBoss
            // is the pool entry of the BOSS region.
            EXPECT_EQ(r->BossType, C::None);
            ASSERT_FALSE(r->CharTypes.empty());
            // A weight only matters relative to other entries, so a lone entry is held to 1.
            if (r->CharTypes.size() == 1) {
                EXPECT_EQ(r->CharTypes[0].SpawnFactor, 1);
            }
            for (const auto& e : r->CharTypes) {
                EXPECT_GE(e.SpawnFactor, 1);
                EXPECT_TRUE(HasBuild(e.Type, e.CharVariant)) << EnumName(e.Type);
                EXPECT_TRUE(VariantFits(e.Type, e.CharVariant)) << EnumName(e.Type) << " " << EnumName(e.CharVariant);
            }
            // A leader must have a fixed variant, such as FantasyBanditM/chief. VariantFits
            // accepts random for whatever type it is given, so random has to be ruled out
            // separately.
            if (r->LeaderType != C::None) {
                EXPECT_NE(r->LeaderVariant, V::random);
                EXPECT_TRUE(HasBuild(r->LeaderType, r->LeaderVariant)) << EnumName(r->LeaderType);
                EXPECT_TRUE(VariantFits(r->LeaderType, r->LeaderVariant)) << EnumName(r->LeaderVariant);
            }
        }

        // Guards are optional, but a location that has them must cover levels 1 to 5 without gaps.
        if (!info->GuardsChars.empty()) {
            ASSERT_EQ(info->GuardsChars.size(), 5u);
            for (int i = 0; i < 5; ++i) {
                const auto& g = *info->GuardsChars[i];
                EXPECT_EQ(g.AlertLevel, i + 1);
                EXPECT_GE(g.QtyMin, 1);
                EXPECT_EQ(g.QtyMin, g.QtyMax);
                ASSERT_FALSE(g.CharTypes.empty());
                if (g.CharTypes.size() == 1) {
                    EXPECT_EQ(g.CharTypes[0].SpawnFactor, 1);
                }
                for (const auto& e : g.CharTypes) {
                    EXPECT_GE(e.SpawnFactor, 1);
                    EXPECT_TRUE(HasBuild(e.Type, e.CharVariant)) << EnumName(e.Type);
                    EXPECT_TRUE(VariantFits(e.Type, e.CharVariant)) << EnumName(e.Type);
                }
            }
        }
        // Vehicles belong to MOD_OPENWORLD alone. The continue ends the pass for the other
        // locations, so a check meant for all of them has to go above this point.
        if (id != "MOD_OPENWORLD") {
            EXPECT_TRUE(info->GuardsVehicles.empty());
            continue;
        }
        ASSERT_EQ(info->GuardsVehicles.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const auto& g = *info->GuardsVehicles[i];
            // Vehicles start one level later than guards: index 0 is level 2 and index 3 is level
            // 5.
            EXPECT_EQ(g.AlertLevel, i + 2);
            EXPECT_GE(g.QtyMin, 1);
            EXPECT_EQ(g.QtyMin, g.QtyMax);
            ASSERT_FALSE(g.VehicleTypes.empty());
            for (const auto& e : g.VehicleTypes) {
                EXPECT_GE(e.SpawnFactor, 1);
                EXPECT_EQ(e.CharVariant, V::random);
                // Vehicles have no counterpart to HasBuild, so a type counts as known when
                // constructing it yields a name.
                EXPECT_FALSE(Vehicle(e.Type).VehicleName.empty()) << EnumName(e.Type);
            }
        }
    }
    // Without these totals the walk would pass even if each lookup returned null. They have to be
    // updated along with the table: 57 located ids plus 4 without a record make 61, and the 57
    // share 39 records.
    EXPECT_EQ(located, 57);
    EXPECT_EQ(records.size(), 39u);
    EXPECT_EQ(keys.size(), 101u);
    EXPECT_EQ(all.size() - located, 4u);  // ENV_PORTAL and the three fight arenas
}

}  // namespace
}  // namespace kvl
