#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/images/Sprite.h"
#include "engine/ui/widgets/UiParts.h"
#include "game/LocationSceneFixture.h"
#include "hud/alerts/AlertCanvas.h"
#include "hud/alerts/AutoReturnToBasePanel.h"
#include "hud/alerts/AutoReturnToRealWorldPanel.h"
#include "hud/panels/FacebookRewardPanel.h"
#include "hud/panels/GameActiveTaskInfoPanel.h"
#include "hud/panels/GameCharacterInfoPanel.h"
#include "hud/panels/GameEnemyInfoPanel.h"
#include "hud/panels/GameFillableBar.h"
#include "hud/panels/GameLevelUpPanel.h"
#include "hud/panels/GameLocationPanel.h"
#include "hud/panels/GamePickupPanel.h"
#include "hud/panels/VideoRewardPanel.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "support/StateGuard.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

using Statuses = ZTConsts::CharStatuses;

// A headless engine at 60 frames a second over a new game's slot, with a HUD canvas the panels are made on
// from their templates.
class HudPanelsTest : public StateGuardTest {
protected:
    HudPanelsTest() {
        ZTContext::Initialize();
        ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Venli",
                                     ZTConsts::GameDifficulties::NORMAL);
        canvas = &GameObject::Create("HudCanvas");
        ui_parts::Canvased(*canvas);
    }

    template <typename T>
    T& Make(const std::string& name) {
        GameObject* prefab = Resources::Load("GameScene/UI/" + name);
        if (!prefab) throw std::runtime_error("no template " + name);
        T* panel = Instantiate(*prefab, &canvas->transform()).template GetComponentInChildren<T>(true);
        if (!panel) throw std::runtime_error("no panel in " + name);
        return *panel;
    }

    // The active task becomes the quest's task of that sequence number (or the given definition).
    static std::shared_ptr<QuestTaskStatus> PlayTask(const std::string& questId, int taskSeq) {
        const auto quest = QuestsHelper::GetQuestInfo(questId);
        for (const auto& task : quest->Tasks)
            if (task->TaskSeq == taskSeq) return PlayTask(task);
        throw std::runtime_error("no task");
    }
    static std::shared_ptr<QuestTaskStatus> PlayTask(std::shared_ptr<QuestTaskInfo> info) {
        auto status = std::make_shared<QuestTaskStatus>(info->TaskSeq, info);
        ZTContext::Slot->ActiveTask = status;
        return status;
    }

    static std::string TextOf(const Ref<Text>& text) { return text ? text->text() : "<none>"; }
    static bool Shown(const GameObject* object) { return object && object->activeSelf(); }
    template <typename T>
    static bool Shown(const Ref<T>& part) {
        if constexpr (std::is_same_v<T, GameObject>)
            return part && part->activeSelf();
        else
            return part && part->gameObject().activeSelf();
    }

    // The largest uniform scale the object reaches over the frames.
    float PeakScale(Transform& transform, int frames) {
        float peak = transform.localScale().x;
        for (int i = 0; i < frames; ++i) {
            engine.RunFrames(1);
            peak = std::max(peak, transform.localScale().x);
        }
        return peak;
    }

    Engine engine{EngineSettings{60.0f, 41}};
    GameObject* canvas = nullptr;
};

