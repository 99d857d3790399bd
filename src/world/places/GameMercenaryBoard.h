/*
 * Declares a quest board that the scene turns on and off. Its state is one active flag, a separate
 * flag for the text, and the lights and particles to switch.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/render/materials/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/gui/GUI.h"

namespace kvl {

class Collider;

// The board lit while mercenary quests are on offer; the scene switches it.
class GameMercenaryBoard : public Behaviour {
public:
    Event<GameMercenaryBoard&> MercenaryBoardEntered;
    GUIStyle style;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<ParticleSystem>> particles;
    bool isMercenaryBoardActive = false;
    // Independent of the active flag: hiding the text leaves lights, marker and trigger working.
    bool isTextHidden = false;
    std::string BoardText;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnGUI() override;

    // Call it after Awake; before that the two lists are empty and no light or particle system
    // changes.
    void SetActive(bool active);
    void SetTextVisible(bool visible) { isTextHidden = !visible; }
};

}  // namespace kvl
