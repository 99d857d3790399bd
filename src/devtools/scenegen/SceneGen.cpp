#include "devtools/scenegen/SceneGen.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/LocationStatsHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/AssetIndex.h"
#include "game/dialogues/DialoguesEngine.h"
#include "game/locations/LocationScenes.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

using json = nlohmann::ordered_json;
using Types = ZTConsts::QuestTaskTypes;

constexpr double kStation = 30;       // metres between stations of a row and between rows
constexpr double kBandMargin = 30;    // how far beyond the exit arc the off-line band lies
constexpr double kGroundMargin = 80;  // ground beyond the band
constexpr double kRoadMargin = 40;    // the traffic's road loop, beyond the band and inside the walls
constexpr int kPedestrianSpawns = 12;
constexpr int kLaneSpawns = 2;

// The horse chase's line: 10 waypoints 20 m apart running east 40 m south of the stations, clear of the
// exits' northern arc and of the checkpoint in the band; the hero's horse starts 35 m and the led horse 20 m
// before the first waypoint, and the destination is one gap after the last.
constexpr int kHorseWaypoints = 10;
constexpr double kHorseWaypointGap = 20;
constexpr double kHorseLineWest = -90;
constexpr double kHorseLineSouth = -40;
constexpr double kHeroHorseBehind = 35;
constexpr double kTargetHorseBehind = 20;
constexpr const char* kHorseDriver = "Horse/TargetDriver";

// The vehicle chase tasks' roads, south of the stations and each on a line of its own: a straight strip
// running east with the hero's car at its west end, in the southern lane; the led car 30 m ahead of it (follow,
// chase) or the pursuer 30 m behind it (escape) on the middle line; 6 waypoints (follow, chase) or checkpoints
// (escape) 20 m apart along it. The car of the entering task before the chase parks in the northern lane beside
// the hero's, so that the two never stand in one place.
constexpr int kRoadMarkers = 6;
constexpr double kMarkerGap = 20;
constexpr double kFirstRoadSouth = -25;  // the stations' first row lies at z = 0
constexpr double kRoadSpacing = 15;
constexpr double kRoadWest = -90;        // from the stations' centre: follow and chase
constexpr double kEscapeRoadWest = -60;  // the escape's, whose pursuer starts behind the hero
constexpr double kLeaderAhead = 30;
constexpr double kPursuerBehind = 30;
constexpr double kFirstWaypoint = 55;
constexpr double kFirstCheckpoint = 25;
constexpr double kRoadWidth = 12;
constexpr double kLaneOffset = 3.5;
constexpr double kCarDestinationRadius = 6;
constexpr const char* kHeroCarType = "ModernSedan01";
constexpr const char* kEnemyCarType = "ModernSedan02";

bool IsVehicleChase(Types type) {
    return type == Types::FOLLOW_VEHICLE || type == Types::ESCAPE_VEHICLE || type == Types::CHASE_VEHICLE;
}

bool IsHorseChaseClass(const std::string& sceneClass) {
    return sceneClass == "S12FantasyHorseChase1" || sceneClass == "S02WesternHorseChase1";
}

// The scenes of the location table's chase and fight locations, which are no ordinary location scenes.
struct ExtraClass {
    const char* LocationId;
    const char* SceneClass;
};
constexpr ExtraClass kExtraClasses[] = {
    {"FAN_HORSECHASE1", "S12FantasyHorseChase1"}, {"WES_DESERT_STORM", "S02WesternHorseChase1"},
    {"FAN_FIGHT01", "S70FantasyFight1"},          {"SAM_FIGHT01", "S70SamuraiFight1"},
    {"PIR_FIGHT01", "S70PirateFight1"},
};

// The opponent of each fight location: the per-style fighter class and the character it plays.
struct FightStyle {
    const char* LocationId;
    const char* Controller;
    const char* CharacterType;
};
constexpr FightStyle kFightStyles[] = {
    {"FAN_FIGHT01", "FantasyFight1Controller", "FantasyBanditM"},
    {"SAM_FIGHT01", "SamuraiFight1Controller", "SamuraiBadWarrior"},
    {"PIR_FIGHT01", "PirateFight1Controller", "PiratePirateSoldier"},
};

// The tutorial hero starts unarmed; the scene class re-arms the weapon when the quest shows this trigger.
constexpr SceneClassExtra kClassExtras[] = {{"S01UnderworldStart", "UND_P01", 2, "MountWeaponTrigger"}};

// Side quests whose quest object the scene class shows only while the quest may be played.
constexpr struct {
    const char* SceneClass;
    const char* QuestId;
} kSideQuestWrappers[] = {
    {"S05FantasyCity01", "FAN_A11"}, {"S01PirateOpenWorld", "PIR_A04"}, {"S01ModernOpenWorld", "MOD_A05"}};

// Region keys that hold bystanders, never a kill task's enemies.
constexpr const char* kBystanderKeys[] = {"PEASANT",   "CITIZEN",     "GEISHA",     "GUARD", "OFFICE",     "FARM",
                                          "GOOD_GUYS", "CITY",        "BUSINESS",   "TOWN",  "PEDESTRIAN", "LAB_WORKER",
                                          "MINER",     "MEX_PEASANT", "NATIVE_PEA", "SPACE"};

// Bystander keys whose characters work at their places, with the work each does: the location's ambient workers.
constexpr struct {
    const char* Key;
    const char* Work;
} kWorkerKeys[] = {{"PEASANT", "FarmerWorking"},   {"MEX_PEASANT", "FarmerWorking"},  {"NATIVE_PEA", "FarmerGathering"},
                   {"FARM", "FarmerGathering"},    {"MINER", "VillagerPickaxeStand"}, {"OFFICE", "OfficeTalkingPhone"},
                   {"LAB_WORKER", "OfficeSitting"}};
constexpr int kWorkersPerKey = 2;
constexpr double kWorkerGap = 8;    // metres between two workers of a key
constexpr double kWorkerRound = 5;  // metres between a worker's two waypoints

// Centimetres: the committed files must not change with the last bits of a sum.
json Num(double value) {
    const double rounded = std::round(value * 100) / 100;
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e9) return static_cast<long long>(rounded);
    return rounded;
}
json Vec(double x, double y, double z) { return json::array({Num(x), Num(y), Num(z)}); }

struct Point {
    double x = 0, z = 0;
};

json Object(const std::string& name) {
    json object;
    object["name"] = name;
    return object;
}
json At(const std::string& name, const std::string& templ, Point p, double yaw) {
    json object = Object(name);
    object["template"] = templ;
    object["pos"] = Vec(p.x, 0, p.z);
    if (yaw != 0) object["yaw"] = Num(yaw);
    return object;
}
json Component(const std::string& type, json fields = json()) {
    json component;
    component["type"] = type;
    if (!fields.is_null() && !fields.empty()) component["fields"] = std::move(fields);
    return component;
}
// A field override on a template instance ("Type.Field" of its root).
void Set(json& instance, const std::string& field, json value) { instance["set"][field] = std::move(value); }
void AddChild(json& parent, json child) {
    if (!parent.contains("children")) parent["children"] = json::array();
    parent["children"].push_back(std::move(child));
}

// The water's surface in a harbour: 1 m above the ground, so a floating boat clears it.
constexpr double kWaterLevel = 1;

// A boat moored at dock 1 and a free dock 2 14 m north of it, at the parent's origin; path is the parent's path
// from the scene's root, which the dock names its boat by.
void AddMooredBoat(json& parent, const std::string& path) {
    json boat = At("Boat", "StandIn/Boat", {0, 0}, 0);
    boat["pos"] = Vec(0, kWaterLevel, 0);
    AddChild(parent, boat);
    json moored = At("Dock1", "StandIn/BoatDock", {0, 0}, 0);
    Set(moored, "BoatDockController.DockedBoat", "@/" + path + "/Boat#BoatVisualController");
    AddChild(parent, moored);
    AddChild(parent, At("Dock2", "StandIn/BoatDock", {0, 14}, 0));
}

