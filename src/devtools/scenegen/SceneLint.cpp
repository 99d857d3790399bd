/*
 * Checks a generated location scene against the quest catalogue and the other generated scenes,
 * and reports each broken rule as a finding with scene, object path and message. A Checker first
 * expands the JSON description and its templates into a flat Tree of nodes with world positions,
 * and the later checks look names, fields and references up in that tree. Run stops early when
 * there is not exactly one root, and sends fight locations through a short branch of their own.
 * The fault functions for horse and vehicle chases return the first reason a chase cannot run, or
 * an empty string, so that both the checks and the softer list of gaps can use them. Nothing here
 * changes a scene.
 */
#include "devtools/scenegen/SceneLint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "data/characters/LocationStatsHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/AssetIndex.h"
#include "game/locations/LocationScenes.h"

namespace kvl {

namespace {

using json = nlohmann::ordered_json;
using Types = ZTConsts::QuestTaskTypes;

constexpr double kBandClearance = 15;  // metres between the off-line band and any walking line
constexpr double kRoadClearance = 10;  // metres between a vehicle chase's road and any walking line
// The message in VehicleChaseFault spells these two limits out as "6 to 10", so it has to change
// with them. The minimum must stay at 2 or more, because the line's end is measured from the last
// marker but one.
constexpr int kMinRoadMarkers = 6;
constexpr int kMaxRoadMarkers = 10;

// A place on the ground plane. Height is dropped throughout, so distances, trigger tests and road
// tests here are all seen from above.
struct Point {
    double x = 0, z = 0;
};

// One object of the description with its template expanded and its place in the world (position and yaw only:
// the generated scenes turn objects about Y alone).
struct Node {
    std::string name;
    std::string path;  // JSON path of the object in the scene file (template contents: the using object's path)
    std::string tag;
    bool active = true;
    bool isStatic = false;  // a navigation source
    Point world;
    // In degrees, summed down the parents and not wrapped at 360; sine and cosine make the
    // wrapping unnecessary.
    double yaw = 0;
    // The template's components come first, then the object's own. Finding paths that say
    // "components[0]" assume that the controller is the first entry.
    std::vector<json> components;
    json set = json::object();  // the "set" of the object that instantiated the template
    // Index into Tree::nodes, -1 for a root. Indices are used instead of pointers because the node
    // list grows, and may move, while the tree is built.
    int parent = -1;
    std::vector<int> children;
};

// The expanded scene as one flat list linked by indices. A failed lookup gives -1, and Child and
// Find accept -1 as their start, so lookups can be chained and the result tested once at the end.
class Tree {
public:
    Tree(const json& scene, const std::filesystem::path& resources) : resources_(resources) {
        const json& objects = scene.value("objects", json::array());
        for (std::size_t i = 0; i < objects.size(); ++i)
            roots.push_back(Expand(objects[i], "objects[" + std::to_string(i) + "]", -1, {}, 0, true));
    }

    // Parents stand before their children, since Expand appends a node before it descends. The
    // list is not changed after construction, so references and component pointers into it stay
    // valid for the tree's lifetime.
    std::vector<Node> nodes;
    std::vector<int> roots;

    // Direct children only, and the name must match exactly. When two children share a name the
    // first one wins, and children from the template come before the object's own.
    int Child(int node, const std::string& name) const {
        if (node < 0) return -1;
        for (int child : nodes[static_cast<std::size_t>(node)].children)
            if (nodes[static_cast<std::size_t>(child)].name == name) return child;
        return -1;
    }
    // Walks down one name at a time: "A/B" looks for A below the start, then B below A. The min
    // turns "no further slash" into the end of the text, so the last name is handled like the
    // others. A missing step makes the result -1 and ends the walk.
    int Find(int from, const std::string& slashPath) const {
        int at = from;
        std::size_t start = 0;
        while (at >= 0 && start <= slashPath.size()) {
            const std::size_t end = std::min(slashPath.find('/', start), slashPath.size());
            at = Child(at, slashPath.substr(start, end - start));
            start = end + 1;
            if (end == slashPath.size()) break;
        }
        return at;
    }
    // No range check: the index must come from a lookup that was tested for -1 first.
    const Node& at(int index) const { return nodes[static_cast<std::size_t>(index)]; }

    // Returns the first component of the type. As template components come first, an object that
    // repeats a type of its template does not replace it here; it changes single fields through
    // its "set" instead.
    const json* ComponentOf(int node, const std::string& type) const {
        for (const auto& component : at(node).components)
            if (component.value("type", "") == type) return &component;
        return nullptr;
    }
    // A component's field: the instantiating object's "set" first, then the component's own fields.
    json Field(int node, const std::string& type, const std::string& field) const {
        const Node& n = at(node);
        // The override key is the type and the field joined by a dot, such as
        // "CharsSpawner.Grade". An override wins even when its value is null, and it is found even
        // when the node itself has no component of that type.
        if (auto it = n.set.find(type + "." + field); it != n.set.end()) return *it;
        if (const json* component = ComponentOf(node, type))
            if (auto fields = component->find("fields"); fields != component->end())
                if (auto it = fields->find(field); it != fields->end()) return *it;
        return nullptr;
    }
    // The object a reference names, relative to the holder ("@Child/Path#Type", "@/Root/Path"); -1 when none.
    int Resolve(int holder, const json& reference) const {
        // Anything that is not a string starting with "@" counts as naming nothing. That includes
        // the null which Field returns for a missing field, so callers can pass a field straight
        // in.
        if (!reference.is_string()) return -1;
        std::string text = reference.get<std::string>();
        if (text.empty() || text[0] != '@') return -1;
        // Drops the "@" and the part from "#" on: in "@A/B#T" the "#" is at 4, so three characters
        // from 1 are kept, "A/B". The type after "#" is not compared with anything, which is why
        // callers that need a certain component ask ComponentOf as well.
        text = text.substr(1, text.find('#') == std::string::npos ? std::string::npos : text.find('#') - 1);
        if (!text.empty() && text[0] == '/') {
            text = text.substr(1);
            const std::string first = text.substr(0, text.find('/'));
            // A path starting with "/" ignores the holder: "/Root/Path" picks the root named Root
            // and goes on to Path from there, while "/Root" alone names the root itself. Relative
            // paths can lead downwards only, so an object elsewhere in the scene needs this form.
            for (int root : roots)
                if (at(root).name == first)
                    return text.find('/') == std::string::npos ? root : Find(root, text.substr(text.find('/') + 1));
            return -1;
        }
        return Find(holder, text);
    }
    // An object counts as active only while it and all its ancestors are; one inactive parent is
    // enough to hide the whole branch.
    bool ActiveInHierarchy(int node) const {
        for (int n = node; n >= 0; n = at(n).parent)
            if (!at(n).active) return false;
        return true;
    }
    // A node counts as below itself, since the walk starts at the node and not at its parent.
    bool Below(int node, int ancestor) const {
        for (int n = node; n >= 0; n = at(n).parent)
            if (n == ancestor) return true;
        return false;
    }

private:
    // Loads a template once and keeps it. The pointers handed out stay valid while deeper
    // templates are loaded, because inserting into a std::map does not move its entries; a
    // container that moves them would leave Expand with a dangling pointer.
    const json* Template(const std::string& path) {
        if (auto it = templates_.find(path); it != templates_.end())
            return it->second.is_null() ? nullptr : &it->second;
        json loaded;
        std::ifstream in(resources_ / (path + ".json"));
        if (in) {
            try {
                loaded = json::parse(in);
            } catch (const std::exception&) {
                loaded = nullptr;
            }
        }
        // A file that is absent or does not parse is remembered as null, so it is not read again.
        // Expand then goes on with what the object itself says, without a finding, and the gap
        // shows up where a check misses a name or a component.
        auto [it, inserted] = templates_.emplace(path, std::move(loaded));
        return it->second.is_null() ? nullptr : &it->second;
    }

