#include "EngineTestSupport.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace kvl::testing {
namespace {

// Counts a trigger's enters and exits.
class Gate : public Behaviour {
public:
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

GameObject& StaticBox(const char* name, Vector3 center, Vector3 size, bool isStatic = true) {
    GameObject& o = GameObject::Create(name);
    o.transform().set_position(center);
    o.AddComponent<BoxCollider>().set_size(size);
    o.set_isStatic(isStatic);
    return o;
}

// The corridor of the agent tests built from colliders: a 2 x 30 m floor and two walls.
void Corridor() {
    StaticBox("Floor", {0, -0.5f, 0}, {2, 1, 30});
    StaticBox("WallL", {-1.2f, 1, 0}, {0.4f, 2, 30});
    StaticBox("WallR", {1.2f, 1, 0}, {0.4f, 2, 30});
}

class NavigationPhysicsTest : public EngineTest {};

// Guards the bake's sources: only static solid colliders count, a loaded scene is baked without being asked,
// and unloading it takes its surface away.
TEST_F(NavigationPhysicsTest, StaticCollidersOfLoadedScenesAreTheMesh) {
    SceneRegistry::Register("NavigationPhysicsTestYard", -1, [](Scene&) {
        StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
        StaticBox("Crate", {30, -0.5f, 0}, {20, 1, 20}, false);  // not static: no part of the bake
    });
    SceneManager::LoadScene("NavigationPhysicsTestYard", LoadSceneMode::Additive);
    engine.RunFrames(2);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    SceneManager::UnloadSceneAsync("NavigationPhysicsTestYard");
    engine.RunFrames(3);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

// Guards the walk through a trigger at the bot's time scale: the agent's collider is swept along each
// frame's move, so a 0.5 m trigger across the corridor sees one enter and one exit, as at time scale 1.
TEST_F(NavigationPhysicsTest, AFastAgentCrossesATriggerOnce) {
    Corridor();
    NavMesh::BuildNavMesh();
    GameObject& gate = StaticBox("Gate", {0, 1, 0}, {2, 2, 0.5f}, false);
    gate.GetComponent<BoxCollider>()->set_isTrigger(true);
    Gate& counter = gate.AddComponent<Gate>();
    for (float scale : {1.0f, 12.0f}) {
        counter.enters = counter.exits = 0;
        GameObject& walker = GameObject::Create("Walker");
        walker.transform().set_position({0, 0, -12});
        walker.AddComponent<CapsuleCollider>();
        walker.AddComponent<Rigidbody>().set_isKinematic(true);
        auto& agent = walker.AddComponent<NavMeshAgent>();
        agent.stoppingDistance = 0.5f;
        Time::set_timeScale(scale);
        ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
        engine.RunFor(12 / scale);
        Time::set_timeScale(1);
        EXPECT_EQ(counter.enters, 1) << scale;
        EXPECT_EQ(counter.exits, 1) << scale;
        DestroyImmediate(&walker);
        engine.RunFrame();
    }
}

}  // namespace
}  // namespace kvl::testing
