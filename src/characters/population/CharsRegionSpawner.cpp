/*
 * Fills a region with characters, shows them when a visitor arrives, wakes them and, by spawn
 * type, brings them back or tops them up. GenerateEnemies turns spawn points into inactive
 * characters; SpawnEnemies activates them, and WakeTriggerActivated gives them a target. Triggers
 * or direct calls start these two steps, and IsGenerateCompleted, IsSpawnCompleted and
 * IsWakeCompleted record how far the region has come. Update then runs RespawnCheck for looped
 * regions, which repeats the cycle once the region is empty and the hero far away, or RefillCheck
 * for refill regions, which adds awake characters until the total is reached.
 */
#include "characters/population/CharsRegionSpawner.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "characters/population/CharsSpawner.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "rules/locations/LevelHelper.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "world/components/DestroyTimed.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharsRegionSpawner);
KVL2_DESCRIBED_FIELDS(CharsRegionSpawner, fields) {
    using R = CharsRegionSpawner;
    fields.Field("RegionType", &R::RegionType)
        .Enum("SpawnType", &R::SpawnType, EnumEntries<R::SpawnTypes>())
        .Record("SpawnProperties", &R::SpawnProperties)
        .Field("SpawnTrigger", &R::SpawnTrigger)
        .Field("WakeTrigger", &R::WakeTrigger)
        .Field("LookAtDirection", &R::LookAtDirection)
        .Field("SpawnAreaMelee", &R::SpawnAreaMelee)
        .Field("SpawnAreaWizard1", &R::SpawnAreaWizard1)
        .Field("SpawnAreaWizard2", &R::SpawnAreaWizard2)
        .Field("SpawnAreaRanged1", &R::SpawnAreaRanged1)
        .Field("SpawnAreaRanged2", &R::SpawnAreaRanged2)
        .Field("SpawnAreaBoss", &R::SpawnAreaBoss)
        .Field("RefillSpawnPoints", &R::RefillSpawnPoints)
        .Field("IsSpawnedByCode", &R::IsSpawnedByCode)
        .Enum("SpawnEffect", &R::SpawnEffect, EnumEntries<R::SpawnEffects>())
        .Field("AwakeOnSpawnEffect", &R::AwakeOnSpawnEffect)
        .Field("IgnoreFocusOnBossOrLeader", &R::IgnoreFocusOnBossOrLeader)
        .Field("IsSpawnCompleted", &R::IsSpawnCompleted)
        .Field("Characters", &R::Characters);
}

using CharacterTypes = ZTConsts::CharacterTypes;
using CharacterVariants = ZTConsts::CharacterVariants;

namespace {

using Types = CharsRegionSpawner::SpawnTypes;

// These three groups steer the life of a region: looped types arm the respawn countdown, refill
// types top up from Update, and single types discard their trigger and areas once spawned.
bool IsLooped(Types type) { return type == Types::ManualSpawnLooped || type == Types::AutoSpawnLooped; }
bool IsRefill(Types type) { return type == Types::ManualSpawnRefill || type == Types::AutoSpawnRefill; }
bool IsSingle(Types type) { return type == Types::ManualSpawn || type == Types::AutoSpawnSingle; }

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Takes the reference itself, so the caller's field is emptied along with the destruction and
// later null tests on it hold.
void DestroyAndForget(Ref<GameObject>& object) {
    if (object) Destroy(object.get());
    object = nullptr;
}

// Without a scene the target is built around a null hero rather than left out, so callers get an
// object in either case.
std::shared_ptr<CharTargetController> HeroTarget() {
    GameScene* scene = GameScene::Instance.get();
    return std::make_shared<CharTargetController>(scene ? scene->heroController.get() : nullptr);
}

// The hero, the hero's vehicle (the hero is the target then) or an ally; null for any other collider.
CharBaseController* Visitor(Collider& other) {
    GameObject& object = other.gameObject();
    if (auto* hero = object.GetComponent<HeroController>()) return hero;
    if (object.GetComponentInParent<HeroVehicleController>(true)) {
        GameScene* scene = GameScene::Instance.get();
        return scene ? scene->heroController.get() : nullptr;
    }
    return object.GetComponent<AllyController>();
}

std::string SpawnEffectPath(CharsRegionSpawner::SpawnEffects effect) {
    using E = CharsRegionSpawner::SpawnEffects;
    // Whatever is not listed falls back to the large smoke. SpawnEnemies does not start the effect
    // for None, so None does not reach this fallback from there.
    switch (effect) {
        case E::SmokeSmall:
            return "Particles/Spells/SpawnSmokeSmall";
        case E::SmokeDesertSmall:
            return "Particles/Spells/SpawnSmokeDesertSmall";
        case E::PillarShadow:
            return "Particles/Spells/SpawnPillarShadow";
        default:
            return "Particles/Spells/SpawnSmokeLarge";
    }
}

}  // namespace

