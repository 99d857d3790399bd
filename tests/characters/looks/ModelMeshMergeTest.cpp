#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/looks/CharFamilyController.h"
#include "characters/looks/Char_PlayerHeroController.h"
#include "characters/looks/HeroDisplayController.h"
#include "core/consts/ZTConstsContent.h"
#include "core/context/ZTGameContext.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/EngineTestSupport.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/SkinnedMeshCombiner.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

// Models whose parts are skinned renderers with a quad each, so that a merge shows in the vertex count.
class ModelMeshMergeTest : public EngineTest {
protected:
    // A model under the character with the parts at the "parent/name" paths.
    static GameObject& BuildModel(GameObject& character, const std::vector<std::string>& parts) {
        GameObject& model = character.AddChild("Model");
        auto quad = std::make_shared<Mesh>();
        quad->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        quad->triangles = {0, 1, 2, 0, 2, 3};
        for (const std::string& path : parts) {
            const auto slash = path.find('/');
            const std::string parentName = path.substr(0, slash);
            Transform* parent = model.transform().Find(parentName);
            GameObject& holder = parent ? parent->gameObject() : model.AddChild(parentName);
            holder.AddChild(path.substr(slash + 1)).AddComponent<SkinnedMeshRenderer>().sharedMesh = quad;
        }
        return model;
    }
    static SkinnedMeshRenderer* Merged(GameObject& model) {
        Transform* merged = model.transform().Find(SkinnedMeshCombiner::CombinedObjectName);
        return merged ? merged->gameObject().GetComponent<SkinnedMeshRenderer>() : nullptr;
    }
    static SkinnedMeshRenderer& PartRenderer(GameObject& model, const std::string& path) {
        return *model.transform().Find(path)->gameObject().GetComponent<SkinnedMeshRenderer>();
    }

    StateGuard guard_;
};

// Guards the bandit's merge: after its parts are chosen its model is drawn by one renderer holding exactly
// the chosen parts, while the chosen part objects stay shown (what its look and a later set-up read).
TEST_F(ModelMeshMergeTest, ABanditsChosenPartsAreDrawnAsOne) {
    ZTGameContext::Seed(3);
    GameObject& object = GameObject::Create("Bandit");
    auto& bandit = object.AddComponent<CharModularCharsController>();
    auto record = std::make_shared<Enemy>();
    record->Type = ZTConsts::CharacterTypes::FantasyBanditM;
    record->CharVariant = ZTConsts::CharacterVariants::warrior;
    bandit.Char = record;
    GameObject& model = BuildModel(object, {"Male_03_Torso/Chr_Torso_Male_01", "Male_03_Torso/Chr_Torso_Male_02",
                                            "Male_10_Hips/Chr_Hips_Male_01", "Male_10_Hips/Chr_Hips_Male_02"});
    bandit.Visual = &model;
    CharStatsHelper::SetupEnemyVisual(bandit);

    SkinnedMeshRenderer* merged = Merged(model);
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(merged->enabled());
    EXPECT_EQ(merged->sharedMesh->vertices.size(), 8u);
    int shown = 0;
    for (const char* path : {"Male_03_Torso/Chr_Torso_Male_01", "Male_03_Torso/Chr_Torso_Male_02",
                             "Male_10_Hips/Chr_Hips_Male_01", "Male_10_Hips/Chr_Hips_Male_02"}) {
        SkinnedMeshRenderer& part = PartRenderer(model, path);
        shown += part.gameObject().activeSelf() ? 1 : 0;
        EXPECT_FALSE(part.enabled() && part.gameObject().activeSelf()) << path;
    }
    EXPECT_EQ(shown, 2);
}

// Guards the hero's merge: a hero in play is drawn by one renderer of the parts its equipment chose (the
// part objects still shown), while a hero on a preview stage keeps its parts as they are.
TEST_F(ModelMeshMergeTest, OnlyThePlayedHeroIsDrawnAsOne) {
    for (bool stage : {false, true}) {
        SCOPED_TRACE(stage ? "stage" : "play");
        GameObject& object = GameObject::Create("Hero");
        HeroController& controller = stage ? static_cast<HeroController&>(object.AddComponent<HeroDisplayController>())
                                           : object.AddComponent<HeroController>();
        auto hero = std::make_shared<Hero>();
        hero->EquipmentSlots = std::make_shared<CharEquipmentSlots>();
        controller.Char = hero;
        GameObject& model = BuildModel(object, {"Geometry/Chr_Torso_Male_00", "Geometry/Chr_Torso_Male_03"});
        controller.Visual = &model;
        Char_PlayerHeroController::SetupVisual(controller);

        SkinnedMeshRenderer& torso = PartRenderer(model, "Geometry/Chr_Torso_Male_00");
        EXPECT_TRUE(torso.gameObject().activeInHierarchy());
        EXPECT_FALSE(PartRenderer(model, "Geometry/Chr_Torso_Male_03").gameObject().activeSelf());
        SkinnedMeshRenderer* merged = Merged(model);
        if (stage) {
            EXPECT_EQ(merged, nullptr);
            EXPECT_TRUE(torso.enabled());
        } else {
            ASSERT_NE(merged, nullptr);
            EXPECT_EQ(merged->sharedMesh->vertices.size(), 4u);
            EXPECT_FALSE(torso.enabled());
        }
    }
}

}  // namespace
}  // namespace kvl::testing
