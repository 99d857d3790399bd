/*
 * Announces the hero's arrival at a focus object, then removes that object. Awake puts a hero-only
 * region trigger on the object that holds the collider; its handler invokes OnActivated and
 * requests destruction.
 */
#include "world/components/GameFocusOnObject.h"

#include <exception>
#include <string>

#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameFocusOnObject);
KVL2_DESCRIBED_FIELDS(GameFocusOnObject, fields) {
    fields.Field("FocusObjectId", &GameFocusOnObject::FocusObjectId)
        .Field("AllowRespawn", &GameFocusOnObject::AllowRespawn)
        .Field("FocusObject", &GameFocusOnObject::FocusObject);
}

void GameFocusOnObject::Awake() {
    try {
        auto* collider = gameObject().GetComponentInChildren<Collider>(true);
        // Without a collider there is no area to enter, so the component logs this and stays idle.
        if (!collider) {
            LogHelper::LogDebug("ATTENTION! GameFocusOnObject without collider!");
            return;
        }
        // The collider may be on a child, and the trigger has to be on that same object.
        collider->gameObject()
            .AddComponent<RegionTriggerController>()
            .SetMask(ZTContext::Layers::HeroMask)
            .TriggerEnterered += [self = Ref<GameFocusOnObject>(this)](GameObject&, Collider&) {
            // The handler runs long after Awake has returned, so it needs its own try block.
            try {
                if (!self) return true;
                // Listeners are called before Destroy, while the object they receive still exists.
                self->OnActivated.Invoke(*self);
                Destroy(&self->gameObject());
            } catch (const std::exception& e) {
                LogHelper::LogDebug(std::string("Error: ") + e.what());
            }
            return true;
        };
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

}  // namespace kvl
