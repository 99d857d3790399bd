/*
 * Swaps a moored boat for the hero's own boat object and back again. CreateHeroBoat hides the
 * moored boat and remembers it, and ExitBoat shows it again and destroys the hero's boat.
 */
#include "vehicles/HeroBoatController.h"

#include "characters/hero/HeroController.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "vehicles/BoatDockController.h"
#include "vehicles/BoatVisualController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroBoatController);

HeroBoatController& HeroBoatController::CreateHeroBoat(Transform& parent, BoatVisualController& target) {
    GameObject& object = GameObject::Create("HeroBoat", &parent);
    object.transform().SetPositionAndRotation(target.transform().position(), target.transform().rotation());
    auto& boat = object.AddComponent<HeroBoatController>();
    boat.MooredBoat = &target;
    // Hidden rather than destroyed, because ExitBoat gives this same boat back.
    target.gameObject().SetActive(false);
    return boat;
}

void HeroBoatController::ExitBoat(HeroController* hero, const std::vector<Ref<AllyController>>&,
                                  BoatDockController* dock) {
    Transform& shore = dock ? dock->transform() : transform();
    // The hero lands two units to the left: with the dock at x = 10 and its right along +x, he
    // stands at x = 8.
    if (hero) hero->transform().set_position(shore.position() - shore.right() * 2.0f);
    if (BoatVisualController* moored = MooredBoat.get()) {
        // The moored boat takes this boat's last pose with or without a dock; the dock call below
        // sets the link and moves nothing.
        moored->transform().SetPositionAndRotation(transform().position(), transform().rotation());
        moored->gameObject().SetActive(true);
        if (dock) dock->UpdateDockedBoat(moored);
    }
    Destroy(&gameObject());
}

}  // namespace kvl
