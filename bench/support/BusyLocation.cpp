/*
 * Fills a fixture scene with a fight, walkers and traffic, and gives benchmarks the calls to open
 * it. PrepareGame comes first, since it sets the assets and the game slot that the scene relies
 * on; Open then loads the scene and runs frames. During those frames the cast component's Update
 * waits for the hero, spawns everybody once, sets the pedestrians walking a frame later and keeps
 * the fighters' health high. Open watches the flags that Update sets, and lets the scene settle
 * before handing it back.
 */
#include "BusyLocation.h"

#include <iterator>
#include <memory>
#include <string>

#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "data/characters/CharStatsHelper.h"
#include "devtools/scenegen/StandInTemplates.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Ally.h"
#include "rules/locations/LevelHelper.h"
#include "rules/locations/LocationCharsInfo.h"
#include "rules/locations/RegionCharsInfo.h"
#include "support/SourceFolder.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BusyLocationCast);
// The quoted names are how a scene description refers to these members, so renaming one here means
// renaming it in the scene as well.
KVL2_DESCRIBED_FIELDS(BusyLocationCast, fields) {
    fields.Field("EnemySpots", &BusyLocationCast::EnemySpots)
        .Field("PedestrianSpots", &BusyLocationCast::PedestrianSpots)
        .Field("Road", &BusyLocationCast::Road)
        .Field("TrafficContainer", &BusyLocationCast::TrafficContainer)
        .Enum("EnemyType", &BusyLocationCast::EnemyType, EnumEntries<ZTConsts::CharacterTypes>())
        .Enum("AllyType", &BusyLocationCast::AllyType, EnumEntries<ZTConsts::CharacterTypes>())
        .Field("AllyCount", &BusyLocationCast::AllyCount);
}

namespace {

// Far more health than a measured stretch of fighting takes away.
constexpr int kDeepHealth = 1'000'000;

// The cars of the road, in turn: all faster than its limit, so that every car drives at the limit.
constexpr ZTConsts::VehicleTypes kCarTypes[] = {
    ZTConsts::VehicleTypes::ModernSedan01, ZTConsts::VehicleTypes::ModernSedan02, ZTConsts::VehicleTypes::ModernVan01,
    ZTConsts::VehicleTypes::ModernMuscle01};

// Refills only below half: 499,999 becomes 1,000,000, while 500,000 is left as it is. A character
// that starts with ordinary health is therefore raised the first time it is seen. A null record is
// skipped.
void TopUp(LevelCharacter* record) {
    if (record && record->HPCurrent < kDeepHealth / 2) record->HPCurrent = kDeepHealth;
}

}  // namespace

// Does nothing until the scene has a hero. The else keeps casting and walking on separate frames,
// and walking_ is set even when there are no pedestrians, so cast() still becomes true.
void BusyLocationCast::Update() {
    GameScene* scene = GameScene::Instance.get();
    if (!scene || !scene->heroController) return;
    if (!cast_) {
        Cast(*scene);
    } else if (!walking_) {
        // A pedestrian starts its rounds once its agent is set up, on its first frame.
        walking_ = true;
        for (const auto& walker : Pedestrians)
            if (walker) walker->Activate();
    }
    // Also runs on the frame of the casting, so newcomers get their deep health before the next
    // frame's fighting.
    KeepAlive(*scene);
}

// The flag goes up first, so the casting happens once, whatever it manages to bring in. Each group
// stands alone: a missing spots object, population or road leaves out that group and the rest
// still come.
void BusyLocationCast::Cast(GameScene& scene) {
    cast_ = true;
    auto hero = std::make_shared<CharTargetController>(scene.heroController.get());
    if (EnemySpots) {
        Transform& spots = EnemySpots->transform();
        for (int i = 0; i < spots.childCount(); ++i) {
            auto properties = Unmanaged();
            properties->ForceBehavior = ZTConsts::CharacterBehaviours::Aggressive;
            EnemyController* enemy =
                Spawn(scene, "Enemy_" + std::to_string(i), spots.GetChild(i).position(), EnemyType, properties);
            // A spot whose spawn fails stays empty, so Enemies can be shorter than the list of
            // spots, and the numbers in the names follow the spots.
            if (!enemy) continue;
            enemy->Activate();
            enemy->WakeUp(hero, false, false);
            Enemies.emplace_back(enemy);
        }
    }
    std::shared_ptr<RegionCharsInfo> population;
    // The loop does not stop at a match: with several pedestrian regions the last one is used, and
    // with none there are no pedestrians.
    if (auto location = scene.SceneLocationInfo())
        for (const auto& region : location->Regions)
            if (region && region->RegionType == "PEDESTRIAN") population = region;
    if (PedestrianSpots && population) {
        Transform& spots = PedestrianSpots->transform();
        for (int i = 0; i < spots.childCount(); ++i) {
            const auto entry = LevelHelper::GetRandomSpawnType(population->CharTypes);
            if (!entry) continue;
            // As the traffic asks for them: wandering without bound, pausing 1 to 4 s between walks.
            auto properties = Unmanaged();
            properties->InitialState = ZTConsts::CharacterStates::Pedestrian;
            properties->WanderIsUnlimited = true;
            properties->WanderMaxDistance = 100;
            properties->WanderWaitTimeMin = 1;
            properties->WanderWaitTimeMax = 4;
            if (EnemyController* walker = Spawn(scene, "Pedestrian_" + std::to_string(i), spots.GetChild(i).position(),
                                                entry->Type, properties))
                Pedestrians.emplace_back(walker);
        }
    }
    if (Road) {
        Transform& container = TrafficContainer ? TrafficContainer->transform() : transform();
        int i = 0;
        for (VehicleSpawn* spawn : Road->GetComponentsInChildren<VehicleSpawn>()) {
            // The index counts spawn points, not cars, so a refused car does not shift the types
            // of those after it. The sixth point has index 5, and 5 % 4 = 1 gives ModernSedan02.
            // The names count the cars made: with one refused before it, that car is Car_4.
            auto record = std::make_shared<Vehicle>(kCarTypes[i++ % std::size(kCarTypes)]);
            if (TrafficVehicleController* car = TrafficVehicleController::Generate(record, *spawn, container)) {
                car->gameObject().set_name("Car_" + std::to_string(Cars.size()));
                Cars.emplace_back(car);
            }
        }
    }
    const int level = scene.hero ? scene.hero->CharLevel : 1;
    for (int i = 0; i < AllyCount; ++i) {
        GameObject& object = gameObject().AddChild("Ally_" + std::to_string(i));
        object.set_layer(ZTContext::Layers::Ally);
        object.AddComponent<NavMeshAgent>();
        auto record = std::make_shared<Ally>(AllyType, ZTConsts::CharacterVariants::random,
                                             ZTConsts::CharacterGrades::normal, level);
        AllyController& ally = AllyController::Generate(object, record);
        // The ally is entered in both of the scene's lists before ActivateAlly is called with its
        // index.
        scene.AddCharacter(ally);
        scene.allyControllers.emplace_back(&ally);
        scene.ActivateAlly(ally, i);
        Allies.emplace_back(&ally);
    }
}

