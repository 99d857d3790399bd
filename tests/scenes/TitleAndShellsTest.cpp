#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/automode/AutoLogEngine.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/slot/UnlockedEnemy.h"
#include "core/texts/ZHelpRes.h"
#include "core/texts/ZRes.h"
#include "devtools/autoplay/AutoPlayHook.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/Screen.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/widgets/Text.h"
#include "game/scene/GameScene.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/PlayerServices.h"
#include "platform/services/RemoteConfigService.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/items/CardsHelper.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/dialogs/GameHelpManager.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/loading/LoadingGameScene.h"
#include "scenes/shells/AboutScene.h"
#include "scenes/shells/HeroCreationScene.h"
#include "scenes/shells/HeroManagementScene.h"
#include "scenes/shells/IntroScene.h"
#include "scenes/shells/ShopScene.h"
#include "scenes/title/MainMenuScene.h"
#include "screens/hero/HeroCreationPartsItem.h"
#include "screens/hero/HeroDetailsPanel.h"
#include "screens/stages/DisplayEnvBgImage.h"
#include "screens/stages/HeroDisplayEnv.h"
#include "screens/widgets/PlayerGoldKelvarsPanel.h"

namespace kvl::testing {
namespace {

// The title and its screens over a fresh data folder, with the online stand-ins of a new process.
class TitleTest : public ScreenTest {
protected:
    TitleTest() {
        PlayerServices::Reset();
        RemoteConfigService::Reset();
    }
    ~TitleTest() override {
        PlayerServices::Reset();
        RemoteConfigService::Reset();
    }

    MainMenuScene* OpenTitle() {
        SceneManager::LoadScene("MainMenuScene");
        return WaitFor<MainMenuScene>();
    }
    // The next screen of type T, once it has run its first frame (an old one still unloading is not it).
    template <typename T>
    T* WaitFor(int frames = 120) {
        Ref<T> old = Find<T>();
        EXPECT_TRUE(
            engine.RunUntil([&] { return !old && Find<T>() != nullptr && !SceneFaderHelper::IsFading(); }, frames))
            << LogText();
        engine.RunFrames(1);
        return Find<T>();
    }
    // Presses yes in the box once it is open.
    void Confirm(const Ref<ConfirmDialog>& box) {
        ASSERT_TRUE(engine.RunUntil([&] { return box && box->IsOpen(); }, 60)) << LogText();
        ASSERT_TRUE(UITest::Click(*box->btnConfirm->BtnEnabled));
    }
    std::string LogText() const {
        std::string all;
        for (const auto& line : lines_) all += line + "\n";
        return all;
    }
    void WriteRemoteConfig(const std::string& json) {
        std::ofstream(std::filesystem::path(Application::persistentDataPath()) /
                      std::string(RemoteConfigService::FileName))
            << json;
    }
    static bool Active(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
    template <typename C>
    static bool Active(const Ref<C>& component) {
        return component && component->gameObject().activeInHierarchy();
    }
};

// Guards the whole new-game road a player takes: a layout that does not match the slots, a name whose
// markup reaches the dialogue lines, intro pictures on the wrong beat, and a slot that cannot be continued
// or deleted from the title.
TEST_F(TitleTest, NewGameRoadFromTheTitleAndBack) {
    const std::string locationScene = "01_UnderworldStart";
    if (!SceneRegistry::Contains(locationScene))
        SceneRegistry::Register(locationScene, -1, [](Scene&) { GameObject::Create("LocationStandIn"); });
    SceneManager::set_asyncLoadFrames(4);

    EXPECT_EQ(SceneRegistry::FirstScene(), "MainMenuScene");
    MainMenuScene* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(Active(title->PanelNoSlots));
    EXPECT_FALSE(Active(title->PanelWithSlots1));
    EXPECT_FALSE(Active(title->btnContinueAdventure));
    EXPECT_EQ(title->txtVersion->text(), "V 1.0.14");
    ASSERT_TRUE(engine.RunUntil([&] { return title->fadeCompleted; }, 60));

    ASSERT_TRUE(UITest::Click("PanelNoSlots/btnNewAdventure"));
    HeroCreationScene* creation = WaitFor<HeroCreationScene>();
    ASSERT_NE(creation, nullptr);
    EXPECT_FALSE(creation->txtHeroName->text().empty());      // a random name is offered
    creation->txtHeroName->set_text(" <size=40>Aja</size>");  // 20 characters, the field's limit
    ASSERT_TRUE(UITest::Click("btnDiffHard"));
    ASSERT_TRUE(UITest::Click("btnConfirmHero"));
    Confirm(creation->confirmDlg);

    // The intro's clock starts on its first frame, under the fade that brought it.
    ASSERT_TRUE(engine.RunUntil([] { return Find<IntroScene>() && Find<IntroScene>()->stepNumber == 1; }, 120));
    IntroScene* intro = Find<IntroScene>();
    ASSERT_TRUE(ZTContext::Slot);
    EXPECT_EQ(ZTContext::Slot->Hero->HeroName, "Aja");
    EXPECT_EQ(ZTContext::Slot->GameDifficulty, ZTConsts::GameDifficulties::HARDCORE);
    ASSERT_EQ(intro->stepNumber, 1);
    const float start = Time::time();
    auto runTo = [&](float seconds) { engine.RunUntil([&] { return Time::time() - start >= seconds; }, 2000); };
    runTo(11.9f);
    EXPECT_FLOAT_EQ(intro->imgBlack->color().a, 0);
    runTo(12.5f);
    EXPECT_GT(intro->imgBlack->color().a, 0);  // the fade to the second picture has begun
    EXPECT_FALSE(Active(intro->imgBg2));
    runTo(13.1f);
    EXPECT_TRUE(Active(intro->imgBg2));
    runTo(25.9f);
    EXPECT_FALSE(Active(intro->imgBg3));
    runTo(26.1f);
    EXPECT_TRUE(Active(intro->imgBg3));
    runTo(40);
    EXPECT_TRUE(Active(intro->imgBg3));  // the third picture stays until skipped

    ASSERT_TRUE(UITest::Click("btnSkip"));
    bool loadingSeen = false;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            loadingSeen = loadingSeen || Find<LoadingGameScene>();
            return SceneManager::GetActiveScene().name() == locationScene;
        },
        200));
    EXPECT_TRUE(loadingSeen);
    EXPECT_EQ(ZTContext::Slot->LocationId, "UWORLD_START");

    // Back at the title, the slot is listed and selected; continue loads it.
    title = OpenTitle();
    EXPECT_FALSE(ZTContext::Slot);
    EXPECT_TRUE(Active(title->PanelWithSlots1));
    EXPECT_FALSE(Active(title->PanelNoSlots));
    EXPECT_EQ(title->txtHeroName->text(), "Aja");
    EXPECT_TRUE(Active(title->btnContinueAdventure));
    ASSERT_TRUE(UITest::Click("btnContinueAdventure"));
    ASSERT_TRUE(engine.RunUntil([&] { return SceneManager::GetActiveScene().name() == locationScene; }, 300));
    ASSERT_TRUE(ZTContext::Slot);
    const std::string slotFile = SaveSlotInfo::SlotFileName(ZTContext::Slot->SlotId);

    // Delete asks first, then removes the slot and its file.
    title = OpenTitle();
    ASSERT_TRUE(UITest::Click("btnDeleteSlot"));
    Confirm(title->deleteSlotDlg);
    ASSERT_TRUE(engine.RunUntil([&] { return !title->deleteSlotDlg; }, 60));
    EXPECT_TRUE(ZTContext::Slots->SavedSlotsInfos.empty());
    EXPECT_FALSE(StorageEngine::FileExists(ZTConsts::SAVES_FOLDER, slotFile));
    EXPECT_FALSE(Active(title->btnDeleteSlot));
    EXPECT_FALSE(Active(title->btnContinueAdventure));
    EXPECT_TRUE(Active(title->PanelWithSlots1));  // the layout stays until the title is entered again
}

// Guards the first-frame start-up running out of order (the services before the slots, the clean-up first).
TEST_F(TitleTest, StartUpRunsInItsOrder) {
    MainMenuScene* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->StartupSteps,
              (std::vector<std::string>{"base", "InitUI", "InitSlots", "InitAnalytics", "InitAds", "InitRemoteConfig",
                                        "CheckPromptReview", "CleanupMemory"}));
}