std::shared_ptr<RegionCharsInfo> RegionOf(const LocationCharsInfo& record, const std::string& key) {
    for (const auto& region : record.Regions)
        if (region && region->RegionType == key) return region;
    return nullptr;
}

// A hand-placed spawn point; the template forces the behaviour on the point too, since a hand-placed point hands
// its own properties to the character it creates.
json SpawnPoint(const std::string& name, Point p) { return At(name, "StandIn/SpawnPoint", p, 0); }

// The region's population as fixed points on a small ring (no navigation sampling needed): one per character
// of the record drawn from its pool, its refill points if it refills, and its leader, if it has one, at the
// centre.
void AddSpawnPoints(json& region, const std::shared_ptr<RegionCharsInfo>& info) {
    const int count = info ? std::max({1, info->QtyMin, info->QtyMax}) : 1;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * std::numbers::pi * i / count;
        AddChild(region, SpawnPoint("Spawner_" + std::to_string(i), {4 * std::sin(a), 4 * std::cos(a)}));
    }
    if (info && info->QtyTotal > 0) {
        // A refilling key tops its population up from hidden points until its total has come; without points it
        // would count as complete after the first wave.
        Set(region, "CharsRegionSpawner.SpawnType", "ManualSpawnRefill");
        json points = json::array();
        for (int i = 0; i < 2; ++i) {
            const std::string name = "RefillPoint_" + std::to_string(i);
            json point = Object(name);
            point["pos"] = Vec(i == 0 ? -8 : 8, 0, 8);
            AddChild(region, std::move(point));
            points.push_back("@" + name);
        }
        Set(region, "CharsRegionSpawner.RefillSpawnPoints", std::move(points));
    }
    if (info && info->LeaderType != ZTConsts::CharacterTypes::None) {
        json leader = SpawnPoint("Leader", {0, 0});
        Set(leader, "CharsSpawner.CharType", EnumName(info->LeaderType));
        Set(leader, "CharsSpawner.Variant", EnumName(info->LeaderVariant));
        Set(leader, "CharsSpawner.Grade", "leader");
        AddChild(region, std::move(leader));
    }
}

std::string QuestKey(const std::string& questId, int taskSeq) { return questId + "/" + std::to_string(taskSeq); }

bool IsQuestPickableLever(ZTConsts::ItemCardTypes type) { return EnumName(type) == "QuestLever"; }

// The description file of a location's scene: its one root object and its playbook.
GeneratedScene SceneFile(const GameLocationInfo& location, json root, json playbook) {
    json scene;
    scene["format"] = "kvl2-scene/1";
    scene["scene"] = location.SceneName;
    scene["location"] = location.Id;
    scene["objects"] = json::array({std::move(root)});
    scene["playbook"] = std::move(playbook);
    return {location.SceneName, location.Id, std::move(scene)};
}

// The station layout of one location: rows of grid tasks, the hub, the exit arc and the band.
struct Layout {
    int rows = 0;
    int columns = 0;
    Point centre;
    double radius = 60;

    Point Anchor(int row, int column) const { return {kStation * column, kStation * row}; }
    Point Hub() const { return {-30, 15.0 * (rows > 0 ? rows - 1 : 0)}; }
    // Degrees, 90 north; x = cos, z = sin.
    Point OnCircle(double degrees, double distance) const {
        const double a = degrees * std::numbers::pi / 180;
        return {centre.x + distance * std::cos(a), centre.z + distance * std::sin(a)};
    }
    // The yaw that turns an object's forward axis away from the centre.
    static double Outward(double degrees) { return 90 - degrees; }
};

// Angles spread evenly over [from, to], one per item.
std::vector<double> Spread(std::size_t count, double from, double to) {
    std::vector<double> angles;
    if (count == 1) angles.push_back((from + to) / 2);
    for (std::size_t i = 0; count > 1 && i < count; ++i)
        angles.push_back(from + (to - from) * static_cast<double>(i) / static_cast<double>(count - 1));
    return angles;
}

class LocationBuilder {
public:
    LocationBuilder(const SceneGen& gen, const json& overrides, const std::vector<LocatedTask>& all,
                    const GameLocationInfo& location)
        : gen_(gen), overrides_(overrides), all_(all), location_(location) {}

    GeneratedScene Build();

private:
    void CollectNeighbours();
    void PlanLayout();
    json BuildTask(const LocatedTask& entry, Point anchor, const std::string& questPath);
    void AddTaskContent(json& object, json& fields, const LocatedTask& entry, Point anchor,
                        const std::string& taskPath);
    void AddSpeakers(json& object, json& fields, const QuestTaskInfo& task, const std::string& talkSpeaker);
    void AddCameras(json& object, json& fields, const QuestTaskInfo& task, Point anchor);
    json BuildCutscenes() const;
    json BuildLocations() const;
    json BuildServices();
    json BuildTraffic() const;
    /// The workers of the location's worker keys, beyond the exits' arc in the north, off the walking lines.
    json BuildWorkers() const;
    // The straight road of one vehicle chase task, running east from the hero's start.
    struct VehicleRoad {
        bool escape = false;
        double west = 0, z = 0;
        Point HeroStart() const { return {west, z - kLaneOffset}; }
        Point EnteredCarStart() const { return {west, z + kLaneOffset}; }
        // Follow and chase: the car ahead; escape: the pursuer behind.
        Point EnemyStart() const { return {west + (escape ? -kPursuerBehind : kLeaderAhead), z}; }
        Point Marker(int i) const { return {west + (escape ? kFirstCheckpoint : kFirstWaypoint) + kMarkerGap * i, z}; }
        // Follow and chase: one gap short of the last waypoint, where the led car stops, so that following it
        // there never comes too close; escape: one gap past the last checkpoint.
        Point Destination() const {
            const Point last = Marker(kRoadMarkers - 1);
            return {last.x + (escape ? kMarkerGap : -kMarkerGap), z};
        }
        double WestEnd() const { return std::min(HeroStart().x, EnemyStart().x) - kMarkerGap; }
        double EastEnd() const { return std::max(Destination().x, Marker(kRoadMarkers - 1).x) + kMarkerGap; }
    };
    /// The road of the vehicle chase task of the quest and sequence here, if that task is one.
    std::optional<VehicleRoad> RoadFor(const std::string& questId, int taskSeq) const;
    /// The chase's two cars, its markers and its road strip; the destination moved to the road's end.
    void AddVehicleChase(json& object, json& fields, const LocatedTask& entry, Point anchor) const;
    /// The horse chase's starts, rider template and waypoint line, south of the stations.
    void AddHorseChase(json& root) const;
    /// The n-th point of the led rider's line (n = the number of waypoints: the destination after the last).
    Point HorseLinePoint(int n) const {
        return {layout_.centre.x + kHorseLineWest + kHorseWaypointGap * n, layout_.centre.z + kHorseLineSouth};
    }
    void AddPlay(const LocatedTask& entry, const std::string& action, const std::string& target);

    const SceneGen& gen_;
    const json& overrides_;
    const std::vector<LocatedTask>& all_;
    const GameLocationInfo& location_;
    std::string rootName_;
    std::vector<LocatedTask> tasks_;
    std::vector<std::string> exits_;
    std::vector<std::string> neighbours_;
    std::map<std::pair<std::string, int>, std::pair<int, int>> grid_;  // (quest, seq) -> (row, column)
    std::vector<std::string> questOrder_;
    Layout layout_;
    std::vector<double> bandAngles_;
    std::size_t bandUsed_ = 0;
    bool boatMoored_ = false;       // a boat task moored its boat at its station
    json waves_ = json::array();    // the regions the pirate side quest spawns in turn
    json portals_ = json::array();  // and the portal each wave comes out of
    int bossTasks_ = 0;
    json playbook_ = json::array();
};