void CharsRegionSpawner::Start() {
    if (!isInitialized) Initialize();
}

void CharsRegionSpawner::Initialize() {
    // Start and GenerateEnemies both lead here and either may be first. The guard keeps the
    // trigger handlers from being added twice.
    if (isInitialized) return;
    isInitialized = true;
    if (!SpawnProperties) SpawnProperties = std::make_shared<CharsSpawnProperties>();
    // Nothing is left for a wake trigger to do here: either waking by distance is off, or
    // SpawnEffectRoutine wakes the characters itself. Marking the wake as completed turns away
    // later unforced wakes.
    if (SpawnProperties->WakeDistanceDisabled || AwakeOnSpawnEffect) {
        IsWakeCompleted = true;
        if (WakeTrigger) Destroy(&WakeTrigger->gameObject());
        WakeTrigger = nullptr;
    } else if (WakeTrigger) {
        WakeTrigger->SetMask(ZTContext::Layers::HeroAllyMask).TriggerEnterered +=
            [this](GameObject& trigger, Collider& other) { return OnWakeTriggerEntered(trigger, other); };
    }
    // Without its spawn trigger the region waits for a call to SpawnEnemies. IsWakeCompleted is
    // set as well, so only a forced wake, such as WakeEnemies, gets past the test in
    // WakeTriggerActivated.
    if (IsSpawnedByCode) {
        if (SpawnTrigger) Destroy(&SpawnTrigger->gameObject());
        SpawnTrigger = nullptr;
        if (WakeTrigger) {
            IsWakeCompleted = true;
            WakeTrigger->gameObject().SetActive(false);
        }
    } else if (SpawnTrigger) {
        SpawnTrigger->SetMask(ZTContext::Layers::HeroAllyMask).TriggerEnterered +=
            [this](GameObject& trigger, Collider& other) { return OnSpawnTriggerEntered(trigger, other); };
        // Twice the trigger radius: with a radius of 20 the hero must be at least 40 away before a
        // respawn. Without a trigger, RespawnCheck puts in its own default if the value is not
        // positive.
        RespawnMinDistance = SpawnTrigger->ColliderRadius * 2;
    }
    SetActive(LookAtDirection, false);
    SetSpawnAreasActive(false);
    for (const auto& point : RefillSpawnPoints) SetActive(point, false);
    for (CharsSpawner* spawner : gameObject().GetComponentsInChildren<CharsSpawner>(true)) spawner->HideMarkers();
}

void CharsRegionSpawner::SetSpawnAreasActive(bool active) {
    for (const Ref<GameObject>* area :
         {&SpawnAreaMelee, &SpawnAreaWizard1, &SpawnAreaWizard2, &SpawnAreaRanged1, &SpawnAreaRanged2, &SpawnAreaBoss})
        SetActive(*area, active);
}

// ---- generation ----

