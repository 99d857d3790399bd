#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// One wanted-level star: exactly one of its three looks is shown after any call.
class AlertStar : public Behaviour {
public:
    Ref<GameObject> ImgActive;
    Ref<GameObject> ImgEmpty;
    Ref<GameObject> ImgInactive;

    /// Filled while guards are in range; pulses to 1.2.
    void SetActive();
    /// Filled while no guard is in range; pulses to 1.15.
    void SetInactive();
    /// Not reached; no movement.
    void SetEmpty();

    void Awake() override;

private:
    void Show(GameObject* shown);
    static void Pulse(GameObject* image, float peak);
};

}  // namespace kvl
