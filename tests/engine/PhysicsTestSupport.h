#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/object/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {

// Runs a function in every Update (the phase where game code moves things and adds forces).
class Driver : public Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// Writes every physics callback it hears as "<hook>:<other object>" into a shared journal.
class CallbackLog : public Behaviour {
public:
    explicit CallbackLog(std::shared_ptr<std::vector<std::string>> journal) : journal_(std::move(journal)) {}
    void OnTriggerEnter(Collider& c) override { Note("TE", c); }
    void OnTriggerStay(Collider& c) override { Note("TS", c); }
    void OnTriggerExit(Collider& c) override { Note("TX", c); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CE", *c.collider);
        lastEnter = c;
    }
    void OnCollisionStay(const Collision& c) override { Note("CS", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CX", *c.collider); }

    Collision lastEnter;

private:
    void Note(const char* hook, Collider& other) {
        journal_->push_back(std::string(hook) + ":" + other.gameObject().name() + "@" +
                            std::to_string(CurrentFixedStep()));
    }
    std::shared_ptr<std::vector<std::string>> journal_;
};

// A fresh engine stepping one physics step per frame, with helpers to build small worlds.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { engine.set_frameRate(50); }

    PhysicsWorld& world() { return *engine.GetModule<PhysicsWorld>(); }

    GameObject& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
        GameObject& o = GameObject::Create(name);
        o.transform().set_position(position);
        auto& box = o.AddComponent<BoxCollider>();
        box.set_size(size);
        box.set_isTrigger(trigger);
        return o;
    }
    GameObject& Ball(const std::string& name, Vector3 position, float radius) {
        GameObject& o = GameObject::Create(name);
        o.transform().set_position(position);
        o.AddComponent<SphereCollider>().set_radius(radius);
        return o;
    }
    Rigidbody& Body(GameObject& o, float mass = 1, bool gravity = true, bool kinematic = false) {
        auto& rb = o.AddComponent<Rigidbody>();
        rb.set_mass(mass);
        rb.set_useGravity(gravity);
        rb.set_isKinematic(kinematic);
        return rb;
    }
    std::shared_ptr<std::vector<std::string>> Listen(GameObject& o) {
        auto journal = std::make_shared<std::vector<std::string>>();
        o.AddComponent<CallbackLog>(journal);
        return journal;
    }
    Driver& Drive(std::function<void()> f) {
        auto& d = GameObject::Create("Driver").AddComponent<Driver>();
        d.onUpdate = std::move(f);
        return d;
    }
    // A controller with the game's step and slope, standing on the ground at a point.
    CharacterController& Walker(Vector3 feet) {
        GameObject& o = GameObject::Create("Walker");
        o.transform().set_position(feet + Vector3(0, 1, 0));
        auto& cc = o.AddComponent<CharacterController>();
        cc.set_stepOffset(0.4f);
        cc.set_slopeLimit(40);
        cc.Move({0, -0.1f, 0});  // settle onto the ground
        return cc;
    }
    // Destroys every object of the scene, between the cases of a table.
    void DestroyEverything() {
        std::vector<Ref<GameObject>> roots;
        for (Transform* t : GameObject::FindObjectsOfType<Transform>(true))
            if (!t->parent()) roots.emplace_back(&t->gameObject());
        for (Ref<GameObject>& root : roots)
            if (root) DestroyImmediate(root.get());
    }
    // Runs frames until n more physics steps have run.
    void Steps(int n) {
        std::int64_t target = CurrentFixedStep() + n;
        engine.RunUntil([&] { return CurrentFixedStep() >= target; }, n * 100 + 10);
    }
};

}  // namespace kvl::testing
