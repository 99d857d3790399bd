#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/population/CharsSpawner.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "devtools/scenegen/SceneGen.h"
#include "devtools/scenegen/SceneLint.h"
#include "engine/extras/cutscenes/Cutscene.h"
#include "engine/extras/motion/Buoyancy.h"
#include "engine/extras/motion/ShipPhysics.h"
#include "engine/extras/motion/WaterLevel.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetIndex.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/Resources.h"
#include "game/dialogues/DisplayDialogueLine.h"
#include "support/StateGuard.h"
#include "vehicles/boats/BoatDockController.h"
#include "vehicles/boats/BoatVisualController.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficSystem.h"

namespace kvl::testing {
namespace {

using json = nlohmann::ordered_json;

// The generated scenes are built once: every test reads the same catalogues.
const std::vector<GeneratedScene>& Generated() {
    static const std::vector<GeneratedScene> scenes = [] {
        auto overrides = SceneGen::ReadOverrides(SceneGen::OverridesFile());
        return overrides ? SceneGen(std::move(*overrides)).GenerateAll() : std::vector<GeneratedScene>{};
    }();
    return scenes;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SceneGenTest : public StateGuardTest {
protected:
    SceneGenTest() : engine(EngineSettings{30.0f, 1234}) {}

    static const GeneratedScene& Scene(const std::string& locationId) {
        for (const auto& scene : Generated())
            if (scene.LocationId == locationId) return scene;
        throw std::runtime_error("no generated scene for " + locationId);
    }

    Engine engine;
};

// Guards the content every location ships with: a scene that misses a task's controller, region, exit or
// cutscene, a committed file that no longer matches the catalogues, and a description the loader refuses.
TEST_F(SceneGenTest, EveryLocationSceneIsGeneratedLintedCommittedAndLoads) {
    const auto& scenes = Generated();
    ASSERT_EQ(scenes.size(), 58u);
    const SceneLint lint;
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.SceneName);
        for (const auto& finding : lint.Check(scene, scenes)) ADD_FAILURE() << finding.Text();
        const auto file = AssetIndex::root() / "Scenes" / (scene.SceneName + ".json");
        const std::string committed = ReadText(file);
        EXPECT_EQ(committed, SceneGen::Serialize(scene.Description)) << "run `kvl2 gen-scenes` and review the diff";
        try {
            std::vector<std::unique_ptr<GameObject>> roots =
                ObjectDescription::BuildScene(nlohmann::json::parse(committed));
            EXPECT_EQ(roots.size(), 1u);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Guards the cutscene stand-ins: each line item keeps the time and length it is described with (a reader that
// refused or dropped them would show every line at once, or none), and the cutscene lasts past its last line.
TEST_F(SceneGenTest, CutsceneStandInsTimeTheirLines) {
    auto roots =
        ObjectDescription::BuildScene(nlohmann::json::parse(SceneGen::Serialize(Scene("UWORLD_START").Description)));
    ASSERT_EQ(roots.size(), 1u);
    Transform* found = roots.front()->transform().Find("CUTSCENES/CutsceneStart");
    ASSERT_NE(found, nullptr);
    GameObject* cutscene = &found->gameObject();
    EXPECT_FALSE(cutscene->activeSelf());
    auto* timeline = cutscene->GetComponent<Cutscene>();
    ASSERT_NE(timeline, nullptr);
    auto lines = cutscene->GetComponentsInChildren<DisplayDialogueLine>(true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->firetime, 0);
    EXPECT_EQ(lines[1]->firetime, lines[0]->duration);
    EXPECT_EQ(lines[1]->LineIdx, 1);
    EXPECT_GE(lines[0]->duration, 4);
    EXPECT_GT(timeline->duration(), lines[1]->firetime + lines[1]->duration);
}

// A task object of MOD_OPENWORLD's quests, by the quest's and the task's places under QUESTS.
json& ModTask(json& scene, std::size_t quest, std::size_t task) {
    return scene["objects"][0]["children"][5]["children"][quest]["children"][task];
}
constexpr const char* kModFollow = "objects[0].children[5].children[0].children[4]";
constexpr const char* kModEscape = "objects[0].children[5].children[1].children[3]";

// Guards the lint itself: each fault a hand edit or a generator change could bring in is named, with the scene
// and the JSON path of the object at fault.
TEST_F(SceneGenTest, TheLintNamesEachFaultWithItsPath) {
    // FAN_CAVE01: objects[0] is the root; its children are GROUND, WALLS, Hero, GAME_DESIGNER, LOCATIONS, QUESTS.
    const std::string boss = "objects[0].children[5].children[0].children[1]";
    struct Case {
        const char* fault;
        const char* location;
        std::function<void(json&)> edit;
        const char* path;
        const char* message;
    } cases[] = {
        {"no hero", "FAN_CAVE01", [](json& s) { s["objects"][0]["children"][2]["name"] = "Her0"; }, "objects[0]",
         "exactly one active \"Hero\""},
        {"boss task without its flag", "FAN_CAVE01",
         [&](json& s) {
             s["objects"][0]["children"][5]["children"][0]["children"][1]["components"][0]["fields"].erase(
                 "CompleteOnBossKilled");
         },
         boss.c_str(), "completes on nothing else"},
        {"region key outside the population", "FAN_CAVE01",
         [](json& s) {
             json& task = s["objects"][0]["children"][5]["children"][0]["children"][1];
             task["children"][2]["set"]["CharsRegionSpawner.RegionType"] = "DRAGONS";
         },
         boss.c_str(), "'DRAGONS' is not in the population"},
        {"kill region left to its default behaviour", "FAN_CAVE01",
         [](json& s) {
             json& task = s["objects"][0]["children"][5]["children"][0]["children"][1];
             task["children"][2]["set"]["CharsRegionSpawner.SpawnProperties.ForceBehavior"] = "Default";
         },
         boss.c_str(), "forces the Aggressive behaviour"},
        {"boss region whose spawner is of normal grade", "FAN_CAVE01",
         [](json& s) {
             json& task = s["objects"][0]["children"][5]["children"][0]["children"][1];
             task["children"][1]["set"]["Spawner:CharsSpawner.Grade"] = "normal";
         },
         boss.c_str(), "of boss grade"},
        {"exit missing", "FAN_CAVE01",
         [](json& s) { s["objects"][0]["children"][4]["children"][0]["template"] = "StandIn/GameLocationArrival"; },
         "objects[0].children[4]", "no exit to UWORLD_BASE"},
        {"hero placeholder inside the destination", "FAN_CAVE01",
         [](json& s) {
             s["objects"][0]["children"][5]["children"][0]["children"][0]["children"][0]["pos"] = {1, 0, 0};
         },
         "objects[0].children[5].children[0].children[0].children[0]", "inside the trigger"},
        {"checkpoint on a walking line", "FAN_CAVE01",
         [](json& s) {
             s["objects"][0]["children"].back()["children"][0]["pos"] = {15, 0, 2};
         },
         "objects[0].children[7].children[0]", "walking line"},
        {"task controller missing", "FAN_CAVE01",
         [](json& s) { s["objects"][0]["children"][5]["children"][0]["children"].erase(2); },
         "objects[0].children[5].children[0]", "T04_RETURN_TO_THE_UNDERWORLD_4"},
        {"tutorial without its weapon trigger", "UWORLD_START",
         [](json& s) {
             auto& children = s["objects"][0]["children"][5]["children"][0]["children"][2]["children"];
             for (std::size_t i = 0; i < children.size(); ++i)
                 if (children[i]["name"] == "MountWeaponTrigger") children.erase(i);
         },
         "objects[0].children[5].children[0].children[2]", "MountWeaponTrigger"},
        {"refilling region without its refill points", "MOD_BANK",
         [](json& s) {
             std::function<void(json&)> strip = [&](json& object) {
                 if (object.contains("set")) object["set"].erase("CharsRegionSpawner.RefillSpawnPoints");
                 if (object.contains("children"))
                     for (auto& child : object["children"]) strip(child);
             };
             strip(s["objects"][0]);
         },
         "objects[0].children[5]", "needs a refill region"},
        {"end scene without its canvas", "FAN_CITY01END",
         [](json& s) { s["objects"][0]["components"][0]["fields"].erase("canvasEndGame"); },
         "objects[0].components[0].fields.canvasEndGame", "canvasEndGame"},
        {"pirate waves one short", "PIR_OPENWORLD",
         [](json& s) { s["objects"][0]["components"][0]["fields"]["A04EnemiesWaves"].erase(2); },
         "objects[0].components[0].fields.A04EnemiesWaves", "needs 3"},
        // MOD_OPENWORLD: QUESTS holds MOD_P02 (task 3 enters the car, task 4 follows) and MOD_P03 (task 7
        // escapes, the fourth object); a chase task's children are HeroPlaceholder, Dest_0, the two cars'
        // placeholders, the markers and the road.
        {"follow task without the led car", "MOD_OPENWORLD",
         [](json& s) { ModTask(s, 0, 4)["components"][0]["fields"].erase("EnemyVehiclePlaceholder"); }, kModFollow,
         "needs its EnemyVehiclePlaceholder"},
        {"led car of another era", "MOD_OPENWORLD",
         [](json& s) { ModTask(s, 0, 4)["children"][3]["set"]["StaticVehicleController.VehicleType"] = "FarmPickup"; },
         kModFollow, "EnemyVehiclePlaceholder is no modern car"},
        {"five waypoints", "MOD_OPENWORLD", [](json& s) { ModTask(s, 0, 4)["children"][4]["children"].erase(5); },
         kModFollow, "needs 6 to 10 of VehicleWaypoint, found 5"},
        {"escape checkpoint without a trigger", "MOD_OPENWORLD",
         [](json& s) {
             ModTask(s, 1, 3)["children"][4]["children"][2]["components"][0]["fields"]["isTrigger"] = false;
         },
         kModEscape, "needs a trigger collider"},
        {"destination at the road's start", "MOD_OPENWORLD",
         [](json& s) {
             ModTask(s, 0, 4)["children"][1]["pos"] = {-140, 0, -25};
         },
         kModFollow, "short of the line's end"},
        {"waypoint off the road", "MOD_OPENWORLD",
         [](json& s) {
             ModTask(s, 0, 4)["children"][4]["children"][3]["pos"] = {-35, 0, -45};
         },
         kModFollow, "lie on its road strip"},
        {"chase without a road", "MOD_OPENWORLD", [](json& s) { ModTask(s, 0, 4)["children"].erase(5); }, kModFollow,
         "needs a static road strip"},
        {"entered car away from the road", "MOD_OPENWORLD",
         [](json& s) {
             ModTask(s, 0, 3)["children"][1]["pos"] = {0, 0, 0};
         },
         "objects[0].children[5].children[0].children[3].components[0].fields.CompleteOnEnterVehicles",
         "off the road of the chase after"},
        {"worker with one waypoint", "FAN_CITY01",
         [](json& s) {
             for (auto& child : s["objects"][0]["children"])
                 if (child["name"] == "WORKERS") child["children"][0]["children"][1]["children"].erase(1);
         },
         "objects[0].children", "two or more objects named \"waypoint...\""},
        {"road across the stations' row", "MOD_OPENWORLD",
         [](json& s) {
             for (std::size_t i : {1, 2, 3, 5}) ModTask(s, 0, 4)["children"][i]["pos"][2] = 0;
             for (auto& waypoint : ModTask(s, 0, 4)["children"][4]["children"]) waypoint["pos"][2] = 0;
         },
         kModFollow, "within 10 m of a walking line"},
    };
    const SceneLint lint;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        GeneratedScene scene = Scene(c.location);
        c.edit(scene.Description);
        bool named = false;
        std::string all;
        for (const auto& finding : lint.Check(scene, Generated())) {
            all += finding.Text() + "\n";
            named = named || (finding.Scene == scene.SceneName && finding.Path.rfind(c.path, 0) == 0 &&
                              finding.Message.find(c.message) != std::string::npos);
        }
        EXPECT_TRUE(named) << all;
    }
    // The chases complete, the location lacks nothing for them; without a road it still does.
    EXPECT_TRUE(lint.Gaps(Scene("MOD_OPENWORLD")).empty());
    GeneratedScene roadless = Scene("MOD_OPENWORLD");
    ModTask(roadless.Description, 0, 4)["children"].erase(5);
    const auto gaps = lint.Gaps(roadless);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps.front().Message, "the vehicle chase needs its road, vehicles and waypoints");
}

// Guards the counted tasks and the cross-scene hand-over: a missing pickup, a repeated counter id, and an
// entrance dropped from the target scene of a hand-over.
TEST_F(SceneGenTest, TheLintChecksCountsAndEntrancesAcrossScenes) {
    const SceneLint lint;
    auto findings = [&](const GeneratedScene& scene, const std::vector<GeneratedScene>& all) {
        std::string text;
        for (const auto& finding : lint.Check(scene, all)) text += finding.Text() + "\n";
        return text;
    };
    // FAN_P08 task 7 collects three levers in FAN_DWARF_DUNGEON1.
    GeneratedScene dungeon = Scene("FAN_DWARF_DUNGEON1");
    std::function<json*(json&)> pickables = [&](json& node) -> json* {
        if (node.is_object() && node.value("name", "") == "Pickables") return &node;
        if (node.is_structured())
            for (auto& child : node)
                if (json* found = pickables(child)) return found;
        return nullptr;
    };
    json* container = pickables(dungeon.Description);
    ASSERT_NE(container, nullptr);
    ASSERT_EQ((*container)["children"].size(), 3u);
    (*container)["children"][1]["set"]["PickableObject.QuestCounterId"] = 1;
    EXPECT_NE(findings(dungeon, Generated()).find("QuestCounterId must be distinct"), std::string::npos);
    (*container)["children"].erase(2);
    EXPECT_NE(findings(dungeon, Generated()).find("holds 2 PickableObjects, the task counts 3"), std::string::npos);

    // FAN_CAVE01 hands over to UWORLD_BASE, whose scene must receive the hero from it.
    std::vector<GeneratedScene> all = Generated();
    for (auto& scene : all)
        if (scene.LocationId == "UWORLD_BASE")
            for (auto& location : scene.Description["objects"][0]["children"])
                if (location["name"] == "LOCATIONS")
                    for (auto& entrance : location["children"])
                        if (entrance["name"] == "FAN_CAVE01") entrance["name"] = "FAN_CAVE02";
    EXPECT_NE(findings(Scene("FAN_CAVE01"), all).find("02_UnderworldBase: objects[0]: no entrance from FAN_CAVE01"),
              std::string::npos);
}

// Guards the fight scenes' checks: a fight needs exactly one opponent, and the town a won fight returns to must
// receive the hero at an arrival only, never an exit back into the fight; a complete fight scene lacks nothing.
TEST_F(SceneGenTest, TheLintChecksTheFightsOpponentAndItsTownsArrival) {
    const SceneLint lint;
    auto findings = [&](const GeneratedScene& scene, const std::vector<GeneratedScene>& all) {
        std::string text;
        for (const auto& finding : lint.Check(scene, all)) text += finding.Text() + "\n";
        return text;
    };
    EXPECT_EQ(findings(Scene("FAN_FIGHT01"), Generated()), "");
    EXPECT_TRUE(lint.Gaps(Scene("FAN_FIGHT01")).empty());
    for (int opponents : {0, 2}) {
        GeneratedScene fight = Scene("FAN_FIGHT01");
        json& children = fight.Description["objects"][0]["children"];
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]["name"] == "Enemy") {
                if (opponents == 0) {
                    children.erase(i);
                } else {
                    json twin = children[i];
                    twin["name"] = "Enemy2";
                    children.push_back(twin);
                }
                break;
            }
        EXPECT_NE(findings(fight, Generated()).find("exactly one opponent, found " + std::to_string(opponents)),
                  std::string::npos);
    }
    std::vector<GeneratedScene> all = Generated();
    for (auto& scene : all)
        if (scene.LocationId == "FAN_CITY01")
            for (auto& group : scene.Description["objects"][0]["children"])
                if (group["name"] == "LOCATIONS")
                    for (auto& entrance : group["children"])
                        if (entrance["name"] == "FAN_FIGHT01") entrance["template"] = "StandIn/GameLocationExit";
    EXPECT_NE(findings(Scene("FAN_FIGHT01"), all).find("the entrance from FAN_FIGHT01 must be an arrival only"),
              std::string::npos);
}

// Guards the fallback of the region choice: a kill task the overrides do not name still fights a key of its
// location's population (boss keys for boss tasks, never a bystander key for the others).
TEST_F(SceneGenTest, RegionKeysFallBackOnThePopulation) {
    const SceneGen bare(nlohmann::json::object());
    struct Case {
        const char* quest;
        int seq;
        const char* location;
        bool boss;
        const char* expected;
    } cases[] = {
        {"FAN_P03", 3, "FAN_CAVE01", true, "BOSS"},
        {"UND_P01", 2, "UWORLD_START", false, "GHOUL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        const auto keys = bare.RegionKeys(c.quest, c.seq, c.location, c.boss, 0);
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.front(), c.expected);
    }
    const SceneGen withOverrides(nlohmann::json::parse(R"({"regions": {"FAN_P03/3": ["BOSS", "GOBLINS"]}})"));
    EXPECT_EQ(withOverrides.RegionKeys("FAN_P03", 3, "FAN_CAVE01", true, 0),
              (std::vector<std::string>{"BOSS", "GOBLINS"}));
}

// Guards the boat locations: a floating boat with its camera moored at one dock, a second dock free, and water for
// the boat to float on; a dock that names no boat would leave the boat unmoored and its zone on under it.
TEST_F(SceneGenTest, TheBoatLocationsMoorABoatAtADockOnWater) {
    for (const char* sceneName : {"FAN_P05_02_VikingsVillage", "PIR_OpenWorld"}) {
        SCOPED_TRACE(sceneName);
        const std::string text = ReadText(AssetIndex::root() / "Scenes" / (std::string(sceneName) + ".json"));
        std::vector<std::unique_ptr<GameObject>> roots = ObjectDescription::BuildScene(nlohmann::json::parse(text));
        ASSERT_EQ(roots.size(), 1u);
        std::vector<BoatDockController*> docks = roots[0]->GetComponentsInChildren<BoatDockController>(true);
        ASSERT_EQ(docks.size(), 2u);
        BoatVisualController* boat = docks[0]->DockedBoat.get();
        ASSERT_NE(boat, nullptr);
        EXPECT_EQ(docks[1]->DockedBoat.get(), nullptr);
        EXPECT_NE(boat->GetComponent<ShipPhysics>(), nullptr);
        EXPECT_NE(boat->GetComponent<Buoyancy>(), nullptr);
        EXPECT_NE(boat->BoatCamera.get(), nullptr);
        EXPECT_EQ(boat->transform().position(), docks[0]->BoatPosition->position());
        std::vector<WaterLevel*> water = roots[0]->GetComponentsInChildren<WaterLevel>(true);
        ASSERT_EQ(water.size(), 1u);
        EXPECT_EQ(water[0]->transform().position().y, boat->transform().position().y);
    }
}

// Guards the locations' ambient workers: each worker key of the population played there brings its workers, each
// starting in the generic NPC state at its own work with a settings record of its own and a round of two
// waypoints; a location without such keys has none.
TEST_F(SceneGenTest, TheWorkerLocationsPlaceWorkersWithRoundsOfTheirOwn) {
    struct Case {
        const char* location;
        std::size_t groups;
        AIGenericNpcStats::AnimatorBehaviorTypes work;
    } cases[] = {{"FAN_CITY01", 1, AIGenericNpcStats::AnimatorBehaviorTypes::FarmerWorking},
                 {"MOD_FARM", 1, AIGenericNpcStats::AnimatorBehaviorTypes::FarmerGathering},
                 {"FAN_CAVE01", 0, AIGenericNpcStats::AnimatorBehaviorTypes::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        const GeneratedScene& generated = Scene(c.location);
        const std::string text = ReadText(AssetIndex::root() / "Scenes" / (generated.SceneName + ".json"));
        std::vector<std::unique_ptr<GameObject>> roots = ObjectDescription::BuildScene(nlohmann::json::parse(text));
        ASSERT_EQ(roots.size(), 1u);
        Transform* workers = roots[0]->transform().Find("WORKERS");
        ASSERT_EQ(workers ? static_cast<std::size_t>(workers->childCount()) : 0u, c.groups);
        if (!workers) continue;
        std::vector<CharsSpawner*> points = workers->gameObject().GetComponentsInChildren<CharsSpawner>(true);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NE(points[0]->SpawnProperties, points[1]->SpawnProperties);
        for (CharsSpawner* point : points) {
            ASSERT_TRUE(point->SpawnProperties && point->SpawnProperties->GenericNpcStats);
            EXPECT_EQ(point->SpawnProperties->InitialState, ZTConsts::CharacterStates::GenericNpc);
            EXPECT_EQ(point->SpawnProperties->GenericNpcStats->AnimatorBehaviorType, c.work);
            const auto waypoints = SceneObjectExtensions::FindByPrefixInParent(&point->transform(), "waypoint");
            ASSERT_EQ(waypoints.size(), 2u);
            EXPECT_GT(Vector3::Distance(waypoints[0]->position(), waypoints[1]->position()), 1.0f);
        }
    }
}

// Guards the traffic content: the open world's manager pools cars for its lanes and the city's its pedestrians,
// the loaded open world wires its lanes, and the lint names a traffic fault with its path.
TEST_F(SceneGenTest, TheTrafficLocationsCarryTheirTrafficAndTheLintChecksIt) {
    for (const char* sceneName : {"MOD_OpenWorld", "SCI_P03_01_City"}) {
        SCOPED_TRACE(sceneName);
        const std::string text = ReadText(AssetIndex::root() / "Scenes" / (std::string(sceneName) + ".json"));
        std::vector<std::unique_ptr<GameObject>> roots = ObjectDescription::BuildScene(nlohmann::json::parse(text));
        ASSERT_EQ(roots.size(), 1u);
        auto systems = roots[0]->GetComponentsInChildren<TrafficSystem>(true);
        ASSERT_EQ(systems.size(), 1u);
        EXPECT_TRUE(systems[0]->VehiclesContainer && systems[0]->PedestriansContainer);
        EXPECT_LT(systems[0]->SpawnRangeMax, systems[0]->DeSpawnDistanceRegardless);
        EXPECT_FALSE(roots[0]->GetComponentsInChildren<PedestrianSpawn>(true).empty());
        const auto spawns = roots[0]->GetComponentsInChildren<VehicleSpawn>(true);
        EXPECT_EQ(spawns.empty(), std::string(sceneName) != "MOD_OpenWorld");
        for (VehicleSpawn* spawn : spawns) {
            ASSERT_TRUE(spawn->destination);
            EXPECT_TRUE(spawn->destination->isExit);
        }
    }

    // The open world's TRAFFIC object, found by name among the root's children.
    auto traffic = [](json& s) -> json& {
        for (auto& child : s["objects"][0]["children"])
            if (child["name"] == "TRAFFIC") return child;
        throw std::runtime_error("no TRAFFIC");
    };
    auto lane = [&](json& s) -> json& {
        for (auto& child : traffic(s)["children"])
            if (child["name"] == "ROAD") return child["children"][0];
        throw std::runtime_error("no ROAD");
    };
    struct Case {
        const char* fault;
        std::function<void(json&)> edit;
        const char* message;
    } cases[] = {
        {"despawn range inside the spawn range",
         [&](json& s) { traffic(s)["components"][0]["fields"]["DeSpawnDistanceRegardless"] = 60; },
         "SpawnRangeMax must lie below DeSpawnDistanceRegardless"},
        {"default ranges",
         [&](json& s) {
             auto& fields = traffic(s)["components"][0]["fields"];
             fields.erase("SpawnRangeMax");
             fields.erase("DeSpawnDistanceRegardless");
         },
         "SpawnRangeMax must lie below DeSpawnDistanceRegardless"},
        {"no pedestrian spawn points",
         [&](json& s) {
             auto& children = traffic(s)["children"];
             for (std::size_t i = 0; i < children.size(); ++i)
                 if (children[i]["name"] == "PEDESTRIAN_SPAWNS") children.erase(i);
         },
         "no PedestrianSpawn"},
        {"an entry without its tag", [&](json& s) { lane(s)["children"][0].erase("tag"); }, "RoadConnection"},
        {"a spawn without destination",
         [&](json& s) { lane(s)["children"][2]["components"][0]["fields"].erase("destination"); },
         "drives to a connection of its own lane"},
        {"a lane without exit", [&](json& s) { lane(s)["children"][1]["components"][0]["fields"]["isExit"] = false; },
         "no exit connection"},
        {"the manager gone", [&](json& s) { traffic(s).erase("components"); }, "exactly one TrafficSystem"},
    };
    const SceneLint lint;
    EXPECT_TRUE(lint.Check(Scene("MOD_OPENWORLD"), Generated()).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        GeneratedScene scene = Scene("MOD_OPENWORLD");
        c.edit(scene.Description);
        std::string all;
        bool named = false;
        for (const auto& finding : lint.Check(scene, Generated())) {
            all += finding.Text() + "\n";
            named = named || finding.Message.find(c.message) != std::string::npos;
        }
        EXPECT_TRUE(named) << all;
    }
}

// Guards the building blocks the scenes are made of: a template the loader refuses would fail every scene
// that uses it at load time.
TEST_F(SceneGenTest, EveryStandInTemplateLoads) {
    for (const char* name :
         {"CharPlaceholder", "Destination", "Npc", "Rescuable", "Merchant", "GameLocationExit", "GameLocationArrival",
          "KillRegion", "BossRegion", "SpawnPoint", "QuestPickable", "QuestLever", "QuestDestroyable", "SaveCheckpoint",
          "Cutscene", "StaticVehicle", "Boat", "BoatDock"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(Resources::Load(std::string("StandIn/") + name), nullptr);
    }
}

}  // namespace
}  // namespace kvl::testing
