#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/looks/CharacterTemplates.h"
#include "core/slot/UnlockedEnemy.h"
#include "core/texts/ZHelpRes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/extras/highlight/OutlineHighlight.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/Button.h"
#include "rules/characters/Ally.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "scenes/dialogs/GameHelpManager.h"
#include "scenes/shells/HeroManagementScene.h"
#include "scenes/shells/ShopScene.h"
#include "screens/ShellTabsFixture.h"
#include "screens/manage/ManageAlliesPanel.h"
#include "screens/shop/ShopAlliesPanel.h"

namespace kvl::testing {
namespace {

using Classes = ZTConsts::CharacterClasses;
using Variants = ZTConsts::CharacterVariants;

// Both shells' allies tabs over a level-10 hero, with every character drawn as the generic humanoid.
class AlliesTabsTest : public ShellTabsTest {
protected:
    AlliesTabsTest() {
        Resources::RegisterTemplate("Characters/Fantasy/TestGeneric/TestGeneric",
                                    CharacterTemplates::BuildGenericHumanoid);
        Hero()->CharLevel = 10;
        Slot().Allies.clear();
        Slot().UnlockedEnemies.clear();
    }

    // A hired goblin in the slot, below the hero's level.
    static std::shared_ptr<Ally> Hire(int slotIdx, Variants variant = Variants::ranger, int level = 5) {
        auto ally = std::make_shared<Ally>(ZTConsts::CharacterTypes::FantasyCampGoblin, variant,
                                           ZTConsts::CharacterGrades::normal, level);
        ally->PrefabFolder = "TestGeneric";
        ally->PrefabName.clear();
        ally->Environment = ZTConsts::Environments::Fantasy;
        ally->EquippedSlotIndex = slotIdx;
        Slot().Allies.push_back(ally);
        return ally;
    }
    // A goblin the hero has met, for hire.
    static void Unlock(Variants variant, bool female = false) {
        auto entry = std::make_shared<UnlockedEnemy>();
        entry->Char = std::make_shared<Enemy>(ZTConsts::CharacterTypes::FantasyCampGoblin, variant,
                                              ZTConsts::CharacterGrades::normal, 10);
        entry->Char->IsFemale = female;
        Slot().UnlockedEnemies.push_back(entry);
    }
    static void Rich() {
        Slot().PlayerGold = 10000000;
        Slot().PlayerKelvars = 1000000;
        ZTContext::AddPlayerGems(100000 - ZTContext::PlayerGems(), false);
    }
    static void Sound(bool on) { ZTContext::Settings->IsSoundOn = on; }
    static void GiveClip(AudioSource* source) {
        ASSERT_TRUE(source);
        source->set_clip(AudioClip::Create("Effect", 2.0f));
    }

    ManageAlliesPanel& OpenManage() {
        manage = OpenShell<HeroManagementScene>("HeroManagementScene");
        EXPECT_NE(manage, nullptr);
        ShowTab(*manage, HeroesManagementTabs::Allies);
        return *manage->hollowsPanel;
    }
    ShopAlliesPanel& OpenShop() {
        shop = OpenShell<ShopScene>("ShopScene");
        EXPECT_NE(shop, nullptr);
        ShowTab(*shop, ShopTabs::Allies);
        return *shop->alliesPanel;
    }
    // Taps the icon's own button.
    static bool Press(Component& icon) {
        auto* button = icon.gameObject().GetComponentInChildren<Button>(true);
        return button && UITest::Click(*button);
    }
    static std::string HelpText(ShopScene& scene) {
        auto* help = scene.GetComponentInChildren<GameHelpManager>(true);
        if (!help || !help->Highlight || !help->Highlight->IsActive()) return {};
        auto* text = help->CanvasHighlight->GetComponentInChildren<Text>(true);
        return text ? text->text() : std::string();
    }
    static std::vector<Classes> Row(const ShopAlliesPanel& tab) { return tab.classesListPanel->items; }

