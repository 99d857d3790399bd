#include <set>

#include "NavigationTestSupport.h"
#include "engine/extras/dungeon/DungeonGenerator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "support/DungeonRooms.h"

namespace kvl::testing {
namespace {

// A 10 x 10 m hall with a doorway in each wall, and a 4 x 10 m corridor with one at each end.
KVL2_TEMPLATE("DungeonTest/Hall", [](GameObject& room) {
    FourDoorways(room);
});
KVL2_TEMPLATE("DungeonTest/Corridor", [](GameObject& room) {
    GameObject& bounds = room.AddChild("Bounds");
    bounds.transform().set_localPosition({0, 2, 0});
    bounds.transform().set_localScale({4, 4, 10});
    Door(room, "DoorA", {0, 0, 5}, 0);
    Door(room, "DoorB", {0, 0, -5}, 180);
});
KVL2_TEMPLATE("DungeonTest/Cap", [](GameObject&) {});

// The floor of every room a generator laid out, as navigation sources.
void CollectFloors(std::vector<NavMeshBuildSource>& out) {
    for (auto* generator : GameObject::FindObjectsOfType<DungeonGenerator>()) {
        for (const auto& room : generator->rooms()) {
            if (!room) continue;
            bool corridor = room->name().find("Corridor") != std::string::npos;
            Vector3 size = corridor ? Vector3(4, 1, 10) : Vector3(10, 1, 10);
            Vector3 turned = room->transform().rotation() * size;
            out.push_back(BoxSource(room->transform().position() + Vector3(0, -0.5f, 0),
                                    {std::abs(turned.x), 1, std::abs(turned.z)}));
        }
    }
}

class DungeonGeneratorTest : public NavigationTest {
protected:
    DungeonGenerator& Make(std::uint64_t seed) {
        GameObject& holder = GameObject::Create("Dungeon");
        holder.SetActive(false);
        auto& generator = holder.AddComponent<DungeonGenerator>();
        generator.tiles = {"DungeonTest/Hall", "DungeonTest/Corridor"};
        generator.doorCap = "DungeonTest/Cap";
        generator.seed = seed;
        generator.minRooms = 6;
        generator.maxRooms = 9;
        holder.SetActive(true);  // generates in Awake
        return generator;
    }
};

// Guards the seeded layout: the same seed gives the same rooms in the same poses, and no two rooms overlap.
TEST_F(DungeonGeneratorTest, TheSameSeedGivesTheSameLayoutWithoutOverlaps) {
    auto layout = [&](DungeonGenerator& g) {
        std::vector<std::string> out;
        for (const auto& room : g.rooms())
            out.push_back(room->name() + room->transform().position().ToString() +
                          room->transform().eulerAngles().ToString());
        return out;
    };
    DungeonGenerator& first = Make(7);
    DungeonGenerator& second = Make(7);
    ASSERT_GE(first.rooms().size(), 6u);
    EXPECT_EQ(layout(first), layout(second));
    std::set<std::pair<int, int>> cells;  // hall and corridor centres never coincide
    for (const auto& room : first.rooms()) {
        Vector3 p = room->transform().position();
        EXPECT_TRUE(cells.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))}).second)
            << p.ToString();
    }
    EXPECT_GT(first.transform().childCount(), first.rooms().size());  // unjoined doorways are capped
}

// Guards the bake of a generated level: a dungeon laid out in Awake is in the scene's mesh without a manual
// build, and every pair of rooms is joined by a complete path.
TEST_F(DungeonGeneratorTest, EveryPairOfRoomsOfALoadedDungeonIsJoined) {
    int floors = NavMesh::AddSourceCollector([](auto& sources, auto&) { CollectFloors(sources); });
    SceneRegistry::Register("DungeonGeneratorTestScene", -1, [this](Scene&) { Make(11); });
    SceneManager::LoadScene("DungeonGeneratorTestScene");
    engine.RunFrames(2);
    auto generators = GameObject::FindObjectsOfType<DungeonGenerator>();
    ASSERT_EQ(generators.size(), 1u);
    const auto& rooms = generators[0]->rooms();
    ASSERT_GE(rooms.size(), 6u);
    for (std::size_t a = 0; a < rooms.size(); ++a) {
        for (std::size_t b = a + 1; b < rooms.size(); ++b) {
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(rooms[a]->transform().position(), rooms[b]->transform().position(),
                                               NavMesh::AllAreas, path))
                << a << "-" << b;
            EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete) << a << "-" << b;
        }
    }
    NavMesh::RemoveSourceCollector(floors);
}

}  // namespace
}  // namespace kvl::testing
