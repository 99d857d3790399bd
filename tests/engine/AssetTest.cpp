#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "engine/scene/AssetKinds.h"
#include "engine/scene/Resources.h"

namespace kvl::testing {

// Two small kinds standing for the engine's own (clips, materials): a length, or a colour.
struct TestClip : Asset {
    static constexpr const char* Kind = "TestClip";
    float length = 0;
};
struct TestTint : Asset {
    static constexpr const char* Kind = "TestTint";
};

std::shared_ptr<TestClip> ParseTestClip(const nlohmann::json& node) {
    auto clip = std::make_shared<TestClip>();
    clip->length = node.is_number() ? node.get<float>() : node.at("length").get<float>();
    return clip;
}

KVL2_ASSET_KIND(TestClip, ParseTestClip)
KVL2_ASSET_KIND(TestTint, [](const nlohmann::json&) { return std::make_shared<TestTint>(); })
KVL2_ASSET_TABLE("TestClipTable", "clips", "TestClip")
KVL2_ASSET("AssetTest/Built", TestClip, [] {
    auto clip = std::make_shared<TestClip>();
    clip->length = 3;
    return clip;
});

namespace {

using AssetTest = AssetsTest;

// Guards the three sources of a typed asset and the cache: each path loads once and is shared afterwards.
TEST_F(AssetTest, DescriptionsCataloguesAndBuildersLoadOnceAndAreShared) {
    struct Case {
        const char* path;
        float length;
    };
    for (Case c : {Case{"Clips/Swing", 1.5f}, Case{"Clips/Sub/Hit1", 0.6f}, Case{"Clips/Sub/Hit2", 0.8f},
                   Case{"Clips/Sub/Hit3", 0.25f}, Case{"AssetTest/Built", 3.0f}}) {
        auto clip = Resources::Load<TestClip>(c.path);
        ASSERT_NE(clip, nullptr) << c.path;
        EXPECT_FLOAT_EQ(clip->length, c.length) << c.path;
        EXPECT_EQ(clip->path, c.path);
        EXPECT_EQ(Resources::Load<TestClip>(c.path), clip) << c.path;
        EXPECT_TRUE(Resources::Exists<TestClip>(c.path)) << c.path;
    }
    EXPECT_EQ(Resources::Load<TestClip>("Clips\\Sub\\Hit1")->name(), "Hit1");
    EXPECT_EQ(errors, 0);
}

// Guards the failure forms: silence for a missing path (the caller logs its own text), one error for a path
// of another kind, a refused path or a path two catalogues define, and no file opened outside the folder.
TEST_F(AssetTest, MissingIsSilentWhileWrongKindRefusedAndDuplicatePathsAreErrors) {
    struct Case {
        const char* path;
        int errors;
    };
    for (Case c :
         {Case{"Clips/NoSuchClip", 0}, Case{"Other/Tint", 1}, Case{"Props/Crate", 1}, Case{"../Scenes/FixtureYard", 1},
          Case{"/Clips/Swing", 1}, Case{"Clips//Swing", 1}, Case{"Clips/Twice", 1}}) {
        errors = 0;
        EXPECT_EQ(Resources::Load<TestClip>(c.path), nullptr) << c.path;
        EXPECT_EQ(errors, c.errors) << c.path;
        EXPECT_FALSE(Resources::Exists<TestClip>(c.path)) << c.path;
    }
    errors = 0;
    EXPECT_EQ(Resources::Load("Other/Tint"), nullptr);  // a typed asset is no template
    EXPECT_EQ(errors, 1);
    EXPECT_NE(Resources::Load<TestTint>("Other/Tint"), nullptr);
}

// Guards the duplicate report: it names both catalogues, so the content author can find them.
TEST_F(AssetTest, ADuplicatePathNamesBothCatalogues) {
    std::string message;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType, const std::string& text) { message = text; });
    EXPECT_EQ(Resources::Load<TestClip>("Clips/Twice"), nullptr);
    EXPECT_NE(message.find("Clips/_clips"), std::string::npos) << message;
    EXPECT_NE(message.find("Clips/_more"), std::string::npos) << message;
    token.Unsubscribe();
}

// Guards the cache's clean-up: only assets nobody holds are dropped, and a dropped one loads again afresh.
TEST_F(AssetTest, UnloadUnusedAssetsKeepsWhatIsHeld) {
    auto held = Resources::Load<TestClip>("Clips/Swing");
    const TestClip* dropped = Resources::Load<TestClip>("Clips/Sub/Hit1").get();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<TestClip>("Clips/Swing"), held);
    auto again = Resources::Load<TestClip>("Clips/Sub/Hit1");
    ASSERT_NE(again, nullptr);
    (void)dropped;  // may or may not reuse the address; the content is what matters
    EXPECT_FLOAT_EQ(again->length, 0.6f);
}

}  // namespace
}  // namespace kvl::testing
