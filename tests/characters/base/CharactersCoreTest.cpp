#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "characters/base/AnimationHelper.h"
#include "characters/base/CharAnimations.h"
#include "characters/base/CharIKController.h"
#include "characters/base/CharTargetController.h"
#include "characters/looks/CharacterTemplates.h"
#include "characters/npc/AllyController.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/extras/floatingtext/FloatingTextFollower.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "rules/CombatTestSupport.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Ally.h"
#include "rules/characters/CharBuildStats.h"
#include "rules/quests/QuestDialogueLine.h"
#include "scenes/audio/CharSounds.h"
#include "world/level/LevelPrefabs.h"
#include "world/weapons/WeaponController.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl::testing {
namespace {

class CharactersCoreTest : public ArenaTest {
protected:
    // An enemy whose record names the generic humanoid as its model, built as a spawned character is.
    EnemyController& BuildEnemy(float visualScale, float colliderHeight, bool armed = false) {
        Resources::RegisterTemplate("Characters/Fantasy/TestGeneric/TestGeneric",
                                    CharacterTemplates::BuildGenericHumanoid);
        auto& enemy = SpawnEnemy("Generic");
        auto& record = Fighter(enemy);
        if (armed) {
            auto sword = record.Arm(10);
            Resources::RegisterTemplate(LevelPrefabs::WeaponPrefabPath(*sword), CharacterTemplates::BuildGenericWeapon);
        }
        record.Environment = ZTConsts::Environments::Fantasy;
        record.PrefabFolder = "TestGeneric";
        record.VisualScale = visualScale;
        enemy.ColliderHeight = colliderHeight;
        enemy.InitVisual(0);
        enemy.InitNavMeshObstacle(0.4f, Vector3(0, 0.9f, 0), 1.8f);
        enemy.FinishInitialization(false);
        return enemy;
    }
};

// Guards the set-up of a spawned character: model at local zero under the root, scaled, its state machine
// moved onto the root, mounts taken over, follower capped at 4 above the origin, obstacle left off.
TEST_F(CharactersCoreTest, SetUpBuildsAnAnimatedMountedCharacter) {
    auto& enemy = BuildEnemy(1.2f, 5.0f, true);
    ASSERT_TRUE(enemy.Visual);
    EXPECT_EQ(enemy.Visual->transform().parent(), &enemy.transform());
    EXPECT_EQ(enemy.Visual->transform().localPosition(), Vector3::zero);
    EXPECT_FLOAT_EQ(enemy.Visual->transform().localScale().y, 1.2f);
    Animator* root = enemy.GetComponent<Animator>();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->runtimeAnimatorController(), nullptr);
    // The weapon's swing trail keeps its own state machine; every other one now lives on the root.
    for (Animator* left : enemy.Visual->GetComponentsInChildren<Animator>(true))
        EXPECT_NE(left->GetComponent<WeaponTrail>(), nullptr) << left->gameObject().name();
    EXPECT_EQ(enemy.GetMainAnimator(), root);
    ASSERT_TRUE(enemy.mountPoints);
    EXPECT_EQ(enemy.mountPoints->points.size(), 3u);
    EXPECT_EQ(enemy.Visual->GetComponent<MountPoints>(), nullptr);
    ASSERT_TRUE(enemy.WeaponVisual);
    EXPECT_EQ(enemy.WeaponVisual->transform().parent()->gameObject().name(), "RHand");
    EXPECT_TRUE(enemy.WeaponVisual->HandPosition);
    ASSERT_TRUE(enemy.floatingTextFollow);
    EXPECT_FLOAT_EQ(enemy.floatingTextFollow->worldOffset.y, 4.0f);
    ASSERT_TRUE(enemy.obstacle);
    EXPECT_FALSE(enemy.obstacle->enabled());
    EXPECT_TRUE(enemy.isInitialized);
    ASSERT_TRUE(enemy.animations);
    EXPECT_FLOAT_EQ(enemy.animations->GetTargetLength("Attack1"), 0.95f);  // the sword's category
    EXPECT_FLOAT_EQ(enemy.animations->GetBaseLength("Attack1"), 1.0f);     // from the clip
    EXPECT_EQ(enemy.Enemy()->IsVisualInitialized, "Y");
}

