#include "devtools/tools/HeroModelInitializer.h"

#include <stdexcept>

#include "devtools/tools/HeroInitializerUtils.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroModelInitializer);

namespace {
void Mount(const Ref<GameObject>& model, const Ref<GameObject>& container) {
    if (!model || !container) return;
    try {
        HeroInitializerUtils::MountEquipments(*model, *container);
    } catch (const std::runtime_error& error) {
        Debug::LogError(std::string(error.what()) + " (" + container->name() + ")");
    }
}
}  // namespace

void HeroModelInitializer::Start() {
    Mount(male1, maleEquipsContainer);
    Mount(female1, femaleEquipsContainer);
}

}  // namespace kvl
