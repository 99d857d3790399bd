// The layer numbers, layer masks and navigation ids of ZTContext, computed once from the project settings.
#include "core/context/ZTContext.h"

#include "engine/navigation/NavMesh.h"
#include "engine/runtime/ProjectSettings.h"

namespace kvl {

namespace {

// Every agent-type setting of the navigation system is visited in order; the last one of the name wins.
int AgentTypeId(std::string_view name) {
    // Stays 0 when no setting carries the name.
    int id = 0;
    for (int i = 0; i < NavMesh::GetSettingsCount(); ++i) {
        int candidate = NavMesh::GetSettingsByIndex(i).agentTypeID;
        if (NavMesh::GetSettingsNameFromID(candidate) == name) id = candidate;
    }
    return id;
}

int AreaMask(std::string_view name) {
    int area = NavMesh::GetAreaFromName(std::string(name));
    // An unknown area gives an empty mask, because shifting by a negative count is undefined. Area
    // 3 gives 1 << 3 = 8.
    return area < 0 ? 0 : 1 << area;
}

// The number is passed on unchecked; GetLayerMask is where values outside 0 to 31 are dropped.
int Layer(std::string_view name) { return LayerMask::NameToLayer(name); }

}  // namespace

const int ZTContext::NavMeshInfo::AgentHumanoidId = AgentTypeId("Humanoid");
const int ZTContext::NavMeshInfo::AgentPedestrianId = AgentTypeId("Pedestrian");
const int ZTContext::NavMeshInfo::AgentVehicleId = AgentTypeId("Vehicle");

const int ZTContext::NavMeshAreas::AreaWalkable = AreaMask("Walkable");
const int ZTContext::NavMeshAreas::AreaPedestrian = AreaMask("Pedestrian");

// Sets one bit per layer, so {3, 8} gives 8 + 256 = 264. Numbers out of range add nothing, and
// repeated ones are harmless.
int ZTContext::Layers::GetLayerMask(std::initializer_list<int> layers) {
    int mask = 0;
    for (int layer : layers)
        if (layer >= 0 && layer < 32) mask |= 1 << layer;
    return mask;
}

// Returns the widened mask and leaves the argument as it was.
int ZTContext::Layers::AddToMask(int mask, std::initializer_list<int> layers) { return mask | GetLayerMask(layers); }

using L = ZTContext::Layers;
using N = ZTConsts::LayersNames;

// Members initialised at run time in one translation unit follow the order of their definitions.
// These numbers must therefore stay above the masks: a mask moved above them would be built from
// layers that still read 0.
const int L::Hero = Layer(N::Hero);
const int L::Ally = Layer(N::Ally);
const int L::Npc = Layer(N::NPC);
const int L::Enemy = Layer(N::Enemy);
const int L::Environment = Layer(N::Environment);
const int L::EnvGround = Layer(N::EnvGround);
const int L::TransparentFX = Layer(N::TransparentFX);
const int L::IgnoreRaycast = Layer(N::IgnoreRaycast);
const int L::IgnoreCharacterCollision = Layer(N::IgnoreCharacterCollision);
const int L::Default = Layer(N::Default);
const int L::Projectile = Layer(N::Projectile);
const int L::Weapon = Layer(N::Weapon);
const int L::Breakable = Layer(N::Breakable);
const int L::Pickable = Layer(N::Pickable);
const int L::EnvMenu = Layer(N::EnvMenu);
const int L::Vehicle = Layer(N::Vehicle);
const int L::VehicleWheels = Layer(N::VehicleWheels);
const int L::GameItems = Layer(N::GameItems);
const int L::VehicleSpawn = Layer(N::VehicleSpawn);
const int L::PedestrianSpawn = Layer(N::PedestrianSpawn);
const int L::VehicleObstacle = Layer(N::VehicleObstacle);

namespace {
// Default, IgnoreRaycast, TransparentFX and IgnoreCharacterCollision: ignored by every visibility and spell cast.
int BaseFour(std::initializer_list<int> more) {
    // Reads the layer numbers when it is called, so only masks defined after them can use it.
    return L::AddToMask(L::GetLayerMask({L::Default, L::IgnoreRaycast, L::TransparentFX, L::IgnoreCharacterCollision}),
                        more);
}
}  // namespace

// These are bit masks, while the members above are plain layer numbers. Both are ints, so the
// compiler does not notice when one is passed for the other.
const int L::HeroMask = GetLayerMask({Hero});
const int L::EnemyMask = GetLayerMask({Enemy});
const int L::AllyMask = GetLayerMask({Ally});
const int L::NpcMask = GetLayerMask({Npc});
const int L::HeroAllyMask = GetLayerMask({Hero, Ally});
const int L::CharactersMask = GetLayerMask({Hero, Ally, Enemy, Npc});
const int L::HeroVisibilyIgnoreMask = BaseFour({Hero, Projectile, Ally, Npc, Pickable});
// Copies the value of the mask above it, so it must stay below that line and follows any change
// made there.
const int L::HeroAttackIgnoreMask = HeroVisibilyIgnoreMask;
const int L::HeroAttackTargetMask = GetLayerMask({Enemy, Breakable});
const int L::HeroAttackTargetMaskIncludeVehicles = GetLayerMask({Enemy, Breakable, Vehicle});
// Extends the target mask with scenery, ground, game items and vehicles, so a hit can register on
// things that are not targets themselves.
const int L::HeroAttackHitMask = GetLayerMask({Enemy, Breakable, Environment, EnvGround, GameItems, Vehicle});
const int L::HeroSpellEnemyIgnoreMask = BaseFour({Projectile, Hero, Ally, Npc, Vehicle, Pickable});
const int L::HeroSpellEnemyTargetMask = GetLayerMask({Enemy, Breakable});
// Compared with the hero's mask for spells on enemies, Ally is left out and Enemy put in, which
// keeps allies reachable and lets the cast pass through enemies.
const int L::HeroSpellAllyIgnoreMask = BaseFour({Projectile, Hero, Npc, Enemy, Vehicle, Pickable});
const int L::HeroSpellAllyTargetMask = GetLayerMask({Ally});
const int L::HeroSpellAllyAndHeroTargetMask = GetLayerMask({Ally, Hero});
// Hero and Ally are absent, so they remain visible to enemies, while other enemies do not block
// the view.
const int L::EnemyVisibilyIgnoreMask = BaseFour({Enemy, Projectile, Npc, Pickable});
const int L::EnemyAttackIgnoreMask = EnemyVisibilyIgnoreMask;
const int L::EnemyAttackTargetMask = GetLayerMask({Hero, Ally});
// Mirrors HeroAttackHitMask with the hero and allies as targets, but has no Breakable layer.
const int L::EnemyAttackHitMask = GetLayerMask({Hero, Ally, Environment, EnvGround, GameItems, Vehicle});
const int L::EnemySpellEnemyIgnoreMask = BaseFour({Projectile, Enemy, Vehicle, Pickable});
const int L::EnemySpellEnemyTargetMask = GetLayerMask({Hero, Ally});
const int L::EnemySpellAllyIgnoreMask = BaseFour({Projectile, Hero, Ally, Pickable});
const int L::EnemySpellAllyTargetMask = GetLayerMask({Enemy});
const int L::EnemyCollisionMask = GetLayerMask({Environment, EnvGround});
const int L::EnemyCoverMask = GetLayerMask({Environment, GameItems, Vehicle});
const int L::AllyVisibilyIgnoreMask = BaseFour({Hero, Projectile, Ally, Npc, Pickable});
const int L::AllyAttackIgnoreMask = AllyVisibilyIgnoreMask;
// Allies target enemies only; unlike the hero's target mask, this one leaves out Breakable.
const int L::AllyAttackTargetMask = GetLayerMask({Enemy});
const int L::AllyAttackHitMask = GetLayerMask({Enemy, Environment, EnvGround, GameItems, Vehicle});
const int L::AllySpellEnemyIgnoreMask = BaseFour({Projectile, Hero, Ally, Npc, Vehicle, Pickable});
const int L::AllySpellEnemyTargetMask = GetLayerMask({Enemy});
// Hero is deliberately not in the list, since the matching target mask below consists of that
// layer alone.
const int L::AllySpellAllyIgnoreMask = BaseFour({Projectile, Ally, Npc, Enemy, Vehicle, Pickable});
const int L::AllySpellAllyTargetMask = GetLayerMask({Hero});
const int L::AllySpellAllyAndHeroTargetMask = GetLayerMask({Hero, Ally});
const int L::EnvironmentMask = GetLayerMask({Environment, EnvGround});
const int L::VehicleSpawnMask = GetLayerMask({VehicleSpawn});
const int L::PedestrianSpawnMask = GetLayerMask({PedestrianSpawn});
const int L::VehicleMask = GetLayerMask({Vehicle});
// Combines the obstacle layer with vehicles and all four character layers.
const int L::VehicleBlockedMask = GetLayerMask({VehicleObstacle, Vehicle, Hero, Ally, Enemy, Npc});
const int L::HeroVehicleSparklesContactsMask = GetLayerMask({Environment, EnvGround, GameItems, Vehicle});
// Npc is ignored here and also absent from the target mask below, so the two lists agree that
// explosions pass over that layer.
const int L::ExplosionDamageIgnoreMask = BaseFour({Projectile, Npc});
const int L::ExplosionDamageTargetMask = GetLayerMask({Hero, Ally, Enemy, Breakable, Vehicle});

}  // namespace kvl