// Guards the broadcast: a part's state machine plays the main controller and gets every parameter, a swing
// trail's is never driven; once disabled, calls reach nothing until the main state machine is restored.
TEST_F(CharactersCoreTest, ParametersReachEveryStateMachineButTrails) {
    auto& enemy = BuildEnemy(1.0f, 2.0f);
    auto& part = enemy.Visual->AddChild("Cape").AddComponent<Animator>();
    GameObject& trailObject = enemy.Visual->AddChild("Trail");
    trailObject.AddComponent<WeaponTrail>();
    auto& trail = trailObject.AddComponent<Animator>();
    enemy.InitAnimators();
    ASSERT_EQ(enemy.animators.size(), 2u);
    EXPECT_EQ(part.runtimeAnimatorController(), enemy.GetMainAnimator()->runtimeAnimatorController());
    enemy.AnimatorSetBool("IsTalking", true);
    EXPECT_TRUE(part.GetBool("IsTalking"));
    EXPECT_TRUE(enemy.GetMainAnimator()->GetBool("IsTalking"));
    EXPECT_EQ(trail.runtimeAnimatorController(), nullptr);

    enemy.AnimatorSetEnabled(false);
    enemy.AnimatorSetEnabled(true);  // reaches nothing: the list is empty now
    EXPECT_TRUE(enemy.animators.empty());
    EXPECT_FALSE(part.enabled());
    enemy.RestoreMainAnimator();
    EXPECT_TRUE(enemy.GetMainAnimator()->enabled());
    EXPECT_EQ(enemy.animators.size(), 1u);  // the part stays off until something enables it
}

// Guards the placement of a dialogue line's effect in front of the speaker's face (half the height up, the
// radius and 0.6 ahead), and a missing effect template being skipped.
TEST_F(CharactersCoreTest, DialogueEffectInFrontOfTheFace) {
    Resources::RegisterTemplate("Particles/Dialogues/TestSparkle", [](GameObject&) {});
    auto& speaker = SpawnEnemy("Speaker", {2, 0, 0});
    speaker.ColliderHeight = 2;
    speaker.ColliderRadius = 0.5f;
    QuestDialogueLine line;
    line.CharParticles = "TestSparkle";
    line.CharParticlesPosition = 1;
    line.CharParticlesDelay = 0.1f;
    speaker.CreateDialogueEffects(line, speaker);
    line.CharParticles = "Missing";
    speaker.CreateDialogueEffects(line, speaker);
    engine.RunFor(0.2f);
    Transform* effect = scene->transform().Find("TestSparkle(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(effect->position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(effect->position().z, 1.1f, 1e-4f);
    EXPECT_EQ(scene->transform().Find("Missing(Clone)"), nullptr);
}

// Guards the ally's scale cap: a record asking for 1.8 with a build allowing 1.3 shows, and keeps, 1.3;
// a record with scale 1 leaves the template's scale alone.
TEST_F(CharactersCoreTest, AllyScaleIsCappedAndSaved) {
    Resources::RegisterTemplate("Characters/Fantasy/TestGeneric/TestGeneric", CharacterTemplates::BuildGenericHumanoid);
    for (float asked : {1.8f, 1.0f}) {
        auto ally = std::make_shared<Ally>();
        ally->PrefabFolder = "TestGeneric";
        ally->Environment = ZTConsts::Environments::Fantasy;
        ally->BuildStats = std::make_shared<CharBuildStats>();
        ally->BuildStats->ScaleMaxAlly = 1.3f;
        ally->VisualScale = asked;
        auto& controller = AllyController::Generate(GameObject::Create("Ally"), ally);
        controller.InitVisual(0);
        ASSERT_TRUE(controller.Visual);
        const float expected = asked == 1.0f ? 1.0f : 1.3f;
        EXPECT_FLOAT_EQ(controller.Visual->transform().localScale().x, expected);
        EXPECT_FLOAT_EQ(ally->VisualScale, expected);
    }
}

// Guards the turn (ends within half a degree), the delayed combat-mode exit and the single death report.
TEST_F(CharactersCoreTest, TurnsCombatModeAndDiesOnce) {
    auto& enemy = BuildEnemy(1.0f, 2.0f);
    enemy.LookAt(enemy.transform().position() + Vector3(10, 3, 0));
    ASSERT_TRUE(engine.RunUntil([&] { return !enemy.hasTargetRotation; }, 120));
    EXPECT_LE(Quaternion::Angle(enemy.transform().rotation(), Quaternion::LookRotation(Vector3(1, 0, 0))), 0.5f);

    enemy.SetCombatMode(true, false);
    EXPECT_TRUE(enemy.IsCombatMode);
    enemy.SetCombatMode(false, false);
    engine.RunFrames(1);
    EXPECT_TRUE(enemy.IsCombatMode);
    enemy.SetCombatMode(true, false);  // re-entered in time: the exit is cancelled
    engine.RunFrames(3);
    EXPECT_TRUE(enemy.IsCombatMode);
    enemy.SetCombatMode(false, false);
    engine.RunFrames(2);
    EXPECT_FALSE(enemy.IsCombatMode);

    int deaths = 0;
    enemy.Died += [&deaths](CharBaseController&, CharBaseController*, bool, bool) { ++deaths; };
    EXPECT_TRUE(enemy.RemoveHealthPoints(enemy.Char->HPCurrent, nullptr, false, false));
    EXPECT_FALSE(enemy.RemoveHealthPoints(10, nullptr, false, false));
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(enemy.isUnderAttack);
}

// Guards copies of one template sharing one set of sounds: a hurt copy must sound on its own sources only.
TEST_F(CharactersCoreTest, CopiesOfATemplateOwnTheirSounds) {
    auto& original = SpawnEnemy("Template");
    GameObject& a = Instantiate(original.gameObject());
    GameObject& b = Instantiate(original.gameObject());
    auto* first = a.GetComponent<EnemyController>();
    auto* second = b.GetComponent<EnemyController>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->sounds, second->sounds);
    EXPECT_NE(first->sounds, original.sounds);
    first->sounds->PlayImpactSfx(false, false);
    EXPECT_FALSE(first->sounds->Played().empty());
    EXPECT_TRUE(second->sounds->Played().empty());
    EXPECT_TRUE(original.sounds->Played().empty());
}

