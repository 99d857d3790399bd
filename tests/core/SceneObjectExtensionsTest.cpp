#include "core/helpers/SceneObjectExtensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Engine.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

class Marker : public Component {};
class Beacon : public Component {};

// Level ─ Allies (inactive) ─ Placeholder [Marker]
//       ├ Heroes ─ Placeholder [Marker] ─ Light
//       ├ Light
//       ├ WP_1
//       ├ wp_2 (inactive)
//       ├ Props ─ wp_3
//       │       ├ Crate (inactive) [Marker]
//       │       ├ Lamp_IgnoreLayer ─ Bulb
//       │       └ lamp_ignorelayer
//       └ Éclair ─ Ünterstand
class SceneObjectExtensionsTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    Engine engine;
    GameObject& level = GameObject::Create("Level");
    GameObject& allies = level.AddChild("Allies");
    GameObject& allyPlaceholder = allies.AddChild("Placeholder");
    GameObject& heroes = level.AddChild("Heroes");
    GameObject& heroPlaceholder = heroes.AddChild("Placeholder");
    GameObject& heroLight = heroPlaceholder.AddChild("Light");
    GameObject& levelLight = level.AddChild("Light");
    GameObject& wp1 = level.AddChild("WP_1");
    GameObject& wp2 = level.AddChild("wp_2");
    GameObject& props = level.AddChild("Props");
    GameObject& wp3 = props.AddChild("wp_3");
    GameObject& crate = props.AddChild("Crate");
    GameObject& lamp = props.AddChild("Lamp_IgnoreLayer");
    GameObject& bulb = lamp.AddChild("Bulb");
    GameObject& lowercaseLamp = props.AddChild("lamp_ignorelayer");
    GameObject& eclair = level.AddChild("Éclair");
    GameObject& shelter = eclair.AddChild("Ünterstand");

    SceneObjectExtensionsTest() {
        for (GameObject* o : {&allyPlaceholder, &heroPlaceholder, &crate}) o->AddComponent<Marker>();
        for (GameObject* o : {&allies, &wp2, &crate}) o->SetActive(false);
    }

    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (GameObject* o : objects) out.push_back(o->name());
        return out;
    }
};

// Guards the path walk: case ignored, each part searched among all descendants (not only children) of
// the previous match including itself, empty parts skipped, inactive branches only when asked.
TEST_F(SceneObjectExtensionsTest, FindByNameFollowsPaths) {
    struct Case {
        const char* path;
        bool includeInactive;
        GameObject* expected;
    };
    const Case cases[] = {
        {"heroes/PLACEHOLDER", false, &heroPlaceholder},
        {"Level/Heroes", false, &heroes},
        {"Heroes//Light", false, &heroLight},
        {"/Heroes/Light/", false, &heroLight},
        {"", false, &level},
        {"//", false, &level},
        {"Placeholder", false, &heroPlaceholder},
        {"Placeholder", true, &allyPlaceholder},
        {"Allies/Placeholder", false, nullptr},
        {"Allies/Placeholder", true, &allyPlaceholder},
        {"Light", false, &heroLight},
        {"Light/Heroes", false, nullptr},
        {"Heroes/Missing", false, nullptr},
        {"ÉCLAIR/ünterstand", false, &shelter},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneObjectExtensions::FindByName(&level, c.path, c.includeInactive), c.expected)
            << c.path << (c.includeInactive ? " (with inactive)" : "");
    }
    EXPECT_EQ(SceneObjectExtensions::FindByName(static_cast<GameObject*>(nullptr), "Heroes"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindByName(&level.transform(), "heroes/light"), &heroLight.transform());
}

