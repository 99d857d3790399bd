/*
 * Shows one merchant at a time on a shop stage: SetMerchant removes the current model,
 * instantiates the shared template in its place and hands the new model the merchant type and
 * state machine. The template is loaded once and kept, while the model is replaced on each call
 * that finds a template. RefreshAnimator acts on whichever model the last SetMerchant left, and
 * does nothing when there is none.
 */
#include "screens/stages/MerchantDisplayEnv.h"

#include "core/helpers/LogHelper.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/materials/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "screens/stages/DisplayEnvPlacement.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MerchantDisplayEnv);
KVL2_REGISTER_COMPONENT(RespecDisplayEnv);

KVL2_DESCRIBED_FIELDS(MerchantDisplayEnv, fields) {
    using E = MerchantDisplayEnv;
    fields.Field("heroContainer", &E::heroContainer)
        .Field("MerchantAnimator", &E::MerchantAnimator)
        .Field("controller", &E::controller)
        .Field("phoneHolder", &E::phoneHolder)
        .Field("tabletHolder", &E::tabletHolder)
        .Field("spawnParticles", &E::spawnParticles)
        .Field("charLight", &E::charLight);
}

void MerchantDisplayEnv::Start() {
    display_env::PlaceOnAnchor(heroContainer.get(), phoneHolder.get(), tabletHolder.get(), charLight.get());
}

void MerchantDisplayEnv::SetMerchant(ZTConsts::MerchantTypes merchantType, bool playSpawnEffects) {
    // Without a container the stage's own transform is the parent, so the model still gets a
    // place.
    Transform& parent = heroContainer ? *heroContainer : transform();
    Vector3 position = parent.position();
    Quaternion rotation = parent.rotation();
    // The pose is copied before DestroyImmediate, after which the old model can no longer be
    // asked. This is how a placeholder from the layout sets where the first merchant stands.
    if (controller) {
        position = controller->transform().position();
        rotation = controller->transform().rotation();
        DestroyImmediate(&controller->gameObject());
    }
    controller = nullptr;
    if (!controllerPrefab) controllerPrefab = Resources::Load("NPC/Merchants/MerchantDisplay");
    // The old model is already gone here, so a failed load leaves the stage empty. A later call
    // tries the load again.
    if (!controllerPrefab) {
        LogHelper::LogDebugError("The merchant stage has no display model template.");
        return;
    }
    GameObject& model = Instantiate(*controllerPrefab, &parent);
    model.transform().set_position(position);
    model.transform().set_rotation(rotation);
    controller = model.GetComponent<MerchantDisplayController>();
    // An empty MerchantAnimator path skips the load and passes a null state machine.
    if (controller)
        controller->SetMerchant(
            merchantType, MerchantAnimator.empty() ? nullptr : Resources::Load<AnimatorController>(MerchantAnimator));
    // The merchant appears in silence: the stage has no spawn sound.
    if (playSpawnEffects && spawnParticles) display_env::PlayEffect(spawnParticles.get(), nullptr);
    IsInitialized = true;
}

void MerchantDisplayEnv::RefreshAnimator() {
    if (controller) controller->RefreshAnimator();
}

}  // namespace kvl
