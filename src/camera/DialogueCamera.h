#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// One camera of a task's dialogue, cut to when a line names its id. A stand-in until the camera rig lands.
class DialogueCamera : public Behaviour {
public:
    int CameraId = 0;
    bool IsInitialized = false;  // the location has set its far clip and effects
};

}  // namespace kvl