// Guards a new version announced from a cached answer, twice, or below the threshold; and a second visit to
// the title signing in and fetching again.
TEST_F(TitleTest, RemoteConfigGate) {
    struct Case {
        const char* file;
        int stored;
        bool box;
        int storedAfter;
        bool yes = false;  // the answer in the box: yes opens the store page
    } cases[] = {
        {R"({"KVL2_VERSION_ANDROID": 10014})", 0, false, 0},
        {R"({"KVL2_VERSION_ANDROID": 10015})", 0, true, 10015},
        {R"({"KVL2_VERSION_ANDROID": 10016})", 10015, true, 10016, true},
        {R"({"KVL2_VERSION_ANDROID": 10015})", 10015, false, 10015},
        {R"({"KVL2_VERSION_ANDROID": 10020, "origin": "cached"})", 0, false, 0},
        {R"({})", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        RemoteConfigService::Reset();
        PlayerServices::Reset();
        WriteRemoteConfig(c.file);
        ZTContext::Settings->NewVersionMessageNumber = c.stored;
        MainMenuScene* title = OpenTitle();
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(engine.RunUntil([] { return RemoteConfigService::FetchCount() == 1; }, 120));
        engine.RunFrames(20);
        EXPECT_EQ(static_cast<bool>(title->newVersionDlg), c.box);
        EXPECT_EQ(ZTContext::Settings->NewVersionMessageNumber, c.storedAfter);
        const std::size_t opened = Application::OpenedURLs().size();
        if (title->newVersionDlg && c.yes) title->newVersionDlg->ButtonConfirmClicked();
        if (title->newVersionDlg && !c.yes) title->newVersionDlg->ButtonCancelClicked();
        engine.RunFrames(30);
        EXPECT_FALSE(title->newVersionDlg);
        EXPECT_EQ(Application::OpenedURLs().size() > opened, c.yes);
    }
    OpenTitle();
    engine.RunFrames(60);
    EXPECT_EQ(RemoteConfigService::FetchCount(), 1);
}

// Guards the review answers stored or sent wrongly ("later" must store nothing, so the prompt can return).
TEST_F(TitleTest, ReviewAnswers) {
    struct Case {
        int result;
        int stored;
        bool storeOpened;
        const char* sent;
    } cases[] = {{2, 1, true, "yes"}, {1, -1, false, "no"}, {0, 0, false, "later"}};
    for (const Case& c : cases) {
        ZTContext::Settings->ReviewAnswer = 0;
        MainMenuScene* title = OpenTitle();
        ASSERT_TRUE(engine.RunUntil([] { return ZTContext::IsAnalyticsInitialized; }, 30));
        const std::size_t opened = Application::OpenedURLs().size();
        title->reviewDlg->Show();
        title->reviewDlg->Close(c.result);
        EXPECT_EQ(ZTContext::Settings->ReviewAnswer, c.stored) << c.result;
        EXPECT_EQ(Application::OpenedURLs().size() > opened, c.storeOpened) << c.result;
        std::ifstream events(AnalyticsService::FilePath());
        std::string line, last;
        while (std::getline(events, line))
            if (line.find("\"ReviewAnswered\"") != std::string::npos) last = line;
        EXPECT_NE(last.find(std::string("\"Answer\":\"") + c.sent + "\""), std::string::npos) << last;
    }
}

// Guards the back key quitting while a dialog of the title is open, or acting twice in one press.
TEST_F(TitleTest, BackKeyIsGatedByTheDialogs) {
    MainMenuScene* title = OpenTitle();
    title->settingsDlg->Show();
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    EXPECT_FALSE(title->exitDlg);
    title->settingsDlg->Close(false);
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    ASSERT_TRUE(title->exitDlg);
    EXPECT_TRUE(title->exitDlg->IsOpen());
    Confirm(title->exitDlg);
    ASSERT_TRUE(engine.RunUntil([&] { return !title->exitDlg; }, 60));
    EXPECT_TRUE(Application::IsQuitRequested());
}

// Guards the title after a cloud restore: the restored slots must be listed (the layout decided anew), the player
// told, and the restore reported.
TEST_F(TitleTest, CloudRestoreRebuildsTheSlotList) {
    MainMenuScene* title = OpenTitle();
    ASSERT_TRUE(engine.RunUntil([] { return ZTContext::IsAnalyticsInitialized; }, 30));
    ASSERT_TRUE(Active(title->PanelNoSlots));
    NewGame(ZTConsts::GameDifficulties::NORMAL, "Restored");  // what the restore has put in the save folder
    title->CloudGamesRestored();
    EXPECT_FALSE(ZTContext::Slot);
    EXPECT_TRUE(Active(title->PanelWithSlots1));
    EXPECT_FALSE(Active(title->PanelNoSlots));
    ASSERT_TRUE(title->selectedSlot);
    EXPECT_EQ(title->txtHeroName->text(), "Restored");
    ASSERT_TRUE(title->baseAlertDlg);
    EXPECT_EQ(title->baseAlertDlg->txtBody->text(), ZRes::GetString("cloudRestoreComplete"));
    std::ifstream events(AnalyticsService::FilePath());
    const std::string all((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("\"cloud_saves_restored\""), std::string::npos);
}

// Guards the back key asking to quit over each of the title's six dialogs.
TEST_F(TitleTest, BackKeyIsIgnoredOverEachDialog) {
    struct Case {
        const char* dialog;
        std::function<void(MainMenuScene&)> open;
    } cases[] = {
        {"settings", [](MainMenuScene& title) { title.settingsDlg->Show(); }},
        {"help", [](MainMenuScene& title) { title.helpDlg->Show(); }},
        {"review", [](MainMenuScene& title) { title.reviewDlg->Show(); }},
        {"delete", [](MainMenuScene& title) { title.DeleteSlotButtonClicked(); }},
        {"new version",
         [this](MainMenuScene&) {
             ZTContext::Settings->NewVersionMessageNumber = 0;
             WriteRemoteConfig(R"({"KVL2_VERSION_ANDROID": 10015})");
             RemoteConfigService::FetchConfigs({}, {});
         }},
        {"exit", [](MainMenuScene& title) { title.ShowExitConfirmDialog(); }},
    };
    NewGame();  // a slot to delete
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        MainMenuScene* title = OpenTitle();
        ASSERT_NE(title, nullptr);
        c.open(*title);
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                return title->settingsDlg->IsOpen() || title->helpDlg->IsOpen() || title->reviewDlg->IsOpen() ||
                       (title->deleteSlotDlg && title->deleteSlotDlg->IsOpen()) ||
                       (title->newVersionDlg && title->newVersionDlg->IsOpen()) ||
                       (title->exitDlg && title->exitDlg->IsOpen());
            },
            60));
        const Ref<ConfirmDialog> exitBefore = title->exitDlg;
        const std::size_t boxes = GameObject::FindObjectsOfType<ConfirmDialog>().size();
        Input::TapKey(KeyCode::Escape);
        engine.RunFrames(3);
        EXPECT_EQ(title->exitDlg.get(), exitBefore.get());
        EXPECT_LE(GameObject::FindObjectsOfType<ConfirmDialog>().size(), boxes);  // no box asks to quit
    }
}

// Guards the difficulty description losing a line or naming another difficulty's values.
TEST_F(TitleTest, DifficultyTexts) {
    const char* suffixes[] = {"normal", "hardcore", "nightmare", "easy"};
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        const std::string text = HeroCreationScene::DifficultyDescription(difficulty);
        const std::string suffix = suffixes[difficulty];
        const std::string expected = ZRes::GetString("gamedifficultydeath") + " <color=#f2d89d><b>" +
                                     ZRes::GetString("gamedifficultydeath_" + suffix) + "</b></color>\n" +
                                     ZRes::GetString("gamedifficultyenemies") + " <color=#f2d89d><b>" +
                                     ZRes::GetString("gamedifficultyenemies_" + suffix) + "</b></color>\n" +
                                     ZRes::GetString("gamedifficultyrevive") + " <color=#f2d89d><b>" +
                                     ZRes::GetString("gamedifficultyrevive_" + suffix) + "</b></color>";
        EXPECT_EQ(text, expected) << difficulty;
    }
    EXPECT_EQ(HeroCreationScene::DifficultyDescription(4), "");
}

