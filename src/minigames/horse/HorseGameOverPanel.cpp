/*
 * Fills the result window from one call and passes its two button clicks on as events. Awake wires
 * the buttons, ShowGameOver sets artwork and texts before it opens Win, and Hide closes Win again
 * but leaves the game object active.
 */
#include "minigames/horse/HorseGameOverPanel.h"

#include "core/texts/ZRes.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HorseGameOverPanel);
KVL2_DESCRIBED_FIELDS(HorseGameOverPanel, fields) {
    using P = HorseGameOverPanel;
    fields.Field("Win", &P::Win)
        .Field("bgSuccess", &P::bgSuccess)
        .Field("bgImageSuccess", &P::bgImageSuccess)
        .Field("bgFail", &P::bgFail)
        .Field("bgImageFail", &P::bgImageFail)
        .Field("txtScore", &P::txtScore)
        .Field("txtBonusGold", &P::txtBonusGold)
        .Field("btnAccept", &P::btnAccept)
        .Field("btnRetry", &P::btnRetry);
}

void HorseGameOverPanel::Awake() {
    Ref<HorseGameOverPanel> self(this);
    // The listener holds a Ref and tests it on each click, so a click that comes after the panel
    // is gone does nothing.
    AddButtonOnClickListener(btnAccept.get(), [self] {
        if (self) self->ButtonAcceptClicked();
    });
    AddButtonOnClickListener(btnRetry.get(), [self] {
        if (self) self->ButtonRetryClicked();
    });
}

bool HorseGameOverPanel::IsOpen() const { return Win && Win->IsOpen(); }

void HorseGameOverPanel::ShowGameOver(bool isSuccess, int score, std::int64_t rewardGold) {
    SetActive(bgSuccess.get(), isSuccess);
    SetActive(bgImageSuccess.get(), isSuccess);
    SetActive(bgFail.get(), !isSuccess);
    SetActive(bgImageFail.get(), !isSuccess);
    SetActive(btnRetry.get(), !isSuccess);
    SetText(txtScore.get(), ZRes::GetString("gameHorseScore") + ": " + ZTHelper::FormatString("{0:N0}", {score}));
    // Only a gain gets the plus sign: 250 reads "+250", while 0 stays without a sign.
    SetText(txtBonusGold.get(), (rewardGold > 0 ? "+" : "") + ZTHelper::FormatString("{0:N0}", {rewardGold}));
    SetActive(txtScore.get(), true);
    SetActive(txtBonusGold.get(), true);
    // The panel's own object is switched on before the window is asked to show.
    gameObject().SetActive(true);
    if (Win) Win->Show();
}

void HorseGameOverPanel::Hide() {
    if (Win) Win->Hide();
}

}  // namespace kvl
