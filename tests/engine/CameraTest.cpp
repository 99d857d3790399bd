#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/math/Mathf.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/cameras/RenderTexture.h"
#include "engine/render/cameras/Screen.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace kvl::testing {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() { Screen::SetResolution(1920, 1080); }
    Camera& MakeCamera(const char* name, const char* tag = "Untagged") {
        GameObject& object = GameObject::Create(name);
        object.set_tag(tag);
        return object.AddComponent<Camera>();
    }
};

// Guards the projection that markers over characters rely on: centre, top edge, depth and points behind.
TEST_F(CameraTest, ProjectsWorldPointsOntoTheScreenAndViewport) {
    Camera& camera = MakeCamera("Main", "MainCamera");
    float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    struct Case {
        Vector3 point;
        bool viewport;
        Vector3 expected;
        bool checkXY;
    };
    for (Case c : {Case{{0, 0, 10}, false, {960, 540, 10}, true}, Case{{0, top, 10}, false, {960, 1080, 10}, true},
                   Case{{0, 0, -5}, false, {0, 0, -5}, false}, Case{{0, 0, 10}, true, {0.5f, 0.5f, 10}, true}}) {
        Vector3 r = c.viewport ? camera.WorldToViewportPoint(c.point) : camera.WorldToScreenPoint(c.point);
        EXPECT_NEAR(r.z, c.expected.z, 1e-4f);
        if (c.checkXY) {
            EXPECT_NEAR(r.x, c.expected.x, 1e-2f);
            EXPECT_NEAR(r.y, c.expected.y, 1e-2f);
        }
    }
    // Behind the camera the point comes out mirrored: a point up and right lands down and left.
    Vector3 behind = camera.WorldToScreenPoint({1, 1, -5});
    EXPECT_LT(behind.x, 960);
    EXPECT_LT(behind.y, 540);
}

// Guards the way back from the screen: a projected point returns, and a ray through it passes through it.
TEST_F(CameraTest, ScreenPointsMapBackToTheWorldFromAMovedCamera) {
    Camera& camera = MakeCamera("Cam");
    camera.transform().SetPositionAndRotation({3, 5, -2}, Quaternion::Euler(20, 40, 0));
    Vector3 world(4, 1, 9);
    Vector3 screen = camera.WorldToScreenPoint(world);
    Vector3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(Vector3::Distance(back, world), 0, 1e-3f);
    Ray ray = camera.ScreenPointToRay(screen);
    Vector3 toPoint = world - ray.origin;
    EXPECT_NEAR(Vector3::Distance(ray.direction * toPoint.magnitude(), toPoint), 0, 1e-3f);
}

// Guards the choice of main camera: the first enabled tagged one wins, and a disabled tagged camera leaves
// none; all cameras go by depth.
TEST_F(CameraTest, MainPrefersTheTaggedCameraAndIsNullWhenItIsDisabled) {
    Camera& other = MakeCamera("Other");
    Camera& tagged = MakeCamera("Main", "MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::main(), &second);  // the first enabled one of the tagged cameras
    DestroyImmediate(&second.gameObject());
    other.depth = -1;
    tagged.set_enabled(true);
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras()[0], &other);
}

// Guards the camera list giving another main camera than a search of the scenes in hierarchy order would:
// after each change of tags, enabling, activity, parents and sibling order, both agree.
TEST_F(CameraTest, MainIsTheFirstTaggedCameraInHierarchyOrderWhateverTheCreationOrder) {
    auto searched = [] {
        for (Camera* camera : GameObject::FindObjectsOfType<Camera>())
            if (camera->CompareTag("MainCamera") && camera->isActiveAndEnabled()) return camera;
        return static_cast<Camera*>(nullptr);
    };
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    Camera& late = MakeCamera("Late", "MainCamera");
    Camera& inSecond = second.AddComponent<Camera>();
    second.set_tag("MainCamera");
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&first.transform());
    child.set_tag("MainCamera");
    Camera& inChild = child.AddComponent<Camera>();
    Camera& onFirst = first.AddComponent<Camera>();
    GameObject& kept = GameObject::Create("Kept");
    kept.set_tag("MainCamera");
    Camera& inKept = kept.AddComponent<Camera>();
    DontDestroyOnLoad(kept);
    struct Step {
        const char* change;
        std::function<void()> apply;
        Camera* expected;
    };
    const Step steps[] = {
        {"nothing: the child of the first root", [] {}, &inChild},
        {"the first root tagged: its own camera before its child's", [&] { first.set_tag("MainCamera"); }, &onFirst},
        {"the first root's camera disabled", [&] { onFirst.set_enabled(false); }, &inChild},
        {"the first root inactive", [&] { first.SetActive(false); }, &inSecond},
        {"the last root made the first", [&] { late.transform().SetAsFirstSibling(); }, &late},
        {"that root untagged", [&] { late.gameObject().set_tag("Untagged"); }, &inSecond},
        {"the child moved under the second root", [&] { child.transform().SetParent(&second.transform()); }, &inSecond},
        {"the second root's camera destroyed", [&] { DestroyImmediate(&inSecond); }, &inChild},
        {"the child inactive: only the kept camera", [&] { child.SetActive(false); }, &inKept},
        {"the kept camera disabled: none", [&] { inKept.set_enabled(false); }, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(Camera::main(), searched());
        EXPECT_EQ(Camera::main(), step.expected);
    }
}

