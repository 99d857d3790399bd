#include <algorithm>
#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/object/Ref.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Mesh.h"

namespace kvl::testing {
namespace {

// Guards resting contact: a dropped sphere must come to rest on the ground, neither sinking nor bouncing on.
TEST_F(PhysicsTest, ADroppedSphereRestsOnTheGround) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& ball = Ball("Ball", {0, 10, 0}, 0.5f);
    Rigidbody& rb = Body(ball);
    engine.RunFor(3);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
    EXPECT_LT(rb.velocity().magnitude(), 0.05f);
}

// Guards the four force modes: each changes the velocity by its own rule within the next step.
TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirOwnRule) {
    struct Case {
        ForceMode mode;
        float expected;
    };
    for (Case c : {Case{ForceMode::Force, 1}, Case{ForceMode::Acceleration, 2}, Case{ForceMode::Impulse, 50},
                   Case{ForceMode::VelocityChange, 100}}) {
        GameObject& o = Box("Block", {0, 0, 0}, {1, 1, 1});
        Rigidbody& rb = Body(o, 2, false);
        bool pushed = false;
        Driver& d = Drive([&] {
            if (!pushed) rb.AddForce({0, 0, 100}, c.mode);
            pushed = true;
        });
        engine.RunFrames(1);  // the push is queued in this frame's Update
        Steps(1);
        EXPECT_NEAR(rb.velocity().z, c.expected, 1e-5f) << static_cast<int>(c.mode);
        DestroyImmediate(&o);
        DestroyImmediate(&d.gameObject());
    }
}

// Guards the started-inside rules: a sphere cast reports what it starts in at distance 0 against the cast,
// and a ray starting inside a collider does not report it.
TEST_F(PhysicsTest, CastsStartingInsideAColliderFollowTheirRules) {
    GameObject& box = Box("Box", {0, 0, 0}, {1, 1, 1});
    RaycastHit hits[4];
    int n = Physics::SphereCastNonAlloc({0, 0, 0}, 0.2f, {1, 0, 0}, hits);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider, box.GetComponent<Collider>());
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, Vector3::zero);
    EXPECT_EQ(hits[0].normal, Vector3(-1, 0, 0));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // From outside, the same box is hit on its face.
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    // A zero direction or a distance of zero gives nothing.
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, Vector3::zero, hit));
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 0));
    EXPECT_EQ(Physics::SphereCastAll({-5, 0, 0}, 0.2f, Vector3::zero).size(), 0u);
}

// Guards the start-inside test of capsules: it measured only along the axis, so every point level with the
// capsule read as inside it and a ray crossing a capsule's side (a sight line to an upright character) went
// through it.
TEST_F(PhysicsTest, RaysMeetACapsuleOnItsSideAndNotFromInside) {
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        GameObject& o = GameObject::Create("Capsule");
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.set_radius(0.5f);
        capsule.set_height(2);
        capsule.set_direction(axis);
        engine.RunFrames(1);
        // Across the axis a ray meets the side at the radius; along it, the cap at half the height.
        for (int k = 0; k < 3; ++k) {
            Vector3 from;
            from[k] = -5;
            RaycastHit hit;
            ASSERT_TRUE(Physics::Linecast(from, -from, hit)) << k;
            EXPECT_NEAR(hit.distance, k == axis ? 4 : 4.5f, 1e-3f) << k;
            EXPECT_EQ(hit.collider, &capsule);
        }
        // A ray that starts inside sees nothing, as with every other shape.
        EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::right));
        // One that passes a centimetre off the side, or ends short of it, misses it.
        Vector3 across = axis == 0 ? Vector3::up : Vector3::right;
        Vector3 beside = axis == 2 ? Vector3::up : Vector3::forward;
        EXPECT_FALSE(Physics::Linecast(across * -5 + beside * 0.51f, across * 5 + beside * 0.51f));
        EXPECT_FALSE(Physics::Linecast(across * -5, across * -0.51f));
        // Behind a nearer wall the capsule is not the nearest hit, and every hit still lists it.
        GameObject& wall = Box("Wall", across * -2, {0.2f, 0.2f, 0.2f});
        engine.RunFrames(1);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Linecast(across * -5, across * 5, hit));
        EXPECT_EQ(&hit.collider->gameObject(), &wall);
        ASSERT_EQ(Physics::RaycastAll(Ray(across * -5, across), 10).size(), 2u);
        EXPECT_NEAR(Physics::RaycastAll(Ray(across * -5, across), 10)[1].distance, 4.5f, 1e-3f);
        Destroy(wall);
        Destroy(o);
        engine.RunFrames(1);
    }
}

