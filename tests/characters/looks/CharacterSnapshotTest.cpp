#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "characters/base/CharAnimatedController.h"
#include "characters/looks/Char_PlayerHeroController.h"
#include "characters/looks/CharacterTemplates.h"
#include "core/helpers/ZTHelper.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/cameras/RenderTexture.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Sprite.h"
#include "rules/CombatTestSupport.h"
#include "rules/characters/Ally.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "rules/characters/Hero.h"

namespace kvl::testing {
namespace {

// What a portrait camera saw at the moment it rendered.
struct Shot {
    Vector3 position, forward;
    Quaternion rotation;
    int lights = -1;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambient;
    int animators = 0, enabledAnimators = 0;  // of the icon's display copy
};

// Snapshots in a lit scene: a sun, a lamp left off, and trilight ambient that must all come back as they were.
class CharacterSnapshotTest : public ArenaTest {
protected:
    CharacterSnapshotTest() {
        Resources::RegisterTemplate("Characters/Fantasy/TestGeneric/TestGeneric",
                                    CharacterTemplates::BuildGenericHumanoid);
        Resources::RegisterTemplate("Characters/Fantasy/TestGeneric/PlayerHero",
                                    CharacterTemplates::BuildPlayerHeroModel);
        sun = &GameObject::Create("Sun").AddComponent<Light>();
        lamp = &GameObject::Create("Lamp").AddComponent<Light>();
        lamp->set_enabled(false);
        RenderSettings::set_ambientMode(AmbientMode::Trilight);
        RenderSettings::set_ambientLight(Color(0.3f, 0.4f, 0.5f, 1));
        RenderSettings::set_ambientGroundColor(Color(0.1f, 0.2f, 0.1f, 1));
        logs = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& text) {
            if (type == LogType::Error) errors.push_back(text);
        });
        shots = Camera::onPreRender()->Subscribe([this](Camera& camera) {
            Shot shot;
            shot.position = camera.transform().position();
            shot.forward = camera.transform().forward();
            shot.rotation = camera.transform().rotation();
            shot.lights = 0;
            for (Light* light : GameObject::FindObjectsOfType<Light>()) shot.lights += light->enabled();
            shot.ambientMode = RenderSettings::ambientMode();
            shot.ambient = RenderSettings::ambientLight();
            if (GameObject* holder = GameObject::Find("TEMP CHAR"))
                for (Animator* animator : holder->GetComponentsInChildren<Animator>(true)) {
                    ++shot.animators;
                    shot.enabledAnimators += animator->enabled();
                }
            taken.push_back(shot);
        });
    }
    ~CharacterSnapshotTest() override {
        logs.Unsubscribe();
        shots.Unsubscribe();
    }

    // A humanoid whose head bone sits on a scaled, turned skeleton (of so many units per metre), with a face
    // and a body drawn.
    CharAnimatedController& Humanoid(bool withAnimator = true, bool withHead = true, float skeletonUnits = 0.5f) {
        GameObject& root = GameObject::Create("Knight");
        root.transform().SetPositionAndRotation({4, 0, -3}, Quaternion::Euler(0, 30, 0));
        GameObject& skeleton = root.AddChild("Skeleton");
        skeleton.transform().set_localScale(Vector3::one * skeletonUnits);
        GameObject& head = skeleton.AddChild("Head");
        head.transform().set_localPosition({0, 1.6f / skeletonUnits, 0});
        head.AddChild("Face").AddComponent<MeshRenderer>().localBounds = Bounds(Vector3::zero, Vector3::one * 0.5f);
        root.AddChild("Body").AddComponent<MeshRenderer>().localBounds =
            Bounds(Vector3(0, 0.8f, 0), Vector3(0.6f, 1.6f, 0.4f));
        if (withAnimator) {
            auto avatar = std::make_shared<Avatar>();
            avatar->isHuman = withHead;
            if (withHead) avatar->bones[HumanBodyBones::Head] = "Skeleton/Head";
            root.AddComponent<Animator>().set_avatar(avatar);
        }
        auto& controller = root.AddComponent<CharAnimatedController>();
        controller.InitAnimators();
        return controller;
    }

