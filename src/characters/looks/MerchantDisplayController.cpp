/*
 * Registers a stage object and one model template for each merchant type, and puts a chosen
 * merchant on that stage. SetMerchant drops the model shown before, builds the new one under the
 * controller and gives the shop's state machine to mainAnimator. RefreshAnimator then passes
 * MerchantType to that machine, and can be called again on its own.
 */
#include "characters/looks/MerchantDisplayController.h"

#include "characters/npc/NpcMerchantController.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "core/helpers/LogHelper.h"
#include "engine/animation/Animator.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MerchantDisplayController);
KVL2_TEMPLATE("NPC/Merchants/MerchantDisplay",
              [](GameObject& root) { root.AddComponent<MerchantDisplayController>(); });

namespace {

// The stand-in of every merchant model: the in-level merchant with its talk zone and its animated "Model".
void BuildMerchant(GameObject& root, ZTConsts::MerchantTypes type) {
    GameObject& model = root.AddChild("Model");
    model.AddComponent<Animator>();
    GameObject& talk = root.AddChild("SpeakTrigger");
    auto& zone = talk.AddComponent<SphereCollider>();
    zone.set_isTrigger(true);
    zone.set_radius(2.0f);
    auto& merchant = root.AddComponent<NpcMerchantController>();
    merchant.MerchantType = type;
    merchant.SpeakTrigger = &zone;
}

// Runs during static initialisation; the bool exists just to give the loop a place to run. The
// names must match the path SetMerchant loads, so an entry named Underworld1 is served as
// "NPC/Merchants/MerchantUnderworld1". Each builder captures its type by value because it runs
// long after the loop.
const bool merchantsRegistered = [] {
    for (const auto& entry : EnumEntries<ZTConsts::MerchantTypes>())
        Resources::RegisterTemplate("NPC/Merchants/Merchant" + std::string(entry.name),
                                    [type = entry.value](GameObject& root) { BuildMerchant(root, type); });
    return true;
}();

}  // namespace

void MerchantDisplayController::SetMerchant(ZTConsts::MerchantTypes merchantType,
                                            std::shared_ptr<const RuntimeAnimatorController> merchantAnimator) {
    MerchantType = merchantType;
    // The old model goes at once, so two merchants never stand on the stage together. Clearing
    // Visual also leaves it null if no template is found below.
    if (Visual) DestroyImmediate(Visual.get());
    Visual = nullptr;
    GameObject* prefab = Resources::Load("NPC/Merchants/Merchant" + EnumName(merchantType));
    if (!prefab) return;
    GameObject& visual = Instantiate(*prefab, &transform());
    visual.transform().set_localPosition(Vector3::zero);
    visual.transform().set_localRotation(Quaternion::identity);
    Visual = &visual;
    // The shop stage has no talk zone to enter and no gestures of its own.
    if (auto* merchant = visual.GetComponent<NpcMerchantController>()) DestroyImmediate(merchant);
    if (Transform* model = visual.transform().Find("Model")) {
        // Only an enlarged model is brought back: an x scale of 1.2 becomes 1, while 0.9 stays.
        if (model->localScale().x > 1) model->set_localScale(Vector3::one);
    } else {
        LogHelper::LogDebug("ATTENTION! Cannot find object 'Model' in merchant.", &gameObject());
    }
    InitAnimators();
    if (mainAnimator) mainAnimator->set_runtimeAnimatorController(std::move(merchantAnimator));
    RefreshAnimator();
}

void MerchantDisplayController::RefreshAnimator() {
    if (!mainAnimator) return;
    // The type is set before the trigger, so a transition fired by the trigger already sees the
    // new value.
    mainAnimator->SetInteger("MerchantType", static_cast<int>(MerchantType));
    mainAnimator->SetTrigger("UpdateMerchantType");
}

}  // namespace kvl
