/*
 * Keeps copies of templates under one ITEMS child and hands them out again rather than
 * instantiating each time, next to a cache of loaded sounds. A copy in the lists counts as free
 * once it is inactive in the hierarchy, so switching it off is all it takes to give it back.
 * InitalizePool empties and prefills the lists; the getters take a free copy or make one on
 * demand, so names that were not prefilled work too. Delayed releases are routines tracked in
 * pending_, and a getter that reuses a copy first cancels those still waiting for it.
 */
#include "world/level/PoolManager.h"

#include <exception>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/combat/ProjectileStats.h"
#include "world/components/DestroyFromPoolTimed.h"
#include "world/effects/GameUtils.h"
#include "world/level/LevelPrefabs.h"
#include "world/projectiles/ParticleProjectile.h"
#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PoolManager);

namespace {

// A null entry is not free, so the searches pass over it. The test is on the hierarchy, so a copy
// under an inactive parent counts as free as well.
bool IsFree(const GameObject* copy) { return copy && !copy->activeInHierarchy(); }

// Counts from 1 and includes last: ("BloodSplat", 6) gives BloodSplat1 to BloodSplat6; a last
// below 1 gives an empty list.
std::vector<std::string> Numbered(const std::string& stem, int last) {
    std::vector<std::string> names;
    for (int i = 1; i <= last; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

}  // namespace

// Starts the pool over: copies handed out earlier go with the old container, so pointers to them
// must not be kept across this call. An exception is only logged and may leave the lists partly
// filled; the getters then create what is absent when asked.
void PoolManager::InitalizePool(bool skipHitEffects) {
    try {
        if (Container) DestroyImmediate(&Container->gameObject());
        bloodSplats.clear();
        bloodEffects.clear();
        hitEffects.clear();
        soulDrops.clear();
        generalEffects.clear();
        clips.clear();
        projectiles.clear();
        projectilesMuzzles.clear();
        projectilesExplosions.clear();
        pending_.clear();
        Container = &gameObject().AddChild("ITEMS").transform();

        PrewarmList(soulDrops, "Pickable/", {"SoulDrop"}, 5);
        bool bloodOn = !(ZTContext::Settings && ZTContext::Settings->IsBloodDisabled);
        // Absent settings count as blood on. With blood off the hit effects are not prefilled
        // either, not just the splats and blood.
        if (!skipHitEffects && bloodOn) {
            PrewarmList(bloodSplats, "Particles/Hit/Splat/", Numbered("BloodSplat", 6), 5);
            PrewarmBlood();
            PrewarmList(hitEffects, "Particles/Hit/",
                        {"hit_effect_no_attacker", "hit_effect_default", "hit_effect_fire", "hit_effect_poison",
                         "hit_effect_ice", "hit_effect_lightning"},
                        4);
        }
        // GetGeneralEffect returns a fresh copy as instantiated, so each one is switched off here
        // until it is wanted. Indexes 0 and 1 give two separate copies per path.
        for (const char* path : {"Particles/Hero/AllyAppear", "Particles/Hero/AllyDisappear"})
            for (int index = 0; index < 2; ++index)
                if (GameObject* effect = GetGeneralEffect(path, index)) effect->SetActive(false);
        if (ZTHelper::IsSoundOn()) PrewarmClips();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error init pool manager: ") + e.what());
    }
}

// Appends without looking at what a list already holds, so a second run for the same name adds
// another full set. The map key is the bare name without the folder, which is also what
// GetPooledItem searches by.
void PoolManager::PrewarmList(CopyLists& map, const std::string& folder, const std::vector<std::string>& names,
                              int copies) {
    for (const std::string& name : names) {
        GameObject* prefab = Resources::Load(folder + name);
        if (!prefab) {
            // A missing template ends this step; the next one still runs.
            LogHelper::LogDebug("Error creating pooled objects: no template at " + folder + name);
            return;
        }
        auto& list = map[name];
        for (int i = 0; i < copies; ++i) {
            GameObject& copy = CreateCopy(*prefab);
            copy.SetActive(false);
            list.emplace_back(copy);
        }
    }
}

void PoolManager::PrewarmBlood() {
    PrewarmList(bloodEffects, "Particles/Hit/", {"BloodEffect1", "BloodExplosion1"}, 10);
    // The mech variants are extra to the ordinary blood and are prefilled for the SciFi
    // environment only; elsewhere GetBloodEffect would load them on demand.
    if (ZTContext::CurrentEnvironment != ZTConsts::Environments::SciFi) return;
    PrewarmList(bloodEffects, "Particles/Hit/", {"MechBloodEffect1"}, 10);
    PrewarmList(bloodEffects, "Particles/Hit/", {"MechBloodExplosion1"}, 5);
}

void PoolManager::PrewarmClips() {
    // As many of each as the character sound player draws from.
    const std::pair<const char*, int> sets[] = {
        {"Ranged_Death", 3}, {"Impact_Death", 5}, {"Ranged_Hit", 2}, {"Impact_Hit", 6}};
    // The stems are completed with their numbers, so Ranged_Death with 3 loads Ranged_Death1 to
    // Ranged_Death3; the four sets make 3 + 5 + 2 + 6 = 16 clips.
    for (const auto& [stem, count] : sets)
        for (const std::string& name : Numbered(stem, count)) GetAudioClip("Sounds/Sfx/Impact/" + name);
}

// Lets copies be made before InitalizePool has run.
Transform& PoolManager::EnsureContainer() {
    if (!Container) Container = &gameObject().AddChild("ITEMS").transform();
    return *Container;
}

GameObject& PoolManager::CreateCopy(const GameObject& prefab) { return Instantiate(prefab, &EnsureContainer()); }

// Runs through the whole list instead of stopping at the first match, because every delayed
// DestroyFromPool adds its own entry and one object can have several. Releases timed by a
// DestroyFromPoolTimed component are not tracked here.
void PoolManager::CancelPendingRelease(const GameObject& object) {
    for (PendingRelease& release : pending_) {
        if (release.object.get() != &object || release.handle.finished()) continue;
        StopRoutine(release.handle);
        // Clearing the object only marks the entry as done; the next delayed DestroyFromPool
        // erases it. Erasing it here would disturb the loop.
        release.object = nullptr;
    }
}

// The shared path of the effect getters: finds the list by name, takes the first free copy or
// creates one, and returns it active. isNew tells the caller that one-time setup is still due. A
// missing template gives null with isNew false.
GameObject* PoolManager::GetPooledItem(CopyLists& map, std::string_view folder, std::string_view effectName,
                                       bool& isNew, const GameObject* prefab, int forceNewCount) {
    isNew = false;
    auto it = map.find(effectName);
    if (it == map.end()) it = map.emplace(std::string(effectName), std::vector<Ref<GameObject>>{}).first;
    auto& list = it->second;
    GameObject* taken = nullptr;
    for (const auto& copy : list)
        if (IsFree(copy.get())) {
            taken = copy.get();
            break;
        }
    // forceNewCount makes the list grow even while a copy is free: with 5 asked and two listed, a
    // third is created. Once five are listed, free copies are reused again and a new one is made
    // only when all are busy.
    if (!taken || static_cast<int>(list.size()) < forceNewCount) {
        const GameObject* source = prefab ? prefab : Resources::Load(std::string(folder) + std::string(effectName));
        if (!source) return nullptr;
        taken = &CreateCopy(*source);
        list.emplace_back(*taken);
        isNew = true;
    }
    // A stale timer of an earlier use must not switch off the copy now handed out.
    CancelPendingRelease(*taken);
    taken->SetActive(true);
    return taken;
}

GameObject* PoolManager::GetHitEffect(std::string_view folder, std::string_view effectName) {
    bool isNew = false;
    return GetPooledItem(hitEffects, folder, effectName, isNew);
}

GameObject* PoolManager::GetBloodEffect(std::string_view folder, std::string_view effectName) {
    bool isNew = false;
    return GetPooledItem(bloodEffects, folder, effectName, isNew);
}

GameObject* PoolManager::GetBloodSplat(std::string_view folder, std::string_view effectName) {
    bool isNew = false;
    return GetPooledItem(bloodSplats, folder, effectName, isNew);
}

GameObject* PoolManager::GetSoulDrop(std::string_view folder, std::string_view effectName) {
    bool isNew = false;
    return GetPooledItem(soulDrops, folder, effectName, isNew);
}

// The lists are keyed by projectile type, and prefab is used only when a copy has to be created.
// The folder is empty, so without a prefab the type itself serves as the resource path.
GameObject* PoolManager::GetProjectileMuzzle(std::string_view projectileType, const GameObject* prefab, bool& isNew,
                                             int forceNewCount) {
    return GetPooledItem(projectilesMuzzles, "", projectileType, isNew, prefab, forceNewCount);
}

GameObject* PoolManager::GetProjectileExplosion(std::string_view projectileType, const GameObject* prefab, bool& isNew,
                                                int forceNewCount) {
    return GetPooledItem(projectilesExplosions, "", projectileType, isNew, prefab, forceNewCount);
}

// Works like GetPooledItem, but lists controllers and returns the copy switched off. It therefore
// still counts as free until the caller activates it, and a second call before that can return the
// same one. Initialize runs here only when a copy is created.
ProjectilePhysicsController* PoolManager::GetProjectile(const ProjectileStats& stats,
                                                        const std::shared_ptr<GameCardEquipment>&,
                                                        const std::shared_ptr<GameCardSpell>& spell,
                                                        int forceNewCount) {
    auto& list = projectiles[stats.ProjectileType];
    ProjectilePhysicsController* taken = nullptr;
    for (const auto& copy : list)
        if (copy && IsFree(&copy->gameObject())) {
            taken = copy.get();
            break;
        }
    if (!taken || static_cast<int>(list.size()) < forceNewCount) {
        GameObject* prefab = LevelPrefabs::GetProjectileContainerPrefab(stats, spell != nullptr);
        if (!prefab) return nullptr;
        GameObject& copy = CreateCopy(*prefab);
        taken = copy.GetComponent<ProjectilePhysicsController>();
        if (!taken) {
            LogHelper::LogDebugError("Projectile container without a projectile controller: " + copy.name());
            // The copy is not in the list yet, so nothing else would ever reuse or release it.
            DestroyImmediate(&copy);
            return nullptr;
        }
        taken->Initialize(stats, spell);
        taken->IsPooled = true;
        list.emplace_back(*taken);
    }
    CancelPendingRelease(taken->gameObject());
    taken->gameObject().SetActive(false);
    return taken;
}

// Creates or takes one muzzle or explosion copy, sets it up if it is new and puts it straight back
// as free. The count of 5 passed on is what makes repeated calls add copies instead of finding the
// same free one.
GameObject* PoolManager::PreloadEffect(bool muzzle, std::string_view type, const GameObject* prefab, float scaleFactor,
                                       const std::shared_ptr<const AudioClip>& audio, bool keepPrefabAudio) {
    bool isNew = false;
    GameObject* copy =
        muzzle ? GetProjectileMuzzle(type, prefab, isNew, 5) : GetProjectileExplosion(type, prefab, isNew, 5);
    if (!copy) return nullptr;
    if (isNew) {
        // Multiplies the current scale, so it must happen once per copy: a factor of 2 applied
        // again on reuse would give 4 times the template's size. Zero or a negative factor keeps
        // the template's scale.
        if (scaleFactor > 0) copy->transform().set_localScale(copy->transform().localScale() * scaleFactor);
        if (!muzzle) GameUtils::AddDestroyFromPoolTimed(*copy, 1.0f);
        ZTHelper::PrepareProjectileParticlesFirstTime(copy, false, muzzle, !muzzle, audio, keepPrefabAudio, true, true,
                                                      true);
    }
    copy->SetActive(false);
    return copy;
}

// Fills the pool for one weapon up to five projectiles, muzzles and explosions. Running it again
// for the same projectile type adds nothing once the lists hold five and a copy is free.
void PoolManager::PreloadWeaponProjectiles(const std::shared_ptr<GameCardEquipment>& weapon) {
    if (!weapon || weapon->RangedStats.ProjectileStats.ProjectileType.empty()) return;
    const ProjectileStats& stats = weapon->RangedStats.ProjectileStats;
    for (int i = 0; i < 5; ++i) GetProjectile(stats, weapon, nullptr, 5);
    GameObject* visual = LevelPrefabs::GetProjectileParticlePrefab(stats.ProjectileType, true);
    ParticleProjectile* look = visual ? visual->GetComponent<ParticleProjectile>() : nullptr;
    if (!look) return;
    // The prefab test sits in the loop condition, so a look without a muzzle skips this loop and
    // still gets its explosions.
    for (int i = 0; i < 5 && look->MuzzlePrefab; ++i)
        PreloadEffect(true, stats.ProjectileType, look->MuzzlePrefab.get(), look->MuzzleScaleFactor, look->MuzzleAudio,
                      look->KeepPrefabsAudio);
    for (int i = 0; i < 5 && look->ExplosionPrefab; ++i)
        PreloadEffect(false, stats.ProjectileType, look->ExplosionPrefab.get(), look->ExplosionScaleFactor,
                      look->ExplosionAudio, look->KeepPrefabsAudio);
}

std::shared_ptr<const AudioClip> PoolManager::GetAudioClip(const std::string& path) {
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    auto clip = Resources::Load<AudioClip>(path);
    // A failed load is not remembered, so the next request for that path tries again.
    if (clip) clips.emplace(path, clip);
    return clip;
}

// Holds one copy per path and index, keyed by the two joined, such as
// "Particles/Hero/AllyAppear0". Asking for a key still in use restarts that copy rather than
// adding another, so effects that should overlap need different indexes.
GameObject* PoolManager::GetGeneralEffect(const std::string& path, int index) {
    const std::string key = path + std::to_string(index);
    if (auto it = generalEffects.find(key); it != generalEffects.end() && it->second) {
        GameObject* effect = it->second.get();
        // The copy may carry its own timer component besides a release in pending_; both are
        // stopped, or either could switch the restarted effect off early.
        if (auto* timer = effect->GetComponent<DestroyFromPoolTimed>()) timer->StopDestroy();
        CancelPendingRelease(*effect);
        // Switching it off and on restarts its effects.
        effect->SetActive(false);
        effect->SetActive(true);
        return effect;
    }
    GameObject* prefab = Resources::Load(path);
    if (!prefab) return nullptr;
    GameObject& copy = CreateCopy(*prefab);
    // Assignment also replaces an entry whose copy has become null, which the lookup above passes
    // over.
    generalEffects[key] = copy;
    return &copy;
}

void PoolManager::DestroyFromPool(GameObject* object) {
    if (object) object->SetActive(false);
}

// Switches the object off after the delay in seconds. The handle can be given to StopRelease to
// call it off; taking the object from the pool again does so as well.
RoutineHandle PoolManager::DestroyFromPool(GameObject& object, float delay) {
    std::erase_if(pending_, [](const PendingRelease& r) { return !r.object || r.handle.finished(); });
    RoutineHandle handle = StartRoutine(ReleaseAfter(object, delay));
    // A routine that did not start or has already ended leaves nothing to cancel, so it is not
    // tracked.
    if (handle && !handle.finished()) pending_.push_back({object, handle});
    return handle;
}

void PoolManager::StopRelease(const RoutineHandle& handle) {
    if (handle && !handle.finished()) StopRoutine(handle);
}

// The reference is taken by value so that it lives in the routine's own frame across the wait, and
// it is tested afterwards because the object may be gone by then.
Routine PoolManager::ReleaseAfter(Ref<GameObject> object, float delay) {
    co_await WaitForSeconds{delay};
    if (object) object->SetActive(false);
}

}  // namespace kvl
