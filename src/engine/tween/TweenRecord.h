#pragma once

// Internal to the tween module: the pooled state of one tween, shared by TweenManager and TweenHandle.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/object/Object.h"
#include "engine/tween/TweenHandle.h"

namespace kvl {

class GameObject;

/// How a tween turns its progress into a value.
enum class TweenKind {
    Value,     // start + change × eased progress, per component
    Euler,     // Euler angles along the shortest way, written as a rotation
    Punch,     // a damped swing around the start value, ending on it
    Shake,     // random offsets that die down, ending on the start value
    Sequence,  // drives the tweens and callbacks placed in it
    Callback,  // only waits (delays and intervals)
};

/// One tween or callback placed in a sequence.
struct SequenceItem {
    std::uint32_t index = 0;       // the tween's record (when generation is not 0)
    std::uint32_t generation = 0;  // 0: a callback
    double at = 0;                 // start within the sequence
    double length = 0;             // delay and every loop of the tween
    std::function<void()> callback;
    bool fired = false;
};

struct TweenRecord {
    std::uint32_t generation = 1;
    bool inUse = false;
    bool alive = false;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool done = false;
    bool relative = false;
    bool fixedStart = false;  // the start value was given, not read
    bool hasTarget = false;
    int parent = -1;  // the sequence driving this tween, or -1
    TweenKind kind = TweenKind::Value;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float duration = 0;
    double delayLeft = 0;
    double elapsed = 0;
    Vector4 start, end, change, given;
    Vector4 strength;
    float delay = 0;
    int sequenceLoop = 0;  // the loop a sequence's members stand in
    int vibrato = 10;
    float shape = 1;  // punch elasticity or shake randomness
    std::vector<Vector4> points;
    Object* target = nullptr;
    GameObject* targetObject = nullptr;  // the target's object (itself for an object)
    std::shared_ptr<ObjectLiveness> liveness;
    int sceneHandle = 0;
    TweenGetter get;
    TweenSetter set;
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    std::vector<SequenceItem> items;
    double lastStart = 0;

    /// Seconds of every loop after the delay; negative for endless loops.
    double FullDuration() const { return loops < 0 ? -1.0 : double{duration} * loops; }
};

/// Points a record at its target (null: none), noting the target's object for kills by object.
void AssignTweenTarget(TweenRecord& record, Object* target);

}  // namespace kvl
