// Physics goals, each beside the same work done through plain Bullet calls, so that the wrapper's own cost
// reads as a ratio from one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "PairedTiming.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Random.h"

namespace kvl {

namespace {

// A plain Bullet world set up as ours is: one thread, the default configuration and a sequential solver.
struct PlainWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    PlainWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
    ~PlainWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    btCollisionObject& AddStatic(btVector3 position, btVector3 half, bool trigger = false) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
        return *objects.back();
    }
    btRigidBody& AddBody(btVector3 position, btVector3 half, float mass, bool kinematic = false) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        btVector3 inertia(0, 0, 0);
        if (!kinematic) shapes.back()->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : mass, nullptr, shapes.back().get(), inertia);
        auto b = std::make_unique<btRigidBody>(info);
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        if (kinematic) {
            b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            b->setActivationState(DISABLE_DEACTIVATION);
        }
        world.addRigidBody(b.get());
        btRigidBody& ref = *b;
        objects.push_back(std::move(b));
        return ref;
    }
};

GameObject& OurBox(Vector3 position, Vector3 size, bool trigger = false) {
    GameObject& o = GameObject::Create("Box");
    o.transform().set_position(position);
    auto& box = o.AddComponent<BoxCollider>();
    box.set_size(size);
    box.set_isTrigger(trigger);
    return o;
}

// A trigger's listener, as every game trigger has one: the world tracks the pairs it hears.
class TriggerCounter : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { ++entered; }
    int entered = 0;
};

// Runs two equal workloads in alternating blocks and reports each one's mean and their ratio as counters, so
// one run of one benchmark gives the figure: the block keeps the clock's own cost out of sub-microsecond work.
void PairedRatio(benchmark::State& state, int block, const std::function<void()>& ours,
                 const std::function<void()>& plain) {
    using Clock = std::chrono::steady_clock;
    double oursNs = 0, plainNs = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < block; ++i) ours();
        auto t1 = Clock::now();
        for (int i = 0; i < block; ++i) plain();
        auto t2 = Clock::now();
        oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        runs += block;
    }
    state.counters["ours_us"] = oursNs / 1000.0 / static_cast<double>(runs);
    state.counters["plain_us"] = plainNs / 1000.0 / static_cast<double>(runs);
    state.counters["ratio"] = plainNs > 0 ? oursNs / plainNs : 0;
}

// Trigger overlaps the way plain Bullet is meant to give them: triggers are sensors (no contact response) in a
// group of their own that only movers' group pairs with, so the broadphase pairs movers with triggers alone and
// the step's own narrow phase leaves each touching pair a manifold with points.
constexpr int kMoverGroup = 64;
constexpr int kTriggerGroup = 128;

struct FairTriggerWorld : PlainWorld {
    std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> previous, current;
    int enters = 0;

    FairTriggerWorld() { world.setForceUpdateAllAabbs(false); }
    void AddTrigger(btVector3 position, btVector3 half) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(o.get(), kTriggerGroup, kMoverGroup);
        objects.push_back(std::move(o));
    }
    btRigidBody& AddMover(btVector3 position, btVector3 half) {
        btRigidBody& b = AddBody(position, half, 0, true);
        world.removeRigidBody(&b);
        world.addRigidBody(&b, kMoverGroup, kTriggerGroup);
        return b;
    }
    // The touching pairs read off the step's manifolds; a pair new since the last step is an enter.
    void Step() {
        world.stepSimulation(0.02f, 0, 0.02f);
        current.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            bool touching = false;
            for (int j = 0; j < m->getNumContacts() && !touching; ++j)
                touching = m->getContactPoint(j).getDistance() <= 0;
            if (touching)
                current.emplace_back(std::min(m->getBody0(), m->getBody1()), std::max(m->getBody0(), m->getBody1()));
        }
        std::sort(current.begin(), current.end());
        std::size_t k = 0;
        for (const auto& p : current) {
            while (k < previous.size() && previous[k] < p) ++k;
            if (k == previous.size() || previous[k] != p) ++enters;
        }
        std::swap(previous, current);
    }
};