// Guards stun and freeze in the animation: stun plays the special state at speed 1, freeze stops the pose.
TEST_F(CharactersCoreTest, StunAndFreezeDriveTheAnimation) {
    auto& enemy = BuildEnemy(1.0f, 2.0f);
    enemy.aiStatus = EnemyController::AIStatuses::Idle;  // in play: a character without AI ignores stuns
    Animator& animator = *enemy.GetMainAnimator();
    auto& record = Fighter(enemy);
    auto freeze = record.AddEffect(GameCardSpellTypes::EffectTypes::Freeze, 1);
    enemy.CheckStunned();
    EXPECT_TRUE(enemy.IsStunned());
    EXPECT_FLOAT_EQ(animator.speed(), 0.0f);
    EXPECT_FALSE(animator.GetBool("Stunned"));
    record.AddEffect(GameCardSpellTypes::EffectTypes::Stun, 1);
    enemy.CheckStunned();  // stunned or frozen already: nothing changes
    EXPECT_FLOAT_EQ(animator.speed(), 0.0f);
    record.SpellEffects.clear();
    enemy.CheckStunned();
    EXPECT_FALSE(enemy.IsStunned());
    EXPECT_FLOAT_EQ(animator.speed(), 1.0f);
    record.AddEffect(GameCardSpellTypes::EffectTypes::Stun, 1);
    enemy.CheckStunned();
    EXPECT_TRUE(animator.GetBool("Stunned"));
    EXPECT_TRUE(animator.GetBool("HasSpecialState"));
    animator.Update(0.02f);
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Stunned"));
}

// A clip asset of the length at the path, for the clip set-up to find.
void RegisterClip(const std::string& path, float length) {
    Resources::RegisterAsset(path, typeid(AnimationClip), [path, length] {
        return std::make_shared<AnimationClip>(path.substr(path.rfind('/') + 1), length);
    });
}

