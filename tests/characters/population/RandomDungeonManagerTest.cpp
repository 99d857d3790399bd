#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/population/RandomDungeonManager.h"
#include "core/context/ZTGameContext.h"
#include "engine/EngineTestSupport.h"
#include "engine/extras/dungeon/DungeonGenerator.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Resources.h"
#include "support/DungeonRooms.h"
#include "support/StateGuard.h"
#include "world/level/StaticBatchRuntime.h"
#include "world/objects/BreakableSpawner.h"

namespace kvl::testing {
namespace {

// A hall with a doorway in each wall, an editing-aid floor mesh, a switched-off aid that stays, and three
// breakable placeholders.
KVL2_TEMPLATE("DungeonManagerTest/Hall", [](GameObject& room) {
    FourDoorways(room);
    GameObject& aid = room.AddChild("FloorAid");
    aid.AddComponent<MeshFilter>();
    aid.AddComponent<MeshRenderer>();
    aid.AddComponent<DisableMeshAtRuntime>();
    GameObject& off = room.AddChild("SwitchedOffAid");
    off.AddComponent<MeshRenderer>();
    off.AddComponent<DisableMeshAtRuntime>();
    off.SetActive(false);
    for (const char* name : {"Crate1", "Crate2", "Crate3"}) room.AddChild(name).AddComponent<DGBreakable>();
});

class RandomDungeonManagerTest : public EngineTest {
protected:
    RandomDungeonManagerTest() {
        ZTGameContext::Seed(11);
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& line) {
            if (type == LogType::Error && line.find("RandomDungeonManager") != std::string::npos)
                errors.push_back(line);
        });
    }
    ~RandomDungeonManagerTest() override { token_.Unsubscribe(); }

    // A dungeon object created at once with its generator (of the tiles given) and the manager.
    GameObject& MakeDungeon(std::vector<std::string> tiles, bool withGenerator = true) {
        GameObject& dungeon = GameObject::Create("Dungeon");
        dungeon.SetActive(false);
        if (withGenerator) {
            auto& generator = dungeon.AddComponent<DungeonGenerator>();
            generator.tiles = std::move(tiles);
            generator.seed = 3;
            generator.minRooms = 3;
            generator.maxRooms = 4;
        }
        dungeon.AddComponent<RandomDungeonManager>();
        dungeon.SetActive(true);
        return dungeon;
    }

    StateGuard guard_;
    std::vector<std::string> errors;
    EventToken token_;
};

// Guards the set-up on creation: the rooms laid out once, every active aid's renderer and mesh gone at once
// (before any frame ends), a switched-off aid left alone, and every breakable placeholder settled.
TEST_F(RandomDungeonManagerTest, CreationLaysOutAndStripsTheRooms) {
    GameObject& dungeon = MakeDungeon({"DungeonManagerTest/Hall"});
    auto* generator = dungeon.GetComponent<DungeonGenerator>();
    ASSERT_GE(generator->rooms().size(), 3u);
    for (const auto& room : generator->rooms()) {
        ASSERT_TRUE(room);
        GameObject* aid =
            room->transform().Find("FloorAid") ? &room->transform().Find("FloorAid")->gameObject() : nullptr;
        ASSERT_NE(aid, nullptr);
        EXPECT_EQ(aid->GetComponent<Renderer>(), nullptr);
        EXPECT_EQ(aid->GetComponent<MeshFilter>(), nullptr);
        GameObject& off = room->transform().Find("SwitchedOffAid")->gameObject();
        EXPECT_NE(off.GetComponent<Renderer>(), nullptr);
        for (DGBreakable* placeholder : room->GetComponentsInChildren<DGBreakable>(true))
            EXPECT_TRUE(placeholder->IsInitialized) << placeholder->gameObject().name();
    }
    EXPECT_TRUE(errors.empty());
}

// Guards the failures: without a generator, or with a generation that laid no room, the set-up stops
// with its error and touches nothing.
TEST_F(RandomDungeonManagerTest, MissingGeneratorOrFailedLayoutStopsWithAnError) {
    MakeDungeon({}, false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no DungeonGenerator"), std::string::npos);
    MakeDungeon({"DungeonManagerTest/NoSuchRoom"});
    EXPECT_NE(errors.back().find("laid out no room"), std::string::npos);
}

}  // namespace
}  // namespace kvl::testing
