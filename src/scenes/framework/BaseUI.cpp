/*
 * Gives UI components small helpers that tolerate a missing target, and passes the larger jobs on.
 * Sounds and exceptions travel up the object tree to the nearest BaseUIScene, ads go to the ads
 * engine singleton, and text setters go to UIBasics. The helpers keep no state of their own: fades
 * live in a CanvasGroup on the text's object, which is added on first use and reused by later
 * fades.
 */
#include "scenes/framework/BaseUI.h"
#include "scenes/framework/UIBasics.h"

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "platform/services/InterstitialAd.h"
#include "scenes/framework/BaseUIScene.h"
#include "services/online/AdsEngine.h"
#include "services/online/AnalyticsHelper.h"

namespace kvl {

std::shared_ptr<const Sprite> BaseUI::GetSprite(const std::string& path) const { return Resources::Load<Sprite>(path); }

void BaseUI::SetActive(Component* component, bool active) const {
    try {
        if (component) component->gameObject().SetActive(active);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what(), this);
    }
}

void BaseUI::SetActive(GameObject* object, bool active) const {
    try {
        if (object) object->SetActive(active);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what(), this);
    }
}

void BaseUI::SetText(Text* text, const std::string& value) const { UIBasics::SetText(text, value); }

void BaseUI::SetTextAndActive(Text* text, const std::string& value) const { UIBasics::SetTextAndActive(text, value); }

void BaseUI::AddButtonOnClickListener(Button* button, std::function<void()> action) const {
    if (!button) return;
    // Clearing first keeps handlers from piling up when a button is bound again: after two calls,
    // one click runs just the second action.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void BaseUI::PlaySfxFromParent(const std::string& effectName) const {
    if (auto* scene = GetComponentInParent<BaseUIScene>(true)) scene->PlaySfx(effectName);
}

void BaseUI::ClearAlpha(Text* text) const {
    if (!text) return;
    Color c = text->color();
    // This is the alpha of the text's own colour, separate from the canvas group alpha that FadeIn
    // and FadeOut move.
    c.a = 0;
    text->set_color(c);
}

void BaseUI::FadeIn(Text* text, float seconds) const {
    if (!text) return;
    auto* group = text->GetComponent<CanvasGroup>();
    if (!group) group = &text->gameObject().AddComponent<CanvasGroup>();
    // Starts from 0 even when the group already exists, so a repeated call replays the whole fade.
    group->set_alpha(0);
    Tween::Fade(*group, 1, seconds);
}

void BaseUI::FadeOut(Text* text, float seconds) const {
    if (!text) return;
    auto* group = text->GetComponent<CanvasGroup>();
    if (!group) {
        group = &text->gameObject().AddComponent<CanvasGroup>();
        // A new group starts opaque here, while an existing one keeps its value: a text left at
        // 0.4 fades from 0.4 to 0.
        group->set_alpha(1);
    }
    Tween::Fade(*group, 0, seconds);
}

// Grows for 0.25 s, then starts the shrink and ends without waiting for it, so the pulse lasts
// about 0.5 s but the routine only about 0.25 s. The text is tested again after the wait because
// it may have gone meanwhile; a missing text is merely logged.
Routine BaseUI::AnimateTexts(Ref<Text> text) {
    constexpr float step = 0.25f;
    try {
        if (!text) throw std::runtime_error("no text to animate");
        text->rectTransform().set_localScale(Vector3::one);
        Tween::Scale(text->rectTransform(), Vector3(1.3f, 1.3f, 1.3f), step);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
    co_await WaitForSeconds{step};
    try {
        if (!text) throw std::runtime_error("no text to animate");
        Tween::Scale(text->rectTransform(), Vector3::one, step);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void BaseUI::HandleExceptionInScene(const std::exception& exception, const std::string& message, bool logOnly) const {
    if (auto* scene = GetComponentInParent<BaseUIScene>(true)) {
        scene->HandleException(exception, message, logOnly);
        return;
    }
    // Without a screen there is nobody to show an error box, so logging is all that happens,
    // whatever logOnly says.
    LogHelper::LogException(exception, std::string_view(message), true, this);
}

void BaseUI::InitAds() const { AdsEngine::Instance().Initialize(); }

void BaseUI::AdShowRewardedVideo(const std::string& placementId,
                                 std::function<void(ZTConsts::AdsShowResult)> callback) const {
    AdsEngine::Instance().ShowRewardedVideo(std::move(callback));
    AnalyticsHelper::LogVideoRewardStarted(placementId, true);
}

void BaseUI::AdShowNonRewarded(const std::string& placementId, float) const {
    AdsEngine& ads = AdsEngine::Instance();
    // Only an ad that is loaded gets shown; an unavailable one merely starts loading and is not watched.
    const bool willShow = ads.interstitialAd && ads.interstitialAd->IsAdReady();
    ads.ShowInterstitial();
    AnalyticsHelper::LogVideoRewardStarted(placementId, false);
    // Without a slot or its statistics the ad is still requested and reported, just not counted.
    if (willShow && ZTContext::Slot && ZTContext::Slot->Stats) ZTContext::Slot->Stats->WatchedStandardAds += 1;
}

}  // namespace kvl
