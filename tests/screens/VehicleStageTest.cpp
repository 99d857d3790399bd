#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/Screen.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/images/Sprite.h"
#include "screens/VehicleTestTemplates.h"
#include "screens/WidgetsFixture.h"
#include "screens/stages/VehicleDisplayEnv.h"
#include "vehicles/display/DisplayVehicleController.h"
#include "world/level/LevelDressing.h"

namespace kvl::testing {
namespace {

// What a vehicle portrait camera saw as it rendered.
struct Shot {
    Vector3 localPosition;
    Quaternion rotation;
    int lights = -1;
};

// The vehicle stage laid out as the shop has it, with its camera looking down +z, in a scene with a lit sun;
// every render of a vehicle portrait camera and every error line are recorded.
class VehicleStageTest : public WidgetsTest {
protected:
    VehicleStageTest() {
        sun = &GameObject::Create("Sun").AddComponent<Light>();
        logs =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& text) { lines.push_back(text); });
        shots = Camera::onPreRender()->Subscribe([this](Camera& camera) {
            if (camera.gameObject().name().rfind("PortraitCameraVehicle", 0) != 0) return;
            int lit = 0;
            for (Light* light : GameObject::FindObjectsOfType<Light>()) lit += light->enabled();
            taken.push_back({camera.transform().localPosition(), camera.transform().rotation(), lit});
        });
    }
    ~VehicleStageTest() override {
        logs.Unsubscribe();
        shots.Unsubscribe();
    }

    VehicleDisplayEnv& Stage(int width = 1920, int height = 1080) {
        Screen::SetResolution(width, height);
        GameObject& root = GameObject::Create("vehicleDisplay");
        auto& stage = root.AddComponent<VehicleDisplayEnv>();
        GameObject& container = GameObject::Create("vehicleContainer", &root.transform());
        stage.vehicleContainer = &container.transform();
        GameObject& instances = GameObject::Create("vehicleInstanceContainer", &container.transform());
        instances.set_layer(5);
        stage.vehicleInstanceContainer = &instances.transform();
        stage.camera = &GameObject::Create("camera", &root.transform()).AddComponent<Camera>();
        stage.camera->fieldOfView = 60;
        GameObject& effect = GameObject::Create("spawnParticles", &root.transform());
        effect.AddComponent<ParticleSystem>();
        effect.SetActive(false);
        stage.spawnParticles = &effect;
        stage.spawnSfx = &GameObject::Create("spawnSfx", &root.transform()).AddComponent<AudioSource>();
        stage.spawnSfx->set_clip(AudioClip::Create("spawn", 1));
        stage.vehicleLight = &GameObject::Create("vehicleLight", &root.transform()).AddComponent<Light>();
        stage.UsableVerticalFactorDef = 1;
        stage.UsableVerticalFactor18_9 = 0.5f;
        stage.UsableVerticalFactor4_3 = 0.25f;
        stage.CameraDistance = 1;
        engine.RunFrames(1);
        return stage;
    }

    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
    static int Children(const Transform& parent) { return parent.childCount(); }

    Light* sun = nullptr;
    std::vector<std::string> lines;
    std::vector<Shot> taken;
    EventToken logs, shots;
};

// Guards the framing: the body's middle on the instance container, the camera at the distance that fits the
// body's largest side into the screen shape's share of the view (CameraDistance 0 counting as 1), pulled back
// along its own forward, plus the offset, its rotation kept.
TEST_F(VehicleStageTest, TheBodyIsCentredAndFramedForTheScreenShape) {
    struct Case {
        int width, height;
        float cameraDistance, factor, k;
    } cases[] = {{1600, 1200, 1, 0.25f, 1},
                 {1920, 1080, 1, 1, 1},
                 {2340, 1080, 1, 0.5f, 1},
                 {1920, 1080, 0, 1, 1},
                 {1920, 1080, 2, 1, 2}};
    const auto vehicle = VehicleTemplate{}.Register();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     " k=" + std::to_string(c.cameraDistance));
        VehicleDisplayEnv& stage = Stage(c.width, c.height);
        stage.CameraDistance = c.cameraDistance;
        stage.CameraOffset = Vector3(0, 0.5f, 0);
        const Quaternion turn = stage.camera->transform().rotation();
        stage.SetVehicle(vehicle, false);
        ASSERT_TRUE(stage.VehicleController);
        // The box's centre (0, 0.5, 0) plus the body's place (0, 0.25, 0): keeping the type's model put its x at 0.
        ExpectNear(stage.VehicleController->transform().localPosition(), Vector3(0, -0.75f, 0));
        // The body's longest side is 5 m; the half angle of 60 degrees has tan 1/sqrt(3).
        const float t = std::tan(30.0f * 3.14159265f / 180.0f);
        const float distance = c.k * (0.1f * 5 + 5 / (2 * t * c.factor));
        ExpectNear(stage.camera->transform().position(), Vector3(0, 0.5f, -distance));
        EXPECT_EQ(stage.camera->transform().rotation(), turn);
        EXPECT_TRUE(stage.IsInitialized);
        DestroyImmediate(&stage.gameObject());
    }
}