// The ray our queries use, on plain Bullet: its broadphase walks the tree and every box met is tested by the
// same analytic slab test (no convex cast), keeping the nearest.
struct SlabRay : btBroadphaseRayCallback {
    btVector3 from, dir;
    float length, nearest;
    SlabRay(btVector3 a, btVector3 b) : from(a), dir((b - a).normalized()), length((b - a).length()), nearest(length) {
        for (int k = 0; k < 3; ++k) {
            m_rayDirectionInverse[k] = dir[k] == 0 ? BT_LARGE_FLOAT : 1 / dir[k];
            m_signs[k] = m_rayDirectionInverse[k] < 0;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* box = static_cast<const btBoxShape*>(obj->getCollisionShape());
        const btTransform& pose = obj->getWorldTransform();
        btVector3 h = box->getHalfExtentsWithMargin();
        btVector3 o = pose.invXform(from);
        btVector3 d = pose.getBasis().transpose() * dir;
        float enter = 0, leave = nearest;
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(d[k]) < 1e-12f) {
                if (o[k] < -h[k] || o[k] > h[k]) return true;
                continue;
            }
            float t0 = (-h[k] - o[k]) / d[k], t1 = (h[k] - o[k]) / d[k];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            if (enter > leave) return true;
        }
        nearest = std::min(nearest, enter);
        return true;
    }
    bool hit() const { return nearest < length; }
};

PhysicsWorld& World(Engine& engine) { return *engine.GetModule<PhysicsWorld>(); }

Vector3 GridPoint(int i, int perRow, float spacing, float y) {
    return Vector3((i % perRow) * spacing, y, (i / perRow) * spacing);
}

// ---- 1,000 bodies, one step (goal < 2 ms) ----

void BM_Step1000Bodies_Ours(benchmark::State& state) {
    Engine engine;
    OurBox({50, -0.5f, 50}, {200, 1, 200});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 1000; ++i)
        bodies.push_back(&OurBox(GridPoint(i, 32, 2, 0.5f), {1, 1, 1}).AddComponent<Rigidbody>());
    PhysicsWorld& world = World(engine);
    for (int i = 0; i < 10; ++i) world.FixedStep(0.02f);
    for (auto _ : state) {
        for (Rigidbody* rb : bodies) rb->WakeUp();
        world.FixedStep(0.02f);
    }
}
BENCHMARK(BM_Step1000Bodies_Ours)->Unit(benchmark::kMicrosecond);

void BM_Step1000Bodies_Plain(benchmark::State& state) {
    PlainWorld w;
    w.AddStatic({50, -0.5f, 50}, {100, 0.5f, 100});
    std::vector<btRigidBody*> bodies;
    for (int i = 0; i < 1000; ++i) {
        Vector3 p = GridPoint(i, 32, 2, 0.5f);
        bodies.push_back(&w.AddBody(btVector3(p.x, p.y, p.z), {0.5f, 0.5f, 0.5f}, 1));
    }
    for (int i = 0; i < 10; ++i) w.world.stepSimulation(0.02f, 0, 0.02f);
    for (auto _ : state) {
        for (btRigidBody* b : bodies) b->activate(true);
        w.world.stepSimulation(0.02f, 0, 0.02f);
    }
}
BENCHMARK(BM_Step1000Bodies_Plain)->Unit(benchmark::kMicrosecond);

// ---- a 100 m ray among 2,000 boxes (goal < 2 µs) ----

void OurBoxes2000(unsigned seed) {
    Random::InitState(seed);
    for (int i = 0; i < 2000; ++i)
        OurBox({Random::Range(0.0f, 100.0f), Random::Range(0.0f, 4.0f), Random::Range(0.0f, 100.0f)}, {1, 1, 1});
    Physics::SyncTransforms();
}

void PlainBoxes2000(PlainWorld& w, unsigned seed) {
    Random::InitState(seed);
    for (int i = 0; i < 2000; ++i)
        w.AddStatic({Random::Range(0.0f, 100.0f), Random::Range(0.0f, 4.0f), Random::Range(0.0f, 100.0f)},
                    {0.5f, 0.5f, 0.5f});
    w.world.updateAabbs();
}

