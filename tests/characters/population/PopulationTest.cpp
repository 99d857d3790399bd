#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/EnemySupport.h"
#include "characters/enemy/EnemyAppearOnStart.h"
#include "characters/population/CharactersManager.h"
#include "characters/population/CharsRegionSpawner.h"
#include "characters/population/CharsSpawner.h"
#include "characters/population/CharsSummonsContainer.h"
#include "characters/population/GuardsManager.h"
#include "characters/population/GuardsSpawnPosition.h"
#include "core/consts/ZTConstsContent.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/device/GameSettings.h"
#include "data/characters/LocationStatsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "hud/alerts/AlertCanvas.h"
#include "vehicles/ai/GuardsVehicleController.h"

namespace kvl::testing {
namespace {

using C = ZTConsts::CharacterTypes;
using Types = CharsRegionSpawner::SpawnTypes;

std::shared_ptr<RegionCharsInfo> Region(LocationCharsInfo& info, std::string type, std::vector<TypeSpawnPct<C>> pool,
                                        int qtyMin, int qtyMax) {
    auto region = std::make_shared<RegionCharsInfo>();
    region->RegionType = std::move(type);
    region->CharTypes = std::move(pool);
    region->QtyMin = qtyMin;
    region->QtyMax = qtyMax;
    info.Regions.push_back(region);
    return region;
}

void Guards(LocationCharsInfo& info, int level, C type, int count) {
    auto group = std::make_shared<LocationGuardsCharInfo>();
    group->AlertLevel = level;
    group->CharTypes = {{type, 1}};
    group->QtyMin = count;
    group->QtyMax = count;
    info.GuardsChars.push_back(group);
}

void GuardVehicles(LocationCharsInfo& info, int level, ZTConsts::VehicleTypes type, int count) {
    auto group = std::make_shared<LocationGuardsVehicleInfo>();
    group->AlertLevel = level;
    group->VehicleTypes = {{type, 1}};
    group->QtyMin = count;
    group->QtyMax = count;
    info.GuardsVehicles.push_back(group);
}

// The guards on foot below the container, apart from the drivers still being seated in its guard vehicles.
std::vector<EnemyController*> GuardsOnFoot(GameObject& container) {
    std::vector<EnemyController*> found;
    for (EnemyController* guard : container.GetComponentsInChildren<EnemyController>(true))
        if (!guard->GetComponentInParent<BaseVehicleController>(true)) found.push_back(guard);
    return found;
}

// A game scene with a hero on a baked floor, the characters manager running, and the lines the population
// logs collected.
class PopulationTest : public EnemyTest {
protected:
    PopulationTest() {
        scene->IsInputEnabled = true;
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { logs.push_back(line); });
    }
    ~PopulationTest() override { token_.Unsubscribe(); }

    bool Logged(const std::string& text) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // A region below the scene with a spherical spawn trigger of the radius and one hand-placed spawn point.
    CharsRegionSpawner& MakeRegion(const std::string& regionType, Types type, float triggerRadius,
                                   C pointType = C::None) {
        GameObject& object = GameObject::Create("Region_" + regionType, &scene->transform());
        object.SetActive(false);
        auto& region = object.AddComponent<CharsRegionSpawner>();
        region.RegionType = regionType;
        region.SpawnType = type;
        GameObject& trigger = object.AddChild("SpawnTrigger");
        auto& sphere = trigger.AddComponent<SphereCollider>();
        sphere.set_radius(triggerRadius);
        sphere.set_isTrigger(true);
        region.SpawnTrigger = &trigger.AddComponent<RegionTriggerController>();
        GameObject& area = object.AddChild("Area");
        area.AddComponent<SphereCollider>().set_radius(3);
        region.SpawnAreaMelee = &area;
        if (GameObject* prefab = Resources::Load("GameScene/Spawners/CharsSpawner")) {
            GameObject& point = Instantiate(*prefab, &object.transform());
            point.transform().set_localPosition({0, 0, 2});
            point.GetComponent<CharsSpawner>()->CharType = pointType;
        }
        object.SetActive(true);
        return region;
    }

    const CharactersManager::ManagedCharacter* Managed(const EnemyController& character) const {
        for (const auto& entry : scene->CharsManager->Characters)
            if (entry.Controller.get() == &character) return &entry;
        return nullptr;
    }

