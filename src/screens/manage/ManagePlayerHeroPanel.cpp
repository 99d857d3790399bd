/*
 * Runs the first tab's two sliding menu columns and refreshes the hero stage, the warnings and the
 * button states. Awake binds the buttons through one table: two of them slide the columns, the
 * others raise events for the owner of the tab. A slide is a coroutine that starts two overlapping
 * tweens, and isShowingHeroMenu records which column it is heading for. The handles of the
 * coroutine and both tweens are kept so that a click in the opposite direction can stop them
 * first.
 */
#include "screens/manage/ManagePlayerHeroPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "engine/tween/Tween.h"
#include "rules/items/CardsHelper.h"
#include "scenes/shells/HeroManagementScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManagePlayerHeroPanel);

KVL2_DESCRIBED_FIELDS(ManagePlayerHeroPanel, fields) {
    using P = ManagePlayerHeroPanel;
    fields.Field("leftMenuMain", &P::leftMenuMain)
        .Field("leftMenuHero", &P::leftMenuHero)
        .Field("heroDisplayEnv", &P::heroDisplayEnv)
        .Field("playerHeroDetailsPanel", &P::playerHeroDetailsPanel)
        .Field("btnHero", &P::btnHero)
        .Field("btnHollows", &P::btnHollows)
        .Field("btnInventory", &P::btnInventory)
        .Field("btnQuests", &P::btnQuests)
        .Field("btnHeroStats", &P::btnHeroStats)
        .Field("btnHeroEquipment", &P::btnHeroEquipment)
        .Field("btnHeroSpells", &P::btnHeroSpells)
        .Field("btnHeroBack", &P::btnHeroBack)
        .Field("txtWarnAvailablePoints", &P::txtWarnAvailablePoints)
        .Field("txtWarnAvailableStatsPoints", &P::txtWarnAvailableStatsPoints)
        .Field("txtWarnAvailableSpellPoints", &P::txtWarnAvailableSpellPoints);
}

namespace {
// Has to match the x at which the template places the hero column, or the column would rest
// somewhere else after its first slide out.
constexpr float kOffScreenX = -450.0f;

// The columns are laid out by anchors, which own their local position: the slide moves the anchored x, which
// is the local x of a centred column.
TweenHandle SlideX(RectTransform& column, float x, float seconds) {
    // The current y is passed back as the target, so only x changes.
    return Tween::AnchoredMove(column, Vector2(x, column.anchoredPosition().y), seconds);
}
}  // namespace