    // Adds one object and, recursively, its children, and returns its index. Once ownPath is false
    // it stays false further down: objects from a template have no place of their own in the scene
    // file, so they carry the path of the object that uses the template.
    int Expand(const json& object, const std::string& path, int parent, Point parentWorld, double parentYaw,
               bool ownPath) {
        const json* templ = object.contains("template") ? Template(object["template"].get<std::string>()) : nullptr;
        Node node;
        node.name = object.value("name", templ ? templ->value("name", "") : "");
        node.path = path;
        node.active = object.value("active", templ ? templ->value("active", true) : true);
        node.tag = object.value("tag", templ ? templ->value("tag", "") : "");
        node.isStatic = object.value("static", templ ? templ->value("static", false) : false);
        node.parent = parent;
        Point local;
        // The object's own value replaces the template's as a whole; positions are not added
        // together. With neither present the object sits at its parent's origin. Of the three
        // numbers the first and the last are read, x and z.
        const json* posSource = object.contains("pos") ? &object : (templ && templ->contains("pos") ? templ : nullptr);
        if (posSource) local = {(*posSource)["pos"][0].get<double>(), (*posSource)["pos"][2].get<double>()};
        // At a parent yaw of 90 degrees sine is 1 and cosine 0, so a child at local (0, 1) lands
        // one metre along +x of the parent, and a child at local (1, 0) one metre along -z. The
        // inverse of this turn is used by Strip::Local and CheckTriggers, so the signs must be
        // changed together.
        const double a = parentYaw * std::numbers::pi / 180;
        // Yaw turns +z towards +x (left-handed, Y up).
        node.world = {parentWorld.x + local.x * std::cos(a) + local.z * std::sin(a),
                      parentWorld.z - local.x * std::sin(a) + local.z * std::cos(a)};
        node.yaw = parentYaw + object.value("yaw", templ ? templ->value("yaw", 0.0) : 0.0);
        if (templ)
            for (const auto& component : templ->value("components", json::array()))
                node.components.push_back(component);
        for (const auto& component : object.value("components", json::array())) node.components.push_back(component);
        if (object.contains("set")) node.set = object["set"];
        // The node goes in before its children so that they can name it as their parent. After
        // this move the local variable is spent, and the index is the way back to the node.
        nodes.push_back(std::move(node));
        const int index = static_cast<int>(nodes.size()) - 1;
        std::vector<int> children;
        if (templ) {
            const json& own = templ->value("children", json::array());
            for (const auto& child : own)
                children.push_back(Expand(child, path, index, nodes.back().world, nodes.back().yaw, false));
        }
        const json& own = object.value("children", json::array());
        for (std::size_t i = 0; i < own.size(); ++i) {
            // Fetched anew for each child, because expanding the one before may have grown the
            // list and moved its elements, which would leave an older reference dangling.
            const Node& self = nodes[static_cast<std::size_t>(index)];
            children.push_back(Expand(own[i], ownPath ? path + ".children[" + std::to_string(i) + "]" : path, index,
                                      self.world, self.yaw, ownPath));
        }
        // Set at the end through the index, for the same reason: the recursion may have moved the
        // node in the meantime.
        nodes[static_cast<std::size_t>(index)].children = std::move(children);
        return index;
    }

    std::filesystem::path resources_;
    // Keyed by the template path as written in the scene, without the ".json" ending; null marks a
    // template that could not be loaded.
    std::map<std::string, json> templates_;
};

// Distance from a point to a segment, not to the endless line through it. For a segment from (0,
// 0) to (10, 0), the point (5, 3) gives t = 0.5 and a distance of 3; the point (14, 3) gives t =
// 1.4, clamped to 1, and a distance of 5. When both ends coincide t is 0 and the result is the
// plain distance to that point, which the callers use for single places.
double SegmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dz = b.z - a.z;
    const double length2 = dx * dx + dz * dz;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.z - a.z) * dz) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.z - (a.z + t * dz));
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What keeps the horse chase of a scene class from running, or empty: its two starts, the rider's template and
// a waypoint container holding the led rider's line.
std::string HorseChaseFault(const Tree& tree, int root, const std::string& rootType) {
    // The chase's fields sit on the scene class component at the root, not on the task, so
    // references are resolved from the root.
    auto field = [&](const char* name) { return tree.Field(root, rootType, name); };
    for (const char* start : {"HeroHorseStart", "TargetHorseStart"})
        if (tree.Resolve(root, field(start)) < 0) return std::string("the horse chase needs its ") + start;
    const json driver = field("TargetDriverPrefab");
    if (!driver.is_string() || driver.get<std::string>().empty()) return "the horse chase needs its rider template";
    // Waypoints count only as direct children of the container. A missing container and one
    // without any HorseWaypoint give the same fault, as the count is 0 in both cases.
    const int line = tree.Resolve(root, field("WaypointsContainer"));
    int waypoints = 0;
    if (line >= 0)
        for (int child : tree.at(line).children) waypoints += tree.ComponentOf(child, "HorseWaypoint") ? 1 : 0;
    if (waypoints == 0) return "the horse chase needs HorseWaypoints under its WaypointsContainer";
    return {};
}

// A vehicle chase's road: a solid static box directly under its task, as long as it runs.
struct Strip {
    Point centre;
    double yaw = 0;
    double halfLength = 0, halfWidth = 0;
    // The point in the strip's own axes: x along it, z across it.
    Point Local(Point p) const {
        // Undoes the strip's yaw. At 90 degrees the road runs along world z, so a point 20 m
        // towards -z of the centre gets local x = 20 and local z = 0.
        const double a = yaw * std::numbers::pi / 180;
        const double dx = p.x - centre.x, dz = p.z - centre.z;
        return {dx * std::cos(a) - dz * std::sin(a), dx * std::sin(a) + dz * std::cos(a)};
    }
    bool Holds(Point p) const {
        const Point l = Local(p);
        // Points exactly on the edge still count as on the road.
        return std::abs(l.x) <= halfLength && std::abs(l.z) <= halfWidth;
    }
    // The centre line's points, at most 5 m apart.
    std::vector<Point> Line() const {
        std::vector<Point> points;
        const double a = yaw * std::numbers::pi / 180;
        // A strip with halfLength 12 is 24 m long: 24 / 5 rounds up to 5 steps, giving 6 points
        // 4.8 m apart with both ends included. The lower limit of 1 keeps the division below from
        // dividing by zero for a strip without length.
        const int steps = std::max(1, static_cast<int>(std::ceil(2 * halfLength / 5)));
        for (int i = 0; i <= steps; ++i) {
            const double along = -halfLength + 2 * halfLength * i / steps;
            points.push_back({centre.x + along * std::cos(a), centre.z - along * std::sin(a)});
        }
        return points;
    }
};

// Returns the first direct child of the task that fits. It is recognised by shape alone, with no
// name or marker component, so another static solid box put directly under a task ahead of the
// road would be taken for the road.
std::optional<Strip> RoadStrip(const Tree& tree, int task) {
    for (int child : tree.at(task).children) {
        const Node& node = tree.at(child);
        const json* box = tree.ComponentOf(child, "BoxCollider");
        if (!node.isStatic || !box) continue;
        const json fields = box->value("fields", json::object());
        const json size = fields.value("size", json());
        // Trigger boxes are passed over because nothing can drive on them. The length is taken
        // from the box's x size and the width from its z size, so a road must be modelled along
        // its own x axis.
        if (fields.value("isTrigger", false) || !size.is_array() || size.size() != 3) continue;
        Strip strip;
        strip.centre = node.world;
        strip.yaw = node.yaw;
        strip.halfLength = size[0].get<double>() / 2;
        strip.halfWidth = size[2].get<double>() / 2;
        return strip;
    }
    return std::nullopt;
}