    std::vector<std::string> logs;
    EventToken token_;
};

// Guards against culling distances taken as given: an unset distance must fall back to 35/60, one below the
// minimum must be raised (the disable distance with its warning), a negative despawn distance must keep the
// character forever, and allies, bosses, minibosses and exempt spawns must never be managed.
TEST_F(PopulationTest, TheManagerNormalisesTheDistancesAndSkipsTheExempt) {
    struct Case {
        const char* what;
        float disable, despawn;
        ZTConsts::CharacterGrades grade;
        bool exempt;
        bool managed;
        float wantDisable, wantDespawn;
        bool warned;
    };
    using G = ZTConsts::CharacterGrades;
    for (const Case& c : {Case{"unset", 0, 0, G::normal, false, true, 35, 60, false},
                          Case{"too small", 10, 20, G::normal, false, true, 25, 50, true},
                          Case{"never despawned", 30, -1, G::normal, false, true, 30, -1, false},
                          Case{"kept", 40, 70, G::normal, false, true, 40, 70, false},
                          Case{"boss", 0, 0, G::boss, false, false, 0, 0, false},
                          Case{"miniboss", 0, 0, G::miniboss, false, false, 0, 0, false},
                          Case{"spawned by code", 0, 0, G::normal, true, false, 0, 0, false}}) {
        SCOPED_TRACE(c.what);
        logs.clear();
        auto props = Watching();
        props->DisableDespawn = c.exempt;
        EnemyController& enemy = MakeEnemy("Managed", {0, 0, 10}, B::Aggressive, props);
        enemy.Enemy()->CharGrade = c.grade;
        scene->CharsManager->AddCharacter(enemy, c.disable, c.despawn);
        const auto* entry = Managed(enemy);
        ASSERT_EQ(entry != nullptr, c.managed);
        if (entry) {
            EXPECT_FLOAT_EQ(entry->DisableDistance, c.wantDisable);
            EXPECT_FLOAT_EQ(entry->DespawnDistance, c.wantDespawn);
        }
        EXPECT_EQ(Logged("WARNING! Using a disable distance lowee than minimum."), c.warned);
        DestroyImmediate(&enemy.gameObject());
        scene->CharsManager->RunUpdate();
    }
    EnemyController& ally = MakeEnemy("AllyLike", {0, 0, 10});
    ally.Char = std::make_shared<Ally>();
    scene->CharsManager->AddCharacter(ally, 0, 0);
    EXPECT_EQ(Managed(ally), nullptr);
}

// Guards against culling that touches fighters or ignores the hero's distance: a calm character goes off at
// its disable distance and on again when the hero is back (its off-time restarting), is destroyed beyond
// its despawn distance or after 30 s off, a fighter keeps its state, and a never-despawned one only goes off.
TEST_F(PopulationTest, CalmCharactersGoOffAndOnByDistanceAndAreDespawned) {
    Floor();
    EnemyController& calm = MakeEnemy("Calm", {0, 0, 10});
    EnemyController& fighter = MakeEnemy("Fighter", {0, 0, 12});
    EnemyController& kept = MakeEnemy("Kept", {0, 0, 14});
    for (EnemyController* e : {&calm, &fighter, &kept}) e->SpawnProperties->WakeSightDisabled = true;
    for (EnemyController* e : {&calm, &fighter, &kept}) e->SpawnProperties->WakeDistanceDisabled = true;
    scene->CharsManager->AddCharacter(calm, 0, 0);
    scene->CharsManager->AddCharacter(fighter, 0, 0);
    scene->CharsManager->AddCharacter(kept, 0, -1);
    fighter.SetAIStatus(S::Pursue);
    fighter.set_enabled(false);  // its AI would drop the pursuit of a hero it cannot see
    Ref<EnemyController> calmRef = &calm, keptRef = &kept;

    hero->transform().set_position({0, 0, 10 - 40});  // 40 m: beyond 35, within 60
    engine.RunFor(0.6f);
    EXPECT_TRUE(calm.IsDisabled);
    EXPECT_TRUE(kept.IsDisabled);
    EXPECT_FALSE(fighter.IsDisabled);
    hero->transform().set_position({0, 0, 0});
    engine.RunFor(0.6f);
    EXPECT_FALSE(calm.IsDisabled);
    EXPECT_FLOAT_EQ(Managed(calm)->DisabledTime, 0);

    hero->transform().set_position({0, 0, -30});  // 40 m from the calm one again, 44 from the kept one
    engine.RunFor(29);
    EXPECT_TRUE(calmRef);
    engine.RunFor(2.5f);
    EXPECT_FALSE(calmRef) << "30 s off while still at least 35 m away";
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(kept.IsDisabled);

    hero->transform().set_position({0, 0, -100});
    fighter.SetAIStatus(S::Idle);
    Ref<EnemyController> fighterRef = &fighter;
    engine.RunFor(0.6f);
    EXPECT_FALSE(fighterRef) << "calm again and beyond 60 m";
    EXPECT_TRUE(keptRef) << "a negative despawn distance never despawns";
}

// Guards against a culled character nothing can wake: the pause that switching off brings must not count as
// the scene's, so a woken region, an attack and a guard call switch it on at once and it fights, while one
// the scene had paused before it went off stays off and calm.
TEST_F(PopulationTest, ACulledCharacterIsSwitchedOnWhenWoken) {
    enum class Wake { Region, Attack, Guard };
    struct Case {
        const char* what;
        Wake wake;
        bool pausedByScene;
    };
    Floor();
    auto info = std::make_shared<LocationCharsInfo>();
    Region(*info, "R", {{C::FantasySkeleton, 1}}, 0, 0);
    for (const Case& c : {Case{"region", Wake::Region, false}, Case{"attack", Wake::Attack, false},
                          Case{"guard", Wake::Guard, false}, Case{"region, paused", Wake::Region, true}}) {
        SCOPED_TRACE(c.what);
        hero->transform().set_position({0, 0, 0});
        CharsRegionSpawner& region = MakeRegion("R", Types::ManualSpawn, 20);
        region.GenerateEnemies(info, false);
        ASSERT_EQ(region.Characters.size(), 1u);
        region.SpawnEnemies(false);
        engine.RunFrame();
        EnemyController& character = *region.Characters[0];
        ASSERT_EQ(character.Enemy()->CharBehaviour, B::Aggressive);
        ASSERT_TRUE(character.SpawnProperties);
        character.SpawnProperties->WakeSightDisabled = true;  // only the call under test wakes it
        if (c.pausedByScene) character.SetPaused(true);
        hero->transform().set_position({0, 0, -28});  // 30 m: beyond the region's disable distance of 28
        engine.RunFor(0.6f);
        ASSERT_TRUE(character.IsDisabled);
        ASSERT_FALSE(character.gameObject().activeSelf());
        switch (c.wake) {
            case Wake::Region:
                region.WakeEnemies();
                break;
            case Wake::Attack:
                character.WakeUpFromAttack(HeroTarget());
                break;
            case Wake::Guard:
                character.WakeUpGuard(HeroTarget());
                break;
        }
        // No frame has run: the culling's own checks cannot have switched it on.
        const bool woken = !c.pausedByScene;
        EXPECT_EQ(character.gameObject().activeSelf(), woken);
        EXPECT_EQ(character.IsDisabled, !woken);
        // The hero comes within the disable distance, so that the culling leaves the delayed wake-up alone.
        hero->transform().set_position({0, 0, -10});
        engine.RunFor(0.5f);
        EXPECT_EQ(character.IsInActiveStatus(), woken) << static_cast<int>(character.aiStatus);
        DestroyImmediate(&region.gameObject());
    }
}

// Guards against the spawn types mixed up: each type must hand the characters manager its despawn distance
// (1.8 x the trigger only for the auto-looped and auto-refill regions), delete or only switch off its spawn
// trigger when it spawns, and start the respawn countdown only when it loops.
TEST_F(PopulationTest, EachSpawnTypeSetsItsDistancesTriggerAndRespawn) {
    struct Case {
        Types type;
        float despawn;
        bool triggerDeleted;
        float respawnTimer;
    };
    Floor();
    auto info = std::make_shared<LocationCharsInfo>();
    Region(*info, "R", {{C::FantasySkeleton, 1}}, 0, 0);
    for (const Case& c : {Case{Types::ManualSpawn, -1, true, 0}, Case{Types::ManualSpawnLooped, -1, false, 30},
                          Case{Types::AutoSpawnLooped, 50, false, 30}, Case{Types::AutoSpawnSingle, -1, true, 0},
                          Case{Types::ManualSpawnRefill, -1, false, 0}, Case{Types::AutoSpawnRefill, 50, false, 0}}) {
        SCOPED_TRACE(EnumName(c.type));
        CharsRegionSpawner& region = MakeRegion("R", c.type, 20);
        EXPECT_FLOAT_EQ(region.SpawnTrigger->ColliderRadius, 20);
        region.GenerateEnemies(info, false);
        ASSERT_EQ(region.Characters.size(), 1u);
        EnemyController& character = *region.Characters[0];
        EXPECT_FALSE(character.gameObject().activeSelf());
        EXPECT_EQ(character.GetComponent<CharsSpawner>(), nullptr);
        const auto* entry = Managed(character);
        ASSERT_NE(entry, nullptr);
        EXPECT_FLOAT_EQ(entry->DisableDistance, 28);
        EXPECT_FLOAT_EQ(entry->DespawnDistance, c.despawn);
        Ref<GameObject> trigger = &region.SpawnTrigger->gameObject();
        region.SpawnEnemies(false);
        engine.RunFrame();
        EXPECT_TRUE(character.gameObject().activeSelf());
        EXPECT_EQ(character.aiStatus, S::Idle);
        EXPECT_EQ(!trigger, c.triggerDeleted);
        if (trigger) EXPECT_FALSE(trigger->activeSelf());
        EXPECT_NEAR(region.RespawnCheckTimer, c.respawnTimer, 1.0f / 30 + 1e-4f);
        DestroyImmediate(&region.gameObject());
    }
}

// Guards against regions spawned by code behaving as walk-in regions: a code region has no spawn trigger,
// counts as woken from its set-up (its re-armed wake trigger wakes nobody), shows only when the scene spawns
// its type, wakes only when asked, and its characters stay out of the distance culling; a region whose
// characters may not be woken by distance never wakes them, not even when asked.
TEST_F(PopulationTest, CodeRegionsSpawnByTypeAndWakeOnlyWhenAsked) {
    struct Case {
        const char* what;
        const char* asked;
        bool wake, wakeDisabled;
        bool shown, woken;
    };
    Floor();
    hero->transform().set_position({0, 0, -28});  // beyond what the characters notice by themselves
    auto info = std::make_shared<LocationCharsInfo>();
    Region(*info, "AMBUSH", {{C::FantasySkeleton, 1}}, 0, 0);
    for (const Case& c : {Case{"another type", "OTHER", true, false, false, false},
                          Case{"its type, shown paused", "AMBUSH", false, false, true, false},
                          Case{"any type, woken", "", true, false, true, true},
                          Case{"woken, distance wake off", "AMBUSH", true, true, true, false}}) {
        SCOPED_TRACE(c.what);
        CharsRegionSpawner& region = MakeRegion("AMBUSH", Types::ManualSpawn, 20);
        region.IsSpawnedByCode = true;
        region.SpawnProperties = std::make_shared<CharsSpawnProperties>();
        region.SpawnProperties->WakeDistanceDisabled = c.wakeDisabled;
        GameObject& wake = region.gameObject().AddChild("WakeTrigger");
        wake.AddComponent<SphereCollider>().set_isTrigger(true);
        region.WakeTrigger = &wake.AddComponent<RegionTriggerController>();
        region.GenerateEnemies(info, false);
        engine.RunFrame();
        EXPECT_FALSE(region.SpawnTrigger);
        EXPECT_TRUE(region.IsWakeCompleted);
        ASSERT_EQ(region.Characters.size(), 1u);
        EnemyController& character = *region.Characters[0];
        EXPECT_TRUE(character.SpawnProperties->DisableDespawn);
        EXPECT_EQ(Managed(character), nullptr);
        scene->SpawnRegionsByType(c.asked, c.wake);
        engine.RunFor(1);
        EXPECT_EQ(region.IsSpawnCompleted, c.shown);
        EXPECT_EQ(character.gameObject().activeSelf(), c.shown);
        EXPECT_EQ(character.IsInActiveStatus(), c.woken);
        if (c.shown && !c.woken && !c.wakeDisabled) {
            region.WakeEnemies();
            engine.RunFor(1);
            EXPECT_TRUE(character.IsInActiveStatus()) << "asked to wake";
        }
        DestroyImmediate(&region.gameObject());
    }
}

// Guards against spawn effects that pile up their sounds or wake too early: each character shown gets its
// smoke at its feet, only the region's first smoke keeps its sound, and with the wake on the effect the
// characters wake 0.6 s after appearing.
TEST_F(PopulationTest, SpawnEffectsPlayOneSoundAndWakeAfterTheirDelay) {
    Floor();
    hero->transform().set_position({0, 0, -28});
    ZTContext::Settings = std::make_shared<GameSettings>();
    ZTContext::Settings->IsSoundOn = true;
    auto info = std::make_shared<LocationCharsInfo>();
    Region(*info, "SMOKE", {{C::FantasySkeleton, 1}}, 0, 0);
    CharsRegionSpawner& region = MakeRegion("SMOKE", Types::ManualSpawn, 40);  // the hero stays within its culling
    GameObject& second = Instantiate(*Resources::Load("GameScene/Spawners/CharsSpawner"), &region.transform());
    second.transform().set_localPosition({3, 0, 2});
    region.SpawnEffect = CharsRegionSpawner::SpawnEffects::SmokeSmall;
    region.AwakeOnSpawnEffect = true;
    region.SpawnProperties = std::make_shared<CharsSpawnProperties>();
    region.SpawnProperties->ForceBehavior = B::Aggressive;
    region.GenerateEnemies(info, false);
    ASSERT_EQ(region.Characters.size(), 2u);
    region.SpawnEnemies(false);
    std::vector<AudioSource*> sounds;
    for (int i = 0; i < region.transform().childCount(); ++i) {
        GameObject& child = region.transform().GetChild(i).gameObject();
        if (child.name() != "SpawnSmokeSmall(Clone)") continue;
        sounds.push_back(child.GetComponent<AudioSource>());
        const float nearest =
            std::min(Vector3::Distance(child.transform().position(), region.Characters[0]->transform().position()),
                     Vector3::Distance(child.transform().position(), region.Characters[1]->transform().position()));
        EXPECT_NEAR(nearest, 0.1f, 1e-3f);
    }
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds[0]->enabled());
    EXPECT_FALSE(sounds[1]->enabled());
    for (const auto& character : region.Characters) EXPECT_EQ(character->aiStatus, S::Idle);
    engine.RunFor(0.5f);
    for (const auto& character : region.Characters) EXPECT_FALSE(character->IsInActiveStatus());
    engine.RunFor(0.6f);
    for (const auto& character : region.Characters) EXPECT_TRUE(character->IsInActiveStatus());
}

