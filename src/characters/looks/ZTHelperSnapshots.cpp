// Portraits and icons rendered from a character's model. They belong to the shared helpers, but they build
// and frame scene-side characters, which the game state's own files do not know: so they live here.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "characters/enemy/EnemyController.h"
#include "characters/looks/HeroDisplayController.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/math/Rect.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/cameras/RenderTexture.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Sprite.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"

namespace kvl {

namespace {

constexpr const char* kPortraitCamera = "GameScene/PortraitCamera";
// Far from every location, so that no other camera sees the display copy and the portrait camera sees
// nothing else.
constexpr Vector3 kIconPosition{-1000, -1000, -1000};

// A snapshot shows the model alone in flat black ambient: the scene's lights go off and the ambient goes
// black for the one render, and both come back when the snapshot ends, whatever happened in between.
class SnapshotLighting {
public:
    // The ambient values are copied before anything changes; the destructor writes this copy back.
    SnapshotLighting() : ambient_(RenderSettings::current()) {
        for (Light* light : GameObject::FindObjectsOfType<Light>()) {
            // A light that is already off is not recorded, so the destructor cannot switch it on
            // by mistake.
            if (!light->enabled()) continue;
            light->set_enabled(false);
            lights_.emplace_back(light);
        }
        RenderSettings::set_ambientMode(AmbientMode::Flat);
        RenderSettings::set_ambientLight(Color(0, 0, 0, 1));
    }
    ~SnapshotLighting() {
        for (const Ref<Light>& light : lights_)
            if (light) light->set_enabled(true);
        // The three gradient colours are written back along with the mode and the light, so the
        // whole ambient state returns to the saved copy.
        RenderSettings::set_ambientMode(ambient_.ambientMode);
        RenderSettings::set_ambientLight(ambient_.ambientLight);
        RenderSettings::set_ambientSkyColor(ambient_.ambientSkyColor);
        RenderSettings::set_ambientEquatorColor(ambient_.ambientEquatorColor);
        RenderSettings::set_ambientGroundColor(ambient_.ambientGroundColor);
    }
    // A copy would restore lights and ambient a second time, possibly in the middle of another
    // render.
    SnapshotLighting(const SnapshotLighting&) = delete;
    SnapshotLighting& operator=(const SnapshotLighting&) = delete;

private:
    RenderSettingsValues ambient_;
    std::vector<Ref<Light>> lights_;
};

// Accepts an empty lens, because a portrait can fail before its lens exists. The camera is
// switched off before its object is destroyed, so it cannot draw again.
void DestroyLens(const Ref<GameObject>& lens) {
    if (!lens) return;
    if (Camera* camera = lens->GetComponentInChildren<Camera>(true)) camera->set_enabled(false);
    lens->SetActive(false);
    DestroyImmediate(lens.get());
}

// The display controller of a record, built in the holder: the hero's own display controller for the hero,
// else the catalogue's class for the character's type (the plain controller when the type has none).
CharAnimatedController* BuildDisplayController(GameObject& holder, const std::shared_ptr<LevelCharacter>& character) {
    if (auto hero = std::dynamic_pointer_cast<Hero>(character)) {
        auto& display = holder.AddComponent<HeroDisplayController>();
        display.SetCharacter(hero, false);
        return &display;
    }
    auto enemy = std::dynamic_pointer_cast<Enemy>(character);
    // A record that is neither hero nor enemy has no display controller, and its icon ends up
    // null.
    if (!enemy) return nullptr;
    const std::string controllerClass = CharStatsHelper::GetCharController(enemy->Type);
    EnemyController* controller = nullptr;
    if (!controllerClass.empty())
        controller = dynamic_cast<EnemyController*>(ComponentRegistry::Add(holder, controllerClass));
    // Reached both when the type names no class and when the named class is not an
    // EnemyController, since the cast then gives null.
    if (!controller) controller = &holder.AddComponent<EnemyController>();
    controller->SetCharacterForPortrait(std::move(enemy), nullptr);
    return controller;
}

}  // namespace

// Renders the character through a temporary camera and returns the target, or null after logging a
// failure. A target passed in stays the caller's and is not released here, even on failure. With a
// null target one of width by height is created, and on success the caller takes it over.
RenderTexture* ZTHelper::GetCharacterPortrait(CharAnimatedController& controller, Vector3 cameraOffset,
                                              Vector3 lookAtOffset, Transform* cameraPoint, RenderTexture* target,
                                              int width, int height) {
    // Declared first so that it is destroyed last: lights and ambient come back on each return
    // path, after the lens is gone.
    SnapshotLighting lighting;
    Ref<GameObject> lens;
    // Holds only a target created here, so that the failure path releases that one and leaves the
    // caller's alone.
    RenderTexture* made = nullptr;
    auto fail = [&](const std::string& text) -> RenderTexture* {
        DestroyLens(lens);
        RenderTexture::Release(made);
        LogHelper::LogDebugError("Error taking snapshot: " + text);
        return nullptr;
    };
    try {
        GameObject* lensTemplate = Resources::Load(kPortraitCamera);
        if (!lensTemplate) return fail(std::string("no camera template ") + kPortraitCamera);
        lens = &kvl::Instantiate(*lensTemplate, &controller.transform());
        Camera* camera = lens->GetComponentInChildren<Camera>(true);
        if (!camera) return fail(std::string("the template ") + kPortraitCamera + " has no camera");
        // A camera point decides the whole framing: both offsets are then ignored and no animator
        // is needed.
        if (cameraPoint) {
            lens->transform().SetPositionAndRotation(cameraPoint->position(), cameraPoint->rotation());
        } else {
            Animator* animator = controller.GetMainAnimator();
            if (!animator) return fail("the character " + controller.gameObject().name() + " has no animator");
            Transform* head = animator->GetBoneTransform(HumanBodyBones::Head);
            // A missing head is logged but does not end the portrait: the lens keeps the place it
            // was instantiated at and the render goes on.
            if (!head) {
                LogHelper::LogDebugError("ERROR! You must set PortraitCameraPosition for not humanoid NPCs!");
            } else {
                // The offset is in the head bone's own space. The icon's cameraOffset (0.1, -0.05,
                // -0.1) gives (0, 0.1, 0.5). With a SkeletonScale of 100 that becomes (0, 10, 50),
                // which a bone scaled by 0.01 turns back into 0.1 up and 0.5 ahead. A scale of
                // zero or less leaves the offset as it is.
                Vector3 offset(cameraOffset.x - 0.1f, cameraOffset.y + 0.15f, cameraOffset.z + 0.6f);
                if (controller.SkeletonScale > 0) offset = offset * controller.SkeletonScale;
                lens->transform().set_position(head->TransformPoint(offset));
                // Unlike the camera offset, lookAtOffset is added to the head's world position and
                // is not scaled.
                lens->transform().LookAt(head->position() + lookAtOffset);
            }
        }
        if (!target) target = made = RenderTexture::Create(width, height, 24);
        if (!target) return fail("no render target");
        camera->set_targetTexture(target);
        camera->Render();
        // The camera lets go of the target before the lens is destroyed, as the target lives on
        // with the caller.
        camera->set_targetTexture(nullptr);
        DestroyLens(lens);
        return target;
    } catch (const std::exception& e) {
        // An exception ends like any other failure, with a log entry and null, so callers need
        // only test the result.
        return fail(e.what());
    }
}

// Uses the controller's own portrait point. Without one, the zero offsets place the lens at (-0.1,
// 0.15, 0.6) from the head, times SkeletonScale where that is positive. Each successful call
// creates a new target for the caller to release.
RenderTexture* ZTHelper::GetCharacterPortrait(CharAnimatedController& controller) {
    return GetCharacterPortrait(controller, Vector3::zero, Vector3::zero, controller.PortraitCameraPosition.get(),
                                nullptr, CharacterPortraitSize, CharacterPortraitSize);
}

// Builds a throwaway display copy of the character, renders it into a temporary target, reads the
// pixels into a texture and wraps that in a sprite. Any failure on the way leaves the texture
// null, and so the icon.
std::shared_ptr<const Sprite> ZTHelper::GetCharacterIcon(const std::shared_ptr<LevelCharacter>& character) {
    if (!character) return nullptr;
    constexpr int size = CharacterIconSize;
    // Holder, target and texture are declared outside the try block so that the clean-up after it
    // reaches them whichever step failed.
    Ref<GameObject> holder = &GameObject::Create("TEMP CHAR");
    RenderTexture* target = nullptr;
    std::shared_ptr<Texture2D> texture;
    try {
        // The holder is moved away before the model is built in it, so the copy never appears at
        // the scene's origin.
        holder->transform().set_position(kIconPosition);
        if (CharAnimatedController* controller = BuildDisplayController(*holder, character)) {
            // The model keeps its rest pose.
            for (Animator* animator : holder->GetComponentsInChildren<Animator>(true)) animator->set_enabled(false);
            // A temporary target's colour is 32-bit; its depth buffer is the portraits' own.
            target = RenderTexture::GetTemporary(size, size, 24);
            // The two offsets matter only when the controller has no IconCameraPosition. A null
            // result skips the reading, so no texture is made from a failed render.
            if (GetCharacterPortrait(*controller, Vector3(0.1f, -0.05f, -0.1f), Vector3(0, 0.05f, 0),
                                     controller->IconCameraPosition.get(), target, size, size)) {
                // The pixels are read from the active target, so this one is active just for the
                // reading.
                RenderTexture* previous = RenderTexture::active();
                RenderTexture::set_active(target);
                texture = std::make_shared<Texture2D>(size, size);
                texture->ReadPixels(Rect(0, 0, size, size), 0, 0);
                texture->Apply();
                RenderTexture::set_active(previous);
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error taking snapshot: ") + e.what());
        // The exception may come after the texture was created but before it was filled; dropping
        // it keeps a half-made icon from being returned.
        texture = nullptr;
    }
    // Runs after success and failure alike. The pixels are already in the texture by now, so the
    // target and the model are no longer needed.
    RenderTexture::ReleaseTemporary(target);
    if (holder) {
        holder->SetActive(false);
        DestroyImmediate(holder.get());
    }
    if (!texture) return nullptr;
    return Sprite::Create(texture, Rect(0, 0, size, size), Vector2(0, 0));
}

}  // namespace kvl