// Guards the sex and parts pickers: a sex change must bring a fresh hero of that sex (new random parts) and swap the
// buttons' selected states; randomising must keep the hero and its sex, the pickers showing its parts each time.
TEST_F(TitleTest, SexChangeMakesANewHeroAndRandomisingKeepsIt) {
    SceneManager::LoadScene("HeroCreationScene");
    HeroCreationScene* creation = WaitFor<HeroCreationScene>();
    ASSERT_NE(creation, nullptr);
    struct Case {
        const char* button;
        bool female;
    } cases[] = {{"btnSexFemale", true}, {"btnRandomizeParts", true}, {"btnSexMale", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::shared_ptr<Hero> before = creation->hero;
        ASSERT_TRUE(UITest::Click(c.button));
        const bool randomise = std::string_view(c.button) == "btnRandomizeParts";
        EXPECT_EQ(creation->hero == before, randomise);
        EXPECT_EQ(creation->hero->IsFemale, c.female);
        EXPECT_EQ(creation->PartsPanel->hero, creation->hero);
        // The pickers show the bound hero's parts, one picker per part.
        engine.RunFrames(1);
        const auto pickers = creation->PartsPanel->gameObject().GetComponentsInChildren<HeroCreationPartsItem>(true);
        EXPECT_FALSE(pickers.empty());
        EXPECT_EQ(pickers.size(), creation->hero->HeroParts.size());
        for (const HeroCreationPartsItem* picker : pickers) EXPECT_GE(picker->SelectedPartIndex, 0);
        EXPECT_EQ(Active(creation->btnSexFemaleSelected), c.female);
        EXPECT_EQ(Active(creation->btnSexFemale), !c.female);
        EXPECT_EQ(Active(creation->btnSexMaleSelected), !c.female);
        EXPECT_EQ(Active(creation->btnSexMale), c.female);
    }
}

// Guards the creation stage's camera: it starts at the body framing, a part change moves it to the head keeping
// the model, and a sex change takes it back to the body with a new model in the creation idle.
TEST_F(TitleTest, CreationStageZoomsToTheHeadForPartsAndBackForANewHero) {
    SceneManager::LoadScene("HeroCreationScene");
    HeroCreationScene* creation = WaitFor<HeroCreationScene>();
    ASSERT_NE(creation, nullptr);
    HeroDisplayEnv& stage = *creation->displayEnv;
    ASSERT_TRUE(stage.mainCamera && stage.cameraBodyPosition && stage.cameraHeadPosition && stage.heroDisplay);
    Transform& camera = stage.mainCamera->transform();
    EXPECT_EQ(camera.position(), stage.cameraBodyPosition->position());
    const std::int64_t model = stage.heroDisplay->GetInstanceID();  // a new model may take the freed address
    creation->PartsPanel_HeroPartsChanged();
    engine.RunFor(0.5f);
    EXPECT_EQ(camera.position(), stage.cameraHeadPosition->position());
    EXPECT_EQ(stage.heroDisplay->GetInstanceID(), model);
    ASSERT_TRUE(UITest::Click(creation->hero->IsFemale ? "btnSexMale" : "btnSexFemale"));
    engine.RunFor(0.4f);
    EXPECT_EQ(camera.position(), stage.cameraBodyPosition->position());
    ASSERT_TRUE(stage.heroDisplay);
    EXPECT_NE(stage.heroDisplay->GetInstanceID(), model);
    auto* animator = stage.heroDisplay->GetComponentInChildren<Animator>(true);
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("IdleHeroCreation"));
}

// Guards a blank name (or one of markup only) creating a slot, and the back key with the box open.
TEST_F(TitleTest, BlankNameAlertsAndCreatesNothing) {
    SceneManager::LoadScene("HeroCreationScene");
    HeroCreationScene* creation = WaitFor<HeroCreationScene>();
    for (const char* name : {"   ", "<b></b>"}) {
        creation->txtHeroName->set_text(name);
        creation->ConfirmHeroClicked();
        EXPECT_TRUE(creation->baseAlertDlg) << name;
        EXPECT_FALSE(creation->confirmDlg) << name;
        creation->baseAlertDlg->ButtonConfirmClicked();
        engine.RunFrames(30);
    }
    EXPECT_FALSE(ZTContext::Slot);
}

// Guards the back key leaving hero creation while its confirmation is open, or not returning to the title.
TEST_F(TitleTest, CreationBackKeyReturnsToTheTitleUnlessTheBoxIsOpen) {
    OpenTitle();
    ASSERT_TRUE(UITest::Click("PanelNoSlots/btnNewAdventure"));
    HeroCreationScene* creation = WaitFor<HeroCreationScene>();
    ASSERT_NE(creation, nullptr);
    creation->ConfirmHeroClicked();
    ASSERT_TRUE(engine.RunUntil([&] { return creation->confirmDlg && creation->confirmDlg->IsOpen(); }, 60));
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(40);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "HeroCreationScene");
    creation->confirmDlg->ButtonCancelClicked();
    ASSERT_TRUE(engine.RunUntil([&] { return !creation->confirmDlg; }, 60));
    Input::TapKey(KeyCode::Escape);
    EXPECT_NE(WaitFor<MainMenuScene>(), nullptr);
    EXPECT_FALSE(ZTContext::Slot);
}

// Guards the skip that should bring the next picture at once, and the skip in a fade passing over one picture.
TEST_F(TitleTest, IntroSkips) {
    SceneManager::LoadScene("IntroScene");
    IntroScene* intro = WaitFor<IntroScene>();
    float start = Time::time();
    intro->BtnSkipClicked();
    engine.RunUntil([&] { return Time::time() - start >= 1.0f; }, 100);
    EXPECT_FALSE(intro->imgBg2->gameObject().activeSelf());
    engine.RunUntil([&] { return Time::time() - start >= 1.2f; }, 100);
    EXPECT_TRUE(intro->imgBg2->gameObject().activeSelf());

    SceneManager::LoadScene("IntroScene");
    intro = WaitFor<IntroScene>();
    start = Time::time();
    engine.RunUntil([&] { return Time::time() - start >= 12.3f; }, 1000);  // inside the fade to picture 2
    ASSERT_EQ(intro->stepNumber, 2);
    intro->BtnSkipClicked();
    engine.RunUntil([&] { return Time::time() - start >= 13.6f; }, 100);
    EXPECT_EQ(intro->stepNumber, 3);
    EXPECT_TRUE(intro->imgBg3->gameObject().activeSelf());
    EXPECT_FALSE(intro->imgBg2->gameObject().activeSelf());  // picture 2 was passed over
}

// Guards the about screen: a link that opens another page (or none), credits left empty, and a back key that does
// not return to the title it came from.
TEST_F(TitleTest, AboutRecordsItsLinksAndReturns) {
    OpenTitle();
    ASSERT_TRUE(UITest::Click("btnInfo"));
    AboutScene* about = WaitFor<AboutScene>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->txtInfo->text(), ZRes::GetString("infoCreditsText"));
    struct Case {
        const char* button;
        std::string_view url;
    } cases[] = {{"btnFacebook", AboutScene::FacebookUrl},
                 {"btnTwitter", AboutScene::TwitterUrl},
                 {"btnWeb", AboutScene::WebUrl},
                 {"btnInstagram", AboutScene::InstagramUrl}};
    for (const Case& c : cases) {
        ASSERT_TRUE(UITest::Click(c.button)) << c.button;
        ASSERT_FALSE(Application::OpenedURLs().empty());
        EXPECT_EQ(Application::OpenedURLs().back(), c.url) << c.button;
    }
    Input::TapKey(KeyCode::Escape);
    EXPECT_NE(WaitFor<MainMenuScene>(), nullptr);
}