// Guards the sorted buffers: a full buffer keeps the nearest hits in order of distance.
TEST_F(PhysicsTest, AFullCastBufferKeepsTheNearestHits) {
    for (int i = 9; i >= 0; --i) Box("Box" + std::to_string(i), {2.0f + 2 * i, 0, 0}, {1, 1, 1});
    RaycastHit hits[6];
    int n = Physics::SphereCastNonAlloc({0, 0, 0}, 0.2f, {1, 0, 0}, hits, 100);
    ASSERT_EQ(n, 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(hits[i].collider->gameObject().name(), "Box" + std::to_string(i));
    n = Physics::RaycastNonAlloc(Ray({0, 0, 0}, {1, 0, 0}), hits);  // an infinite ray, clamped to the world
    ASSERT_EQ(n, 6);
    for (int i = 1; i < 6; ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {1, 0, 0})).size(), 10u);
}

// Guards the overlap order: ascending physics id (the order of first entering), never by distance.
TEST_F(PhysicsTest, OverlapsComeInTheOrderOfFirstEnabling) {
    Box("A", {3, 0, 0}, {1, 1, 1});
    GameObject& b = Box("B", {2, 0, 0}, {1, 1, 1});
    Box("C", {0.5f, 0, 0}, {1, 1, 1});
    auto names = [] {
        std::string s;
        for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 5)) s += c->gameObject().name();
        return s;
    };
    EXPECT_EQ(names(), "ABC");
    Destroy(&b);
    engine.RunFrames(1);
    Box("D", {1, 0, 0}, {1, 1, 1});
    EXPECT_EQ(names(), "ACD");
    // Into a buffer: the lowest ids that fit, and no more than found.
    Collider* two[2] = {nullptr, nullptr};
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 5, two), 2);
    EXPECT_EQ(two[0]->gameObject().name() + two[1]->gameObject().name(), "AC");
    Collider* five[5] = {};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 5, five), 3);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0, five), 0) << "a sphere of no size";
    EXPECT_TRUE(Physics::CheckBox({3, 0, 0}, {0.1f, 0.1f, 0.1f}));
    EXPECT_FALSE(Physics::CheckSphere({0, 10, 0}, 1));
    EXPECT_EQ(Physics::OverlapCapsule({3, -2, 0}, {3, 2, 0}, 0.2f).size(), 1u);
}

struct SphereOverlapCase {
    const char* name;
    Vector3 centre;  // of a query sphere of radius 0.25
    bool found;
};

