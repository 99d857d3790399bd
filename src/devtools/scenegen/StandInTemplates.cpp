#include "devtools/scenegen/StandInTemplates.h"

namespace kvl {

const std::vector<Resources::PrefixFallback>& StandInTemplates::Fallbacks() {
    static const std::vector<Resources::PrefixFallback> table = {
        {"Characters/", "Characters/Generic/GenericHumanoid"},
        {"Equipment/", "Equipment/Generic/GenericWeapon"},
        {"Particles/", "Particles/Generic/GenericParticle"},
        {"Trails/", "Trails/slash_medium_default"},
    };
    return table;
}

void StandInTemplates::InstallFallbacks() { Resources::SetPrefixFallbacks(Fallbacks()); }

}  // namespace kvl
