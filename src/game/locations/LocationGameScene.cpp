/*
 * Fetches the location's table row once, on waking, and then answers the scene's virtual constants
 * from it. Until Awake has run, row_ is null and each constant defined here gives the game scene's
 * default.
 */
#include "game/locations/LocationGameScene.h"

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(LocationGameScene);

KVL2_DESCRIBED_FIELDS(LocationGameScene, fields) {
    fields.Inherit<GameScene>().Field("SceneLocationId", &LocationGameScene::SceneLocationIdValue);
}

void LocationGameScene::Awake() {
    // The row is fixed before the creation steps read any constant; an unknown id plays on the defaults.
    row_ = LocationScenes::Find(SceneLocationIdValue);
    if (!row_) LogHelper::LogDebugError("No location scene for the location id: " + SceneLocationIdValue);
    GameScene::Awake();
}

// Name serves as both the method and the row's field, so the two must be spelled alike. For
// "SCI_CITY", BloomBlurSize() gives 1.0; with no row it gives GameScene::BloomBlurSize().
#define KVL2_LOCATION_CONSTANT(Type, Name) \
    Type LocationGameScene::Name() const { return row_ ? row_->Name : GameScene::Name(); }

KVL2_LOCATION_CONSTANT(ZTConsts::Environments, SceneEnvironment)
KVL2_LOCATION_CONSTANT(bool, SceneHasVehicles)
KVL2_LOCATION_CONSTANT(bool, SceneHasBoats)
KVL2_LOCATION_CONSTANT(bool, SceneHasFog)
KVL2_LOCATION_CONSTANT(float, BloomThreshold)
KVL2_LOCATION_CONSTANT(float, BloomIntensity)
KVL2_LOCATION_CONSTANT(float, BloomBlurSize)
KVL2_LOCATION_CONSTANT(float, HeroAgentStepOffset)
KVL2_LOCATION_CONSTANT(float, HeroAgentSlopeLimit)
KVL2_LOCATION_CONSTANT(bool, IsActionsDisabledInScene)
KVL2_LOCATION_CONSTANT(bool, IsBaseLocation)
KVL2_LOCATION_CONSTANT(float, AdditionalMaxCameraFarClipDistance)
KVL2_LOCATION_CONSTANT(float, VehicleAdditionalMaxCameraFarClipDistance)

#undef KVL2_LOCATION_CONSTANT

}  // namespace kvl