// Guards the overlap of a sphere against every kind of collider: touching within the tolerance of 1e-4 m counts,
// a gap beyond it does not (and two balls count only once they reach each other), a sphere inside counts, sizes follow
// the object's scale, a box's edges are rounded by its margin as the physics rounds them (a sharp corner just out of
// reach is not met), a body's colliders count each at its own place, and meshes are met by their triangles.
TEST_F(PhysicsTest, ASphereOverlapsEachKindOfColliderWithinTheTolerance) {
    constexpr float r = 0.25f;
    const float diagonal = 1 / std::sqrt(2.0f);
    const Vector3 corner = Vector3(1, 1, 1).normalized();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-2, 0, -2}, {2, 0, -2}, {0, 0, 2}};
    mesh->triangles = {0, 1, 2};
    struct Shape {
        const char* name;
        std::function<void(GameObject&)> build;
        std::vector<SphereOverlapCase> cases;
    };
    const std::vector<Shape> shapes = {
        {"ball of radius 0.5",
         [](GameObject& o) { o.AddComponent<SphereCollider>().set_radius(0.5f); },
         {{"touching", {0.75f, 0, 0}, true},
          {"a hair apart, which two balls never count", {0.75f + 5e-5f, 0, 0}, false},
          {"overlapping", {0, 0.6f, 0}, true},
          {"inside", {0.1f, 0, 0.1f}, true}}},
        {"ball on an object scaled unevenly, its largest scale taken",
         [](GameObject& o) {
             o.transform().set_localScale({1, 2, 1});
             o.AddComponent<SphereCollider>().set_radius(0.5f);
         },
         {{"touching its grown side", {1.25f, 0, 0}, true}, {"beyond it", {1.25f + 5e-5f, 0, 0}, false}}},
        {"upright capsule of radius 0.3 and height 2",
         [](GameObject& o) {
             auto& c = o.AddComponent<CapsuleCollider>();
             c.set_radius(0.3f);
             c.set_height(2);
         },
         {{"touching its side", {0.55f + 5e-5f, 0.5f, 0}, true},
          {"beyond its side", {0.55f + 3e-4f, 0.5f, 0}, false},
          {"touching its cap", {0, 1.25f + 5e-5f, 0}, true},
          {"beyond its cap", {0, 1.25f + 3e-4f, 0}, false},
          {"beside its cap, where a cylinder would reach", {0.5f, 1.05f, 0}, false},
          {"inside", {0, -0.6f, 0}, true}}},
        {"capsule along x",
         [](GameObject& o) {
             auto& c = o.AddComponent<CapsuleCollider>();
             c.set_radius(0.3f);
             c.set_height(2);
             c.set_direction(0);
         },
         {{"touching its end", {1.25f + 5e-5f, 0, 0}, true},
          {"beyond its end", {1.25f + 3e-4f, 0, 0}, false},
          {"above its middle", {0, 0.6f, 0}, false}}},
        {"capsule on a turned, scaled object",
         [](GameObject& o) {
             o.transform().set_rotation(Quaternion::Euler(0, 0, 90));  // its axis along x
             o.transform().set_localScale({2, 1, 2});                  // radius 0.6, height 2
             auto& c = o.AddComponent<CapsuleCollider>();
             c.set_radius(0.3f);
             c.set_height(2);
         },
         {{"touching its end", {1.25f + 5e-5f, 0, 0}, true},
          {"beyond its end", {1.25f + 3e-4f, 0, 0}, false},
          {"touching its side", {0, 0.85f + 5e-5f, 0}, true},
          {"beyond its side", {0, 0.85f + 3e-4f, 0}, false}}},
        {"unit box",
         [](GameObject& o) { o.AddComponent<BoxCollider>(); },
         {{"touching a face", {0.75f + 5e-5f, 0, 0}, true},
          {"beyond a face", {0.75f + 3e-4f, 0, 0}, false},
          {"inside", {0.2f, -0.3f, 0.1f}, true},
          {"touching the rounded corner", corner * (0.46f * std::sqrt(3.0f) + 0.04f + r - 5e-5f), true},
          {"within reach of the sharp corner only", corner * (0.85f + r), false}}},
        {"box turned by 45 degrees",
         [](GameObject& o) {
             o.transform().set_rotation(Quaternion::Euler(0, 45, 0));
             o.AddComponent<BoxCollider>();
         },
         {{"touching a face", Vector3(diagonal, 0, diagonal) * (0.75f + 5e-5f), true},
          {"beyond a face", Vector3(diagonal, 0, diagonal) * (0.75f + 3e-4f), false},
          {"where the unturned box's corner was", {0.6f, 0, 0.6f}, false}}},
        {"box on a scaled object",
         [](GameObject& o) {
             o.transform().set_localScale({2, 1, 1});
             o.AddComponent<BoxCollider>();
         },
         {{"touching its stretched face", {1.25f + 5e-5f, 0, 0}, true}, {"beyond it", {1.25f + 3e-4f, 0, 0}, false}}},
        {"body of a box and a ball, off its centre",
         [this](GameObject& o) {
             Body(o, 1, false, true);
             o.AddChild("Near").AddComponent<BoxCollider>();
             GameObject& far = o.AddChild("Far");
             far.transform().set_localPosition({3, 0, 0});
             far.AddComponent<SphereCollider>().set_radius(0.5f);
         },
         {{"touching the ball", {3.75f, 0, 0}, true},
          {"beyond the ball", {3.75f + 5e-5f, 0, 0}, false},
          {"between the two", {1.5f, 0, 0}, false},
          {"touching the box", {-0.75f, 0, 0}, true}}},
        {"body of one ball",
         [this](GameObject& o) {
             Body(o, 1, false, true);
             o.AddComponent<SphereCollider>().set_radius(0.5f);
         },
         {{"touching", {0, 0, 0.75f}, true}, {"beyond", {0, 0, 0.75f + 5e-5f}, false}}},
        {"triangle of a mesh",
         [mesh](GameObject& o) { o.AddComponent<MeshCollider>().set_sharedMesh(mesh); },
         {{"touching it", {0, r - 5e-5f, 0}, true},
          {"above it", {0, r + 0.01f, 0}, false},
          {"beside it", {1.9f, 0.1f, 1.9f}, false}}},
    };
    for (const Shape& shape : shapes) {
        GameObject& o = GameObject::Create("Shape");
        shape.build(o);
        Steps(1);
        for (const SphereOverlapCase& c : shape.cases) {
            SCOPED_TRACE(std::string(shape.name) + ", " + c.name);
            const std::vector<Collider*> found = Physics::OverlapSphere(c.centre, r);
            EXPECT_EQ(found.size(), c.found ? 1u : 0u);
            EXPECT_EQ(Physics::CheckSphere(c.centre, r), c.found);
            // A sphere cast starting there meets it at once.
            const auto hits = Physics::SphereCastAll(c.centre, r, Vector3::up, 0);
            EXPECT_EQ(!hits.empty() && hits.front().distance == 0, c.found);
        }
        DestroyEverything();
    }
}

