#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/context/ZTContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/ObjectDescription.h"
#include "physics/VehicleTestSupport.h"
#include "vehicles/body/VehicleBodyParts.h"
#include "vehicles/body/VehicleDamage.h"
#include "vehicles/body/VehicleSmokeEffect.h"
#include "vehicles/cars/BaseVehicleController.h"

namespace kvl::testing {
namespace {

using Torvan::VehicleDamage;

// Collects the error lines logged while it lives.
struct ErrorLog {
    ErrorLog() {
        token = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& text) {
            if (type == LogType::Error) lines.push_back(text);
        });
    }
    ~ErrorLog() { token.Unsubscribe(); }
    std::vector<std::string> lines;
    EventToken token;
};

// A body whose front face (z = 2) is a grid of vertices 0.2 apart and whose back face is four corners.
std::shared_ptr<Mesh> BodyMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (int ix = -4; ix <= 4; ++ix)
        for (int iy = -1; iy <= 1; ++iy) mesh->vertices.push_back({0.2f * ix, 0.2f * iy, 2});
    for (float x : {-0.9f, 0.9f})
        for (float y : {-0.3f, 0.3f}) mesh->vertices.push_back({x, y, -2});
    return mesh;
}

float FarthestMove(const Mesh& now, const std::vector<Vector3>& before) {
    float farthest = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        farthest = std::max(farthest, (now.vertices[i] - before[i]).magnitude());
    return farthest;
}

class VehicleBodyTest : public VehicleTest {
protected:
    // A vehicle at the position with a 100-point record, its body mesh on "Body" and dents on "DAMAGE".
    struct Dentable {
        BaseVehicleController* controller = nullptr;
        VehicleDamage* damage = nullptr;
        MeshFilter* body = nullptr;
    };
    Dentable MakeDentable(GameObject& o, int health = 100) {
        Dentable d;
        d.controller = &o.AddComponent<BaseVehicleController>();
        d.controller->Vehicle = std::make_shared<Vehicle>();
        d.controller->Vehicle->MaxHealthPoints = health;
        d.controller->Vehicle->CurrentHealthPoints = static_cast<float>(health);
        GameObject* bodyObject = o.transform().Find("Body") ? &o.transform().Find("Body")->gameObject() : nullptr;
        if (!bodyObject) bodyObject = &o.AddChild("Body");
        d.body = &bodyObject->AddComponent<MeshFilter>();
        d.body->set_sharedMesh(BodyMesh());
        d.damage = &o.AddChild("DAMAGE").AddComponent<VehicleDamage>();
        d.damage->Initialize({d.body});
        d.controller->VehicleDamage = d.damage;
        return d;
    }
};

