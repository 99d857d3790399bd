#include <functional>
#include <string>

#include "PhysicsTestSupport.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace kvl::testing {
namespace {

// The hooks a journal heard, without the objects and steps ("TE TX").
std::string Hooks(const std::vector<std::string>& journal) {
    std::string out;
    for (const std::string& entry : journal) out += (out.empty() ? "" : " ") + entry.substr(0, 2);
    return out;
}

// One crossing of a zone: one enter first, one exit last, and only stays between (a step may end inside).
void ExpectOneCrossing(const std::vector<std::string>& journal) {
    std::string hooks = Hooks(journal);
    int enters = 0, exits = 0;
    for (const std::string& e : journal) enters += e[1] == 'E', exits += e[1] == 'X';
    EXPECT_EQ(enters, 1) << hooks;
    EXPECT_EQ(exits, 1) << hooks;
    if (!journal.empty()) {
        EXPECT_EQ(hooks.substr(0, 2), "TE") << hooks;
        EXPECT_EQ(hooks.substr(hooks.size() - 2), "TX") << hooks;
    }
}

class TriggerOverlapTest : public PhysicsTest {
protected:
    // A mover of one kind whose near side is at the origin's +x side, centred on the given point.
    GameObject& Mover(const std::string& kind, Vector3 centre) {
        GameObject& o = GameObject::Create("Mover");
        o.transform().set_position(centre);
        if (kind == "controller") {
            auto& cc = o.AddComponent<CharacterController>();
            cc.set_radius(0.5f);
            cc.set_height(2);
            return o;
        }
        if (kind == "sphere") o.AddComponent<SphereCollider>().set_radius(0.5f);
        if (kind == "capsule") {
            auto& capsule = o.AddComponent<CapsuleCollider>();
            capsule.set_radius(0.5f);
            capsule.set_height(2);
        }
        if (kind == "box") o.AddComponent<BoxCollider>().set_size({1, 1, 1});
        Body(o, 1, false, true);
        return o;
    }
};

// Guards the overlap test of trigger pairs: the shapes count whole, margins included, so a sphere or capsule
// that reaches 5 cm into a zone is inside it (not only once its centre or axis is), and 5 cm short is not.
TEST_F(TriggerOverlapTest, ShapesOverlapATriggerWhole) {
    for (const char* kind : {"sphere", "capsule", "box", "controller"}) {
        for (float gap : {-0.05f, 0.05f}) {
            SCOPED_TRACE(std::string(kind) + " gap " + std::to_string(gap));
            GameObject& zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
            auto journal = Listen(zone);
            Mover(kind, {0.5f + 0.5f + gap, 0, 0});
            Steps(2);
            EXPECT_EQ(Hooks(*journal).substr(0, 2), gap < 0 ? "TE" : "") << ::testing::PrintToString(*journal);
            DestroyEverything();
        }
    }
    // A sphere zone measures whole too.
    GameObject& zone = Ball("Zone", {0, 0, 0}, 1);
    zone.GetComponent<SphereCollider>()->set_isTrigger(true);
    auto journal = Listen(zone);
    Mover("box", {1.45f, 0, 0});
    Steps(2);
    EXPECT_EQ(Hooks(*journal).substr(0, 2), "TE");
}

// Guards the overlap test of two boxes against the iteration it once relied on alone, which took these pairs
// of turned boxes, overlapping by 7 to 39 cm, for apart: the zone hears the box come in and stay.
TEST_F(TriggerOverlapTest, TurnedBoxesThatOverlapAreInside) {
    struct Case {
        Vector3 zoneSize;
        float zoneYaw;
        Vector3 boxSize;
        float boxYaw;
        Vector3 boxAt;
    };
    const Case cases[] = {
        {{3.9f, 3.8f, 1}, 182, {2.7f, 4, 1.3f}, 340, {-0.44f, -0.37f, 1.22f}},
        {{1.2f, 2.4f, 2.9f}, 238, {1, 3.7f, 0.2f}, 314, {-0.24f, -0.91f, 0.72f}},
        {{2.7f, 2.9f, 1.3f}, 205, {1.2f, 3.5f, 3.2f}, 129, {0.28f, -0.88f, 1.55f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.boxAt.z));
        GameObject& zone = Box("Zone", {0, 0, 0}, c.zoneSize, true);
        zone.transform().set_rotation(Quaternion::Euler(0, c.zoneYaw, 0));
        auto journal = Listen(zone);
        GameObject& box = Box("Box", c.boxAt, c.boxSize);
        box.transform().set_rotation(Quaternion::Euler(0, c.boxYaw, 0));
        Body(box, 1, false, true);
        Steps(3);
        EXPECT_EQ(Hooks(*journal), "TE TS TS");
        DestroyEverything();
    }
}

// Guards thin triggers against the phase of the frames: a 2 cm zone is heard once in and once out by every
// mover, whatever its step length and wherever its steps fall, at time scale 1 and 12.
TEST_F(TriggerOverlapTest, AThinTriggerIsCrossedOnceAtEveryMoveLength) {
    for (float scale : {1.0f, 12.0f})
        for (const char* kind : {"controller", "sphere", "box"})
            for (float length : {0.05f, 0.13f, 0.29f, 0.61f, 1.1f, 2.7f})
                for (float phase : {0.0f, 0.37f}) {
                    SCOPED_TRACE(std::string(kind) + " step " + std::to_string(length) + " phase " +
                                 std::to_string(phase) + " scale " + std::to_string(scale));
                    GameObject& zone = Box("Zone", {3, 0, 0}, {0.02f, 4, 4}, true);
                    auto journal = Listen(zone);
                    GameObject& mover = Mover(kind, {-phase * length, 0, 0});
                    if (std::string(kind) == "controller") {
                        auto* cc = mover.GetComponent<CharacterController>();
                        Drive([cc, length] {
                            if (cc->transform().position().x < 7) cc->Move({length, 0, 0});
                        });
                    } else {
                        auto* rb = mover.GetComponent<Rigidbody>();
                        Drive([rb, length] {
                            if (rb->position().x < 7) rb->MovePosition(rb->position() + Vector3(length, 0, 0));
                        });
                    }
                    engine.set_frameRate(30);
                    Time::set_timeScale(scale);
                    engine.RunUntil([&] { return mover.transform().position().x >= 7; }, 400);
                    engine.RunFrames(2);
                    Time::set_timeScale(1);
                    engine.set_frameRate(50);
                    ExpectOneCrossing(*journal);
                    DestroyEverything();
                }
}

// Guards the triggers fast movers are swept against, which the world keeps apart from its other objects: they
// must follow the zone as it is when the mover passes. A 2 cm zone that a mover crosses at 2.7 m a step is found
// by the sweep alone; it is heard once where it stands on the path as a trigger, and not at all where it left
// the world or turned solid.
TEST_F(TriggerOverlapTest, FastMoversMeetTheTriggersAsTheyStandNow) {
    struct Case {
        const char* name;
        Vector3 start;
        std::function<void(GameObject& zone)> change;  // between two steps before the crossing
        bool heard;
    };
    const Vector3 onPath(3, 0, 0), aside(3, 0, 30);
    auto switchOff = [](GameObject& zone) { zone.SetActive(false); };
    auto turnSolid = [](GameObject& zone) { zone.GetComponent<BoxCollider>()->set_isTrigger(false); };
    const std::vector<Case> cases = {
        {"standing on the path", onPath, [](GameObject&) {}, true},
        {"moved onto the path", aside, [&](GameObject& zone) { zone.transform().set_position(onPath); }, true},
        {"moved off the path", onPath, [&](GameObject& zone) { zone.transform().set_position(aside); }, false},
        {"switched off", onPath, switchOff, false},
        {"switched off and on", onPath,
         [&](GameObject& zone) {
             zone.SetActive(false);
             Steps(1);
             zone.SetActive(true);
         },
         true},
        {"turned solid", onPath, turnSolid, false},
        {"turned solid and back", onPath,
         [&](GameObject& zone) {
             turnSolid(zone);
             Steps(1);
             zone.GetComponent<BoxCollider>()->set_isTrigger(true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Box("Zone", c.start, {0.02f, 4, 4}, true);
        auto journal = Listen(zone);
        GameObject& mover = Mover("box", {-0.4f, 0, 0});
        Steps(1);
        c.change(zone);
        Steps(1);
        auto* rb = mover.GetComponent<Rigidbody>();
        Drive([rb] {
            if (rb->position().x < 7) rb->MovePosition(rb->position() + Vector3(2.7f, 0, 0));
        });
        engine.RunUntil([&] { return mover.transform().position().x >= 7; }, 100);
        Steps(2);
        if (c.heard)
            ExpectOneCrossing(*journal);
        else
            EXPECT_EQ(Hooks(*journal).find('T'), std::string::npos) << Hooks(*journal);
        DestroyEverything();
    }
}

// Guards the overlap verdicts kept for pairs whose sides stood still: a ball resting 20 cm outside a zone is heard
// entering once the zone grows over it or is moved onto it, and leaving once it shrinks away again, though the
// ball never moves.
TEST_F(TriggerOverlapTest, AStillShapeHearsAZoneThatGrowsOrMovesOverIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject&zone)> over, away;
    };
    auto size = [](float edge) {
        return [edge](GameObject& zone) { zone.GetComponent<BoxCollider>()->set_size({edge, edge, edge}); };
    };
    auto place = [](float x) { return [x](GameObject& zone) { zone.transform().set_position({x, 0, 0}); }; };
    const std::vector<Case> cases = {{"grown and shrunk", size(2), size(1)},
                                     {"moved on and off", place(0.5f), place(0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
        auto journal = Listen(zone);
        Mover("sphere", {1.2f, 0, 0});
        Steps(3);
        EXPECT_EQ(Hooks(*journal), "");
        c.over(zone);
        Steps(2);
        EXPECT_EQ(Hooks(*journal), "TE TS");
        c.away(zone);
        Steps(2);
        EXPECT_EQ(Hooks(*journal), "TE TS TX");
        DestroyEverything();
    }
}

// Guards swept moves against the pose writes that follow them in the same frame: a controller that turns to
// face its walk, a kinematic body whose object is walked and turned (its collider in the body's compound),
// a kinematic body moved by MovePosition with its collider on a child, and a turning agent all cross a zone
// with one enter and one exit at 2.7 m a frame, where a turn used to make the walk a teleport.
TEST_F(TriggerOverlapTest, ASweepSurvivesATurnAndCoversCompounds) {
    engine.set_frameRate(30);
    Time::set_timeScale(12);
    for (const char* kind : {"turning controller", "walked body", "moved body with a child collider"}) {
        SCOPED_TRACE(kind);
        GameObject& zone = Box("Zone", {4, 0, 0}, {0.5f, 4, 4}, true);
        auto journal = Listen(zone);
        GameObject& mover = GameObject::Create("Mover");
        mover.transform().set_position({0.5f, 0, 0});
        std::string name = kind;
        int frame = 0;
        if (name == "turning controller") {
            auto& cc = mover.AddComponent<CharacterController>();
            cc.set_radius(0.2f);
            cc.set_height(0.4f);
            Drive([&] {
                cc.Move({2.7f, 0, 0});
                cc.transform().set_rotation(Quaternion::Euler(0, 80.0f + 20.0f * (++frame % 2), 0));
            });
        } else if (name == "walked body") {
            mover.AddComponent<SphereCollider>().set_radius(0.2f);
            Body(mover, 1, false, true);
            Drive([&] {
                Transform& t = mover.transform();
                Vector3 from = t.position();
                Quaternion fromRotation = t.rotation();
                std::uint64_t version = t.poseVersion();
                t.set_position(from + Vector3(2.7f, 0, 0));
                mover.GetComponent<Collider>()->RecordSweptMove(from, fromRotation, version);
                t.set_rotation(Quaternion::Euler(0, 80.0f + 20.0f * (++frame % 2), 0));
            });
        } else {
            GameObject& child = GameObject::Create("Hull");
            child.transform().SetParent(&mover.transform(), false);
            child.AddComponent<SphereCollider>().set_radius(0.2f);
            Rigidbody& rb = Body(mover, 1, false, true);
            Drive([&] { rb.MovePosition(rb.position() + Vector3(2.7f, 0, 0)); });
        }
        engine.RunFrames(4);
        EXPECT_EQ(Hooks(*journal), "TE TX") << ::testing::PrintToString(*journal);
        DestroyEverything();
    }
    Time::set_timeScale(1);
}

// Guards the agent's own walk at the bot's speed: an agent turns as it walks (its rotation written after its
// move) with a capsule in its kinematic body, and still crosses a thin gate once in and once out.
TEST_F(TriggerOverlapTest, ATurningAgentCrossesAThinGate) {
    Box("Floor", {0, -0.5f, 0}, {12, 1, 40}).set_isStatic(true);
    NavMesh::BuildNavMesh();
    GameObject& gate = Box("Gate", {0, 1, 0}, {12, 2, 0.05f}, true);
    auto journal = Listen(gate);
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        journal->clear();
        GameObject& walker = GameObject::Create("Walker");
        walker.transform().set_position({-4, 0, -12});
        auto& capsule = walker.AddComponent<CapsuleCollider>();
        capsule.set_radius(0.2f);
        capsule.set_height(0.4f);
        capsule.set_center({0, 0.2f, 0});
        Body(walker, 1, false, true);
        auto& agent = walker.AddComponent<NavMeshAgent>();
        agent.speed = 8;
        agent.acceleration = 100;
        agent.angularSpeed = 30;  // still turning toward the path as it walks
        Time::set_timeScale(scale);
        ASSERT_TRUE(agent.SetDestination({4, 0, 12}));
        engine.RunFor(8 / scale);
        Time::set_timeScale(1);
        EXPECT_GT(walker.transform().position().z, 6);
        ExpectOneCrossing(*journal);
        DestroyImmediate(&walker);
        engine.RunFrame();
    }
}

// Destroys its own object at once when something enters its zone (a pickup collected).
class SelfDestroyer : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { DestroyImmediate(&gameObject()); }
};

// Destroys what enters at once.
class OtherDestroyer : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(&other.gameObject()); }
};