void CharsRegionSpawner::GenerateEnemies(std::shared_ptr<LocationCharsInfo> charsInfo, bool isRespawn) {
    // The argument is taken by value, which lets RespawnCheck pass CharsInfo itself: the field is
    // refilled from a copy of the pointer. It is stored even when the call then ends because the
    // region was generated before.
    CharsInfo = std::move(charsInfo);
    if (!isRespawn) {
        if (IsGenerateCompleted) return;
        Initialize();
    }
    RegionInfo = nullptr;
    if (CharsInfo)
        for (const auto& region : CharsInfo->Regions)
            if (region && region->RegionType == RegionType) {
                RegionInfo = region;
                break;
            }
    if (!RegionInfo) {
        LogHelper::LogDebugError("WARNING! Cannot find chars info for region with type " + RegionType, this);
        // Counts as completed although nobody was created, so a further first-time call returns
        // early instead of repeating the search and the message.
        IsGenerateCompleted = true;
        return;
    }
    // Has to run before the loop below, which collects the points made here together with those
    // placed by hand. The other spawn types use the hand-placed points alone.
    if (SpawnType == Types::AutoSpawnLooped || SpawnType == Types::AutoSpawnSingle)
        GenerateRandomSpawners(*RegionInfo, isRespawn);
    float disableDistance = 0, despawnDistance = 0;
    DistancesFor(false, disableDistance, despawnDistance);
    for (CharsSpawner* spawner : gameObject().GetComponentsInChildren<CharsSpawner>(true)) {
        if (EnemyController* character = CreateCharacter(*spawner, disableDistance, despawnDistance)) {
            // Created but hidden: SpawnEnemies shows the characters later, when the region is
            // entered or asked to spawn.
            character->gameObject().SetActive(false);
            Characters.emplace_back(character);
            ++CountCharactersSpawned;
        }
        // Removed at once, also when no character came of it, so that a respawn finds just its new
        // points and does not use an old one again.
        DestroyImmediate(spawner);
    }
    IsGenerateCompleted = true;
}

// A trigger radius of 20 gives 28 for switching off and 36 for despawning; without a trigger both
// start at 0. Regions that must keep their characters get -1, not 0, because CharactersManager
// replaces a 0 with its default distance and takes a negative value as never.
void CharsRegionSpawner::DistancesFor(bool isRefill, float& disableDistance, float& despawnDistance) const {
    const float size = SpawnTrigger ? SpawnTrigger->ColliderRadius : 0;
    disableDistance = size * 1.4f;
    despawnDistance = size * 1.8f;
    // Only regions that come back or top up may lose their characters to the distance culling; the refill
    // characters of a hand-placed refill region are the top-ups, so they may too.
    const bool despawns =
        SpawnType == Types::AutoSpawnLooped || SpawnType == Types::AutoSpawnRefill || (isRefill && IsRefill(SpawnType));
    if (!despawns) despawnDistance = -1;
}

EnemyController* CharsRegionSpawner::CreateCharacter(CharsSpawner& spawner, float disableDistance,
                                                     float despawnDistance) {
    CharacterTypes type = spawner.CharType;
    CharacterVariants variant = spawner.Variant;
    // A point without a type draws one from the region's list. Its variant is replaced only if it
    // is random, so a point can fix the variant and leave the type open.
    if (type == CharacterTypes::None && RegionInfo) {
        if (auto entry = LevelHelper::GetRandomSpawnType(RegionInfo->CharTypes)) {
            type = entry->Type;
            if (variant == CharacterVariants::random) variant = entry->CharVariant;
        }
    }
    spawner.DestroyMarkers();
    if (type == CharacterTypes::None) {
        // An empty or all-zero type list lands here too: nobody is created for this point.
        LogHelper::LogDebugError("THERE IS AN ENEMY SPAWNER WITH ENEMY TYPE = NONE: " + gameObject().name(), this);
        return nullptr;
    }
    // Has to be set before the character is spawned, since CharactersManager reads it when a
    // character is added and then leaves that character alone. Points made by CreateSpawnPoint
    // share the region's own properties object, so the change shows there too.
    if (IsSpawnedByCode) spawner.SpawnProperties->DisableDespawn = true;
    GameScene* scene = GameScene::Instance.get();
    if (!scene) {
        LogHelper::LogDebugError("No game scene to spawn the characters of " + gameObject().name(), this);
        return nullptr;
    }
    return scene->SpawnCharacter(type, variant, spawner.Grade, spawner.SpawnProperties, spawner.gameObject(),
                                 disableDistance, despawnDistance);
}

float CharsRegionSpawner::SpawnPointScore(bool sampled, Vector3 point, const std::vector<Vector3>& placed) {
    // A point off the navigation mesh is kept only when no candidate landed on it.
    if (!sampled) return -1;
    // The first point has nothing to keep away from, and 0 still beats the -1 of a failed sample.
    if (placed.empty()) return 0;
    float nearest = std::numeric_limits<float>::max();
    // The score is the distance to the closest neighbour: with others 4 and 7 away it is 4.
    // RandomSpawnPosition takes the highest score, which spreads the characters out.
    for (const Vector3& other : placed) nearest = std::min(nearest, Vector3::Distance(point, other));
    return nearest;
}

