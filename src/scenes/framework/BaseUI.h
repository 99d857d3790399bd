#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include "engine/ui/widgets/Text.h"

#include "core/consts/ZTConsts.h"
#include "engine/object/Ref.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class Button;
class Component;
class GameObject;
class Sprite;
class Text;

// The base of every panel, list item and screen: null-safe text and visibility setters, text fades and a
// pulse, one-handler buttons, sounds through the owning screen, the ads entry points, and the rule that a
// UI component hands its exceptions to the screen that contains it.
class BaseUI : public CoroutineBehavior {
public:
    /// The sprite at a resource path, or null.
    std::shared_ptr<const Sprite> GetSprite(const std::string& path) const;
    /// Shows or hides the component's object; nothing for a missing one; errors are logged.
    void SetActive(Component* component, bool active) const;
    /// Shows or hides the object; nothing for a missing one; errors are logged.
    void SetActive(GameObject* object, bool active) const;
    /// Sets the text when the component exists.
    void SetText(Text* text, const std::string& value) const;
    /// A non-empty text is set and shown; an empty one hides the object and keeps the old text.
    void SetTextAndActive(Text* text, const std::string& value) const;
    /// Leaves the button with exactly this one click handler.
    void AddButtonOnClickListener(Button* button, std::function<void()> action) const;
    /// Plays a sound effect through the nearest screen above this component, if any.
    void PlaySfxFromParent(const std::string& effectName) const;
    /// Makes the text fully transparent, keeping its colour.
    void ClearAlpha(Text* text) const;
    /// Fades the text's canvas group from 0 to 1.
    void FadeIn(Text* text, float seconds = 0.6f) const;
    /// Fades the text's canvas group from its alpha to 0.
    void FadeOut(Text* text, float seconds = 0.6f) const;
    /// A pulse of the text's scale to 1.3 and back; the caller starts the routine.
    Routine AnimateTexts(Ref<Text> text);
    /// Hands the exception to the nearest screen, or logs it as fatal when there is none.
    void HandleExceptionInScene(const std::exception& exception, const std::string& message = "",
                                bool logOnly = false) const;
    /// Initialises the ads engine (once per process).
    void InitAds() const;
    /// Shows a rewarded video and reports how it ended.
    void AdShowRewardedVideo(const std::string& placementId,
                             std::function<void(ZTConsts::AdsShowResult)> callback) const;
    /// Shows an interstitial; counted in the slot's statistics only when one was shown.
    void AdShowNonRewarded(const std::string& placementId, float delaySeconds = 0) const;
};

}  // namespace kvl
