/*
 * Gives game dialogs their own audio source, a close path and thin forwarders to the shared text
 * and sound helpers. The close button and the close message both end in Hide, while closeReported_
 * ties Show to TakeCloseReport, so one showing yields at most one report. BindCloseButton has to
 * run before the close message is handled here; until then it goes on to the base class.
 */
#include "scenes/framework/BaseUIWindow.h"
#include "scenes/framework/UIBasics.h"

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

void BaseUIWindow::Awake() {
    UIWindow::Awake();
    auto& source = gameObject().AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    // Zero blend makes the sound flat 2D, so its volume does not depend on where the window sits
    // in the scene.
    source.spatialBlend = 0;
    source.set_volume(1);
    sfx = &source;
}

void BaseUIWindow::Show(bool instant) {
    // Cleared before the base call, so code that runs while the window is being shown already sees
    // a fresh showing.
    closeReported_ = false;
    UIWindow::Show(instant);
}

void BaseUIWindow::BindCloseButton() {
    // Set before the button lookup, so a window without a "btnClose" button still closes on the
    // message.
    closesOnMessage_ = true;
    auto* close = SceneObjectExtensions::FindByName<Button>(&gameObject(), "btnClose", true);
    if (!close) return;
    Ref<BaseUIWindow> self(this);
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
}

bool BaseUIWindow::HandleMessage(std::string_view message, const std::any& argument) {
    if (closesOnMessage_ && message == "ButtonCloseClicked") {
        Hide();
        return true;
    }
    return UIWindow::HandleMessage(message, argument);
}

bool BaseUIWindow::TakeCloseReport() {
    if (closeReported_) return false;
    closeReported_ = true;
    return true;
}

void BaseUIWindow::PlaySfx(const std::string& name) { UIBasics::PlaySfx(sfx, name); }

std::shared_ptr<const Sprite> BaseUIWindow::GetSprite(const std::string& path) const {
    return Resources::Load<Sprite>(path);
}

void BaseUIWindow::SetText(Text* text, const std::string& value) const { UIBasics::SetText(text, value); }

void BaseUIWindow::SetTextAndActive(Text* text, const std::string& value) const {
    UIBasics::SetTextAndActive(text, value);
}

void BaseUIWindow::SetActive(Component* component, bool active) const {
    if (component) component->gameObject().SetActive(active);
}

void BaseUIWindow::SetActive(GameObject* object, bool active) const {
    if (object) object->SetActive(active);
}

}  // namespace kvl