bool OurRay(int n) {
    RaycastHit hit;
    return Physics::Raycast({-1, 2, static_cast<float>(n % 100)}, {1, 0, 0}, hit, 100);
}

// Plain Bullet's best use for an exact ray among boxes: its broadphase tree walk with the analytic slab test
// ours uses (its convex-cast ray is slower and inexact), nearest kept.
bool PlainRay(PlainWorld& w, int n) {
    float z = static_cast<float>(n % 100);
    btVector3 from(-1, 2, z), to(99, 2, z);
    SlabRay ray(from, to);
    w.broadphase.rayTest(from, to, ray);
    return ray.hit();
}

void BM_Ray2000Boxes_Ours(benchmark::State& state) {
    Engine engine;
    OurBoxes2000(5);
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(OurRay(n++));
}
BENCHMARK(BM_Ray2000Boxes_Ours);

void BM_Ray2000Boxes_Plain(benchmark::State& state) {
    PlainWorld w;
    PlainBoxes2000(w, 5);
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PlainRay(w, n++));
}
BENCHMARK(BM_Ray2000Boxes_Plain);

void BM_Ray2000Boxes_Ratio(benchmark::State& state) {
    Engine engine;
    OurBoxes2000(5);
    PlainWorld w;
    PlainBoxes2000(w, 5);
    int a = 0, b = 0;
    PairedRatio(
        state, 64, [&] { benchmark::DoNotOptimize(OurRay(a++)); }, [&] { benchmark::DoNotOptimize(PlainRay(w, b++)); });
}
BENCHMARK(BM_Ray2000Boxes_Ratio);

// ---- a sphere cast into a buffer of 6 (goal < 10 µs) ----

void BM_SphereCast6_Ours(benchmark::State& state) {
    Engine engine;
    Random::InitState(6);
    for (int i = 0; i < 2000; ++i)
        OurBox({Random::Range(0.0f, 100.0f), Random::Range(0.0f, 4.0f), Random::Range(0.0f, 100.0f)}, {1, 1, 1});
    Physics::SyncTransforms();
    RaycastHit hits[6];
    int n = 0;
    for (auto _ : state) {
        float z = static_cast<float>(n++ % 100);
        benchmark::DoNotOptimize(Physics::SphereCastNonAlloc({-1, 2, z}, 0.5f, {1, 0, 0}, hits, 30));
    }
}
BENCHMARK(BM_SphereCast6_Ours);

// Every hit along the sweep, as ours collects them (Bullet keeps only the nearest by itself).
struct AllSweepHits : btCollisionWorld::ConvexResultCallback {
    int count = 0;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        ++count;
        return r.m_hitFraction > 0 ? m_closestHitFraction : m_closestHitFraction;
    }
};

void BM_SphereCast6_Plain(benchmark::State& state) {
    PlainWorld w;
    Random::InitState(6);
    for (int i = 0; i < 2000; ++i)
        w.AddStatic({Random::Range(0.0f, 100.0f), Random::Range(0.0f, 4.0f), Random::Range(0.0f, 100.0f)},
                    {0.5f, 0.5f, 0.5f});
    w.world.updateAabbs();
    btSphereShape sphere(0.5f);
    int n = 0;
    for (auto _ : state) {
        float z = static_cast<float>(n++ % 100);
        AllSweepHits cb;
        w.world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), btVector3(-1, 2, z)),
                                btTransform(btQuaternion::getIdentity(), btVector3(29, 2, z)), cb, 0);
        benchmark::DoNotOptimize(cb.count);
    }
}
BENCHMARK(BM_SphereCast6_Plain);

// ---- an overlap of radius 10 m among 500 characters (goal < 5 µs + 0.2 µs a result) ----

void BM_Overlap500Characters_Ours(benchmark::State& state) {
    Engine engine;
    Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        GameObject& o = GameObject::Create("Character");
        o.transform().set_position({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)});
        o.AddComponent<CapsuleCollider>();
    }
    Physics::SyncTransforms();
    std::size_t results = 0;
    for (auto _ : state) results += Physics::OverlapSphere({50, 1, 50}, 10).size();
    state.counters["results"] = static_cast<double>(results) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Overlap500Characters_Ours);

