#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

#include "characters/TestStateMachines.h"
#include "characters/looks/AllyDisplayController.h"
#include "characters/looks/CharacterTemplates.h"
#include "characters/looks/HeroDisplayController.h"
#include "characters/looks/MerchantDisplayController.h"
#include "characters/npc/NpcMerchantController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/extras/highlight/OutlineHighlight.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/tween/TweenHandle.h"
#include "rules/CombatTestSupport.h"
#include "rules/characters/Ally.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "rules/characters/Hero.h"
#include "screens/stages/HeroDisplayEnv.h"

namespace kvl::testing {
namespace {

// Preview stages in a headless scene, with the generic humanoid as every character's model.
class PreviewStageTest : public ArenaTest {
protected:
    PreviewStageTest() {
        for (const char* path :
             {"Characters/Fantasy/TestGeneric/TestGeneric", "Characters/Fantasy/TestGeneric/PlayerHero"})
            Resources::RegisterTemplate(path, CharacterTemplates::BuildGenericHumanoid);
    }
    template <typename Record>
    static std::shared_ptr<Record> Generic(float scale) {
        auto record = std::make_shared<Record>();
        record->PrefabFolder = "TestGeneric";
        record->VisualScale = scale;
        record->EquipmentSlots = std::make_shared<CharEquipmentSlots>();
        if constexpr (std::is_base_of_v<Enemy, Record>) record->Environment = ZTConsts::Environments::Fantasy;
        return record;
    }
};

// Guards the stage's height cap: a tall ally shows at 1.08 while its record keeps its own scale, so
// opening a stage never shrinks the character for good; a small one shows as it is.
TEST_F(PreviewStageTest, AllyStageCapsTheShownScaleOnly) {
    for (float scale : {1.3f, 0.9f}) {
        auto ally = Generic<Ally>(scale);
        auto& stage = GameObject::Create("AllyStage").AddComponent<AllyDisplayController>();
        stage.SetCharacter(ally);
        ASSERT_TRUE(stage.Visual) << scale;
        EXPECT_FLOAT_EQ(stage.Visual->transform().localScale().y, scale > 1.08f ? 1.08f : scale);
        EXPECT_FLOAT_EQ(ally->VisualScale, scale);
        EXPECT_TRUE(stage.IsDisplayController());
    }
}

// Guards the hero stage: showing the firearm in hand or not leaves the hero's own weapon choice as it was.
TEST_F(PreviewStageTest, HeroStageKeepsTheWeaponChoice) {
    for (bool usingFirearm : {false, true}) {
        for (bool displayFiream : {false, true}) {
            auto hero = Generic<Hero>(1);
            hero->IsUsingFirearm = usingFirearm;
            auto& stage = GameObject::Create("HeroStage").AddComponent<HeroDisplayController>();
            stage.SetCharacter(hero, displayFiream);
            EXPECT_EQ(hero->IsUsingFirearm, usingFirearm);
            EXPECT_EQ(stage.displayFiream, displayFiream);
            ASSERT_TRUE(stage.Visual);
            EXPECT_EQ(stage.Visual->transform().localPosition(), Vector3::zero);
        }
    }
}

// Guards the selection outline: on exactly while selected, and selecting an already selected ally does
// not touch the outline again.
TEST_F(PreviewStageTest, AllyOutlineFollowsTheSelection) {
    auto& stage = GameObject::Create("AllyStage").AddComponent<AllyDisplayController>();
    stage.HighlightProfile = std::make_shared<HighlightProfile>();
    stage.SetCharacter(Generic<Ally>(1));
    ASSERT_TRUE(stage.Visual);
    stage.SetIsSelected(true);
    auto* outline = stage.Visual->GetComponent<OutlineHighlight>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->highlighted());
    outline->set_highlighted(false);
    stage.SetIsSelected(true);
    EXPECT_FALSE(outline->highlighted());
    stage.SetIsSelected(false);
    stage.SetIsSelected(true);
    EXPECT_TRUE(outline->highlighted());
}

// Guards the shop stage: the merchant model of the type without its in-level behaviour, on the shop's
// state machine, which hears the type's number again whenever the screen is shown anew.
TEST_F(PreviewStageTest, MerchantStageShowsTheTypeOnTheShopMachine) {
    auto machine = MachineWith({{"MerchantType", AnimatorControllerParameterType::Int},
                                {"UpdateMerchantType", AnimatorControllerParameterType::Trigger}});

    auto& stage = GameObject::Create("ShopStage").AddComponent<MerchantDisplayController>();
    stage.SetMerchant(ZTConsts::MerchantTypes::FantasyBlacksmith1, machine);
    stage.SetMerchant(ZTConsts::MerchantTypes::FantasyDwarf, machine);
    ASSERT_TRUE(stage.Visual);
    EXPECT_EQ(stage.Visual->name(), "MerchantFantasyDwarf(Clone)");
    EXPECT_EQ(stage.transform().childCount(), 1);
    EXPECT_EQ(stage.Visual->GetComponent<NpcMerchantController>(), nullptr);
    Animator* main = stage.GetMainAnimator();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->runtimeAnimatorController(), machine);
    EXPECT_EQ(main->GetInteger("MerchantType"), 6);
    main->SetInteger("MerchantType", 0);
    stage.RefreshAnimator();
    EXPECT_EQ(main->GetInteger("MerchantType"), 6);
    EXPECT_TRUE(stage.DialogueCharacterCode.empty());
}