void LocationBuilder::CollectNeighbours() {
    for (const auto& entry : tasks_)
        if (entry.Task->TaskType == Types::GO_LOCATION && !entry.Task->GoToLocationId.empty() &&
            std::find(exits_.begin(), exits_.end(), entry.Task->GoToLocationId) == exits_.end())
            exits_.push_back(entry.Task->GoToLocationId);
    std::set<std::string> origins;
    for (const auto& entry : all_) {
        if (entry.Task->TaskType == Types::GO_LOCATION && entry.Task->GoToLocationId == location_.Id)
            origins.insert(entry.Task->TaskLocationId);
        // A won fight returns the hero to the town of the fight quest's last task.
        if (entry.Quest->QuestType == ZTConsts::QuestTypes::Fight && entry.Task->TaskSeq == 2 &&
            entry.Task->TaskLocationId == location_.Id)
            for (const auto& other : entry.Quest->Tasks)
                if (other->TaskType == Types::ZMANUAL) origins.insert(other->TaskLocationId);
    }
    neighbours_ = exits_;
    for (const auto& origin : origins)
        if (std::find(exits_.begin(), exits_.end(), origin) == exits_.end()) neighbours_.push_back(origin);
}

void LocationBuilder::PlanLayout() {
    std::map<std::string, int> columns;
    for (const auto& entry : tasks_) {
        if (entry.Task->TaskType == Types::ZMANUAL || SceneGen::IsOfferTask(entry)) continue;
        const std::string& quest = entry.Quest->Id;
        if (std::find(questOrder_.begin(), questOrder_.end(), quest) == questOrder_.end()) questOrder_.push_back(quest);
        const int row =
            static_cast<int>(std::find(questOrder_.begin(), questOrder_.end(), quest) - questOrder_.begin());
        const int column = columns[quest]++;
        grid_[{quest, entry.Task->TaskSeq}] = {row, column};
        layout_.columns = std::max(layout_.columns, column + 1);
    }
    layout_.rows = static_cast<int>(questOrder_.size());
    const double west = -30, east = kStation * std::max(0, layout_.columns - 1);
    const double south = 0, north = kStation * std::max(0, layout_.rows - 1);
    layout_.centre = {(west + east) / 2, (south + north) / 2};
    const double halfDiagonal = std::hypot(east - west, north - south) / 2;
    layout_.radius = std::ceil(std::max({60.0, halfDiagonal + 40, 16.5 * static_cast<double>(neighbours_.size())}));
}

GeneratedScene LocationBuilder::Build() {
    tasks_ = SceneGen::TasksAt(all_, location_.Id);
    rootName_ = SceneGen::SceneClass(location_.Id);
    CollectNeighbours();
    PlanLayout();

    json root = Object(rootName_);
    json sceneFields;
    // A class outside the location table (the horse chases) knows its own location.
    if (LocationScenes::Find(location_.Id) || SceneGen::RootComponent(location_.Id) == "LocationGameScene")
        sceneFields["SceneLocationId"] = location_.Id;
    root["components"] = json::array({Component(SceneGen::RootComponent(location_.Id), sceneFields)});

    // Ground and walls are the only static objects: the navigation mesh bakes from every static collider.
    const double half = layout_.radius + kBandMargin + kGroundMargin;
    json ground = Object("GROUND");
    ground["layer"] = "EnvGround";
    ground["static"] = true;
    ground["pos"] = Vec(layout_.centre.x, -0.5, layout_.centre.z);
    json groundBox;
    groundBox["size"] = Vec(2 * half, 1, 2 * half);
    ground["components"] = json::array({Component("BoxCollider", groundBox)});
    AddChild(root, ground);
    json walls = Object("WALLS");
    const struct {
        const char* name;
        double x, z, sx, sz;
    } sides[] = {{"North", 0, half, 2 * half, 1},
                 {"South", 0, -half, 2 * half, 1},
                 {"East", half, 0, 1, 2 * half},
                 {"West", -half, 0, 1, 2 * half}};
    for (const auto& side : sides) {
        json wall = Object(std::string("Wall") + side.name);
        wall["layer"] = "Environment";
        wall["static"] = true;
        wall["pos"] = Vec(layout_.centre.x + side.x, 1, layout_.centre.z + side.z);
        json box;
        box["size"] = Vec(side.sx, 2, side.sz);
        wall["components"] = json::array({Component("BoxCollider", box)});
        AddChild(walls, wall);
    }
    AddChild(root, walls);

    AddChild(root, At("Hero", "StandIn/CharPlaceholder", layout_.Hub(), 90));
    json designer = Object("GAME_DESIGNER");
    designer["active"] = false;
    AddChild(root, designer);
    AddChild(root, BuildLocations());

    // The band's places: one per side-quest offer, and the checkpoint.
    std::size_t bandItems = 1;
    for (const auto& entry : tasks_)
        if (SceneGen::IsOfferTask(entry)) ++bandItems;
    bandAngles_ = Spread(bandItems, 210, 330);

    json quests = Object("QUESTS");
    std::vector<std::string> order = questOrder_;
    for (const auto& entry : tasks_)
        if (entry.Task->TaskType != Types::ZMANUAL &&
            std::find(order.begin(), order.end(), entry.Quest->Id) == order.end())
            order.push_back(entry.Quest->Id);
    for (const auto& questId : order) {
        json quest = Object(questId);
        quest["components"] = json::array({Component("QuestController")});
        const bool wrapped = std::any_of(std::begin(kSideQuestWrappers), std::end(kSideQuestWrappers),
                                         [&](auto& w) { return rootName_ == w.SceneClass && questId == w.QuestId; });
        const std::string questPath =
            rootName_ + "/QUESTS/" + (wrapped ? std::string(SceneGen::kSideQuestWrapper) + "/" : "") + questId;
        // The offer stays the quest's first child: after the side quest the hero returns to the first task.
        for (const auto& entry : tasks_) {
            if (entry.Quest->Id != questId || !SceneGen::IsOfferTask(entry)) continue;
            const double angle = bandAngles_[bandUsed_++];
            AddChild(quest, BuildTask(entry, layout_.OnCircle(angle, layout_.radius + kBandMargin), questPath));
        }
        for (const auto& entry : tasks_) {
            auto cell = grid_.find({entry.Quest->Id, entry.Task->TaskSeq});
            if (entry.Quest->Id != questId || cell == grid_.end()) continue;
            AddChild(quest, BuildTask(entry, layout_.Anchor(cell->second.first, cell->second.second), questPath));
        }
        if (wrapped) {
            json wrapper = Object(SceneGen::kSideQuestWrapper);
            AddChild(wrapper, std::move(quest));
            AddChild(quests, std::move(wrapper));
            root["components"][0]["fields"]["SideQuestAlternate"] =
                std::string("@QUESTS/") + SceneGen::kSideQuestWrapper;
        } else {
            AddChild(quests, std::move(quest));
        }
    }
    if (!order.empty()) AddChild(root, quests);
    AddChild(root, BuildCutscenes());
    AddChild(root, BuildServices());
    if (json workers = BuildWorkers(); !workers.is_null()) AddChild(root, std::move(workers));
    if (SceneGen::TrafficOf(location_.Id) != SceneGen::Traffic::None) AddChild(root, BuildTraffic());
    if (const LocationSceneInfo* row = LocationScenes::Find(location_.Id); row && row->SceneHasBoats) {
        json water = Object("WATER");
        water["pos"] = Vec(0, kWaterLevel, 0);
        water["components"] = json::array({Component("WaterLevel")});
        AddChild(root, water);
        // Without a boat task of its own the location still moors a boat, beyond the exits' arc in the east.
        if (!boatMoored_) {
            json harbour = Object("HARBOUR");
            const Point at = layout_.OnCircle(0, layout_.radius + kBandMargin);
            harbour["pos"] = Vec(at.x, 0, at.z);
            AddMooredBoat(harbour, rootName_ + "/HARBOUR");
            AddChild(root, harbour);
        }
    }
    if (IsHorseChaseClass(rootName_)) AddHorseChase(root);
    if (!waves_.empty()) {
        root["components"][0]["fields"]["A04EnemiesWaves"] = waves_;
        root["components"][0]["fields"]["A04EnemiesPortals"] = portals_;
    }
    if (rootName_ == "S01EndGameScene") {
        // Hidden until the last task is done; the class shows both and waits for the close.
        json canvas = Object("canvasEndGame");
        canvas["active"] = false;
        canvas["components"] = json::array({Component("Canvas")});
        json close = Object("btnEndGameClose");
        close["components"] = json::array({Component("Button")});
        AddChild(canvas, std::move(close));
        AddChild(root, std::move(canvas));
        root["components"][0]["fields"]["canvasEndGame"] = "@canvasEndGame";
        root["components"][0]["fields"]["btnEndGameClose"] = "@canvasEndGame/btnEndGameClose";
    }

    return SceneFile(location_, std::move(root), playbook_);
}

