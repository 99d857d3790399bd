/*
 * Holds the null-tolerant text and sound operations that BaseUIWindow forwards to. They keep no
 * state of their own; PlaySfx reads the sound switch from the shared settings at each call.
 */
#include "scenes/framework/UIBasics.h"

#include <exception>

#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/helpers/LogHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

void UIBasics::SetText(Text* text, const std::string& value) {
    if (text) text->set_text(value);
}

void UIBasics::SetTextAndActive(Text* text, const std::string& value) {
    if (!text) return;
    if (value.empty()) {
        // The old text stays in the hidden component, since only the non-empty path writes a
        // value.
        text->gameObject().SetActive(false);
        return;
    }
    text->set_text(value);
    text->gameObject().SetActive(true);
}

void UIBasics::PlaySfx(AudioSource* sfx, const std::string& name) {
    try {
        if (!ZTContext::Settings || !ZTContext::Settings->IsSoundOn || !sfx) return;
        // Stopping comes before the load, so a missing clip still silences the previous effect.
        if (sfx->isPlaying()) sfx->Stop();
        auto clip = Resources::Load<AudioClip>("Sounds/Sfx/" + name);
        if (!clip) return;
        sfx->set_clip(clip);
        sfx->Play();
    } catch (const std::exception& e) {
        // A failed effect is only logged, so a standard exception from loading or playing does not
        // reach the caller.
        LogHelper::LogDebug("Error playing sfx: " + name + " " + e.what());
    }
}

}  // namespace kvl