struct CountContacts : btCollisionWorld::ContactResultCallback {
    int count = 0;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        ++count;
        return 0;
    }
};

void BM_Overlap500Characters_Plain(benchmark::State& state) {
    PlainWorld w;
    Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        w.shapes.push_back(std::make_unique<btCapsuleShape>(0.5f, 1.0f));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(w.shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                         btVector3(Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f))));
        w.world.addCollisionObject(o.get());
        w.objects.push_back(std::move(o));
    }
    w.world.updateAabbs();
    btSphereShape sphere(10);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(50, 1, 50)));
    for (auto _ : state) {
        CountContacts cb;
        w.world.contactTest(&probe, cb);
        benchmark::DoNotOptimize(cb.count);
    }
}
BENCHMARK(BM_Overlap500Characters_Plain);

// The same overlap through the form that fills a buffer of the caller's, paired in one run with plain Bullet's
// contact test on the same 500 capsules: "ratio" is ours over plain.
void BM_Overlap500Characters_NonAllocPaired(benchmark::State& state) {
    Engine engine;
    PlainWorld w;
    Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        const Vector3 at(Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f));
        GameObject& o = GameObject::Create("Character");
        o.transform().set_position(at);
        o.AddComponent<CapsuleCollider>();
        w.shapes.push_back(std::make_unique<btCapsuleShape>(0.5f, 1.0f));
        auto plain = std::make_unique<btCollisionObject>();
        plain->setCollisionShape(w.shapes.back().get());
        plain->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        w.world.addCollisionObject(plain.get());
        w.objects.push_back(std::move(plain));
    }
    Physics::SyncTransforms();
    w.world.updateAabbs();
    btSphereShape sphere(10);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(50, 1, 50)));
    Collider* found[64];
    for (auto _ : state) benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc({50, 1, 50}, 10, found));
    bench::MeasurePair(
        state,
        [&] {
            benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc({50, 1, 50}, 10, found));
        },
        [&] {
            CountContacts cb;
            w.world.contactTest(&probe, cb);
            benchmark::DoNotOptimize(cb.count);
        });
}
BENCHMARK(BM_Overlap500Characters_NonAllocPaired);

// The list form, which the game's sight and hearing queries call, paired in one run with the same plain contact
// test: "ratio" is ours, the list made included, over plain.
void BM_Overlap500Characters_ListPaired(benchmark::State& state) {
    Engine engine;
    PlainWorld w;
    Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        const Vector3 at(Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f));
        GameObject& o = GameObject::Create("Character");
        o.transform().set_position(at);
        o.AddComponent<CapsuleCollider>();
        w.shapes.push_back(std::make_unique<btCapsuleShape>(0.5f, 1.0f));
        auto plain = std::make_unique<btCollisionObject>();
        plain->setCollisionShape(w.shapes.back().get());
        plain->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        w.world.addCollisionObject(plain.get());
        w.objects.push_back(std::move(plain));
    }
    Physics::SyncTransforms();
    w.world.updateAabbs();
    btSphereShape sphere(10);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(50, 1, 50)));
    for (auto _ : state) benchmark::DoNotOptimize(Physics::OverlapSphere({50, 1, 50}, 10));
    bench::MeasurePair(
        state, [&] { benchmark::DoNotOptimize(Physics::OverlapSphere({50, 1, 50}, 10)); },
        [&] {
            CountContacts cb;
            w.world.contactTest(&probe, cb);
            benchmark::DoNotOptimize(cb.count);
        });
}
BENCHMARK(BM_Overlap500Characters_ListPaired);

// ---- 300 movers and 200 triggers, per step (goal < 0.3 ms) ----

struct OurMovers {
    std::vector<Rigidbody*> movers;
    int n = 0;
    OurMovers() {
        Random::InitState(8);
        for (int i = 0; i < 200; ++i)
            OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {4, 2, 4}, true)
                .AddComponent<TriggerCounter>();
        for (int i = 0; i < 300; ++i) {
            GameObject& o = OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {0.6f, 1.8f, 0.6f});
            auto& rb = o.AddComponent<Rigidbody>();
            rb.set_isKinematic(true);
            movers.push_back(&rb);
        }
    }
    void Step(PhysicsWorld& world) {
        float dx = (n++ % 200 < 100) ? 0.1f : -0.1f;
        for (Rigidbody* rb : movers) rb->MovePosition(rb->position() + Vector3(dx, 0, 0));
        world.FixedStep(0.02f);
    }
};