// Guards against a count-down that shows the wrong second, rounds halves away from zero, raises its event
// more than once or before zero, or starts counting on Activate(0); both return panels are the same count.
TEST_F(HudPanelsTest, TheReturnCountDownShowsWholeSecondsAndExpiresOnce) {
    for (const char* name : {"AutoReturnToRealWorldPanel", "AutoReturnToBasePanel"}) {
        SCOPED_TRACE(name);
        ReturnCountdownPanel& panel = std::string(name) == "AutoReturnToBasePanel"
                                          ? static_cast<ReturnCountdownPanel&>(Make<AutoReturnToBasePanel>(name))
                                          : Make<AutoReturnToRealWorldPanel>(name);
        int expired = 0;
        panel.TimerExpired += [&] { ++expired; };
        panel.gameObject().SetActive(false);

        panel.Activate(0);
        engine.RunFrames(3);
        EXPECT_TRUE(panel.gameObject().activeSelf());
        EXPECT_EQ(TextOf(panel.txtTimer), "");  // the old text, and no count
        EXPECT_EQ(expired, 0);

        panel.Activate(5);
        engine.RunFrames(1);
        EXPECT_EQ(TextOf(panel.txtTimer), "5");  // 4.983 + 0.49 rounds to 5
        ASSERT_TRUE(engine.RunUntil([&] { return TextOf(panel.txtTimer) == "4"; }, 120));
        EXPECT_NEAR(panel.currentTime, 4.01f, 1.0f / 60);
        ASSERT_TRUE(engine.RunUntil([&] { return expired > 0; }, 400));
        EXPECT_LE(panel.currentTime, 0.0f);
        EXPECT_EQ(TextOf(panel.txtTimer), "0");
        engine.RunFrames(30);
        EXPECT_EQ(expired, 1);
        EXPECT_TRUE(panel.gameObject().activeSelf());

        panel.Activate(2);
        engine.RunFrames(10);
        panel.StopTimer();
        engine.RunFrames(150);
        EXPECT_FALSE(panel.gameObject().activeSelf());
        EXPECT_EQ(expired, 1);
    }
}

// Guards against a reward tap that is lost, raised twice, or that fails with nobody listening.
TEST_F(HudPanelsTest, ARewardTapRaisesItsEventOnce) {
    auto& video = Make<VideoRewardPanel>("VideoRewardPanel");
    auto& social = Make<FacebookRewardPanel>("FacebookRewardPanel");
    EXPECT_TRUE(UITest::Click("btnVideoReward"));  // no handler yet: nothing happens
    int videos = 0;
    int socials = 0;
    video.ButtonVideoRewardClicked += [&] { ++videos; };
    social.ButtonFacebookRewardClicked += [&] { ++socials; };
    EXPECT_TRUE(UITest::Click("btnVideoReward"));
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(socials, 0);
    EXPECT_TRUE(UITest::Click("btnFacebookReward"));
    EXPECT_EQ(socials, 1);
    EXPECT_EQ(videos, 1);
}

// Guards against stars with two looks at once, the wrong look per level, a pulse of the wrong size, a level
// above the star count reaching past the list, and the panel shown with input off or at level 0.
TEST_F(HudPanelsTest, TheWantedStarsFollowTheLevel) {
    GameObject* guards = Resources::Load("GameScene/GUARDS");
    ASSERT_NE(guards, nullptr);
    auto* stars = Instantiate(*guards).GetComponentInChildren<AlertCanvas>(true);
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->Stars.size(), 5u);
    ASSERT_TRUE(stars->AlertPanel);
    // Each star's look: 'A' active, 'I' inactive, 'E' empty, '?' not exactly one look shown.
    const auto looks = [&] {
        std::string drawn;
        for (const auto& star : stars->Stars) {
            const int shown = Shown(star->ImgActive) + Shown(star->ImgInactive) + Shown(star->ImgEmpty);
            drawn += shown != 1 ? '?' : Shown(star->ImgActive) ? 'A' : Shown(star->ImgInactive) ? 'I' : 'E';
        }
        return drawn;
    };

    stars->Initialize();
    EXPECT_FALSE(stars->AlertPanel->activeSelf());
    struct Case {
        int level;
        bool active;
        const char* looks;
        float peak;
    };
    for (const Case& c : {Case{3, true, "AAAEE", 1.2f}, Case{2, false, "IIEEE", 1.15f}, Case{7, true, "AAAAA", 1.2f}}) {
        SCOPED_TRACE(c.level);
        stars->UpdateCurrentLevel(c.level, c.active);
        EXPECT_TRUE(stars->AlertPanel->activeSelf());
        EXPECT_EQ(looks(), c.looks);
        GameObject& filled = c.active ? *stars->Stars[0]->ImgActive : *stars->Stars[0]->ImgInactive;
        EXPECT_NEAR(PeakScale(filled.transform(), 40), c.peak, 0.01f);
        EXPECT_FLOAT_EQ(filled.transform().localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(stars->Stars[4]->ImgEmpty->transform().localScale().x, 1.0f);
    }

    stars->SetEnabled(false, 7);
    EXPECT_FALSE(stars->AlertPanel->activeSelf());
    EXPECT_EQ(looks(), "AAAAA");  // hidden, the stars keep their looks
    stars->SetEnabled(true, 7);
    EXPECT_TRUE(stars->AlertPanel->activeSelf());
    stars->UpdateCurrentLevel(0, true);
    EXPECT_FALSE(stars->AlertPanel->activeSelf());
    stars->SetEnabled(true, 0);
    EXPECT_FALSE(stars->AlertPanel->activeSelf());
}

