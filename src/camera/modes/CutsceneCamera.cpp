/*
 * Registers the cutscene camera marker as a component and lets scene descriptions set its flag.
 */
#include "camera/modes/CutsceneCamera.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CutsceneCamera);
KVL2_DESCRIBED_FIELDS(CutsceneCamera, fields) { fields.Field("IsInitialized", &CutsceneCamera::IsInitialized); }

}  // namespace kvl
