#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/object/Transform.h"

namespace kvl {

// What a world pose read from a transform depended on: the global pose counter and, for each transform from it
// up its parents, that transform's identity and own change counter. A pose read when the stamp was taken stands
// for as long as the stamp holds, so a caller that reads the same pose every step keeps the result instead of
// walking the parents' matrices again. Longer chains than it records are read again after any change anywhere.
class PoseStamp {
public:
    /// Whether no transform of t's chain has changed since Take(t); false before the first Take.
    bool Holds(const Transform& t) {
        // A copy made with its component (an instantiated object) records another object's chain.
        if (!taken_ || chain_[0].first != t.GetInstanceID()) return false;
        const std::uint64_t global = Transform::globalPoseVersion();
        if (global == global_) return true;
        if (!whole_) return false;
        const Transform* link = &t;
        int i = 0;
        while (i < depth_ && link && link->GetInstanceID() == chain_[static_cast<std::size_t>(i)].first &&
               link->localPoseVersion() == chain_[static_cast<std::size_t>(i)].second) {
            link = link->parent();
            ++i;
        }
        if (i != depth_ || link) return false;
        global_ = global;
        return true;
    }
    /// Records t's chain as it stands now.
    void Take(const Transform& t) {
        global_ = Transform::globalPoseVersion();
        taken_ = true;
        whole_ = true;
        depth_ = 0;
        for (const Transform* link = &t; link; link = link->parent()) {
            if (depth_ == static_cast<int>(chain_.size())) {
                whole_ = false;
                break;
            }
            chain_[static_cast<std::size_t>(depth_++)] = {link->GetInstanceID(), link->localPoseVersion()};
        }
    }
    /// Forgets the stamp: the next Holds is false.
    void Clear() { taken_ = false; }

private:
    std::array<std::pair<std::int64_t, std::uint64_t>, 8> chain_{};  // instance id, local pose counter
    std::uint64_t global_ = 0;
    int depth_ = 0;       // links recorded in chain_
    bool taken_ = false;  // whether a stamp was taken at all
    bool whole_ = false;  // whether chain_ holds the whole chain
};

}  // namespace kvl
