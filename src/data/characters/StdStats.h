#pragma once

namespace kvl {

// Four effective attribute values with a flag each telling whether equipment raised it: the hero's current
// attributes, the attributes an equipment card requires, the values on the stat-points screen. Never saved.
class StdStats {
public:
    int Str = 0;
    int Dex = 0;
    int Int = 0;
    int Con = 0;
    bool IsStrIncreased = false;
    bool IsDexIncreased = false;
    bool IsIntIncreased = false;
    bool IsConIncreased = false;
};

}  // namespace kvl
