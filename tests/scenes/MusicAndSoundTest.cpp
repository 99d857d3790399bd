#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/audio/CharSounds.h"
#include "scenes/audio/MusicController.h"
#include "scenes/audio/MusicManager.h"

namespace kvl::testing {
namespace {

KVL2_ASSET("Sounds/Music/TestThemeA", AudioClip, [] { return AudioClip::Create("TestThemeA", 2.0f); });
KVL2_ASSET("Sounds/Music/TestThemeB", AudioClip, [] { return AudioClip::Create("TestThemeB", 30.0f); });
KVL2_ASSET("Sounds/Sfx/Characters/TestFolder/attack1", AudioClip, [] { return AudioClip::Create("attack1", 1.0f); });
KVL2_ASSET("Sounds/Sfx/Characters/TestFolder/attack2", AudioClip, [] { return AudioClip::Create("attack2", 1.0f); });
KVL2_ASSET("Sounds/Sfx/Characters/TestFolder/attack4", AudioClip, [] { return AudioClip::Create("attack4", 1.0f); });
KVL2_ASSET("Sounds/Sfx/Characters/TestFolder/spell1", AudioClip, [] { return AudioClip::Create("spell1", 1.0f); });

std::shared_ptr<const AudioClip> Clip(const char* path) { return Resources::Load<AudioClip>(path); }

using MusicTest = ScreenTest;

// Guards against fades that take another time than one volume unit per (length + 1) seconds.
TEST_F(MusicTest, InGameFadesFollowTheirLengths) {
    auto& music = GameObject::Create("GameMusic").AddComponent<MusicController>();
    music.InitVolume(0.45f);
    music.PlayBackgroundMusic({Clip("Sounds/Music/TestThemeB")});
    EXPECT_FLOAT_EQ(music.bgSource->volume(), 0);
    engine.RunFor(0.8f);
    EXPECT_LT(music.bgSource->volume(), 0.45f);
    engine.RunFor(0.2f);
    EXPECT_FLOAT_EQ(music.bgSource->volume(), 0.45f);  // 0.45 in 0.9 s
    EXPECT_FALSE(music.fadeInSource);

    music.PlayForegroundMusic({Clip("Sounds/Music/TestThemeA")}, true, false);
    EXPECT_TRUE(music.fgSource->isPlaying());
    music.StopForegroundMusic();  // fades the foreground out with length 3
    engine.RunFor(1.7f);
    EXPECT_GT(music.fgSource->volume(), 0);
    engine.RunFor(0.2f);
    EXPECT_FLOAT_EQ(music.fgSource->volume(), 0);  // 0.45 to 0 in 1.8 s
    EXPECT_FALSE(music.fgSource->isPlaying());
    EXPECT_TRUE(music.bgMusicPlaying);
}

// Guards against a one-clip playlist falling silent when its clip ends, or fading in again.
TEST_F(MusicTest, OneClipPlaylistLoops) {
    auto& music = GameObject::Create("GameMusic").AddComponent<MusicController>();
    music.PlayBackgroundMusic({Clip("Sounds/Music/TestThemeA")});
    engine.RunFor(1.5f);
    const float volume = music.bgSource->volume();
    engine.RunFor(1.0f);  // past the 2 s clip
    EXPECT_TRUE(music.bgSource->isPlaying());
    EXPECT_LT(music.bgSource->time(), 1.0f);  // from the start again
    EXPECT_EQ(music.bgMusicIndex, 0);
    EXPECT_GE(music.bgSource->volume(), volume);  // no new fade-in from 0
}

// Guards against music started while switched off, and an empty foreground list stopping the background.
TEST_F(MusicTest, MusicOffAndEmptyForeground) {
    auto& music = GameObject::Create("GameMusic").AddComponent<MusicController>();
    ZTContext::Settings->IsMusicOn = false;
    music.PlayBackgroundMusic({Clip("Sounds/Music/TestThemeA")});
    EXPECT_TRUE(music.bgMusicPlaying);
    EXPECT_FALSE(music.bgSource->isPlaying());
    ZTContext::Settings->IsMusicOn = true;
    music.PlayBackgroundMusic({Clip("Sounds/Music/TestThemeB")});
    music.PlayForegroundMusic({}, false, false);
    EXPECT_TRUE(music.bgMusicPlaying);
    EXPECT_FALSE(music.fgMusicPlaying);
    EXPECT_TRUE(music.bgSource->isPlaying());
}

// Guards against the menu music restarting on every screen that shares it, and a fade that never stops.
TEST_F(MusicTest, MenuMusicKeepsPlayingAndFadesOut) {
    MusicManager* manager = MusicManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(MusicManager::Instance(), manager);
    manager->PlayMusic(Clip("Sounds/Music/TestThemeB"), 0.45f);
    engine.RunFor(1);
    manager->PlayMusic(Clip("Sounds/Music/TestThemeB"), 0.45f);
    EXPECT_GT(manager->audioSource->time(), 0.5f);  // not restarted
    manager->PlayMusic(Clip("Sounds/Music/TestThemeA"), 0.45f);
    EXPECT_LT(manager->audioSource->time(), 0.1f);  // switched at once
    manager->FadeOutMusic(1);
    engine.RunFor(1.2f);
    EXPECT_FALSE(manager->audioSource->isPlaying());
    EXPECT_FLOAT_EQ(manager->audioSource->volume(), 0);
}

class CharSoundsTest : public ScreenTest {
protected:
    CharSoundsTest() { GameObject::Create("GameScene").AddComponent<GameScene>(); }
};

// Guards against clip discovery skipping a gap (attack4 after a missing attack3).
TEST_F(CharSoundsTest, ClipDiscoveryStopsAtAGap) {
    CharSounds sounds;
    sounds.InitCharEffects("TestFolder");
    EXPECT_EQ(sounds.attackClips.size(), 2u);
    EXPECT_TRUE(sounds.hurtClips.empty());
    EXPECT_TRUE(Logged("There are no Hurt SFX clips for folder: Characters/TestFolder/hurt"));
    EXPECT_EQ(sounds.spellClips.count("spell1"), 1u);
}

// Guards against attack shouts drawn with the wrong chance (10 ranged, 25 with swings, 35 without).
TEST_F(CharSoundsTest, AttackShoutThresholds) {
    auto& object = GameObject::Create("Char");
    CharSounds sounds;
    sounds.InitCharEffects("TestFolder");
    sounds.attack = &object.AddComponent<AudioSource>();
    struct Case {
        bool ranged, spell, withSwings;
        int threshold;
    } cases[] = {
        {true, false, false, 10}, {false, false, true, 25}, {false, false, false, 35}, {false, true, false, 101}};
    for (const auto& c : cases) {
        sounds.weaponClips.clear();
        if (c.withSwings) sounds.weaponClips.push_back(sounds.attackClips.front());
        sounds.weapon = c.withSwings ? &object.AddComponent<AudioSource>() : nullptr;
        int shouts = 0, expected = 0;
        for (int i = 0; i < 400; ++i) {
            ZTGameContext::Seed(1000 + i);
            const int draw = ZTGameContext::Rnd.Next(0, 101);
            if (c.spell || draw <= c.threshold) ++expected;
            ZTGameContext::Seed(1000 + i);
            sounds.attack->Stop();
            sounds.PlayAttackSfx(0, c.ranged, c.spell);
            if (sounds.attack->isPlaying()) ++shouts;
        }
        EXPECT_EQ(shouts, expected) << c.threshold;
        EXPECT_GT(shouts, 0);
    }
}

// Guards against the star of a spell sound name replaced by the wrong sex.
TEST_F(CharSoundsTest, SpellNamesBySex) {
    CharSounds sounds;
    EXPECT_NO_THROW(sounds.PlaySpellSfx("fire*", false));
    auto& object = GameObject::Create("Char");
    sounds.spells1 = &object.AddComponent<AudioSource>();
    sounds.PlaySpellSfx("fire*", false);
    EXPECT_TRUE(Logged("SPELLS CLIP NOT FOUND IN Sounds/Sfx/Spells: fireM"));
    sounds.PlaySpellSfx("fire*", true);
    EXPECT_TRUE(Logged("SPELLS CLIP NOT FOUND IN Sounds/Sfx/Spells: fireF"));
}

}  // namespace
}  // namespace kvl::testing