// Guards the filters of a sphere's overlap before its exact tests: triggers by the query's setting and the global
// one, layers by the mask, and a body's colliders each by its own layer.
TEST_F(PhysicsTest, ASpheresOverlapFiltersTriggersAndLayersBeforeMeasuring) {
    Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    GameObject& wall = Box("Wall", {2, 0, 0}, {1, 1, 1});
    wall.set_layer(5);
    GameObject& cart = GameObject::Create("Cart");
    cart.transform().set_position({4, 0, 0});
    Body(cart, 1, false, true);
    GameObject& zone = cart.AddChild("CartZone");
    zone.AddComponent<BoxCollider>().set_isTrigger(true);
    Steps(1);
    auto names = [](Vector3 at, int mask, QueryTriggerInteraction qti) {
        std::string s;
        for (Collider* c : Physics::OverlapSphere(at, 0.6f, mask, qti)) s += c->gameObject().name() + " ";
        return s;
    };
    using Q = QueryTriggerInteraction;
    EXPECT_EQ(names({1, 0, 0}, Physics::AllLayers, Q::UseGlobal), "Zone Wall ");
    EXPECT_EQ(names({1, 0, 0}, Physics::AllLayers, Q::Ignore), "Wall ");
    EXPECT_EQ(names({1, 0, 0}, ~(1 << 5), Q::Collide), "Zone ");
    EXPECT_EQ(names({4, 0, 0}, Physics::AllLayers, Q::Ignore), "");
    EXPECT_EQ(names({4, 0, 0}, Physics::AllLayers, Q::Collide), "CartZone ");
    Physics::set_queriesHitTriggers(false);
    EXPECT_EQ(names({1, 0, 0}, Physics::AllLayers, Q::UseGlobal), "Wall ");
    EXPECT_EQ(names({3, 0, 0}, Physics::AllLayers, Q::UseGlobal), "Wall ");
    Physics::set_queriesHitTriggers(true);
    EXPECT_EQ(names({3, 0, 0}, Physics::AllLayers, Q::UseGlobal), "Wall CartZone ");
}

// Guards the query filters: layers are read live, the default mask skips "Ignore Raycast", and triggers follow
// the query's setting.
TEST_F(PhysicsTest, QueriesReadLayersLiveAndFilterTriggers) {
    GameObject& wall = Box("Wall", {5, 0, 0}, {1, 4, 4});
    GameObject& zone = Box("Zone", {2, 0, 0}, {1, 4, 4}, true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::Infinity, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    zone.set_layer(2);  // "Ignore Raycast"
    wall.set_layer(2);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    wall.set_layer(0);
    wall.transform().set_position({7, 0, 0});  // moved since the last step: seen at once
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {8, 0, 0}));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {6, 0, 0}));
}

struct TriggerCase {
    const char* name;
    const char* expected;  // the trigger side's hooks in order; S* means one stay or more
};

