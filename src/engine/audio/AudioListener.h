#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The ears of the scene. The settings are global, as on a device: the master volume, and a pause that
// holds every source (the game pauses sound with its pause screen).
class AudioListener : public Behaviour {
public:
    /// Master loudness from 0 to 1.
    static float volume();
    /// Sets the master loudness (clamped to 0 to 1).
    static void set_volume(float value);
    /// Whether every source is held.
    static bool pause();
    /// Holds or releases every source.
    static void set_pause(bool value);
};

}  // namespace kvl