bool IsModernVehicle(const json& type) {
    // The type is given by its enum name. A missing field, a value that is not text and an unknown
    // name all end as "not modern", so the caller reports them with one message.
    const auto parsed = type.is_string() ? EnumParse<ZTConsts::VehicleTypes>(type.get<std::string>()) : std::nullopt;
    return parsed && Vehicle(*parsed).PrefabEnvironment == ZTConsts::VehicleEnvironments::Modern;
}

// What keeps a vehicle chase task from being driven, or empty: both cars' placeholders of modern types, 6 to 10
// waypoints (follow, chase) or checkpoints with a trigger each (escape) in its container, and a road strip that
// holds the cars, the markers and the destinations, these at the line's end.
std::string VehicleChaseFault(const Tree& tree, int task, Types type) {
    // The tests run in a fixed order and the first fault ends them, so a task shows one fault at a
    // time. Later steps rely on earlier ones: the marker count must hold before the line's end is
    // computed, and the strip must exist before points are placed on it.
    auto field = [&](const char* name) { return tree.Field(task, "QuestTaskController", name); };
    std::vector<Point> onRoad;
    Point heroStart;
    for (const char* placeholder : {"HeroVehiclePlaceholder", "EnemyVehiclePlaceholder"}) {
        const int car = tree.Resolve(task, field(placeholder));
        if (car < 0 || !tree.ComponentOf(car, "StaticVehicleController"))
            return std::string("the vehicle chase needs its ") + placeholder;
        if (!IsModernVehicle(tree.Field(car, "StaticVehicleController", "VehicleType")))
            return std::string("the ") + placeholder + " is no modern car";
        // The list is empty only in the first round, so the hero's placeholder has to stay first
        // in the loop; the line's end and the destinations are measured from this point.
        if (onRoad.empty()) heroStart = tree.at(car).world;
        onRoad.push_back(tree.at(car).world);
    }
    const bool escape = type == Types::ESCAPE_VEHICLE;
    const char* marker = escape ? "VehicleCheckpoint" : "VehicleWaypoint";
    const int container = tree.Resolve(task, field("WaypointsContainer"));
    std::vector<Point> markers;
    if (container >= 0)
        for (int child : tree.at(container).children) {
            // Children without the marker component are ignored, so other objects may share the
            // container. The order of the children is kept and matters, since the last marker but
            // one marks where the line's end begins.
            if (!tree.ComponentOf(child, marker)) continue;
            const json* gate = tree.ComponentOf(child, "BoxCollider");
            if (escape && (!gate || !gate->value("fields", json::object()).value("isTrigger", false)))
                return "a VehicleCheckpoint needs a trigger collider";
            markers.push_back(tree.at(child).world);
        }
    const int count = static_cast<int>(markers.size());
    // An unresolved container leaves the list empty and is reported here as "found 0".
    if (count < kMinRoadMarkers || count > kMaxRoadMarkers)
        return std::string("the vehicle chase needs 6 to 10 of ") + marker + ", found " + std::to_string(count);
    const auto strip = RoadStrip(tree, task);
    if (!strip) return "the vehicle chase needs a static road strip under its task";
    onRoad.insert(onRoad.end(), markers.begin(), markers.end());
    // Distances are taken along the road from the hero's start and without sign, so the chase may
    // run in either direction. With the start at local x = -90 and the last marker but one at 60,
    // the line's end begins at 150 m: a destination at 58 is 148 m away and fails, one at 60
    // passes.
    const json destinations = field("CompleteOnAnyTrigger");
    // The destination lies at the end of the line: no nearer the hero's start than the last marker but one.
    const double lineEnd = std::abs(strip->Local(markers[markers.size() - 2]).x - strip->Local(heroStart).x);
    for (const auto& reference : destinations.is_array() ? destinations : json::array()) {
        const int destination = tree.Resolve(task, reference);
        // A destination that resolves to nothing is skipped here; CheckTask reports it when it
        // goes through CompleteOnAnyTrigger itself.
        if (destination < 0) continue;
        const Point at = tree.at(destination).world;
        onRoad.push_back(at);
        if (std::abs(strip->Local(at).x - strip->Local(heroStart).x) < lineEnd)
            return "a destination of the vehicle chase lies short of the line's end";
    }
    for (const Point& p : onRoad)
        if (!strip->Holds(p)) return "the vehicle chase's cars, markers and destinations lie on its road strip";
    return {};
}

// The checks for one scene. It keeps references to the scene, the list of scenes and the resources
// folder, so these must outlive it; SceneLint::Check uses it as a temporary and takes the findings
// by value.
class Checker {
public:
    Checker(const GeneratedScene& scene, const std::vector<GeneratedScene>& all, const std::filesystem::path& resources,
            const std::vector<LocatedTask>& catalogue)
        : scene_(scene),
          all_(all),
          resources_(resources),
          tree_(scene.Description, resources),
          tasks_(SceneGen::TasksAt(catalogue, scene.LocationId)) {}

    std::vector<SceneLint::Finding> Run();

private:
    // Files the finding under the scene being checked. Findings about a neighbouring scene are
    // pushed to the list directly, with that scene's name.
    void Fail(const std::string& path, const std::string& message) {
        findings_.push_back({scene_.SceneName, path, message});
    }
    void CheckRoot();
    void CheckHero();
    void CheckClassFields();
    void CheckTask(const LocatedTask& entry);
    void CheckRegions(int task, const json& groups, const std::string& questId, bool boss);
    void CheckCounted(int task, const json& container, const std::string& type, const std::string& idField,
                      int quantity);
    void CheckNeighbours(const LocatedTask& entry);
    void CheckCutscenes();
    void CheckTriggers();
    void CheckBand();
    void CheckWorkers();
    void CheckRoads();
    /// The walking lines' ends: the hub, the stations (side-quest offers left out) and the exits.
    std::vector<Point> WalkPoints() const;
    /// The object name of the vehicle chase task right after the entry's, here, or empty.
    std::string NextTaskName(const LocatedTask& entry) const;
    void CheckFight();
    void CheckTraffic();
    void CheckLane(int lane);

    const GeneratedScene& scene_;
    const std::vector<GeneratedScene>& all_;
    const std::filesystem::path& resources_;
    Tree tree_;
    // Set by Run before the first check and read by nearly all of them; a check called earlier
    // would index the tree with -1.
    int root_ = -1;
    std::vector<LocatedTask> tasks_;
    std::vector<SceneLint::Finding> findings_;
};

std::vector<SceneLint::Finding> Checker::Run() {
    if (tree_.roots.size() != 1) {
        Fail("objects", "a location scene has exactly one root object");
        return findings_;
    }
    root_ = tree_.roots.front();
    // A fight scene is held to its own small set of rules. The task, trigger, band, road and
    // traffic checks below are not run for it.
    if (SceneGen::IsFightLocation(scene_.LocationId)) {
        CheckFight();
        return findings_;
    }
    CheckRoot();
    CheckHero();
    CheckClassFields();
    // The horse chase belongs to the scene class, so it is tested once per scene and not per task.
    // Where the root is the plain location scene or its class is not registered there is nothing
    // to test the fields of, and the matter is left to the list of gaps.
    if (std::any_of(tasks_.begin(), tasks_.end(),
                    [](const LocatedTask& entry) { return entry.Task->TaskType == Types::HORSE_CHASE; }))
        if (const std::string rootType = SceneGen::RootComponent(scene_.LocationId);
            ComponentRegistry::Contains(rootType) && rootType != "LocationGameScene")
            if (const std::string fault = HorseChaseFault(tree_, root_, rootType); !fault.empty())
                Fail(tree_.at(root_).path, fault);
    for (const auto& entry : tasks_) {
        CheckTask(entry);
        CheckNeighbours(entry);
    }
    CheckCutscenes();
    CheckTriggers();
    CheckBand();
    CheckWorkers();
    CheckRoads();
    CheckTraffic();
    return findings_;
}

