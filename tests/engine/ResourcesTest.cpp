#include "SceneTestSupport.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/scene/Resources.h"

namespace kvl::testing {

KVL2_REGISTER_COMPONENT(DescribedProbe);

namespace {

int barrelBuilds = 0;

KVL2_TEMPLATE("ResourcesTest/Barrel", [](GameObject& root) {
    ++barrelBuilds;
    root.AddChild("Bung");
    root.transform().set_localScale({1, 2, 1});  // a bare comma in the builder must not split the macro
    root.AddComponent<DescribedProbe>().value = 5;
});

using ResourcesTest = AssetsTest;

// Guards against a key being used as a filesystem path (escaping the folder) or an unknown key giving an object.
TEST_F(ResourcesTest, RefusedAndUnknownKeysGiveNullAndALoggedError) {
    // "../Scenes/FixtureYard" names a real file next to the resources folder.
    const char* keys[] = {"../Scenes/FixtureYard", "Props/../Props/Crate", "/Props/Crate",
                          "Props//Crate",          "Props/Crate/",         "",
                          "Props/NoSuchCrate"};
    for (const char* key : keys) {
        errors = 0;
        EXPECT_EQ(Resources::Load(key), nullptr) << key;
        EXPECT_EQ(errors, 1) << key;
        EXPECT_FALSE(Resources::Exists(key)) << key;
    }
}

// Guards against a description template losing its pose, children or components, or running life-cycle hooks.
TEST_F(ResourcesTest, DescriptionTemplateLoadsWithChildrenAndComponents) {
    GameObject* crate = Resources::Load("Props/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(crate->name(), "Crate");
    EXPECT_EQ(crate->scene(), nullptr);
    EXPECT_EQ(crate->tag(), "Loot");
    EXPECT_EQ(crate->layer(), 8);
    EXPECT_EQ(crate->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(crate->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(crate->transform().localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(crate->components().size(), 2u);
    auto* probe = crate->GetComponent<DescribedProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->value, 7);
    EXPECT_EQ(probe->awakeCount, 0);

    ASSERT_EQ(crate->children().size(), 2u);
    GameObject& lid = *crate->children()[0];
    EXPECT_EQ(lid.name(), "Lid");
    EXPECT_EQ(lid.transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(lid.GetComponent<DescribedProbe>()->value, 3);
    Transform* key = crate->transform().Find("Hidden/Key");
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(crate->children()[1]->activeSelf());
    EXPECT_FALSE(key->gameObject().activeInHierarchy());

    EXPECT_EQ(Resources::Load("Props/Crate"), crate);
    EXPECT_TRUE(Resources::Exists("Props/Crate"));
}

// Guards against a malformed description yielding a half-built template instead of null.
TEST_F(ResourcesTest, MalformedDescriptionGivesNullAndALoggedError) {
    for (const char* key : {"Broken", "BadPosition"}) {
        errors = 0;
        EXPECT_TRUE(Resources::Exists(key)) << key;
        EXPECT_EQ(Resources::Load(key), nullptr) << key;
        EXPECT_EQ(errors, 1) << key;
    }
}

// Guards against a registered builder running on every load, or the cache outliving UnloadAll.
TEST_F(ResourcesTest, RegisteredTemplateIsBuiltOnceUntilUnloaded) {
    barrelBuilds = 0;
    GameObject* barrel = Resources::Load("ResourcesTest/Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->name(), "Barrel");
    EXPECT_NE(barrel->transform().Find("Bung"), nullptr);
    EXPECT_EQ(barrel->transform().localScale(), Vector3(1, 2, 1));
    EXPECT_EQ(barrel->GetComponent<DescribedProbe>()->awakeCount, 0);
    EXPECT_EQ(Resources::Load("ResourcesTest/Barrel"), barrel);
    EXPECT_EQ(barrelBuilds, 1);

    Resources::UnloadAll();
    ASSERT_NE(Resources::Load("ResourcesTest/Barrel"), nullptr);
    EXPECT_EQ(barrelBuilds, 2);
}

// Guards against a text asset altered in reading, or a key reaching a file that is no indexed text asset.
TEST_F(ResourcesTest, LoadTextReadsIndexedTextAssetsByteForByte) {
    std::optional<std::string> greeting = Resources::LoadText("Lang/Greeting");
    ASSERT_TRUE(greeting.has_value());
    EXPECT_EQ(*greeting, "greeting=Hello\r\n\xEF\xBB\xBFworld\n");

    // A description file, a path with its extension, a folder, escapes and unknown names.
    for (const char* key : {"Resources/Props/Crate", "Lang/Greeting.txt", "Lang", "Lang/../Lang/Greeting",
                            "/Lang/Greeting", "Lang\\Greeting", "", "Lang/NoSuchText"}) {
        EXPECT_EQ(Resources::LoadText(key), std::nullopt) << key;
    }
    EXPECT_EQ(errors, 0);
}

// Guards against stand-ins answering for missing paths when nobody asked (callers test for null), against a
// stand-in logged on every load, served under the wrong name or prefix, or outliving its run.
TEST_F(ResourcesTest, PrefixFallbacksServeMissingPathsOnlyWhileSwitchedOn) {
    int warnings = 0;
    EventToken token = Debug::LogMessageReceived().Subscribe([&warnings](LogType type, const std::string&) {
        if (type == LogType::Warning) ++warnings;
    });
    EXPECT_EQ(Resources::Load("Kits/Missing"), nullptr);
    EXPECT_FALSE(Resources::Exists("Kits/Missing"));
    EXPECT_EQ(errors, 1);

    Resources::SetPrefixFallbacks(
        {{"Kits/", "Props/Crate"}, {"Kits/Deep/", "ResourcesTest/Barrel"}, {"Gone/", "Gone/X"}});
    struct Case {
        const char* path;
        const char* childOfStandIn;  // null: no object
    };
    for (const Case& c : {Case{"Kits/Missing", "Lid"}, Case{"Kits/Deep/Missing", "Bung"}, Case{"Gone/Missing", nullptr},
                          Case{"Other/Missing", nullptr}}) {
        errors = 0;
        warnings = 0;
        for (int load = 0; load < 2; ++load) {
            GameObject* loaded = Resources::Load(c.path);
            EXPECT_EQ(Resources::Exists(c.path), c.childOfStandIn != nullptr) << c.path;
            if (!c.childOfStandIn) {
                EXPECT_EQ(loaded, nullptr) << c.path;
                continue;
            }
            ASSERT_NE(loaded, nullptr) << c.path;
            EXPECT_EQ(loaded->name(), "Missing") << c.path;
            EXPECT_NE(loaded->transform().Find(c.childOfStandIn), nullptr) << c.path;
        }
        EXPECT_EQ(warnings, c.childOfStandIn ? 1 : 0) << c.path;
        EXPECT_EQ(errors, c.childOfStandIn ? 0 : 2) << c.path;
    }
    // A path that exists keeps its own template.
    EXPECT_EQ(Resources::Load("Props/Crate")->name(), "Crate");

    warnings = 0;
    Resources::UnloadAll();
    EXPECT_NE(Resources::Load("Kits/Missing"), nullptr);
    EXPECT_EQ(warnings, 0);

    // The next engine starts without stand-ins.
    EngineStatics::ResetAll();
    errors = 0;
    EXPECT_EQ(Resources::Load("Kits/Missing"), nullptr);
    EXPECT_FALSE(Resources::Exists("Kits/Missing"));
    EXPECT_EQ(errors, 1);
    token.Unsubscribe();
}

}  // namespace
}  // namespace kvl::testing
