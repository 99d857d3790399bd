/*
 * Looks for a game scene among the parents, then falls back on the shared instance, and passes it
 * the clips with both fade flags.
 */
#include "game/dialogues/PlayMusicClip.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PlayMusicClip);
KVL2_DESCRIBED_FIELDS(PlayMusicClip, fields) {
    fields.Field("SkipFadeIn", &PlayMusicClip::SkipFadeIn)
        .Field("SkipFadeOutBg", &PlayMusicClip::SkipFadeOutBg)
        .Field("PlayOnAwake", &PlayMusicClip::PlayOnAwake);
}

void PlayMusicClip::Awake() {
    if (PlayOnAwake) PlayClip();
}

void PlayMusicClip::PlayClip() {
    GameScene* scene = GetComponentInParent<GameScene>(true);
    if (!scene) scene = GameScene::Instance.get();
    // With neither scene present the request is dropped silently, and nothing is kept for a later
    // try.
    if (scene) scene->PlayMusic(Clips, SkipFadeIn, SkipFadeOutBg);
}

}  // namespace kvl