    template <typename Record>
    static std::shared_ptr<Record> Generic() {
        auto record = std::make_shared<Record>();
        record->PrefabFolder = "TestGeneric";
        record->EquipmentSlots = std::make_shared<CharEquipmentSlots>();
        if constexpr (std::is_base_of_v<Enemy, Record>) record->Environment = ZTConsts::Environments::Fantasy;
        if constexpr (std::is_same_v<Hero, Record>) {
            auto head = std::make_shared<PlayerHeroPart>();
            head->Category = ZTConsts::HeroPartsCategories::Head;
            head->ModelPartNames = {Char_PlayerHeroController::ModularPartNames().front()};
            record->HeroParts.push_back(head);
        }
        return record;
    }

    static int Cameras() { return static_cast<int>(GameObject::FindObjectsOfType<Camera>(true).size()); }

    // The scene's lighting is as it was before the snapshot.
    void ExpectLightingRestored() {
        EXPECT_TRUE(sun->enabled());
        EXPECT_FALSE(lamp->enabled());
        EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Trilight);
        EXPECT_EQ(RenderSettings::ambientLight(), Color(0.3f, 0.4f, 0.5f, 1));
        EXPECT_EQ(RenderSettings::ambientGroundColor(), Color(0.1f, 0.2f, 0.1f, 1));
    }

    Light* sun = nullptr;
    Light* lamp = nullptr;
    std::vector<std::string> errors;
    std::vector<Shot> taken;
    EventToken logs, shots;
};

// Guards the framing from the head bone: the camera stands at the head's own point at the offset (scaled by
// the skeleton scale when above 0), looks at the head plus the look-at offset, and sees the face, in the dark.
TEST_F(CharacterSnapshotTest, WithoutACameraPointThePortraitIsFramedFromTheHead) {
    const Vector3 cameraOffset(0.2f, 0.1f, 0.4f), lookAt(0, 0.05f, 0);
    for (float skeletonScale : {0.0f, 0.01f, 1.0f}) {
        SCOPED_TRACE(skeletonScale);
        // A skeleton scale of 0.01 comes with a skeleton a hundred times too large.
        CharAnimatedController& knight = Humanoid(true, true, skeletonScale == 0.01f ? 100.0f : 0.5f);
        knight.SkeletonScale = skeletonScale;
        RenderTexture* target = RenderTexture::GetTemporary(200, 200, 24);
        taken.clear();
        const int cameras = Cameras();
        ASSERT_EQ(ZTHelper::GetCharacterPortrait(knight, cameraOffset, lookAt, nullptr, target, 200, 200), target);
        ASSERT_EQ(taken.size(), 1u);
        const Transform& head = *knight.transform().Find("Skeleton/Head");
        Vector3 offset(0.1f, 0.25f, 1.0f);
        if (skeletonScale > 0) offset = offset * skeletonScale;
        EXPECT_LT(Vector3::Distance(taken[0].position, head.TransformPoint(offset)), 1e-4f);
        const Vector3 toAim = (head.position() + lookAt - taken[0].position).normalized();
        EXPECT_GT(Vector3::Dot(taken[0].forward, toAim), 0.9999f);
        EXPECT_EQ(taken[0].lights, 0);
        EXPECT_EQ(taken[0].ambientMode, AmbientMode::Flat);
        EXPECT_EQ(taken[0].ambient, Color(0, 0, 0, 1));
        EXPECT_TRUE(target->lastRender().Drew("Face"));
        EXPECT_EQ(Cameras(), cameras);
        EXPECT_TRUE(errors.empty());
        ExpectLightingRestored();
        RenderTexture::ReleaseTemporary(target);
        DestroyImmediate(&knight.gameObject());
    }
}