// Guards against editing aids left visible or an appear animation never played: a guard point hides its
// models when created, and a placed enemy sets its appear trigger on its first frame.
TEST_F(PopulationTest, PlacedPiecesPrepareThemselves) {
    GameObject& post = GameObject::Create("GuardPost");
    post.SetActive(false);
    auto& model = post.AddChild("Model").AddComponent<MeshRenderer>();
    post.AddComponent<GuardsSpawnPosition>();
    post.SetActive(true);
    EXPECT_FALSE(model.enabled());

    auto controller = std::make_shared<AnimatorController>();
    const int appear = controller->AddParameter("AppearTrigger", AnimatorControllerParameterType::Trigger);
    AnimatorController::Layer layer;
    layer.name = "Base Layer";
    layer.states.resize(2);
    layer.states[0].name = "Hidden";
    layer.states[1].name = "Appear";
    layer.states[0].transitions.push_back({});
    layer.states[0].transitions.back().to = 1;
    layer.states[0].transitions.back().conditions.push_back({appear, AnimatorConditionMode::If, 0});
    controller->AddLayer(layer);
    GameObject& placed = GameObject::Create("Placed");
    auto& animator = placed.AddChild("Model").AddComponent<Animator>();
    animator.set_runtimeAnimatorController(controller);
    placed.AddComponent<EnemyAppearOnStart>();
    engine.RunFrames(3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Appear"));
}

// Guards against random spawn points in the wrong area or the wrong leader: rangers alternate between the
// two ranged areas only when both exist (else the melee area takes them), the boss stands at the boss area on
// the first generation and the leader takes its place on every respawn, and the points are named by index,
// type and variant.
TEST_F(PopulationTest, RandomPointsUseTheirAreasAndTheBossGivesWayToTheLeader) {
    using V = ZTConsts::CharacterVariants;
    Floor();
    hero->transform().set_position({0, 0, -28});
    auto info = std::make_shared<LocationCharsInfo>();
    auto regionInfo = Region(*info, "RANGERS", {{C::FantasySkeleton, 1, V::ranger}}, 4, 4);
    regionInfo->BossType = C::FantasyKnight;
    regionInfo->BossVariant = V::warrior;
    regionInfo->LeaderType = C::FantasySkeleton;
    regionInfo->LeaderVariant = V::chief;
    for (bool bothRanged : {true, false}) {
        SCOPED_TRACE(bothRanged);
        CharsRegionSpawner& region = MakeRegion("RANGERS", Types::AutoSpawnLooped, 40);
        region.SpawnAreaMelee->transform().set_localPosition({0, 0, 20});
        auto area = [&](const char* name, Vector3 at) {
            GameObject& object = region.gameObject().AddChild(name);
            object.transform().set_localPosition(at);
            object.AddComponent<SphereCollider>().set_radius(1);
            return Ref<GameObject>(&object);
        };
        region.SpawnAreaRanged1 = area("Ranged1", {10, 0, 0});
        if (bothRanged) region.SpawnAreaRanged2 = area("Ranged2", {-10, 0, 0});
        region.SpawnAreaBoss = area("Boss", {0, 0, 10});
        region.GenerateEnemies(info, false);
        ASSERT_EQ(region.Characters.size(), 6u);  // the hand-placed point, four rangers and the boss
        std::vector<std::string> names;
        for (const auto& character : region.Characters) names.push_back(character->gameObject().name());
        EXPECT_EQ(names[1], "Enemy1_FantasySkeleton_ranger");
        EXPECT_EQ(names[4], "Enemy4_FantasySkeleton_ranger");
        EXPECT_EQ(names[5], "EnemyBoss_FantasyKnight_warrior");
        const Vector3 expected[] = {{10, 0, 0}, {-10, 0, 0}, {10, 0, 0}, {-10, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            const Vector3 want = bothRanged ? expected[i] : Vector3(0, 0, 20);  // areas of radius 1, the melee one 3
            EXPECT_LE(
                Vector3::Distance(region.Characters[static_cast<std::size_t>(i + 1)]->transform().position(), want),
                bothRanged ? 1.5f : 3.5f)
                << names[static_cast<std::size_t>(i + 1)];
        }
        EXPECT_LE(Vector3::Distance(region.Characters[5]->transform().position(), {0, 0, 10}), 0.2f);

        for (const auto& character : region.Characters) character->DestroySceneObject();
        region.RemoveDestroyedCharacters();
        region.GenerateEnemies(info, true);
        ASSERT_EQ(region.Characters.size(), 5u) << "no hand-placed point left, four rangers and the leader";
        EXPECT_EQ(region.Characters[4]->gameObject().name(), "EnemyLeader_FantasySkeleton_chief");
        DestroyImmediate(&region.gameObject());
    }
}

// Guards against trigger sizes read wrongly, which every spawner's culling distances follow: a sphere
// measures its radius times the object's scale x, a box its longer full side in x or z (not half of it), and
// any other collider nothing.
TEST_F(PopulationTest, ATriggerMeasuresItsSizeOnCreation) {
    struct Case {
        const char* what;
        int shape;  // 0 sphere, 1 box, 2 capsule
        Vector3 size, scale;
        float radius;
    };
    for (const Case& c : {Case{"sphere", 0, {3, 0, 0}, {2, 1, 1}, 6}, Case{"box 10 x 4", 1, {10, 1, 4}, {1, 1, 1}, 10},
                          Case{"box deeper than wide", 1, {4, 1, 10}, {2, 1, 1}, 10},
                          Case{"scaled box", 1, {4, 1, 2}, {3, 1, 1}, 12}, Case{"capsule", 2, {}, {1, 1, 1}, 0}}) {
        SCOPED_TRACE(c.what);
        GameObject& object = GameObject::Create("Trigger");
        object.SetActive(false);
        object.transform().set_localScale(c.scale);
        if (c.shape == 0) object.AddComponent<SphereCollider>().set_radius(c.size.x);
        if (c.shape == 1) object.AddComponent<BoxCollider>().set_size(c.size);
        if (c.shape == 2) object.AddComponent<CapsuleCollider>();
        auto& trigger = object.AddComponent<RegionTriggerController>();
        object.SetActive(true);
        EXPECT_FLOAT_EQ(trigger.ColliderRadius, c.radius);
        DestroyImmediate(&object);
    }
}

// Guards against a spawn list that cannot pick anybody: an empty or all-zero type list must create nobody
// for a point left to the region's types, say so in the log, and still mark the region generated.
TEST_F(PopulationTest, AnAllZeroRegionSpawnsNobodyAndSaysSo) {
    Floor();
    for (const std::vector<TypeSpawnPct<C>>& pool :
         {std::vector<TypeSpawnPct<C>>{},
          std::vector<TypeSpawnPct<C>>{{C::FantasySkeleton, 0}, {C::FantasyKnight, 0}}}) {
        SCOPED_TRACE(pool.size());
        logs.clear();
        auto info = std::make_shared<LocationCharsInfo>();
        Region(*info, "ZERO", pool, 2, 2);
        for (Types type : {Types::ManualSpawn, Types::AutoSpawnSingle}) {
            CharsRegionSpawner& region = MakeRegion("ZERO", type, 20);
            region.GenerateEnemies(info, false);
            EXPECT_TRUE(region.IsGenerateCompleted);
            EXPECT_TRUE(region.Characters.empty());
            EXPECT_EQ(region.CountCharactersSpawned, 0);
            EXPECT_TRUE(Logged("THERE IS AN ENEMY SPAWNER WITH ENEMY TYPE = NONE: Region_ZERO"));
            DestroyImmediate(&region.gameObject());
        }
    }
}

// Guards against an off-mesh spawn point chosen over points on the navigation mesh: a draw whose sample
// failed must score below every sampled one, the first point included, while sampled ones score their
// distance to the nearest point placed.
TEST(CharsRegionSpawnerScore, AnUnsampledDrawScoresBelowEverySampledOne) {
    const std::vector<Vector3> none;
    const std::vector<Vector3> placed = {{0, 0, 0}, {10, 0, 0}};
    EXPECT_FLOAT_EQ(CharsRegionSpawner::SpawnPointScore(true, {3, 0, 0}, placed), 3);
    EXPECT_FLOAT_EQ(CharsRegionSpawner::SpawnPointScore(true, {0, 0, 0}, placed), 0);
    EXPECT_FLOAT_EQ(CharsRegionSpawner::SpawnPointScore(true, {5, 0, 0}, none), 0);
    for (const auto& list : {none, placed})
        EXPECT_LT(CharsRegionSpawner::SpawnPointScore(false, {500, 0, 500}, list),
                  CharsRegionSpawner::SpawnPointScore(true, {0, 0, 0}, list));
}

// Guards against summoned creatures seen as a region still to spawn or wake: the holder must count as done
// from its creation and never create, show or wake anybody.
TEST_F(PopulationTest, ASummonsHolderIsDoneFromTheStartAndSpawnsNobody) {
    GameObject& holder = GameObject::Create("SUMMONS", &scene->transform());
    auto& summons = holder.AddComponent<CharsSummonsContainer>();
    EXPECT_TRUE(summons.IsGenerateCompleted && summons.IsSpawnCompleted && summons.IsWakeCompleted);
    EnemyController& summoned = MakeEnemy("Summoned", {0, 0, 4});
    summons.Characters.emplace_back(&summoned);
    auto info = std::make_shared<LocationCharsInfo>();
    Region(*info, "", {{C::FantasySkeleton, 1}}, 3, 3);
    summons.GenerateEnemies(info, false);
    summons.SpawnEnemies(true);
    summons.WakeEnemies();
    engine.RunFrames(2);
    EXPECT_EQ(summons.Characters.size(), 1u);
    EXPECT_EQ(summoned.aiStatus, S::Idle);
    EXPECT_EQ(summons.CountCharactersSpawned, 0);
}

// Guards against a wrong wanted level: hits on bystanders must earn 5, kills 15 and guard kills 30 up to
// 1000, the level must count the thresholds reached, aggressive victims and hits far from every guard point
// must earn nothing (the latter with its warning), and a wave must follow each rise of the level.
TEST_F(PopulationTest, HitSequencesGiveTheirPointsAndLevels) {
    Floor();
    GameObject& post = GameObject::Create("GuardPost", &scene->transform());
    post.transform().set_position({0, 0, 20});
    post.AddComponent<GuardsSpawnPosition>();
    auto info = std::make_shared<LocationCharsInfo>();
    Guards(*info, 1, C::FantasyTownGuard, 1);
    Guards(*info, 3, C::FantasyTownGuard, 1);
    enum Hit { Alive, Killed, GuardKilled, Aggressive };
    struct Case {
        const char* what;
        std::vector<Hit> hits;
        float points;
        int level;
        float heroDistance;
    };
    for (const Case& c : {Case{"one hit", {Alive}, 5, 0, 0}, Case{"two hits", {Alive, Alive}, 10, 1, 0},
                          Case{"a kill", {Killed}, 15, 1, 0}, Case{"a guard kill", {GuardKilled}, 30, 1, 0},
                          Case{"aggressive victim", {Aggressive, Aggressive}, 0, 0, 0},
                          Case{"level 3", std::vector<Hit>(7, GuardKilled), 210, 3, 0},
                          Case{"capped", std::vector<Hit>(40, GuardKilled), 1000, 5, 0},
                          Case{"far from the guards", {Killed, Killed}, 0, 0, 150}}) {
        SCOPED_TRACE(c.what);
        logs.clear();
        hero->transform().set_position({0, 0, -c.heroDistance});
        GameObject& object = GameObject::Create("GUARDS", &scene->transform());
        GuardsManager& guards = object.AddComponent<GuardsManager>();
        guards.charsContainer = &object.AddChild("Guards");
        guards.Initialize(info);
        ASSERT_FALSE(guards.SceneHasNoGuards);
        int rises = 0, lastLevel = 0;
        for (Hit hit : c.hits) {
            auto victim = std::make_shared<Enemy>();
            victim->OriginalBehaviour = hit == Aggressive ? B::Aggressive : B::Passive;
            if (hit == Killed || hit == GuardKilled) victim->Status = ZTConsts::CharStatuses::Dead;
            victim->IsSpawnedAsGuard = hit == GuardKilled;
            guards.EnemyAttacked(*victim);
            if (guards.CurrentLevel > lastLevel) ++rises;
            lastLevel = guards.CurrentLevel;
        }
        EXPECT_FLOAT_EQ(guards.CurrentPoints, c.points);
        EXPECT_EQ(guards.CurrentLevel, c.level);
        EXPECT_EQ(Logged("Won't spawn guards, spawn positions are too far."), c.heroDistance > 100);
        EXPECT_EQ(guards.CurrentlyActive, c.level > 0);
        if (c.level > 0) EXPECT_FLOAT_EQ(guards.WaitStartCheckTimer, 10);
        engine.RunFor(1);
        EXPECT_EQ(static_cast<int>(guards.charsContainer->transform().childCount()), rises) << "one guard per wave";
        DestroyImmediate(&object);
    }
}

// Guards against a guard wave of the wrong strength: the manager sends the last group whose level is reached,
// which is the strongest only while every location lists its groups in ascending alert level.
TEST(GuardGroupsCatalogue, EveryLocationListsItsGuardGroupsInAscendingLevel) {
    for (const auto& id : ZTConsts::QuestLocations::All) {
        auto info = LocationStatsHelper::GetLocationCharsInfo(std::string(id), "");
        if (!info) continue;
        SCOPED_TRACE(std::string(id));
        for (std::size_t i = 1; i < info->GuardsChars.size(); ++i)
            EXPECT_LE(info->GuardsChars[i - 1]->AlertLevel, info->GuardsChars[i]->AlertLevel);
        for (std::size_t i = 1; i < info->GuardsVehicles.size(); ++i)
            EXPECT_LE(info->GuardsVehicles[i - 1]->AlertLevel, info->GuardsVehicles[i]->AlertLevel);
    }
}

// The described play scene at a time scale: a camp, a herd of bystanders, a refill region and a guard post that
// also sends vehicles.
class PopulationPlayTest : public PopulationTest, public ::testing::WithParamInterface<float> {
protected:
    CharsRegionSpawner& RegionNamed(const char* name) {
        GameObject* object = GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<CharsRegionSpawner>();
    }
    // Steps the game for seconds of game time, whatever the time scale.
    void RunGameFor(float seconds) { engine.RunFor(seconds / Time::timeScale()); }
    void MoveHero(Vector3 to, float seconds = 0.5f) {
        hero->transform().set_position(to);
        RunGameFor(seconds);
    }
    static void DestroyAll(const std::vector<Ref<EnemyController>>& characters) {
        for (const auto& character : characters)
            if (character) character->DestroySceneObject();
    }
};

// Guards against the decay dropping the frame time past each check: with no guard engaged and the quiet
// time over, the wanted level must fall one step every 10 s of game time, at time scale 12 as at 1.
TEST_P(PopulationPlayTest, TheWantedLevelFallsEveryTenSecondsOfGameTime) {
    Time::set_timeScale(GetParam());
    GameObject& object = GameObject::Create("GUARDS", &scene->transform());
    GuardsManager& guards = object.AddComponent<GuardsManager>();
    guards.CurrentLevel = 3;
    guards.CurrentPoints = GuardsManager::LevelPoints[2];
    const float start = Time::time();
    std::vector<float> drops;
    engine.RunUntil(
        [&] {
            if (guards.CurrentLevel < 3 - static_cast<int>(drops.size())) drops.push_back(Time::time() - start);
            return guards.CurrentLevel == 0;
        },
        static_cast<int>(60 * 40 / GetParam()));
    ASSERT_EQ(drops.size(), 3u);
    for (std::size_t i = 0; i < drops.size(); ++i)
        EXPECT_NEAR(drops[i], 10.0f * static_cast<float>(i + 1), Time::deltaTime() + 1e-3f) << "step " << i + 1;
}

// Guards the population of a location from start to culling: nothing shows at start; the spawn trigger shows
// the camp and the wake trigger wakes it with its forced behaviour; the refill region tops up from its hidden
// point until 12 were made; hits on the herd raise the wanted level, send guards and a guard vehicle from the
// post (the vehicle drives up to the hero and lets its guards out) and the level decays 3 -> 2 -> 1 -> 0 once no
// guard is engaged; walking away switches the calm herd off, despawns it after
// 30 s, the looped herd comes back and is despawned beyond its distance; at time scale 12 as at 1.
TEST_P(PopulationPlayTest, ALocationFillsCullsAndGuardsItself) {
    ASSERT_TRUE(SceneManager::LoadScene("PopulationPlay", LoadSceneMode::Additive));
    engine.RunFrame();
    for (const char* name : {"Ground", "Wall", "Camp", "Herd", "Refill", "GuardPost"})
        GameObject::Find(name)->transform().SetParent(&scene->transform());
    NavMesh::BuildNavMesh();
    CharsRegionSpawner& camp = RegionNamed("Camp");
    CharsRegionSpawner& herd = RegionNamed("Herd");
    CharsRegionSpawner& refill = RegionNamed("Refill");
    auto info = std::make_shared<LocationCharsInfo>();
    Region(*info, "CAMP", {{C::FantasySkeleton, 1}}, 0, 0);
    Region(*info, "HERD", {{C::FantasyTownPeasant, 1}}, 3, 3);
    auto refillInfo = Region(*info, "REFILL", {{C::FantasySkeleton, 1}}, 5, 5);
    refillInfo->QtySpawnMore = 2;
    refillInfo->QtyTotal = 12;
    Guards(*info, 1, C::FantasyTownGuard, 1);
    Guards(*info, 3, C::FantasyTownGuard, 2);
    GuardVehicles(*info, 3, ZTConsts::VehicleTypes::ModernPoliceNormal01, 1);
    // A moving body, as the hero's capsule mover is, so that the triggers see him.
    hero->gameObject().AddComponent<Rigidbody>().set_isKinematic(true);
    Fighter(*hero).BaseHPMax = 1000000;  // the woken fight on while the test walks on
    Fighter(*hero).HPCurrent = 1000000;
    MoveHero({0, 0, -60}, 0.1f);
    for (CharsRegionSpawner* region : {&camp, &herd, &refill}) region->GenerateEnemies(info, false);
    scene->GuardsManager->Initialize(info);
    ASSERT_FALSE(scene->GuardsManager->SceneHasNoGuards);
    Time::set_timeScale(GetParam());

    ASSERT_EQ(camp.Characters.size(), 2u);
    ASSERT_EQ(herd.Characters.size(), 3u);
    ASSERT_EQ(refill.Characters.size(), 5u);
    RunGameFor(1);
    for (CharsRegionSpawner* region : {&camp, &herd, &refill})
        for (const auto& character : region->Characters) EXPECT_FALSE(character->gameObject().activeSelf());

    // The camp shows at its spawn trigger and wakes at its wake trigger, with its forced behaviour.
    MoveHero({0, 0, 40 - 17}, 0.1f);
    EXPECT_TRUE(camp.IsSpawnCompleted);
    for (const auto& enemy : camp.Characters) {
        EXPECT_TRUE(enemy->gameObject().activeSelf());
        EXPECT_EQ(enemy->Enemy()->CharBehaviour, B::Aggressive);
    }
    EXPECT_FALSE(camp.IsWakeCompleted);
    MoveHero({0, 0, 40 - 5}, 0.1f);
    EXPECT_TRUE(camp.IsWakeCompleted);
    EXPECT_TRUE(engine.RunUntil(
        [&] {
            return std::all_of(camp.Characters.begin(), camp.Characters.end(),
                               [](const auto& enemy) { return enemy->IsInActiveStatus(); });
        },
        300));
    // A spawned character walks with the agent of the point it was made on: without one it could never close in.
    for (const auto& enemy : camp.Characters) {
        auto* agent = enemy->GetComponent<NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_TRUE(agent->enabled());
    }
    DestroyAll(camp.Characters);

    // The refill region tops up to 5 from its hidden point whenever 2 or fewer are left, until 12 were made.
    MoveHero({50, 0, -14});
    ASSERT_TRUE(refill.IsSpawnCompleted);
    const Vector3 hiddenPoint = refill.RefillSpawnPoints.at(1)->transform().position();
    const Vector3 visiblePoint = refill.RefillSpawnPoints.at(0)->transform().position();
    int refills = 0;
    for (int round = 0; round < 6 && !refill.IsRefillCompleted; ++round) {
        refill.RemoveDestroyedCharacters();
        const int before = refill.CountCharactersSpawned;
        for (std::size_t i = 2; i < refill.Characters.size(); ++i) refill.Characters[i]->DestroySceneObject();
        if (!engine.RunUntil([&] { return refill.CountCharactersSpawned > before; }, 90)) continue;
        ++refills;
        refill.RemoveDestroyedCharacters();
        const int made = refill.CountCharactersSpawned - before;
        EXPECT_EQ(refill.Characters.size(), std::size_t(std::min(5, 2 + made)));
        std::vector<Ref<EnemyController>> added(refill.Characters.begin() + 2, refill.Characters.end());
        for (const auto& character : added) {
            const Vector3 at = character->transform().position();
            EXPECT_LT(Vector3::Distance(at, hiddenPoint), Vector3::Distance(at, visiblePoint))
                << "refills appear at the point the hero cannot see";
        }
        RunGameFor(1);
        for (const auto& character : added) {
            EXPECT_TRUE(character->IsInActiveStatus()) << "refills come awake";
            EXPECT_NE(character->GetComponent<NavMeshAgent>(), nullptr) << "and can walk";
        }
    }
    EXPECT_EQ(refills, 3);  // 5 + 3 + 3 + 1
    EXPECT_EQ(refill.CountCharactersSpawned, 12);
    EXPECT_TRUE(refill.IsRefillCompleted);
    EXPECT_FALSE(refill.IsRefillIncomplete());
    DestroyAll(refill.Characters);
    RunGameFor(2);
    refill.RemoveDestroyedCharacters();
    EXPECT_TRUE(refill.Characters.empty());

    // Hits on the herd raise the wanted level; guards come from the post; the level decays once none fights.
    MoveHero({-50, 0, -14});
    ASSERT_TRUE(herd.IsSpawnCompleted);
    for (const auto& bystander : herd.Characters) {
        EXPECT_TRUE(bystander->gameObject().activeSelf());
        EXPECT_EQ(bystander->aiStatus, S::Idle);
    }
    GuardsManager& guards = *scene->GuardsManager;
    const auto& victim = *herd.Characters[0]->Enemy();
    ASSERT_TRUE(victim.OriginalBehaviour == B::Passive || victim.OriginalBehaviour == B::Neutral);
    while (guards.CurrentLevel < 3) guards.EnemyAttacked(victim);
    // The first guard of each of the three waves is out at once, at the post, and the level-3 guard vehicle.
    std::vector<EnemyController*> sent = GuardsOnFoot(*guards.charsContainer);
    EXPECT_EQ(sent.size(), 3u);
    std::vector<GuardsVehicleController*> vehicles =
        guards.charsContainer->GetComponentsInChildren<GuardsVehicleController>(true);
    ASSERT_EQ(vehicles.size(), 1u);
    Ref<GuardsVehicleController> vehicle(vehicles[0]);
    EXPECT_LT(Vector3::Distance(vehicle->transform().position(), Vector3(-50, 0, -30)), 1.0f);
    EXPECT_EQ(vehicle->aiStatus, GuardsVehicleController::AIStatuses::Pursue);
    for (EnemyController* guard : sent) {
        EXPECT_TRUE(guard->Enemy()->IsSpawnedAsGuard);
        EXPECT_LE(Vector3::Distance(guard->transform().position(), Vector3(-50, 0, -30)), 1.0f);
    }
    EXPECT_FLOAT_EQ(guards.CurrentPoints, 200);
    EXPECT_TRUE(guards.alertCanvas->Shown);
    EXPECT_EQ(guards.alertCanvas->Level, 3);
    EXPECT_TRUE(guards.alertCanvas->Active);
    const float lastHit = Time::time();
    RunGameFor(3);
    sent = GuardsOnFoot(*guards.charsContainer);
    EXPECT_EQ(sent.size(), 4u) << "one guard at levels 1 and 2, two at level 3";
    for (EnemyController* guard : sent) EXPECT_TRUE(guard->IsInActiveStatus()) << "a guard pursues the hero at once";
    // The vehicle drove up to the hero and let its two guards out, awake; with no traffic manager here it stays.
    ASSERT_TRUE(vehicle);
    EXPECT_EQ(vehicle->aiStatus, GuardsVehicleController::AIStatuses::Attack);
    EXPECT_LT(Vector3::Distance(vehicle->transform().position(), hero->transform().position()), 5.0f + 1e-3f);
    EXPECT_TRUE(vehicle->CanBeEntered());
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& line) {
                                return line.find("Guard vehicle not registered") != std::string::npos;
                            }),
              1);
    std::vector<EnemyController*> letOut;
    for (int i = 0; i < scene->transform().childCount(); ++i)
        if (auto* out = scene->transform().GetChild(i).gameObject().GetComponent<EnemyController>();
            out && out->gameObject().name().rfind("Driver", 0) == 0)
            letOut.push_back(out);
    EXPECT_EQ(letOut.size(), 2u);
    for (EnemyController* guard : letOut) {
        EXPECT_TRUE(guard->Enemy()->IsSpawnedAsGuard);
        EXPECT_TRUE(guard->IsInActiveStatus()) << "the vehicle's guards go after the hero";
    }
    EXPECT_TRUE(scene->AreGuardsActiveInRange());
    for (EnemyController* guard : sent) guard->DestroySceneObject();
    for (EnemyController* guard : letOut) guard->DestroySceneObject();
    struct Drop {
        int level;
        float points, at;
    };
    std::vector<Drop> drops;
    engine.RunUntil(
        [&] {
            if (drops.empty() ? guards.CurrentLevel < 3 : guards.CurrentLevel < drops.back().level)
                drops.push_back({guards.CurrentLevel, guards.CurrentPoints, Time::time() - lastHit});
            return guards.CurrentLevel == 0;
        },
        static_cast<int>(60 * 30 / GetParam()));
    ASSERT_EQ(drops.size(), 3u);
    // 10 s of quiet time plus 10 s, then 10 s a step; each step may wait for the next check, a second apart.
    const float slack = 1.0f + 2 * Time::deltaTime();
    for (std::size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(drops[i].level, 2 - static_cast<int>(i));
        const float step = drops[i].at - (i == 0 ? 10.0f : drops[i - 1].at);
        EXPECT_GE(step, 10.0f - slack);
        EXPECT_LE(step, 10.0f + slack);
    }
    EXPECT_FLOAT_EQ(drops[0].points, 80);
    EXPECT_FLOAT_EQ(drops[1].points, 10);
    EXPECT_FLOAT_EQ(drops[2].points, 0);
    EXPECT_FALSE(guards.alertCanvas->Shown);
    EXPECT_FALSE(guards.CurrentlyActive);

    // Walking away switches the calm herd off; 30 s off it is despawned; the looped herd then comes back.
    std::vector<Ref<EnemyController>> firstHerd = herd.Characters;
    MoveHero({-50, 0, -40}, 1);
    for (const auto& bystander : firstHerd) {
        ASSERT_TRUE(bystander);
        EXPECT_TRUE(bystander->IsDisabled);
        EXPECT_FALSE(bystander->gameObject().activeSelf());
    }
    RunGameFor(31);
    for (const auto& bystander : firstHerd) EXPECT_FALSE(bystander);
    RunGameFor(40);
    ASSERT_EQ(herd.Characters.size(), 3u) << "respawned once all were gone and the hero far";
    EXPECT_FALSE(herd.IsSpawnCompleted);
    MoveHero({-50, 0, -14});
    EXPECT_TRUE(herd.IsSpawnCompleted);
    std::vector<Ref<EnemyController>> secondHerd = herd.Characters;
    MoveHero({-50, 0, -80}, 1);
    for (const auto& bystander : secondHerd) EXPECT_FALSE(bystander) << "despawned beyond 50 m";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PopulationPlayTest, ::testing::Values(1.0f, 12.0f));

}  // namespace
}  // namespace kvl::testing