// The traffic the location keeps: a manager whose pools have their containers and whose despawn range lies
// beyond its spawn range, pedestrian spawn points, and for cars lanes under a road whose spawn points drive to
// one of their lane's connections, entered at a trigger tagged "RoadConnection".
void Checker::CheckTraffic() {
    std::vector<int> managers, walkers, lanes;
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
        const int n = static_cast<int>(i);
        if (tree_.ComponentOf(n, "TrafficSystem")) managers.push_back(n);
        if (tree_.ComponentOf(n, "PedestrianSpawn")) walkers.push_back(n);
        if (tree_.ComponentOf(n, "TrafficLane")) lanes.push_back(n);
    }
    const SceneGen::Traffic wanted = SceneGen::TrafficOf(scene_.LocationId);
    // A location that wants no traffic passes when it has no manager, but if it holds one anyway
    // that manager has to meet the rules below.
    if (wanted == SceneGen::Traffic::None && managers.empty()) return;
    if (managers.size() != 1) {
        Fail(tree_.at(root_).path,
             "a traffic scene has exactly one TrafficSystem, found " + std::to_string(managers.size()));
        return;
    }
    const int manager = managers.front();
    for (const char* container : {"VehiclesContainer", "PedestriansContainer"})
        if (tree_.Resolve(manager, tree_.Field(manager, "TrafficSystem", container)) < 0)
            Fail(tree_.at(manager).path, std::string("the traffic's ") + container + " names no object");
    auto number = [&](const char* field, int fallback) {
        const json value = tree_.Field(manager, "TrafficSystem", field);
        return value.is_number() ? value.get<int>() : fallback;
    };
    // Both fallbacks are 80, so a manager that sets neither range fails, as 80 is not below 80.
    // Setting only SpawnRangeMax to 60 passes. Fractions are cut off before the comparison.
    if (number("SpawnRangeMax", 80) >= number("DeSpawnDistanceRegardless", 80))
        Fail(tree_.at(manager).path, "SpawnRangeMax must lie below DeSpawnDistanceRegardless");
    if (walkers.empty()) Fail(tree_.at(manager).path, "the traffic has no PedestrianSpawn");
    if (wanted == SceneGen::Traffic::Vehicles && lanes.empty())
        Fail(tree_.at(manager).path, "the traffic has no TrafficLane for its cars");
    for (int lane : lanes) CheckLane(lane);
}

void Checker::CheckLane(int lane) {
    const std::string& path = tree_.at(lane).path;
    bool inSection = false;
    // The search starts at the lane's parent, so a section component on the lane itself does not
    // count, but one at any height above it does.
    for (int n = tree_.at(lane).parent; n >= 0 && !inSection; n = tree_.at(n).parent)
        for (const char* section : {"Road", "Junction", "Track", "NavSection"})
            if (tree_.ComponentOf(n, section)) inSection = true;
    if (!inSection) Fail(path, "a TrafficLane lies below a Road, Junction or Track");
    std::vector<int> connections, spawns;
    // The list serves as queue and result at once: children are appended while the loop runs,
    // until the whole branch, lane included, has been seen. It is walked by index because
    // appending may move the elements.
    std::vector<int> below{lane};
    for (std::size_t i = 0; i < below.size(); ++i) {
        const int n = below[i];
        if (tree_.ComponentOf(n, "NavConnection")) connections.push_back(n);
        if (tree_.ComponentOf(n, "VehicleSpawn")) spawns.push_back(n);
        for (int child : tree_.at(n).children) below.push_back(child);
    }
    const bool anyExit = std::any_of(connections.begin(), connections.end(),
                                     [&](int c) { return tree_.Field(c, "NavConnection", "isExit") == json(true); });
    if (!anyExit) Fail(path, "the lane has no exit connection");
    // A connection whose isExit is missing or anything but true is treated as an entry, and so
    // needs the trigger and the tag.
    for (int c : connections) {
        if (tree_.Field(c, "NavConnection", "isExit") == json(true)) continue;
        const json* box = tree_.ComponentOf(c, "BoxCollider");
        const bool trigger = box && box->value("fields", json::object()).value("isTrigger", false);
        if (tree_.at(c).tag != "RoadConnection" || !trigger)
            Fail(tree_.at(c).path, "a lane's entry needs a trigger and the tag \"RoadConnection\"");
    }
    if (spawns.empty()) Fail(path, "the lane has no VehicleSpawn");
    for (int spawn : spawns) {
        // The destination must carry a NavConnection and lie in this lane's branch; an absolute
        // reference could otherwise lead into another lane.
        const int destination = tree_.Resolve(spawn, tree_.Field(spawn, "VehicleSpawn", "destination"));
        if (destination < 0 || !tree_.ComponentOf(destination, "NavConnection") || !tree_.Below(destination, lane))
            Fail(tree_.at(spawn).path, "a VehicleSpawn drives to a connection of its own lane");
    }
}

void Checker::CheckRoot() {
    const std::string rootType = SceneGen::RootComponent(scene_.LocationId);
    // A null id passes only for a root class other than LocationGameScene whose location is not in
    // the table. With a table entry, or on the plain class, the id has to be written out, and a
    // wrong id fails everywhere.
    const json id = tree_.Field(root_, rootType, "SceneLocationId");
    if (!tree_.ComponentOf(root_, rootType)) Fail(tree_.at(root_).path, "the root carries no " + rootType);
    // A class outside the location table knows its own location; a description may still name it.
    else if (id != scene_.LocationId &&
             (!id.is_null() || LocationScenes::Find(scene_.LocationId) || rootType == "LocationGameScene"))
        Fail(tree_.at(root_).path + ".components[0].fields.SceneLocationId",
             "the location id is not " + scene_.LocationId);
}

// The objects each scene class is handed in its fields; without them its moment of the story never happens.
constexpr struct {
    const char* SceneClass;
    const char* Field;
    std::size_t Count;  // 0: a single reference, else the length of the list
} kClassFields[] = {{"S05FantasyCity01", "SideQuestAlternate", 0},   {"S01ModernOpenWorld", "SideQuestAlternate", 0},
                    {"S01PirateOpenWorld", "SideQuestAlternate", 0}, {"S01PirateOpenWorld", "A04EnemiesWaves", 3},
                    {"S01PirateOpenWorld", "A04EnemiesPortals", 3},  {"S01EndGameScene", "canvasEndGame", 0},
                    {"S01EndGameScene", "btnEndGameClose", 0}};

// Applies the rows whose class is the root component of this location; a scene with another root
// class passes without a test.
void Checker::CheckClassFields() {
    const std::string rootType = SceneGen::RootComponent(scene_.LocationId);
    for (const auto& entry : kClassFields) {
        if (rootType != entry.SceneClass) continue;
        const json value = tree_.Field(root_, rootType, entry.Field);
        const std::string path = tree_.at(root_).path + ".components[0].fields." + entry.Field;
        // A single reference is wrapped into a list of one so that the loop below serves both
        // kinds of row. A missing single field becomes a list holding null, which resolves to
        // nothing and is reported there; a missing list fails the length test first.
        const json references = entry.Count == 0 ? json::array({value}) : value;
        if (!references.is_array() || (entry.Count > 0 && references.size() != entry.Count)) {
            Fail(path, std::string("the scene class needs ") + std::to_string(entry.Count) + " in " + entry.Field);
            continue;
        }
        for (const auto& reference : references)
            if (tree_.Resolve(root_, reference) < 0)
                Fail(path, std::string("the scene class needs ") + entry.Field + " to name an object of the scene");
    }
}

