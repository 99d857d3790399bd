#include "SceneTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {
namespace {

class AudioTest : public AssetsTest {
protected:
    AudioTest() {
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string&) {
            if (type == LogType::Warning) ++warnings;
        });
    }
    ~AudioTest() override { token_.Unsubscribe(); }

    AudioSource& MakeSource(float length, bool loop = false) {
        AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.set_clip(AudioClip::Create("Clip", length));
        source.loop = loop;
        return source;
    }

    int warnings = 0;

private:
    EventToken token_;
};

// Guards the silence playlists wait for: a 2 s clip played in frame 1 sounds through frame 59 and has
// stopped, back at 0, after frame 60, whatever the time scale (sound runs on unscaled time).
TEST_F(AudioTest, AClipFallsSilentAtItsNaturalEndAtEveryTimeScale) {
    for (float scale : {1.0f, 0.0f, 12.0f}) {
        Time::set_timeScale(scale);
        AudioSource& source = MakeSource(2.0f);
        source.Play();
        engine.RunFrames(59);
        EXPECT_TRUE(source.isPlaying()) << "time scale " << scale;
        engine.RunFrames(1);
        EXPECT_FALSE(source.isPlaying()) << "time scale " << scale;
        EXPECT_EQ(source.time(), 0.0f) << "time scale " << scale;
        DestroyImmediate(&source.gameObject());
    }
}

// Guards looping, pausing, the pitch and delays: a loop wraps and sounds on, a pause holds the position,
// pitch 2 halves the time to the end, a delay holds the start, and a zero-length clip ends in its first
// audio step.
TEST_F(AudioTest, LoopsWrapPausesHoldAndPitchSpeedsUp) {
    AudioSource& looping = MakeSource(2.0f, true);
    looping.Play();
    engine.RunFor(5.0f);
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_NEAR(looping.time(), 1.0f, 0.05f);

    AudioSource& paused = MakeSource(2.0f);
    paused.Play();
    engine.RunFor(0.5f);
    paused.Pause();
    EXPECT_FALSE(paused.isPlaying());
    engine.RunFor(3.0f);
    EXPECT_NEAR(paused.time(), 0.5f, 0.05f);
    paused.UnPause();
    engine.RunFor(1.4f);
    EXPECT_TRUE(paused.isPlaying());
    engine.RunFor(0.15f);
    EXPECT_FALSE(paused.isPlaying());

    AudioSource& fast = MakeSource(1.0f);
    fast.pitch = 2.0f;
    fast.Play();
    engine.RunFor(0.45f);
    EXPECT_TRUE(fast.isPlaying());
    engine.RunFor(0.1f);
    EXPECT_FALSE(fast.isPlaying());

    AudioSource& delayed = MakeSource(1.0f);
    delayed.PlayDelayed(0.5f);
    engine.RunFor(1.4f);
    EXPECT_TRUE(delayed.isPlaying());
    EXPECT_NEAR(delayed.time(), 0.9f, 0.05f);
    engine.RunFor(0.15f);
    EXPECT_FALSE(delayed.isPlaying());

    AudioSource& empty = MakeSource(0.0f);
    empty.Play();
    EXPECT_TRUE(empty.isPlaying());
    engine.RunFrames(1);
    EXPECT_FALSE(empty.isPlaying());
}

// Guards PlayDelayed's delay: it is unscaled seconds of silence whatever the pitch and the time scale, and
// only the clip after it plays at the pitch (a 1 s delay at pitch 2 once ended after half a second).
TEST_F(AudioTest, ADelayIsUnscaledSecondsAtAnyPitch) {
    for (float scale : {1.0f, 12.0f}) {
        for (float pitch : {2.0f, 0.5f}) {
            Time::set_timeScale(scale);
            AudioSource& source = MakeSource(1.0f);
            source.pitch = pitch;
            source.PlayDelayed(1.0f);
            engine.RunFor(0.9f);
            EXPECT_TRUE(source.isPlaying()) << "pitch " << pitch << ", time scale " << scale;
            EXPECT_EQ(source.time(), 0.0f) << "pitch " << pitch << ", time scale " << scale;
            engine.RunFor(0.2f);
            EXPECT_NEAR(source.time(), 0.1f * pitch, 0.04f) << "pitch " << pitch << ", time scale " << scale;
            const float clipSeconds = 1.0f / pitch;
            engine.RunFor(clipSeconds - 0.15f);
            EXPECT_TRUE(source.isPlaying()) << "pitch " << pitch << ", time scale " << scale;
            engine.RunFor(0.1f);
            EXPECT_FALSE(source.isPlaying()) << "pitch " << pitch << ", time scale " << scale;
            DestroyImmediate(&source.gameObject());
        }
    }
    Time::set_timeScale(1);
}

// Guards the listener's pause, which holds every source where time scale 0 would not.
TEST_F(AudioTest, TheListenersPauseHoldsEverySource) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    AudioListener::set_pause(true);
    engine.RunFor(2.0f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    AudioListener::set_pause(false);
    engine.RunFor(1.1f);
    EXPECT_FALSE(source.isPlaying());
}

// Guards the enabled rules: Play on a disabled source warns once and stays silent, disabling a playing
// source stops it, and playOnAwake plays when the source is enabled with a clip.
TEST_F(AudioTest, DisabledSourcesDoNotPlayAndPlayOnAwakePlaysOnEnable) {
    AudioSource& source = MakeSource(3.0f);
    source.set_enabled(false);
    warnings = 0;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(warnings, 1);
    source.set_enabled(true);  // playOnAwake is on by default
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(true);
    source.Stop();
    source.playOnAwake = false;
    source.set_enabled(false);
    source.set_enabled(true);
    EXPECT_FALSE(source.isPlaying());
}

// Guards the one-shot voice: it counts as playing beside a stopped main voice until its own clip ends.
TEST_F(AudioTest, AOneShotCountsAsPlayingUntilItsClipEnds) {
    AudioSource& source = MakeSource(5.0f);
    source.PlayOneShot(AudioClip::Create("Shot", 0.5f));
    EXPECT_TRUE(source.isPlaying());
    engine.RunFor(0.4f);
    EXPECT_TRUE(source.isPlaying());
    engine.RunFor(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

// Guards clips by path: a description and catalogue entries load with their lengths, a missing path is null
// without a word, and a source described with a clip path plays it.
TEST_F(AudioTest, ClipsLoadByPathAndMissingOnesAreSilentNulls) {
    auto theme = Resources::Load<AudioClip>("Sounds/Music/Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_FLOAT_EQ(theme->length, 2.0f);
    EXPECT_EQ(theme->name(), "Theme");
    ASSERT_NE(Resources::Load<AudioClip>("Sounds/Sfx/Impact/Impact_Hit1"), nullptr);
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Sounds/Sfx/Impact/Impact_Hit1")->length, 0.6f);
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Sounds/Sfx/Loop/Engine")->length, 1.0f);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Sfx/Nothing"), nullptr);
    EXPECT_FALSE(Resources::Exists<AudioClip>("Sounds/Sfx/Nothing"));
    EXPECT_EQ(errors, 0);

    GameObject& object = GameObject::Create("Described");
    object.SetActive(false);
    auto* source = static_cast<AudioSource*>(object.AddComponent("AudioSource"));
    ASSERT_NE(source, nullptr);
    source->ApplyDescription(nlohmann::json{{"clip", "Sounds/Music/Theme"}, {"loop", true}, {"spatialBlend", 1.0}});
    object.SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), theme);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
}

}  // namespace
}  // namespace kvl::testing
