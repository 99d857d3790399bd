// Physics goals, each beside the same work done through plain Bullet calls, so that the wrapper's own cost
// reads as a ratio from one run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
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

void BM_Ray2000Boxes_Ours(benchmark::State& state) {
    Engine engine;
    Random::InitState(5);
    for (int i = 0; i < 2000; ++i)
        OurBox({Random::Range(0.0f, 100.0f), Random::Range(0.0f, 4.0f), Random::Range(0.0f, 100.0f)}, {1, 1, 1});
    Physics::SyncTransforms();
    RaycastHit hit;
    int n = 0;
    for (auto _ : state) {
        float z = static_cast<float>(n++ % 100);
        benchmark::DoNotOptimize(Physics::Raycast({-1, 2, z}, {1, 0, 0}, hit, 100));
    }
}
BENCHMARK(BM_Ray2000Boxes_Ours);

void BM_Ray2000Boxes_Plain(benchmark::State& state) {
    PlainWorld w;
    Random::InitState(5);
    for (int i = 0; i < 2000; ++i)
        w.AddStatic({Random::Range(0.0f, 100.0f), Random::Range(0.0f, 4.0f), Random::Range(0.0f, 100.0f)},
                    {0.5f, 0.5f, 0.5f});
    w.world.updateAabbs();
    int n = 0;
    for (auto _ : state) {
        float z = static_cast<float>(n++ % 100);
        btVector3 from(-1, 2, z), to(99, 2, z);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // the exact cast, as ours
        w.world.rayTest(from, to, cb);
        benchmark::DoNotOptimize(cb.hasHit());
    }
}
BENCHMARK(BM_Ray2000Boxes_Plain);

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

// ---- 300 movers and 200 triggers, per step (goal < 0.3 ms) ----

void BM_MoversAndTriggers_Ours(benchmark::State& state) {
    Engine engine;
    Random::InitState(8);
    for (int i = 0; i < 200; ++i)
        OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {4, 2, 4}, true)
            .AddComponent<TriggerCounter>();
    std::vector<Rigidbody*> movers;
    for (int i = 0; i < 300; ++i) {
        GameObject& o = OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {0.6f, 1.8f, 0.6f});
        auto& rb = o.AddComponent<Rigidbody>();
        rb.set_isKinematic(true);
        movers.push_back(&rb);
    }
    PhysicsWorld& world = World(engine);
    int n = 0;
    for (auto _ : state) {
        float dx = (n++ % 200 < 100) ? 0.1f : -0.1f;
        for (Rigidbody* rb : movers) rb->MovePosition(rb->position() + Vector3(dx, 0, 0));
        world.FixedStep(0.02f);
    }
}
BENCHMARK(BM_MoversAndTriggers_Ours)->Unit(benchmark::kMicrosecond);

