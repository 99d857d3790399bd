/*
 * Hands out effect objects that live as children of the pool's own object, which serves as the
 * storage. The three public getters differ only in the kind they pass to GetPooledItem, which
 * looks for a child by name and creates one on a miss.
 */
#include "world/PoolManager.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "world/BloodEffectBase.h"
#include "world/BloodSplatEffect.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PoolManager);

namespace {
// Decides which component a newly made copy receives.
enum Kind { HitKind, BloodKind, SplatKind };
}

GameObject* PoolManager::GetHitEffect(std::string_view folder, std::string_view effectName) {
    return GetPooledItem(folder, effectName, HitKind);
}

GameObject* PoolManager::GetBloodEffect(std::string_view folder, std::string_view effectName) {
    return GetPooledItem(folder, effectName, BloodKind);
}

GameObject* PoolManager::GetBloodSplat(std::string_view folder, std::string_view effectName) {
    return GetPooledItem(folder, effectName, SplatKind);
}

GameObject* PoolManager::GetPooledItem(std::string_view folder, std::string_view effectName, int kind) {
    // Folder and effect name are joined without a separator: "Hits" and "Spark" give "HitsSpark".
    std::string name = std::string(folder) + std::string(effectName);
    // Until copies are released after their effect has played, one copy per effect serves every request.
    for (const auto& child : gameObject().children()) {
        if (child->name() == name) {
            // A copy may have been switched off since its last use, so it is activated again
            // before it is returned.
            child->SetActive(true);
            return child.get();
        }
    }
    // The kind matters only here, on creation; a copy found above comes back with the components
    // it already has. Hit effects get none.
    GameObject& copy = gameObject().AddChild(name);
    if (kind == BloodKind) copy.AddComponent<BloodEffectBase>();
    if (kind == SplatKind) copy.AddComponent<BloodSplatEffect>();
    return &copy;
}

}  // namespace kvl
