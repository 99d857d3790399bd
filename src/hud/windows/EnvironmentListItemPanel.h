#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class GameEnvironmentInfo;

// One card of the travel window: an era world with its picture and theme colour, locked until the player
// may go there, else with its travel button.
class EnvironmentListItemPanel : public BaseUI {
public:
    /// The travel button was pressed on the card's world.
    Event<std::shared_ptr<GameEnvironmentInfo>> OnTravelButtonClicked;
    Ref<Text> txtTitle;
    Ref<Text> txtSubtitle;
    Ref<Image> imgEnvironment;
    Ref<Image> imgEnvIcon;
    Ref<Image> imgBgColored;
    Ref<GameObject> pnlLocked;
    Ref<Text> txtLocked;
    Ref<Button> btnTravel;
    std::shared_ptr<GameEnvironmentInfo> Env;

    /// Fills the card and shows either the lock or the travel button.
    void SetCurrentItem(std::shared_ptr<GameEnvironmentInfo> env);
    void OnTravelButtonClick();

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;
};

}  // namespace kvl