// Guards the camera point: the camera takes its position and rotation, whatever the head offers; the
// short form renders a new 300 by 300 target from the portrait point, one of its own each time, while a
// given target is rendered into and handed back.
TEST_F(CharacterSnapshotTest, ACameraPointPlacesTheCameraAndAGivenTargetIsReused) {
    CharAnimatedController& knight = Humanoid();
    GameObject& point = knight.gameObject().AddChild("PortraitCameraPosition");
    point.transform().set_localPosition({0, 1.5f, 2.5f});
    point.transform().set_localRotation(Quaternion::Euler(0, 180, 0));
    knight.PortraitCameraPosition = &point.transform();

    RenderTexture* first = ZTHelper::GetCharacterPortrait(knight);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 300);
    EXPECT_EQ(first->height(), 300);
    EXPECT_EQ(first->depth(), 24);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_LT(Vector3::Distance(taken[0].position, point.transform().position()), 1e-4f);
    EXPECT_GT(std::abs(Quaternion::Dot(taken[0].rotation, point.transform().rotation())), 0.9999f);
    EXPECT_TRUE(first->lastRender().Drew("Body"));
    RenderTexture* second = ZTHelper::GetCharacterPortrait(knight);
    EXPECT_NE(second, first);

    RenderTexture* given = RenderTexture::GetTemporary(128, 64, 24);
    EXPECT_EQ(ZTHelper::GetCharacterPortrait(knight, Vector3::zero, Vector3::zero, &point.transform(), given, 300, 300),
              given);
    EXPECT_EQ(given->renderCount(), 1);
    EXPECT_EQ(given->width(), 128);
    RenderTexture::Release(first);
    RenderTexture::Release(second);
}

// Guards the failures: without an animator (and no camera point) the snapshot fails with the error, gives
// null and leaves no camera; without a head bone it logs the content error and still renders from where the
// camera was made; the lighting comes back in both.
TEST_F(CharacterSnapshotTest, AFailedSnapshotLeavesNoCameraAndRestoresTheLighting) {
    struct Case {
        const char* name;
        bool withAnimator, withHead, renders;
        const char* error;
    };
    const Case cases[] = {
        {"no animator", false, false, false, "Error taking snapshot: "},
        {"no head bone", true, false, true, "ERROR! You must set PortraitCameraPosition for not humanoid NPCs!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharAnimatedController& knight = Humanoid(c.withAnimator, c.withHead);
        errors.clear();
        taken.clear();
        const int cameras = Cameras();
        RenderTexture* target = RenderTexture::GetTemporary(200, 200, 24);
        RenderTexture* result =
            ZTHelper::GetCharacterPortrait(knight, Vector3::zero, Vector3::zero, nullptr, target, 200, 200);
        EXPECT_EQ(result != nullptr, c.renders);
        EXPECT_EQ(taken.size(), c.renders ? 1u : 0u);
        if (c.renders) EXPECT_LT(Vector3::Distance(taken[0].position, knight.transform().position()), 1e-4f);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        EXPECT_EQ(Cameras(), cameras);
        ExpectLightingRestored();
        RenderTexture::ReleaseTemporary(target);
        DestroyImmediate(&knight.gameObject());
    }
}

// Guards the icons of an enemy, an ally and the hero: a 200 by 200 sprite with its pivot at the corner,
// read from a render of the character's own model with every animator of it stopped, far from the world,
// and nothing of the display copy left behind.
TEST_F(CharacterSnapshotTest, IconsAreRenderedFromADisplayCopyThatIsGoneAfterwards) {
    const std::vector<std::pair<const char*, std::shared_ptr<LevelCharacter>>> records = {
        {"enemy", Generic<Enemy>()}, {"ally", Generic<Ally>()}, {"hero", Generic<Hero>()}};
    for (const auto& [name, record] : records) {
        SCOPED_TRACE(name);
        taken.clear();
        const int cameras = Cameras();
        const auto icon = ZTHelper::GetCharacterIcon(record);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->size(), Vector2(200, 200));
        EXPECT_EQ(icon->pivot, Vector2(0, 0));
        ASSERT_TRUE(icon->texture);
        EXPECT_EQ(icon->texture->width(), 200);
        EXPECT_FALSE(icon->texture->rendered().objects.empty());
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_GT(taken[0].animators, 0);
        EXPECT_EQ(taken[0].enabledAnimators, 0);
        EXPECT_LT(Vector3::Distance(taken[0].position, Vector3(-1000, -1000, -1000)), 3.0f);
        EXPECT_EQ(GameObject::Find("TEMP CHAR"), nullptr);
        EXPECT_EQ(Cameras(), cameras);
        ExpectLightingRestored();
    }
    EXPECT_EQ(ZTHelper::GetCharacterIcon(nullptr), nullptr);
}

}  // namespace
}  // namespace kvl::testing
