/*
 * Passes a tap on the reward button on to the subscribers of ButtonFacebookRewardClicked, whether
 * it comes from the listener added in Awake or as a message by name.
 */
#include "hud/panels/FacebookRewardPanel.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FacebookRewardPanel);

void FacebookRewardPanel::Awake() {
    BaseUI::Awake();
    // The listener keeps a Ref and tests it before the call, so a tap that arrives once the panel
    // is gone is dropped.
    AddButtonOnClickListener(SceneObjectExtensions::FindByName<Button>(&gameObject(), "btnFacebookReward", true),
                             [self = Ref<FacebookRewardPanel>(this)] {
                                 if (self) self->ButtonFBRewardClicked();
                             });
}

bool FacebookRewardPanel::HandleMessage(std::string_view message, const std::any& argument) {
    // Other messages go on to BaseUI, whose answer tells the sender if they were handled.
    if (message != "ButtonFBRewardClicked") return BaseUI::HandleMessage(message, argument);
    ButtonFBRewardClicked();
    return true;
}

void FacebookRewardPanel::ButtonFBRewardClicked() {
    if (!ButtonFacebookRewardClicked.empty()) ButtonFacebookRewardClicked();
}

}  // namespace kvl