json LocationBuilder::BuildTask(const LocatedTask& entry, Point anchor, const std::string& questPath) {
    const QuestTaskInfo& task = *entry.Task;
    const std::string name = SceneGen::TaskObjectName(task);
    json object = Object(name);
    object["pos"] = Vec(anchor.x, 0, anchor.z);
    object["components"] = nullptr;  // keeps its place before the children; filled once they are known
    json fields;
    // A task offered in the band faces the walking area; its return point lies 6 m towards it.
    const bool offer = SceneGen::IsOfferTask(entry);
    Point heroAt{-15, 0};
    double heroYaw = 90;
    if (offer) {
        const double dx = layout_.centre.x - anchor.x, dz = layout_.centre.z - anchor.z;
        const double length = std::hypot(dx, dz);
        heroAt = {6 * dx / length, 6 * dz / length};
        heroYaw = std::atan2(dx, dz) * 180 / std::numbers::pi;
    }
    fields["HeroPlaceholder"] = "@HeroPlaceholder#CharPlaceholder";
    AddChild(object, At("HeroPlaceholder", "StandIn/CharPlaceholder", heroAt, heroYaw));
    AddTaskContent(object, fields, entry, anchor, questPath + "/" + name);
    object["components"] = json::array({Component("QuestTaskController", fields)});
    return object;
}

void LocationBuilder::AddPlay(const LocatedTask& entry, const std::string& action, const std::string& target) {
    json step;
    step["task"] = QuestKey(entry.Quest->Id, entry.Task->TaskSeq);
    step["do"] = action;
    if (!target.empty()) step["target"] = target;
    // The answer the play takes where the task's lines ask for one: the first preferred stored code offered.
    std::vector<std::string> offered;
    for (const auto& line : entry.Task->Lines)
        if (line)
            for (const auto& answer : line->Answers)
                if (answer) offered.push_back(answer->AnswerStoredCode);
    if (!offered.empty()) {
        std::string chosen = offered.front();
        for (const auto& preferred : overrides_.value("answers", nlohmann::json::array()))
            if (std::find(offered.begin(), offered.end(), preferred.get<std::string>()) != offered.end()) {
                chosen = preferred.get<std::string>();
                break;
            }
        step["answer"] = chosen;
    }
    playbook_.push_back(std::move(step));
}

void LocationBuilder::AddTaskContent(json& object, json& fields, const LocatedTask& entry, Point anchor,
                                     const std::string& taskPath) {
    const QuestTaskInfo& task = *entry.Task;
    const std::string key = QuestKey(entry.Quest->Id, task.TaskSeq);
    const std::vector<std::string> speakers = SceneGen::Speakers(task);
    std::string talkSpeaker;
    const bool giver = task.TaskType == Types::TALK_TO || task.TaskType == Types::ZSTART;
    if (giver && !speakers.empty()) talkSpeaker = speakers.front();

    auto destination = [&](const char* action) {
        AddChild(object, At("Dest_0", "StandIn/Destination", {0, 0}, 0));
        fields["CompleteOnAnyTrigger"] = json::array({"@Dest_0"});
        AddPlay(entry, action, taskPath + "/Dest_0");
    };
    switch (task.TaskType) {
        case Types::GO_TO_POINT:
            destination("walk");
            break;
        case Types::HORSE_CHASE:
            destination("horse");
            // The rider is caught at the end of the line, not at the station.
            if (IsHorseChaseClass(rootName_)) {
                const Point end = HorseLinePoint(kHorseWaypoints);
                object["children"].back()["pos"] = Vec(end.x - anchor.x, 0, end.z - anchor.z);
            }
            break;
        case Types::FOLLOW_VEHICLE:
        case Types::ESCAPE_VEHICLE:
        case Types::CHASE_VEHICLE:
            destination("vehicle");
            AddVehicleChase(object, fields, entry, anchor);
            break;
        case Types::TALK_TO:
        case Types::ZSTART:
            if (!talkSpeaker.empty()) {
                fields["CompleteOnTrigger"] = "@Npc_" + talkSpeaker + "/SpeakTrigger";
                AddPlay(entry, "talk", taskPath + "/Npc_" + talkSpeaker);
            }
            break;
        case Types::KILL_ALL:
        case Types::KILL_BOSS: {
            const bool boss = task.TaskType == Types::KILL_BOSS;
            const auto keys = gen_.RegionKeys(entry.Quest->Id, task.TaskSeq, location_.Id, boss, boss ? bossTasks_ : 0);
            if (boss) ++bossTasks_;
            std::vector<std::string> spawnedByCode;
            for (const auto& item : overrides_.value("spawnedByCode", nlohmann::json::array()))
                spawnedByCode.push_back(item.get<std::string>());
            const bool byCode = std::find(spawnedByCode.begin(), spawnedByCode.end(), key) != spawnedByCode.end();
            json groups = json::array();
            const auto record = LocationStatsHelper::GetLocationCharsInfo(location_.Id, entry.Quest->Id);
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const std::string regionName = "Region" + std::to_string(i) + "_" + keys[i];
                const bool bossRegion = boss && i == 0;
                json region = At(regionName, bossRegion ? "StandIn/BossRegion" : "StandIn/KillRegion", {0, 0}, 0);
                Set(region, "CharsRegionSpawner.RegionType", keys[i]);
                if (byCode) Set(region, "CharsRegionSpawner.IsSpawnedByCode", true);
                if (bossRegion && keys[i].find("MINIBOSS") != std::string::npos)
                    Set(region, "Spawner:CharsSpawner.Grade", "miniboss");
                if (!bossRegion) AddSpawnPoints(region, record ? RegionOf(*record, keys[i]) : nullptr);
                AddChild(object, region);
                if (byCode && rootName_ == "S01PirateOpenWorld") {
                    // One wave per region, each out of its own portal beside it.
                    waves_.push_back("@/" + taskPath + "/" + regionName + "#CharsRegionSpawner");
                    const std::string portalName = "Portal_" + std::to_string(i);
                    json portal = Object(portalName);
                    portal["pos"] = Vec(0, 0, 6);
                    portal["components"] = json::array(
                        {Component("ParticleSystem", {{"duration", 2}, {"loop", true}, {"startLifetime", 1}})});
                    AddChild(object, std::move(portal));
                    portals_.push_back("@/" + taskPath + "/" + portalName);
                }
                groups.push_back("@" + regionName + "#CharsRegionSpawner");
            }
            if (boss) {
                // The type sets nothing: without these the task could never complete.
                fields["CompleteOnBossKilled"] = true;
                fields["BossEnemyType"] = "None";
            }
            if (!groups.empty()) fields["CompleteEnemiesToKill"] = groups;
            AddPlay(entry, "kill", keys.empty() ? "" : taskPath + "/Region0_" + keys.front());
            break;
        }
        case Types::COLLECT:
        case Types::DESTROY: {
            const bool collect = task.TaskType == Types::COLLECT;
            const std::string containerName = collect ? "Pickables" : "Destroyables";
            json container = Object(containerName);
            const int count = std::max(1, task.ValueQuantity);
            const auto angles = Spread(static_cast<std::size_t>(count), 0, 360.0 * (count - 1) / count);
            for (int i = 0; i < count; ++i) {
                const double a = angles[static_cast<std::size_t>(i)] * std::numbers::pi / 180;
                json item;
                json set;
                if (collect) {
                    const bool lever = IsQuestPickableLever(task.ValueItemType);
                    item =
                        At("Pickable_" + std::to_string(i + 1), lever ? "StandIn/QuestLever" : "StandIn/QuestPickable",
                           {4 * std::sin(a), 4 * std::cos(a)}, 0);
                    set["PickableObject.ItemType"] = EnumName(task.ValueItemType);
                    set["PickableObject.QuestCounterId"] = i + 1;
                } else {
                    item = At("Destroyable_" + std::to_string(i + 1), "StandIn/QuestDestroyable",
                              {4 * std::sin(a), 4 * std::cos(a)}, 0);
                    set["DestroyableObject.ObjectId"] = i + 1;
                }
                item["set"] = set;
                AddChild(container, item);
            }
            AddChild(object, container);
            fields[collect ? "CompleteOnPickablePicked" : "CompleteOnObjectsDestroyed"] = "@" + containerName;
            AddPlay(entry, collect ? "pick" : "destroy", taskPath + "/" + containerName);
            break;
        }
        case Types::NPC_RESCUE: {
            const std::string code = speakers.empty() ? "NONE" : speakers.front();
            json rescuable = At("Rescuable_" + code, "StandIn/Rescuable", {0, 2.5}, 0);
            Set(rescuable, "NpcRescuableController.CharacterCode", code);
            AddChild(object, rescuable);
            fields["CompleteOnNpcRescued"] = true;
            AddPlay(entry, "rescue", taskPath + "/Rescuable_" + code);
            break;
        }
        case Types::ENTER_BOAT:
            AddMooredBoat(object, taskPath);
            boatMoored_ = true;
            fields["CompleteOnEnterBoats"] = json::array({"@Boat#BoatVisualController"});
            AddPlay(entry, "boat", taskPath + "/Boat");
            break;
        case Types::ENTER_VEHICLE:
            // Parked at the start of the road of the chase after this task, which the hero then drives on.
            if (const auto road = RoadFor(entry.Quest->Id, task.TaskSeq + 1)) {
                const Point at = road->EnteredCarStart();
                json car = At("Vehicle", "StandIn/StaticVehicle", {at.x - anchor.x, at.z - anchor.z}, 90);
                Set(car, "StaticVehicleController.VehicleType", kHeroCarType);
                AddChild(object, std::move(car));
            } else {
                AddChild(object, At("Vehicle", "StandIn/StaticVehicle", {0, 0}, 0));
            }
            fields["CompleteOnEnterVehicles"] = json::array({"@Vehicle#StaticVehicleController"});
            AddPlay(entry, "vehicle", taskPath + "/Vehicle");
            break;
        case Types::GO_LOCATION:
            AddPlay(entry, "exit", rootName_ + "/LOCATIONS/" + task.GoToLocationId);
            break;
        default:  // completed on start, by a timer or by a count: nothing to reach
            AddPlay(entry, "wait", "");
            break;
    }
    for (const auto& extra : SceneGen::ClassExtras())
        if (rootName_ == extra.SceneClass && entry.Quest->Id == extra.QuestId && task.TaskSeq == extra.TaskSeq)
            AddChild(object, Object(extra.ObjectName));
    AddSpeakers(object, fields, task, talkSpeaker);
    AddCameras(object, fields, task, anchor);
}