// Guards the balance of trigger calls when one side is destroyed at once inside the dispatch: the side that
// stays hears enter then exit, or nothing, never an exit alone.
TEST_F(TriggerOverlapTest, DestroyingASideAtOnceLeavesTheOtherBalanced) {
    struct Case {
        const char* name;
        bool pickupIsTrigger;  // the pickup is the zone (else the player carries the zone)
        bool pickupDestroysItself;
    };
    for (Case c : {Case{"trigger pickup destroys itself", true, true}, Case{"body pickup destroys itself", false, true},
                   Case{"trigger destroys the player", true, false}}) {
        SCOPED_TRACE(c.name);
        GameObject& pickup = Box("Pickup", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, c.pickupIsTrigger);
        GameObject& player = Box("Player", {3, 0, 0}, {0.5f, 0.5f, 0.5f}, !c.pickupIsTrigger);
        Body(c.pickupIsTrigger ? player : pickup, 1, false, true);
        if (c.pickupDestroysItself)
            pickup.AddComponent<SelfDestroyer>();
        else
            pickup.AddComponent<OtherDestroyer>();
        auto journal = Listen(c.pickupDestroysItself ? player : pickup);
        Steps(1);
        player.transform().set_position({0, 0, 0});
        Steps(3);
        std::string hooks = Hooks(*journal);
        EXPECT_TRUE(hooks == "TE TX" || hooks.empty()) << ::testing::PrintToString(*journal);
        DestroyEverything();
    }
}

}  // namespace
}  // namespace kvl::testing