// Plain Bullet's best use for movers and triggers: sensors in their own filter group, kinematic movers paired
// with them only, overlaps read from the step's manifolds (no contact test per trigger).
struct PlainMovers : FairTriggerWorld {
    std::vector<btRigidBody*> movers;
    int n = 0;
    PlainMovers() {
        Random::InitState(8);
        for (int i = 0; i < 200; ++i)
            AddTrigger({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {2, 1, 2});
        for (int i = 0; i < 300; ++i)
            movers.push_back(
                &AddMover({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {0.3f, 0.9f, 0.3f}));
    }
    void Move() {
        float dx = (n++ % 200 < 100) ? 0.1f : -0.1f;
        for (btRigidBody* b : movers) {
            btTransform t = b->getWorldTransform();
            t.getOrigin() += btVector3(dx, 0, 0);
            b->setWorldTransform(t);
        }
        Step();
    }
};

void BM_MoversAndTriggers_Ours(benchmark::State& state) {
    Engine engine;
    OurMovers scene;
    PhysicsWorld& world = World(engine);
    for (auto _ : state) scene.Step(world);
}
BENCHMARK(BM_MoversAndTriggers_Ours)->Unit(benchmark::kMicrosecond);

void BM_MoversAndTriggers_Plain(benchmark::State& state) {
    PlainMovers w;
    for (auto _ : state) w.Move();
    benchmark::DoNotOptimize(w.enters);
}
BENCHMARK(BM_MoversAndTriggers_Plain)->Unit(benchmark::kMicrosecond);

void BM_MoversAndTriggers_Ratio(benchmark::State& state) {
    Engine engine;
    OurMovers scene;
    PhysicsWorld& world = World(engine);
    PlainMovers w;
    PairedRatio(
        state, 1, [&] { scene.Step(world); }, [&] { w.Move(); });
}
BENCHMARK(BM_MoversAndTriggers_Ratio)->Unit(benchmark::kMicrosecond);

// ---- a typical location: 50 characters, 300 static colliders, 40 triggers, per step (goal < 0.1 ms) ----

void OurTypicalLocation() {
    Random::InitState(9);
    OurBox({50, -0.5f, 50}, {200, 1, 200});
    for (int i = 0; i < 300; ++i) OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {2, 2, 2});
    for (int i = 0; i < 40; ++i)
        OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {4, 2, 4}, true)
            .AddComponent<TriggerCounter>();
    for (int i = 0; i < 50; ++i) {
        GameObject& o = GameObject::Create("Character");
        o.transform().set_position({Random::Range(0.0f, 100.0f), 0.1f, Random::Range(0.0f, 100.0f)});
        o.AddComponent<CharacterController>().set_center({0, 1, 0});
    }
}

