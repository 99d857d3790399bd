#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/render/materials/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/gui/GUI.h"
#include "rules/locations/TeleportDestination.h"

namespace kvl {

class Collider;

// A teleport placed in a level, carrying its destination: the scene's own, else the save slot's teleport
// record. An active one reports the hero entering it; the scene asks to confirm the journey.
class GameTeleport : public Behaviour, public TeleportDestination {
public:
    Event<GameTeleport&> TeleportEntered;
    std::string LocationName;  // the label: the destination's localised name
    GUIStyle style;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<ParticleSystem>> particles;
    bool isTeleportActive = false;
    bool isTextHidden = false;

    void Awake() override;
    void Start() override { Initialize(); }
    void OnTriggerEnter(Collider& other) override;
    void OnGUI() override;

    /// Takes the destination from the scene data, else from the slot's teleport record; dark without either.
    void Initialize();
    void SetLocationId(const std::string& locationId, bool isSlotTeleport);
    void SetTextVisible(bool visible) { isTextHidden = !visible; }
};

}  // namespace kvl