void LocationBuilder::AddSpeakers(json& object, json& fields, const QuestTaskInfo& task,
                                  const std::string& talkSpeaker) {
    json npcs = json::array();
    const std::vector<std::string> speakers = SceneGen::Speakers(task);
    int placed = 0;
    const int others = static_cast<int>(speakers.size()) - (talkSpeaker.empty() ? 0 : 1);
    for (const auto& code : speakers) {
        const bool talk = code == talkSpeaker;
        const bool rescued = task.TaskType == Types::NPC_RESCUE && code == speakers.front();
        if (rescued) {
            npcs.push_back("@Rescuable_" + code + "#NpcRescuableController");
            continue;
        }
        // The one the hero talks to stands with its speak trigger on the station; the others stand behind,
        // their triggers clear of the approach.
        Point at{0, 2.5};
        if (!talk) {
            at = {4.0 * (placed - (others - 1) / 2.0), 9 + 2.0 * (placed % 2)};
            ++placed;
        }
        json npc = At("Npc_" + code, "StandIn/Npc", at, 180);  // facing the station
        Set(npc, "NpcSimpleController.CharacterCode", code);
        AddChild(object, npc);
        npcs.push_back("@Npc_" + code + "#NpcSimpleController");
    }
    if (!npcs.empty()) fields["DialogueNpcs"] = npcs;
}

void LocationBuilder::AddCameras(json& object, json& fields, const QuestTaskInfo& task, Point anchor) {
    std::set<int> ids;
    for (const auto& line : task.Lines) {
        if (!line) continue;
        ids.insert(line->CameraId);
        for (const auto& answer : line->Answers)
            if (answer)
                for (const auto& more : answer->ContinueLines)
                    if (more) ids.insert(more->CameraId);
    }
    json cameras = json::array();
    const auto angles = Spread(ids.size(), 200, 340);
    std::size_t k = 0;
    for (int id : ids) {
        const double a = angles[k++] * std::numbers::pi / 180;
        const std::string name = "Cam_" + std::to_string(id);
        json camera = Object(name);
        camera["template"] = "GameScene/Quests/DialogueCamera";
        camera["pos"] = Vec(6 * std::cos(a), 1.7, 6 * std::sin(a));
        camera["lookAt"] = Vec(anchor.x, 1, anchor.z);
        Set(camera, "DialogueCamera.CameraId", id);
        AddChild(object, camera);
        cameras.push_back("@" + name + "#DialogueCamera");
    }
    if (!cameras.empty()) fields["DialogueCameras"] = cameras;
}

json LocationBuilder::BuildCutscenes() const {
    json group = Object("CUTSCENES");
    std::set<std::string> seen;
    for (const auto& entry : tasks_) {
        const QuestTaskInfo& task = *entry.Task;
        if (task.DialogueCutsceneName.empty() || !seen.insert(task.DialogueCutsceneName).second) continue;
        json cutscene = Object(task.DialogueCutsceneName);
        cutscene["template"] = "StandIn/Cutscene";
        cutscene["set"] = json::object();  // keeps its place before the children
        // One line item per line of the task, back to back, the way the dialogue player would pace them.
        double time = 0;
        for (std::size_t i = 0; i < task.Lines.size(); ++i) {
            const double delay = DialoguesEngine::GetDialogLineDelay(task.Lines[i] ? task.Lines[i]->LineText : "");
            json line = Object("Line_" + std::to_string(i));
            json fields;
            fields["time"] = Num(time);
            fields["duration"] = Num(delay);
            fields["LineIdx"] = static_cast<int>(i);
            line["components"] = json::array({Component("DisplayDialogueLine", fields)});
            AddChild(cutscene, line);
            time += delay;
        }
        Set(cutscene, "Cutscene.duration", Num(time + 1));
        AddChild(group, cutscene);
    }
    return group;
}

json LocationBuilder::BuildLocations() const {
    json group = Object("LOCATIONS");
    const auto angles = Spread(neighbours_.size(), 160, 20);
    for (std::size_t i = 0; i < neighbours_.size(); ++i) {
        const bool exit = std::find(exits_.begin(), exits_.end(), neighbours_[i]) != exits_.end();
        AddChild(group, At(neighbours_[i], exit ? "StandIn/GameLocationExit" : "StandIn/GameLocationArrival",
                           layout_.OnCircle(angles[i], layout_.radius), Layout::Outward(angles[i])));
    }
    return group;
}

