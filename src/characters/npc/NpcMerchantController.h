#pragma once

#include <string>

#include "characters/npc/CharPlaceholder.h"
#include "characters/npc/NpcSimpleController.h"
#include "core/consts/ZTConsts.h"

namespace kvl {

// A merchant standing in a location: it gestures now and then, and opens its shop when the hero walks
// into its speak trigger. Its placeholders tell where the hero, an ally and a vehicle bought here appear.
class NpcMerchantController : public NpcSimpleController {
public:
    std::string MerchantId;
    ZTConsts::MerchantTypes MerchantType = ZTConsts::MerchantTypes::Underworld1;
    Ref<CharPlaceholder> HeroPlaceholder;
    Ref<CharPlaceholder> AllyPlaceholder;
    Ref<CharPlaceholder> VehicleSpawnPosition;

    void Awake() override;
    void Start() override;
    /// The state machines' "IsTalking" flag.
    void SetTalking(bool isTalking) { AnimatorSetBool("IsTalking", isTalking); }

private:
    Routine Gestures();
};

}  // namespace kvl