// Names are compared without regard to case, and a hero switched off, itself or through a parent,
// is not counted. Both ordinary and fight scenes go through this check.
void Checker::CheckHero() {
    std::vector<int> heroes;
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i)
        if (Lower(tree_.nodes[i].name) == "hero" && tree_.ActiveInHierarchy(static_cast<int>(i)))
            heroes.push_back(static_cast<int>(i));
    if (heroes.size() != 1)
        Fail(tree_.at(root_).path, "exactly one active \"Hero\" is needed, found " + std::to_string(heroes.size()));
}

// Finds the task's object by way of QUESTS, the quest's id and the task's object name, then tests
// the fields that can complete the task. When the quest or the task object is missing it reports
// that alone and returns, since the other tests would need the object.
void Checker::CheckTask(const LocatedTask& entry) {
    const QuestTaskInfo& info = *entry.Task;
    if (info.TaskType == Types::ZMANUAL) return;  // the fight scene completes it, without a controller
    const int quests = tree_.Child(root_, "QUESTS");
    int quest = tree_.Child(quests, entry.Quest->Id);
    // Side quests may sit one level deeper under the wrapper, so that is the second place to look.
    // A missing wrapper gives -1, which the outer lookup passes on.
    if (quest < 0) quest = tree_.Child(tree_.Child(quests, SceneGen::kSideQuestWrapper), entry.Quest->Id);
    const std::string name = SceneGen::TaskObjectName(info);
    if (quest < 0 || !tree_.ComponentOf(quest, "QuestController")) {
        Fail(quests < 0 ? tree_.at(root_).path : tree_.at(quests).path,
             "no QuestController object named " + entry.Quest->Id);
        return;
    }
    const int task = tree_.Child(quest, name);
    if (task < 0 || !tree_.ComponentOf(task, "QuestTaskController")) {
        Fail(tree_.at(quest).path, "no QuestTaskController object named " + name);
        return;
    }
    const std::string path = tree_.at(task).path;
    const std::string fieldsPath = path + ".components[0].fields.";
    // An extra applies only when scene class, quest and task number all match, and the object must
    // be a direct child of the task.
    for (const auto& extra : SceneGen::ClassExtras())
        if (SceneGen::SceneClass(scene_.LocationId) == extra.SceneClass && entry.Quest->Id == extra.QuestId &&
            info.TaskSeq == extra.TaskSeq && tree_.Child(task, extra.ObjectName) < 0)
            Fail(path, std::string("the scene class needs the child ") + extra.ObjectName);
    auto field = [&](const std::string& f) { return tree_.Field(task, "QuestTaskController", f); };
    if (tree_.Resolve(task, field("HeroPlaceholder")) < 0) Fail(fieldsPath + "HeroPlaceholder", "no hero placeholder");
    if (!field("CompleteOnActiveSceneObject").is_null())
        Fail(fieldsPath + "CompleteOnActiveSceneObject", "a stand-in never completes on an object's activation");
    // Requires a list with at least one entry, where every entry resolves to an object carrying
    // the given component. An empty list fails too, as it would leave the task nothing to be
    // completed by.
    auto resolvesAll = [&](const std::string& f, const std::string& type) {
        const json list = field(f);
        if (!list.is_array() || list.empty()) {
            Fail(fieldsPath + f, "must list the task's objects");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int target = tree_.Resolve(task, list[i]);
            if (target < 0 || !tree_.ComponentOf(target, type))
                Fail(fieldsPath + f + "[" + std::to_string(i) + "]", "names no " + type);
        }
    };
    switch (info.TaskType) {
        case Types::FOLLOW_VEHICLE:
        case Types::ESCAPE_VEHICLE:
        case Types::CHASE_VEHICLE:
            // The chase test looks at the road and cars; falling through to the next case adds the
            // test of the destinations that complete the task.
            if (const std::string fault = VehicleChaseFault(tree_, task, info.TaskType); !fault.empty())
                Fail(path, fault);
            [[fallthrough]];
        case Types::GO_TO_POINT:
        case Types::HORSE_CHASE:
            resolvesAll("CompleteOnAnyTrigger", "QuestTaskDestinationController");
            break;
        case Types::TALK_TO:
        case Types::ZSTART: {
            const auto speakers = SceneGen::Speakers(info);
            const int trigger = tree_.Resolve(task, field("CompleteOnTrigger"));
            if (trigger < 0) {
                Fail(fieldsPath + "CompleteOnTrigger", "names no object");
                break;
            }
            const int npc = tree_.at(trigger).parent;
            // The trigger is expected as a child of the speaking character, whose code is compared
            // with the first speaker. When Speakers returns nothing, because the lines belong to
            // the hero or the narrator, any existing object is accepted.
            if (!speakers.empty() && tree_.Field(npc, "NpcSimpleController", "CharacterCode") != speakers.front())
                Fail(fieldsPath + "CompleteOnTrigger", "is not the speak trigger of the speaker " + speakers.front());
            break;
        }
        case Types::KILL_BOSS:
            if (field("CompleteOnBossKilled") != true)
                Fail(fieldsPath + "CompleteOnBossKilled", "a boss task completes on nothing else");
            // A boss task has to pass the region tests of an ordinary kill task as well, so
            // control goes on into the next case.
            [[fallthrough]];
        case Types::KILL_ALL:
            resolvesAll("CompleteEnemiesToKill", "CharsRegionSpawner");
            CheckRegions(task, field("CompleteEnemiesToKill"), entry.Quest->Id, info.TaskType == Types::KILL_BOSS);
            break;
        case Types::COLLECT:
            CheckCounted(task, field("CompleteOnPickablePicked"), "PickableObject", "QuestCounterId",
                         info.ValueQuantity);
            break;
        case Types::DESTROY:
            CheckCounted(task, field("CompleteOnObjectsDestroyed"), "DestroyableObject", "ObjectId",
                         info.ValueQuantity);
            break;
        case Types::NPC_RESCUE: {
            if (field("CompleteOnNpcRescued") != true) Fail(fieldsPath + "CompleteOnNpcRescued", "must be set");
            bool found = false;
            for (int child : tree_.at(task).children)
                found = found || tree_.ComponentOf(child, "NpcRescuableController");
            if (!found) Fail(path, "no NpcRescuableController child");
            break;
        }
        case Types::ENTER_BOAT:
            resolvesAll("CompleteOnEnterBoats", "BoatVisualController");
            break;
        case Types::ENTER_VEHICLE: {
            resolvesAll("CompleteOnEnterVehicles", "StaticVehicleController");
            // The car entered is the one the chase after this task is driven in: at the start of its road.
            const json cars = field("CompleteOnEnterVehicles");
            const int car = cars.is_array() && !cars.empty() ? tree_.Resolve(task, cars[0]) : -1;
            // Only a chase in this location that directly follows this task counts. For another
            // kind of successor NextTaskName gives an empty name and the test is left out; a chase
            // without a road is the business of VehicleChaseFault.
            const int chase = tree_.Child(quest, NextTaskName(entry));
            if (car < 0 || chase < 0) break;
            const auto strip = RoadStrip(tree_, chase);
            if (strip && !strip->Holds(tree_.at(car).world))
                Fail(fieldsPath + "CompleteOnEnterVehicles", "the car entered stands off the road of the chase after");
            break;
        }
        default:
            break;
    }
}

