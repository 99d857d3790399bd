/*
 * Routes a tap on btnVideoReward, or a "ButtonRewardClicked" message, into the one method that
 * raises the panel's event.
 */
#include "hud/panels/VideoRewardPanel.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VideoRewardPanel);

void VideoRewardPanel::Awake() {
    BaseUI::Awake();
    AddButtonOnClickListener(SceneObjectExtensions::FindByName<Button>(&gameObject(), "btnVideoReward", true),
                             [self = Ref<VideoRewardPanel>(this)] {
                                 // The Ref is tested at each tap, so a listener that outlives the
                                 // panel does nothing.
                                 if (self) self->ButtonRewardClicked();
                             });
}

bool VideoRewardPanel::HandleMessage(std::string_view message, const std::any& argument) {
    // Names are matched exactly; anything else is left to the base, whose answer is returned.
    if (message != "ButtonRewardClicked") return BaseUI::HandleMessage(message, argument);
    ButtonRewardClicked();
    return true;
}

void VideoRewardPanel::ButtonRewardClicked() {
    if (!ButtonVideoRewardClicked.empty()) ButtonVideoRewardClicked();
}

}  // namespace kvl
