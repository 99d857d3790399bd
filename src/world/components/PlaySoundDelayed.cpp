/*
 * Adds up frame time until a threshold is reached, then starts the object's audio source a single
 * time. Awake has to fetch the source first, as Update does nothing without it.
 */
#include "world/components/PlaySoundDelayed.h"

#include "core/helpers/ZTHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PlaySoundDelayed);

void PlaySoundDelayed::Awake() {
    if (!ZTHelper::IsSoundOn()) {
        Destroy(this);
        return;
    }
    source_ = gameObject().GetComponent<AudioSource>();
    if (source_) source_->playOnAwake = false;
}

void PlaySoundDelayed::Update() {
    // Time that passes while sound is off is not counted.
    if (played_ || !source_ || !ZTHelper::IsSoundOn() || currentTime_ >= DelayTime) return;
    currentTime_ += Time::deltaTime();
    if (currentTime_ >= DelayTime) {
        played_ = true;
        source_->Play();
    }
}

}  // namespace kvl