// Guards the task panel's layouts: a quantity-1 counting task shown as a counter, a missing or wrong icon,
// a pulse on load, the item type 0 of the catalogue's untimed counting tasks taken for an item, and a timed
// task writing its count or seconds into the wrong layout.
TEST_F(HudPanelsTest, TheTaskPanelPicksTheLayoutOfTheTask) {
    auto& panel = Make<GameActiveTaskInfoPanel>("GameActiveTaskInfoPanel");
    const auto layout = [&] {
        std::string shown;
        if (Shown(panel.pnlTextOnly)) shown += "text";
        if (Shown(panel.pnlCounter)) shown += "counter";
        if (Shown(panel.pnlTimer)) shown += "timer";
        if (Shown(panel.pnlBoth)) shown += "both";
        return shown;
    };
    auto untyped = std::make_shared<QuestTaskInfo>();
    untyped->TaskType = ZTConsts::QuestTaskTypes::KILL_COUNT;
    untyped->ValueQuantity = 4;
    untyped->ValueItemType = static_cast<ZTConsts::ItemCardTypes>(0);
    auto single = std::make_shared<QuestTaskInfo>(*untyped);
    single->ValueQuantity = 1;

    struct Case {
        const char* name;
        std::shared_ptr<QuestTaskInfo> info;
        const char* layout;
        const char* count;
        bool icon;
    };
    const auto task = [](const std::string& quest, int seq) { return PlayTask(quest, seq)->Info; };
    const Case cases[] = {
        {"FAN_P08 T07 levers", task("FAN_P08", 7), "counter", "0/3", true},
        {"FAN_P08 T12 sources", task("FAN_P08", 12), "counter", "0/2", false},
        {"PIR_A04 T01 timed", task("PIR_A04", 1), "timer", "", false},
        {"MOD_A05 T01 counted and timed", task("MOD_A05", 1), "both", "0/100", false},
        {"quantity 1", single, "text", "", false},
        {"item type 0", untyped, "counter", "0/4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayTask(c.info);
        panel.LoadActiveTask();
        EXPECT_TRUE(panel.gameObject().activeSelf());
        EXPECT_EQ(layout(), c.layout);
        EXPECT_EQ(TextOf(panel.txtTitle), ZRes::GetString("gameNewTask"));
        const std::string description = c.info->GetTaskDescription();
        if (std::string(c.layout) == "counter") {
            EXPECT_EQ(TextOf(panel.counterTxtTaskDesc), description);
            EXPECT_EQ(TextOf(panel.counterTxtCount), c.count);
            EXPECT_EQ(Shown(panel.counterImgTask), c.icon);
            EXPECT_FLOAT_EQ(panel.counterTxtCount->rectTransform().localScale().x, 1.0f);
            engine.RunFrames(10);
            EXPECT_FLOAT_EQ(panel.counterTxtCount->rectTransform().localScale().x, 1.0f);  // no pulse on load
        } else if (std::string(c.layout) == "both") {
            EXPECT_EQ(TextOf(panel.bothTxtTaskDesc), description);
            EXPECT_EQ(TextOf(panel.bothTxtCount), c.count);
            engine.RunFrames(1);
            EXPECT_EQ(TextOf(panel.bothTxtTime), "300");
        } else if (std::string(c.layout) == "timer") {
            EXPECT_EQ(TextOf(panel.timerTxtTaskDesc), description);
            EXPECT_FALSE(Shown(panel.timerTxtTimeInfo));
        } else {
            EXPECT_EQ(TextOf(panel.textTxtTaskDesc), description);
        }
    }

    ZTContext::Slot->ActiveTask = nullptr;
    panel.LoadActiveTask();
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

// Guards the task count-down: the wrong second, an event raised twice or not at all, a count that runs on
// while the game is paused or the panel hidden, at the auto-play speed too, and ResetTimer and HideTimer.
TEST_F(HudPanelsTest, TheTaskCountDownRunsOnScaledTime) {
    auto& panel = Make<GameActiveTaskInfoPanel>("GameActiveTaskInfoPanel");
    int expired = 0;
    panel.TimerExpired += [&] { ++expired; };
    PlayTask("PIR_A04", 1);
    panel.LoadActiveTask();
    engine.RunFrames(1);
    EXPECT_EQ(TextOf(panel.timerTxtTime), "20");
    ASSERT_TRUE(engine.RunUntil([&] { return TextOf(panel.timerTxtTime) == "19"; }, 120));
    EXPECT_NEAR(panel.currentTime, 19.01f, 1.0f / 60);

    const float left = panel.currentTime;
    Time::set_timeScale(0);
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(panel.currentTime, left);
    Time::set_timeScale(1);
    panel.gameObject().SetActive(false);
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(panel.currentTime, left);
    panel.gameObject().SetActive(true);

    Time::set_timeScale(12);
    // 19 s of game time within 200 frames (3.3 s) only at twelve times the speed.
    ASSERT_TRUE(engine.RunUntil([&] { return expired > 0; }, 200));
    EXPECT_EQ(TextOf(panel.timerTxtTime), "0");
    engine.RunFrames(20);
    EXPECT_EQ(expired, 1);
    Time::set_timeScale(1);

    panel.ResetTimer();
    engine.RunFrames(1);
    EXPECT_EQ(TextOf(panel.timerTxtTime), "20");
    panel.HideTimer();
    engine.RunFrames(120);
    EXPECT_EQ(TextOf(panel.timerTxtTime), "");
    EXPECT_EQ(TextOf(panel.bothTxtTime), "");
    EXPECT_TRUE(Shown(panel.pnlTimer));
    EXPECT_EQ(expired, 1);
}

// Guards against a later task's title starting where the last one slid out instead of where the first stood.
TEST_F(HudPanelsTest, EveryNewTitleStartsAtTheFirstOnesPlace) {
    auto& panel = Make<GameActiveTaskInfoPanel>("GameActiveTaskInfoPanel");
    PlayTask("FAN_P08", 7);
    panel.LoadActiveTask();
    engine.RunFor(1);
    const float home = panel.txtTitle->rectTransform().anchoredPosition().x;
    engine.RunFor(5);
    EXPECT_NEAR(panel.txtTitle->rectTransform().anchoredPosition().x, -500.0f, 0.01f);  // slid out
    engine.RunFor(1.5f);
    EXPECT_FALSE(Shown(panel.txtTitle));
    PlayTask("FAN_P08", 12);
    panel.LoadActiveTask();
    engine.RunFor(1);
    EXPECT_TRUE(Shown(panel.txtTitle));
    EXPECT_FLOAT_EQ(panel.txtTitle->rectTransform().anchoredPosition().x, home);
}

// Guards the bar against a division by a zero maximum, a wrong text, and a fill outside 0..1.
TEST_F(HudPanelsTest, TheBarShowsValueOfMax) {
    GameObject* prefab = Resources::Load("GameScene/UI/GameHeroInfoPanel");
    ASSERT_NE(prefab, nullptr);
    auto& bar = *Instantiate(*prefab, &canvas->transform()).GetComponentInChildren<GameFillableBar>(true);
    ASSERT_TRUE(bar.barFill && bar.barBg && bar.barBg2 && bar.txtValue);
    struct Case {
        int value, max;
        bool shown;
        const char* text;
        float fill;
    };
    for (const Case& c : {Case{0, 0, false, "", 1}, Case{50, 200, true, "50/200", 0.25f},
                          Case{300, 200, true, "300/200", 1}, Case{-20, 200, true, "-20/200", 0}}) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.max));
        bar.gameObject().SetActive(true);
        bar.barFill->set_fillAmount(1);
        bar.txtValue->set_text("");
        bar.SetValue(c.value, c.max);
        EXPECT_EQ(bar.gameObject().activeSelf(), c.shown);
        EXPECT_EQ(bar.txtValue->text(), c.text);
        EXPECT_FLOAT_EQ(bar.barFill->fillAmount(), c.fill);
    }
    bar.SetAlternateBg(true);
    EXPECT_TRUE(bar.barBg2->gameObject().activeSelf());
    EXPECT_FALSE(bar.barBg->gameObject().activeSelf());
}

