/*
 * Makes a portrait in one blocking pass: the prefab is copied, photographed into a temporary
 * render target, read back into a texture, and the stage is torn down before the sprite is
 * returned. A constant initialised at load time hands Render to ZTHelper, so the portrait is asked
 * for through that helper.
 */
#include "hud/panels/CharacterIconStage.h"

#include "core/ZTHelper.h"
#include "engine/animation/Animator.h"
#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Sprite.h"
#include "rules/LevelCharacter.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

namespace {

// Far enough below every location that no gameplay camera sees the copy.
constexpr Vector3 kStagePosition{0, -10000, 0};

[[maybe_unused]] const bool kInstalled = [] {
    ZTHelper::SetCharacterIconRenderer(&CharacterIconStage::Render);
    return true;
}();

}  // namespace

std::shared_ptr<const Sprite> CharacterIconStage::Render(const LevelCharacter& character) {
    GameObject* prefab = LevelPrefabs::GetCharacterPrefab(character);
    if (!prefab) return nullptr;
    constexpr int size = ZTHelper::CharacterIconSize;
    GameObject& stage = GameObject::Create("CharacterIconStage");
    stage.transform().set_position(kStagePosition);
    GameObject& model = Instantiate(*prefab, &stage.transform());
    model.transform().set_localPosition(Vector3::zero);
    for (Animator* animator : model.GetComponentsInChildren<Animator>(true)) animator->set_enabled(false);

    GameObject& lens = GameObject::Create("CharacterIconCamera", &stage.transform());
    lens.transform().set_localPosition({0, 1.6f, 2.2f});
    // LookAt takes a world point while the line above sets a local one, so the stage position is
    // added here: the lens at y -9998.4 aims at y -9998.6, looking slightly down at the model.
    lens.transform().LookAt(kStagePosition + Vector3(0, 1.4f, 0));
    Camera& camera = lens.AddComponent<Camera>();
    RenderTexture* target = RenderTexture::GetTemporary(size, size, 16);
    camera.set_targetTexture(target);
    camera.Render();

    // ReadPixels copies from the active render target, so this one is made active for the copy
    // only and the previous one is put back for whoever was drawing.
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::set_active(target);
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->ReadPixels(Rect(0, 0, size, size), 0, 0);
    texture->Apply();
    RenderTexture::set_active(previous);
    // The camera lets go of the target before it returns to the pool. The stage is destroyed at
    // once, not at the end of the frame, so a second portrait in the same frame does not find this
    // model standing on the same spot.
    camera.set_targetTexture(nullptr);
    RenderTexture::ReleaseTemporary(target);
    DestroyImmediate(&stage);
    return Sprite::Create(texture, Rect(0, 0, size, size), Vector2(0.5f, 0.5f));
}

}  // namespace kvl
