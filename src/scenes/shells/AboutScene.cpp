/*
 * Fills the credits text on start and turns button messages, which arrive by name, into calls that
 * open a fixed page through Application::OpenURL.
 */
#include "scenes/shells/AboutScene.h"

#include <any>

#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AboutScene);

KVL2_DESCRIBED_FIELDS(AboutScene, fields) { fields.Field("txtInfo", &AboutScene::txtInfo); }

// True means the message was handled here; a name that matches none of these goes to the base
// class, whose answer is returned.
bool AboutScene::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "ButtonFacebookClick")
        ButtonFacebookClick();
    else if (message == "ButtonTwitterClick")
        ButtonTwitterClick();
    else if (message == "ButtonWebClick")
        ButtonWebClick();
    else if (message == "ButtonInstagramClick")
        ButtonInstagramClick();
    else if (message == "ButtonBackClicked")
        ButtonBackClicked();
    else
        return BaseUIScene::HandleMessage(message, argument);
    return true;
}

void AboutScene::Start() {
    BaseUIScene::Start();
    // A failure to fetch or set the text is only logged, so the buttons keep working without the
    // credits. The base Start runs outside this guard.
    try {
        SetText(txtInfo.get(), ZRes::GetString("infoCreditsText"));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("About error: ") + e.what());
    }
}

void AboutScene::Open(std::string_view url) {
    try {
        Application::OpenURL(std::string(url));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Open page error: ") + e.what());
    }
}

}  // namespace kvl