// Makes a child object of the region that CreateCharacter can turn into a character. The
// properties are shared with the region, not copied. Returns null without the prefab, but an
// object whose prefab lacks a CharsSpawner is still returned, so callers that need the component
// test for it.
GameObject* CharsRegionSpawner::CreateSpawnPoint(const std::string& name, Vector3 position, CharacterTypes type,
                                                 CharacterVariants variant) {
    GameObject* prefab = Resources::Load("GameScene/Spawners/CharsSpawner");
    if (!prefab) return nullptr;
    GameObject& point = Instantiate(*prefab, &transform());
    point.set_name(name);
    // Lifted by 0.1 above the given position. Callers that compare or reuse positions have to
    // allow for it, as GenerateRandomSpawners and RefillCheck do.
    point.transform().set_position(position + Vector3(0, 0.1f, 0));
    if (auto* spawner = point.GetComponent<CharsSpawner>()) {
        spawner->SpawnProperties = SpawnProperties;
        spawner->CharType = type;
        spawner->Variant = variant;
    }
    if (LookAtDirection) point.transform().LookAt(LookAtDirection->transform().position());
    return &point;
}

Vector3 CharsRegionSpawner::RandomSpawnPosition(const GameObject& area, const std::vector<Vector3>& placed) const {
    float radius = 0;
    if (auto* sphere = area.GetComponent<SphereCollider>()) {
        // The width of the bounds already includes the scale. If it is 0, the radius is worked out
        // by hand: a collider radius of 2 at an x scale of 3 gives 6. An area without a sphere
        // keeps radius 0.
        radius = sphere->bounds().size().x / 2;
        if (radius == 0) radius = sphere->radius() * area.transform().lossyScale().x;
    }
    const Vector3 centre = area.transform().position();
    const bool pedestrian = SpawnProperties && SpawnProperties->InitialState == ZTConsts::CharacterStates::Pedestrian;
    // Pedestrians are sampled for their own agent type, so that the point suits the mesh they will
    // walk on. The area mask is a separate choice and depends on another property.
    const int agentType =
        pedestrian ? ZTContext::NavMeshInfo::AgentPedestrianId : ZTContext::NavMeshInfo::AgentHumanoidId;
    const int areaMask = SpawnProperties && SpawnProperties->WanderUsePedestrianAreaMask
                             ? ZTContext::NavMeshAreas::AreaPedestrian
                             : ZTContext::NavMeshAreas::AllAreas;
    // One try is enough for the first character, as there is no neighbour to measure against.
    // Later ones get three: scores of 2, 6 and 4 select the second candidate.
    const int candidates = placed.empty() ? 1 : 3;
    Vector3 best;
    float bestScore = 0;
    for (int c = 0; c < candidates; ++c) {
        Vector3 point;
        const bool sampled = ZTHelper::RandomPointInCircle(centre, radius, agentType, areaMask, point);
        if (!sampled) LogHelper::LogDebug("Could not find random point to spawn", this);
        const float score = SpawnPointScore(sampled, point, placed);
        // The first candidate is taken whatever its score, so there is a result even if none of
        // the samples succeeded. On a tie the earlier one stays.
        if (c == 0 || score > bestScore) {
            best = point;
            bestScore = score;
        }
    }
    return best;
}

