/*
 * Plays two games one after the other in one process and demands that both look the same shortly
 * after their start. StartAndLook points the process at a data folder, starts a game, runs three
 * frames and takes a snapshot of global state as a Seen. Between the two,
 * PlayLeavingEverythingChanged alters that state, and the first engine is destroyed before the
 * second is built. Whatever survives the change of engine shows up as a difference between the
 * snapshots.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/RunCommand.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/animation/Animator.h"
#include "engine/input/Cursor.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/QualitySettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/windows/UIWindow.h"
#include "game/scene/GameScene.h"
#include "scenes/audio/MusicManager.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/framework/GameUIHelper.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

// Shared by both engines and both games, so a difference between the snapshots cannot come from
// the seed.
constexpr std::uint64_t kSeed = 99;

// What a game can see of the process's state, shortly after it has started.
struct Seen {
    // Look fills the fields by position, so their order must match its list; a new field has to be
    // added there and to the printing below.
    bool initialized;
    std::string culture;
    // -99 when the context holds no settings, which keeps that case apart from a stored level such
    // as 0.
    int storedQualityGeneral;
    int storedQualityShadows;
    bool slot;
    std::size_t screensBehind;
    std::string handedOverScene;
    bool screenRequests;
    bool affixSeam;
    int qualityLevel;
    ShadowQuality shadows;
    float shadowDistance;
    int pixelLights;
    int vSync;
    int frameRate;
    bool cursorVisible;
    CursorLockMode cursorLock;
    std::uint64_t probeWindowOrder;
    bool gameScene;
    bool liveMusicPlayer;
    bool fading;
    std::size_t shownTexts;

    // Compares every field, shadowDistance exactly and without a tolerance; != follows from it,
    // which the test also uses.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this operator beside the type and prints the fields by name when a comparison
// fails, where it would otherwise show raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{initialized " << s.initialized << ", culture '" << s.culture << "', stored quality "
               << s.storedQualityGeneral << "/" << s.storedQualityShadows << ", slot " << s.slot << ", screens behind "
               << s.screensBehind << ", handed over '" << s.handedOverScene << "', requests " << s.screenRequests
               << ", affix seam " << s.affixSeam << ", quality " << s.qualityLevel << " shadows "
               << static_cast<int>(s.shadows) << " at " << s.shadowDistance << " lights " << s.pixelLights << " vsync "
               << s.vSync << ", frame rate " << s.frameRate << ", cursor " << s.cursorVisible << "/"
               << static_cast<int>(s.cursorLock) << ", probe window order " << s.probeWindowOrder << ", game scene "
               << s.gameScene << ", music player " << s.liveMusicPlayer << ", fading " << s.fading << ", shown texts "
               << s.shownTexts << "}";
}

// One window shown now: where it comes in the windows' order.
std::uint64_t ShowProbeWindow() {
    // Makes a new window on each call and leaves it there, so calling this changes the state being
    // looked at.
    auto& window = GameObject::Create("ProbeWindow").AddComponent<UIWindow>();
    window.Hide(true);
    window.Show(true);
    return window.shownOrder();
}

// Not a pure reading: it shows one more probe window. The compared snapshots match because each is
// the first look in its game.
Seen Look() {
    // May be null; the music field below is true only when there is both a manager and an audio
    // source.
    MusicManager* music = MusicManager::Instance();
    return Seen{
        ZTContext::IsInitialized,
        ZTContext::CurrentCulture,
        ZTContext::Settings ? ZTContext::Settings->QualityGeneral : -99,
        ZTContext::Settings ? ZTContext::Settings->QualityShadows : -99,
        ZTContext::Slot != nullptr,
        ZTContext::ScenesStack.size(),
        ZTContext::TmpGameScene,
        ZTContext::RequestShowProgressSaved || ZTContext::GameHelpLevelUp,
        static_cast<bool>(GameCardEquipmentHelper::GameState.PrepareEquipmentAffixesByRarity),
        QualitySettings::GetQualityLevel(),
        QualitySettings::shadows(),
        QualitySettings::shadowDistance(),
        QualitySettings::pixelLightCount(),
        QualitySettings::vSyncCount(),
        Application::targetFrameRate(),
        Cursor::visible(),
        Cursor::lockState(),
        ShowProbeWindow(),
        GameScene::Instance != nullptr,
        music && music->audioSource,
        SceneFaderHelper::IsFading(),
        GameUIHelper::ShownTexts.size(),
    };
}

// Everything a game can leave behind in the process, changed the way play would change it.
void PlayLeavingEverythingChanged() {
    // Call it only once a game has started: the lines below write through ZTContext::Settings
    // directly.
    ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Venli", ZTConsts::GameDifficulties::NORMAL);
    ZTContext::Settings->QualityGeneral = 0;  // lowered in the options, not saved
    ZTContext::Settings->QualityShadows = 0;
    // Comes before the direct quality changes below, so they stand whatever this call sets.
    ZTContext::ApplyQualitySettings();
    ZTContext::CurrentCulture = "fr";
    ZTContext::ScenesStack.Push("MainMenu");
    ZTContext::TmpGameScene = "FAN_CITY01";
    ZTContext::RequestShowProgressSaved = true;
    ZTContext::GameHelpLevelUp = true;
    // An empty function is enough, as the snapshot records only whether one is set.
    GameCardEquipmentHelper::GameState.PrepareEquipmentAffixesByRarity = [](const auto&) {};
    QualitySettings::set_pixelLightCount(8);
    QualitySettings::set_vSyncCount(0);
    Application::set_targetFrameRate(60);
    Cursor::set_visible(false);
    Cursor::set_lockState(CursorLockMode::Locked);
    // Moves the window order on by three, so a count carried into the second game would show in
    // its probeWindowOrder.
    for (int i = 0; i < 3; ++i) ShowProbeWindow();
    GameObject::Create("GameScene").AddComponent<GameScene>();
    SceneFaderHelper::Instance().LoadLevel("LoadingGameScene", false);
    GameUIHelper::ShownTexts.push_back({GameUIHelper::HudEffectTextTypes::Damage, nullptr, 5, "", "5", Color()});
    Animator::SetRootMotionSink([](GameObject&, const Vector3&, float) { return true; });
}

class GameRestartTest : public testing::StateGuardTest {
protected:
    // Starts a game on a fresh engine over its own empty data folder, steps a few frames and looks.
    Seen StartAndLook(const std::string& folder) {
        // Set before the game starts, so that the start already works with this folder.
        Application::SetPersistentDataPath((folder_ / folder).string());
        RunCommand::StartGame(kSeed);
        // Steps the engine that the test has built, so one must exist before this is called.
        Engine::Current().RunFrames(3);
        return Look();
    }
};

// Guards state that outlives a game: a second game started in the same process must see what the first saw
// at the same point, not the first's context, quality settings, cursor, window order or singletons.
TEST_F(GameRestartTest, TheSecondGameSeesNothingOfTheFirst) {
    // Declared outside the block so that the snapshot outlives the first engine.
    Seen first;
    {
        // The block ends this engine's life before the second is built; its destruction is part of
        // what is tested.
        Engine engine(EngineSettings{30.0f, kSeed});
        first = StartAndLook("first");
        PlayLeavingEverythingChanged();
        // Gives the changes, such as the scene load just begun, the same three frames to take
        // effect.
        engine.RunFrames(3);
        // Without this check the final comparison could pass simply because nothing had been
        // altered.
        ASSERT_NE(Look(), first) << "the first game changed nothing";
    }
    Engine engine(EngineSettings{30.0f, kSeed});
    // A folder of its own, so that files written by the first game cannot account for a
    // difference.
    EXPECT_EQ(StartAndLook("second"), first);
}

}  // namespace
}  // namespace kvl