// Guards the trigger table: fast movers are swept, teleports never are, and a collider that leaves while
// inside gives its exit exactly once.
TEST_F(PhysicsTest, TriggersFollowTheTable) {
    for (TriggerCase c :
         {TriggerCase{"fast move", "TE TX"}, TriggerCase{"teleport", ""}, TriggerCase{"disable", "TE S* TX"},
          TriggerCase{"destroy", "TE S* TX"}, TriggerCase{"deactivate", "TE S* TX TE S*"},
          TriggerCase{"ignored layers", ""}, TriggerCase{"static over static", ""}}) {
        SCOPED_TRACE(c.name);
        std::string name = c.name;
        GameObject& trigger = Box("Trigger", {5, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
        auto journal = Listen(trigger);
        GameObject& mover = GameObject::Create("Mover");
        Ref<GameObject> moverRef(mover);
        mover.set_layer(9);
        std::int64_t enterStep = -1;
        std::int64_t exitStep = -1;
        if (name == "fast move") {
            engine.set_frameRate(30);
            Time::set_timeScale(12);
            mover.transform().set_position({0.5f, 0, 0});  // 2.7 m a frame jumps clean over the trigger
            auto& cc = mover.AddComponent<CharacterController>();
            cc.set_radius(0.2f);
            cc.set_height(0.4f);
            Drive([&] { cc.Move({2.7f, 0, 0}); });
            engine.RunFrames(4);
        } else if (name == "static over static") {
            mover.AddComponent<BoxCollider>();
            mover.transform().set_position({5, 0, 0});
            Steps(5);
        } else {
            mover.AddComponent<BoxCollider>().set_size({0.2f, 0.2f, 0.2f});
            Rigidbody& rb = Body(mover, 1, false, true);
            if (name == "teleport") {
                Drive([&] { mover.transform().Translate({2.7f, 0, 0}, Space::World); });
                Steps(5);
            } else {
                if (name == "ignored layers") Physics::IgnoreLayerCollision(0, 9);
                // Walk in swept by MovePosition and stop at the trigger's centre.
                Drive([&] {
                    Vector3 p = rb.position();
                    if (p.x < 5) rb.MovePosition(Vector3::MoveTowards(p, {5, 0, 0}, 0.5f));
                });
                Steps(20);
                if (name == "disable") {
                    mover.GetComponent<BoxCollider>()->set_enabled(false);
                    Steps(3);
                } else if (name == "destroy") {
                    Destroy(&mover);
                    engine.RunFrames(1);
                    exitStep = CurrentFixedStep();
                } else if (name == "deactivate") {
                    mover.SetActive(false);
                    Steps(2);
                    mover.SetActive(true);
                    Steps(2);
                }
                Physics::IgnoreLayerCollision(0, 9, false);
            }
        }
        // Compress the journal: runs of stays become "S*".
        std::string seen;
        for (const std::string& entry : *journal) {
            std::string hook = entry.substr(0, 2);
            if (hook == "TE") enterStep = std::stoll(entry.substr(entry.find('@') + 1));
            if (hook == "TX" && name == "fast move")
                EXPECT_EQ(std::stoll(entry.substr(entry.find('@') + 1)), enterStep + 1);
            if (hook == "TX" && name == "destroy") EXPECT_EQ(std::stoll(entry.substr(entry.find('@') + 1)), exitStep);
            if (hook == "TS") hook = "S*";
            if (hook == "S*" && seen.size() >= 2 && seen.substr(seen.size() - 2) == "S*") continue;
            seen += (seen.empty() ? "" : " ") + hook;
        }
        EXPECT_EQ(seen, c.expected) << ::testing::PrintToString(*journal);
        Time::set_timeScale(1);
        engine.set_frameRate(50);
        DestroyImmediate(&trigger);
        if (moverRef) DestroyImmediate(moverRef.get());
        for (Driver* d : GameObject::FindObjectsOfType<Driver>(true)) DestroyImmediate(&d->gameObject());
    }
}

// Destroys every collider it hears of entering, at once, from inside the physics dispatch.
class Destroyer : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        heard.push_back(other.gameObject().name());
        DestroyImmediate(&other.gameObject());
    }
    std::vector<std::string> heard;
};

