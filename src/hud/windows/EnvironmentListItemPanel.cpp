/*
 * Fills one card's widgets from a GameEnvironmentInfo and raises an event carrying that world when
 * travel is pressed. Awake binds the widgets by name, and SetCurrentItem stores the world in Env,
 * which the press handler reads later. A press comes from the click listener or as a message, and
 * both end in OnTravelButtonClick.
 */
#include "hud/windows/EnvironmentListItemPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EnvironmentListItemPanel);

void EnvironmentListItemPanel::Awake() {
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(txtTitle, root, "txtTitle");
    SceneObjectExtensions::FindOnce(txtSubtitle, root, "txtSubtitle");
    SceneObjectExtensions::FindOnce(imgEnvironment, root, "imgEnvironment");
    SceneObjectExtensions::FindOnce(imgEnvIcon, root, "imgEnvIcon");
    SceneObjectExtensions::FindOnce(imgBgColored, root, "imgBgColored");
    SceneObjectExtensions::FindOnce(txtLocked, root, "txtLocked");
    SceneObjectExtensions::FindOnce(btnTravel, root, "btnTravel");
    // A panel that is already set is kept; the search runs only for a missing one.
    if (!pnlLocked) pnlLocked = SceneObjectExtensions::FindByName(&root, "pnlLocked", true);
    Ref<EnvironmentListItemPanel> self(this);
    AddButtonOnClickListener(btnTravel.get(), [self] {
        if (self) self->OnTravelButtonClick();
    });
}

bool EnvironmentListItemPanel::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "OnTravelButtonClick") {
        OnTravelButtonClick();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

void EnvironmentListItemPanel::SetCurrentItem(std::shared_ptr<GameEnvironmentInfo> env) {
    try {
        Env = std::move(env);
        // A null world leaves the widgets untouched, but Env is now null, so presses are ignored.
        if (!Env) return;
        SetText(txtTitle.get(), Env->Title);
        SetTextAndActive(txtSubtitle.get(), Env->SubTitle);
        SetText(txtLocked.get(), ZRes::GetString("gameEnvLocked"));
        const Color theme = UIHelper::ParseColor(Env->ThemeColor);
        if (imgBgColored) imgBgColored->set_color(theme);
        if (txtTitle) txtTitle->set_color(theme);
        // Picture and icon share one image name in two folders: "X" gives "Environments/X" here
        // and "Environments/Icons/X" below.
        if (imgEnvironment) imgEnvironment->sprite = GetSprite("Environments/" + Env->ImageName);
        if (imgEnvIcon) imgEnvIcon->sprite = GetSprite("Environments/Icons/" + Env->ImageName);
        // Lock and travel button take opposite values of the same flag, so the two are never
        // switched on together.
        SetActive(pnlLocked.get(), !Env->IsEnabled);
        SetActive(btnTravel.get(), Env->IsEnabled);
        UIHelper::InitComponentSfx(&gameObject());
    } catch (const std::exception& e) {
        // The exception stops here, so a window filling several cards goes on to the next one.
        LogHelper::LogException(e, this);
    }
}

void EnvironmentListItemPanel::OnTravelButtonClick() {
    // The button is hidden on a locked card; a press that still reaches it goes nowhere.
    if (!Env || !Env->IsEnabled) return;
    if (!OnTravelButtonClicked.empty()) OnTravelButtonClicked.Invoke(Env);
}

}  // namespace kvl