void Checker::CheckRegions(int task, const json& groups, const std::string& questId, bool boss) {
    if (!groups.is_array()) return;
    // The population record is looked up by location and quest. Without a record no key can be
    // found, so each resolved region is reported.
    auto record = LocationStatsHelper::GetLocationCharsInfo(scene_.LocationId, questId);
    const std::string fieldsPath = tree_.at(task).path + ".components[0].fields.CompleteEnemiesToKill";
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int region = tree_.Resolve(task, groups[i]);
        // Already reported by CheckTask, which tests the list before it calls this method.
        if (region < 0) continue;
        if (tree_.at(region).parent != task)
            Fail(fieldsPath + "[" + std::to_string(i) + "]", "a kill region is a direct child of its task");
        const json type = tree_.Field(region, "CharsRegionSpawner", "RegionType");
        const std::string key = type.is_string() ? type.get<std::string>() : "";
        std::shared_ptr<RegionCharsInfo> info;
        // When a key occurs more than once in the record the first entry is used, and empty
        // entries are passed over.
        if (record)
            for (const auto& r : record->Regions)
                if (r && r->RegionType == key && !info) info = r;
        if (!info)
            Fail(fieldsPath + "[" + std::to_string(i) + "]",
                 "the region key '" + key + "' is not in the population of " + scene_.LocationId);
        // A total above 0 marks a key that refills. Its region then needs the spawn type
        // "ManualSpawnRefill" and a list of at least one refill point, each resolved from the
        // region and not from the task.
        if (info && info->QtyTotal > 0) {
            const json spawnType = tree_.Field(region, "CharsRegionSpawner", "SpawnType");
            const json points = tree_.Field(region, "CharsRegionSpawner", "RefillSpawnPoints");
            const bool resolved =
                points.is_array() && !points.empty() &&
                std::all_of(points.begin(), points.end(), [&](const json& p) { return tree_.Resolve(region, p) >= 0; });
            if (spawnType != "ManualSpawnRefill" || !resolved)
                Fail(fieldsPath + "[" + std::to_string(i) + "]",
                     "the refilling key '" + key + "' needs a refill region with its refill points");
        }
        // The behaviour can be given in two ways: as an override of the single nested property, or
        // inside the SpawnProperties object. The first wins, and the object is consulted only when
        // it is null.
        json force = tree_.Field(region, "CharsRegionSpawner", "SpawnProperties.ForceBehavior");
        if (const json props = tree_.Field(region, "CharsRegionSpawner", "SpawnProperties");
            force.is_null() && props.is_object())
            force = props.value("ForceBehavior", json());
        if (force != "Aggressive")
            Fail(fieldsPath + "[" + std::to_string(i) + "]", "a kill region forces the Aggressive behaviour");
    }
    if (boss && !groups.empty()) {
        // Only the first region listed is held to the boss rules, so the boss's region has to come
        // first in CompleteEnemiesToKill; further regions may hold ordinary enemies.
        const int first = tree_.Resolve(task, groups[0]);
        const int spawner = first < 0 ? -1 : tree_.Child(first, "Spawner");
        // The first lookup uses "Spawner:CharsSpawner" as the type, so it finds the key
        // "Spawner:CharsSpawner.Grade" in the region's "set", which is how a region made from a
        // template sets the grade of its child. If that is absent the child's own grade counts.
        const json grade = spawner < 0 ? json() : tree_.Field(first, "Spawner:CharsSpawner", "Grade");
        const json ownGrade = spawner < 0 ? json() : tree_.Field(spawner, "CharsSpawner", "Grade");
        const json effective = grade.is_null() ? ownGrade : grade;
        if (first >= 0 && (spawner < 0 || (effective != "boss" && effective != "miniboss")))
            Fail(fieldsPath + "[0]", "a boss region holds a hand-placed spawner of boss grade");
    }
}

// Compares the countable objects in a container with what the task asks for. Only direct children
// with the component are counted; others are ignored.
void Checker::CheckCounted(int task, const json& container, const std::string& type, const std::string& idField,
                           int quantity) {
    const std::string fieldPath = tree_.at(task).path + ".components[0].fields";
    const int holder = tree_.Resolve(task, container);
    if (holder < 0) {
        Fail(fieldPath, "names no container of " + type + "s");
        return;
    }
    std::set<long long> ids;
    int count = 0;
    for (int child : tree_.at(holder).children) {
        if (!tree_.ComponentOf(child, type)) continue;
        ++count;
        const json id = tree_.Field(child, type, idField);
        // A missing id or one that is not an integer becomes 0 and fails. The insert fails for an
        // id seen before, so of two objects with the same id the second is reported. Ids are
        // compared within this container only.
        const long long value = id.is_number_integer() ? id.get<long long>() : 0;
        if (value == 0 || !ids.insert(value).second)
            Fail(tree_.at(child).path, idField + " must be distinct and above 0");
    }
    // A quantity of 0 or less still calls for one object, as a task with nothing to count could
    // not be completed.
    if (count != std::max(1, quantity))
        Fail(tree_.at(holder).path,
             "holds " + std::to_string(count) + " " + type + "s, the task counts " + std::to_string(quantity));
}

// Tests both halves of a passage: the exit here, under LOCATIONS by the target's id, and the
// arrival place there, under LOCATIONS by this location's id. A change to one scene can therefore
// bring up a finding in its neighbour.
void Checker::CheckNeighbours(const LocatedTask& entry) {
    if (entry.Task->TaskType != Types::GO_LOCATION) return;
    const std::string& target = entry.Task->GoToLocationId;
    const int locations = tree_.Child(root_, "LOCATIONS");
    const int exit = tree_.Child(locations, target);
    if (exit < 0 || !tree_.ComponentOf(exit, "GameLocation") ||
        tree_.Resolve(exit, tree_.Field(exit, "GameLocation", "Exit")) < 0)
        Fail(locations < 0 ? tree_.at(root_).path : tree_.at(locations).path, "no exit to " + target);
    auto there = std::find_if(all_.begin(), all_.end(), [&](const auto& s) { return s.LocationId == target; });
    if (there == all_.end()) {
        Fail(tree_.at(root_).path, "no scene for the hand-over target " + target);
        return;
    }
    // The neighbour is expanded anew for each such task. Its own rules are not checked here, so
    // the first root is taken as it is, and a scene without roots leads to the finding about the
    // entrance.
    Tree other(there->Description, resources_);
    const int otherRoot = other.roots.empty() ? -1 : other.roots.front();
    const int entrance = other.Child(other.Child(otherRoot, "LOCATIONS"), scene_.LocationId);
    if (entrance < 0 || other.Resolve(entrance, other.Field(entrance, "GameLocation", "HeroPlaceholder")) < 0)
        findings_.push_back({there->SceneName, otherRoot < 0 ? "objects" : other.at(otherRoot).path,
                             "no entrance from " + scene_.LocationId});
}

void Checker::CheckCutscenes() {
    const int cutscenes = tree_.Child(root_, "CUTSCENES");
    for (const auto& entry : tasks_) {
        const std::string& name = entry.Task->DialogueCutsceneName;
        if (name.empty()) continue;
        const int cutscene = tree_.Child(cutscenes, name);
        // The cutscene must be off itself while its group and everything above it are on. If a
        // parent were off, switching the cutscene on would not make it active in the scene.
        if (cutscene < 0 || !tree_.ComponentOf(cutscene, "Cutscene"))
            Fail(cutscenes < 0 ? tree_.at(root_).path : tree_.at(cutscenes).path, "no cutscene named " + name);
        else if (!tree_.ActiveInHierarchy(tree_.at(cutscene).parent) || tree_.at(cutscene).active)
            Fail(tree_.at(cutscene).path, "a cutscene starts inactive under an active group");
    }
}