json LocationBuilder::BuildServices() {
    json group = Object("SERVICES");
    const LocationSceneInfo* row = LocationScenes::Find(location_.Id);
    if (!row || !row->IsBaseLocation) {
        const double angle = bandAngles_[bandUsed_++];
        AddChild(group, At("Checkpoint_0", "StandIn/SaveCheckpoint",
                           layout_.OnCircle(angle, layout_.radius + kBandMargin), Layout::Outward(angle) + 180));
    }
    return group;
}

// Each worker key of the population played here gets a group of workers at their work, each with a round of two
// waypoints (the behaviour finds them by name below the character the point becomes). Only an attack wakes them,
// and the hero's arrival anywhere in the location brings them in.
json LocationBuilder::BuildWorkers() const {
    std::vector<const char*> keys, works;
    for (const std::string& questId : questOrder_) {
        const auto record = LocationStatsHelper::GetLocationCharsInfo(location_.Id, questId);
        if (!record) continue;
        for (const auto& worker : kWorkerKeys)
            if (RegionOf(*record, worker.Key) &&
                std::find(keys.begin(), keys.end(), std::string_view(worker.Key)) == keys.end()) {
                keys.push_back(worker.Key);
                works.push_back(worker.Work);
            }
    }
    if (keys.empty()) return nullptr;
    json group = Object("WORKERS");
    const std::vector<double> angles = Spread(keys.size(), 60, 120);
    // Far enough to take in the whole location inside the walls.
    const double reach = 2 * (layout_.radius + kBandMargin + kGroundMargin);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Point at = layout_.OnCircle(angles[i], layout_.radius + kBandMargin);
        json region = Object(std::string("Workers_") + keys[i]);
        region["pos"] = Vec(at.x, 0, at.z);
        json fields;
        fields["SpawnType"] = "ManualSpawn";
        fields["SpawnTrigger"] = "@SpawnTrigger";
        fields["SpawnEffect"] = "None";
        fields["RegionType"] = keys[i];
        fields["SpawnProperties"] = {{"WakeDistanceDisabled", true}};
        region["components"] = json::array({Component("CharsRegionSpawner", fields)});
        json trigger = Object("SpawnTrigger");
        trigger["components"] = json::array({Component("SphereCollider", {{"radius", Num(reach)}, {"isTrigger", true}}),
                                             Component("RegionTriggerController")});
        AddChild(region, std::move(trigger));
        for (int w = 0; w < kWorkersPerKey; ++w) {
            // Inline, not from a template: each worker keeps its own settings and waypoints.
            json point = Object("Worker_" + std::to_string(w));
            point["pos"] = Vec(kWorkerGap * (w - (kWorkersPerKey - 1) / 2.0), 0, 0);
            json properties = {
                {"InitialState", "GenericNpc"},
                {"WakeSightDisabled", true},
                {"WakeDistanceDisabled", true},
                {"GenericNpcStats", {{"AnimatorBehaviorType", works[i]}, {"WaypointsSequence", "Sequence"}}}};
            point["components"] =
                json::array({Component("CharsSpawner", {{"SpawnProperties", properties}}), Component("NavMeshAgent")});
            json first = Object("Waypoint_0");
            first["pos"] = Vec(0, 0, 0);
            json second = Object("Waypoint_1");
            second["pos"] = Vec(0, 0, kWorkerRound);
            second["yaw"] = 180;
            AddChild(point, std::move(first));
            AddChild(point, std::move(second));
            AddChild(region, std::move(point));
        }
        AddChild(group, std::move(region));
    }
    return group;
}

// The traffic keeps off the walking lines: its pedestrians start on a ring inside the band and its cars drive a
// square loop beyond it, one lane a side, each lane's spawn points sending their cars to its exit.
json LocationBuilder::BuildTraffic() const {
    json traffic = Object("TRAFFIC");
    json fields;
    fields["VehiclesContainer"] = "@Vehicles";
    fields["PedestriansContainer"] = "@Pedestrians";
    fields["SpawnRangeMax"] = 80;
    fields["DeSpawnDistanceRegardless"] = 100;
    traffic["components"] = json::array({Component("TrafficSystem", fields)});
    AddChild(traffic, Object("Vehicles"));
    AddChild(traffic, Object("Pedestrians"));
    json walkers = Object("PEDESTRIAN_SPAWNS");
    for (int i = 0; i < kPedestrianSpawns; ++i) {
        const Point at = layout_.OnCircle(360.0 * i / kPedestrianSpawns, layout_.radius + kBandMargin / 2);
        json walker = Object("PedestrianSpawn_" + std::to_string(i));
        walker["pos"] = Vec(at.x, 0, at.z);
        walker["components"] = json::array({Component("PedestrianSpawn")});
        AddChild(walkers, std::move(walker));
    }
    AddChild(traffic, std::move(walkers));
    if (SceneGen::TrafficOf(location_.Id) != SceneGen::Traffic::Vehicles) return traffic;

    json road = Object("ROAD");
    json limit;
    limit["speedLimit"] = 50;
    road["components"] = json::array({Component("Road", limit)});
    const double h = layout_.radius + kBandMargin + kRoadMargin;
    const Point corners[] = {{layout_.centre.x - h, layout_.centre.z - h},
                             {layout_.centre.x - h, layout_.centre.z + h},
                             {layout_.centre.x + h, layout_.centre.z + h},
                             {layout_.centre.x + h, layout_.centre.z - h}};
    for (int k = 0; k < 4; ++k) {
        const Point from = corners[k], to = corners[(k + 1) % 4];
        const std::string lanePath = rootName_ + "/TRAFFIC/ROAD/Lane_" + std::to_string(k);
        json lane = Object("Lane_" + std::to_string(k));
        lane["components"] = json::array({Component("TrafficLane")});
        json entry = Object("Entry_" + std::to_string(k));
        entry["pos"] = Vec(from.x, 0, from.z);
        entry["tag"] = "RoadConnection";
        json trigger;
        trigger["isTrigger"] = true;
        trigger["size"] = Vec(6, 3, 6);
        trigger["center"] = Vec(0, 1.5, 0);
        entry["components"] = json::array({Component("BoxCollider", trigger), Component("NavConnection")});
        AddChild(lane, std::move(entry));
        json exit = Object("Exit_" + std::to_string(k));
        exit["pos"] = Vec(to.x, 0, to.z);
        json isExit;
        isExit["isExit"] = true;
        exit["components"] = json::array({Component("NavConnection", isExit)});
        AddChild(lane, std::move(exit));
        for (int i = 0; i < kLaneSpawns; ++i) {
            const double t = (i + 1.0) / (kLaneSpawns + 1);
            json spawn = Object("Spawn_" + std::to_string(k) + "_" + std::to_string(i));
            spawn["pos"] = Vec(from.x + (to.x - from.x) * t, 0, from.z + (to.z - from.z) * t);
            json destination;
            destination["destination"] = "@/" + lanePath + "/Exit_" + std::to_string(k) + "#NavConnection";
            spawn["components"] = json::array({Component("VehicleSpawn", destination)});
            AddChild(lane, std::move(spawn));
        }
        AddChild(road, std::move(lane));
    }
    AddChild(traffic, std::move(road));
    return traffic;
}

std::optional<LocationBuilder::VehicleRoad> LocationBuilder::RoadFor(const std::string& questId, int taskSeq) const {
    int k = 0;
    for (const auto& entry : tasks_) {
        if (!IsVehicleChase(entry.Task->TaskType)) continue;
        if (entry.Quest->Id == questId && entry.Task->TaskSeq == taskSeq) {
            VehicleRoad road;
            road.escape = entry.Task->TaskType == Types::ESCAPE_VEHICLE;
            road.west = layout_.centre.x + (road.escape ? kEscapeRoadWest : kRoadWest);
            road.z = kFirstRoadSouth - kRoadSpacing * k;
            return road;
        }
        ++k;
    }
    return std::nullopt;
}

