/*
 * Drives the settings window the way a player would: each window test loads the title scene, opens
 * the window through the title's button handler, moves controls or answers dialogs, and then looks
 * at the setting in memory, the saved file, the change flags and the log. The fixture puts a
 * scripted cloud store into the context before a title opens, so a test decides which files are
 * listed and what bytes a backup holds. Sign-in results and the player's name must likewise be
 * configured before the title opens, because the title signs in by itself while it starts.
 * Controls are checked before closing where they act at once, and the settings file after closing,
 * because closing is what saves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "core/consts/ZTConsts.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/saves/StorageEngine.h"
#include "core/texts/ZRes.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/events/UITest.h"
#include "platform/libraries/ZipArchive.h"
#include "platform/services/LocalCloudFileStore.h"
#include "platform/services/RemoteConfigService.h"
#include "scenes/audio/MusicManager.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/title/MainMenuScene.h"
#include "services/dialogs/SettingsDialog.h"

namespace kvl {
namespace {

namespace fs = std::filesystem;

// The player's cloud store as the tests want it: the files it lists and the bytes under each key, with the
// number of listings asked for.
class ScriptedCloudStore : public CloudFileStore {
public:
    // What a listing returns. Tests fill it before opening the title or the window, and it stays
    // as set until a test replaces it.
    std::vector<CloudFileItem> files;
    // Contents by key, kept apart from the listing: a key listed in files but absent here can be
    // seen by the window yet fails to load.
    std::map<std::string, std::vector<std::uint8_t>> bytes;
    // Grows by one per ListAllAsync call and is not reset within a test, so tests either compare
    // it with an earlier reading or rely on the total.
    int listings = 0;

    // The store says it is signed in whatever the player services say. The signed-out test, which
    // expects no listing, therefore passes only if the window does not go by this answer alone.
    bool IsSignedIn() const override { return true; }
    // The upload is accepted and dropped: nothing reaches files or bytes, so a save can't change
    // what a later listing shows.
    std::shared_ptr<CloudSaveOperation> SaveAsync(const std::string&, std::vector<std::uint8_t>) override {
        auto operation = std::make_shared<CloudSaveOperation>();
        operation->Complete();
        return operation;
    }
    std::shared_ptr<CloudListOperation> ListAllAsync() override {
        ++listings;
        auto operation = std::make_shared<CloudListOperation>();
        // The files go in before Complete, so whoever sees the operation done also sees its list.
        // The operation is already finished when it is returned, and no frame has to pass for it.
        operation->Files = files;
        operation->Complete();
        return operation;
    }
    std::shared_ptr<CloudLoadOperation> LoadBytesAsync(const std::string& key, std::uint64_t) override {
        auto operation = std::make_shared<CloudLoadOperation>();
        // The key is looked up with count first, because operator[] alone would insert an empty
        // entry and turn an unknown key into an empty file.
        if (bytes.count(key))
            operation->Bytes = bytes[key];
        else
            operation->Complete(CloudStoreError{CloudStoreFailure::Other, "no file " + key, {}});
        // Only the branch that found bytes is still open here. The other has already completed
        // with its error, and the check keeps a plain completion from following it.
        if (!operation->IsDone()) operation->Complete();
        return operation;
    }
};

// The one key the window may take for the player's backup; the tests list files under other keys,
// such as "notes", to prove that it ignores them.
const std::string kBackupKey(ZTConsts::CLOUD_SAVES_KEY);

// The title from its description over a fresh data folder, with the online stand-ins as a new process finds
// them (configured per test before the title opens).
class SettingsDialogTest : public testing::ServicesTest {
protected:
    SettingsDialogTest() {
        RemoteConfigService::Reset();
        // The fixture and the context share one store object, so a test can change its files,
        // bytes or count at any time and the window sees the change at its next call.
        store = std::make_shared<ScriptedCloudStore>();
        ZTContext::CloudStore = store;
    }
    ~SettingsDialogTest() override {
        // A test may leave a hook here that refers to its local variables. Those are gone once the
        // test body ends, so the hook has to be cleared before anything writes a file again.
        StorageEngine::BeforeReplace = nullptr;
        RemoteConfigService::Reset();
    }

    // Changes only the games sign-in result and keeps the other settings. Called before OpenTitle
    // it decides the title's own sign-in; called with the window open it decides the next attempt.
    void SignInAtStart(bool signIn) {
        PlayerServices::Settings settings = PlayerServices::settings();
        settings.gamesSignIn = signIn ? SignInStatus::Success : SignInStatus::Canceled;
        PlayerServices::Configure(settings);
    }
    MainMenuScene& OpenTitle() {
        SceneManager::LoadScene("MainMenuScene");
        // The scene object can exist while the fade still runs, so both conditions must hold
        // before a test touches the title.
        EXPECT_TRUE(engine.RunUntil(
            [] { return !GameObject::FindObjectsOfType<MainMenuScene>().empty() && !SceneFaderHelper::IsFading(); },
            120));
        // The title's own start of the services and its sign-in have answered.
        engine.RunFrames(40);
        return *GameObject::FindObjectsOfType<MainMenuScene>().front();
    }
    SettingsDialog& OpenSettings(MainMenuScene& title) {
        // The window is reached through the title's own handler, so the title's wiring is tested
        // as well, and settingsDlg is read only after that handler has run.
        title.SettingsButtonClicked();
        SettingsDialog& window = *title.settingsDlg;
        // IsOpen alone is not enough, as the window may still be moving in; the tests click its
        // controls straight after this returns.
        EXPECT_TRUE(engine.RunUntil([&] { return window.IsOpen() && !window.IsTransitioning(); }, 60));
        engine.RunFrames(2);
        return window;
    }
    // Closing saves the settings, so tests read the file only after this. The ASSERT macros return
    // from this helper alone, not from the calling test, which is why it returns nothing.
    void CloseSettings(SettingsDialog& window) {
        ASSERT_TRUE(UITest::Click(*window.btnClose));
        ASSERT_TRUE(engine.RunUntil([&] { return !window.isDialogOpen; }, 60));
    }
    // A missing part counts as not shown, and so does an active part under an inactive parent,
    // which matches what the player would see.
    static bool Shown(const Component* part) { return part && part->gameObject().activeInHierarchy(); }
    static bool Shown(const Ref<GameObject>& part) { return part && part->activeInHierarchy(); }
    // Sends a click rather than setting a state. A lone toggle flips with each tap, so a caller
    // that wants a given state must look at isOn first.
    void Tap(Toggle* toggle) { ASSERT_TRUE(toggle && UITest::Click(*toggle)); }
    std::string SavedSettingsText() const { return StorageEngine::ReadFile("kvl2svs", "usrsettx"); }

    std::shared_ptr<ScriptedCloudStore> store;
};

// Guards a window that saves twice, reports twice, or reports changes nobody made.
TEST_F(SettingsDialogTest, OpeningAndClosingUntouchedSavesOnceAndReportsNoChange) {
    MainMenuScene& title = OpenTitle();
    SettingsDialog& window = OpenSettings(title);
    int writes = 0;
    // The hook is set once the window is open, so saves made while the title started are not
    // counted. Paths ending in the settings file's name add one, others add zero.
    StorageEngine::BeforeReplace = [&](const std::string& path) { writes += path.ends_with("usrsettx"); };
    std::vector<bool> results;
    window.SettingsDialogClosed += [&](bool result) { results.push_back(result); };
    CloseSettings(window);
    // A second save or report might come a few frames late; these frames give it time to show up
    // in the counts.
    engine.RunFrames(5);
    EXPECT_EQ(writes, 1);
    // Comparing the whole list checks two things at once: a single report was made, and it said
    // that nothing changed.
    EXPECT_EQ(results, std::vector<bool>{false});
    for (bool flag : {window.IsSfxChanged, window.IsQualityChanged, window.IsCameraViewDistanceChanged,
                      window.IsCameraControlsChanged, window.IsCameraCombatZoomChanged, window.IsShadowsChanged,
                      window.IsBloodChanged})
        EXPECT_FALSE(flag);
}

// Guards the stored values shown or saved outside their ranges, and an unknown language overwritten unasked.
TEST_F(SettingsDialogTest, StoredValuesShowAsStoredAndSaveWithinTheirRanges) {
    // The value lies below the lowest one that may be saved: the slider must show -0.8 as stored,
    // while closing writes -0.5 to both the setting and the file.
    ZTContext::Settings->CameraDistance = -0.8f;
    ZTContext::Settings->AppLanguage = "xx";
    MainMenuScene& title = OpenTitle();
    SettingsDialog& window = OpenSettings(title);
    EXPECT_FLOAT_EQ(window.sldCameraDistance->value(), -0.8f);
    // An unknown code falls back to the first entry for display only. As the player chose nothing,
    // "xx" must survive the save.
    EXPECT_EQ(window.cboLanguage->value(), 0);
    EXPECT_EQ(window.cboLanguage->options.size(), SettingsDialog::LanguageCount);
    EXPECT_EQ(window.cboLanguage->options[2].text, "Français");
    CloseSettings(window);
    EXPECT_FLOAT_EQ(ZTContext::Settings->CameraDistance, -0.5f);
    EXPECT_EQ(ZTContext::Settings->AppLanguage, "xx");
    const auto saved = GameSettings::Load();
    EXPECT_FLOAT_EQ(saved->CameraDistance, -0.5f);
    EXPECT_EQ(saved->AppLanguage, "xx");
}

// Guards a language choice that changes the setting but not the texts, or reloads them without a trace.
TEST_F(SettingsDialogTest, ChoosingALanguageSwitchesTheCultureAndReloadsTheTexts) {
    MainMenuScene& title = OpenTitle();
    SettingsDialog& window = OpenSettings(title);
    // Setting the list's value is the whole choice: culture, setting and texts must follow at
    // once, before the window closes. Only the file waits for the close.
    window.cboLanguage->set_value(2);
    EXPECT_EQ(ZTContext::CurrentCulture, "fr");
    EXPECT_EQ(ZTContext::Settings->AppLanguage, "fr");
    EXPECT_EQ(ZRes::ResourceManager()->Culture, "fr");
    EXPECT_TRUE(Logged("Culture changed to: fr"));
    CloseSettings(window);
    EXPECT_EQ(GameSettings::Load()->AppLanguage, "fr");
}

// Guards the presets: a preset that leaves shadows or view distance behind, or that overrides the player's
// later choice.
TEST_F(SettingsDialogTest, PresetsSetShadowsAndViewDistanceThePlayerMayChangeAfter) {
    // All three start at 0 so that the preset has something to move. The High tap brings general
    // and view distance to 2 and turns high shadows on; the later tap on low shadows then leaves
    // 2, 1 and 2.
    ZTContext::Settings->QualityGeneral = 0;
    ZTContext::Settings->QualityShadows = 0;
    ZTContext::Settings->QualityCameraViewDistance = 0;
    MainMenuScene& title = OpenTitle();
    SettingsDialog& window = OpenSettings(title);
    Tap(window.chkQualityHigh.get());
    EXPECT_TRUE(window.chkShadowsHigh->isOn());
    EXPECT_TRUE(window.chkCameraViewDistanceHigh->isOn());
    EXPECT_FALSE(window.chkQualityLow->isOn());
    Tap(window.chkShadowsLow.get());
    CloseSettings(window);
    EXPECT_EQ(ZTContext::Settings->QualityGeneral, 2);
    EXPECT_EQ(ZTContext::Settings->QualityShadows, 1);
    EXPECT_EQ(ZTContext::Settings->QualityCameraViewDistance, 2);
    EXPECT_TRUE(window.IsQualityChanged && window.IsShadowsChanged && window.IsCameraViewDistanceChanged);
}

// Guards each control against the wrong member or a lost direction: every control moved on and back off again
// lands in its own member, and its own change flag alone is raised.
TEST_F(SettingsDialogTest, EachControlWritesItsOwnMemberBothWays) {
    using Flag = bool SettingsDialog::*;
    // One row per control: move brings it to the on or off state, stored reads the member it
    // should land in, and flag names the only change flag that may rise.
    struct Case {
        const char* control;
        std::function<void(SettingsDialog&, bool)> move;
        std::function<bool(const GameSettings&)> stored;
        Flag flag;
    };
    // Builds the move for a toggle. It taps only when the state differs, since a needless tap
    // could undo the state asked for. The inner function copies the member pointer, so it outlives
    // this call.
    auto toggle = [this](Ref<Toggle> SettingsDialog::*member) {
        return [this, member](SettingsDialog& w, bool on) {
            if ((w.*member)->isOn() != on) Tap((w.*member).get());
        };
    };
    // The slider rows compare floats with ==, which asks that a value such as 0.7f come back from
    // the saved file exactly as it was set, not merely close to it.
    const Case cases[] = {
        {"blood", toggle(&SettingsDialog::chkRemoveBlood), [](const GameSettings& s) { return s.IsBloodDisabled; },
         &SettingsDialog::IsBloodChanged},
        {"combat zoom", toggle(&SettingsDialog::chkCameraCombatZoom),
         [](const GameSettings& s) { return s.CameraCombatZoomDisabled; }, &SettingsDialog::IsCameraCombatZoomChanged},
        {"manual camera",
         [this](SettingsDialog& w, bool on) {
             Tap(on ? w.chkCameraControlManual.get() : w.chkCameraControlAuto.get());
         },
         [](const GameSettings& s) { return s.CameraControlsMode == 1; }, &SettingsDialog::IsCameraControlsChanged},
        {"sensitivity", [](SettingsDialog& w, bool on) { w.sldCameraSensitivity->set_value(on ? 0.7f : 0.0f); },
         [](const GameSettings& s) { return s.CameraSensitivity == 0.7f; }, &SettingsDialog::IsCameraControlsChanged},
        {"height", [](SettingsDialog& w, bool on) { w.sldCameraHeight->set_value(on ? 0.4f : 0.0f); },
         [](const GameSettings& s) { return s.CameraHeight == 0.4f; }, &SettingsDialog::IsCameraControlsChanged},
        {"distance", [](SettingsDialog& w, bool on) { w.sldCameraDistance->set_value(on ? 0.9f : 0.0f); },
         [](const GameSettings& s) { return s.CameraDistance == 0.9f; }, &SettingsDialog::IsCameraControlsChanged},
        {"shadows off", toggle(&SettingsDialog::chkShadowsOff),
         [](const GameSettings& s) { return s.QualityShadows == 0; }, &SettingsDialog::IsShadowsChanged},
        {"short view", toggle(&SettingsDialog::chkCameraViewDistanceLow),
         [](const GameSettings& s) { return s.QualityCameraViewDistance == 0; },
         &SettingsDialog::IsCameraViewDistanceChanged},
    };
    // The sound and quality flags have no row above, so here they are only checked to stay down;
    // the sound and preset tests check that they rise.
    const Flag flags[] = {&SettingsDialog::IsSfxChanged,
                          &SettingsDialog::IsQualityChanged,
                          &SettingsDialog::IsCameraViewDistanceChanged,
                          &SettingsDialog::IsCameraControlsChanged,
                          &SettingsDialog::IsCameraCombatZoomChanged,
                          &SettingsDialog::IsShadowsChanged,
                          &SettingsDialog::IsBloodChanged};
    MainMenuScene& title = OpenTitle();
    // The title stays open while the window is opened anew for each pass. The off pass therefore
    // starts from what the on pass saved, and a flag left up from an earlier opening would fail
    // the check.
    for (const Case& c : cases)
        for (bool on : {true, false}) {
            SCOPED_TRACE(std::string(c.control) + (on ? " on" : " off"));
            SettingsDialog& window = OpenSettings(title);
            // A level is left by choosing another one. Tapping high shadows turns chkShadowsOff
            // off, so the move that follows finds it in the wanted state and does nothing. The
            // view distance row works the same way.
            if (!on && c.flag == &SettingsDialog::IsShadowsChanged) Tap(window.chkShadowsHigh.get());
            if (!on && c.flag == &SettingsDialog::IsCameraViewDistanceChanged)
                Tap(window.chkCameraViewDistanceHigh.get());
            c.move(window, on);
            CloseSettings(window);
            EXPECT_EQ(c.stored(*ZTContext::Settings), on);
            EXPECT_EQ(c.stored(*GameSettings::Load()), on);
            // The flags are read after the close, so the window must keep them for whoever asks
            // once it has gone. Rows for sensitivity, height, distance and manual camera share one
            // flag.
            for (Flag flag : flags) EXPECT_EQ(window.*flag, flag == c.flag) << "flag " << (&flag - flags);
        }
}

// Guards the sound switch reaching the setting but not the scene's sound sources, and the music switch on the
// title leaving the music playing.
TEST_F(SettingsDialogTest, SoundAndMusicSwitchesActOnTheTitleAtOnce) {
    MainMenuScene& title = OpenTitle();
    SettingsDialog& window = OpenSettings(title);
    ASSERT_TRUE(window.sfx);
    Tap(window.chkSfx.get());
    // These checks come before the close on purpose: the sound source and the music must react to
    // the tap itself, not to the save.
    EXPECT_FALSE(ZTContext::Settings->IsSoundOn);
    EXPECT_FALSE(window.sfx->enabled());
    EXPECT_TRUE(window.IsSfxChanged);
    MusicManager* music = MusicManager::Instance();
    ASSERT_NE(music, nullptr);
    Tap(window.chkMusic.get());
    EXPECT_FALSE(ZTContext::Settings->IsMusicOn);
    EXPECT_FALSE(music->audioSource->isPlaying());
    CloseSettings(window);
    EXPECT_FALSE(GameSettings::Load()->IsSoundOn);
}

// ---- the cloud section ----

// Guards the section for a signed-out player: the sign-in must be offered, and nothing listed.
TEST_F(SettingsDialogTest, SignedOutOffersTheSignIn) {
    // This must come before the title opens, or the title's own sign-in would succeed and the
    // window would have no reason to offer the button.
    SignInAtStart(false);
    MainMenuScene& title = OpenTitle();
    SettingsDialog& window = OpenSettings(title);
    EXPECT_TRUE(Shown(window.btnCloudSaves));
    EXPECT_TRUE(Shown(window.grpLanguage));
    EXPECT_TRUE(Shown(window.btnSignIn.get()));
    EXPECT_TRUE(Shown(window.lblSignInWarning.get()));
    EXPECT_EQ(window.lblSignInWarning->text(), ZRes::GetString("authSignInWarning"));
    EXPECT_FALSE(Shown(window.savedGamesGroup));
    EXPECT_EQ(store->listings, 0);
}

// Guards the sign-in from the window: a sign-in that does not reach the list, one that leaks its
// authorisation code to the log, and a cancelled one that leaves the player without a button.
TEST_F(SettingsDialogTest, SigningInFromTheWindowListsTheBackupOrOffersARetry) {
    for (SignInStatus status : {SignInStatus::Canceled, SignInStatus::Success}) {
        SCOPED_TRACE(status == SignInStatus::Success ? "success" : "cancelled");
        // Drops the sign-in state of the previous pass. The cancelled result is then set again so
        // that the title starts signed out and the button is there to press.
        PlayerServices::Reset();
        SignInAtStart(false);
        store->files = {{kBackupKey, std::nullopt, DateTime::FromParts(2026, 2, 3, 14, 5)}};
        MainMenuScene& title = OpenTitle();
        SettingsDialog& window = OpenSettings(title);
        // The result changes only now, after the title's own attempt was cancelled, so it applies
        // to the click on the window's button.
        SignInAtStart(status == SignInStatus::Success);
        ASSERT_TRUE(UITest::Click(*window.btnSignIn));
        // Checked before any frame runs: the button must vanish with the click itself, or a second
        // tap could start another sign-in.
        EXPECT_FALSE(Shown(window.btnSignIn.get()));
        EXPECT_TRUE(Shown(window.lblSignInWait.get()));
        engine.RunFrames(60);
        EXPECT_FALSE(Shown(window.lblSignInWait.get()));
        if (status != SignInStatus::Success) {
            EXPECT_TRUE(Shown(window.btnSignIn.get()));
            EXPECT_EQ(window.lblSignInWarning->text(), ZRes::GetString("authSignInFailed"));
            continue;
        }
        EXPECT_TRUE(PlayerServices::IsSignedIn());
        EXPECT_TRUE(Shown(window.lblPlayerName.get()));
        EXPECT_TRUE(Shown(window.btnRestoreSave.get()));
        EXPECT_EQ(window.lblSavedGameInfo->text(), ZRes::GetString("cloudSaveGameInfo") + ": 03 Feb 2026 14:05");
        // The count runs over both passes, so a total of one also shows that the cancelled pass
        // listed nothing.
        EXPECT_EQ(store->listings, 1);
    }
    // The search is for the word, not for the value of the authorisation code, so any log line of
    // either pass that contains "code" fails the test, whatever its subject.
    for (const std::string& line : logLines) EXPECT_EQ(line.find("code"), std::string::npos) << line;
}

// Guards a player already signed in getting the list twice (once at once, once from the games service).
TEST_F(SettingsDialogTest, SigningInWhileSignedInListsOnce) {
    store->files = {{kBackupKey, std::nullopt, DateTime::FromParts(2026, 2, 3, 14, 5)}};
    MainMenuScene& title = OpenTitle();
    ASSERT_TRUE(PlayerServices::IsSignedIn());
    SettingsDialog& window = OpenSettings(title);
    // Read after the window has opened, so listings made up to then don't count. The explicit
    // login may add one and no more, although the player is signed in both before and after it.
    const int before = store->listings;
    window.LoginGamesService();
    engine.RunFrames(60);
    EXPECT_EQ(store->listings, before + 1);
    EXPECT_TRUE(Shown(window.btnRestoreSave.get()));
    EXPECT_FALSE(Shown(window.btnSignIn.get()));
}

// Guards the backup shown: another file of the store taken for the backup, a date from the wrong time, and a
// restore button with nothing to restore.
TEST_F(SettingsDialogTest, TheBackupShownIsTheUploadsWithItsDate) {
    // The two times differ in every part, so a text built from the wrong one can't match by
    // chance.
    const DateTime created = DateTime::FromParts(2025, 12, 24, 9, 30);
    const DateTime modified = DateTime::FromParts(2026, 1, 2, 18, 45);
    const std::string info = ZRes::GetString("cloudSaveGameInfo");
    // The modified time wins over the created one, and without either the label stands alone. In
    // the last row "notes" comes first and is newer, so picking by position or date would show 02
    // Jan 2026 instead of 24 Dec 2025.
    struct Case {
        const char* what;
        std::vector<CloudFileItem> files;
        std::string shown;  // empty: no backup
    } cases[] = {
        {"no file", {}, ""},
        {"another file only", {{"notes", created, modified}}, ""},
        {"both times", {{kBackupKey, created, modified}}, info + ": 02 Jan 2026 18:45"},
        {"created only", {{kBackupKey, created, std::nullopt}}, info + ": 24 Dec 2025 09:30"},
        {"no time", {{kBackupKey, std::nullopt, std::nullopt}}, info},
        {"several files",
         {{"notes", modified, modified}, {kBackupKey, created, std::nullopt}},
         info + ": 24 Dec 2025 09:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->files = c.files;
        MainMenuScene& title = OpenTitle();
        SettingsDialog& window = OpenSettings(title);
        engine.RunFrames(3);
        EXPECT_TRUE(Shown(window.savedGamesGroup));
        // The notice and the restore controls exclude each other: a row with an empty text must
        // show the notice only, the other rows the button and the info line only.
        EXPECT_EQ(Shown(window.lblNoSavedGames.get()), c.shown.empty());
        EXPECT_EQ(Shown(window.btnRestoreSave.get()), !c.shown.empty());
        EXPECT_EQ(Shown(window.lblSavedGameInfo.get()), !c.shown.empty());
        if (!c.shown.empty()) {
            EXPECT_EQ(window.lblSavedGameInfo->text(), c.shown);
            ASSERT_TRUE(window.savedGameFileItem);
            EXPECT_EQ(window.savedGameFileItem->Key, kBackupKey);
        }
        CloseSettings(window);
    }
}

// Guards the restore: one that runs without asking, one that a "no" still runs, a good backup that does not
// reach the title, and hostile or broken archives that change the save folder or report success.
TEST_F(SettingsDialogTest, RestoreAsksFirstAndChangesNothingUnlessTheBackupIsWhole) {
    NewGame(ZTConsts::GameDifficulties::NORMAL, "Backed");
    ZTContext::Settings->CameraHeight = 0.25f;
    // The archive is made from the files on disk, so the height of 0.25 has to be saved before the
    // folder is zipped.
    ZTContext::Settings->Save();
    const std::string saves = (fs::path(Application::persistentDataPath()) / "kvl2svs").string();
    const std::vector<std::uint8_t> good = ZipArchive::ZipFolder(saves);
    // The local state now moves on to another hero and a height of 0.75, so a restored save can be
    // told from one that was left alone.
    NewGame(ZTConsts::GameDifficulties::NORMAL, "Later");
    ZTContext::Settings->CameraHeight = 0.75f;
    ZTContext::Settings->Save();
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // Maps each file name to its full contents, so comparing two snapshots finds files that were
    // added, removed or altered.
    auto folder = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(saves)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    };
    // The good archive comes last because it replaces the local save; the rows before it must
    // leave that save as it was.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> archive;
        bool yes;
        bool restores;
    } cases[] = {
        {"answered no", good, false, false},
        {"not an archive", std::vector<std::uint8_t>(100, 7), true, false},
        {"truncated", truncated, true, false},
        {"good", good, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->files = {{kBackupKey, std::nullopt, DateTime::FromParts(2026, 2, 3, 14, 5)}};
        store->bytes[kBackupKey] = c.archive;
        MainMenuScene& title = OpenTitle();
        SettingsDialog& window = OpenSettings(title);
        engine.RunFrames(3);
        // Taken with the window already open, so files written while the title and the window
        // opened don't count as changes made by the restore.
        const auto before = folder();
        // The log keeps growing over all rows. Searching from this position on keeps an error
        // logged by an earlier row from being blamed on the present one.
        const std::size_t errorsBefore = logLines.size();
        ASSERT_TRUE(UITest::Click(*window.btnRestoreSave));
        ASSERT_TRUE(window.restoreConfirmDlg);
        EXPECT_EQ(folder(), before) << "restored before the player said yes";
        ConfirmDialog& box = *window.restoreConfirmDlg;
        ASSERT_TRUE(engine.RunUntil([&] { return box.IsOpen() && !box.IsTransitioning(); }, 60));
        if (c.yes)
            box.ButtonConfirmClicked();
        else
            box.ButtonCancelClicked();
        // Gives the download and the unpacking time to finish. A row answered with no waits as
        // long, so a restore that starts late would be caught too.
        engine.RunFrames(60);
        EXPECT_FALSE(Shown(window.lblRestoreWait.get()));
        EXPECT_TRUE(Shown(window.savedGamesGroup));
        const bool failed = std::any_of(
            logLines.begin() + static_cast<long>(errorsBefore), logLines.end(),
            [](const std::string& line) { return line.find("Error restoring save files") != std::string::npos; });
        // An error is due only when the player agreed and the archive was bad: the refusal and the
        // good backup must log none, the two broken archives must log one.
        EXPECT_EQ(failed, c.yes && !c.restores);
        if (!c.restores) {
            // A failed or refused restore leaves the player where they were: same files, window
            // still open, and no message on the title.
            EXPECT_EQ(folder(), before);
            EXPECT_TRUE(window.IsOpen());
            EXPECT_FALSE(title.baseAlertDlg);
            continue;
        }
        EXPECT_FALSE(window.IsOpen());
        // The backup's settings stay, though the window showed the local ones when the restore began.
        EXPECT_FLOAT_EQ(ZTContext::Settings->CameraHeight, 0.25f);
        EXPECT_FLOAT_EQ(GameSettings::Load()->CameraHeight, 0.25f);
        EXPECT_TRUE(title.selectedSlot);
        ASSERT_TRUE(title.baseAlertDlg);
        EXPECT_EQ(title.baseAlertDlg->txtBody->text(), ZRes::GetString("cloudRestoreComplete"));
        // Each event is searched as text, so the check does not depend on which field carries the
        // name.
        bool reported = false;
        for (const auto& event : AnalyticsEvents())
            reported |= event.dump().find("cloud_saves_restored") != std::string::npos;
        EXPECT_TRUE(reported);
    }
}

// Guards the player's name: each fallback of the chain in its order, and a name whose markup would style the
// window.
TEST_F(SettingsDialogTest, PlayerNameFallsBackInOrderAndShowsAsText) {
    // Each row empties the source that won the row before, so the next in line has to answer. The
    // android row lists the apple identity first, which shows that the kind decides and not the
    // position.
    struct Case {
        const char* what;
        std::string name;
        PlayerInfo info;
        std::string shown;
    } cases[] = {
        {"player name", "Venli", {"user", {{"android-games", "a1"}}}, "Venli"},
        {"user name", "", {"user", {{"android-games", "a1"}}}, "user"},
        {"android id", "", {"", {{"apple-games", "i1"}, {"android-games", "a1"}}}, "a1"},
        {"apple id", "", {"", {{"apple-games", "i1"}}}, "i1"},
        {"player id", "", {"", {}}, "pid"},
        {"markup", "<b>X</b>", {}, "X"},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingsDialog::PlayerDisplayName(c.name, c.info, "pid"), c.shown) << c.what;
    // The rows above call the function directly. This part sends a name with markup through the
    // real sign-in, and it must be configured before the title opens.
    PlayerServices::Settings settings = PlayerServices::settings();
    settings.playerName = "<color=red>Ana</color>";
    PlayerServices::Configure(settings);
    MainMenuScene& title = OpenTitle();
    SettingsDialog& window = OpenSettings(title);
    EXPECT_EQ(window.lblPlayerName->text(), ZRes::GetString("authPlayerName") + ": Ana");
}

}  // namespace
}  // namespace kvl