void BM_MoversAndTriggers_Plain(benchmark::State& state) {
    PlainWorld w;
    Random::InitState(8);
    std::vector<btCollisionObject*> triggers;
    for (int i = 0; i < 200; ++i)
        triggers.push_back(
            &w.AddStatic({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {2, 1, 2}, true));
    std::vector<btRigidBody*> movers;
    for (int i = 0; i < 300; ++i)
        movers.push_back(
            &w.AddBody({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {0.3f, 0.9f, 0.3f}, 1, true));
    int n = 0;
    for (auto _ : state) {
        float dx = (n++ % 200 < 100) ? 0.1f : -0.1f;
        for (btRigidBody* b : movers) {
            btTransform t = b->getWorldTransform();
            t.getOrigin() += btVector3(dx, 0, 0);
            b->setWorldTransform(t);
        }
        w.world.stepSimulation(0.02f, 0, 0.02f);
        // The triggers' overlaps, one contact test each (what a trigger system on plain Bullet must do).
        for (btCollisionObject* t : triggers) {
            CountContacts cb;
            w.world.contactTest(t, cb);
            benchmark::DoNotOptimize(cb.count);
        }
    }
}
BENCHMARK(BM_MoversAndTriggers_Plain)->Unit(benchmark::kMicrosecond);

// ---- a typical location: 50 characters, 300 static colliders, 40 triggers, per step (goal < 0.1 ms) ----

void BM_TypicalLocationStep_Ours(benchmark::State& state) {
    Engine engine;
    Random::InitState(9);
    OurBox({50, -0.5f, 50}, {200, 1, 200});
    for (int i = 0; i < 300; ++i) OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {2, 2, 2});
    for (int i = 0; i < 40; ++i)
        OurBox({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {4, 2, 4}, true)
            .AddComponent<TriggerCounter>();
    std::vector<CharacterController*> characters;
    for (int i = 0; i < 50; ++i) {
        GameObject& o = GameObject::Create("Character");
        o.transform().set_position({Random::Range(0.0f, 100.0f), 0.1f, Random::Range(0.0f, 100.0f)});
        auto& cc = o.AddComponent<CharacterController>();
        cc.set_center({0, 1, 0});
        characters.push_back(&cc);
    }
    PhysicsWorld& world = World(engine);
    world.FixedStep(0.02f);
    for (auto _ : state) world.FixedStep(0.02f);
}
BENCHMARK(BM_TypicalLocationStep_Ours)->Unit(benchmark::kMicrosecond);

void BM_TypicalLocationStep_Plain(benchmark::State& state) {
    PlainWorld w;
    Random::InitState(9);
    w.AddStatic({50, -0.5f, 50}, {100, 0.5f, 100});
    for (int i = 0; i < 300; ++i) w.AddStatic({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {1, 1, 1});
    std::vector<btCollisionObject*> triggers;
    for (int i = 0; i < 40; ++i)
        triggers.push_back(
            &w.AddStatic({Random::Range(0.0f, 100.0f), 1, Random::Range(0.0f, 100.0f)}, {2, 1, 2}, true));
    for (int i = 0; i < 50; ++i)
        w.AddBody({Random::Range(0.0f, 100.0f), 1.1f, Random::Range(0.0f, 100.0f)}, {0.5f, 1, 0.5f}, 1, true);
    for (auto _ : state) {
        w.world.stepSimulation(0.02f, 0, 0.02f);
        for (btCollisionObject* t : triggers) {
            CountContacts cb;
            w.world.contactTest(t, cb);
            benchmark::DoNotOptimize(cb.count);
        }
    }
}
BENCHMARK(BM_TypicalLocationStep_Plain)->Unit(benchmark::kMicrosecond);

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

void BM_FourWheels_Ours(benchmark::State& state) {
    Engine engine;
    OurBox({0, -0.5f, 0}, {200, 1, 200});
    GameObject& car = OurBox({0, 1, 0}, {1.8f, 0.5f, 4});
    car.AddComponent<Rigidbody>().set_mass(1200);
    std::vector<WheelCollider*> wheels;
    for (Vector3 p : {Vector3(-0.8f, -0.3f, 1.4f), Vector3(0.8f, -0.3f, 1.4f), Vector3(-0.8f, -0.3f, -1.4f),
                      Vector3(0.8f, -0.3f, -1.4f)}) {
        GameObject& w = car.AddChild("Wheel");
        w.transform().set_localPosition(p);
        auto& wc = w.AddComponent<WheelCollider>();
        wc.radius = 0.35f;
        wheels.push_back(&wc);
    }
    Physics::SyncTransforms();
    for (auto _ : state)
        for (WheelCollider* wc : wheels) wc->PhysicsStep(0.02f);
}
BENCHMARK(BM_FourWheels_Ours);

void BM_FourWheels_Plain(benchmark::State& state) {
    PlainWorld w;
    w.AddStatic({0, -0.5f, 0}, {100, 0.5f, 100});
    btRigidBody& car = w.AddBody({0, 1, 0}, {0.9f, 0.25f, 2}, 1200);
    w.world.updateAabbs();
    btVector3 offsets[4] = {{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
    for (auto _ : state)
        for (const btVector3& o : offsets) {
            btVector3 from = car.getWorldTransform() * o, to = from - btVector3(0, 0.65f, 0);
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            w.world.rayTest(from, to, cb);
            if (cb.hasHit()) car.applyForce(btVector3(0, 35000 * (1 - cb.m_closestHitFraction), 0), o);
        }
}
BENCHMARK(BM_FourWheels_Plain);

}  // namespace

}  // namespace kvl