std::shared_ptr<AnimatorOverrideController> GenericOverride() {
    return std::make_shared<AnimatorOverrideController>(
        Resources::Load<AnimatorController>("Characters/Generic/GenericAnimator"));
}

// Guards the folder clip set-up: walk-as-run fills "Run" with "Walk"; without it a missing "Run" falls back
// to the controller's own clip only when overrideIfNull asks for it.
TEST_F(CharactersCoreTest, WalkAsRunAndOverrideIfNull) {
    RegisterClip("Characters/Fantasy/TestFolk/Walk", 2.5f);
    auto controller = GenericOverride();
    auto walk = AnimationHelper::SetupAnimationClips(*controller, "Characters/Fantasy/TestFolk", "", "", true, true,
                                                     false, false);
    ASSERT_NE(walk.Get("Run"), nullptr);
    EXPECT_FLOAT_EQ(walk.Get("Run")->length, 2.5f);
    EXPECT_NE(walk.Get("Walk"), nullptr);

    auto runClip = std::make_shared<AnimationClip>("Run", 4.0f);
    (*controller)["Run"] = runClip;
    auto reset = AnimationHelper::SetupAnimationClips(*controller, "Characters/Fantasy/TestFolk", "", "", true, false,
                                                      false, false);
    EXPECT_EQ(reset.Get("Run"), nullptr);  // back to the controller's own clip
    auto kept = AnimationHelper::SetupAnimationClips(*controller, "Characters/Fantasy/TestFolk", "", "", false, false,
                                                     false, false);
    EXPECT_EQ(kept.Get("Run"), runClip);
}

// Guards cast-slot numbering: an enemy's spells by list index, the hero's by button binding - 1; a clip path
// with ".." from a save file is refused, never read.
TEST_F(CharactersCoreTest, CastSlotsForEnemyAndHero) {
    RegisterClip("Animations/Spells/TestCastA", 1.5f);
    RegisterClip("Animations/Spells/TestCastB", 3.0f);
    auto spell = [](const char* animation, int button) {
        auto s = std::make_shared<GameCardSpell>();
        s->CasterAnimation = animation;
        s->ButtonBinding = button;
        return s;
    };
    auto prepare = [](CharBaseController& c) {
        c.gameObject().AddComponent<Animator>().set_runtimeAnimatorController(GenericOverride());
        c.InitAnimators();
    };
    auto& enemy = SpawnEnemy("Caster");
    prepare(enemy);
    Fighter(enemy).Spells = {spell("TestCastA", 0), spell("TestCastB", 0), spell("../../etc/passwd", 0)};
    auto controller = GenericOverride();
    AnimationClipOverrides overrides(0);
    controller->GetOverrides(overrides);
    AnimationHelper::SetupCastAnimationClips(enemy, overrides, "Animations/Spells");
    ASSERT_NE(overrides.Get("Cast1"), nullptr);
    EXPECT_FLOAT_EQ(overrides.Get("Cast1")->length, 3.0f);
    EXPECT_FLOAT_EQ(Fighter(enemy).Spells[0]->CasterAnimationLength, 1.5f);
    EXPECT_FLOAT_EQ(Fighter(enemy).Spells[2]->CasterAnimationLength, 0.0f);

    auto& hero = SpawnHero();
    prepare(hero);
    Fighter(hero).Spells = {spell("TestCastA", 3)};
    AnimationClipOverrides heroOverrides(0);
    controller->GetOverrides(heroOverrides);
    AnimationHelper::SetupCastAnimationClips(hero, heroOverrides, "Animations/Spells");
    EXPECT_NE(heroOverrides.Get("Cast2"), nullptr);
    EXPECT_EQ(heroOverrides.Get("Cast0"), nullptr);
}

