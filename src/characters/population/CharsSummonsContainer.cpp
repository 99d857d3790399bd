/*
 * Reports every stage of the region as already finished on Awake, though no characters were
 * created.
 */
#include "characters/population/CharsSummonsContainer.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharsSummonsContainer);

void CharsSummonsContainer::Awake() {
    isInitialized = true;
    IsGenerateCompleted = true;
    IsSpawnCompleted = true;
    IsWakeCompleted = true;
}

}  // namespace kvl
