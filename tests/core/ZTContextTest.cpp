/*
 * Tests how the static game context starts from JSON records in a save folder, what it applies to
 * the engine, and the lookup tables and random draws beside it. The start-up tests share one
 * pattern: set the device culture, write raw record files, call Initialize, then read the static
 * records and engine settings back. The order matters, because Initialize takes in the files and
 * the culture as they stand at that moment. The layer and random tests use no files and run
 * without the fixture.
 */
#include <fstream>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/saves/StorageEngine.h"
#include "engine/render/cameras/QualitySettings.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Application.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

// A fresh context over a fresh data folder, with an English-speaking device.
class ZTContextTest : public StateGuardTest {
protected:
    // Saves the process-wide culture before replacing it, so the destructor can put it back and a
    // test may set its own culture freely.
    ZTContextTest() {
        previousCulture_ = Application::cultureName();
        Application::SetCultureName("en-US");
    }
    ~ZTContextTest() override { Application::SetCultureName(previousCulture_); }
    // Bypasses the records' own save code, so a test can plant partial or malformed text. Call it
    // before Initialize or LoadAll to have the text picked up.
    void Write(std::string_view file, std::string_view text) { StorageEngine::WriteFile("kvl2svs", file, text); }
    std::string Read(std::string_view file) { return StorageEngine::ReadFile("kvl2svs", file); }

    std::string previousCulture_;
};

// Guards the first start of a new device: default records, no slot, quality applied, nothing written.
TEST_F(ZTContextTest, FirstStartOnAnEmptyFolder) {
    // Replaces the fixture's en-US, so the "it" expected below can come only from the device
    // culture and not from an English default.
    Application::SetCultureName("it-IT");
    ZTContext::Initialize();
    // ASSERT rather than EXPECT: the lines below dereference the records, so the test stops here
    // if start-up did not finish.
    ASSERT_TRUE(ZTContext::IsInitialized);
    EXPECT_TRUE(ZTContext::Settings->IsMusicOn);
    EXPECT_TRUE(ZTContext::Settings->IsSoundOn);
    EXPECT_EQ(ZTContext::Settings->QualityGeneral, 2);
    EXPECT_EQ(ZTContext::Settings->QualityShadows, 2);
    EXPECT_TRUE(ZTContext::Slots->SavedSlotsInfos.empty());
    EXPECT_TRUE(ZTContext::Stats->Quests.empty());
    EXPECT_TRUE(ZTContext::HelpMsgs->DisplayedMessagesCodes.empty());
    EXPECT_EQ(ZTContext::PlayerGems(), 0);
    EXPECT_EQ(ZTContext::Slot, nullptr);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    EXPECT_EQ(QualitySettings::shadowResolution(), ShadowResolution::High);
    EXPECT_EQ(QualitySettings::shadowDistance(), 22.0f);
    EXPECT_EQ(ZTContext::CurrentCulture, "it");
    EXPECT_FALSE(std::filesystem::exists(SaveFolder())) << "start-up must not write";
}

// Guards start-up over stored records: the stored language wins, quality and shadows as stored.
TEST_F(ZTContextTest, StartOverStoredRecordsAndASecondInitializeChangesNothing) {
    // Differs from the stored "fr" on purpose; with matching languages the test could not tell
    // which one won.
    Application::SetCultureName("de-DE");
    Write("usrsettx", R"({"ms":true,"sf":false,"al":"fr","qg":0,"qs":1})");
    Write("ztlhlpmsgs", R"({"DisplayedMessagesCodes":["HelpGame01Move"]})");
    Write("stssher", R"({"Quests":[{"qid":"UND_P01","xa":2}]})");
    ZTContext::Initialize();
    EXPECT_EQ(ZTContext::CurrentCulture, "fr");
    EXPECT_FALSE(ZTContext::Settings->IsSoundOn);
    EXPECT_EQ(ZTContext::Settings->QualityGeneral, 0);
    EXPECT_EQ(QualitySettings::shadowDistance(), 12.0f);
    EXPECT_EQ(QualitySettings::shadowResolution(), ShadowResolution::Low);
    EXPECT_EQ(ZTContext::HelpMsgs->DisplayedMessagesCodes, std::vector<std::string>{"HelpGame01Move"});
    EXPECT_EQ(ZTContext::Stats->GetQuest("UND_P01")->DeathsCount, 2);
    // Compares the whole text, so even a rewrite with the same values but another key order or
    // added fields would fail.
    EXPECT_EQ(Read("usrsettx"), R"({"ms":true,"sf":false,"al":"fr","qg":0,"qs":1})") << "nothing is written back";

    // Changes the file behind a running context. The second Initialize must ignore it and keep
    // "fr"; only LoadAll reads the folder again and gives "ru".
    Write("usrsettx", R"({"al":"ru"})");
    ZTContext::Initialize();
    EXPECT_EQ(ZTContext::CurrentCulture, "fr");
    ZTContext::LoadAll();  // as after a cloud restore
    EXPECT_EQ(ZTContext::CurrentCulture, "ru");
}

