#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace kvl {

/// A call at a time of a clip: HandleMessage(functionName, parameter) on the animated object.
struct AnimationEvent {
    float time = 0;            // seconds into the clip
    std::string functionName;  // the message name
    std::any parameter;        // empty, an int, a float or a std::string
};

/// The motion a clip gives its object's root while it plays.
struct ClipRootMotion {
    Vector3 velocity;   // metres a second, in the object's local frame
    float yawRate = 0;  // degrees a second about the up axis
};

// A clip of animation as the logic sees it: a length, whether it loops, timed events and root motion.
// Nothing is posed. Described as {"kind": "AnimationClip", "length", "loop", "events": [{time, function,
// value}], "rootMotion": {velocity, yawRate}}; in an AnimationClipTable a member is a length or such an
// object.
class AnimationClip : public Asset {
public:
    static constexpr const char* Kind = "AnimationClip";

    AnimationClip() = default;
    /// A clip of a name and length.
    AnimationClip(std::string clipName, float clipLength, bool looping = false);

    /// Seconds the clip lasts.
    float length = 0;
    /// Whether the clip starts again at its end.
    bool isLooping = false;
    /// The events in time order.
    std::vector<AnimationEvent> events;
    /// The root's motion while the clip plays.
    ClipRootMotion rootMotion;

    /// Whether the clip moves its root.
    bool hasRootMotion() const { return rootMotion.velocity != Vector3::zero || rootMotion.yawRate != 0; }
    /// Adds an event, keeping them in time order.
    void AddEvent(AnimationEvent event);
};

}  // namespace kvl