void LocationBuilder::AddVehicleChase(json& object, json& fields, const LocatedTask& entry, Point anchor) const {
    const auto road = RoadFor(entry.Quest->Id, entry.Task->TaskSeq);
    if (!road) return;
    auto local = [&](Point p) { return Point{p.x - anchor.x, p.z - anchor.z}; };
    // The destination a car drives into, wider than one a hero walks into.
    json& destination = object["children"].back();
    const Point end = local(road->Destination());
    destination["pos"] = Vec(end.x, 0, end.z);
    Set(destination, "SphereCollider.radius", Num(kCarDestinationRadius));

    // Both cars are made when the task starts, never parked at the scene's start.
    json hero = At("HeroVehiclePlaceholder", "StandIn/StaticVehicle", local(road->HeroStart()), 90);
    Set(hero, "StaticVehicleController.VehicleType", kHeroCarType);
    Set(hero, "StaticVehicleController.SkipInitialization", true);
    AddChild(object, std::move(hero));
    json enemy = At("EnemyVehiclePlaceholder", "StandIn/StaticVehicle", local(road->EnemyStart()), 90);
    Set(enemy, "StaticVehicleController.VehicleType", kEnemyCarType);
    Set(enemy, "StaticVehicleController.SkipInitialization", true);
    AddChild(object, std::move(enemy));
    fields["HeroVehiclePlaceholder"] = "@HeroVehiclePlaceholder#StaticVehicleController";
    fields["EnemyVehiclePlaceholder"] = "@EnemyVehiclePlaceholder#StaticVehicleController";

    json markers = Object(road->escape ? "Checkpoints" : "Waypoints");
    for (int i = 0; i < kRoadMarkers; ++i) {
        const Point at = local(road->Marker(i));
        json marker = Object((road->escape ? "VehicleCheckpoint_" : "VehicleWaypoint_") + std::to_string(i));
        marker["pos"] = Vec(at.x, 0, at.z);
        if (road->escape) {
            // A gate across the whole road that the hero's car drives through.
            json gate;
            gate["isTrigger"] = true;
            gate["size"] = Vec(4, 4, kRoadWidth + 2);
            gate["center"] = Vec(0, 2, 0);
            marker["components"] = json::array({Component("BoxCollider", gate), Component("VehicleCheckpoint")});
        } else {
            marker["components"] = json::array({Component("VehicleWaypoint")});
        }
        AddChild(markers, std::move(marker));
    }
    fields["WaypointsContainer"] = std::string("@") + (road->escape ? "Checkpoints" : "Waypoints");
    AddChild(object, std::move(markers));

    // The strip the cars drive on, its top flush with the ground, baked into every agent's mesh.
    json strip = Object("Road");
    strip["layer"] = "EnvGround";
    strip["static"] = true;
    const Point middle = local({(road->WestEnd() + road->EastEnd()) / 2, road->z});
    strip["pos"] = Vec(middle.x, -0.05, middle.z);
    json box;
    box["size"] = Vec(road->EastEnd() - road->WestEnd(), 0.1, kRoadWidth);
    strip["components"] = json::array({Component("BoxCollider", box)});
    AddChild(object, std::move(strip));
}

void LocationBuilder::AddHorseChase(json& root) const {
    json group = Object("HORSE_CHASE");
    const Point first = HorseLinePoint(0);
    json heroStart = Object("HeroHorseStart");
    heroStart["pos"] = Vec(first.x - kHeroHorseBehind, 0, first.z);
    heroStart["yaw"] = 90;
    AddChild(group, std::move(heroStart));
    json targetStart = Object("TargetHorseStart");
    targetStart["pos"] = Vec(first.x - kTargetHorseBehind, 0, first.z);
    targetStart["yaw"] = 90;
    AddChild(group, std::move(targetStart));
    json line = Object("Waypoints");
    for (int i = 0; i < kHorseWaypoints; ++i) {
        const Point at = HorseLinePoint(i);
        json waypoint = Object("HorseWaypoint_" + std::to_string(i));
        waypoint["pos"] = Vec(at.x, 0, at.z);
        waypoint["components"] = json::array({Component("HorseWaypoint")});
        AddChild(line, std::move(waypoint));
    }
    AddChild(group, std::move(line));
    AddChild(root, std::move(group));
    json& fields = root["components"][0]["fields"];
    fields["HeroHorseStart"] = "@HORSE_CHASE/HeroHorseStart";
    fields["TargetHorseStart"] = "@HORSE_CHASE/TargetHorseStart";
    fields["TargetDriverPrefab"] = kHorseDriver;
    fields["WaypointsContainer"] = "@HORSE_CHASE/Waypoints";
}

// One line: {"a": 1, "b": [1, 2]}.
std::string Compact(const nlohmann::ordered_json& node) {
    if (node.is_object()) {
        std::string text = "{ ";
        bool first = true;
        for (const auto& [key, value] : node.items()) {
            text += (first ? "" : ", ") + nlohmann::json(key).dump() + ": " + Compact(value);
            first = false;
        }
        return node.empty() ? "{}" : text + " }";
    }
    if (node.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < node.size(); ++i) text += (i ? ", " : "") + Compact(node[i]);
        return text + "]";
    }
    return node.dump();
}

constexpr std::size_t kLineWidth = 120;

// Objects and arrays that fit on their line stay on it; the rest open one line per member.
void Write(std::ostringstream& out, const nlohmann::ordered_json& node, int depth, std::size_t column = 0) {
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
    if (node.is_structured()) {
        const std::string oneLine = Compact(node);
        const bool flatArray =
            node.is_array() && std::all_of(node.begin(), node.end(), [](const auto& v) { return v.is_primitive(); });
        if (flatArray || column + oneLine.size() <= kLineWidth) {
            out << oneLine;
            return;
        }
    }
    if (node.is_object()) {
        if (node.empty()) {
            out << "{}";
            return;
        }
        out << "{\n";
        bool first = true;
        for (const auto& [key, value] : node.items()) {
            if (!first) out << ",\n";
            first = false;
            const std::string label = nlohmann::json(key).dump() + ": ";
            out << inner << label;
            Write(out, value, depth + 1, inner.size() + label.size());
        }
        out << "\n" << pad << "}";
        return;
    }
    if (node.is_array()) {
        out << "[\n";
        for (std::size_t i = 0; i < node.size(); ++i) {
            out << inner;
            Write(out, node[i], depth + 1, inner.size());
            out << (i + 1 < node.size() ? ",\n" : "\n");
        }
        out << pad << "]";
        return;
    }
    out << node.dump();
}

