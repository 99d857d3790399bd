#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"
#include "scenes/framework/CoroutineBehavior.h"
#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl {

class AudioClip;
class GameCardEquipment;
class GameCardSpell;
class GameObject;
class ProjectilePhysicsController;
class ProjectileStats;

// The scene's store of reusable effect objects. A copy is free while it is inactive in the hierarchy and in
// use while active; it is taken by name (the first free copy in creation order), grown by one copy when none
// is free, and released by deactivation, never destroyed one by one. Lists only grow: the pool is sized by
// the busiest moment of the fight.
class PoolManager : public CoroutineBehavior {
public:
    using CopyLists = std::map<std::string, std::vector<Ref<GameObject>>, std::less<>>;

    Ref<Transform> Container;  // the object "ITEMS" under the pool's object, parent of every copy
    CopyLists bloodSplats;
    CopyLists bloodEffects;
    CopyLists hitEffects;
    CopyLists soulDrops;
    std::map<std::string, Ref<GameObject>, std::less<>> generalEffects;  // by template path followed by index
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::map<std::string, std::vector<Ref<ProjectilePhysicsController>>, std::less<>> projectiles;
    CopyLists projectilesMuzzles;
    CopyLists projectilesExplosions;

    /// Rebuilds the pool from scratch and fills it for the current blood setting, era and sound setting.
    void InitalizePool(bool skipHitEffects);
    /// The first free copy of the name, or a new one when none is free or the list holds fewer than
    /// forceNewCount; the copy is active. Null when a new copy is needed and there is no template.
    GameObject* GetPooledItem(CopyLists& map, std::string_view folder, std::string_view effectName, bool& isNew,
                              const GameObject* prefab = nullptr, int forceNewCount = 0);
    /// A hit particle of the folder, activated for use.
    GameObject* GetHitEffect(std::string_view folder, std::string_view effectName);
    /// A blood effect of the folder, activated for use.
    GameObject* GetBloodEffect(std::string_view folder, std::string_view effectName);
    /// A ground splat of the folder, activated for use.
    GameObject* GetBloodSplat(std::string_view folder, std::string_view effectName);
    /// A soul drop of the folder, activated for use.
    GameObject* GetSoulDrop(std::string_view folder, std::string_view effectName);
    /// A muzzle flash copy of the projectile type, from the template.
    GameObject* GetProjectileMuzzle(std::string_view projectileType, const GameObject* prefab, bool& isNew,
                                    int forceNewCount = 0);
    /// An explosion copy of the projectile type, from the template.
    GameObject* GetProjectileExplosion(std::string_view projectileType, const GameObject* prefab, bool& isNew,
                                       int forceNewCount = 0);
    /// A projectile of the type, inactive and ready for its activation; null without a container template.
    ProjectilePhysicsController* GetProjectile(const ProjectileStats& stats,
                                               const std::shared_ptr<GameCardEquipment>& weapon,
                                               const std::shared_ptr<GameCardSpell>& spell, int forceNewCount = 0);
    /// Fills the projectile, muzzle and explosion lists of a ranged weapon with five copies each.
    void PreloadWeaponProjectiles(const std::shared_ptr<GameCardEquipment>& weapon);
    /// The clip at the path, loaded once and kept; null when the path names no clip.
    std::shared_ptr<const AudioClip> GetAudioClip(const std::string& path);
    /// The one copy of the template for the index, restarted; created on first use.
    GameObject* GetGeneralEffect(const std::string& path, int index);

    /// Deactivates the object when it exists.
    static void DestroyFromPool(GameObject* object);
    /// Deactivates the object after the delay of game time, unless it is taken from the pool again first.
    RoutineHandle DestroyFromPool(GameObject& object, float delay);
    /// Cancels a pending timed release.
    void StopRelease(const RoutineHandle& handle);

private:
    struct PendingRelease {
        Ref<GameObject> object;
        RoutineHandle handle;
    };
    Transform& EnsureContainer();
    void PrewarmList(CopyLists& map, const std::string& folder, const std::vector<std::string>& names, int copies);
    void PrewarmBlood();
    void PrewarmClips();
    GameObject& CreateCopy(const GameObject& prefab);
    void CancelPendingRelease(const GameObject& object);
    GameObject* PreloadEffect(bool muzzle, std::string_view type, const GameObject* prefab, float scaleFactor,
                              const std::shared_ptr<const AudioClip>& audio, bool keepPrefabAudio);
    Routine ReleaseAfter(Ref<GameObject> object, float delay);
    std::vector<PendingRelease> pending_;
};

}  // namespace kvl