// Guards a slot id that is not a GUID reaching a file name on delete, whether asked directly or read from the index.
TEST_F(TitleTest, NonGuidSlotIdIsRefused) {
    const std::filesystem::path victim = folder_ / "victim.ztss";
    std::ofstream(victim) << "keep";
    ZTContext::DeleteGameSlot("../victim");
    ZTContext::DeleteGameSlot(std::string(36, 'a'));
    EXPECT_TRUE(std::filesystem::exists(victim));
    EXPECT_TRUE(Logged("is not a GUID"));

    // The same id read from the slot index: the title lists nothing to continue or delete, and the file stays.
    NewGame();
    ASSERT_FALSE(ZTContext::Slots->SavedSlotsInfos.empty());
    // Without its own slot file, which would be listed again under its real id.
    std::filesystem::remove(SaveFolder() /
                            SaveSlotInfo::SlotFileName(ZTContext::Slots->SavedSlotsInfos.front()->SlotId));
    ZTContext::Slots->SavedSlotsInfos.front()->SlotId = "../victim";
    ZTContext::Slots->Save();
    ZTContext::Slot.reset();
    MainMenuScene* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(Active(title->PanelNoSlots));
    EXPECT_FALSE(title->selectedSlot);
    EXPECT_FALSE(UITest::Click("btnDeleteSlot"));
    EXPECT_FALSE(UITest::Click("btnContinueAdventure"));
    EXPECT_TRUE(Logged("dropped an entry whose slot id is not a GUID"));
    EXPECT_TRUE(std::filesystem::exists(victim));
    EXPECT_EQ(std::ifstream(victim).rdbuf()->sgetc(), 'k');
}

// A shell loaded over a plain scene, as a location loads it.
class ShellTest : public TitleTest {
protected:
    template <typename T>
    T* OpenShell(const char* name, const std::function<void()>& beforeOpening = {}) {
        NewGame();
        if (beforeOpening) beforeOpening();
        SceneRegistry::Register("ShellHostStandIn", -1, [](Scene&) { GameObject::Create("Host"); });
        SceneManager::LoadScene("ShellHostStandIn");
        engine.RunFrames(1);
        SceneManager::LoadScene(name, LoadSceneMode::Additive);
        return WaitFor<T>();
    }
    void Back() {
        Input::TapKey(KeyCode::Escape);
        engine.RunFrames(20);
    }
    // The help highlight a screen shows: its text, the widget it points at and whether a tap dismisses it.
    struct Shown {
        std::string text;
        Rect hole;
        bool dismissOnTap = false;
    };
    static std::optional<Shown> HelpShown(Component& screen) {
        GameHelpManager* help = screen.GetComponentInChildren<GameHelpManager>(true);
        if (!help || !help->Highlight || !help->Highlight->IsActive()) return std::nullopt;
        const UIHighlightOverlay& overlay = *help->Highlight;
        auto* text = help->CanvasHighlight->GetComponentInChildren<Text>(true);
        return Shown{
            text ? text->text() : std::string(),
            Rect(overlay.left, overlay.bottom, static_cast<float>(Screen::width()) - overlay.right - overlay.left,
                 static_cast<float>(Screen::height()) - overlay.top - overlay.bottom),
            overlay.options().dismissOnClick};
    }
    // Expects the highlight of the help text key on the target.
    static void ExpectHelp(Component& screen, const char* key, RectTransform* target, bool dismissOnTap) {
        SCOPED_TRACE(key);
        std::optional<Shown> shown = HelpShown(screen);
        ASSERT_TRUE(shown);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(shown->text, ZHelpRes::GetString(key));
        const Rect expected = target->worldRect();
        EXPECT_NEAR(shown->hole.xMin(), expected.xMin(), 0.01f);
        EXPECT_NEAR(shown->hole.yMin(), expected.yMin(), 0.01f);
        EXPECT_NEAR(shown->hole.xMax(), expected.xMax(), 0.01f);
        EXPECT_NEAR(shown->hole.yMax(), expected.yMax(), 0.01f);
        EXPECT_EQ(shown->dismissOnTap, dismissOnTap);
    }
    static void DismissHelp(Component& screen) {
        screen.GetComponentInChildren<GameHelpManager>(true)->Highlight->Dismiss();
    }
};

// Guards the bot against a shop or hero screen left open over the location: the auto-play hook leaves each by
// its exit, and the screen's scene goes.
TEST_F(ShellTest, TheBotLeavesTheShopAndTheHeroScreen) {
    for (const char* name : {"ShopScene", "HeroManagementScene"}) {
        SCOPED_TRACE(name);
        ShellScene* shell = name == std::string("ShopScene") ? static_cast<ShellScene*>(OpenShell<ShopScene>(name))
                                                             : OpenShell<HeroManagementScene>(name);
        ASSERT_NE(shell, nullptr);
        Ref<ShellScene> alive(shell);
        AutoPlayHook& hook = AutoPlayHook::Install();
        ASSERT_TRUE(engine.RunUntil([&] { return !alive; }, 300));
        EXPECT_EQ(SceneManager::GetSceneByName(name), nullptr);
        EXPECT_NE(GameObject::Find("Host"), nullptr);
        DestroyImmediate(&hook.gameObject());
        ZTContext::X = nullptr;
    }
}

// Guards the shop's back key: enchant must land on upgrades without a reload, a sub-tab on the first tab,
// the first tab must leave; and a tab's open dialog keeps the key.
TEST_F(ShellTest, ShopBackKeyTable) {
    ShopScene* shop = OpenShell<ShopScene>("ShopScene");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(ZTContext::Slot->MerchantType, ZTConsts::MerchantTypes::Underworld1);
    ASSERT_TRUE(shop->merchant);
    EXPECT_EQ(shop->txtTitle->text(), ZRes::GetString("shopTitle"));

    shop->SwitchTab(ShopTabs::Upgrades);
    engine.RunFrames(20);
    ShopUpgradesPanel& upgrades = *shop->upgradesPanel;
    const int upgradeLoads = upgrades.LoadCount;
    const auto card = upgrades.selectedEquipment;
    ASSERT_TRUE(card);
    shop->OpenEquipmentEnchant(card);
    engine.RunFrames(20);
    ASSERT_EQ(shop->currentTab, ShopTabs::EquipmentEnchant);
    // The enchant confirmation keeps the key.
    ShopEquipmentEnchantPanel& enchant = *shop->equipmentEnchantPanel;
    auto gem = std::make_shared<EquipmentAffix>();
    gem->Level = 1;
    ZTContext::Slot->PlayerGold = 5000;
    enchant.EnchantPanel_ButtonEnchantClicked(card, gem);
    Ref<ConfirmDialog> box = enchant.enchantConfirmWindow;
    ASSERT_TRUE(engine.RunUntil([&] { return box && box->IsOpen(); }, 60));
    Back();
    EXPECT_EQ(shop->currentTab, ShopTabs::EquipmentEnchant);
    box->ButtonCancelClicked();
    ASSERT_TRUE(engine.RunUntil([&] { return !enchant.IsDialogOpen(); }, 60));
    // Back on upgrades the stage shows the tab's card again, without a reload.
    upgrades.equipmentDisplayEnv->SetEquipment(nullptr, false, false);
    Back();
    EXPECT_EQ(shop->currentTab, ShopTabs::Upgrades);
    EXPECT_EQ(upgrades.LoadCount, upgradeLoads);
    EXPECT_EQ(upgrades.equipmentDisplayEnv->Equipment, card);
    EXPECT_EQ(upgrades.equipmentDetailsPanel->Equipment, card);
    EXPECT_TRUE(Active(shop->upgradesPanel));
    EXPECT_TRUE(Active(shop->equipmentDisplay));
    Back();
    EXPECT_EQ(shop->currentTab, ShopTabs::Main);
    Ref<ShopScene> alive(shop);
    Back();
    engine.RunFrames(30);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SceneManager::GetSceneByName("ShopScene"), nullptr);
    EXPECT_NE(GameObject::Find("Host"), nullptr);
}

