#include "characters/looks/HeroDisplayController.h"

#include "characters/looks/PreviewStage.h"
#include "core/context/ZTContext.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroDisplayController);
KVL2_TEMPLATE("Hero/HeroDisplay", [](GameObject& root) { root.AddComponent<HeroDisplayController>(); });

void HeroDisplayController::SetCharacter(std::shared_ptr<kvl::Hero> chr, bool displayFiream_) {
    Char = chr;
    displayFiream = displayFiream_;
    if (!chr) return;
    PreviewStage::InitCappedVisual(*this, *chr, ZTContext::Layers::Hero);
    // The equipment set-up mounts the firearm exactly when the stage asks for it; the hero's choice in play
    // comes back afterwards.
    const bool usingFirearm = chr->IsUsingFirearm;
    chr->IsUsingFirearm = displayFiream;
    InitMountPoints();
    InitAnimators();
    InitEquipment();
    chr->IsUsingFirearm = usingFirearm;
}

}  // namespace kvl
