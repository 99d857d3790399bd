#include "screens/HeroDisplayEnv.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroDisplayEnv);

KVL2_DESCRIBED_FIELDS(HeroDisplayEnv, fields) { fields.Field("heroContainer", &HeroDisplayEnv::heroContainer); }

void HeroDisplayEnv::SetHero(std::shared_ptr<kvl::Hero> hero, bool, bool playSpawnParticles, bool,
                             bool useExistingController) {
    hero_ = std::move(hero);
    if (heroContainer) heroContainer->SetActive(hero_ != nullptr);
    if (!hero_) return;
    if (!useExistingController || Rebuilds == 0) ++Rebuilds;
    if (playSpawnParticles) ++SpawnParticles;
}

void HeroDisplayEnv::ClearAll() {
    hero_.reset();
    if (heroContainer) heroContainer->SetActive(false);
}

void HeroDisplayEnv::ZoomToHead(float seconds) {
    if (CurrentZoom == Zoom::Head) return;
    CurrentZoom = Zoom::Head;
    LastZoomSeconds = seconds;
}

void HeroDisplayEnv::ZoomToBody(float seconds) {
    if (CurrentZoom == Zoom::Body) return;
    CurrentZoom = Zoom::Body;
    LastZoomSeconds = seconds;
}

}  // namespace kvl
