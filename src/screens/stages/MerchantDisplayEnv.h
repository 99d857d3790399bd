#pragma once

#include <string>

#include "characters/looks/MerchantDisplayController.h"
#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;
class Light;
class Transform;

// The shop's stage of the merchant the hero talked to: a display model per merchant type, driven by the
// stage's own state machine, shown where the previous model stood.
class MerchantDisplayEnv : public Behaviour {
public:
    /// Parent of the merchant model; placed at a holder on the first frame.
    Ref<Transform> heroContainer;
    /// Resource path of the state machine every merchant model is given.
    std::string MerchantAnimator = "NPC/Merchants/MerchantDisplayAnimator";
    /// The current display model; the layout supplies a placeholder.
    Ref<MerchantDisplayController> controller;
    Ref<Transform> phoneHolder;
    Ref<Transform> tabletHolder;
    Ref<GameObject> spawnParticles;
    /// The display model's template, loaded on first need.
    Ref<GameObject> controllerPrefab;
    Ref<Light> charLight;
    bool IsInitialized = false;

    void Start() override;
    /// Replaces the display model by the merchant of the type, with the spawn effect (never a sound) when asked.
    void SetMerchant(ZTConsts::MerchantTypes merchantType, bool playSpawnEffects);
    /// Tells the model's state machine its merchant type again.
    void RefreshAnimator();
};

// The respec tab's stage: shown while that tab is, with nothing to drive.
class RespecDisplayEnv : public Behaviour {};

}  // namespace kvl