// Guards part resolution by name: the short and long wheel names, a rear name without its prefix, a child
// merely containing a wheel's name winning as the later one, the body mesh's three places, and the log lines.
TEST_F(VehicleBodyTest, PartsResolveByNameWithTheirLogLines) {
    struct Case {
        const char* label;
        std::vector<std::string> children;
        const char* bodyAt;  // "self", "Material 0", "named", or nothing
        bool fr, fl, rr, rl;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"short names", {"FR", "FL", "BR", "BL", "DriverSeat", "SmokePosition"}, "self", true, true, true, true, {}},
        {"rear without prefix",
         {"fr", "fl", "RR", "RL", "DriverSeat", "SmokePosition"},
         "Material 0",
         true,
         true,
         false,
         false,
         {"wheelRR MISSING ON VEHICLE!", "wheelRL MISSING ON VEHICLE!"}},
        {"caliper beside its wheel",
         {"Wheel_FR", "wheel_fr_caliper", "wheel_fl", "wheel_rr", "wheel_rl", "DriverSeat", "SmokePosition"},
         "named",
         true,
         true,
         true,
         true,
         {}},
        {"nothing at all",
         {},
         nullptr,
         false,
         false,
         false,
         false,
         {"BODY MESH MISSING ON VEHICLE!", "wheelFR MISSING ON VEHICLE!", "wheelFL MISSING ON VEHICLE!",
          "wheelRR MISSING ON VEHICLE!", "wheelRL MISSING ON VEHICLE!", "DriverSeat MISSING ON VEHICLE!",
          "SmokePosition MISSING ON VEHICLE!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject& model = GameObject::Create("Sedan");
        for (const std::string& name : c.children) model.AddChild(name);
        std::string bodyAt = c.bodyAt ? c.bodyAt : "";
        if (bodyAt == "self") model.AddComponent<MeshFilter>();
        if (bodyAt == "Material 0") model.AddChild("Mesh").AddChild("Material 0").AddComponent<MeshFilter>();
        MeshFilter* named = nullptr;
        if (bodyAt == "named") {
            model.AddChild("Sedan");
            named = &model.AddChild("Sedan").AddComponent<MeshFilter>();
        }
        auto& parts = model.AddComponent<VehicleBodyParts>();
        ErrorLog log;
        parts.Initialize();
        EXPECT_EQ(log.lines, c.log);
        EXPECT_EQ(static_cast<bool>(parts.wheelFR), c.fr);
        EXPECT_EQ(static_cast<bool>(parts.wheelFL), c.fl);
        EXPECT_EQ(static_cast<bool>(parts.wheelRR), c.rr);
        EXPECT_EQ(static_cast<bool>(parts.wheelRL), c.rl);
        EXPECT_EQ(parts.HasWheels(), c.fr && c.fl && c.rr && c.rl);
        EXPECT_EQ(static_cast<bool>(parts.bodyMesh), c.bodyAt != nullptr);
        if (named) EXPECT_EQ(parts.bodyMesh.get(), named);
        if (std::string(c.label) == "caliper beside its wheel") {
            EXPECT_EQ(parts.wheelFR->gameObject().name(), "wheel_fr_caliper");
            EXPECT_EQ(parts.wheels.size(), 5u);
        }
    }
}

// Guards the smoke stages by the share of health left: fire at once from 90 % to 10 %, nothing above 80 %,
// the first smoke at exactly 80 %, and no stage (and no division) for a maximum of 0.
TEST_F(VehicleBodyTest, SmokeFollowsTheShareOfHealthLeft) {
    struct Case {
        int max;
        float health;
        bool smoke1, smoke2, fire;
    };
    const Case cases[] = {{100, 10, false, false, true}, {100, 81, false, false, false}, {100, 80, true, false, false},
                          {100, 40, false, true, false}, {100, 15, false, false, true},  {0, 0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        auto& car = GameObject::Create("Car").AddComponent<BaseVehicleController>();
        car.Vehicle = std::make_shared<Vehicle>();
        car.Vehicle->MaxHealthPoints = c.max;
        car.Vehicle->CurrentHealthPoints = c.health;
        car.CreateSmokeEffect();
        ASSERT_TRUE(car.SmokeEffect);
        EXPECT_EQ(car.SmokeEffect->Smoke1->gameObject().activeSelf(), c.smoke1);
        EXPECT_EQ(car.SmokeEffect->Smoke2->gameObject().activeSelf(), c.smoke2);
        EXPECT_EQ(car.SmokeEffect->Fire->gameObject().activeSelf(), c.fire);
    }
    // A stage hands over: the earlier smoke stops looping and goes two seconds later.
    auto& car = GameObject::Create("Car").AddComponent<BaseVehicleController>();
    car.Vehicle = std::make_shared<Vehicle>();
    car.Vehicle->MaxHealthPoints = 100;
    car.Vehicle->CurrentHealthPoints = 60;
    car.CreateSmokeEffect();
    car.Vehicle->CurrentHealthPoints = 30;
    car.CreateSmokeEffect();
    VehicleSmokeEffect& smoke = *car.SmokeEffect;
    EXPECT_FALSE(smoke.Smoke1->main.loop);
    EXPECT_TRUE(smoke.Smoke1->gameObject().activeSelf());
    engine.RunFor(2.2f);
    EXPECT_FALSE(smoke.Smoke1->gameObject().activeSelf());
    EXPECT_TRUE(smoke.Smoke2->gameObject().activeSelf());
}

// Guards destruction happening once: the killing hit removes the model and smoke and explodes, later hits do
// nothing more, and the object goes 4 s later, never while its routines are paused.
TEST_F(VehicleBodyTest, TheKillingHitDestroysOnceAndTheWreckGoesLater) {
    GameObject& o = GameObject::Create("Car");
    Dentable car = MakeDentable(o);
    GameObject& model = o.AddChild("Model");
    car.controller->ModelContainer = &model;
    Ref<GameObject> modelRef(&model);
    car.controller->RemoveHealthPoints(50, nullptr, {});
    ASSERT_TRUE(car.controller->SmokeEffect);
    Ref<VehicleSmokeEffect> smoke = car.controller->SmokeEffect;
    car.controller->RemoveHealthPoints(50, nullptr, {});
    EXPECT_TRUE(car.controller->IsDestroyed());
    EXPECT_EQ(car.controller->Vehicle->CurrentHealthPoints, 0);
    auto explosions = [&] {
        int n = 0;
        for (int i = 0; i < o.transform().childCount(); ++i)
            n += o.transform().GetChild(i).gameObject().name().find("VehicleExplosion") != std::string::npos;
        return n;
    };
    EXPECT_EQ(explosions(), 1);
    car.controller->RemoveHealthPoints(50, nullptr, {});
    EXPECT_EQ(explosions(), 1);
    engine.RunFrames(1);
    EXPECT_FALSE(modelRef);
    EXPECT_FALSE(smoke);  // the wreck's later hit burns on in a smoke effect of its own

    Ref<GameObject> wreck(&o);
    engine.RunFor(1);
    car.controller->set_enabled(false);  // its routines stop where they stand
    engine.RunFor(5);
    EXPECT_TRUE(wreck);
    car.controller->set_enabled(true);
    engine.RunFor(3.5f);
    EXPECT_FALSE(wreck);
}

// Guards weapon dents: at the hit point only, the same for a large and a small damage, never past 0.6 however
// many overlap, on this vehicle alone, and RepairImmediate restoring the shape (and changing nothing undamaged).
TEST_F(VehicleBodyTest, WeaponHitsDentAtTheHitPointOnThisVehicleOnly) {
    Random::InitState(7);
    GameObject& attacker = GameObject::Create("Attacker");
    attacker.transform().set_position({0, 0, 10});
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    Dentable carA = MakeDentable(a);
    Dentable carB = MakeDentable(b);
    const std::vector<Vector3> undamaged = carA.body->mesh()->vertices;

    carB.damage->RepairImmediate();
    EXPECT_EQ(carB.body->mesh()->vertices, undamaged);

    Vector3 hit{0, 0, 2};
    carA.damage->ProcessWeaponDamage(&attacker.transform(), 1, hit);
    std::vector<Vector3> afterSmall = carA.body->mesh()->vertices;
    carA.damage->RepairImmediate();
    Random::InitState(7);
    carA.damage->ProcessWeaponDamage(&attacker.transform(), 5000, hit);
    EXPECT_EQ(carA.body->mesh()->vertices, afterSmall);  // the amount does not matter
    const Mesh& dented = *carA.body->mesh();
    // The vertex at the hit point moved inward (away from the attacker), the back corners stayed.
    EXPECT_LT(dented.vertices[13].z, 2 - 0.25f);
    for (std::size_t i = 27; i < 31; ++i) EXPECT_EQ(dented.vertices[i], undamaged[i]);
    EXPECT_EQ(carB.body->mesh()->vertices, undamaged);
    EXPECT_GT(carA.damage->meshDamage(), 0);

    for (int i = 0; i < 30; ++i) carA.damage->ProcessWeaponDamage(&attacker.transform(), 10, hit);
    EXPECT_LE(FarthestMove(*carA.body->mesh(), undamaged), 0.6f + 1e-4f);

    carA.damage->RepairImmediate();
    EXPECT_EQ(carA.body->mesh()->vertices, undamaged);
    EXPECT_FALSE(carA.damage->needRepairs);
    EXPECT_EQ(carA.damage->meshDamage(), 0);
}

// Guards the gradual repair: each call moves a vertex at most frame time × rate towards its undamaged place,
// never past it, lands on it when closer, and answers true only once every vertex is within the threshold.
TEST_F(VehicleBodyTest, GradualRepairStepsTowardsTheShapeWithoutOvershooting) {
    GameObject& o = GameObject::Create("Car");
    Dentable car = MakeDentable(o);
    car.damage->Repair();
    EXPECT_TRUE(car.damage->isRepairing());
    const std::vector<Vector3> undamaged = car.body->mesh()->vertices;
    car.body->mesh()->vertices[0] += Vector3(0, 0, -0.5f);
    car.body->mesh()->vertices[1] += Vector3(0.01f, 0, 0);
    engine.RunFrames(1);
    const float step = Time::deltaTime() * 1.0f;
    ASSERT_GT(step, 0.01f);
    EXPECT_FALSE(car.damage->RepairMesh(*car.body, undamaged, 1.0f, 0.05f));
    EXPECT_NEAR((car.body->mesh()->vertices[0] - undamaged[0]).magnitude(), 0.5f - step, 1e-4f);
    EXPECT_EQ(car.body->mesh()->vertices[1], undamaged[1]);
    int calls = 1;
    while (!car.damage->RepairMesh(*car.body, undamaged, 1.0f, 0.05f) && calls < 100) ++calls;
    EXPECT_LE((car.body->mesh()->vertices[0] - undamaged[0]).magnitude(), 0.05f);
    EXPECT_GT((car.body->mesh()->vertices[0] - undamaged[0]).magnitude(), 0.05f - step - 1e-4f);
    EXPECT_TRUE(car.damage->RepairMesh(*car.body, undamaged, 1.0f, 0.05f));
    for (int i = 0; i < 5; ++i) car.damage->RepairMesh(*car.body, undamaged, 1.0f, 0.05f);
    EXPECT_EQ(car.body->mesh()->vertices, undamaged);
}

// Guards the spark pool: one, two or three sparks by magnitude (0.2, 0.4 are the bounds), and none while the
// first of the pool still plays.
TEST_F(VehicleBodyTest, SparksByMagnitudeAndNoneWhileTheFirstPlays) {
    struct Case {
        float magnitude;
        int played;
    };
    for (const Case& c : {Case{0.2f, 1}, Case{0.21f, 2}, Case{0.4f, 2}, Case{0.41f, 3}}) {
        SCOPED_TRACE(c.magnitude);
        GameObject& o = GameObject::Create("Car");
        Dentable car = MakeDentable(o);
        ASSERT_EQ(car.damage->contactSparkles().size(), 5u);
        car.damage->PlaySparkles({1, 2, 3}, c.magnitude);
        int playing = 0;
        for (const auto& s : car.damage->contactSparkles()) playing += s->isPlaying();
        EXPECT_EQ(playing, c.played);
        EXPECT_EQ(car.damage->contactSparkles()[0]->transform().position(), Vector3(1, 2, 3));
        car.damage->PlaySparkles({4, 5, 6}, 1);  // the first is still playing
        EXPECT_EQ(car.damage->contactSparkles()[0]->transform().position(), Vector3(1, 2, 3));
        playing = 0;
        for (const auto& s : car.damage->contactSparkles()) playing += s->isPlaying();
        EXPECT_EQ(playing, c.played);
    }
}

// Guards crashes: a wall hit faster than 2.5 m/s dents the front inward and costs five times the dent in
// health; a slower one changes nothing.
TEST_F(VehicleBodyTest, AWallCrashDentsTheFrontAndASlowOneDoesNothing) {
    Ground();
    GameObject& wall = Box("Wall", {0, 1, 10}, {10, 4, 1});
    for (float closing : {6.0f, 2.0f}) {
        SCOPED_TRACE(closing);
        Car car =
            MakeCar({0, 0.57f, 0}, Quaternion::identity, [](QelVehicleController& c) { c.processContacts = true; });
        Dentable dentable = MakeDentable(*car.object);
        dentable.damage->LoadQelVehicle(*car.controller);
        const std::vector<Vector3> undamaged = dentable.body->mesh()->vertices;
        engine.RunFor(1);
        bool impact = false;
        car.controller->onImpact += [&] { impact = true; };
        Collision hit;
        hit.collider = wall.GetComponent<BoxCollider>();
        hit.relativeVelocity = {0, 0, closing};
        for (int i = 0; i < 3; ++i) {
            ContactPoint p;
            p.point = car.object->transform().TransformPoint({-0.4f + 0.4f * static_cast<float>(i), 0.45f, 2});
            p.normal = Vector3::back;
            p.otherCollider = hit.collider;
            hit.contacts.push_back(p);
        }
        for (int frame = 0; frame < 30 && !impact; ++frame) {
            car.body->set_velocity({0, 0, closing});
            car.controller->OnCollisionEnter(hit);
            engine.RunFrames(1);
        }
        ASSERT_TRUE(impact);
        const Mesh& now = *dentable.body->mesh();
        if (closing > 2.5f) {
            EXPECT_LT(now.vertices[13].z, 2 - 0.05f);  // the front centre pushed in
            EXPECT_GT(dentable.damage->meshDamage(), 0);
            EXPECT_NEAR(100 - dentable.controller->Vehicle->CurrentHealthPoints, 5 * dentable.damage->meshDamage(),
                        1e-3f);
        } else {
            EXPECT_EQ(now.vertices, undamaged);
            EXPECT_EQ(dentable.controller->Vehicle->CurrentHealthPoints, 100);
            for (const auto& s : dentable.damage->contactSparkles()) EXPECT_FALSE(s->isPlaying());
        }
        Destroy(car.object);
        engine.RunFrames(1);
    }
}

// Guards described vehicle parts: a model's own body mesh and parts container, a smoke effect's stages and the
// dent settings are read by their names, and the body mesh and wheels given by the model are the ones kept.
TEST_F(VehicleBodyTest, DescriptionsCarryTheBodyPartsSmokeAndDentSettings) {
    std::unique_ptr<GameObject> model = ObjectDescription::Build(nlohmann::json::parse(R"({
        "name": "Pickup",
        "components": [{"type": "VehicleBodyParts", "fields": {"bodyMesh": "@Shell#MeshFilter", "partsContainer": "@Parts"}},
                       {"type": "VehicleDamage", "fields": {"minVelocity": 4, "damageRadius": 0.5, "maxDisplacement": 0.3}}],
        "children": [{"name": "Pickup", "components": [{"type": "MeshFilter"}]},
                     {"name": "Shell", "components": [{"type": "MeshFilter"}]},
                     {"name": "Parts", "children": [{"name": "FL"}, {"name": "FR"}, {"name": "BL"}, {"name": "BR"}]},
                     {"name": "Smoke", "components": [{"type": "VehicleSmokeEffect", "fields": {
                        "Smoke1": "@A#ParticleSystem", "Smoke2": "@B#ParticleSystem", "Fire": "@C#ParticleSystem"}}],
                      "children": [{"name": "A", "components": [{"type": "ParticleSystem"}]},
                                   {"name": "B", "components": [{"type": "ParticleSystem"}]},
                                   {"name": "C", "components": [{"type": "ParticleSystem"}]}]}]})"),
                                                                 "Fallback");
    ASSERT_TRUE(model);
    auto* parts = model->GetComponent<VehicleBodyParts>();
    ASSERT_TRUE(parts);
    parts->Initialize();
    ASSERT_TRUE(parts->bodyMesh);
    EXPECT_EQ(parts->bodyMesh->gameObject().name(), "Shell");
    EXPECT_TRUE(parts->HasWheels());
    EXPECT_EQ(parts->wheelFL->parent()->gameObject().name(), "Parts");
    auto* damage = model->GetComponent<VehicleDamage>();
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->minVelocity, 4);
    EXPECT_EQ(damage->damageRadius, 0.5f);
    EXPECT_EQ(damage->maxDisplacement, 0.3f);
    auto* smoke = model->GetComponentInChildren<VehicleSmokeEffect>(true);
    ASSERT_TRUE(smoke && smoke->Smoke1 && smoke->Smoke2 && smoke->Fire);
    EXPECT_EQ(smoke->Fire->gameObject().name(), "C");
}

// Guards the hit sound: nothing with sounds off; one source made on the first hit with the vehicle's clip,
// half spatial, not looping, playing after each call.
TEST_F(VehicleBodyTest, TheHitSoundIsOneSourcePlayedPerHit) {
    auto settings = std::make_shared<GameSettings>();
    ZTContext::Settings = settings;
    auto& car = GameObject::Create("Car").AddComponent<BaseVehicleController>();
    settings->IsSoundOn = false;
    car.PlayHitSfx();
    EXPECT_FALSE(car.audioHit);
    settings->IsSoundOn = true;
    car.PlayHitSfx();
    ASSERT_TRUE(car.audioHit);
    AudioSource* first = car.audioHit.get();
    ASSERT_TRUE(first->clip());
    EXPECT_FALSE(first->loop);
    EXPECT_FLOAT_EQ(first->spatialBlend, 0.5f);
    EXPECT_TRUE(first->isPlaying());
    car.PlayHitSfx();
    EXPECT_EQ(car.audioHit.get(), first);
    EXPECT_EQ(car.gameObject().GetComponents<AudioSource>().size(), 1u);
    ZTContext::Settings.reset();
}

}  // namespace
}  // namespace kvl::testing