// Plain Bullet's best use for a typical location: the statics in the default group, the triggers as sensors
// in their own group paired with the characters (kinematic) only, overlaps read from the step's manifolds.
struct PlainTypicalLocation : FairTriggerWorld {
    PlainTypicalLocation() {
        Random::InitState(9);
        AddStatic({50, -0.5f, 50}, {100, 0.5f, 100});
        for (int i = 0; i < 300; ++i)
            AddStatic({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {1, 1, 1});
        for (int i = 0; i < 40; ++i)
            AddTrigger({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {2, 1, 2});
        for (int i = 0; i < 50; ++i)
            AddMover({Random::Range(0.0f, 100.0f), 1.1f, Random::Range(0.0f, 100.0f)}, {0.5f, 1, 0.5f});
    }
};

void BM_TypicalLocationStep_Ours(benchmark::State& state) {
    Engine engine;
    OurTypicalLocation();
    PhysicsWorld& world = World(engine);
    world.FixedStep(0.02f);
    for (auto _ : state) world.FixedStep(0.02f);
}
BENCHMARK(BM_TypicalLocationStep_Ours)->Unit(benchmark::kMicrosecond);

void BM_TypicalLocationStep_Plain(benchmark::State& state) {
    PlainTypicalLocation w;
    w.Step();
    for (auto _ : state) w.Step();
}
BENCHMARK(BM_TypicalLocationStep_Plain)->Unit(benchmark::kMicrosecond);

void BM_TypicalLocationStep_Ratio(benchmark::State& state) {
    Engine engine;
    OurTypicalLocation();
    PhysicsWorld& world = World(engine);
    world.FixedStep(0.02f);
    PlainTypicalLocation w;
    w.Step();
    PairedRatio(
        state, 1, [&] { world.FixedStep(0.02f); }, [&] { w.Step(); });
}
BENCHMARK(BM_TypicalLocationStep_Ratio)->Unit(benchmark::kMicrosecond);

// ---- a 2.7 m Move among 200 colliders (goal < 10 µs) ----

void BM_Move27AmongColliders_Ours(benchmark::State& state) {
    Engine engine;
    Random::InitState(10);
    OurBox({50, -0.5f, 50}, {200, 1, 200});
    for (int i = 0; i < 200; ++i) OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {1, 2, 1});
    GameObject& o = GameObject::Create("Walker");
    o.transform().set_position({50, 0.1f, 50});
    auto& cc = o.AddComponent<CharacterController>();
    cc.set_center({0, 1, 0});
    int n = 0;
    for (auto _ : state) {
        float sign = (n++ % 20 < 10) ? 1.0f : -1.0f;
        benchmark::DoNotOptimize(cc.Move({2.7f * sign, -0.1f, 0}));
    }
}
BENCHMARK(BM_Move27AmongColliders_Ours);

void BM_Move27AmongColliders_Plain(benchmark::State& state) {
    PlainWorld w;
    Random::InitState(10);
    w.AddStatic({50, -0.5f, 50}, {100, 0.5f, 100});
    for (int i = 0; i < 200; ++i)
        w.AddStatic({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {0.5f, 1, 0.5f});
    w.world.updateAabbs();
    btCapsuleShape capsule(0.58f, 1.0f);
    int n = 0;
    btVector3 p(50, 1.1f, 50);
    for (auto _ : state) {
        float sign = (n++ % 20 < 10) ? 1.0f : -1.0f;
        // The same four sweeps a step-and-slide move makes: up, across, down, and the overlap check.
        btVector3 steps[3] = {btVector3(0, 0.3f, 0), btVector3(2.7f * sign, 0, 0), btVector3(0, -0.4f, 0)};
        for (const btVector3& d : steps) {
            btCollisionWorld::ClosestConvexResultCallback cb(p, p + d);
            w.world.convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), p),
                                    btTransform(btQuaternion::getIdentity(), p + d), cb, 0);
            if (!cb.hasHit()) p += d;
        }
        btCollisionObject probe;
        probe.setCollisionShape(&capsule);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), p));
        CountContacts contacts;
        w.world.contactTest(&probe, contacts);
        benchmark::DoNotOptimize(contacts.count);
    }
}
BENCHMARK(BM_Move27AmongColliders_Plain);

// ---- four wheels per step (goal < 4 µs) ----

// Our car at a height: at 1 m its wheels hang in the air, at 0.87 m they stand on the ground. The game's
// vehicles switch the wheels' own tire friction off.
std::vector<WheelCollider*> OurCar(float height = 1, bool gameFriction = false) {
    OurBox({0, -0.5f, 0}, {200, 1, 200});
    GameObject& car = OurBox({0, height, 0}, {1.8f, 0.5f, 4});
    car.AddComponent<Rigidbody>().set_mass(1200);
    std::vector<WheelCollider*> wheels;
    for (Vector3 p : {Vector3(-0.8f, -0.3f, 1.4f), Vector3(0.8f, -0.3f, 1.4f), Vector3(-0.8f, -0.3f, -1.4f),
                      Vector3(0.8f, -0.3f, -1.4f)}) {
        GameObject& w = car.AddChild("Wheel");
        w.transform().set_localPosition(p);
        auto& wc = w.AddComponent<WheelCollider>();
        wc.radius = 0.35f;
        if (gameFriction) wc.forwardFriction.stiffness = wc.sidewaysFriction.stiffness = 0;
        wheels.push_back(&wc);
    }
    Physics::SyncTransforms();
    return wheels;
}

