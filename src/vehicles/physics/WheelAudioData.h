#pragma once

namespace kvl::Torvan {

// What a vehicle's audio keeps per wheel between frames.
struct WheelAudioData {
    float lastDownforce = 0;
    float lastWheelBumpTime = 0;
};

}  // namespace kvl::Torvan