// Guards the shop's way to the store when resources run short: yes must open the store with the shop's own purchase
// handler, and a purchase credited on the equipment tab must refresh that list and animate all three counters.
TEST_F(ShellTest, ShopOpensTheStoreAndRefreshesAfterAPurchase) {
    ShopScene* shop = OpenShell<ShopScene>("ShopScene");
    ASSERT_NE(shop, nullptr);
    shop->SwitchTab(ShopTabs::Equipment);
    engine.RunFrames(20);
    ASSERT_EQ(shop->currentTab, ShopTabs::Equipment);
    for (bool yes : {false, true}) {
        shop->ShowIAPConfirmDialog();
        Ref<ConfirmDialog> box = shop->baseConfirmDlg;
        ASSERT_TRUE(engine.RunUntil([&] { return box && box->IsOpen(); }, 60));
        if (yes)
            box->ButtonConfirmClicked();
        else
            box->ButtonCancelClicked();
        ASSERT_TRUE(engine.RunUntil([&] { return !shop->baseConfirmDlg; }, 60)) << yes;
        EXPECT_EQ(static_cast<bool>(shop->iapDlg), yes);
    }
    ASSERT_TRUE(shop->iapDlg);
    EXPECT_TRUE(shop->iapDlg->IsOpen());
    // The dialog raises its purchase event once a pack is credited: the shop's own handler hears it, and the
    // cards the player could not pay for are re-read as affordable.
    EquipmentListPanel& list = *shop->equipmentPanel->equipmentListPanel;
    ASSERT_FALSE(list.itemsIcons.empty());
    for (const auto& icon : list.itemsIcons) icon->set_IsGrayed(true);
    ZTContext::Slot->PlayerGold = ZTContext::Slot->PlayerKelvars = 10'000'000;
    ZTContext::AddPlayerGems(10'000'000, false);
    shop->iapDlg->OnMarketplaceItemPurchased.Invoke();
    for (const auto& icon : list.itemsIcons) EXPECT_FALSE(icon->IsGrayed());
    // Each counter pulses once.
    for (Text* counter : {shop->playerGoldKelvarsPanel->txtGold.get(), shop->playerGoldKelvarsPanel->txtKelvars.get(),
                          shop->playerGoldKelvarsPanel->txtGems.get()}) {
        ASSERT_TRUE(counter);
        EXPECT_GT(Tween::Kill(counter->rectTransform()), 0);
    }
}

// Guards the tab tables of both shells: each tab must show its own panel alone, exactly its preview stages and its
// title, reached through the buttons that lead to it where the first tab has one.
TEST_F(ShellTest, TabsShowTheirPanelStagesAndTitle) {
    // Opens the tab (by its button on the first tab, if it has one), checks what shows, and goes back by the key.
    auto visit = [this](auto& shell, auto tab, Event<>* button, int tabCount, const std::vector<GameObject*>& stages,
                        const std::vector<GameObject*>& shown, const char* key) {
        SCOPED_TRACE(key);
        const auto first = decltype(tab){};
        if (button)
            button->Invoke();
        else
            shell.SwitchTab(tab);
        engine.RunFrames(20);
        EXPECT_EQ(shell.currentTab, tab);
        for (int i = 0; i < tabCount; ++i)
            EXPECT_EQ(shell.PanelOf(static_cast<decltype(tab)>(i))->gameObject().activeSelf(),
                      i == static_cast<int>(tab))
                << "panel " << i;
        for (GameObject* stage : stages)
            EXPECT_EQ(stage->activeSelf(), std::ranges::find(shown, stage) != shown.end()) << stage->name();
        EXPECT_EQ(shell.txtTitle->text(), ZRes::GetString(key));
        if (!button) return;
        Back();
        ASSERT_EQ(shell.currentTab, first);
    };

    HeroManagementScene* hm = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(hm, nullptr);
    using H = HeroesManagementTabs;
    GameObject* hero = hm->hollowDisplay.get();
    GameObject* background = hm->bgOnlyDisplay.get();
    const std::vector<GameObject*> heroStages = {hero, background, hm->alliesDisplay.get(), hm->consumableDisplay.get(),
                                                 hm->guiCamera.get()};
    ManagePlayerHeroPanel& heroTab = *hm->playerHeroPanel;
    struct HeroCase {
        H tab;
        Event<>* button;
        std::vector<GameObject*> shown;
        const char* title;
    } heroCases[] = {
        {H::HeroStats, &heroTab.OnButtonHeroStatsClicked, {hero}, "heroManageStats"},
        {H::HeroEquipment, &heroTab.OnButtonHeroEquipmentClicked, {hero}, "heroManageEquipment"},
        {H::HeroSpells, &heroTab.OnButtonHeroSpellsClicked, {background}, "heroManageSpells"},
        {H::Allies, &heroTab.OnButtonHollowsClicked, {hm->alliesDisplay.get()}, "heroManageAllies"},
        {H::Consumables, &heroTab.OnButtonInventoryClicked, {hm->consumableDisplay.get()}, "heroManageConsumables"},
        {H::Quests, &heroTab.OnButtonQuestsClicked, {background, hm->guiCamera.get()}, "heroManageQuests"},
        {H::PlayerHero, nullptr, {hero}, "heroManageHero"},
    };
    for (const HeroCase& c : heroCases) visit(*hm, c.tab, c.button, 7, heroStages, c.shown, c.title);

    ShopScene* shop = OpenShell<ShopScene>("ShopScene");
    ASSERT_NE(shop, nullptr);
    using S = ShopTabs;
    GameObject* equipment = shop->equipmentDisplay.get();
    const std::vector<GameObject*> shopStages = {
        shop->merchantDisplay.get(), shop->allyDisplayEnv.get(),    equipment,
        shop->vehicleDisplay.get(),  shop->consumableDisplay.get(), shop->respecDisplay.get()};
    ShopMainPanel& mainTab = *shop->mainPanel;
    struct ShopCase {
        S tab;
        Event<>* button;
        GameObject* shown;
        const char* title;
    } shopCases[] = {
        {S::Allies, &mainTab.OnButtonAlliesClicked, shop->allyDisplayEnv.get(), "heroManageAllies"},
        {S::Equipment, &mainTab.OnButtonEquipmentClicked, equipment, "heroManageEquipment"},
        {S::Vehicles, &mainTab.OnButtonVehiclesClicked, shop->vehicleDisplay.get(), "heroManageVehicles"},
        {S::Consumables, &mainTab.OnButtonConsumablesClicked, shop->consumableDisplay.get(), "showConsumables"},
        {S::Upgrades, &mainTab.OnButtonUpgradesClicked, equipment, "heroManageUpgrades"},
        {S::Respec, &mainTab.OnButtonRespecClicked, shop->respecDisplay.get(), "heroManageRespec"},
        {S::EquipmentEnchant, nullptr, equipment, "heroManageEquipmentEnchant"},
        {S::Main, nullptr, shop->merchantDisplay.get(), "shopTitle"},
    };
    for (const ShopCase& c : shopCases) visit(*shop, c.tab, c.button, 8, shopStages, {c.shown}, c.title);
}