void Checker::CheckTriggers() {
    struct Trigger {
        int node;
        const json* collider;
    };
    // The collider pointers lead into the tree's component lists, which stay unchanged for the
    // whole check.
    std::vector<Trigger> triggers;
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
        const int node = static_cast<int>(i);
        // Starting inside a kill region's spawn or wake area only starts its fight early.
        const int parent = tree_.at(node).parent;
        if (tree_.ComponentOf(node, "CharsRegionSpawner") ||
            (parent >= 0 && tree_.ComponentOf(parent, "CharsRegionSpawner")))
            continue;
        for (const auto& component : tree_.at(node).components) {
            const std::string type = component.value("type", "");
            if ((type == "SphereCollider" || type == "BoxCollider") && component.contains("fields") &&
                component["fields"].value("isTrigger", false))
                triggers.push_back({node, &component});
        }
    }
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
        // Tests every arrival marker, which is any node named HeroPlaceholder or, in any case,
        // Hero, against every trigger collected above. A hero that starts inside one could set it
        // off without taking a step.
        const Node& marker = tree_.nodes[i];
        if (marker.name != "HeroPlaceholder" && Lower(marker.name) != "hero") continue;
        for (const auto& trigger : triggers) {
            const Node& area = tree_.at(trigger.node);
            const json& fields = (*trigger.collider)["fields"];
            const double a = area.yaw * std::numbers::pi / 180;
            const double dx = marker.world.x - area.world.x, dz = marker.world.z - area.world.z;
            // Into the trigger's own axes.
            const double lx = dx * std::cos(a) - dz * std::sin(a), lz = dx * std::sin(a) + dz * std::cos(a);
            // The collider's centre is given in the trigger's own axes, so it is subtracted after
            // the turn. Take a box of 4 by 2 m at yaw 90 and a marker 1.5 m along world z: the
            // turn gives lx = -1.5 and lz = 0, which is inside, although 1.5 exceeds the half
            // width of 1 in unturned axes.
            double cx = 0, cz = 0;
            if (fields.contains("center"))
                cx = fields["center"][0].get<double>(), cz = fields["center"][2].get<double>();
            bool inside;
            // A sphere without a radius counts as 0.5 m. Both comparisons are strict, so a marker
            // exactly on the edge lies outside.
            if ((*trigger.collider)["type"] == "SphereCollider")
                inside = std::hypot(lx - cx, lz - cz) < fields.value("radius", 0.5);
            else
                inside = std::abs(lx - cx) < fields["size"][0].get<double>() / 2 &&
                         std::abs(lz - cz) < fields["size"][2].get<double>() / 2;
            if (inside)
                Fail(marker.path, "the arrival point " + marker.name + " lies inside the trigger at " + area.path);
        }
    }
}

// Collects the ends between which the hero may walk. Callers take each pair of them as a straight
// line, so every added station also adds a line to each other point, and a road or band item
// elsewhere may start to fail.
std::vector<Point> Checker::WalkPoints() const {
    std::vector<Point> walk;
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i)
        if (Lower(tree_.nodes[i].name) == "hero") walk.push_back(tree_.nodes[i].world);
    const int quests = tree_.Child(root_, "QUESTS");
    const int locations = tree_.Child(root_, "LOCATIONS");
    // Quest and task name are joined because task object names are looked up only within their own
    // quest. CheckBand builds the same keys; if the two differed, an offer would be a walking
    // point too and fail at distance 0 from itself.
    std::set<std::string> offers;
    for (const auto& entry : tasks_)
        if (SceneGen::IsOfferTask(entry)) offers.insert(entry.Quest->Id + "/" + SceneGen::TaskObjectName(*entry.Task));
    if (quests >= 0)
        for (int quest : tree_.at(quests).children) {
            std::vector<int> questNodes{quest};
            // Quests inside the wrapper are taken one level deeper, so that their tasks are
            // reached and not the quests themselves.
            if (tree_.at(quest).name == SceneGen::kSideQuestWrapper) questNodes = tree_.at(quest).children;
            for (int node : questNodes)
                for (int task : tree_.at(node).children)
                    if (!offers.contains(tree_.at(node).name + "/" + tree_.at(task).name))
                        walk.push_back(tree_.at(task).world);
        }
    // Places without an Exit are arrivals only: the hero never heads for them, so they draw no
    // walking line.
    if (locations >= 0)
        for (int location : tree_.at(locations).children)
            if (!tree_.Field(location, "GameLocation", "Exit").is_null()) walk.push_back(tree_.at(location).world);
    return walk;
}

void Checker::CheckBand() {
    // Walking lines join the hub, the stations and the exits.
    const std::vector<Point> walk = WalkPoints();
    // The objects that must keep away from the walking lines: side-quest offers, and the direct
    // children of SERVICES and WORKERS. Only the position of the object itself is measured, not
    // that of its children.
    std::vector<int> band;
    const int quests = tree_.Child(root_, "QUESTS");
    const int services = tree_.Child(root_, "SERVICES");
    std::set<std::string> offers;
    for (const auto& entry : tasks_)
        if (SceneGen::IsOfferTask(entry)) offers.insert(entry.Quest->Id + "/" + SceneGen::TaskObjectName(*entry.Task));
    std::vector<int> questNodes;
    if (quests >= 0)
        for (int quest : tree_.at(quests).children) {
            if (tree_.at(quest).name != SceneGen::kSideQuestWrapper)
                questNodes.push_back(quest);
            else
                questNodes.insert(questNodes.end(), tree_.at(quest).children.begin(), tree_.at(quest).children.end());
        }
    for (int quest : questNodes)
        for (int task : tree_.at(quest).children)
            if (offers.contains(tree_.at(quest).name + "/" + tree_.at(task).name)) band.push_back(task);
    if (services >= 0)
        for (int service : tree_.at(services).children) band.push_back(service);
    if (const int workers = tree_.Child(root_, "WORKERS"); workers >= 0)
        for (int group : tree_.at(workers).children) band.push_back(group);
    // The inner loop starts at a, so a point is also tested on its own; with a single walking
    // point that is the only test there is. Exactly 15 m still passes.
    for (int item : band)
        for (std::size_t a = 0; a < walk.size(); ++a)
            for (std::size_t b = a; b < walk.size(); ++b)
                if (SegmentDistance(tree_.at(item).world, walk[a], walk[b]) < kBandClearance) {
                    Fail(tree_.at(item).path,
                         "lies within " + std::to_string(static_cast<int>(kBandClearance)) + " m of a walking line");
                    // Ends both loops after the first hit, so an item is reported once however
                    // many lines pass near it.
                    a = walk.size();
                    break;
                }
}

std::string Checker::NextTaskName(const LocatedTask& entry) const {
    // Quests are compared by pointer, which holds because the entries of the catalogue share one
    // object per quest. As only this location's tasks are searched, a chase that starts elsewhere
    // gives an empty name.
    for (const auto& other : tasks_)
        if (other.Quest == entry.Quest && other.Task->TaskSeq == entry.Task->TaskSeq + 1 &&
            (other.Task->TaskType == Types::FOLLOW_VEHICLE || other.Task->TaskType == Types::ESCAPE_VEHICLE ||
             other.Task->TaskType == Types::CHASE_VEHICLE))
            return SceneGen::TaskObjectName(*other.Task);
    return {};
}