// Guards the portrait: render once into a temporary target, read it into a texture, release; the released
// target is handed out again, and what was read names the render.
TEST_F(CameraTest, APortraitReadsTheRenderAndItsTargetIsReused) {
    Camera& camera = MakeCamera("PortraitCamera");
    RenderTexture* target = RenderTexture::GetTemporary(200, 200, 24);
    camera.set_targetTexture(target);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    camera.Render();
    RenderTexture::set_active(target);
    Texture2D texture(200, 200);
    texture.ReadPixels(Rect(0, 0, 200, 200), 0, 0);
    texture.Apply();
    RenderTexture::set_active(nullptr);
    camera.set_targetTexture(nullptr);
    RenderTexture::ReleaseTemporary(target);
    EXPECT_EQ(texture.width(), 200);
    EXPECT_EQ(texture.contents().rfind("PortraitCamera#1", 0), 0u) << texture.contents();
    EXPECT_EQ(RenderTexture::GetTemporary(200, 200, 24), target);
    EXPECT_NE(RenderTexture::GetTemporary(200, 200, 24), target);  // the same one is in use again
}

// Guards CopyFrom: a camera taking another's settings also takes its pose and layer.
TEST_F(CameraTest, CopyFromTakesSettingsPoseAndLayer) {
    Camera& source = MakeCamera("Source");
    source.fieldOfView = 35;
    source.farClipPlane = 120;
    source.gameObject().set_layer(5);
    source.transform().set_position({1, 2, 3});
    Camera& copy = MakeCamera("Copy");
    copy.CopyFrom(source);
    EXPECT_FLOAT_EQ(copy.fieldOfView, 35);
    EXPECT_FLOAT_EQ(copy.farClipPlane, 120);
    EXPECT_EQ(copy.gameObject().layer(), 5);
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
}

// Guards the kept camera pose against going stale: after each change of the camera, of a parent far up its
// chain, of its parent itself (re-parenting), and under a chain longer than the pose keeps link by link,
// a projection equals the one computed from the transform's pose at that moment.
TEST_F(CameraTest, ProjectionsFollowEveryChangeOfTheCamerasChain) {
    std::vector<GameObject*> chain{&GameObject::Create("Top")};
    for (int i = 0; i < 11; ++i) chain.push_back(&chain.back()->AddChild("Link" + std::to_string(i)));
    GameObject& other = GameObject::Create("Other");
    Camera& camera = chain[2]->AddChild("Lens").AddComponent<Camera>();
    Transform& lens = camera.transform();
    const Vector3 point(3, 2, 40);
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        Vector3 view = Quaternion::Inverse(lens.rotation()) * (point - lens.position());
        Vector3 screen = camera.WorldToScreenPoint(point);
        EXPECT_NEAR(screen.z, view.z, 1e-3f);
        float halfHeight = view.z * std::tan(30.0f * Mathf::Deg2Rad);
        EXPECT_NEAR(screen.x, (view.x / (halfHeight * 1920.0f / 1080.0f) + 1) / 2 * 1920, 0.05f);
        EXPECT_NEAR(screen.y, (view.y / halfHeight + 1) / 2 * 1080, 0.05f);
        EXPECT_EQ(camera.WorldToScreenPoint(point), screen);  // unchanged pose, same answer
    };
    check("at rest");
    lens.set_localPosition({1, 0, -2});
    check("the camera moved");
    chain[0]->transform().Rotate({0, 25, 0});
    check("the top of its chain turned");
    other.transform().set_position({5, 5, 5});
    check("an unrelated object moved");
    lens.SetParent(&other.transform(), false);
    check("re-parented keeping its local pose");
    other.transform().set_position({-5, 1, 0});
    check("its new parent moved");
    lens.SetParent(&chain.back()->transform(), true);
    check("under a chain of twelve");
    chain[0]->transform().set_localScale({2, 2, 2});
    check("the top of the long chain scaled");
    chain[6]->transform().Translate({0, 3, 0});
    check("a link of the long chain moved");
}