// Guards the hand-back: leaving a shell must give control back to the location scene under it (which shows itself
// again and clears the shell's help flag), not only unload the shell.
TEST_F(ShellTest, LeavingAShellHandsBackToTheLocation) {
    struct Case {
        const char* shell;
        bool* helpFlag;
    } cases[] = {{"HeroManagementScene", &ZTContext::GameHelpLevelUp},
                 {"ShopScene", &ZTContext::GameHelpShopCompanions}};
    NewGame();
    SceneRegistry::Register("LocationHostStandIn", -1,
                            [](Scene&) { GameObject::Create("GameScene").AddComponent<GameScene>(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shell);
        SceneManager::LoadScene("LocationHostStandIn");
        engine.RunFrames(2);
        ASSERT_TRUE(GameScene::Instance);
        *c.helpFlag = true;
        GameScene::Instance->gameObject().SetActive(false);  // hidden under the shell, as the location opens it
        SceneManager::LoadScene(c.shell, LoadSceneMode::Additive);
        engine.RunFrames(30);
        ASSERT_NE(SceneManager::GetSceneByName(c.shell), nullptr);
        Input::TapKey(KeyCode::Escape);
        engine.RunFor(1.5f);
        EXPECT_EQ(SceneManager::GetSceneByName(c.shell), nullptr);
        EXPECT_FALSE(*c.helpFlag);
        ASSERT_TRUE(GameScene::Instance);
        EXPECT_TRUE(GameScene::Instance->gameObject().activeSelf());
    }
}

// Guards the shop's companion help: the allies button pointed at on opening, then on the allies tab the class list,
// the ally list and the purchase button, each after the last is tapped away, and only once a visit.
TEST_F(ShellTest, ShopCompanionHelpWalksItsThreeSteps) {
    Screen::SetResolution(1920, 1080);
    ZTContext::GameHelpShopCompanions = true;
    // The allies button is pointed at only when it can be pressed: an enemy has been unlocked for hire.
    ShopScene* shop = OpenShell<ShopScene>(
        "ShopScene", [] { ZTContext::Slot->UnlockedEnemies.push_back(std::make_shared<UnlockedEnemy>()); });
    ASSERT_NE(shop, nullptr);
    engine.RunFor(0.2f);
    ExpectHelp(*shop, "help_companions2", dynamic_cast<RectTransform*>(&shop->mainPanel->btnHollows->transform()),
               false);

    shop->SwitchTab(ShopTabs::Allies);
    engine.RunFor(0.5f);
    ExpectHelp(*shop, "help_companions3",
               dynamic_cast<RectTransform*>(&shop->alliesPanel->classesListPanel->transform()), true);
    DismissHelp(*shop);
    engine.RunFor(0.2f);
    ExpectHelp(*shop, "help_companions4", dynamic_cast<RectTransform*>(&shop->alliesPanel->allyListPanel->transform()),
               true);
    DismissHelp(*shop);
    engine.RunFor(0.2f);
    ExpectHelp(*shop, "help_companions5", shop->alliesPanel->GetBtnPurchaseTransform(), true);
    DismissHelp(*shop);
    engine.RunFor(0.2f);
    EXPECT_FALSE(HelpShown(*shop));

    Back();
    shop->SwitchTab(ShopTabs::Allies);
    engine.RunFor(0.5f);
    EXPECT_FALSE(HelpShown(*shop));
}

// Guards the level-up help of hero management: the hero button pointed at on opening, the left menu's hero entry once
// a visit, and no highlight left over the location after the shell has gone.
TEST_F(ShellTest, HeroManagementLevelUpHelp) {
    Screen::SetResolution(1920, 1080);
    ZTContext::GameHelpLevelUp = true;
    HeroManagementScene* shell = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(shell, nullptr);
    engine.RunFor(0.2f);
    ExpectHelp(*shell, "help_levelup2", dynamic_cast<RectTransform*>(&shell->playerHeroPanel->btnHero->transform()),
               false);
    shell->ShowHelpLevelUpPlayerHero();
    engine.RunFor(0.2f);
    ExpectHelp(*shell, "help_levelup3", shell->playerHeroPanel->leftMenuHero.get(), true);
    DismissHelp(*shell);
    shell->ShowHelpLevelUpPlayerHero();
    engine.RunFor(0.2f);
    EXPECT_FALSE(HelpShown(*shell));

    shell->ShowHighlightHelp(&shell->playerHeroPanel->btnHero->transform(), "left over", false, nullptr, 0);
    engine.RunFrames(2);
    Back();
    engine.RunFor(1);
    EXPECT_TRUE(GameObject::FindObjectsOfType<GameHelpManager>(true).empty());
    EXPECT_EQ(SceneManager::GetSceneByName("HeroManagementScene"), nullptr);
}

// Guards the hero-management back key: a sub-tab returns to the hero tab, the hero tab leaves.
TEST_F(ShellTest, HeroManagementBackKeyTable) {
    HeroManagementScene* shell = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(shell, nullptr);
    shell->playerHeroPanel->OnButtonHeroSpellsClicked.Invoke();
    engine.RunFrames(20);
    EXPECT_EQ(shell->currentTab, HeroesManagementTabs::HeroSpells);
    EXPECT_TRUE(Active(shell->bgOnlyDisplay));
    EXPECT_FALSE(Active(shell->hollowDisplay));
    EXPECT_EQ(shell->txtTitle->text(), ZRes::GetString("heroManageSpells"));
    Back();
    EXPECT_EQ(shell->currentTab, HeroesManagementTabs::PlayerHero);
    EXPECT_TRUE(Active(shell->hollowDisplay));
    Ref<HeroManagementScene> alive(shell);
    Back();
    engine.RunFrames(30);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SceneManager::GetSceneByName("HeroManagementScene"), nullptr);
}

// Guards the back key over the hero sheet's rename dialog: it must not leave the scene while the dialog is open.
TEST_F(ShellTest, HeroManagementBackKeyWaitsForTheRenameDialog) {
    HeroManagementScene* shell = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(shell, nullptr);
    engine.RunFrames(20);
    HeroDetailsPanel& sheet = *shell->playerHeroPanel->playerHeroDetailsPanel;
    EXPECT_EQ(sheet.txtHeroName->text(), ZTContext::Hero()->HeroName);
    sheet.ButtonEditCharNameClicked();
    engine.RunFrames(30);
    ASSERT_TRUE(shell->playerHeroPanel->IsDialogOpen());
    Ref<HeroManagementScene> alive(shell);
    Back();
    EXPECT_TRUE(alive);
    sheet.editNameDialog->ButtonCancelClicked();
    engine.RunFrames(30);
    EXPECT_FALSE(shell->playerHeroPanel->IsDialogOpen());
    Back();
    engine.RunFrames(30);
    EXPECT_FALSE(alive);
}

// Guards the hero tab's main menu: warnings only for the points left, buttons disabled without allies or
// consumables, the spawn effect after spent points, and slides that never leave both columns on screen.
TEST_F(ShellTest, HeroManagementMainMenuWarningsButtonsAndSlides) {
    HeroManagementScene* hm = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(hm, nullptr);
    ManagePlayerHeroPanel& menu = *hm->playerHeroPanel;
    ZTContext::Hero()->AvailableStatsPoints = 2;
    ZTContext::Hero()->AvailableSpellPoints = 0;
    ZTContext::Slot->Items.clear();
    ZTContext::Slot->Allies.clear();
    ASSERT_TRUE(menu.heroDisplayEnv);
    ASSERT_TRUE(menu.heroDisplayEnv->spawnParticles);
    menu.LoadData(false);
    EXPECT_FALSE(menu.heroDisplayEnv->spawnParticles->activeSelf());
    menu.LoadData(true);
    EXPECT_TRUE(menu.heroDisplayEnv->spawnParticles->activeSelf());
    EXPECT_EQ(menu.heroDisplayEnv->ShownHero(), ZTContext::Hero());
    EXPECT_TRUE(menu.txtWarnAvailablePoints->gameObject().activeSelf());
    EXPECT_TRUE(menu.txtWarnAvailableStatsPoints->gameObject().activeSelf());
    EXPECT_FALSE(menu.txtWarnAvailableSpellPoints->gameObject().activeSelf());
    EXPECT_TRUE(menu.btnHero->IsEnabled);
    EXPECT_FALSE(menu.btnHollows->IsEnabled);
    EXPECT_FALSE(menu.btnInventory->IsEnabled);
    EXPECT_TRUE(menu.btnQuests->IsEnabled);

    RectTransform& main = *menu.leftMenuMain;
    RectTransform& hero = *menu.leftMenuHero;
    // Back while the main column shows does nothing.
    ASSERT_TRUE(UITest::Click(*menu.btnHeroBack->BtnEnabled));
    engine.RunFor(0.4f);
    EXPECT_FLOAT_EQ(main.localPosition().x, 0);
    EXPECT_FLOAT_EQ(hero.localPosition().x, -450);

    // The hero button pressed twice slides once: the main column out within 0.1 s, the hero column in after.
    ASSERT_TRUE(UITest::Click(*menu.btnHero->BtnEnabled));
    engine.RunFrames(1);
    ASSERT_TRUE(UITest::Click(*menu.btnHero->BtnEnabled));
    EXPECT_LT(main.localPosition().x, 0);
    EXPECT_GT(main.localPosition().x, -450);
    engine.RunFor(0.1f);
    EXPECT_FLOAT_EQ(main.localPosition().x, -450);
    engine.RunFor(0.3f);
    EXPECT_FLOAT_EQ(hero.localPosition().x, 0);
    EXPECT_TRUE(menu.isShowingHeroMenu);

    // Back, then the hero button during the slide out, then back during the slide in: the last press wins.
    ASSERT_TRUE(UITest::Click(*menu.btnHeroBack->BtnEnabled));
    engine.RunFrames(2);
    ASSERT_TRUE(UITest::Click(*menu.btnHero->BtnEnabled));
    engine.RunFrames(2);
    ASSERT_TRUE(UITest::Click(*menu.btnHeroBack->BtnEnabled));
    engine.RunFor(0.5f);
    EXPECT_FALSE(menu.isShowingHeroMenu);
    EXPECT_FLOAT_EQ(main.localPosition().x, 0);
    EXPECT_FLOAT_EQ(hero.localPosition().x, -450);

    int stats = 0;
    menu.OnButtonHeroStatsClicked += [&] { ++stats; };
    ASSERT_TRUE(UITest::Click(*menu.btnHeroStats->BtnEnabled));
    EXPECT_EQ(stats, 1);
}