void CharsRegionSpawner::GenerateRandomSpawners(const RegionCharsInfo& regionInfo, bool isRespawn) {
    // The areas are shown only while positions are drawn from them and are hidden again at the
    // end. Both error exits in the loop use break, not return, so that the hiding still happens.
    SetSpawnAreasActive(true);
    // The upper bound of Next is exclusive, hence the + 1: quantities of 3 to 5 call Next(3, 6)
    // and yield 3, 4 or 5.
    const int count = ZTGameContext::Rnd.Next(regionInfo.QtyMin, regionInfo.QtyMax + 1);
    std::vector<Vector3> placed;
    bool nextRangedIsSecond = false, nextWizardIsSecond = false;
    for (int i = 0; i < count; ++i) {
        auto entry = LevelHelper::GetRandomSpawnType(regionInfo.CharTypes);
        if (!entry) {
            LogHelper::LogDebugError("No character type to spawn in region " + gameObject().name(), this);
            break;
        }
        CharacterVariants variant = entry->CharVariant;
        // A random variant is settled here and not left to the spawn, because the choice of area
        // below depends on it.
        if (variant == CharacterVariants::random) variant = CharStatsHelper::GetCharacterRandomVariant(entry->Type);
        Ref<GameObject> area = SpawnAreaMelee;
        // Rangers alternate between their two areas, starting with the first, and wizards do the
        // same with theirs. Three rangers go to areas 1, 2 and 1. If one area of the pair is
        // missing, they join the melee area.
        if (variant == CharacterVariants::ranger && SpawnAreaRanged1 && SpawnAreaRanged2) {
            area = nextRangedIsSecond ? SpawnAreaRanged2 : SpawnAreaRanged1;
            nextRangedIsSecond = !nextRangedIsSecond;
        } else if (variant == CharacterVariants::wizard && SpawnAreaWizard1 && SpawnAreaWizard2) {
            area = nextWizardIsSecond ? SpawnAreaWizard2 : SpawnAreaWizard1;
            nextWizardIsSecond = !nextWizardIsSecond;
        }
        if (!area) {
            LogHelper::LogDebugError("No spawn area in region " + gameObject().name(), this);
            break;
        }
        const Vector3 at = RandomSpawnPosition(*area, placed);
        const std::string name =
            "Enemy" + std::to_string(i + 1) + "_" + EnumName(entry->Type) + "_" + EnumName(variant);
        // Records the lifted position that CreateSpawnPoint really used. A point that could not be
        // made is not recorded and so does not push later ones away.
        if (CreateSpawnPoint(name, at, entry->Type, variant)) placed.push_back(at + Vector3(0, 0.1f, 0));
    }
    if (SpawnAreaBoss) {
        const Vector3 at = SpawnAreaBoss->transform().position();
        // The boss appears with the first generation only. On a respawn, or in a region without a
        // boss, the leader takes this place if there is one; the two are never created together.
        if (regionInfo.BossType != CharacterTypes::None && !isRespawn)
            CreateSpawnPoint("EnemyBoss_" + EnumName(regionInfo.BossType) + "_" + EnumName(regionInfo.BossVariant), at,
                             regionInfo.BossType, regionInfo.BossVariant);
        else if (regionInfo.LeaderType != CharacterTypes::None)
            CreateSpawnPoint(
                "EnemyLeader_" + EnumName(regionInfo.LeaderType) + "_" + EnumName(regionInfo.LeaderVariant), at,
                regionInfo.LeaderType, regionInfo.LeaderVariant);
    }
    SetSpawnAreasActive(false);
}

// ---- spawn and wake ----

bool CharsRegionSpawner::OnSpawnTriggerEntered(GameObject&, Collider& other) {
    if (!Visitor(other)) return false;
    SpawnEnemies(false);
    return true;
}

// The spawning part runs once per generation, while the wake part below runs on each call. Calling
// this with wakeEnemies for a region already spawned therefore still wakes it.
void CharsRegionSpawner::SpawnEnemies(bool wakeEnemies) {
    if (!IsSpawnCompleted) {
        try {
            // Characters may have been destroyed since they were generated, and the loop below
            // uses its entries without a test.
            RemoveDestroyedCharacters();
            for (const auto& character : Characters) {
                character->gameObject().SetActive(true);
                if (SpawnEffect != SpawnEffects::None)
                    StartPausableCoroutine(SpawnEffectRoutine(character));
                else
                    character->Activate();
            }
            if (IsLooped(SpawnType)) RespawnCheckTimer = RESPAWN_START_TIME_SECS;
            // Single regions do not come back, so their trigger, areas and direction marker can go
            // for good. Other types only hide the trigger: a looped region shows it again in
            // RespawnCheck, and its areas are needed to draw new positions.
            if (IsSingle(SpawnType)) {
                DestroyAndForget(LookAtDirection);
                if (SpawnTrigger) Destroy(&SpawnTrigger->gameObject());
                SpawnTrigger = nullptr;
                for (Ref<GameObject>* area : {&SpawnAreaMelee, &SpawnAreaWizard1, &SpawnAreaWizard2, &SpawnAreaRanged1,
                                              &SpawnAreaRanged2, &SpawnAreaBoss})
                    DestroyAndForget(*area);
            } else if (SpawnTrigger) {
                SpawnTrigger->gameObject().SetActive(false);
            }
            // Set last, so an exception above leaves the region open to another attempt. It also
            // has to be set before the wake below, which would otherwise call this method again.
            IsSpawnCompleted = true;
        } catch (const std::exception& e) {
            LogHelper::LogException(e, this);
        }
    }
    if (wakeEnemies)
        WakeTriggerActivated(HeroTarget(), false, true);
    else if (WakeTrigger)
        WakeTrigger->gameObject().SetActive(true);
}

