#include <string>

#include <gtest/gtest.h>

#include "characters/hero/HeroController.h"
#include "characters/npc/NpcMerchantController.h"
#include "characters/npc/NpcSimpleController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/LocationSceneFixture.h"

namespace kvl::testing {
namespace {

// A location whose people are drawn larger than the art packs made them.
class LargePeopleLocationScene : public LocationGameScene {
public:
    float ChractersScaleFactor() const override { return 1.5f; }
};

using CharactersSizeTest = LocationSceneTest;

// Guards the location's character scale: at start the hero's model and the whole object of every active
// scripted person (of any kind) grow by the factor, once; a scripted person switched off is left alone, and
// a location of factor 1 changes nobody.
TEST_F(CharactersSizeTest, ActiveScriptedPeopleAndTheHeroGrowByTheFactor) {
    for (const bool large : {true, false}) {
        SCOPED_TRACE(large ? "factor 1.5" : "factor 1");
        GameObject& root = GameObject::Create("Location");
        root.SetActive(false);
        root.AddChild("Hero").transform().set_position({1, 0, 2});
        auto npc = [&root](const std::string& name, bool merchant, bool active) -> Transform& {
            GameObject& object = root.AddChild(name);
            object.transform().set_localScale({2, 2, 2});
            if (merchant)
                object.AddComponent<NpcMerchantController>();
            else
                object.AddComponent<NpcSimpleController>();
            object.SetActive(active);
            return object.transform();
        };
        Transform& villager = npc("Villager", false, true);
        Transform& merchant = npc("Merchant", true, true);
        Transform& away = npc("Away", false, false);
        GameScene& scene = large ? static_cast<GameScene&>(root.AddComponent<LargePeopleLocationScene>())
                                 : root.AddComponent<LocationGameScene>();
        static_cast<LocationGameScene&>(scene).SceneLocationIdValue = "FAN_CITY01";
        root.SetActive(true);
        engine.RunFrames(3);

        const float grown = large ? 3.0f : 2.0f;
        EXPECT_EQ(villager.localScale(), Vector3(grown, grown, grown));
        EXPECT_EQ(merchant.localScale(), Vector3(grown, grown, grown));
        EXPECT_EQ(away.localScale(), Vector3(2, 2, 2));
        ASSERT_TRUE(scene.heroController && scene.heroController->Visual);
        const float hero = large ? 1.5f : 1.0f;
        EXPECT_EQ(scene.heroController->Visual->transform().localScale(), Vector3(hero, hero, hero));
        Destroy(root);
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace kvl::testing