// Guards the ally panels: a dead ally without its overlay, a main ally out of play drawn full, a summoned or
// quest ally dimmed, and a portrait rendered again for the ally it already shows.
TEST_F(HudPanelsTest, TheAllyPanelsDimTheIdleAndMarkTheDead) {
    int renders = 0;
    EventToken counting = Camera::onPreRender()->Subscribe([&](Camera&) { ++renders; });
    Ally modelled;
    modelled.PrefabFolder = "IconPanelTestAlly";
    Resources::RegisterTemplate(LevelPrefabs::CharacterPrefabPath(modelled), [](GameObject& root) {
        root.AddChild("Model").AddComponent<Animator>();
        root.AddChild("IconCameraPosition");
    });
    GameObject* prefab = Resources::Load("GameScene/UI/GameHeroInfoPanel");
    ASSERT_NE(prefab, nullptr);
    GameObject& holder = Instantiate(*prefab, &canvas->transform());
    auto& panel = *holder.GetComponent<GameCharacterInfoPanel>();
    panel.IsAlly = true;
    GameObject& death = ui_parts::Part(holder, "DeathPanel");
    panel.deathPanel = &death;
    panel.charImage = &ui_parts::Part(holder, "CharImage").AddComponent<Image>();

    struct Case {
        const char* name;
        bool evoked, quest, inPlay;
        Statuses status;
        float alpha;
        bool overlay;
    };
    const Case cases[] = {
        {"main in play", false, false, true, Statuses::Normal, 1, false},
        {"main idle", false, false, false, Statuses::Normal, 0.35f, false},
        {"main dead", false, false, true, Statuses::Dead, 0.35f, true},
        {"summoned idle", true, false, false, Statuses::Normal, 1, false},
        {"quest ally dead", false, true, true, Statuses::Dead, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ally = std::make_shared<Ally>();
        ally->PrefabFolder = "IconPanelTestAlly";
        ally->BaseHPMax = 120;
        ally->HPCurrent = 30;
        ally->IsAllyEvoked = c.evoked;
        ally->IsAllyQuest = c.quest;
        ally->IsActiveInGame = c.inPlay;
        ally->Status = c.status;
        panel.canvasGroup->set_alpha(1);
        panel.SetCharacter(ally);
        engine.RunFrames(1);
        EXPECT_FLOAT_EQ(panel.canvasGroup->alpha(), c.alpha);
        EXPECT_EQ(death.activeSelf(), c.overlay);
        EXPECT_EQ(panel.hpBar->txtValue->text(), "30/120");
    }
    EXPECT_EQ(renders, 5);  // one portrait per ally

    auto same = std::make_shared<Ally>();
    same->PrefabFolder = "IconPanelTestAlly";
    same->BaseHPMax = 10;
    panel.SetCharacter(same);
    panel.SetCharacter(same);
    EXPECT_EQ(renders, 6);
    EXPECT_TRUE(Shown(panel.charImage));
    same->HPCurrent = 7;
    engine.RunFrames(1);
    EXPECT_EQ(panel.hpBar->txtValue->text(), "7/10");
    panel.SetCharacter(nullptr);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    counting.Unsubscribe();
}

// Guards against a portrait that is not 200 by 200 or not rendered, a rendered copy left in the world, and a
// portrait claimed for a character without a model.
TEST_F(HudPanelsTest, AnAllysPortraitIsRenderedFromACopyOfItsModel) {
    auto ally = std::make_shared<Ally>();
    ally->PrefabFolder = "IconStageTestAlly";
    EXPECT_EQ(ZTHelper::GetCharacterIcon(ally), nullptr);
    Resources::RegisterTemplate(LevelPrefabs::CharacterPrefabPath(*ally),
                                [](GameObject& root) { root.AddChild("Model").AddComponent<Animator>(); });
    const auto portrait = ZTHelper::GetCharacterIcon(ally);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->size(), Vector2(200, 200));
    ASSERT_TRUE(portrait->texture);
    EXPECT_FALSE(portrait->texture->contents().empty());  // read back from a render
    EXPECT_EQ(portrait->pivot, Vector2(0, 0));
    EXPECT_EQ(GameObject::Find("TEMP CHAR"), nullptr);
}

