#pragma once

namespace kvl {

// The orbit input of one frame, handed whole to the free-form part. Yaw and pitch are degrees for this
// frame: the touch axes are read as they are, so the turn per frame does not follow the frame length.
struct KVCameraInputFreeForm {
    bool inputFreeLook = false;  // the player is turning the view
    float mouseX = 0;            // yaw, degrees
    float mouseY = 0;            // pitch, degrees
    float mouseWheel = 0;
    bool middleMouseButtonPressed = false;
};

}  // namespace kvl