// Makes a new object at each call, because the callers go on to write their own character's
// behaviour into it.
std::shared_ptr<CharsSpawnProperties> BusyLocationCast::Unmanaged() {
    auto properties = std::make_shared<CharsSpawnProperties>();
    // Measured where they stand: the characters manager neither switches them off nor despawns them.
    properties->DisableDespawn = true;
    return properties;
}

EnemyController* BusyLocationCast::Spawn(GameScene& scene, const std::string& name, Vector3 at,
                                         ZTConsts::CharacterTypes type,
                                         std::shared_ptr<CharsSpawnProperties> properties) {
    // A body that can walk, made as the summons make theirs, inactive until its controller is set up.
    GameObject& object = GameObject::Create(name, &transform());
    object.SetActive(false);
    // Placed in world space while still inactive, so the body comes to life at its spot wherever
    // the parent stands. The result may be null, which both callers check.
    object.transform().set_position(at);
    object.AddComponent<NavMeshAgent>();
    const auto variant = CharStatsHelper::GetCharacterRandomVariant(type);
    const int level = LevelHelper::GetEnemyLevel(scene.hero.get(), scene.SceneLocationId(), type, variant,
                                                 ZTConsts::CharacterGrades::normal);
    auto record = std::make_shared<Enemy>(type, variant, ZTConsts::CharacterGrades::normal, level);
    EnemyController* controller = scene.SpawnCharacter(std::move(record), std::move(properties), object, 0, 0);
    object.SetActive(true);
    return controller;
}

// Covers the hero, the enemies and the allies; references that have gone empty are passed over.
void BusyLocationCast::KeepAlive(GameScene& scene) const {
    TopUp(scene.heroController ? scene.heroController->Char.get() : nullptr);
    for (const auto& enemy : Enemies)
        if (enemy) TopUp(enemy->Char.get());
    for (const auto& ally : Allies)
        if (ally) TopUp(ally->Char.get());
}

// Worked out from this source file's own place: from bench/support up to bench, then into
// fixtures. Moving the file moves the folder it looks for.
std::filesystem::path BusyLocation::FixturesFolder() {
    return testing::SourceFolderOf(__FILE__).parent_path() / "fixtures";
}

void BusyLocation::PrepareGame() {
    Resources::SetAssetsRoot(FixturesFolder());
    // What the game has no model of yet is played by the stand-ins, as in a headless run of the game.
    StandInTemplates::InstallFallbacks();
    // A fixed culture and a fixed clock keep formatted text and anything that depends on the time
    // the same from run to run.
    Application::SetCultureName("en-US");
    Clock::SetFixed(DateTime::FromParts(2026, 3, 1, 12, 0, 0));
    ZTContext::Initialize();
    ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Venli", ZTConsts::GameDifficulties::NORMAL);
}

GameScene* BusyLocation::Open(Engine& engine, int settleFrames) {
    if (!SceneManager::LoadScene(SceneName)) return nullptr;
    // Cast() here is BusyLocation's lookup, null until the component is in the scene. The wait
    // needs at least two updates, one to cast and one to set the walkers going, and gives up at
    // its limit of 300.
    if (!engine.RunUntil([] { return Cast() && Cast()->cast(); }, 300)) return nullptr;
    engine.RunFrames(settleFrames);
    return GameScene::Instance.get();
}

// Looked up afresh at each call, so no pointer outlives a reloaded scene. The component has to sit
// on the GameScene's object or below it to be found.
BusyLocationCast* BusyLocation::Cast() {
    GameScene* scene = GameScene::Instance.get();
    return scene ? scene->gameObject().GetComponentInChildren<BusyLocationCast>(true) : nullptr;
}

// A snapshot of plain pointers to the cars that still exist, empty when no location is open. Take
// it again after running frames in which a car may be destroyed.
std::vector<TrafficVehicleController*> BusyLocation::Cars() {
    std::vector<TrafficVehicleController*> cars;
    if (BusyLocationCast* cast = Cast())
        for (const auto& car : cast->Cars)
            if (car) cars.push_back(car.get());
    return cars;
}

}  // namespace kvl