// Guards the dispatch against its own callbacks: a collider destroyed by an earlier callback is skipped for
// the rest of the step, and a layer pair turned off while inside ends the pair at the next step.
TEST_F(PhysicsTest, CallbacksSurviveDestructionAndLayerChangesMidPair) {
    GameObject& trap = Box("Trap", {0, 0, 0}, {2, 2, 2}, true);
    auto& destroyer = trap.AddComponent<Destroyer>();
    std::vector<std::shared_ptr<std::vector<std::string>>> journals;
    for (const char* name : {"First", "Second"}) {
        GameObject& o = Box(name, {0, 0, 0}, {0.2f, 0.2f, 0.2f});
        Body(o, 1, false, true);
        journals.push_back(Listen(o));
    }
    Steps(2);
    // Both entered in one step; the first callback destroyed the first mover, whose own enter was skipped.
    EXPECT_EQ(destroyer.heard, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    for (auto& journal : journals) EXPECT_TRUE(journal->empty());  // the movers' own sides were skipped
    DestroyImmediate(&destroyer);

    GameObject& zone = Box("Zone", {10, 0, 0}, {2, 2, 2}, true);
    auto zoneJournal = Listen(zone);
    GameObject& walker = Box("Walker", {10, 0, 0}, {0.2f, 0.2f, 0.2f});
    Body(walker, 1, false, true);
    Steps(2);
    walker.set_layer(9);
    Physics::IgnoreLayerCollision(0, 9);
    Steps(2);
    Physics::IgnoreLayerCollision(0, 9, false);
    ASSERT_GE(zoneJournal->size(), 2u);
    EXPECT_EQ(zoneJournal->front().substr(0, 2), "TE");
    EXPECT_EQ(zoneJournal->back().substr(0, 2), "TX");
}

// Guards who hears: disabled behaviours and the body's object hear a child collider's callbacks, and the
// collision reports the pre-impact relative speed with normals out of the wall.
TEST_F(PhysicsTest, CollisionsReachEveryListenerWithRelativeVelocity) {
    GameObject& wall = Box("Wall", {3, 0, 0}, {1, 4, 4});
    auto wallJournal = Listen(wall);
    GameObject& body = GameObject::Create("Body");
    GameObject& shell = body.AddChild("Shell");
    shell.AddComponent<BoxCollider>();
    auto bodyJournal = Listen(body);
    auto shellJournal = Listen(shell);
    shell.GetComponent<CallbackLog>()->set_enabled(false);
    Rigidbody& rb = Body(body, 1, false);
    rb.set_velocity({5, 0, 0});
    Steps(40);
    auto count = [](const std::vector<std::string>& j, const std::string& prefix) {
        return std::count_if(j.begin(), j.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count(*wallJournal, "CE:Shell"), 1);
    EXPECT_EQ(count(*bodyJournal, "CE:Wall"), 1);
    EXPECT_EQ(count(*shellJournal, "CE:Wall"), 1);
    const Collision& hit = body.GetComponent<CallbackLog>()->lastEnter;
    EXPECT_NEAR(hit.relativeVelocity.magnitude(), 5, 0.1f);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.x, -1, 0.05f);  // from the wall toward the body
    EXPECT_EQ(wall.GetComponent<CallbackLog>()->lastEnter.rigidbody, &rb);
}

// Guards ignored pairs: colliders kept apart one by one pass through each other without callbacks.
TEST_F(PhysicsTest, IgnoredPairsNeitherCollideNorCallBack) {
    GameObject& wall = Box("Wall", {3, 0, 0}, {1, 4, 4});
    auto journal = Listen(wall);
    GameObject& ball = Ball("Ball", {0, 0, 0}, 0.3f);
    Rigidbody& rb = Body(ball, 1, false);
    Physics::IgnoreCollision(*wall.GetComponent<Collider>(), *ball.GetComponent<Collider>());
    EXPECT_TRUE(Physics::GetIgnoreCollision(*wall.GetComponent<Collider>(), *ball.GetComponent<Collider>()));
    rb.set_velocity({5, 0, 0});
    Steps(60);
    EXPECT_GT(ball.transform().position().x, 5);
    EXPECT_TRUE(journal->empty());
}

// Guards determinism: the same scene run twice in one process gives the same poses and callback log.
TEST(PhysicsDeterminismTest, FiftyBodiesDroppedTwiceGiveTheSameDigest) {
    auto run = [] {
        Engine engine(EngineSettings{30.0f, 99});
        GameObject& ground = GameObject::Create("Ground");
        ground.transform().set_position({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().set_size({30, 1, 30});
        auto journal = std::make_shared<std::vector<std::string>>();
        ground.AddComponent<CallbackLog>(journal);
        for (int i = 0; i < 50; ++i) {
            GameObject& o = GameObject::Create("Body" + std::to_string(i));
            o.transform().set_position(
                {kvl::Random::Range(-3.0f, 3.0f), 2.0f + i * 0.6f, kvl::Random::Range(-3.0f, 3.0f)});
            o.transform().set_rotation(
                Quaternion::Euler(kvl::Random::Range(0.0f, 90.0f), kvl::Random::Range(0.0f, 90.0f), 0));
            if (i % 2)
                o.AddComponent<BoxCollider>().set_size({0.5f, 0.5f, 0.5f});
            else
                o.AddComponent<SphereCollider>().set_radius(0.3f);
            o.AddComponent<Rigidbody>();
        }
        engine.RunFor(4);
        PhysicsWorld& world = *engine.GetModule<PhysicsWorld>();
        EXPECT_GT(world.callbackCount(), 50u);
        return std::pair{world.Digest(), *journal};
    };
    auto first = run();
    auto second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

// Guards auto-fit: colliders added to an object with a mesh take its bounds, unless given a size.
TEST_F(PhysicsTest, CollidersAddedToAMeshFitItsBounds) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-0.5f, 0, -0.25f}, {0.5f, 2, 0.25f}, {0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    GameObject& statue = GameObject::Create("Statue");
    statue.AddComponent<MeshFilter>().set_sharedMesh(mesh);
    auto& box = statue.AddComponent<BoxCollider>();
    auto& sphere = statue.AddComponent<SphereCollider>();
    auto& capsule = statue.AddComponent<CapsuleCollider>();
    GameObject& other = GameObject::Create("Other");
    auto& plain = other.AddComponent<BoxCollider>();
    EXPECT_EQ(box.center(), Vector3(0, 1, 0));
    EXPECT_EQ(box.size(), Vector3(1, 2, 0.5f));
    EXPECT_EQ(sphere.radius(), 1);
    EXPECT_EQ(capsule.direction(), 1);
    EXPECT_EQ(capsule.radius(), 0.5f);
    EXPECT_EQ(capsule.height(), 2);
    EXPECT_EQ(plain.size(), Vector3::one);
}

// Guards the enumeration the navigation build reads: static solid colliders by layer, in world space.
TEST_F(PhysicsTest, StaticGeometryListsStaticSolidsByLayer) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& other = Box("Other", {0, 3, 0}, {1, 1, 1});
    other.set_layer(5);
    Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
    Body(Box("Crate", {3, 1, 0}, {1, 1, 1}));
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    EXPECT_EQ(world().CollectStaticGeometry(1 << 0, vertices, triangles), 1);
    EXPECT_EQ(triangles.size(), 36u);
    float top = -1e9f;
    for (Vector3 v : vertices) top = std::max(top, v.y);
    EXPECT_NEAR(top, 0, 1e-5f);
    EXPECT_EQ(world().StaticColliders(-1).size(), 2u);
}

}  // namespace
// Guards the homes of colliders moved between trees: a loose crate put under a kinematic cart is the cart's at
// once (the cart's centre of mass moves to between the two before any step, and nothing else has to join the world
// first), so a zone it is carried into hears it (two static colliders never pair); taken off again it is loose at
// once, so a zone the cart then carries nothing into hears nothing of it.
TEST_F(PhysicsTest, ACrateMovedOntoOrOffACartTakesItsHomeAtOnce) {
    for (bool onto : {true, false}) {
        SCOPED_TRACE(onto ? "onto the cart" : "off the cart");
        GameObject& zone = Box("Zone", {5, 0, 3}, {1, 1, 1}, true);
        auto journal = Listen(zone);
        GameObject& cart = Box("Cart", {0, 0, 0}, {1, 1, 1});
        Rigidbody& body = Body(cart, 1, false, true);
        GameObject& crate = Box("Crate", {0, 0, 3}, {1, 1, 1});
        if (!onto) crate.transform().SetParent(&cart.transform(), true);
        Steps(1);
        crate.transform().SetParent(onto ? &cart.transform() : nullptr, true);
        EXPECT_NEAR(body.centerOfMass().z, onto ? 1.5f : 0.0f, 1e-4f);
        Drive([&body] {
            if (body.position().x < 6) body.MovePosition(body.position() + Vector3(0.5f, 0, 0));
        });
        if (!onto) crate.transform().set_position({0, 0, 3});  // left behind, away from the zone
        Steps(16);
        const bool heard = std::any_of(journal->begin(), journal->end(),
                                       [](const std::string& entry) { return entry.rfind("TE", 0) == 0; });
        EXPECT_EQ(heard, onto) << ::testing::PrintToString(*journal);
        DestroyEverything();
    }
}

// Guards the queries' layer masks against a body's colliders on several layers: objects are passed over before
// their exact tests only when none of their colliders could be reported, so an overlap and a sphere cast each
// find the one child on the asked layer, whichever child it is, and nothing on other layers.
TEST_F(PhysicsTest, QueriesFindABodysColliderOnTheAskedLayerWhicheverChildItIs) {
    GameObject& cart = GameObject::Create("Cart");
    Body(cart, 1, false, true);
    for (int layer : {3, 4, 5}) {
        GameObject& part = cart.AddChild("Part" + std::to_string(layer));
        part.set_layer(layer);
        part.transform().set_localPosition({static_cast<float>(layer - 4), 0, 0});
        part.AddComponent<BoxCollider>().set_size({0.8f, 0.8f, 0.8f});
    }
    Steps(1);
    for (int layer : {3, 4, 5, 6}) {
        SCOPED_TRACE(layer);
        const int mask = 1 << layer;
        const std::string expected = layer == 6 ? "" : "Part" + std::to_string(layer);
        std::string overlapped, cast;
        for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 3, mask)) overlapped += c->gameObject().name();
        for (const RaycastHit& hit : Physics::SphereCastAll({0, 5, 0}, 2, Vector3::down, 10, mask))
            cast += hit.collider->gameObject().name();
        EXPECT_EQ(overlapped, expected);
        EXPECT_EQ(cast, expected);
    }
}