// Guards the boss panel: a dead boss's slot kept, another slot hidden with it, the panel left on screen
// once every boss is dead, and a maximum read again after binding.
TEST_F(HudPanelsTest, TheBossPanelEmptiesAsTheBossesDie) {
    auto& panel = Make<GameEnemyInfoPanel>("GameEnemyInfoPanel");
    panel.gameObject().SetActive(false);
    std::vector<std::shared_ptr<Enemy>> bosses;
    for (const char* name : {"Balor", "Zogaren", "Gigan"}) {
        auto boss = std::make_shared<Enemy>();
        boss->Name = name;
        boss->BaseHPMax = 500;
        boss->HPCurrent = 500;
        bosses.push_back(boss);
    }
    panel.SetCharacter1(bosses[0]);
    panel.SetCharacter2(bosses[1]);
    panel.SetCharacter3(bosses[2]);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    engine.RunFrames(1);
    EXPECT_EQ(TextOf(panel.txtCharName2), "Zogaren");
    EXPECT_EQ(panel.hpBar3->txtValue->text(), "500/500");

    bosses[0]->HPCurrent = 200;
    bosses[0]->BaseHPMax = 900;
    bosses[1]->Status = Statuses::Dead;
    engine.RunFrames(1);
    EXPECT_EQ(panel.hpBar1->txtValue->text(), "200/500");
    EXPECT_TRUE(Shown(panel.enemy1Panel));
    EXPECT_FALSE(Shown(panel.enemy2Panel));
    EXPECT_TRUE(Shown(panel.enemy3Panel));
    EXPECT_TRUE(panel.gameObject().activeSelf());

    bosses[0]->Status = Statuses::Dead;
    bosses[2]->Status = Statuses::Dead;
    engine.RunFrames(1);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

// Guards the level-up banner: the wrong levels, a second level-up that does not start over, a banner that
// stays for ever, and a zero screen width sliding it by infinity.
TEST_F(HudPanelsTest, TheLevelUpBannerSlidesInStaysAndLeaves) {
    auto& panel = Make<GameLevelUpPanel>("Canvas_LevelUp");
    panel.gameObject().SetActive(false);
    panel.GetComponentInParent<CanvasScaler>(true)->referenceResolution = {0, 0};
    panel.ShowLevelUp(12);
    EXPECT_EQ(TextOf(panel.txtCurrentLevel), "<size=80%>" + ZRes::GetString("stdLevel") + "</size> 11");
    EXPECT_EQ(TextOf(panel.txtNewLevel), "12");
    ASSERT_TRUE(panel.MainContainer);
    const float rest = panel.startingPos.x;
    EXPECT_FLOAT_EQ(panel.panelWidth, panel.MainContainer->rect().width);
    EXPECT_FLOAT_EQ(panel.MainContainer->anchoredPosition().x, rest - panel.panelWidth);
    engine.RunFor(0.5f);
    EXPECT_NEAR(panel.MainContainer->anchoredPosition().x, rest, 0.01f);

    engine.RunFor(1.5f);
    panel.ShowLevelUp(13);  // two seconds in: starts over
    engine.RunFor(2.8f);
    EXPECT_TRUE(panel.isDisplaying);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    engine.RunFor(0.2f);
    EXPECT_TRUE(panel.isCollapsing);
    engine.RunFor(0.3f);
    EXPECT_FALSE(panel.gameObject().activeSelf());

    panel.ShowLevelUp(14);
    panel.Close();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_FALSE(panel.isDisplaying);
}

// Guards the location banner: an earlier name's fade hiding a later one early, and a banner that stays.
TEST_F(HudPanelsTest, OnlyTheLastLocationNameShowsAndFades) {
    auto& panel = Make<GameLocationPanel>("GameLocationPanel");
    panel.gameObject().SetActive(false);
    for (const char* name : {"Kagdarth", "Mines", "Forge"}) {
        panel.ShowLocationOnEntering(name);
        engine.RunFor(0.5f);
    }
    EXPECT_EQ(TextOf(panel.txtLocationName), "Forge");
    EXPECT_EQ(TextOf(panel.txtLocationTitle), ZRes::GetString("gameLocationEnter"));
    engine.RunFor(1.4f);  // 1.9 s after the last call: the first name's fade would have begun
    EXPECT_FLOAT_EQ(panel.canvasGroup->alpha(), 1.0f);
    engine.RunFor(0.5f);
    EXPECT_LT(panel.canvasGroup->alpha(), 1.0f);
    engine.RunFor(1.0f);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

// Guards the pick-up toasts: gold shown as a toast, the queue that keeps two on screen, a toast never
// destroyed, and the better-equipment mark for an empty slot and for a shield under a two-handed weapon.
TEST_F(HudPanelsTest, PickupToastsQueueAndMarkBetterEquipment) {
    GameObject& container = ui_parts::Part(*canvas, "SafeArea");
    GamePickupPanel::DisplayPickup(&container, nullptr, nullptr);
    EXPECT_EQ(container.transform().childCount(), 0);

    const auto potion = std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionHP01);
    for (int i = 0; i < 3; ++i) {
        GamePickupPanel::DisplayPickup(&container, nullptr, potion);
        engine.RunFor(0.4f);
    }
    const auto toasts = container.GetComponentsInChildren<GamePickupPanel>(true);
    ASSERT_EQ(toasts.size(), 3u);
    const float rest = GamePickupPanel::RestHeight;
    EXPECT_NEAR(toasts[2]->rect->anchoredPosition().y, rest, 0.01f);  // the newest at the bottom
    EXPECT_NEAR(toasts[1]->rect->anchoredPosition().y, toasts[1]->rect->rect().height + 2 * rest, 0.01f);  // pushed up
    EXPECT_FALSE(toasts[0]->gameObject().activeSelf());  // the first faded out at once
    EXPECT_EQ(TextOf(toasts[2]->txtItemName), potion->Name);
    engine.RunFor(3);
    EXPECT_EQ(container.transform().childCount(), 0);

    auto hero = ZTContext::Slot->Hero;
    const auto weapon = [](bool twoHanded) {
        auto card = std::make_shared<GameCardEquipment>();
        card->EquipmentCategory = ZTConsts::EquipCategories::Weapon;
        card->IsTwoHanded = twoHanded;
        return card;
    };
    struct Case {
        const char* name;
        bool twoHandedWeapon;
        ZTConsts::EquipCategories category;
        bool better;
    };
    for (const Case& c : {Case{"helmet for an empty head", false, ZTConsts::EquipCategories::Head, true},
                          Case{"shield for an empty arm", false, ZTConsts::EquipCategories::Shield, true},
                          Case{"shield under a two-handed weapon", true, ZTConsts::EquipCategories::Shield, false}}) {
        SCOPED_TRACE(c.name);
        hero->EquipmentSlots = std::make_shared<CharEquipmentSlots>();
        hero->EquipItem(weapon(c.twoHandedWeapon), true);
        auto picked = std::make_shared<GameCardEquipment>();
        picked->Name = "Picked";
        picked->EquipmentCategory = c.category;
        GamePickupPanel::DisplayPickup(&container, picked, nullptr);
        auto* toast = container.GetComponentsInChildren<GamePickupPanel>(true).back();
        EXPECT_EQ(Shown(toast->iconBetterEquip), c.better);
        EXPECT_EQ(TextOf(toast->txtEquipName), "Picked");
        EXPECT_FALSE(Shown(toast->txtItemName));
    }
}

using HudScenePanelsTest = LocationSceneTest;

// Guards against a location whose panels lack the parts their templates give them, and a count-down that
// goes on, or sends the hero back, after the hero died.
TEST_F(HudScenePanelsTest, ALocationsPanelsComeFromTheirTemplatesAndACountStopsAtGameOver) {
    GameScene& scene = BuildLocation("FAN_CITY01");
    engine.RunFrames(2);
    ASSERT_TRUE(scene.heroInfoPanel && scene.enemyInfoPanel && scene.activeTaskPanel && scene.levelUpPanel &&
                scene.locationPanel && scene.damageHudCanvas);
    EXPECT_TRUE(scene.heroInfoPanel->hpBar && scene.heroInfoPanel->mpBar);
    EXPECT_FALSE(scene.heroInfoPanel->IsAlly);
    EXPECT_TRUE(scene.enemyInfoPanel->hpBar1 && scene.enemyInfoPanel->txtCharName3);
    EXPECT_TRUE(scene.activeTaskPanel->pnlBoth && scene.activeTaskPanel->txtTitleStartPosition);
    EXPECT_TRUE(scene.levelUpPanel->MainContainer && scene.locationPanel->txtLocationName);
    EXPECT_TRUE(scene.damageHudCanvas->IndicatorManager && scene.damageHudCanvas->DamageManager);
    ASSERT_TRUE(scene.actionsPanel);
    for (const auto& ally : scene.actionsPanel->alliesInfoPanels) {
        ASSERT_TRUE(ally);
        EXPECT_TRUE(ally->IsAlly && ally->hpBar && ally->deathPanel && ally->charImage);
    }

    auto* panel = LevelPrefabs::CreateInstance<AutoReturnToRealWorldPanel>("GameScene/UI", &scene.transform());
    ASSERT_NE(panel, nullptr);
    int expired = 0;
    panel->TimerExpired += [&] { ++expired; };
    panel->Activate(5);
    engine.RunFrames(10);
    scene.GameStatus = GameScene::GameStatuses::GameOver;
    engine.RunFrames(200);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(expired, 0);

    // A handler that ends the location at zero takes the panel with it; the step touches nothing after.
    scene.GameStatus = GameScene::GameStatuses::Normal;
    panel->Activate(0.1f);
    panel->TimerExpired += [&] { DestroyImmediate(&scene.gameObject()); };
    engine.RunFrames(10);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(GameObject::Find("Location"), nullptr);
}

}  // namespace
}  // namespace kvl::testing