    HeroManagementScene* manage = nullptr;
    ShopScene* shop = nullptr;
};

// Guards the pick buttons and the selection: none without allies (details and stage hidden too), the only
// ally in slot 1, or slot 0 winning with its model outlined and slot 1's not.
TEST_F(AlliesTabsTest, TheTabSelectsSlotZeroFirstAndOutlinesItsModel) {
    struct Case {
        std::vector<int> slots;
        int selected;
        bool button1, button2;
    } cases[] = {{{}, -1, false, false}, {{1}, 1, false, true}, {{1, 0}, 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots.size());
        NewGame();
        Slot().Allies.clear();
        Hero()->CharLevel = 10;
        for (int slot : c.slots) Hire(slot);
        ManageAlliesPanel& tab = OpenManage();
        EXPECT_EQ(tab.selectedSlotIdx, c.selected);
        EXPECT_EQ(Shown(tab.btnSelectAlly1.get()), c.button1);
        EXPECT_EQ(Shown(tab.btnSelectAlly2.get()), c.button2);
        EXPECT_EQ(Shown(tab.hollowDetailsPanel.get()), c.selected >= 0);
        AlliesDisplayEnv& stage = *tab.hollowDisplayEnv;
        EXPECT_EQ(stage.alliesContainer->activeInHierarchy(), !c.slots.empty());
        for (int slot : c.slots) {
            const auto& model = stage.controllers.at(slot);
            ASSERT_TRUE(model && model->Visual);
            EXPECT_EQ(model->IsSelected(), slot == c.selected) << slot;
            auto* outline = model->Visual->GetComponent<OutlineHighlight>();
            EXPECT_EQ(outline && outline->highlighted(), slot == c.selected) << slot;
        }
        if (c.slots.size() == 2) {
            ASSERT_TRUE(Tap(tab.btnSelectAlly2.get()));
            EXPECT_EQ(tab.selectedSlotIdx, 1);
            EXPECT_EQ(tab.hollowDetailsPanel->Ally, tab.selectedAlly);
            EXPECT_TRUE(stage.controllers[1]->IsSelected());
            EXPECT_FALSE(stage.controllers[0]->IsSelected());
        }
    }
}

// Guards the level-up: the next level's costs paid once in all three currencies, the ally raised to the hero's
// level with its details refreshed, the effect on its own slot only, and its sound only with sound on.
TEST_F(AlliesTabsTest, ALevelUpPaysTheNextLevelOnceAndPlaysOnItsSlot) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        NewGame();
        Slot().Allies.clear();
        Hero()->CharLevel = 10;
        Sound(sound);
        Rich();
        Hire(0);
        auto ally = Hire(1, Variants::wizard, 4);
        ManageAlliesPanel& tab = OpenManage();
        AlliesDisplayEnv& stage = *tab.hollowDisplayEnv;
        GiveClip(stage.levelUpSfx.get());
        ASSERT_TRUE(Tap(tab.btnSelectAlly2.get()));
        HollowDetailsPanel& details = *tab.hollowDetailsPanel;
        ASSERT_TRUE(Shown(details.btnAction2.get()));
        ASSERT_TRUE(Tap(details.btnAction2.get()));
        HollowLevelUpDialog& dialog = *tab.hollowLevelUpDialog;
        ASSERT_TRUE(engine.RunUntil([&] { return dialog.IsOpen() && !dialog.IsTransitioning(); }, 60));
        EXPECT_TRUE(tab.IsDialogOpen());
        const auto next = dialog.NextLevelAlly;
        ASSERT_TRUE(next);
        const int gold = Slot().PlayerGold - next->GetGoldCost();
        const int kelvars = Slot().PlayerKelvars - next->GetKelvarsCost();
        const int gems = ZTContext::PlayerGems() - next->GetGemsCost();
        ASSERT_GT(next->GetGoldCost(), 0);
        ASSERT_TRUE(Tap(dialog.btnConfirm.get()));
        ASSERT_TRUE(engine.RunUntil([&] { return !dialog.IsVisible(); }, 60));
        EXPECT_EQ(ally->CharLevel, 10);
        EXPECT_EQ(Slot().PlayerGold, gold);
        EXPECT_EQ(Slot().PlayerKelvars, kelvars);
        EXPECT_EQ(ZTContext::PlayerGems(), gems);
        EXPECT_NE(details.txtHollowLevel->text().find(" 10"), std::string::npos);
        EXPECT_TRUE(Shown(details.btnAction2Locked.get()));
        EXPECT_TRUE(stage.levelUpParticles[1]->activeSelf());
        EXPECT_FALSE(stage.levelUpParticles[0]->activeSelf());
        EXPECT_EQ(stage.levelUpSfx->isPlaying(), sound);
        engine.RunFor(0.5f);
        dialog.Hide();
        engine.RunFor(0.5f);
        EXPECT_EQ(Slot().PlayerGold, gold);
        // A confirmed close the player can no longer pay for changes nothing.
        Hero()->CharLevel = 12;
        auto dearer = ally->CloneIncreasedLevel(12);
        Slot().PlayerGold = dearer->GetGoldCost() - 1;
        tab.HollowLevelUpDialog_Closed(dialog, true, dearer);
        EXPECT_EQ(ally->CharLevel, 10);
        EXPECT_EQ(Slot().PlayerGold, dearer->GetGoldCost() - 1);
    }
}

