#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/enemy/EnemyController.h"
#include "characters/population/CharsSpawnProperties.h"
#include "characters/population/RegionTriggerController.h"
#include "core/consts/EnumTraits.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "rules/locations/LocationCharsInfo.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class CharTargetController;
class CharsSpawner;

// One spawn region of a level. At scene start it creates its characters hidden, shows them when the hero or
// an ally enters its spawn trigger and wakes them at its wake trigger; looped regions respawn once all their
// characters are gone and the hero is far, refill regions top their population up from hidden points.
class CharsRegionSpawner : public CoroutineBehavior {
public:
    enum class SpawnTypes : int {
        ManualSpawn = 0,
        ManualSpawnLooped = 1,
        AutoSpawnLooped = 2,
        AutoSpawnSingle = 3,
        ManualSpawnRefill = 4,
        AutoSpawnRefill = 5,
    };
    enum class SpawnEffects : int { None = 0, SmokeSmall = 1, SmokeBig = 2, SmokeDesertSmall = 3, PillarShadow = 4 };

    static constexpr float RESPAWN_START_TIME_SECS = 30;
    static constexpr float RESPAWN_CHECK_TIME_SECS = 3;
    static constexpr float REFILL_CHECK_TIME_SECS = 1;

    std::shared_ptr<LocationCharsInfo> CharsInfo;
    std::shared_ptr<RegionCharsInfo> RegionInfo;
    // ID
    std::string RegionType;
    // BEHAVIORS
    SpawnTypes SpawnType = SpawnTypes::ManualSpawn;
    std::shared_ptr<CharsSpawnProperties> SpawnProperties;
    // TRIGGERS
    Ref<RegionTriggerController> SpawnTrigger;
    Ref<RegionTriggerController> WakeTrigger;
    Ref<GameObject> LookAtDirection;
    // REQUIRED
    Ref<GameObject> SpawnAreaMelee;
    // OPTIONAL
    Ref<GameObject> SpawnAreaWizard1, SpawnAreaWizard2, SpawnAreaRanged1, SpawnAreaRanged2, SpawnAreaBoss;
    // AUTO REFILL
    std::vector<Ref<GameObject>> RefillSpawnPoints;
    // OTHERS
    bool IsSpawnedByCode = false;
    SpawnEffects SpawnEffect = SpawnEffects::None;
    bool AwakeOnSpawnEffect = false;
    bool IgnoreFocusOnBossOrLeader = false;

    std::vector<Ref<EnemyController>> Characters;  // created here and still in the scene
    int CountCharactersSpawned = 0;
    bool isInitialized = false;
    bool IsGenerateCompleted = false;
    bool IsSpawnCompleted = false;
    bool IsWakeCompleted = false;
    bool isSpawnSoundPlayed = false;
    float RespawnCheckTimer = 0;  // 0: no respawn check running
    float RespawnMinDistance = 0;
    bool IsRefillCompleted = false;
    float RefillCheckTimer = 0;

    void Start() override;
    void Update() override;

    /// The one-time set-up: triggers armed or removed, markers and areas hidden.
    virtual void Initialize();
    /// Shows the generated characters now; with wakeEnemies also wakes them, else arms the wake trigger.
    virtual void SpawnEnemies(bool wakeEnemies);
    /// Pauses or resumes every listed character.
    virtual void PauseEnemies(bool paused);
    /// Wakes every listed character toward the hero, even when the region already counts as woken.
    virtual void WakeEnemies();
    /// Creates the region's characters, hidden, from the location's population.
    virtual void GenerateEnemies(std::shared_ptr<LocationCharsInfo> charsInfo, bool isRespawn);
    /// Places random spawn points in the spawn areas, and the leader or boss.
    virtual void GenerateRandomSpawners(const RegionCharsInfo& regionInfo, bool isRespawn);

    /// Whether a refilling region still owes characters (a kill task then is not complete).
    bool IsRefillIncomplete() const;
    /// Starts the respawn checks of a looped region 30 s from now.
    void BeginRespawnCountdown();
    /// Drops the entries of Characters whose character is gone.
    void RemoveDestroyedCharacters();
    /// How well a drawn spawn point keeps its distance from those placed: its distance to the nearest (0 for
    /// the first); a draw that found no navigation point scores below every point that did.
    static float SpawnPointScore(bool sampled, Vector3 point, const std::vector<Vector3>& placed);

protected:
    /// The wake: the region's characters told to wake toward the target.
    void WakeTriggerActivated(std::shared_ptr<CharTargetController> target, bool createWakeEffect, bool forceWake);

private:
    bool OnSpawnTriggerEntered(GameObject& trigger, Collider& other);
    bool OnWakeTriggerEntered(GameObject& trigger, Collider& other);
    // Turns one spawn point into a character; false when the point had no type to create.
    EnemyController* CreateCharacter(CharsSpawner& spawner, float disableDistance, float despawnDistance);
    GameObject* CreateSpawnPoint(const std::string& name, Vector3 position, ZTConsts::CharacterTypes type,
                                 ZTConsts::CharacterVariants variant);
    Vector3 RandomSpawnPosition(const GameObject& area, const std::vector<Vector3>& placed) const;
    void DistancesFor(bool isRefill, float& disableDistance, float& despawnDistance) const;
    void SetSpawnAreasActive(bool active);
    void RespawnCheck();
    void RefillCheck();
    GameObject* HiddenRefillPoint() const;
    Routine SpawnEffectRoutine(Ref<EnemyController> character);
};

template <>
struct EnumTraits<CharsRegionSpawner::SpawnTypes> {
    using E = CharsRegionSpawner::SpawnTypes;
    static constexpr std::string_view typeName = "SpawnTypes";
    static constexpr EnumEntry<E> entries[] = {{E::ManualSpawn, "ManualSpawn"},
                                               {E::ManualSpawnLooped, "ManualSpawnLooped"},
                                               {E::AutoSpawnLooped, "AutoSpawnLooped"},
                                               {E::AutoSpawnSingle, "AutoSpawnSingle"},
                                               {E::ManualSpawnRefill, "ManualSpawnRefill"},
                                               {E::AutoSpawnRefill, "AutoSpawnRefill"}};
};

template <>
struct EnumTraits<CharsRegionSpawner::SpawnEffects> {
    using E = CharsRegionSpawner::SpawnEffects;
    static constexpr std::string_view typeName = "SpawnEffects";
    static constexpr EnumEntry<E> entries[] = {{E::None, "None"},
                                               {E::SmokeSmall, "SmokeSmall"},
                                               {E::SmokeBig, "SmokeBig"},
                                               {E::SmokeDesertSmall, "SmokeDesertSmall"},
                                               {E::PillarShadow, "PillarShadow"}};
};

}  // namespace kvl
