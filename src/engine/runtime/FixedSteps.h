#pragma once

namespace kvl {

// Where the frame loop stands among the fixed steps of a frame.
class FixedSteps {
public:
    /// Whether the fixed step being run is the frame's last: work whose result is read only after the steps
    /// need be done only in it.
    static bool InLastOfFrame();
};

}  // namespace kvl