// Guards the placement of a model whose slot lost its placeholder: at the container, not at a stale pose.
TEST_F(AlliesTabsTest, ASlotWithoutItsPlaceholderPlacesItsModelAtTheContainer) {
    Hire(0);
    Hire(1);
    manage = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(manage, nullptr);
    AlliesDisplayEnv& stage = *manage->alliesDisplay->GetComponent<AlliesDisplayEnv>();
    DestroyImmediate(&stage.controllers[1]->gameObject());
    ShowTab(*manage, HeroesManagementTabs::Allies);
    ASSERT_TRUE(stage.controllers[1]);
    EXPECT_EQ(stage.controllers[1]->transform().position(), stage.alliesContainer->transform().position());
    EXPECT_NE(stage.controllers[0]->transform().position(), stage.alliesContainer->transform().position());
    // A slot the stage has no place for is told of and left out.
    Hire(2);
    manage->hollowsPanel->LoadData();
    EXPECT_TRUE(Logged("ATTENTION! Not enough controller for allies"));
    EXPECT_EQ(stage.controllers.size(), 2u);
}

// Guards the single-ally stage's camera: one move towards the head however often asked, none back to the body
// before it.
TEST_F(AlliesTabsTest, TheAllyStageZoomsToTheHeadOnce) {
    ShopAlliesPanel& tab = OpenShop();
    AllyDisplayEnv& stage = *tab.allyDisplayEnv;
    auto& camera = GameObject::Create("StageCamera").AddComponent<Camera>();
    stage.mainCamera = &camera;
    stage.ZoomToBody(0.5f);
    EXPECT_EQ(Tween::Kill(camera.transform()), 0);
    stage.ZoomToHead(0.5f);
    stage.ZoomToHead(0.5f);
    EXPECT_TRUE(stage.isZoomedToHead);
    EXPECT_EQ(Tween::Kill(camera.transform()), 1);
}