// Guards the gesture routine: a second gesture stops the first, and an interrupt cancels the pending one.
TEST_F(CharactersCoreTest, GesturesReplaceAndInterrupt) {
    auto& enemy = BuildEnemy(1.0f, 2.0f);
    Animator& animator = *enemy.GetMainAnimator();
    enemy.PlayAnimatorState("Hit", 0.2f);
    enemy.PlayAnimatorState("DashFwd", 0.5f);
    engine.RunFor(0.3f);
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    EXPECT_FALSE(animator.GetNextAnimatorStateInfo(0).IsName("Hit"));
    enemy.InterruptAnimation();
    EXPECT_FALSE(enemy.playAnimatorStateCoroutine);
    engine.RunFor(0.5f);
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("DashFwd"));
    EXPECT_FALSE(animator.GetNextAnimatorStateInfo(0).IsName("DashFwd"));
    enemy.PlayAnimatorState("DashFwd", 0.1f);
    engine.RunFor(0.2f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("DashFwd") ||
                animator.GetNextAnimatorStateInfo(0).IsName("DashFwd"));
}

// Guards the hand goal on a scaled model and the camera pitch of the chest aim.
TEST_F(CharactersCoreTest, HandGoalAndChestPitch) {
    auto& enemy = BuildEnemy(1.2f, 2.0f);
    auto& ik = enemy.gameObject().AddComponent<CharIKController>();
    ik.Init(enemy, false);
    GameObject& point = GameObject::Create("Point");
    point.transform().set_position(enemy.transform().position() + Vector3(0.6f, 1.2f, 0));
    ik.SetHandPosition(&point.transform());
    ik.OnAnimatorIK(0);
    EXPECT_EQ(enemy.GetMainAnimator()->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);  // not active
    ik.SetHandPositionActive(true, false);
    ik.OnAnimatorIK(0);
    Vector3 goal = ik.GetIKPosition(AvatarIKGoal::LeftHand) - enemy.transform().position();
    EXPECT_NEAR(goal.x, 0.5f, 1e-4f);
    EXPECT_NEAR(goal.y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(enemy.GetMainAnimator()->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);

    const float down = 10.0f * Mathf::Deg2Rad;
    EXPECT_NEAR(CharIKController::CameraPitch(Vector3(0, -std::sin(down), std::cos(down))), 10.0f, 1e-3f);
    EXPECT_NEAR(CharIKController::CameraPitch(Vector3(0, std::sin(down), std::cos(down))), 350.0f, 1e-3f);
}

// Guards the transcription of the built-in animation table against the counts it states.
TEST(CharAnimationsTable, HoldsSixtySevenCategories) {
    std::size_t categories = 0;
    for (const auto& row : CharAnimations::BuiltInCategories()) categories += row.categories.size();
    EXPECT_EQ(categories, 67u);
    EXPECT_EQ(CharAnimations::BuiltInCategories().size(), 54u);
}

// Guards the look-ups and their fallbacks: known categories, an unknown one, and options a kind lacks.
TEST(CharAnimationsTable, LookUpsAndFallbacks) {
    CharAnimations katana;
    katana.InitEquipmentParams("Katana1H");
    EXPECT_EQ(katana.GetTrailDirection(0, false), "LR");
    EXPECT_EQ(katana.GetTrailDirection(1, false), "LR");
    EXPECT_EQ(katana.GetTrailType(3, false), 1);
    EXPECT_FLOAT_EQ(katana.GetAttackLockFactor(2, false), 0.7f);

    CharAnimations unknown;
    unknown.InitEquipmentParams("katana1H");  // case matters
    EXPECT_TRUE(unknown.AnimationProperties.empty());
    EXPECT_FLOAT_EQ(unknown.GetAttackTargetLength(0, false), 1.0f);
    EXPECT_FLOAT_EQ(unknown.GetAttackDamageDelayFactor(0, false), 0.4f);
    EXPECT_FLOAT_EQ(unknown.GetAttackLockFactor(0, false), 0.9f);
    EXPECT_FLOAT_EQ(unknown.GetSpawnProjectileDelay(0, 1), 0.3f);
    EXPECT_EQ(unknown.GetTrailDirection(0, false), "RL");
    EXPECT_FLOAT_EQ(unknown.GetIKHandsFactorEnd("Attack1"), 0.8f);

    CharAnimations staff;  // ranged without combat mode has two options
    staff.InitEquipmentParams("CustomMageUnarmed");
    EXPECT_EQ(staff.GetAttackAnimationByOption(1, true), "AttackRangeNoCombat2");
    EXPECT_EQ(staff.GetAttackAnimationByOption(2, true), std::nullopt);
    EXPECT_FLOAT_EQ(staff.GetAttackBaseLength(2, true), 1.0f);
    EXPECT_FLOAT_EQ(staff.GetAttackTargetLength(2, true), 1.0f);

    CharAnimations rifle;
    rifle.InitEquipmentParams("Rifle");
    EXPECT_TRUE(rifle.IsIKHandsRequired());
    EXPECT_TRUE(rifle.IsForcedIKHands("MoveFwdWalk"));
    EXPECT_FLOAT_EQ(rifle.GetReloadAmmoAnimationLength(), 1.7f);
}

// Guards the family table against the families the enemy builds give their characters.
TEST_F(CharactersCoreTest, FamiliesMatchTheBuilds) {
    int checked = 0;
    for (int value = 0; value <= 200; ++value) {
        auto type = static_cast<ZTConsts::CharacterTypes>(value);
        auto family = CharStatsHelper::GetCharFamily(type);
        if (!family) {
            EXPECT_EQ(CharStatsHelper::GetCharController(type), "");
            continue;
        }
        Enemy enemy(type, ZTConsts::CharacterVariants{}, ZTConsts::CharacterGrades::normal, 1);
        EXPECT_EQ(enemy.ControllerType, *family) << value;
        ++checked;
    }
    EXPECT_EQ(checked, 126);
    EXPECT_EQ(CharStatsHelper::GetCharController(ZTConsts::CharacterTypes::FantasyVikingWarrior),
              "CharVikingController");
    EXPECT_EQ(CharStatsHelper::GetHeroController(), "Char_PlayerHeroController");
}

// Guards the polygon set-up of an inactive model under an inactive parent: anchors made on its bones, the
// model left inactive under the same parent with its local placement.
TEST_F(CharactersCoreTest, AnchorsOnTheBonesOfAnInactiveModel) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& model = parent.AddChild("Model");
    CharacterTemplates::BuildGenericHumanoid(model);
    DestroyImmediate(model.GetComponent<MountPoints>());
    model.transform().set_localPosition(Vector3(1, 2, 3));
    model.SetActive(false);
    parent.SetActive(false);
    Enemy record;
    record.ControllerType = ZTConsts::CharacterControllers::Rivals;
    record.PrefabName = "Rivals1";
    CharStatsHelper::InitPolygonModel(record, model);
    EXPECT_FALSE(model.activeSelf());
    EXPECT_EQ(model.transform().parent(), &parent.transform());
    EXPECT_EQ(model.transform().localPosition(), Vector3(1, 2, 3));
    auto* mounts = model.GetComponent<MountPoints>();
    ASSERT_NE(mounts, nullptr);
    MountPoint* right = mounts->GetMountPoint("RHand");
    ASSERT_TRUE(right && right->anchor);
    EXPECT_EQ(right->anchor->parent()->gameObject().name(), "Hand_R");
    EXPECT_NEAR(right->anchor->localPosition().x, 0.144f, 1e-5f);
    CharStatsHelper::InitPolygonModel(record, model);  // a second run adds nothing
    EXPECT_EQ(model.GetComponents<MountPoints>().size(), 1u);
}

// Guards identity: same character id compares equal; a destroyed character reads as none through a Ref.
TEST_F(CharactersCoreTest, EqualityByCharacterId) {
    auto& a = SpawnEnemy("A");
    auto& b = SpawnEnemy("B");
    b.Char = a.Char;
    EXPECT_TRUE(CharBaseController::Same(&a, &b));
    CharTargetController wa(&a), wb(&b);
    EXPECT_TRUE(CharTargetController::Same(&wa, &wb));
    EXPECT_TRUE(CharTargetController::Same(nullptr, nullptr));
    DestroyImmediate(&b.gameObject());
    EXPECT_TRUE(wb.IsDestroyed());
    EXPECT_FALSE(CharTargetController::Same(&wa, &wb));
}

}  // namespace
}  // namespace kvl::testing
