/*
 * Sells three kinds of respec, each through a question and an answer. A press on an offer reaches
 * RespecHeroClicked, which checks the gold, stores what was asked for and opens the dialog; the
 * closing handler reads the stored choice, respecs the hero on a yes and removes the dialog. The
 * choice has to be stored because the dialog reports only yes or no. respecConfirmWindow is both
 * the handle to the dialog and the lock against a second one, so it must be cleared at every
 * close.
 */
#include "screens/shop/ShopPointsResetPanel.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/locations/LevelHelper.h"
#include "scenes/framework/UIHelper.h"
#include "scenes/shells/ShopScene.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopRespecPanel);

KVL2_DESCRIBED_FIELDS(ShopRespecPanel, fields) {
    using P = ShopRespecPanel;
    fields.Field("statsPanel", &P::statsPanel)
        .Field("spellsPanel", &P::spellsPanel)
        .Field("statsSpellsPanel", &P::statsSpellsPanel);
}

void ShopRespecPanel::Awake() {
    try {
        ZTContext::Initialize();
        parentScene = GetComponentInParent<ShopScene>(true);
        // Exactly one flag is set for each offer. The combined one is false, false, true and not
        // true, true, false, and the choice of the confirmation text relies on that.
        struct Offer {
            RespecPanel* panel;
            bool stats, spells, both;
        };
        for (const Offer& offer :
             {Offer{statsPanel.get(), true, false, false}, Offer{spellsPanel.get(), false, true, false},
              Offer{statsSpellsPanel.get(), false, false, true}}) {
            if (!offer.panel) continue;
            offer.panel->Init(offer.stats, offer.spells, offer.both);
            // The tokens are kept because the handlers capture this and must be released in
            // OnDestroy.
            subscriptions_.push_back(offer.panel->ButtonRespecClicked.Subscribe(
                [this](bool stats, bool spells, bool both) { RespecHeroClicked(stats, spells, both); }));
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ShopRespecPanel::OnDestroy() {
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

bool ShopRespecPanel::IsDialogOpen() const { return static_cast<bool>(respecConfirmWindow); }

void ShopRespecPanel::RespecHeroClicked(bool isStats, bool isSpells, bool isStatsAndSpells) {
    try {
        // One question at a time: a second press while one is open would otherwise pay twice.
        if (respecConfirmWindow || !parentScene) return;
        const int cost = LevelHelper::GetRespectCosts(isStats, isSpells, isStatsAndSpells);
        // Gold equal to the cost is enough: at a cost of 500, 500 gold opens the question, while
        // 499 ends here without a message.
        if (ZTContext::RequireSlot().PlayerGold < cost) return;
        // Stored only after the checks above, so a press that is turned away cannot change what an
        // open question is about.
        confirmingStats = isStats;
        confirmingSpells = isSpells;
        confirmingStatsAndSpells = isStatsAndSpells;
        // Stats is the default and the later tests override it, so the combined offer ends with
        // respecConfirmStatsSpells.
        std::string key = "respecConfirmStats";
        if (isSpells) key = "respecConfirmSpells";
        if (isStatsAndSpells) key = "respecConfirmStatsSpells";
        // The cost is formatted first and then put into the text's placeholder.
        const std::string body = UIHelper::FormatString(ZRes::GetString(key), {ZTHelper::FormatValue(cost)});
        ConfirmDialog* dialog = parentScene->CreateConfirmDialog(ZRes::GetString("stdDialogTitle"), body,
                                                                 BaseUIScene::ConfirmDialogSizes::Medium);
        respecConfirmWindow = dialog;
        Ref<ShopRespecPanel> self(this);
        // The scene creates and destroys the dialog, so the handler checks that this panel still
        // exists before calling it.
        dialog->ConfirmDialogClosed += [self](ConfirmDialog& closed, bool result) {
            if (self) self->RespecConfirmWindow_ConfirmDialogClosed(closed, result);
        };
        dialog->Show();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopRespecPanel::RespecConfirmWindow_ConfirmDialogClosed(ConfirmDialog& dialog, bool result) {
    if (result) {
        try {
            SaveSlotStatus& slot = ZTContext::RequireSlot();
            // The offers are not refreshed after a purchase elsewhere: the gold is checked again here.
            const int cost = LevelHelper::GetRespectCosts(confirmingStats, confirmingSpells, confirmingStatsAndSpells);
            // If the gold no longer covers the cost, a yes changes nothing and the dialog just
            // closes.
            if (slot.PlayerGold >= cost) {
                ZTContext::RespecHero(confirmingStats, confirmingSpells, confirmingStatsAndSpells);
                // Every merchant's stock is built anew at the next visit.
                slot.Merchants.clear();
                PlaySfxFromParent("Scenes/Respec");
                if (parentScene) {
                    // Only the gold is marked as changed, the one currency this tab checks.
                    parentScene->UpdateCurrentGold(true, false, false);
                    parentScene->ShowAlertDialog(ZRes::GetString("stdDialogTitle"), ZRes::GetString("respecCompleted"),
                                                 600, 450, false);
                }
            }
        } catch (const std::exception& e) {
            HandleExceptionInScene(e);
        }
    }
    // Stands after the try block so that a no, too little gold and an exception all end here.
    // Without the reset, no further offer could be pressed. The dialog must not be used after
    // DestroyDialog.
    respecConfirmWindow = nullptr;
    if (parentScene) parentScene->DestroyDialog(&dialog);
}

namespace {

using ui_parts::Label;
using ui_parts::Part;

// The three offers are built alike, down to the names of their parts; what each one sells is set
// later by Init in Awake.
RespecPanel& Offer(GameObject& parent, const char* name) {
    GameObject& offer = Part(parent, name);
    offer.AddComponent<VerticalLayoutGroup>();
    auto& panel = offer.AddComponent<RespecPanel>();
    panel.txtTitle = &Label(offer, "txtTitle");
    panel.txtDescription = &Label(offer, "txtDescription");
    panel.costPanel = &widget_parts::CostPart(offer, "costPanel");
    panel.btnRespec = &widget_parts::StdButtonPart(offer, "btnRespec");
    return panel;
}

}  // namespace

// Only the offers are set here; Awake finds the parent scene and subscribes to them.
KVL2_TEMPLATE("ShopScene/ShopRespecPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ShopRespecPanel>();
    panel.statsPanel = &Offer(root, "statsPanel");
    panel.spellsPanel = &Offer(root, "spellsPanel");
    panel.statsSpellsPanel = &Offer(root, "statsSpellsPanel");
});

}  // namespace kvl
