/*
 * Shows a destroyable's remaining hits as health: with 5 hits to destroy and 2 taken it reads 3 of
 * 5, and with no object set 0 of 0.
 */
#include "characters/base/DestroyableHealthBar.h"

#include "characters/base/CharBaseController.h"
#include "engine/object/ComponentRegistry.h"
#include "world/objects/DestroyableObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DestroyableHealthBar);

int DestroyableHealthBar::CurrentHealth() const {
    return Destroyable ? Destroyable->HitsToDestroy - Destroyable->CurrentHits : 0;
}

int DestroyableHealthBar::MaxHealth() const { return Destroyable ? Destroyable->HitsToDestroy : 0; }

}  // namespace kvl