// Guards the shadow table: off, low and high settings.
TEST_F(ZTContextTest, ShadowSettings) {
    struct Case {
        int setting;
        ShadowQuality quality;
        float distance;
    };
    // A distance of -1 means "left alone", not a real value. Setting 7 gets the same result as 2,
    // so values above the known ones act as high.
    for (Case c : {Case{0, ShadowQuality::Disable, -1}, Case{1, ShadowQuality::HardOnly, 12},
                   Case{2, ShadowQuality::HardOnly, 22}, Case{7, ShadowQuality::HardOnly, 22}}) {
        // Initialize does nothing on a context that is already started, so without this Reset the
        // later cases would still see the first case's settings.
        ZTContext::Reset();
        // 5 is neither 12 nor 22, so finding it afterwards in the case for setting 0 proves that
        // disabling shadows does not touch the distance.
        QualitySettings::set_shadowDistance(5);
        Write("usrsettx", R"({"qs":)" + std::to_string(c.setting) + "}");
        ZTContext::Initialize();
        EXPECT_EQ(QualitySettings::shadows(), c.quality) << c.setting;
        EXPECT_EQ(QualitySettings::shadowDistance(), c.distance < 0 ? 5.0f : c.distance) << c.setting;
        EXPECT_EQ(ZTContext::IsShadowsEnabled(), c.setting != 0);
    }
}

// Guards damaged files: each record falls back to a fresh one, and the file stays untouched (with a copy set
// aside) until the game saves that record.
TEST_F(ZTContextTest, CorruptFilesFallBackAndAreNotOverwritten) {
    // All five records are damaged at once, so one failed parse must not keep the others from
    // falling back.
    for (std::string_view file : {"usrsettx", "zvsfis", "stssher", "ztlhlpmsgs", "ztalmusics"}) Write(file, "{broken");
    ZTContext::Initialize();
    EXPECT_EQ(ZTContext::Settings->QualityGeneral, 2);
    EXPECT_TRUE(ZTContext::Slots->SavedSlotsInfos.empty());
    EXPECT_TRUE(ZTContext::Stats->Quests.empty());
    EXPECT_EQ(ZTContext::PlayerGems(), 0);
    for (std::string_view file : {"usrsettx", "zvsfis", "stssher", "ztlhlpmsgs", "ztalmusics"}) {
        EXPECT_EQ(Read(file), "{broken") << file;
        EXPECT_FALSE(std::filesystem::exists(SaveFolder() / (std::string(file) + ".unreadable.1")))
            << file << ": start-up writes nothing";
    }
    // The first save over a damaged file moves it aside first.
    ZTContext::Settings->Save();
    // The set-aside copy sits in the same save folder under a numbered suffix, which is why Read
    // can fetch it.
    EXPECT_EQ(Read("usrsettx.unreadable.1"), "{broken");
    EXPECT_NE(Read("usrsettx"), "{broken");
}

// Guards the screen-shape queries at their thresholds.
TEST_F(ZTContextTest, ScreenShapes) {
    struct Case {
        int width, height;
        bool is4_3, is18_9, is20_9, is21_9;
    };
    // The wide shapes are cumulative: 2340x1000 is 2.34, past 21:9 (2.333), and so counts as 18:9
    // and 20:9 too. 2400x1080 is exactly 20:9 and must be included. 1450x1000 is 1.45, too wide
    // for 4:3 and too narrow for the rest.
    for (Case c : {Case{1600, 1200, true, false, false, false}, Case{2400, 1080, false, true, true, false},
                   Case{1450, 1000, false, false, false, false}, Case{2340, 1000, false, true, true, true}}) {
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(ZTContext::IsScreen4_3(), c.is4_3) << c.width << "x" << c.height;
        EXPECT_EQ(ZTContext::IsScreen18_9(), c.is18_9) << c.width << "x" << c.height;
        EXPECT_EQ(ZTContext::IsScreen20_9(), c.is20_9) << c.width << "x" << c.height;
        EXPECT_EQ(ZTContext::IsScreen21_9(), c.is21_9) << c.width << "x" << c.height;
    }
    Screen::SetResolution(1920, 1080);
}