// Guards the hire list: empty lists, details and stage with nobody for hire; classes distinct and by value;
// the free hire of the fourth quest's talk for all but the special class, and full prices after it.
TEST_F(AlliesTabsTest, TheHireListAndItsFreeTask) {
    {
        ShopAlliesPanel& tab = OpenShop();
        EXPECT_TRUE(tab.classesListPanel->itemsIcons.empty());
        EXPECT_TRUE(tab.allyListPanel->itemsIcons.empty());
        EXPECT_FALSE(Shown(tab.allyDetailsPanel.get()));
        EXPECT_FALSE(tab.allyDisplayEnv->allyContainer->activeInHierarchy());
        Back();
    }
    for (bool duringTalk : {true, false}) {
        SCOPED_TRACE(duringTalk);
        NewGame();
        Slot().Allies.clear();
        Slot().UnlockedEnemies.clear();
        Hero()->CharLevel = 10;
        for (Variants variant : {Variants::chief, Variants::wizard, Variants::warrior2, Variants::ranger})
            Unlock(variant);
        Slot().ActiveQuest = std::make_shared<QuestStatus>();
        Slot().ActiveQuest->QuestId = "FAN_P04";
        auto info = std::make_shared<QuestTaskInfo>();
        info->TaskCode = duringTalk ? "T02_TALK_WITH_SIGNMANDURAS" : "T03_RETURN_TO_THE_REAL_WORLD";
        Slot().ActiveTask = std::make_shared<QuestTaskStatus>(2, info);
        ShopAlliesPanel& tab = OpenShop();
        EXPECT_EQ(Row(tab), (std::vector<Classes>{Classes::dpsm, Classes::dpsr, Classes::sorcerer, Classes::special}));
        EXPECT_EQ(tab.classesListPanel->GetSelectedIndex(), 0);
        ASSERT_EQ(tab.allAllies.size(), 4u);
        for (const auto& ally : tab.allAllies) {
            const bool special = ally->BuildStats->CharClass == Classes::special;
            SCOPED_TRACE(static_cast<int>(ally->BuildStats->CharClass));
            EXPECT_EQ(ally->HasFreeCost, duringTalk && !special);
            if (special)
                EXPECT_GT(ally->GetGemsCost(), 0);
            else
                EXPECT_EQ(ally->GetGoldCost() + ally->GetKelvarsCost() == 0, duringTalk);
        }
        ASSERT_TRUE(tab.selectedHollow);
        EXPECT_EQ(tab.allyDetailsPanel->Ally, tab.selectedHollow);
        EXPECT_TRUE(tab.allyDisplayEnv->allyContainer->activeInHierarchy());
        EXPECT_TRUE(tab.allyDisplayEnv->spawnParticles->activeSelf());
    }
}