void CharsRegionSpawner::PauseEnemies(bool paused) {
    RemoveDestroyedCharacters();
    // Pausing covers the characters present at this moment; the region's own respawn and refill
    // timers are not touched.
    for (const auto& character : Characters) character->SetPaused(paused);
}

bool CharsRegionSpawner::OnWakeTriggerEntered(GameObject&, Collider& other) {
    CharBaseController* visitor = Visitor(other);
    if (!visitor) return false;
    // The visitor becomes the target, which may be an ally; for the hero's vehicle Visitor has
    // already put the hero in its place. The wake is not forced, so it has no effect once the
    // region has been woken.
    WakeTriggerActivated(std::make_shared<CharTargetController>(visitor), true, false);
    return true;
}

void CharsRegionSpawner::WakeEnemies() { WakeTriggerActivated(HeroTarget(), false, true); }

// Also spawns a region whose wake zone is reached before its spawn zone. It asks SpawnEnemies not
// to wake, which keeps the two methods from calling each other in a circle. When waking by
// distance is disabled nobody is woken, even by force, but the trigger is removed and the wake
// counts as completed.
void CharsRegionSpawner::WakeTriggerActivated(std::shared_ptr<CharTargetController> target, bool createWakeEffect,
                                              bool forceWake) {
    if (!forceWake && IsWakeCompleted) return;
    try {
        if (!SpawnProperties || !SpawnProperties->WakeDistanceDisabled) {
            if (SpawnTrigger && !IsSpawnCompleted) SpawnEnemies(false);
            RemoveDestroyedCharacters();
            for (const auto& character : Characters)
                character->WakeUpFromTrigger(target, createWakeEffect, false, false);
        }
        if (WakeTrigger) Destroy(&WakeTrigger->gameObject());
        WakeTrigger = nullptr;
        IsWakeCompleted = true;
        if (IsLooped(SpawnType)) RespawnCheckTimer = RESPAWN_START_TIME_SECS;
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Activates a character with a puff at its feet. The effect is optional: if the resource does not
// exist, the character is activated all the same. The reference is held by value because the
// coroutine outlives the loop that started it.
Routine CharsRegionSpawner::SpawnEffectRoutine(Ref<EnemyController> character) {
    if (!character) co_return;
    const std::string path = SpawnEffectPath(SpawnEffect);
    if (GameObject* prefab = Resources::Exists(path) ? Resources::Load(path) : nullptr) {
        GameObject& effect = Instantiate(*prefab, &transform());
        effect.transform().set_position(character->transform().position() + Vector3(0, 0.1f, 0));
        // One smoke sound per region: a wave of smoke puffs would otherwise play them all at once.
        if (!ZTHelper::IsSoundOn() || isSpawnSoundPlayed)
            if (auto* audio = effect.GetComponentInChildren<AudioSource>(true)) audio->set_enabled(false);
        isSpawnSoundPlayed = true;
    }
    character->Activate();
    if (AwakeOnSpawnEffect) {
        co_await WaitForSeconds{0.6f};
        // Tested again, since the character may have been destroyed during the 0.6 s wait.
        if (character) character->WakeUpFromTrigger(HeroTarget(), false, false, false);
    }
}

// ---- respawn and refill ----

void CharsRegionSpawner::Update() {
    try {
        const float dt = Time::deltaTime();
        // The two timers run in opposite directions: the refill timer counts up to its interval,
        // the respawn timer counts down. A respawn timer of 0 means not armed, which is why it
        // must be above 0 to be advanced.
        if (IsRefill(SpawnType)) {
            if (IsRefillCompleted) return;
            RefillCheckTimer += dt;
            if (RefillCheckTimer >= REFILL_CHECK_TIME_SECS) {
                RefillCheckTimer = 0;
                RefillCheck();
            }
        } else if (IsLooped(SpawnType) && RespawnCheckTimer > 0) {
            RespawnCheckTimer -= dt;
            if (RespawnCheckTimer <= 0) {
                RespawnCheckTimer = RESPAWN_CHECK_TIME_SECS;
                RespawnCheck();
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error in region spawner update: ") + e.what(), this);
    }
}

// Starts a new generation once all characters are gone and the hero is far enough away. With a
// minimum of 40 a hero at 39 delays it and one at 40 does not. The early returns leave the timer
// as Update has just set it, so the check is repeated after the next interval.
void CharsRegionSpawner::RespawnCheck() {
    RemoveDestroyedCharacters();
    if (RespawnMinDistance <= 0) RespawnMinDistance = 65;
    if (!Characters.empty()) return;
    GameScene* scene = GameScene::Instance.get();
    // The hero's own position, also while he drives: the region is measured from where he stands.
    if (!scene || !scene->heroController) return;
    const float d = Vector3::Distance(scene->heroController->transform().position(), transform().position());
    if (d < RespawnMinDistance) return;
    // The new characters are made hidden. The lines below then open the spawn step again, and the
    // trigger must forget its earlier entry before it is shown, so that the next visitor can set
    // it off.
    GenerateEnemies(CharsInfo, true);
    if (SpawnTrigger) {
        IsSpawnCompleted = false;
        SpawnTrigger->ResetTriggerEntered();
        SpawnTrigger->gameObject().SetActive(true);
    }
    // Stops the countdown while the new characters wait. SpawnEnemies or a completed wake arms it
    // again.
    RespawnCheckTimer = 0;
}

bool CharsRegionSpawner::IsRefillIncomplete() const {
    if (!IsRefill(SpawnType) || !RegionInfo || RegionInfo->QtySpawnMore <= 0 || RegionInfo->QtyTotal <= 0) return false;
    if (RefillSpawnPoints.empty() || IsRefillCompleted) return false;
    // Compares with all characters created so far, the dead included: 7 of 10 means more are to
    // come, even if nobody is left standing.
    return CountCharactersSpawned < RegionInfo->QtyTotal;
}

void CharsRegionSpawner::BeginRespawnCountdown() {
    // Starts over from the full first delay, even if a countdown is already running; for the other
    // spawn types the call does nothing.
    if (IsLooped(SpawnType)) RespawnCheckTimer = RESPAWN_START_TIME_SECS;
}

// Picks the first point out of the hero's sight, so that newcomers do not appear before his eyes.
// A point counts as hidden when the environment blocks the line from the hero to 1 unit above it.
// Without a hero the first existing point will do.
GameObject* CharsRegionSpawner::HiddenRefillPoint() const {
    GameScene* scene = GameScene::Instance.get();
    Transform* hero = scene ? scene->HeroTransform() : nullptr;
    for (const auto& point : RefillSpawnPoints) {
        if (!point) continue;
        if (!hero) return point.get();
        const Vector3 above = point->transform().position() + Vector3(0, 1, 0);
        if (Physics::Linecast(hero->position(), above, ZTContext::Layers::EnvironmentMask,
                              QueryTriggerInteraction::Ignore))
            return point.get();
    }
    // In full view everywhere, so any point is drawn, possibly an empty entry, and the caller has
    // to test for null. The list must not be empty here; RefillCheck makes sure of that.
    const Ref<GameObject>& any = RefillSpawnPoints[static_cast<std::size_t>(
        ZTGameContext::Rnd.Next(0, static_cast<int>(RefillSpawnPoints.size())))];
    return any.get();
}

// Tops the region up to QtyMax once no more than QtySpawnMore characters are left, until QtyTotal
// have been created. With a maximum of 6, a threshold of 2 and a total of 10, of which 7 are
// created, 3 survivors cause nothing, while 2 bring min(6 - 2, 10 - 7) = 3 newcomers and end the
// refilling.
void CharsRegionSpawner::RefillCheck() {
    if (!RegionInfo || RegionInfo->QtySpawnMore <= 0 || RegionInfo->QtyTotal <= 0) return;
    if (RefillSpawnPoints.empty()) {
        LogHelper::LogDebugError("REFILL REGION WITHOUT REFILL SPAWN POINTS!", this);
        return;
    }
    RemoveDestroyedCharacters();
    const int n = static_cast<int>(Characters.size());
    if (n >= RegionInfo->QtyMax || n > RegionInfo->QtySpawnMore) return;
    if (CountCharactersSpawned >= RegionInfo->QtyTotal) {
        IsRefillCompleted = true;
        return;
    }
    const int toCreate = std::min(RegionInfo->QtyMax - n, RegionInfo->QtyTotal - CountCharactersSpawned);
    GameObject* point = HiddenRefillPoint();
    if (!point) return;
    Vector3 at;
    // One position serves the whole batch. If nothing on the mesh is found within 1.5 of the
    // point, the point itself is used.
    if (!ZTHelper::RandomPointInCircle(point->transform().position(), 1.5f, ZTContext::NavMeshInfo::AgentHumanoidId,
                                       ZTContext::NavMeshAreas::AllAreas, at))
        at = point->transform().position();
    float disableDistance = 0, despawnDistance = 0;
    DistancesFor(true, disableDistance, despawnDistance);
    for (int i = 0; i < toCreate; ++i) {
        auto entry = LevelHelper::GetRandomSpawnType(RegionInfo->CharTypes);
        if (!entry) {
            LogHelper::LogDebugError("No character type to refill region " + gameObject().name(), this);
            // A type list that yields nothing now ends the refilling for good, or the same message
            // would come back at every check.
            IsRefillCompleted = true;
            break;
        }
        const std::string name = "Enemy_" + std::to_string(CountCharactersSpawned + 1) + "_" + EnumName(entry->Type) +
                                 "_" + EnumName(entry->CharVariant);
        // Taking off 0.1 cancels the lift in CreateSpawnPoint, so the character stands at the
        // sampled height.
        GameObject* object = CreateSpawnPoint(name, at - Vector3(0, 0.1f, 0), entry->Type, entry->CharVariant);
        auto* spawner = object ? object->GetComponent<CharsSpawner>() : nullptr;
        if (!spawner) break;
        spawner->Grade = ZTConsts::CharacterGrades::normal;
        EnemyController* character = CreateCharacter(*spawner, disableDistance, despawnDistance);
        DestroyImmediate(spawner);
        // A failed creation is not counted towards the total, so a later check can make up for it.
        if (!character) continue;
        // Refill characters skip the hidden stage and both triggers: the region is already in use,
        // so they are activated and set on the hero straight away.
        character->Activate();
        character->WakeUpFromTrigger(HeroTarget(), false, false, true);
        Characters.emplace_back(character);
        ++CountCharactersSpawned;
    }
    if (CountCharactersSpawned >= RegionInfo->QtyTotal) IsRefillCompleted = true;
}

void CharsRegionSpawner::RemoveDestroyedCharacters() {
    // Goes backwards so that an erase does not move entries still to be tested. An exception while
    // testing counts as gone: the entry is dropped and the loop carries on with the others.
    for (std::size_t i = Characters.size(); i-- > 0;) {
        bool gone;
        try {
            gone = ZTHelper::IsSceneObjectNull(Characters[i]) || Characters[i]->IsDestroyed;
        } catch (const std::exception&) {
            LogHelper::LogDebugError("CharsRegionSpawner - MissingReferenceException -- Removing character.", this);
            gone = true;
        }
        if (gone) Characters.erase(Characters.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace kvl

namespace kvl {
namespace {

// A puff shown where a region's character appears, with the sound the region plays once.
void SpawnEffect(GameObject& root, float seconds) {
    // Gives the template what SpawnEffectRoutine relies on: particles that play once, a sound
    // source it can mute, and a timer that removes the puff, since the routine does not destroy
    // it.
    root.AddComponent<ParticleSystem>().main.loop = false;
    root.AddComponent<AudioSource>();
    root.AddComponent<DestroyTimed>().DestroyTime = seconds;
}

}  // namespace

// These names have to match the paths returned by SpawnEffectPath. For a path that cannot be found
// the characters still appear, but without a puff.
KVL2_TEMPLATE("Particles/Spells/SpawnSmokeSmall", [](GameObject& root) { SpawnEffect(root, 2); });
KVL2_TEMPLATE("Particles/Spells/SpawnSmokeLarge", [](GameObject& root) { SpawnEffect(root, 3); });
KVL2_TEMPLATE("Particles/Spells/SpawnSmokeDesertSmall", [](GameObject& root) { SpawnEffect(root, 2); });
KVL2_TEMPLATE("Particles/Spells/SpawnPillarShadow", [](GameObject& root) { SpawnEffect(root, 3); });

}  // namespace kvl