// Guards the hero stage's model: made from the display template under the container and dressed as the
// hero; a re-dress keeps the model, a rebuild puts the new one where the old one stood.
TEST_F(PreviewStageTest, HeroStageBuildsRedressesAndRebuildsItsModel) {
    GameObject& stageObject = GameObject::Create("HeroStage");
    GameObject& container = stageObject.AddChild("HeroContainer");
    auto& stage = stageObject.AddComponent<HeroDisplayEnv>();
    stage.heroContainer = &container;
    auto hero = Generic<Hero>(1);
    stage.SetHero(hero, false, false, false, false);
    ASSERT_TRUE(stage.heroDisplay);
    EXPECT_EQ(stage.heroDisplay->transform().parent(), &container.transform());
    EXPECT_EQ(stage.heroDisplay->Char, hero);
    ASSERT_TRUE(stage.heroDisplay->Visual);

    HeroDisplayController* first = stage.heroDisplay.get();
    first->transform().set_localPosition({1, 0, 2});
    stage.SetHero(hero, false, false, false, true);
    EXPECT_EQ(stage.heroDisplay.get(), first);
    stage.SetHero(hero, true, false, false, false);
    ASSERT_TRUE(stage.heroDisplay);
    EXPECT_NE(stage.heroDisplay.get(), first);
    EXPECT_EQ(stage.heroDisplay->transform().localPosition(), Vector3(1, 0, 2));
    EXPECT_TRUE(stage.heroDisplay->displayFiream);
}

// Guards the hero stage's effects and camera: no hero hides the container yet still replaces the model, the
// level-up effect wins over the spawn one, a second zoom to the head does not restart the move and a zoom to the
// body without one to the head does nothing.
TEST_F(PreviewStageTest, HeroStageEffectsAndCameraMoves) {
    GameObject& stageObject = GameObject::Create("HeroStage");
    GameObject& container = stageObject.AddChild("HeroContainer");
    auto& stage = stageObject.AddComponent<HeroDisplayEnv>();
    stage.heroContainer = &container;
    stage.spawnParticles = &stageObject.AddChild("spawn");
    stage.levelUpParticles = &stageObject.AddChild("levelUp");
    GameObject& camera = stageObject.AddChild("camera");
    stage.mainCamera = &camera.AddComponent<Camera>();
    stage.cameraBodyPosition = &stageObject.AddChild("body").transform();
    stage.cameraHeadPosition = &stageObject.AddChild("head").transform();
    stage.cameraHeadPosition->set_position({0, 2, 1});
    container.transform().set_position({4, 0, 0});

    // No model placed: the first one stands at the container.
    auto hero = Generic<Hero>(1);
    stage.SetHero(hero, false, true, true, false);
    ASSERT_TRUE(stage.heroDisplay);
    EXPECT_EQ(stage.heroDisplay->transform().position(), Vector3(4, 0, 0));
    EXPECT_TRUE(stage.levelUpParticles->activeSelf());
    EXPECT_FALSE(stage.spawnParticles->activeSelf());
    EXPECT_TRUE(stage.IsInitialized);

    HeroDisplayController* first = stage.heroDisplay.get();
    stage.SetHero(nullptr, false, true, false, false);
    EXPECT_FALSE(container.activeSelf());
    EXPECT_NE(stage.heroDisplay.get(), first);
    EXPECT_TRUE(stage.spawnParticles->activeSelf());
    EXPECT_FALSE(stage.levelUpParticles->activeSelf());

    stage.ZoomToBody(0.3f);
    EXPECT_FALSE(stage.currentLean.IsActive());
    stage.ZoomToHead(0.4f);
    const TweenHandle lean = stage.currentLean;
    EXPECT_TRUE(lean.IsActive());
    stage.ZoomToHead(0.4f);
    EXPECT_TRUE(stage.currentLean == lean);
    engine.RunFor(0.5f);
    EXPECT_EQ(camera.transform().position(), Vector3(0, 2, 1));
    stage.ZoomToBody(0.3f);
    engine.RunFor(0.4f);
    EXPECT_EQ(camera.transform().position(), Vector3::zero);
}

}  // namespace
}  // namespace kvl::testing
