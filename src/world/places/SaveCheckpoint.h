#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/materials/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/gui/GUI.h"

namespace kvl {

class Collider;

// A save point: the hero entering an active one reports it; the scene saves and the point goes dark for the
// rest of the visit.
class SaveCheckpoint : public Behaviour {
public:
    Event<SaveCheckpoint&> CheckpointActivated;
    int CheckpointId = 0;  // given by the scene: the checkpoint's place in the scene's order
    bool IsCheckpointActive = false;
    Ref<GameObject> activateEffect;  // shown after use
    Ref<GameObject> HeroPlaceholder;
    Ref<GameObject> AllyPlaceholder;
    std::string checkpointText;
    GUIStyle style;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<ParticleSystem>> particles;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnGUI() override;

    void ActivateCheckpoint();
    /// After the scene saved here: the lights fade over 0.5 seconds and go off with the effects 3 seconds later.
    void DeactivateCheckpoint();
    /// The hero starts the scene here: used already.
    void DeactivateCheckpointImmediate();
    /// Sets every light's intensity (the fade's step).
    void ChangeLightIntensity(float intensity);

private:
    Routine DeactivateObjectsLater(float seconds);
};

}  // namespace kvl