// Guards the display model: the traffic car and everything that moves or shades it are gone from the copy,
// only the type's model is kept, painted and on the stage's layer, while the template keeps its blob shadows.
TEST_F(VehicleStageTest, TheDisplayVehicleHasNoBodyAgentOrBlobShadows) {
    const auto vehicle = VehicleTemplate{41}.Register();
    VehicleDisplayEnv& stage = Stage();
    stage.SetVehicle(vehicle, true);
    DisplayVehicleController* display = stage.VehicleController.get();
    ASSERT_TRUE(display);
    GameObject& model = display->gameObject();
    EXPECT_EQ(display->AIType(), ZTConsts::VehicleAITypes::Display);
    EXPECT_FALSE(model.GetComponent<TrafficVehicleController>());
    EXPECT_FALSE(model.GetComponent<Rigidbody>());
    EXPECT_FALSE(model.GetComponent<NavMeshAgent>());
    EXPECT_TRUE(model.GetComponentsInChildren<BlobController>(true).empty());
    EXPECT_FALSE(SceneObjectExtensions::FindByName(&model, "ModernSedan02", true) &&
                 SceneObjectExtensions::FindByName(&model, "ModernSedan02", true)->activeSelf());
    EXPECT_TRUE(display->VehicleBody);
    EXPECT_EQ(model.layer(), 5);
    EXPECT_TRUE(stage.spawnParticles->activeInHierarchy());
    GameObject* prefab = Resources::Load(VehicleTemplate{41}.Path());
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->GetComponentsInChildren<BlobController>(true).size(), 2u);
}

// Guards the stage's failure paths: a template without body parts is logged and shown unframed, one without a
// traffic car (or none at all) shows nothing, a field of view that cannot frame is logged and moves nothing;
// a vehicle set again replaces the one model, none clears the stage.
TEST_F(VehicleStageTest, BrokenTemplatesAndLensesLeaveTheCameraWhereItWas) {
    VehicleTemplate noParts{42};
    noParts.bodyParts = false;
    VehicleTemplate noCar{43};
    noCar.trafficCar = false;
    // A model group without any template.
    auto missing = std::make_shared<Vehicle>(VehicleTemplate::kModel);
    missing->PrefabEnvironment = static_cast<ZTConsts::VehicleEnvironments>(44);
    struct Case {
        std::shared_ptr<Vehicle> vehicle;
        float fieldOfView;
        bool shown;
        const char* logged;
    } cases[] = {{noParts.Register(), 60, true, "MODEL IS MISSING THE VehicleBodyParts CLASS!"},
                 {noCar.Register(), 60, false, "has no TrafficVehicleController"},
                 {missing, 60, false, "no template Vehicles/TrafficVehicle44"},
                 {VehicleTemplate{45}.Register(), 0, true, "cannot frame the vehicle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        lines.clear();
        VehicleDisplayEnv& stage = Stage();
        stage.camera->fieldOfView = c.fieldOfView;
        stage.camera->transform().set_position({7, 8, 9});
        stage.SetVehicle(c.vehicle, false);
        EXPECT_EQ(stage.VehicleController != nullptr, c.shown);
        EXPECT_EQ(Children(*stage.vehicleInstanceContainer), c.shown ? 1 : 0);
        EXPECT_TRUE(Logged(c.logged));
        ExpectNear(stage.camera->transform().position(), Vector3(7, 8, 9));
        if (c.shown) {
            stage.SetVehicle(c.vehicle, false);
            EXPECT_EQ(Children(*stage.vehicleInstanceContainer), 1);
        }
        stage.SetVehicle(nullptr, false);
        EXPECT_EQ(Children(*stage.vehicleInstanceContainer), 0);
        EXPECT_FALSE(stage.vehicleContainer->gameObject().activeSelf());
        DestroyImmediate(&stage.gameObject());
    }
}

// Guards the portrait: a 200 by 200 sprite pivoted at its corner, rendered once in the dark from before the
// nose (or from the model's own camera point), the lights back on and no holder left.
TEST_F(VehicleStageTest, APortraitIsRenderedOnceInTheDarkAndLeavesNothingBehind) {
    VehicleTemplate framed{46};
    VehicleTemplate pointed{47};
    pointed.iconPoint = true;
    for (bool withPoint : {false, true}) {
        SCOPED_TRACE(withPoint);
        taken.clear();
        const auto vehicle = (withPoint ? pointed : framed).Register();
        auto sprite = ZTHelper::GetVehicleIcon(vehicle);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->size(), Vector2(200, 200));
        EXPECT_EQ(sprite->pivot, Vector2(0, 0));
        ASSERT_TRUE(sprite->texture);
        EXPECT_TRUE(sprite->texture->rendered().Drew(EnumName(VehicleTemplate::kModel)));
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].lights, 0);
        if (withPoint) {
            ExpectNear(taken[0].localPosition, pointed.iconPointAt);
            EXPECT_NEAR(std::abs(Quaternion::Dot(taken[0].rotation, pointed.iconPointTurn)), 1.0f, 1e-4f);
        } else {
            // Up and to the right of the nose, from 0.2 and 0.6 of the body's width and height.
            ExpectNear(taken[0].localPosition, Vector3(0.2f * 2, 0.6f * 1, taken[0].localPosition.z));
            EXPECT_GT(taken[0].localPosition.z, 2.5f);
        }
        EXPECT_TRUE(sun->enabled());
        EXPECT_FALSE(GameObject::Find("TEMP VEHICLE"));
    }
}

// Guards a failing snapshot: a model with nothing to frame is logged with the snapshot prefix and gives no
// portrait, and the lights and holder are dealt with as on success.
TEST_F(VehicleStageTest, AFailingSnapshotGivesNoPortraitWithTheLightsBackOn) {
    VehicleTemplate bare{48};
    bare.bodyMesh = false;
    lines.clear();
    EXPECT_FALSE(ZTHelper::GetVehicleIcon(bare.Register()));
    EXPECT_TRUE(Logged("Error taking vehicle snapshot: "));
    EXPECT_TRUE(sun->enabled());
    EXPECT_FALSE(GameObject::Find("TEMP VEHICLE"));
    EXPECT_FALSE(ZTHelper::GetVehicleIcon(nullptr));
}

}  // namespace
}  // namespace kvl::testing