// Guards the counters: thousands grouped, zero shown as "0", and a pulse to 1.2 and back within 0.25 s that runs
// with the game paused.
TEST_F(ShellTest, CountersGroupThousandsAndPulseOnUnscaledTime) {
    HeroManagementScene* hm = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(hm, nullptr);
    ZTContext::Slot->PlayerGold = 1234567;
    ZTContext::Slot->PlayerKelvars = 0;
    Time::set_timeScale(0);
    hm->UpdateCurrentGold(true, false, false);
    PlayerGoldKelvarsPanel& counters = *hm->playerGoldKelvarsPanel;
    EXPECT_EQ(counters.txtGold->text(), "1,234,567");
    EXPECT_EQ(counters.txtKelvars->text(), "0");
    float peak = 0;
    for (int frame = 0; frame < 12; ++frame) {
        engine.RunFrames(1);
        peak = std::max(peak, counters.txtGold->rectTransform().localScale().x);
        EXPECT_FLOAT_EQ(counters.txtKelvars->rectTransform().localScale().x, 1);
    }
    Time::set_timeScale(1);
    EXPECT_GT(peak, 1.1f);
    EXPECT_LE(peak, 1.2f + 1e-4f);
    EXPECT_FLOAT_EQ(counters.txtGold->rectTransform().localScale().x, 1);
}

// Guards the inventory tab: consumables all of one category show a single category, selected, and the first card
// in the details and on the item stage.
TEST_F(ShellTest, InventoryTabOpensOnTheFirstCardOfItsOnlyCategory) {
    HeroManagementScene* hm = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(hm, nullptr);
    ZTContext::Slot->Items.clear();
    ZTContext::Slot->AddConsumableItem(std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionMP01), 1);
    ZTContext::Slot->AddConsumableItem(std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionHP01), 2);
    const auto held = CardsHelper::GetInventoryConsumables();
    ASSERT_EQ(held.size(), 2u);
    ASSERT_EQ(held[0]->ItemCategory, held[1]->ItemCategory);

    hm->playerHeroPanel->OnButtonInventoryClicked.Invoke();
    ASSERT_TRUE(engine.RunUntil([&] { return hm->currentTab == HeroesManagementTabs::Consumables; }, 60));
    engine.RunFrames(2);
    ManageConsumablesPanel& tab = *hm->consumablesPanel;
    ASSERT_TRUE(tab.categoriesListPanel && tab.consumableDetailsPanel && tab.consumableDisplayEnv);
    EXPECT_EQ(tab.categoriesListPanel->items.size(), 1u);
    EXPECT_EQ(tab.categoriesListPanel->GetSelectedIndex(), 0);
    EXPECT_EQ(tab.consumableListPanel->items.size(), 2u);
    EXPECT_EQ(tab.consumableDetailsPanel->Consumable, held[0]);
    EXPECT_EQ(tab.consumableDisplayEnv->Consumable, held[0]);
    EXPECT_TRUE(tab.consumableDisplayEnv->consumableContainer->gameObject().activeSelf());
    EXPECT_FALSE(tab.IsDialogOpen());
}

// Guards the equipment tab: it opens on the weapon slot, a two-handed weapon takes the Shield slot away, a firearm
// reopens the tab on its slot with the hero holding it and the spawn effect, an unequip of body armour changes
// nothing, and back with the compare window open closes it and leaves the tab in the same press.
TEST_F(ShellTest, EquipmentTabEquipsAndUnequipsOnItsSlots) {
    HeroManagementScene* hm = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(hm, nullptr);
    using T = ZTConsts::EquipCardTypes;
    using Cat = ZTConsts::EquipCategories;
    auto own = [](T type) {
        auto card = std::make_shared<GameCardEquipment>(type);
        card->AssignedCardId = std::to_string(static_cast<int>(type)) + "-card";
        ZTContext::Slot->Equipments.push_back(card);
        return card;
    };
    auto axe = own(T::FantasyAxe2H);
    auto pistol = own(T::ModernPistol);
    auto armour = own(T::BodyHeavy);
    own(T::FantasyShield);
    // A worn firearm keeps the Firearm slot listed.
    auto oldPistol = own(T::ModernPistol);
    oldPistol->AssignedCardId = "old-pistol";
    ZTContext::Hero()->EquipItem(oldPistol, true);

    hm->playerHeroPanel->OnButtonHeroEquipmentClicked.Invoke();
    ASSERT_TRUE(engine.RunUntil([&] { return hm->currentTab == HeroesManagementTabs::HeroEquipment; }, 60));
    engine.RunFrames(2);
    ManageHeroEquipmentPanel& tab = *hm->heroEquipmentPanel;
    auto slots = [&] {
        std::vector<Cat> shown;
        for (const auto& category : tab.categories) shown.push_back(category->Category);
        return shown;
    };
    ASSERT_TRUE(tab.selectedCategory);
    EXPECT_EQ(tab.selectedCategory->Category, Cat::Weapon);
    ASSERT_TRUE(tab.heroDisplayEnv);

    ZTContext::Settings->IsSoundOn = true;
    auto played = [&](const char* clip) {
        return hm->sfx && hm->sfx->isPlaying() && hm->sfx->clip() == Resources::Load<AudioClip>(clip);
    };
    tab.EquipmentDetailsPanel_OnButtonEquipClicked(axe);
    EXPECT_EQ(ZTContext::Hero()->GetCurrentEquipment(Cat::Weapon), axe);
    EXPECT_TRUE(played("Sounds/Sfx/Scenes/EquipWeapon"));
    const auto withAxe = slots();
    EXPECT_EQ(std::count(withAxe.begin(), withAxe.end(), Cat::Shield), 0);
    EXPECT_EQ(tab.selectedEquipment, axe);

    ASSERT_NE(std::find(withAxe.begin(), withAxe.end(), Cat::Firearm), withAxe.end());
    tab.categoriesListPanel->SelectItemAtIndex(
        static_cast<int>(std::find(withAxe.begin(), withAxe.end(), Cat::Firearm) - withAxe.begin()));
    tab.EquipmentDetailsPanel_OnButtonEquipClicked(pistol);
    EXPECT_EQ(ZTContext::Hero()->GetCurrentEquipment(Cat::Firearm), pistol);
    EXPECT_EQ(tab.selectedCategory->Category, Cat::Firearm);
    ASSERT_TRUE(tab.heroDisplayEnv->heroDisplay);
    EXPECT_TRUE(tab.heroDisplayEnv->heroDisplay->displayFiream);
    EXPECT_TRUE(tab.heroDisplayEnv->spawnParticles->activeSelf());
    EXPECT_TRUE(tab.heroDisplayEnv->spawnSfx->isPlaying());

    hm->sfx->Stop();
    ZTContext::Hero()->EquipItem(armour, true);
    const auto before = slots();
    tab.EquipmentDetailsPanel_OnButtonUnEquipClicked(armour);
    EXPECT_EQ(ZTContext::Hero()->GetCurrentEquipment(Cat::Body), armour);
    EXPECT_EQ(slots(), before);
    EXPECT_FALSE(hm->sfx->isPlaying());
    tab.EquipmentDetailsPanel_OnButtonUnEquipClicked(pistol);
    EXPECT_NE(ZTContext::Hero()->GetCurrentEquipment(Cat::Firearm), pistol);
    EXPECT_TRUE(played("Sounds/Sfx/Scenes/UnequipWeapon"));

    tab.equipmentDetailsPanel->OpenCompareWindow();
    engine.RunFrames(10);
    Back();
    EXPECT_FALSE(tab.equipmentDetailsPanel->isCompareOpen);
    EXPECT_EQ(hm->currentTab, HeroesManagementTabs::PlayerHero);
}