// The roads of the vehicle chases keep clear of the walking lines between the hub, the stations and the exits,
// so that a hero walking to another task never meets a chase's cars, standing or driving.
// A worker (a spawn point starting its character in the generic NPC state) walks between the waypoints its
// behaviour finds by name below it: with fewer than two it never leaves its first place.
void Checker::CheckWorkers() {
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
        const int node = static_cast<int>(i);
        // A node without a CharsSpawner normally gives null here and is skipped. Of the rest, only
        // spawners whose InitialState is "GenericNpc" are workers.
        const json properties = tree_.Field(node, "CharsSpawner", "SpawnProperties");
        if (!properties.is_object() || properties.value("InitialState", "") != "GenericNpc") continue;
        int waypoints = 0;
        // Adds 1 for each direct child whose name starts with "waypoint" in any case, so
        // "Waypoint1" and "WAYPOINT_A" both count.
        for (int child : tree_.at(node).children) waypoints += Lower(tree_.at(child).name).starts_with("waypoint");
        if (waypoints < 2)
            Fail(tree_.at(node).path,
                 "a worker needs two or more objects named \"waypoint...\" below it, not " + std::to_string(waypoints));
    }
}

// Tests the road of each task that has one, without looking at the task's type: what RoadStrip
// recognises is what counts as a road.
void Checker::CheckRoads() {
    const std::vector<Point> walk = WalkPoints();
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
        const int task = static_cast<int>(i);
        if (!tree_.ComponentOf(task, "QuestTaskController")) continue;
        const auto strip = RoadStrip(tree_, task);
        if (!strip) continue;
        bool near = false;
        // Samples the centre line and adds half the width to the clearance: with halfWidth 6 the
        // centre line has to stay 16 m away. A walking line that crosses between two samples is
        // still caught, since it then passes within 2.5 m of one of them.
        for (const Point& p : strip->Line())
            for (std::size_t a = 0; a < walk.size() && !near; ++a)
                for (std::size_t b = a; b < walk.size() && !near; ++b)
                    near = SegmentDistance(p, walk[a], walk[b]) < strip->halfWidth + kRoadClearance;
        if (near)
            Fail(tree_.at(task).path,
                 "the road lies within " + std::to_string(static_cast<int>(kRoadClearance)) + " m of a walking line");
    }
}

// A fight scene: its class at the root, one hero spot, exactly one opponent, and an entrance in the town the won
// fight returns to that is an arrival only, so that the hero never walks back into the fight.
void Checker::CheckFight() {
    // Only the class is tested here; unlike CheckRoot, this branch does not compare the
    // SceneLocationId.
    const std::string rootType = SceneGen::RootComponent(scene_.LocationId);
    if (!tree_.ComponentOf(root_, rootType)) Fail(tree_.at(root_).path, "the root carries no " + rootType);
    CheckHero();
    // Counts components, not objects, so two opponent classes on one object make two opponents.
    int opponents = 0;
    const auto controllers = SceneGen::FightControllers();
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i)
        for (const auto& type : controllers)
            if (tree_.ComponentOf(static_cast<int>(i), type)) ++opponents;
    if (opponents != 1)
        Fail(tree_.at(root_).path, "a fight scene holds exactly one opponent, found " + std::to_string(opponents));
    for (const auto& entry : tasks_) {
        if (entry.Task->TaskType != Types::ZMANUAL) continue;
        // Searches the quest's full task list and not tasks_, because the task after the fight may
        // be played in another location, and that location is the town to return to.
        for (const auto& other : entry.Quest->Tasks) {
            if (!other || other->TaskSeq != entry.Task->TaskSeq + 1) continue;
            auto town = std::find_if(all_.begin(), all_.end(),
                                     [&](const auto& s) { return s.LocationId == other->TaskLocationId; });
            if (town == all_.end()) {
                Fail(tree_.at(root_).path, "no scene for the town " + other->TaskLocationId);
                continue;
            }
            Tree there(town->Description, resources_);
            const int townRoot = there.roots.empty() ? -1 : there.roots.front();
            const int entrance = there.Child(there.Child(townRoot, "LOCATIONS"), scene_.LocationId);
            const std::string where = townRoot < 0 ? "objects" : there.at(townRoot).path;
            // The entrance in the town needs a hero placeholder that resolves and an Exit that
            // does not. Both findings are filed under the town's scene, where they have to be
            // mended.
            if (entrance < 0 || there.Resolve(entrance, there.Field(entrance, "GameLocation", "HeroPlaceholder")) < 0)
                findings_.push_back({town->SceneName, where, "no entrance from " + scene_.LocationId});
            else if (there.Resolve(entrance, there.Field(entrance, "GameLocation", "Exit")) >= 0)
                findings_.push_back({town->SceneName, there.at(entrance).path,
                                     "the entrance from " + scene_.LocationId + " must be an arrival only"});
        }
    }
}

}  // namespace

std::string SceneLint::Finding::Text() const { return Scene + ": " + Path + ": " + Message; }

// The task catalogue is read once here and used for all scenes that this object checks.
SceneLint::SceneLint(std::filesystem::path assetsRoot)
    : resources_((assetsRoot.empty() ? AssetIndex::root() : assetsRoot) / "Resources"), tasks_(SceneGen::AllTasks()) {}

// The second argument has to hold the neighbouring scenes too: a hand-over target or a town that
// is not in it is reported as having no scene.
std::vector<SceneLint::Finding> SceneLint::Check(const GeneratedScene& scene,
                                                 const std::vector<GeneratedScene>& all) const {
    return Checker(scene, all, resources_, tasks_).Run();
}

// Lists what a scene still lacks to be played in full, apart from the rule findings of Check. The
// chase tests are shared with the Checker, but their detailed reason is replaced by one general
// sentence per kind.
std::vector<SceneLint::Finding> SceneLint::Gaps(const GeneratedScene& scene) const {
    std::vector<Finding> gaps;
    const std::string root = "objects[0]";
    if (!LocationScenes::Find(scene.LocationId) && !ComponentRegistry::Contains(SceneGen::SceneClass(scene.LocationId)))
        gaps.push_back({scene.SceneName, root, "plays as a plain location scene until its own scene class exists"});
    // Keeps each sentence to one entry per scene, so a location with three vehicle chases that
    // cannot run gets a single line for them.
    std::set<std::string> seen;
    for (const auto& entry : SceneGen::TasksAt(tasks_, scene.LocationId)) {
        std::string gap;
        switch (entry.Task->TaskType) {
            case Types::HORSE_CHASE: {
                const Tree tree(scene.Description, resources_);
                const std::string rootType = SceneGen::RootComponent(scene.LocationId);
                // A plain location scene as root always counts as a gap here, since the chase's
                // fields belong to a scene class; the Checker leaves that case out.
                if (tree.roots.size() != 1 || rootType == "LocationGameScene" ||
                    !HorseChaseFault(tree, tree.roots.front(), rootType).empty())
                    gap = "the horse chase needs its horses, rider and waypoint line";
                break;
            }
            case Types::FOLLOW_VEHICLE:
            case Types::ESCAPE_VEHICLE:
            case Types::CHASE_VEHICLE: {
                const Tree tree(scene.Description, resources_);
                // With no single root the lookups below carry -1 through to the task, which then
                // counts as a gap instead of stopping the method.
                const int root = tree.roots.size() == 1 ? tree.roots.front() : -1;
                const int quest = tree.Child(tree.Child(root, "QUESTS"), entry.Quest->Id);
                const int task = tree.Child(quest, SceneGen::TaskObjectName(*entry.Task));
                if (task < 0 || !VehicleChaseFault(tree, task, entry.Task->TaskType).empty())
                    gap = "the vehicle chase needs its road, vehicles and waypoints";
                break;
            }
            default:
                break;
        }
        if (!gap.empty() && seen.insert(gap).second) gaps.push_back({scene.SceneName, root, gap});
    }
    return gaps;
}

}  // namespace kvl