void ManagePlayerHeroPanel::Awake() {
    try {
        ZTContext::Initialize();
        auto* parentScene = GetComponentInParent<HeroManagementScene>(true);
        // A stage that is already set wins; the parent scene's display is searched only when there
        // is none.
        if (!heroDisplayEnv && parentScene && parentScene->hollowDisplay)
            heroDisplayEnv = parentScene->hollowDisplay->GetComponentInChildren<HeroDisplayEnv>(true);
        // Buttons absent from the layout are skipped, so the rest still work.
        for (auto& [button, handler] : ButtonHandlers()) {
            if (button) buttonSubscriptions_.push_back(button->OnClick.Subscribe(handler));
        }
        // The stage shows nobody until the tab loads.
        if (heroDisplayEnv) heroDisplayEnv->SetHero(nullptr, false, false, false, false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// The table's handlers capture this, so they must be detached before the panel is destroyed.
void ManagePlayerHeroPanel::OnDestroy() {
    for (EventToken& token : buttonSubscriptions_) token.Unsubscribe();
    buttonSubscriptions_.clear();
}

std::vector<std::pair<Ref<StdButton>, std::function<void()>>> ManagePlayerHeroPanel::ButtonHandlers() {
    return {{btnHero, [this] { ButtonHeroClick(); }},
            {btnHeroBack, [this] { ButtonHeroBackClick(); }},
            {btnHeroStats, [this] { ButtonHeroStatsClick(); }},
            {btnHeroEquipment, [this] { ButtonHeroEquipmentClick(); }},
            {btnHeroSpells, [this] { ButtonHeroSpellsClick(); }},
            {btnHollows, [this] { ButtonHollowsClick(); }},
            {btnInventory, [this] { ButtonInventoryClick(); }},
            {btnQuests, [this] { ButtonQuestsClick(); }}};
}

void ManagePlayerHeroPanel::LoadData(bool playLevelUp) {
    ScreenTabPanel::LoadData();
    try {
        if (playerHeroDetailsPanel) playerHeroDetailsPanel->LoadData();
        const auto hero = ZTContext::Hero();
        if (heroDisplayEnv) heroDisplayEnv->SetHero(hero, false, playLevelUp, false, false);
        // The general warning shows when either kind of point is left. With 2 stat points and no
        // spell points, the general and the stats warnings show and the spell one is hidden;
        // without a hero all three are hidden.
        const bool stats = hero && hero->AvailableStatsPoints > 0;
        const bool spells = hero && hero->AvailableSpellPoints > 0;
        SetActive(txtWarnAvailablePoints.get(), stats || spells);
        SetActive(txtWarnAvailableStatsPoints.get(), stats);
        SetActive(txtWarnAvailableSpellPoints.get(), spells);
        if (btnHero) btnHero->SetEnabled(true);
        // This button and the next are enabled only when there is something to open: at least one
        // ally, or at least one consumable.
        if (btnHollows) btnHollows->SetEnabled(!ZTContext::Allies().empty());
        if (btnInventory) btnInventory->SetEnabled(!CardsHelper::GetInventoryConsumables().empty());
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

bool ManagePlayerHeroPanel::IsDialogOpen() const {
    return playerHeroDetailsPanel && playerHeroDetailsPanel->IsDialogOpen();
}

void ManagePlayerHeroPanel::StopSlide() {
    // Killing the tweens alone would not do: a coroutine still in its 0.05 s wait would go on to
    // start its second slide.
    if (slideRoutine_ && !slideRoutine_.finished()) StopRoutine(slideRoutine_);
    slideMain_.Kill();
    slideHero_.Kill();
}

void ManagePlayerHeroPanel::ButtonHeroClick() {
    // Tested before StopSlide, so that a repeated click does not cut short the slide it has
    // already started.
    if (isShowingHeroMenu) return;
    StopSlide();
    slideRoutine_ = StartRoutine(ShowHeroMenu());
}

void ManagePlayerHeroPanel::ButtonHeroBackClick() {
    if (!isShowingHeroMenu) return;
    StopSlide();
    slideRoutine_ = StartRoutine(ShowMainMenu());
}

Routine ManagePlayerHeroPanel::ShowHeroMenu() {
    if (isShowingHeroMenu) co_return;
    // Set before the first wait, so the back button already works while the columns are moving.
    isShowingHeroMenu = true;
    if (leftMenuMain) slideMain_ = SlideX(*leftMenuMain, kOffScreenX, 0.1f);
    co_await WaitForSeconds{0.05f};
    if (leftMenuHero) slideHero_ = SlideX(*leftMenuHero, 0.0f, 0.15f);
    // The hero column starts at 0.05 s and takes 0.15 s, arriving at 0.2 s. This wait ends at
    // about 0.25 s, so the help comes up over a column at rest; going back earlier stops the
    // coroutine and the help is not shown.
    co_await WaitForSeconds{0.2f};
    if (auto* parentScene = GetComponentInParent<HeroManagementScene>(true)) parentScene->ShowHelpLevelUpPlayerHero();
}

// The same overlap in reverse: the hero column leaves first and the main one follows 0.05 s later.
// Nothing waits for the second tween, which runs on after the coroutine ends.
Routine ManagePlayerHeroPanel::ShowMainMenu() {
    if (!isShowingHeroMenu) co_return;
    isShowingHeroMenu = false;
    if (leftMenuHero) slideHero_ = SlideX(*leftMenuHero, kOffScreenX, 0.1f);
    co_await WaitForSeconds{0.05f};
    if (leftMenuMain) slideMain_ = SlideX(*leftMenuMain, 0.0f, 0.15f);
}

}  // namespace kvl
