#pragma once

#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "world/objects/BreakableObject.h"

namespace kvl {

// A marker that puts a random breakable or chest of the scene's era in its place on its first frame.
class BreakableSpawner : public Behaviour {
public:
    Ref<GameObject> Placeholder;  // editor-only model, destroyed at spawn
    ZTConsts::BreakableTypes BreakableType = ZTConsts::BreakableTypes::Breakable;
    bool MoveToNavMesh = false;
    bool MoveToRayCast = false;
    bool AllowRespawn = false;  // kept in the data; the spawner never respawns
    bool IsSpawned = false;
    Ref<BreakableObject> Breakable;
    std::string FixedPrefabName;
    ZTConsts::ItemCardTypes FixedItemType = ZTConsts::ItemCardTypes::None;

    void Start() override { Spawn(); }
    /// Places the object, once; the spawner counts as spawned also when no template was found.
    void Spawn();
};

// A marker of a random dungeon's room: becomes a random breakable (1/2), disappears (3/8) or stays (1/8).
class DGBreakable : public Behaviour {
public:
    bool IsInitialized = false;

    void Awake() override { InitObject(); }
    /// Decides the marker's fate; only the first call acts.
    void InitObject();
    /// The breakables a marker draws from, each the template "GameObjects/Breakables/" + name.
    static const std::vector<std::string>& DrawnNames();
};

}  // namespace kvl