// Guards the hire: a taken slot warned of and replaced, paid once however often confirmed, the class kept while
// it has allies for hire and the first class once it has none, and the last hire emptying the tab.
TEST_F(AlliesTabsTest, AHireTakesTheChosenSlotOnceAndKeepsTheClass) {
    Unlock(Variants::ranger);
    Unlock(Variants::ranger, true);
    Unlock(Variants::wizard);
    Rich();
    auto held = Hire(1, Variants::warrior2);
    ShopAlliesPanel& tab = OpenShop();
    ASSERT_EQ(Row(tab), (std::vector<Classes>{Classes::dpsr, Classes::sorcerer}));
    HollowSlotSelectionWindow& window = *tab.slotSelectionWindow;
    const auto hire = [&](int slot) {
        const auto chosen = tab.selectedHollow;
        ASSERT_TRUE(Tap(tab.allyDetailsPanel->btnAction1.get()));
        ASSERT_TRUE(engine.RunUntil([&] { return window.IsOpen() && !window.IsTransitioning(); }, 60));
        EXPECT_TRUE(tab.IsDialogOpen());
        ASSERT_TRUE(Press(*window.Slots[slot]));
        const int gold = Slot().PlayerGold - chosen->GetGoldCost();
        auto* confirm = SceneObjectExtensions::FindByName<StdButton>(&window.gameObject(), "btnConfirm", true);
        ASSERT_TRUE(Tap(confirm));
        window.BtnConfirmClicked();
        EXPECT_EQ(Slot().PlayerGold, gold);
        ASSERT_TRUE(engine.RunUntil([&] { return !window.IsVisible(); }, 60));
    };

    ASSERT_TRUE(Press(*tab.classesListPanel->itemsIcons[0]));
    auto first = tab.selectedHollow;
    ASSERT_TRUE(first);
    ASSERT_TRUE(Tap(tab.allyDetailsPanel->btnAction1.get()));
    ASSERT_TRUE(engine.RunUntil([&] { return window.IsOpen() && !window.IsTransitioning(); }, 60));
    EXPECT_EQ(window.SelectedSlot(), 0);
    EXPECT_FALSE(Shown(window.txtWarningReplace.get()));
    window.BtnCloseClicked();
    ASSERT_TRUE(engine.RunUntil([&] { return !window.IsVisible(); }, 60));

    hire(1);
    EXPECT_TRUE(Shown(window.txtWarningReplace.get()));
    ASSERT_EQ(Slot().Allies.size(), 1u);
    EXPECT_EQ(Slot().Allies[0], first);
    EXPECT_EQ(first->EquippedSlotIndex, 1);
    EXPECT_EQ(std::count(Slot().Allies.begin(), Slot().Allies.end(), held), 0);
    EXPECT_EQ(tab.selectedClass, Classes::dpsr);
    EXPECT_EQ(tab.classesListPanel->GetSelectedIndex(), 0);
    ASSERT_EQ(tab.hollows.size(), 1u);

    hire(0);
    EXPECT_EQ(Slot().Allies.size(), 2u);
    EXPECT_EQ(Row(tab), (std::vector<Classes>{Classes::sorcerer}));
    EXPECT_EQ(tab.selectedClass, Classes::sorcerer);

    // A replaced ally met as an enemy is for hire again; the last one for hire empties the tab.
    Back();
    NewGame();
    Slot().Allies.clear();
    Slot().UnlockedEnemies.clear();
    Unlock(Variants::wizard);
    Rich();
    ShopAlliesPanel& last = OpenShop();
    ASSERT_EQ(last.allAllies.size(), 1u);
    HollowSlotSelectionWindow& lastWindow = *last.slotSelectionWindow;
    ASSERT_TRUE(Tap(last.allyDetailsPanel->btnAction1.get()));
    ASSERT_TRUE(engine.RunUntil([&] { return lastWindow.IsOpen() && !lastWindow.IsTransitioning(); }, 60));
    lastWindow.BtnConfirmClicked();
    EXPECT_EQ(Slot().Allies.size(), 1u);
    EXPECT_TRUE(last.classesListPanel->itemsIcons.empty());
    EXPECT_TRUE(last.allyListPanel->itemsIcons.empty());
    EXPECT_FALSE(Shown(last.allyDetailsPanel.get()));
    EXPECT_FALSE(last.allyDisplayEnv->allyContainer->activeInHierarchy());
}

// Guards the buy button: one currency short offers the store and no slot window; the slot window's hint shows
// once a visit and only with the companions help on.
TEST_F(AlliesTabsTest, BuyOffersTheStoreWhenShortAndHintsTheSlotsOnce) {
    Unlock(Variants::ranger);
    for (bool help : {false, true}) {
        SCOPED_TRACE(help);
        Rich();
        Slot().PlayerGold = 0;
        ZTContext::GameHelpShopCompanions = help;
        ShopAlliesPanel& tab = OpenShop();
        HollowSlotSelectionWindow& window = *tab.slotSelectionWindow;
        shop->HideHelp();
        ASSERT_TRUE(Tap(tab.allyDetailsPanel->btnAction1.get()));
        ASSERT_TRUE(engine.RunUntil([&] { return shop->baseConfirmDlg && shop->baseConfirmDlg->IsOpen(); }, 60));
        EXPECT_EQ(shop->baseConfirmDlg->txtBody->text(), "shopnotenoughresources");
        EXPECT_FALSE(window.IsOpen());
        Answer(false);

        Rich();
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_TRUE(Tap(tab.allyDetailsPanel->btnAction1.get()));
            engine.RunFor(0.5f);
            EXPECT_TRUE(window.IsOpen());
            EXPECT_EQ(HelpText(*shop), help && visit == 0 ? ZHelpRes::GetString("help_companions6") : "") << visit;
            shop->HideHelp();
            // The back key leaves the tab alone while the window is open.
            Back();
            EXPECT_EQ(shop->currentTab, ShopTabs::Allies);
            window.BtnCloseClicked();
            engine.RunFor(0.5f);
        }
        Back();
        engine.RunFor(1.5f);
    }
}

}  // namespace
}  // namespace kvl::testing