// Guards the record of a render, which stands for its picture: a renderer in the view and the culling mask
// is drawn with its layer; one behind, beyond the far plane, beside the view, on a culled layer, disabled or
// inactive is not; a box straddling the edge of the view is drawn; the lights and ambient are those of the
// moment; and what is read back from the target carries the record.
TEST_F(CameraTest, ARenderRecordsTheRenderersInItsViewWithTheirLayers) {
    Camera& camera = MakeCamera("Lens");
    camera.transform().SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));  // looking along +x
    camera.farClipPlane = 50;
    camera.cullingMask = ~(1 << 4);
    RenderTexture* target = RenderTexture::GetTemporary(300, 300, 24);
    camera.set_targetTexture(target);
    struct Case {
        const char* name;
        Vector3 position;
        int layer;
        bool enabled, active, drawn;
    };
    const Case cases[] = {
        {"Ahead", {15, 0, 0}, 8, true, true, true},
        {"OnTheEdge", {15, 2.9f, 0}, 0, true, true, true},  // its box reaches into the view
        {"Behind", {5, 0, 0}, 0, true, true, false},
        {"BeyondFar", {61, 0, 0}, 0, true, true, false},
        {"Beside", {15, 0, 9}, 0, true, true, false},
        {"CulledLayer", {15, 0, 0}, 4, true, true, false},
        {"Disabled", {15, 0, 0}, 0, false, true, false},
        {"Inactive", {15, 0, 0}, 0, true, false, false},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create(c.name);
        object.transform().set_position(c.position);
        object.set_layer(c.layer);
        object.AddComponent<MeshRenderer>().set_enabled(c.enabled);
        object.SetActive(c.active);
    }
    GameObject::Create("Sun").AddComponent<Light>();
    GameObject::Create("Off").AddComponent<Light>().set_enabled(false);
    RenderSettings::set_ambientMode(AmbientMode::Flat);
    RenderSettings::set_ambientLight(Color(0, 0, 0, 1));

    camera.Render();
    const RenderRecord& record = camera.lastRender();
    for (const Case& c : cases) EXPECT_EQ(record.Drew(c.name), c.drawn) << c.name;
    ASSERT_EQ(record.objects.size(), 2u);
    EXPECT_EQ(record.objects[0].name, "Ahead");
    EXPECT_EQ(record.objects[0].layer, 8);
    EXPECT_EQ(record.lights, 1);
    EXPECT_EQ(record.ambientMode, AmbientMode::Flat);
    EXPECT_EQ(record.ambientLight, Color(0, 0, 0, 1));
    EXPECT_EQ(record.camera, "Lens");

    RenderTexture::set_active(target);
    Texture2D texture(300, 300);
    texture.ReadPixels(Rect(0, 0, 300, 300), 0, 0);
    RenderTexture::set_active(nullptr);
    EXPECT_EQ(texture.rendered().objects.size(), 2u);
    EXPECT_TRUE(texture.rendered().Drew("Ahead"));
}

// Guards the pre-render moment: its handlers run before anything is recorded, so what they switch off is not
// drawn; an orthographic view frames by its size alone.
TEST_F(CameraTest, PreRenderHandlersRunBeforeTheRecordAndOrthographicViewsFrameBySize) {
    Camera& camera = MakeCamera("Flat");
    camera.orthographic = true;
    camera.orthographicSize = 2;
    camera.set_aspect(1);
    MeshRenderer& near = GameObject::Create("Near").AddComponent<MeshRenderer>();
    near.transform().set_position({0, 1, 20});
    GameObject::Create("High").AddComponent<MeshRenderer>().transform().set_position({0, 2.4f, 20});
    int raised = 0;
    ASSERT_NE(Camera::onPreRender(), nullptr);
    EventToken token = Camera::onPreRender()->Subscribe([&](Camera& rendering) {
        ++raised;
        EXPECT_EQ(&rendering, &camera);
        EXPECT_EQ(rendering.renderCount(), raised - 1);
    });
    camera.Render();
    EXPECT_TRUE(camera.lastRender().Drew("Near"));
    EXPECT_TRUE(camera.lastRender().Drew("High"));  // its box reaches down to 1.9
    token.Unsubscribe();
    Camera::onPreRender()->Subscribe([&](Camera&) { near.set_enabled(false); });
    GameObject::Find("High")->transform().set_position({0, 2.6f, 20});
    camera.Render();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(camera.lastRender().objects.empty());
}

// Guards the targets made for keeping: never handed out as temporary ones, freed by Release alone (a
// reference to one reads null afterwards), and a temporary target is not freed by Release.
TEST_F(CameraTest, MadeTargetsStayUntilReleasedAndAreNeverHandedOutAsTemporary) {
    RenderTexture* made = RenderTexture::Create(300, 300, 24);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->width(), 300);
    EXPECT_EQ(made->depth(), 24);
    Ref<RenderTexture> kept = made;
    RenderTexture::ReleaseTemporary(made);  // not a temporary one: ignored
    RenderTexture* temporary = RenderTexture::GetTemporary(300, 300, 24);
    EXPECT_NE(temporary, made);
    RenderTexture::Release(temporary);  // not made by Create: ignored
    EXPECT_TRUE(temporary->inUse());
    EXPECT_TRUE(kept);
    RenderTexture::set_active(made);
    RenderTexture::Release(made);
    EXPECT_FALSE(kept);
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

}  // namespace
}  // namespace kvl::testing
