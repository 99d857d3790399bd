/*
 * Runs hand-built screens and a dialog for a few frames in the headless engine and checks what
 * their start leaves behind: canvas scaling, the music source, the pending interstitial flag, the
 * state of a confirm button. Resolution, flag, music and money have to be in place before the
 * frames or the call that read them. The music manager and ZTContext are reached through statics,
 * so each test sets what it depends on instead of relying on an earlier one.
 */
#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/render/cameras/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Ally.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/audio/MusicManager.h"
#include "scenes/dialogs/HollowLevelUpDialog.h"
#include "scenes/framework/BaseUIScene.h"
#include "services/store/GamePurchasedItems.h"

namespace kvl::testing {
namespace {

// The path must match the one the tests pass to Resources::Load; the clip is made in code when it
// is asked for.
KVL2_ASSET("Sounds/Music/StartTestTheme", AudioClip, [] { return AudioClip::Create("StartTestTheme", 60.0f); });

using ScreenStartTest = ScreenTest;

// Guards against wide screens keeping a width match, narrower ones losing theirs, and the interstitial request
// surviving the screen that should have served it.
TEST_F(ScreenStartTest, FirstFrameFitsCanvasesPlaysMusicAndClearsRequests) {
    // The first size has a ratio of about 2.17 and expects a match of 0.9, the second about 1.78
    // and expects 0.
    struct Case {
        int width, height;
        float expected;
    } cases[] = {{2340, 1080, 0.9f}, {1920, 1080, 0.0f}};
    for (const auto& c : cases) {
        Screen::SetResolution(c.width, c.height);
        // Raised again for each size, because the screen of the previous round has already lowered
        // it.
        ZTContext::RequestStandardInterstitial = true;
        auto& root = GameObject::Create("Screen");
        auto& canvas = root.AddChild("Canvas");
        auto& scaler = canvas.AddComponent<CanvasScaler>();
        auto& kept = root.AddChild("Kept").AddComponent<CanvasScaler>();
        // 0.7 differs from both expected results, so a fit wrongly applied to this scaler shows at
        // either size.
        kept.matchWidthOrHeight = 0.7f;
        canvas.SetActive(false);  // inactive canvases are fitted too
        auto& screen = root.AddComponent<BaseUIScene>();
        screen.SceneMusic = Resources::Load<AudioClip>("Sounds/Music/StartTestTheme");
        engine.RunFrames(2);
        EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.expected) << c.width;
        EXPECT_FLOAT_EQ(kept.matchWidthOrHeight, 0.7f);
        EXPECT_FALSE(ZTContext::RequestStandardInterstitial);
        ASSERT_NE(MusicManager::Instance(), nullptr);
        EXPECT_TRUE(MusicManager::Instance()->audioSource->isPlaying());
        EXPECT_FLOAT_EQ(MusicManager::Instance()->audioSource->volume(), 0.45f);
        Destroy(root);
        engine.RunFrames(1);
    }
}

// Guards against the closing screen missing from what descriptions can name, taken for a location, or leaving
// the menu music playing when it opens.
TEST_F(ScreenStartTest, TheClosingScreenIsAPlainScreenThatStopsTheMenuMusic) {
    auto& menu = GameObject::Create("Menu");
    menu.AddComponent<BaseUIScene>().SceneMusic = Resources::Load<AudioClip>("Sounds/Music/StartTestTheme");
    // The music has to be playing first, or the last expectation would hold without the closing
    // screen doing anything.
    engine.RunFrames(2);
    ASSERT_NE(MusicManager::Instance(), nullptr);
    ASSERT_TRUE(MusicManager::Instance()->audioSource->isPlaying());
    Destroy(menu);
    engine.RunFrames(1);

    auto& root = GameObject::Create("Final");
    // Added by its registered name instead of its type; the cast gives null for an unknown name as
    // well as for a component that is no BaseUIScene.
    auto* screen = dynamic_cast<BaseUIScene*>(ComponentRegistry::Add(root, "FinalGameScene"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(dynamic_cast<GameScene*>(screen), nullptr);
    EXPECT_TRUE(screen->SceneMusicIsManaged());
    engine.RunFrames(2);
    EXPECT_FALSE(MusicManager::Instance()->audioSource->isPlaying());
}

// Guards against a level-up confirmed (and paid) when the player cannot cover its gem cost.
TEST_F(ScreenStartTest, AllyLevelUpNeedsTheMeans) {
    NewGame();
    auto ally = std::make_shared<Ally>(ZTConsts::CharacterTypes::FantasyGoblin, ZTConsts::CharacterVariants::warrior,
                                       ZTConsts::CharacterGrades::normal, 3);
    auto& object = GameObject::Create("LevelUp");
    object.UseTransform<RectTransform>();
    auto& dialog = object.AddComponent<HollowLevelUpDialog>();
    auto& confirm = GameObject::Create("Confirm", &object.transform()).AddComponent<StdButton>();
    dialog.btnConfirm = &confirm;
    int closes = 0;
    dialog.HollowLevelUpDialogClosed += [&](HollowLevelUpDialog&, bool result, const std::shared_ptr<Ally>&) {
        EXPECT_FALSE(result);
        ++closes;
    };
    engine.RunFrames(1);
    ZTContext::Slot->PlayerGold = 0;
    ZTContext::Slot->PlayerKelvars = 0;
    dialog.Show(ally);
    ASSERT_TRUE(dialog.NextLevelAlly);
    // With a free next level the disabled button would prove nothing about the player's means.
    const bool costsSomething = dialog.NextLevelAlly->GetGemsCost() > 0 || dialog.NextLevelAlly->GetGoldCost() > 0 ||
                                dialog.NextLevelAlly->GetKelvarsCost() > 0;
    ASSERT_TRUE(costsSomething);
    EXPECT_FALSE(confirm.IsEnabled);
    // Called directly, past the disabled button, so the handler itself has to refuse and leave the
    // dialog open.
    dialog.ButtonConfirmClicked();
    EXPECT_TRUE(dialog.IsOpen());
    dialog.ButtonCancelClicked();
    engine.RunFor(0.5f);
    // A hide after the cancel has already closed the dialog must not report a second time, hence
    // the count of one.
    dialog.Hide();
    engine.RunFor(0.5f);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace kvl::testing
