/*
 * Once at start, hangs a spell effect on a named part of the character above it, so that it
 * follows that part. If the character or the part is not found, it logs this and leaves the effect
 * where it was.
 */
#include "world/spells/SpellAttachToCharacter.h"

#include <exception>

#include "characters/base/CharBaseController.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "world/projectiles/AreaProjectileController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SpellAttachToCharacter);

void SpellAttachToCharacter::Start() {
    try {
        auto* effect = gameObject().GetComponentInParent<AreaProjectileController>(true);
        auto* character = gameObject().GetComponentInParent<CharBaseController>(true);
        if (!character) {
            LogHelper::LogDebug("SpellAttachToCharacter must be child of CharBaseController");
            return;
        }
        Transform* part = character->Visual
                              ? SceneObjectExtensions::FindChildRecursive(&character->Visual->transform(), PartName)
                              : nullptr;
        if (!part) {
            LogHelper::LogDebug("CANNOT FIND PART NAMED: " + PartName);
            return;
        }
        // With a projectile container above, the whole container moves, taking its colliders along
        // with the visual.
        Transform& moved = effect ? effect->transform() : transform();
        moved.SetParent(part, true);
        // Local values are relative to the parent, so they are set after SetParent to snap the
        // effect onto the part.
        moved.set_localPosition(Vector3::zero);
        moved.set_localRotation(Quaternion::Euler(RotationToSet));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("ERROR: ") + e.what());
    }
}

}  // namespace kvl