// Guards the sync after a step against leaving behind a trigger a body carries: after the steps that moved the cart
// (and with it a sled it carries), a query finds each zone where its carrier is now and not where it was, while the
// solids that no body carries stay found where they stand.
TEST_F(PhysicsTest, AZoneABodyCarriesIsWhereItsCarrierEndsTheStep) {
    for (bool onSled : {false, true}) {
        SCOPED_TRACE(onSled ? "on a sled the cart carries" : "on the cart");
        Box("Rock", {0, 0, 4}, {1, 1, 1});
        GameObject& cart = Box("Cart", {0, 0, 0}, {1, 1, 1});
        Rigidbody& body = Body(cart, 1, false, true);
        GameObject* carrier = &cart;
        if (onSled) {
            carrier = &cart.AddChild("Sled");
            carrier->transform().set_localPosition({0, 1, 0});
            carrier->AddComponent<BoxCollider>().set_size({0.5f, 0.5f, 0.5f});
            Body(*carrier, 1, false, true);
        }
        GameObject& zone = carrier->AddChild("Zone");
        zone.transform().set_localPosition({0, 0, 1});
        auto& trigger = zone.AddComponent<BoxCollider>();
        trigger.set_size({0.5f, 0.5f, 0.5f});
        trigger.set_isTrigger(true);
        Listen(zone);
        Steps(1);
        const Vector3 before = zone.transform().position();
        Drive([&body] {
            if (body.position().x < 6) body.MovePosition(body.position() + Vector3(2, 0, 0));
        });
        Steps(4);
        ASSERT_GT(zone.transform().position().x, before.x + 5);
        auto names = [](Vector3 at) {
            std::string s;
            for (Collider* c : Physics::OverlapSphere(at, 0.1f)) s += c->gameObject().name();
            return s;
        };
        EXPECT_EQ(names(zone.transform().position()), "Zone");
        EXPECT_EQ(names(before), "");
        EXPECT_EQ(names({0, 0, 4}), "Rock");
        DestroyEverything();
    }
}

}  // namespace kvl::testing
