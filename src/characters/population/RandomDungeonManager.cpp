#include "characters/population/RandomDungeonManager.h"

#include "core/helpers/LogHelper.h"
#include "engine/extras/dungeon/DungeonGenerator.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Engine.h"
#include "world/level/StaticBatchRuntime.h"
#include "world/objects/BreakableSpawner.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(RandomDungeonManager);

void RandomDungeonManager::InitDungeon() {
    auto* generator = GetComponent<DungeonGenerator>();
    if (!generator) {
        LogHelper::LogDebugError("RandomDungeonManager: no DungeonGenerator on " + gameObject().name());
        return;
    }
    // The generator lays its rooms out on its own creation; a second layout would only replace the first.
    if (generator->rooms().empty()) generator->Generate();
    if (generator->rooms().empty()) {
        LogHelper::LogDebugError("RandomDungeonManager: the dungeon generation laid out no room");
        return;
    }
    GameObject& root = generator->root().gameObject();
    // At once, not at the end of the frame: the navigation bake that follows must not see these meshes.
    for (DisableMeshAtRuntime* marker : root.GetComponentsInChildren<DisableMeshAtRuntime>(false)) {
        GameObject& holder = marker->gameObject();
        if (auto* renderer = holder.GetComponent<Renderer>()) DestroyImmediate(renderer);
        if (auto* mesh = holder.GetComponent<MeshFilter>()) DestroyImmediate(mesh);
    }
    for (DGBreakable* placeholder : root.GetComponentsInChildren<DGBreakable>(true)) placeholder->InitObject();
}

}  // namespace kvl