// Guards the component lookup: it searches below the found object, inactive objects included, and the
// path alone decides whether anything is found.
TEST_F(SceneObjectExtensionsTest, FindByNameOfComponentSearchesBelowThePath) {
    EXPECT_EQ(SceneObjectExtensions::FindByName<Marker>(&level, "Heroes"), heroPlaceholder.GetComponent<Marker>());
    EXPECT_EQ(SceneObjectExtensions::FindByName<Marker>(&level, "Props"), crate.GetComponent<Marker>());
    EXPECT_EQ(SceneObjectExtensions::FindByName<Marker>(&level, ""), allyPlaceholder.GetComponent<Marker>());
    EXPECT_EQ(SceneObjectExtensions::FindByName<Marker>(&level, "Props/Crate"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindByName<Marker>(&level, "Props/Crate", true), crate.GetComponent<Marker>());
    EXPECT_EQ(SceneObjectExtensions::FindByName<Beacon>(&level, "Heroes"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindByName<Marker>(nullptr, ""), nullptr);
}

// Guards the walk order of name lookups: depth first (a deep match earlier in child order wins over a
// shallow one later) and inactive subtrees skipped, including an inactive starting object.
TEST_F(SceneObjectExtensionsTest, FindByNameInParentTakesFirstInWalkOrder) {
    EXPECT_EQ(SceneObjectExtensions::FindByNameInParent(&level, "light"), &heroLight);
    EXPECT_EQ(SceneObjectExtensions::FindByNameInParent(&props, "LIGHT"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindByNameInParent(&level, "placeholder"), &heroPlaceholder);
    EXPECT_EQ(SceneObjectExtensions::FindByNameInParent(&level, "placeholder", true), &allyPlaceholder);
    EXPECT_EQ(SceneObjectExtensions::FindByNameInParent(&allies, "Placeholder"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindByNameInParent(&allies, "Placeholder", true), &allyPlaceholder);
    EXPECT_EQ(SceneObjectExtensions::FindByNameInParent(&level, "éclair"), &eclair);
    EXPECT_EQ(SceneObjectExtensions::FindByNameInParent(&level, "Plac"), nullptr);
}

// Guards the prefix lookup: every match in walk order, case ignored beyond ASCII, inactive ones only
// when asked.
TEST_F(SceneObjectExtensionsTest, FindByPrefixInParentListsMatchesInWalkOrder) {
    EXPECT_EQ(Names(SceneObjectExtensions::FindByPrefixInParent(&level, "wp_")),
              (std::vector<std::string>{"WP_1", "wp_3"}));
    EXPECT_EQ(Names(SceneObjectExtensions::FindByPrefixInParent(&level, "Wp", true)),
              (std::vector<std::string>{"WP_1", "wp_2", "wp_3"}));
    EXPECT_EQ(Names(SceneObjectExtensions::FindByPrefixInParent(&level, "üNTER")),
              (std::vector<std::string>{"Ünterstand"}));
    EXPECT_EQ(SceneObjectExtensions::FindByPrefixInParent(&level, "").size(), 13u);
    EXPECT_TRUE(SceneObjectExtensions::FindByPrefixInParent(&level, "Door").empty());
    EXPECT_TRUE(SceneObjectExtensions::FindByPrefixInParent(static_cast<GameObject*>(nullptr), "wp").empty());
}

// Guards GetChildren against reaching grandchildren, keeping inactive children unasked, or filtering by
// an empty prefix.
TEST_F(SceneObjectExtensionsTest, GetChildrenListsDirectChildrenOnly) {
    EXPECT_EQ(Names(SceneObjectExtensions::GetChildren(&level, "")),
              (std::vector<std::string>{"Heroes", "Light", "WP_1", "Props", "Éclair"}));
    EXPECT_EQ(Names(SceneObjectExtensions::GetChildren(&level, "WP", true)),
              (std::vector<std::string>{"WP_1", "wp_2"}));
    EXPECT_EQ(Names(SceneObjectExtensions::GetChildren(&props, "LAMP")),
              (std::vector<std::string>{"Lamp_IgnoreLayer", "lamp_ignorelayer"}));
    EXPECT_TRUE(SceneObjectExtensions::GetChildren(&allies, "", false).empty());
    EXPECT_EQ(SceneObjectExtensions::GetChildren(&allies.transform(), "", true).front(), &allyPlaceholder.transform());
}

// Guards the recursive child search: a direct child or child path first, then each child's subtree in
// order, inactive branches included, names matched exactly.
TEST_F(SceneObjectExtensionsTest, FindChildRecursiveSearchesSubtreesInChildOrder) {
    Transform& root = level.transform();
    EXPECT_EQ(SceneObjectExtensions::FindChildRecursive(&root, "Light"), &levelLight.transform());
    EXPECT_EQ(SceneObjectExtensions::FindChildRecursive(&root, "Heroes/Placeholder"), &heroPlaceholder.transform());
    EXPECT_EQ(SceneObjectExtensions::FindChildRecursive(&root, "Placeholder"), &allyPlaceholder.transform());
    EXPECT_EQ(SceneObjectExtensions::FindChildRecursive(&root, "Placeholder/Light"), &heroLight.transform());
    EXPECT_EQ(SceneObjectExtensions::FindChildRecursive(&root, "Bulb"), &bulb.transform());
    EXPECT_EQ(SceneObjectExtensions::FindChildRecursive(&root, "bulb"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindChildRecursive(nullptr, "Bulb"), nullptr);
}

// Guards the layer change: inactive objects changed too, an "IgnoreLayer" object keeps its layer along
// with its whole subtree, and the match is case-sensitive.
TEST_F(SceneObjectExtensionsTest, SetLayerRecursivelySkipsIgnoreLayerSubtrees) {
    bulb.set_layer(3);
    SceneObjectExtensions::SetLayerRecursively(&level, 8);
    for (GameObject* o : {&level, &allies, &allyPlaceholder, &heroLight, &wp2, &crate, &lowercaseLamp, &shelter})
        EXPECT_EQ(o->layer(), 8) << o->name();
    EXPECT_EQ(lamp.layer(), 0);
    EXPECT_EQ(bulb.layer(), 3);

    SceneObjectExtensions::SetLayerRecursively(&lamp, 5);
    EXPECT_EQ(lamp.layer(), 0);
    EXPECT_EQ(bulb.layer(), 3);
    EXPECT_NO_THROW(SceneObjectExtensions::SetLayerRecursively(nullptr, 5));
}

// Guards each destroy helper against hitting the wrong component or object, ignoring the inactive
// filter, or destroying before the end of the frame.
TEST_F(SceneObjectExtensionsTest, DestroyHelpersRemoveTheFirstMatchAtEndOfFrame) {
    Ref<Marker> ally = allyPlaceholder.GetComponent<Marker>();
    Ref<Marker> hero = heroPlaceholder.GetComponent<Marker>();
    Ref<Marker> crateMarker = crate.GetComponent<Marker>();
    Ref<GameObject> crateObject = crate;
    Ref<GameObject> propsRef = props;

    SceneObjectExtensions::DestroyComponent<Marker>(&heroes);  // none of its own: nothing happens
    SceneObjectExtensions::DestroyComponentInChildren<Marker>(&level);
    EXPECT_TRUE(hero);
    engine.RunFrame();
    EXPECT_FALSE(hero);
    EXPECT_TRUE(ally);

    SceneObjectExtensions::DestroyComponentInChildren<Marker>(&level, true);
    SceneObjectExtensions::DestroyObjectInChildren<Marker>(&props, false);  // the only one is inactive
    engine.RunFrame();
    EXPECT_FALSE(ally);
    EXPECT_TRUE(crateObject);

    SceneObjectExtensions::DestroyObjectInChildren<Marker>(&props, true);
    engine.RunFrame();
    EXPECT_FALSE(crateObject);
    EXPECT_FALSE(crateMarker);
    EXPECT_TRUE(propsRef);
    EXPECT_EQ(props.children().size(), 3u);

    heroLight.AddComponent<Beacon>();
    SceneObjectExtensions::DestroyComponent<Beacon>(&heroLight);
    SceneObjectExtensions::DestroyComponent<Beacon>(nullptr);
    engine.RunFrame();
    EXPECT_EQ(heroLight.GetComponent<Beacon>(), nullptr);
}

}  // namespace
}  // namespace kvl