// A fight location's scene: no level, only the two fighters side on along x, the camera that follows them and
// what the fight scene hands both fighters.
GeneratedScene BuildFightScene(const GameLocationInfo& location, const std::vector<LocatedTask>& tasks) {
    const std::string rootName = SceneGen::SceneClass(location.Id);
    json root = Object(rootName);
    json fields;
    fields["WeaponPrefab"] = "Equipment/Generic/GenericWeapon";
    fields["ShieldPrefab"] = "";
    fields["WeaponSizeLength"] = Num(0.8);
    fields["HeroAnimator"] = std::string(SceneGen::kFighterAnimator);
    fields["DefaultMusicClips"] = json::array({"Sounds/Music/StandIn"});
    root["components"] = json::array({Component(SceneGen::RootComponent(location.Id), fields)});

    json ground = Object("GROUND");
    ground["layer"] = "EnvGround";
    ground["static"] = true;
    ground["pos"] = Vec(0, -0.5, 0);
    json groundBox;
    groundBox["size"] = Vec(40, 1, 10);
    ground["components"] = json::array({Component("BoxCollider", groundBox)});
    AddChild(root, ground);

    json camera = Object("Main Camera");
    camera["tag"] = "MainCamera";
    camera["pos"] = Vec(0, 1.6, -7);
    camera["components"] = json::array({Component("Camera"), Component("SimpleCameraController")});
    AddChild(root, camera);

    AddChild(root, At("Hero", "StandIn/CharPlaceholder", {-3, 0}, 90));

    const FightStyle* style = nullptr;
    for (const auto& entry : kFightStyles)
        if (location.Id == entry.LocationId) style = &entry;
    if (style) {
        json enemy = Object("Enemy");
        enemy["pos"] = Vec(3, 0, 0);
        enemy["yaw"] = Num(-90);
        json who;
        who["CharacterType"] = style->CharacterType;
        who["CharacterVariant"] = "warrior";
        json capsule;
        capsule["center"] = Vec(0, 0.9, 0);
        capsule["radius"] = Num(0.3);
        capsule["height"] = Num(1.8);
        json animator;
        animator["controller"] = std::string(SceneGen::kFighterAnimator);
        enemy["components"] = json::array({Component(style->Controller, who), Component("CapsuleCollider", capsule),
                                           Component("Animator", animator)});
        AddChild(enemy, At("Model", "Characters/Generic/GenericHumanoid", {0, 0}, 0));
        AddChild(root, std::move(enemy));
    }

    json playbook = json::array();
    for (const auto& entry : tasks) {
        if (entry.Task->TaskType != Types::ZMANUAL) continue;
        json step;
        step["task"] = QuestKey(entry.Quest->Id, entry.Task->TaskSeq);
        step["do"] = "fight";
        step["target"] = rootName + "/Enemy";
        playbook.push_back(std::move(step));
    }

    return SceneFile(location, std::move(root), std::move(playbook));
}

}  // namespace

std::filesystem::path SceneGen::OverridesFile(const std::filesystem::path& assetsRoot) {
    return (assetsRoot.empty() ? AssetIndex::root() : assetsRoot) / "SceneGen" / "standin-overrides.json";
}

std::optional<nlohmann::json> SceneGen::ReadOverrides(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        LogHelper::LogDebugError("Cannot read the scene overrides: " + file.generic_string());
        return std::nullopt;
    }
    try {
        nlohmann::json overrides = nlohmann::json::parse(in);
        if (!overrides.is_object()) throw std::invalid_argument("not an object");
        return overrides;
    } catch (const std::exception& e) {
        LogHelper::LogDebugError("The scene overrides " + file.generic_string() + " are malformed: " + e.what());
        return std::nullopt;
    }
}

SceneGen::SceneGen(nlohmann::json overrides) : overrides_(std::move(overrides)) {}

std::vector<LocatedTask> SceneGen::AllTasks() {
    std::vector<std::shared_ptr<QuestInfo>> quests;
    for (std::string_view id : ZTConsts::Quests::All) quests.push_back(QuestsHelper::GetQuestInfo(std::string(id)));
    std::stable_sort(quests.begin(), quests.end(),
                     [](const auto& a, const auto& b) { return a->QuestSequence < b->QuestSequence; });
    std::vector<LocatedTask> all;
    for (const auto& quest : quests)
        for (const auto& task : quest->Tasks)
            if (task) all.push_back({quest, task});
    return all;
}

std::vector<LocatedTask> SceneGen::TasksAt(const std::vector<LocatedTask>& all, const std::string& locationId) {
    std::vector<LocatedTask> here;
    for (const auto& entry : all)
        if (entry.Task->TaskLocationId == locationId) here.push_back(entry);
    return here;
}

bool SceneGen::IsOfferTask(const LocatedTask& entry) {
    return entry.Task->TaskSeq == 0 && entry.Quest->QuestType != ZTConsts::QuestTypes::Primary &&
           (entry.Task->TaskType == Types::ZSTART || entry.Task->TaskType == Types::GO_TO_POINT);
}

std::string SceneGen::SceneClass(const std::string& locationId) {
    if (const LocationSceneInfo* row = LocationScenes::Find(locationId)) return row->SceneClass;
    for (const auto& extra : kExtraClasses)
        if (locationId == extra.LocationId) return extra.SceneClass;
    return locationId;
}

std::vector<std::string> SceneGen::Speakers(const QuestTaskInfo& task) {
    std::vector<std::string> speakers;
    auto add = [&](const std::shared_ptr<QuestDialogueLine>& line) {
        if (!line || line->CharId.empty() || line->CharId == "CHS0" || line->CharId == "NONE") return;
        if (std::find(speakers.begin(), speakers.end(), line->CharId) == speakers.end())
            speakers.push_back(line->CharId);
    };
    for (const auto& line : task.Lines) {
        add(line);
        if (line)
            for (const auto& answer : line->Answers)
                if (answer)
                    for (const auto& more : answer->ContinueLines) add(more);
    }
    return speakers;
}

std::string SceneGen::RootComponent(const std::string& locationId) {
    std::string sceneClass = SceneClass(locationId);
    return ComponentRegistry::Contains(sceneClass) ? sceneClass : "LocationGameScene";
}

std::span<const SceneClassExtra> SceneGen::ClassExtras() { return kClassExtras; }

bool SceneGen::IsFightLocation(const std::string& locationId) {
    return std::any_of(std::begin(kFightStyles), std::end(kFightStyles),
                       [&](const FightStyle& style) { return locationId == style.LocationId; });
}

std::vector<std::string> SceneGen::FightControllers() {
    std::vector<std::string> names;
    for (const auto& style : kFightStyles) names.emplace_back(style.Controller);
    return names;
}

SceneGen::Traffic SceneGen::TrafficOf(const std::string& locationId) {
    if (locationId == "MOD_OPENWORLD") return Traffic::Vehicles;
    if (locationId == "SCI_CITY") return Traffic::Pedestrians;
    return Traffic::None;
}

std::string SceneGen::TaskObjectName(const QuestTaskInfo& task) {
    return task.TaskCode + "_" + std::to_string(task.TaskSeq);
}

std::vector<std::string> SceneGen::RegionKeys(const std::string& questId, int taskSeq, const std::string& locationId,
                                              bool isBossTask, int bossTaskIndex) const {
    std::vector<std::string> keys;
    if (auto regions = overrides_.find("regions"); regions != overrides_.end())
        if (auto entry = regions->find(QuestKey(questId, taskSeq)); entry != regions->end()) {
            for (const auto& key : *entry) keys.push_back(key.get<std::string>());
            return keys;
        }
    auto record = LocationStatsHelper::GetLocationCharsInfo(locationId, questId);
    if (!record) return keys;
    if (isBossTask) {
        int index = 0;
        for (const auto& region : record->Regions)
            if (region && region->RegionType.find("BOSS") != std::string::npos && index++ == bossTaskIndex)
                keys.push_back(region->RegionType);
        return keys;
    }
    for (const auto& region : record->Regions) {
        if (!region) continue;
        const bool bystander = std::any_of(std::begin(kBystanderKeys), std::end(kBystanderKeys),
                                           [&](const char* key) { return region->RegionType == key; });
        if (!bystander) {
            keys.push_back(region->RegionType);
            break;
        }
    }
    return keys;
}

std::vector<GeneratedScene> SceneGen::GenerateAll() const {
    const std::vector<LocatedTask> all = AllTasks();
    std::vector<GeneratedScene> scenes;
    const auto locations = QuestsHelper::GetLocations();
    std::map<std::string, int> sharing;
    for (const auto& [id, location] : locations)
        if (location) ++sharing[location->SceneName];
    for (const auto& [id, location] : locations) {
        if (!location || location->SceneName.empty()) continue;
        // The era portal shares the base's scene and plays no task of its own.
        if (sharing[location->SceneName] > 1 && TasksAt(all, location->Id).empty()) continue;
        if (IsFightLocation(location->Id))
            scenes.push_back(BuildFightScene(*location, TasksAt(all, location->Id)));
        else
            scenes.push_back(LocationBuilder(*this, overrides_, all, *location).Build());
    }
    return scenes;
}

std::string SceneGen::Serialize(const nlohmann::ordered_json& description) {
    std::ostringstream out;
    Write(out, description, 0);
    out << "\n";
    return out.str();
}

}  // namespace kvl
