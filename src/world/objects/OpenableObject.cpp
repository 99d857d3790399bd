/*
 * Runs a chest from creation to removal. OnCreated collects the animator, collider and dissolve
 * effect and puts a marker on the HUD; BreakObject opens the chest once and starts RemoveChest,
 * which works through the timed steps up to the destruction of the object. Both entry points log
 * exceptions and do not pass them on.
 */
#include "world/objects/OpenableObject.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/animation/Animator.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "world/effects/DissolveEffect.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(OpenableObject);
KVL2_DESCRIBED_FIELDS(OpenableObject, fields) { fields.Inherit<BreakableObject>(); }

void OpenableObject::OnCreated() {
    // A chest keeps its model as built: the base step of showing FullObj does not run.
    anim = gameObject().GetComponentInChildren<Animator>(true);
    mainCollider = gameObject().GetComponentInChildren<BoxCollider>(true);
    dissolver = &gameObject().AddComponent<DissolveEffect>();
    // A marker that cannot be made is logged and no more, so the chest stays usable without it.
    try {
        LevelHelper::CreateHudMarker(gameObject(), ZTConsts::HudMarkerTypes::chest, "HudGenericMarker", nullptr,
                                     nullptr, "", false, 0, "chest", "", 0);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void OpenableObject::BreakObject() {
    if (HasBeenOpened) return;
    // Set before any other step, so a further hit during the opening cannot start a second
    // RemoveChest.
    HasBeenOpened = true;
    try {
        if (anim) anim->SetTrigger("OpenTrigger");
        PlaySceneSfx("Env/ChestOpen");
        StartRoutine(RemoveChest());
        LevelHelper::DestroyHudMarker(gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// Counted from the opening, the effect appears at 0.2 seconds, the dissolve starts at 0.2 + 2.5 =
// 2.7 and the object goes at 2.7 + 2 = 4.7. A change to one wait shifts the steps after it.
Routine OpenableObject::RemoveChest() {
    // The hero walks through an opened chest from the first moment.
    gameObject().VisitHierarchy(
        [](GameObject& object) { object.set_layer(ZTContext::Layers::IgnoreCharacterCollision); });
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>(true)) collider->set_enabled(false);
    co_await WaitForSeconds{WAIT_BEFORE_PARTICLES};
    if (GameObject* effect = Resources::Load("Particles/Effects/OpenableOpen")) {
        GameObject& copy = Instantiate(*effect, &transform());
        copy.transform().set_localPosition(Vector3::zero);
        // Only x and z follow the collider's centre; the height stays 0. A centre of (0.1, 0.5,
        // 0.2) puts the effect at (0.1, 0, 0.2).
        if (mainCollider)
            copy.transform().set_localPosition(Vector3(mainCollider->center().x, 0, mainCollider->center().z));
    }
    co_await WaitForSeconds{WAIT_BEFORE_FADEOUT};
    if (dissolver) dissolver->Dissolve();
    // Gives the dissolve its time; destroying the object at once would cut it off.
    co_await WaitForSeconds{FADEOUT_TIME};
    Destroy(&gameObject());
}

}  // namespace kvl
