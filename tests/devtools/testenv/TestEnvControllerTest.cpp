#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "camera/controller/KVCameraController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/AutoModeHeroController.h"
#include "characters/npc/AllyController.h"
#include "characters/population/CharsRegionSpawner.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/cards/GameCardSpellHelper.h"
#include "devtools/testenv/FPSDisplay.h"
#include "devtools/testenv/TestEnvController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/postfx/Bloom.h"
#include "engine/render/postfx/PostProcessing.h"
#include "engine/runtime/Time.h"
#include "engine/ui/gui/GUI.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"

namespace kvl {
namespace {

using Cards = ZTConsts::EquipCardTypes;

class TestEnvControllerTest : public testing::LocationSceneTest {
protected:
    // A bench a developer's scene keeps, with its status line.
    TestEnvController& KeptBench() {
        GameObject& object = GameObject::Create("CanvasTestController");
        object.SetActive(false);
        auto& bench = object.AddComponent<TestEnvController>();
        bench.KeepOnCreation = true;
        bench.txtInfo = &object.AddChild("Info").AddComponent<Text>();
        object.SetActive(true);
        return bench;
    }
    GameScene& Location(const std::function<void(GameObject&)>& setUp = [](GameObject&) {}) {
        return BuildQuestLocation("SCI_BASE", setUp);
    }
    static std::string Info(const TestEnvController& bench) { return bench.txtInfo->text(); }
    static std::pair<Cards, int> Worn(const std::shared_ptr<GameCardEquipment>& card) {
        return card ? std::pair{card->EquipmentType, card->EquipVariant} : std::pair{Cards::Unarmed, 0};
    }
    static int Variants(Cards type) { return GameCardEquipmentHelper::GetEquipmentTotalVariantsCount(type); }
};

// Guards the bench's own life: gone from normal scenes as soon as it is made, and when a developer keeps it,
// its first frame shows the bot's speed.
TEST_F(TestEnvControllerTest, TheBenchRemovesItselfUnlessKeptAndShowsTheSpeed) {
    GameObject& plain = GameObject::Create("Bench");
    plain.AddComponent<TestEnvController>();
    Ref<GameObject> gone = &plain;
    TestEnvController& kept = KeptBench();
    engine.RunFrames(2);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(ZTContext::IsInitialized);
    EXPECT_EQ(Info(kept), "Speed: 12");
}

// Guards the weapon buttons: the first press equips the first type's first variant, the last variant leads to
// the next type, the last type wraps to the first, and Unarmed takes the firearm away.
TEST_F(TestEnvControllerTest, WeaponButtonsWalkTypesAndVariantsAndWrap) {
    Location();
    TestEnvController& bench = KeptBench();
    const auto hero = ZTContext::Hero();
    const auto melee = [&] { return Worn(hero->PrimaryWeapon()); };
    const auto firearm = [&] { return Worn(hero->Firearm()); };

    struct Case {
        const char* name;
        std::function<void()> before;
        int action;
        std::function<std::pair<Cards, int>()> worn;
        std::pair<Cards, int> expected;
    };
    const Cards last = bench.equipTypes.back();
    const std::vector<Case> cases = {
        {"7 from the start", [] {}, 7, melee, {Cards::SamuraiKatana1H, 1}},
        {"7 again", [] {}, 7, melee, {Cards::SamuraiKatana1H, 2}},
        {"7 after the last variant",
         [&] { bench.equipVariantIdx = Variants(Cards::SamuraiKatana1H); },
         7,
         melee,
         {Cards::SamuraiKatana2H, 1}},
        {"7 after the last type's last variant",
         [&] { bench.equipIdx = 13, bench.equipVariantIdx = Variants(last); },
         7,
         melee,
         {Cards::SamuraiKatana1H, 1}},
        {"8 the next type", [&] { bench.equipVariantIdx = 3; }, 8, melee, {Cards::SamuraiKatana2H, 1}},
        {"8 from the last type", [&] { bench.equipIdx = 13; }, 8, melee, {Cards::SamuraiKatana1H, 1}},
        {"10 from the start", [] {}, 10, firearm, {Cards::ModernPistol, 1}},
        {"9 the next firearm variant", [] {}, 9, firearm, {Cards::ModernPistol, 2}},
        {"10 onto Unarmed", [&] { bench.firearmIdx = 16; }, 10, firearm, {Cards::Unarmed, 0}},
        {"9 past Unarmed wraps",
         [&] { bench.firearmVariantIdx = Variants(Cards::Unarmed); },
         9,
         firearm,
         {Cards::ModernPistol, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        bench.ActionButtonClicked(c.action);
        EXPECT_EQ(c.worn(), c.expected);
    }
    EXPECT_EQ(bench.firearmTypes.size(), 18u);
    EXPECT_EQ(bench.firearmTypes[8], Cards::WesternRevolver);
    EXPECT_EQ(bench.firearmTypes[16], Cards::WesternRevolver);
}

// Guards the damage buttons: 1 brings the allies in and takes the whole part of 40 % of each one's maximum, 4
// takes 70 % rounded halves to even from each living ally only.
TEST_F(TestEnvControllerTest, DamageButtonsTakeTheirShareOfEachAlly) {
    auto hired = [](int hp) {
        auto ally = std::make_shared<Ally>();
        ally->BaseHPMax = hp;
        ally->HPCurrent = hp;
        return ally;
    };
    const auto first = hired(104), second = hired(15);
    ZTContext::Slot->Allies = {first, second};
    GameScene& scene = Location();
    ASSERT_EQ(scene.allyControllers.size(), 2u);
    const int max1 = first->GetMaxHealthPoints(), max2 = second->GetMaxHealthPoints();
    ASSERT_EQ(max1, 104);
    ASSERT_EQ(max2, 15);
    TestEnvController& bench = KeptBench();

    bench.ActionButtonClicked(1);
    EXPECT_TRUE(first->IsActiveInGame);
    EXPECT_EQ(first->HPCurrent, 104 - 41) << "40 % of 104 is 41.6: its whole part, 41";
    EXPECT_EQ(second->HPCurrent, 15 - 6);

    first->HPCurrent = 0;
    first->Status = ZTConsts::CharStatuses::Dead;
    second->HPCurrent = 15;
    bench.ActionButtonClicked(4);
    EXPECT_EQ(first->HPCurrent, 0) << "a dead ally is left alone";
    EXPECT_EQ(second->HPCurrent, 15 - 10) << "70 % of 15 is 10.5: to even, 10";
}

// Guards the speed buttons, the bulk kill, the hiding of the bench and the frame-rate display for 5 s, and the
// buttons that do nothing.
TEST_F(TestEnvControllerTest, SpeedKillHideAndUnknownButtons) {
    CharsRegionSpawner* done = nullptr;
    EnemyController* grunt = nullptr;
    GameScene& scene = Location([&](GameObject& root) {
        done = &root.AddChild("Done").AddComponent<CharsRegionSpawner>();
        GameObject& object = done->gameObject().AddChild("Grunt");
        object.transform().set_position({5, 0, 50});
        grunt = &object.AddComponent<EnemyController>();
        grunt->Char =
            std::make_shared<Enemy>(ZTConsts::CharacterTypes::FantasyGoblin, ZTConsts::CharacterVariants::warrior,
                                    ZTConsts::CharacterGrades::normal, 5);
    });
    done->IsSpawnCompleted = true;
    done->Characters = {grunt};
    grunt->set_enabled(false);
    TestEnvController& bench = KeptBench();

    struct Speed {
        float before;
        int action;
        float after;
    };
    for (const Speed& s : {Speed{12, 101, 13}, Speed{1, 102, 0}, Speed{0, 102, 1}, Speed{5, 102, 4}}) {
        SCOPED_TRACE(std::to_string(s.before) + " " + std::to_string(s.action));
        ZTConsts::AUTOMODE_TIME_SCALE = s.before;
        bench.ActionButtonClicked(s.action);
        EXPECT_EQ(ZTConsts::AUTOMODE_TIME_SCALE, s.after);
        std::ostringstream expected;
        expected << "Speed: " << s.after;
        EXPECT_EQ(Info(bench), expected.str());
    }
    ZTConsts::AUTOMODE_TIME_SCALE = ZTConsts::AUTOMODE_TIME_SCALE_START;

    const auto weapon = Worn(ZTContext::Hero()->PrimaryWeapon());
    lines_.clear();
    for (int unknown : {0, 12, 100, 103, 106, -1}) bench.ActionButtonClicked(unknown);
    EXPECT_EQ(Worn(ZTContext::Hero()->PrimaryWeapon()), weapon);
    EXPECT_TRUE(lines_.empty());

    bench.ActionButtonClicked(104);
    EXPECT_TRUE(grunt->IsDead());

    // A display on an object not yet woken has not removed itself, so the hiding finds it.
    GameObject& fps = GameObject::Create("FPS");
    fps.SetActive(false);
    auto& display = fps.AddComponent<FPSDisplay>();
    bench.ActionButtonClicked(105);
    engine.RunFrames(1);
    EXPECT_FALSE(bench.gameObject().activeSelf());
    EXPECT_FALSE(display.enabled());
    engine.RunFor(4.8f);
    EXPECT_FALSE(bench.gameObject().activeSelf());
    engine.RunFor(0.4f);
    EXPECT_TRUE(bench.gameObject().activeSelf());
    EXPECT_TRUE(display.enabled());
    EXPECT_TRUE(scene.IsGamePlaying());
}

// Guards the post-processing button and the bench's errors: 11 flips post-processing against bloom; a camera
// without them, or no location at all, is an error in the log, never an exception out of the button.
TEST_F(TestEnvControllerTest, PostProcessingTogglesAgainstBloomAndErrorsAreLogged) {
    TestEnvController& bench = KeptBench();
    lines_.clear();
    EXPECT_NO_THROW(bench.ActionButtonClicked(2));
    EXPECT_NO_THROW(bench.ActionButtonClicked(3));
    EXPECT_EQ(Logged("there is no location scene"), 2);
    EXPECT_EQ(Logged("ERROR: there is no location scene"), 1);

    GameScene& scene = Location();
    Camera* camera = scene.gameCamera->GetCamera();
    ASSERT_NE(camera, nullptr);
    lines_.clear();
    if (!camera->GetComponent<Bloom>()) camera->gameObject().AddComponent<Bloom>();
    bench.ActionButtonClicked(11);
    EXPECT_EQ(Logged("has no post-processing or bloom"), 1);

    auto& postProcessing = camera->gameObject().AddComponent<PostProcessing>();
    auto* bloom = camera->GetComponent<Bloom>();
    for (bool expected : {false, true}) {
        bench.ActionButtonClicked(11);
        EXPECT_EQ(postProcessing.enabled(), expected);
        EXPECT_EQ(bloom->enabled(), !expected);
        EXPECT_EQ(Info(bench), std::string("PP ENABLED: ") + (expected ? "True" : "False"));
    }

    const int task = testing::ActiveTaskSeq();
    bench.ActionButtonClicked(2);
    engine.RunFrames(2);
    EXPECT_NE(testing::ActiveTaskSeq(), task);
    bench.ActionButtonClicked(3);
    EXPECT_TRUE(scene.heroController->Char->IsStunned());
}

// Guards the spell buttons: from the start, back gives the last enemy spell and forward the first; a hero with
// more than seven spells starts a new list; the buttons are numbered in list order.
TEST_F(TestEnvControllerTest, SpellButtonsWrapAndNumberTheHerosButtons) {
    Location();
    const auto spells = GameCardSpellHelper::GetSpellsByCategory(ZTConsts::SpellCategories::enemies, 1);
    ASSERT_GE(spells.size(), 2u);
    const auto hero = ZTContext::Hero();
    TestEnvController& back = KeptBench();
    hero->Spells.clear();
    back.ActionButtonClicked(5);
    EXPECT_EQ(back.currentSpellIdx, static_cast<int>(spells.size()) - 1);
    ASSERT_EQ(hero->Spells.size(), 1u);
    EXPECT_EQ(hero->Spells[0]->SpellType, spells.back()->SpellType);

    TestEnvController& forward = KeptBench();
    forward.ActionButtonClicked(6);
    EXPECT_EQ(forward.currentSpellIdx, 0);
    ASSERT_EQ(hero->Spells.size(), 2u);
    EXPECT_EQ(hero->Spells[1]->SpellType, spells.front()->SpellType);

    for (int i = 0; i < 6; ++i) forward.ActionButtonClicked(6);
    EXPECT_EQ(hero->Spells.size(), 8u);
    for (std::size_t i = 0; i < hero->Spells.size(); ++i) EXPECT_EQ(hero->Spells[i]->ButtonBinding, int(i) + 1);
    forward.ActionButtonClicked(6);
    ASSERT_EQ(hero->Spells.size(), 1u) << "more than seven held: a new list";
    EXPECT_EQ(hero->Spells[0]->ButtonBinding, 1);
    EXPECT_EQ(hero->Spells[0]->SpellType, spells[7 % spells.size()]->SpellType);
}

// Guards the scene aid: with the request set, the bot agent's path is drawn corner to corner in red; without
// it nothing is drawn.
TEST_F(TestEnvControllerTest, TheBotsPathIsDrawnInRedOnlyWhenAsked) {
    GameScene& scene = Location([](GameObject& root) {
        GameObject& floor = root.AddChild("Floor");
        floor.set_layer(ZTContext::Layers::Environment);
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({60, 1, 60});
        floor.set_isStatic(true);
    });
    NavMesh::BuildNavMesh();
    scene.InstallAutoModeController();
    ASSERT_TRUE(scene.amController && scene.amController->agent);
    TestEnvController& bench = KeptBench();
    GUI::SetPassEnabled(true);
    scene.amController->agent->SetDestination({10, 0, 20});
    engine.RunFrames(1);
    EXPECT_TRUE(GUI::lines().empty());

    bench.requestDrawAgentPath = true;
    scene.amController->agent->SetDestination({10, 0, 20});
    engine.RunFrames(1);
    const auto& corners = scene.amController->agent->path().corners();
    ASSERT_GE(corners.size(), 2u);
    ASSERT_EQ(GUI::lines().size(), corners.size() - 1);
    for (const GUILine& line : GUI::lines()) EXPECT_EQ(line.color, Color::red);
    EXPECT_LT(Vector3::Distance(GUI::lines().back().to, {10, 0, 20}), 0.5f);
}

// Guards the size and scene handlers: legs turned past 100 degrees about their local x or z thicken by 1.15 on the
// other two axes and go back to 1; the model's scale grows on every axis, shown in the line; the six scenes load by
// name, an unregistered one being the scene manager's logged miss, and other numbers load nothing.
TEST_F(TestEnvControllerTest, SizeAndSceneHandlers) {
    GameScene& scene = Location();
    TestEnvController& bench = KeptBench();
    GameObject& visual = *scene.heroController->Visual;
    GameObject& model = visual.AddChild("Rig");
    Transform& left = model.AddChild("LegL").transform();
    Transform& right = model.AddChild("LegR").transform();
    left.set_localEulerAngles({-30, 0, 0});
    right.set_localEulerAngles({0, 0, 170});
    auto avatar = std::make_shared<Avatar>();
    avatar->isHuman = true;
    avatar->bones = {{HumanBodyBones::LeftUpperLeg, "LegL"}, {HumanBodyBones::RightUpperLeg, "LegR"}};
    model.AddComponent<Animator>().set_avatar(avatar);

    bench.ApplyHeroSize(true);
    EXPECT_EQ(left.localScale(), Vector3(1, 1.15f, 1.15f));
    EXPECT_EQ(right.localScale(), Vector3(1.15f, 1, 1.15f));
    bench.ApplyHeroSize(false);
    EXPECT_EQ(left.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(right.localScale(), Vector3(1, 1, 1));

    const Vector3 before = visual.transform().localScale();
    bench.ChangeHeroSize(0.5f);
    EXPECT_EQ(visual.transform().localScale(), before + Vector3(0.5f, 0.5f, 0.5f));
    std::ostringstream x;
    x << before.x + 0.5f;
    EXPECT_EQ(Info(bench), x.str());

    ASSERT_EQ(TestEnvController::SceneNames().size(), 6u);
    lines_.clear();
    for (int n : {0, 7}) bench.LoadSceneNumber(n);
    EXPECT_TRUE(lines_.empty());
    bench.LoadSceneNumber(1);
    engine.RunFrames(1);
    EXPECT_GE(Logged("50_FantasyOpenWorld"), 1);
}

}  // namespace
}  // namespace kvl