// Guards the layer table the physics queries are built from.
TEST(ZTContextLayersTest, LayerNumbersMasksAndNavigationIds) {
    using L = ZTContext::Layers;
    EXPECT_EQ(L::Default, 0);
    EXPECT_EQ(L::IgnoreRaycast, 2);
    EXPECT_GT(L::Hero, 7);
    // Layer numbers are used as shift counts in the masks below, and shifting by a negative number
    // is undefined in C++.
    for (int layer : {L::Hero, L::Ally, L::Npc, L::Enemy, L::Environment, L::EnvGround, L::IgnoreCharacterCollision,
                      L::Projectile, L::Weapon, L::Breakable, L::Pickable, L::EnvMenu, L::Vehicle, L::VehicleWheels,
                      L::GameItems, L::VehicleSpawn, L::PedestrianSpawn, L::VehicleObstacle})
        EXPECT_GE(layer, 0) << "every layer the game names exists in the project";
    EXPECT_EQ(L::HeroAllyMask, (1 << L::Hero) | (1 << L::Ally));
    EXPECT_EQ(L::HeroAttackIgnoreMask, L::HeroVisibilyIgnoreMask);
    // An exact comparison: adding a layer to this mask or dropping one fails here until the list
    // is changed as well.
    EXPECT_EQ(L::ExplosionDamageIgnoreMask, (1 << L::Default) | (1 << L::IgnoreRaycast) | (1 << L::TransparentFX) |
                                                (1 << L::IgnoreCharacterCollision) | (1 << L::Projectile) |
                                                (1 << L::Npc));
    EXPECT_EQ(L::AllySpellAllyTargetMask, 1 << L::Hero);
    EXPECT_EQ(L::HeroSpellAllyTargetMask, 1 << L::Ally);
    EXPECT_EQ(L::GetLayerMask({}), 0);
    // The list holds layer numbers, not masks: 1 | (1 << 3) = 1 | 8 = 9.
    EXPECT_EQ(L::AddToMask(1, {3}), 9);
    // Area constants are bit masks, not indexes: 1 is bit 0 and 1 << 3 is bit 3, so they can be
    // combined with OR.
    EXPECT_EQ(ZTContext::NavMeshAreas::AreaWalkable, 1);
    EXPECT_EQ(ZTContext::NavMeshAreas::AreaPedestrian, 1 << 3);
    EXPECT_EQ(ZTContext::NavMeshInfo::AgentHumanoidId, 0);
    EXPECT_NE(ZTContext::NavMeshInfo::AgentPedestrianId, ZTContext::NavMeshInfo::AgentVehicleId);
}

// Guards the chance roll at its edges and the range convention of the shared generator.
TEST(ZTGameContextTest, ChanceRollsAndRanges) {
    // A fixed seed repeats the same draws on every run, so the hit-count limits below cannot fail
    // by chance.
    ZTGameContext::Seed(7);
    int hitsAt1 = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(ZTGameContext::RndPct(0));
        // Percentages outside 0 to 100 are accepted: -5 acts like 0 and 250 like 100.
        EXPECT_FALSE(ZTGameContext::RndPct(-5));
        EXPECT_TRUE(ZTGameContext::RndPct(100));
        EXPECT_TRUE(ZTGameContext::RndPct(250));
        hitsAt1 += ZTGameContext::RndPct(1);
        // The upper bound is exclusive, so Next(3, 6) yields 3, 4 or 5.
        int v = ZTGameContext::Rnd.Next(3, 6);
        EXPECT_TRUE(v >= 3 && v <= 5) << v;
    }
    // A 1% chance over 2000 rolls gives about 20 hits; the wide limits catch a roll that never
    // succeeds or succeeds far too often.
    EXPECT_GT(hitsAt1, 0);
    EXPECT_LT(hitsAt1, 80);
    // An empty range returns its lower bound, while a reversed one throws.
    EXPECT_EQ(ZTGameContext::Rnd.Next(4, 4), 4);
    EXPECT_THROW(ZTGameContext::Rnd.Next(5, 4), std::out_of_range);
    ZTGameContext::Seed(7);
    int first = ZTGameContext::Rnd.Next(0, 1000);
    ZTGameContext::Seed(7);
    EXPECT_EQ(ZTGameContext::Rnd.Next(0, 1000), first) << "a seed repeats its draws";
}

}  // namespace
}  // namespace kvl::testing
