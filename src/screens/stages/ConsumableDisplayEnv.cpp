/*
 * Shows one consumable as a 3D model under a pair of nested containers. Start places the outer
 * container for the screen shape; SetConsumable then replaces the model, resets its pose and
 * optionally plays the spawn effect. Rotation is split in two: the item's default turn sits on the
 * inner container, the mount point's turn on the model itself.
 */
#include "screens/stages/ConsumableDisplayEnv.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/materials/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "screens/stages/DisplayEnvPlacement.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ConsumableDisplayEnv);

KVL2_DESCRIBED_FIELDS(ConsumableDisplayEnv, fields) {
    using E = ConsumableDisplayEnv;
    fields.Field("consumableContainer", &E::consumableContainer)
        .Field("consumableInstanceContainer", &E::consumableInstanceContainer)
        .Field("phoneHolder", &E::phoneHolder)
        .Field("tabletHolder", &E::tabletHolder)
        .Field("spawnParticles", &E::spawnParticles)
        .Field("spawnSfx", &E::spawnSfx)
        .Field("ConsumableRotationDefault", &E::ConsumableRotationDefault)
        .Field("ConsumableRotationRanged", &E::ConsumableRotationRanged)
        .Field("itemLight", &E::itemLight);
}

void ConsumableDisplayEnv::Start() {
    display_env::PlaceOnAnchor(consumableContainer.get(), phoneHolder.get(), tabletHolder.get(), itemLight.get());
}

void ConsumableDisplayEnv::SetConsumable(std::shared_ptr<GameCardItem> card, bool playSpawnParticles) {
    Consumable = std::move(card);
    // The container is hidden for a null card, so clearing the stage needs no further step than
    // removing the old model.
    if (consumableContainer) consumableContainer->gameObject().SetActive(Consumable != nullptr);
    if (ConsumableGO) DestroyImmediate(ConsumableGO.get());
    ConsumableGO = nullptr;
    if (!Consumable || !consumableInstanceContainer) return;
    GameObject* prefab = LevelPrefabs::GetConsumablePrefab(*Consumable);
    if (!prefab) return;
    GameObject& model = Instantiate(*prefab, consumableInstanceContainer.get());
    ConsumableGO = &model;
    SceneObjectExtensions::SetLayerRecursively(&model, consumableInstanceContainer->gameObject().layer());
    // The pose carried by the prefab is cleared here, before ApplyMountAnchor, which would
    // otherwise have its rotation overwritten.
    model.transform().set_localRotation(Quaternion::identity);
    model.transform().set_localPosition(Vector3::zero);
    const Vector3& r = ConsumableRotationDefault;
    consumableInstanceContainer->set_localRotation(Quaternion::Euler(r.x, r.y, r.z));
    display_env::ApplyMountAnchor(model);
    if (consumableContainer) consumableContainer->set_localRotation(Quaternion::identity);
    if (playSpawnParticles && spawnParticles) display_env::PlayEffect(spawnParticles.get(), spawnSfx.get());
    // Reached once a model has been shown; the early returns above leave the flag as it was, and
    // clearing the stage later does not reset it.
    IsInitialized = true;
}

}  // namespace kvl