// Guards the slot the equipment tab opens on: the weapon slot when weapons are owned, else the first slot with
// any card, else the first slot.
TEST_F(ShellTest, EquipmentTabOpensOnTheWeaponsElseTheFirstSlotWithCards) {
    using Cat = ZTConsts::EquipCategories;
    struct Case {
        const char* label;
        std::vector<ZTConsts::EquipCardTypes> owned;
        bool firstSlot;  // else the slot of the first card owned
    };
    const Case cases[] = {
        {"weapons", {ZTConsts::EquipCardTypes::FantasyShield, ZTConsts::EquipCardTypes::FantasyAxe2H}, false},
        {"body armour only", {ZTConsts::EquipCardTypes::BodyHeavy}, false},
        {"nothing", {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HeroManagementScene* hm = OpenShell<HeroManagementScene>("HeroManagementScene");
        ASSERT_NE(hm, nullptr);
        auto hero = ZTContext::Hero();
        ZTContext::Slot->Equipments.clear();
        hero->EquipmentSlots->Clear();
        std::shared_ptr<GameCardEquipment> last;
        for (auto type : c.owned) {
            last = std::make_shared<GameCardEquipment>(type);
            last->AssignedCardId = std::to_string(static_cast<int>(type)) + "-card";
            ZTContext::Slot->Equipments.push_back(last);
        }
        hm->SwitchTab(HeroesManagementTabs::HeroEquipment);
        ASSERT_TRUE(engine.RunUntil([&] { return hm->currentTab == HeroesManagementTabs::HeroEquipment; }, 60));
        engine.RunFrames(2);
        ManageHeroEquipmentPanel& tab = *hm->heroEquipmentPanel;
        ASSERT_TRUE(tab.selectedCategory);
        ASSERT_FALSE(tab.categories.empty());
        const Cat expected = c.firstSlot ? tab.categories.front()->Category : last->EquipmentCategory;
        EXPECT_EQ(tab.selectedCategory->Category, expected);
        if (!c.firstSlot && c.owned.size() > 1) EXPECT_EQ(expected, Cat::Weapon);
        SceneManager::UnloadSceneAsync("HeroManagementScene");
        engine.RunFrames(3);
    }
}

// Guards the hero stage of the scene: its placed model is replaced where it stood, the camera starts at the body
// framing and moves to the head one; the level-up pose plays just after the call (never on a model replaced
// meanwhile, and never a missing state); with sound off both effects show and stay silent.
TEST_F(ShellTest, HeroStageFramesTheHeroAndPlaysItsEffects) {
    HeroManagementScene* hm = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(hm, nullptr);
    HeroDisplayEnv* stage = hm->hollowDisplay->GetComponent<HeroDisplayEnv>();
    ASSERT_TRUE(stage && stage->heroDisplay && stage->mainCamera && stage->cameraBodyPosition &&
                stage->cameraHeadPosition && stage->levelUpSfx && stage->spawnSfx);
    EXPECT_EQ(stage->heroDisplay->transform().parent(), &stage->heroContainer->transform());
    EXPECT_EQ(stage->heroDisplay->Char, ZTContext::Hero());  // the tab's hero replaced the placed model
    EXPECT_LT(Quaternion::Angle(stage->heroDisplay->transform().rotation(), Quaternion::Euler(0, 180, 0)), 0.01f);
    EXPECT_EQ(stage->mainCamera->transform().position(), stage->cameraBodyPosition->position());
    stage->ZoomToHead(0.4f);
    engine.RunFor(0.5f);
    EXPECT_EQ(stage->mainCamera->transform().position(), stage->cameraHeadPosition->position());
    stage->ZoomToBody(0.3f);
    engine.RunFor(0.4f);
    EXPECT_EQ(stage->mainCamera->transform().position(), stage->cameraBodyPosition->position());

    auto pose = [&] {
        Animator* animator = stage->heroDisplay ? stage->heroDisplay->GetComponentInChildren<Animator>(true) : nullptr;
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("TauntHollowLevelUp");
    };
    ZTContext::Settings->IsSoundOn = true;
    lines_.clear();
    stage->SetHero(ZTContext::Hero(), false, true, true, false);
    EXPECT_TRUE(stage->levelUpParticles->activeSelf());
    EXPECT_FALSE(stage->spawnParticles->activeSelf());
    EXPECT_TRUE(stage->levelUpSfx->isPlaying());
    EXPECT_FALSE(stage->spawnSfx->isPlaying());
    EXPECT_FALSE(pose());
    ASSERT_TRUE(engine.RunUntil(pose, 3));
    EXPECT_EQ(LogText().find("has no state"), std::string::npos) << LogText();

    stage->SetHero(ZTContext::Hero(), false, false, true, false);
    stage->SetHero(ZTContext::Hero(), false, false, false, false);  // the model goes before its pose plays
    engine.RunFrames(3);
    EXPECT_FALSE(pose());

    ZTContext::Settings->IsSoundOn = false;
    stage->levelUpSfx->Stop();
    stage->spawnSfx->Stop();
    for (bool levelUp : {true, false}) {
        SCOPED_TRACE(levelUp);
        stage->SetHero(ZTContext::Hero(), false, true, levelUp, false);
        EXPECT_TRUE((levelUp ? stage->levelUpParticles : stage->spawnParticles)->activeSelf());
        EXPECT_FALSE(stage->levelUpSfx->isPlaying());
        EXPECT_FALSE(stage->spawnSfx->isPlaying());
    }
}

// Guards the stage backgrounds: the background-only stage of the spells tab, and the hero and item stages' own,
// show the era's picture, the fog of the underworld only there, and the scale of the screen's shape.
TEST_F(ShellTest, StageBackgroundsShowTheErasPicture) {
    HeroManagementScene* hm = OpenShell<HeroManagementScene>("HeroManagementScene");
    ASSERT_NE(hm, nullptr);
    const auto info = QuestsHelper::GetEnvironmentInfo(ZTContext::CurrentEnvironment == ZTConsts::Environments::None
                                                           ? ZTConsts::Environments::Underworld
                                                           : ZTContext::CurrentEnvironment);
    const std::pair<HeroesManagementTabs, GameObject*> stages[] = {
        {HeroesManagementTabs::HeroSpells, hm->bgOnlyDisplay.get()},
        {HeroesManagementTabs::Consumables, hm->consumableDisplay.get()},
        {HeroesManagementTabs::HeroEquipment, hm->hollowDisplay.get()}};
    for (const auto& entry : stages) {
        const HeroesManagementTabs tab = entry.first;
        GameObject* stage = entry.second;
        SCOPED_TRACE(static_cast<int>(tab));
        ASSERT_TRUE(stage);
        hm->SwitchTab(tab);
        ASSERT_TRUE(engine.RunUntil([&] { return hm->currentTab == tab && stage->activeInHierarchy(); }, 60));
        engine.RunFrames(2);
        auto* background = stage->GetComponentInChildren<DisplayEnvBgImage>(true);
        ASSERT_TRUE(background && background->FogParticles);
        auto* quad = background->GetComponent<Renderer>();
        ASSERT_TRUE(quad);
        EXPECT_EQ(quad->sharedMaterial(), Resources::Load<Material>("Environments/Backgrounds/" + info->ImageName));
        EXPECT_EQ(background->FogParticles->activeSelf(), info->Environment == ZTConsts::Environments::Underworld);
        EXPECT_EQ(background->transform().localScale(), background->ScaleForScreen());
        EXPECT_NE(background->ScaleForScreen(), Vector3::zero);
    }
    EXPECT_EQ(LogText().find("Environment material not found"), std::string::npos);
}

}  // namespace
}  // namespace kvl::testing