// Plain Bullet's best use for four suspension rays: the broadphase walk with the same analytic box test our
// ray uses, a spring force at each wheel that touches.
struct PlainCar : PlainWorld {
    btRigidBody* car;
    btVector3 offsets[4] = {{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
    PlainCar() {
        AddStatic({0, -0.5f, 0}, {100, 0.5f, 100});
        car = &AddBody({0, 1, 0}, {0.9f, 0.25f, 2}, 1200);
        world.updateAabbs();
    }
    void Step() {
        for (const btVector3& o : offsets) {
            btVector3 from = car->getWorldTransform() * o, to = from - btVector3(0, 0.65f, 0);
            SlabRay ray(from, to);
            broadphase.rayTest(from, to, ray);
            if (ray.hit()) car->applyForce(btVector3(0, 35000 * (1 - ray.nearest / ray.length), 0), o);
        }
    }
};

void BM_FourWheels_Ours(benchmark::State& state) {
    Engine engine;
    std::vector<WheelCollider*> wheels = OurCar();
    for (auto _ : state)
        for (WheelCollider* wc : wheels) wc->PhysicsStep(0.02f);
}
BENCHMARK(BM_FourWheels_Ours);

void BM_FourWheels_Plain(benchmark::State& state) {
    PlainCar w;
    for (auto _ : state) w.Step();
}
BENCHMARK(BM_FourWheels_Plain);

void BM_FourWheels_Ratio(benchmark::State& state) {
    Engine engine;
    std::vector<WheelCollider*> wheels = OurCar();
    PlainCar w;
    PairedRatio(
        state, 16,
        [&] {
            for (WheelCollider* wc : wheels) wc->PhysicsStep(0.02f);
        },
        [&] { w.Step(); });
}
BENCHMARK(BM_FourWheels_Ratio);

// ---- four wheels on the ground with the physics step on both sides (the tire model's fair baseline) ----

// The same car in plain Bullet: four rays, the same spring and damper law at each wheel that touches, and
// one step of the world.
struct PlainGroundedCar : PlainWorld {
    btRigidBody* car;
    btVector3 offsets[4] = {{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
    PlainGroundedCar() {
        AddStatic({0, -0.5f, 0}, {100, 0.5f, 100});
        car = &AddBody({0, 0.87f, 0}, {0.9f, 0.25f, 2}, 1200);
        car->setActivationState(DISABLE_DEACTIVATION);
        world.updateAabbs();
    }
    void Step() {
        const btTransform& pose = car->getWorldTransform();
        btVector3 up = pose.getBasis().getColumn(1);
        for (const btVector3& o : offsets) {
            btVector3 from = pose * o, to = from - up * 0.65f;
            SlabRay ray(from, to);
            broadphase.rayTest(from, to, ray);
            if (!ray.hit()) continue;
            float c = std::min(0.3f, 0.65f - ray.nearest);
            btVector3 arm = from - pose.getOrigin();
            float rate = -(car->getLinearVelocity() + car->getAngularVelocity().cross(arm)).dot(up);
            float force = std::max(0.0f, 35000 * c + 4500 * rate);
            car->applyForce(up * force, arm - up * ray.nearest);
        }
        world.stepSimulation(0.02f, 0, 0.02f);
    }
};

void BM_FourWheelsGrounded_Ratio(benchmark::State& state) {
    Engine engine;
    std::vector<WheelCollider*> wheels = OurCar(0.87f, true);
    PhysicsWorld& world = World(engine);
    PlainGroundedCar w;
    for (int i = 0; i < 100; ++i) world.FixedStep(0.02f), w.Step();  // both settle on their springs
    PairedRatio(
        state, 16, [&] { world.FixedStep(0.02f); }, [&] { w.Step(); });
    state.counters["grounded"] = wheels[0]->isGrounded() ? 1 : 0;
}
BENCHMARK(BM_FourWheelsGrounded_Ratio);

// ---- 30 fast movers among 300 solids and 40 triggers, per step ----

// Movers covering 2 m a step, far more than their size, so that every step sweeps each one against the triggers.
constexpr float kFastStep = 2.0f;
float FastStepDirection(int step) { return (step / 20) % 2 == 0 ? kFastStep : -kFastStep; }

struct OurFastMovers {
    std::vector<Rigidbody*> movers;
    int n = 0;
    OurFastMovers() {
        Random::InitState(11);
        OurBox({50, -0.5f, 50}, {200, 1, 200});
        for (int i = 0; i < 300; ++i) OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {2, 2, 2});
        for (int i = 0; i < 40; ++i)
            OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {4, 2, 4}, true)
                .AddComponent<TriggerCounter>();
        for (int i = 0; i < 30; ++i) {
            GameObject& o = OurBox({Random::Range(0.0f, 60.0f), 1, Random::Range(0.0f, 100.0f)}, {0.6f, 1.8f, 0.6f});
            auto& rb = o.AddComponent<Rigidbody>();
            rb.set_isKinematic(true);
            movers.push_back(&rb);
        }
    }
    void Step(PhysicsWorld& world) {
        float dx = FastStepDirection(n++);
        for (Rigidbody* rb : movers) rb->MovePosition(rb->position() + Vector3(dx, 0, 0));
        world.FixedStep(0.02f);
    }
};

// Every sensor a sweep crosses, not only the nearest.
struct AllSensorsCrossed : btCollisionWorld::ConvexResultCallback {
    int crossed = 0;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
        ++crossed;
        return m_closestHitFraction;
    }
};

// Plain Bullet's best use for fast movers and triggers: the overlaps of the fair trigger world, and each mover's
// move swept through a collision world that holds the sensors alone.
struct PlainFastMovers : FairTriggerWorld {
    btDbvtBroadphase sensorBroadphase;
    btCollisionWorld sensors{&dispatcher, &sensorBroadphase, &config};
    std::vector<std::unique_ptr<btCollisionObject>> sensorObjects;
    std::vector<btRigidBody*> movers;
    int n = 0, crossed = 0;
    PlainFastMovers() {
        Random::InitState(11);
        AddStatic({50, -0.5f, 50}, {100, 0.5f, 100});
        for (int i = 0; i < 300; ++i)
            AddStatic({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {1, 1, 1});
        for (int i = 0; i < 40; ++i) {
            btVector3 at(Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f));
            AddTrigger(at, {2, 1, 2});
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shapes.back().get());
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            sensors.addCollisionObject(o.get());
            sensorObjects.push_back(std::move(o));
        }
        for (int i = 0; i < 30; ++i)
            movers.push_back(
                &AddMover({Random::Range(0.0f, 60.0f), 1, Random::Range(0.0f, 100.0f)}, {0.3f, 0.9f, 0.3f}));
    }
    ~PlainFastMovers() {
        for (auto& o : sensorObjects) sensors.removeCollisionObject(o.get());
    }
    void Move() {
        float dx = FastStepDirection(n++);
        for (btRigidBody* b : movers) {
            btTransform from = b->getWorldTransform();
            btTransform to = from;
            to.getOrigin() += btVector3(dx, 0, 0);
            b->setWorldTransform(to);
            AllSensorsCrossed sweep;
            sensors.convexSweepTest(static_cast<const btConvexShape*>(b->getCollisionShape()), from, to, sweep, 0);
            crossed += sweep.crossed;
        }
        Step();
    }
};

void BM_FastMoversAndTriggers_Ratio(benchmark::State& state) {
    Engine engine;
    OurFastMovers scene;
    PhysicsWorld& world = World(engine);
    PlainFastMovers w;
    PairedRatio(
        state, 1, [&] { scene.Step(world); }, [&] { w.Move(); });
    benchmark::DoNotOptimize(w.crossed);
}
BENCHMARK(BM_FastMoversAndTriggers_Ratio)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
