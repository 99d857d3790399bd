#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace kvl {

class AudioSource;
class Light;
class GameObject;
class Transform;

namespace display_env {

/// Moves the stage's model container to the tablet anchor on a 4:3 screen, else to the phone anchor (a
/// missing anchor leaves it where it is), then brightens the stage light at the lowest quality.
void PlaceOnAnchor(Transform* container, Transform* phoneHolder, Transform* tabletHolder, Light* light);
/// Shows the effect object and plays its particles with their children, and the sound when sound is on.
void PlayEffect(GameObject* particles, AudioSource* sound);
/// The model takes the local rotation of the first anchored mount point found on it or below it.
void ApplyMountAnchor(GameObject& model);

}  // namespace display_env

// A stage marker without behaviour.
class EmptyDisplayEnv : public Behaviour {};

}  // namespace kvl
