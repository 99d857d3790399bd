#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector4.h"
#include "engine/tween/EaseFunction.h"

namespace kvl {

class Object;

/// How a tween with several loops goes on after each loop.
enum class LoopType {
    Restart,      // back to the start value
    Yoyo,         // backwards to the start value, then forwards again
    Incremental,  // on from where the last loop ended
};

/// Reads the current value of a tweened property (up to four numbers).
using TweenGetter = std::function<Vector4()>;
/// Writes a tweened property.
using TweenSetter = std::function<void(const Vector4&)>;

// A chainable reference to a running tween or sequence. Handles are small values; once the tween has
// completed or been killed the handle is inert: every call does nothing and IsActive is false.
class TweenHandle {
public:
    TweenHandle() = default;

    /// Sets the ease (defaultEase unless set).
    TweenHandle& SetEase(Ease ease);
    /// Waits this many seconds before the first step reads the start value.
    TweenHandle& SetDelay(float seconds);
    /// Plays the tween loops times (-1 forever), each loop going on as type says.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Takes the end value as an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    /// Runs on unscaled time (true) or on scaled time (false, the default).
    TweenHandle& SetUpdate(bool unscaled);
    /// Sets the object the tween belongs to (for Kill by target, safe mode and scene unloads).
    TweenHandle& SetTarget(Object* target);
    /// Called at the first step after the delay, once the start value is read.
    TweenHandle& OnStart(std::function<void()> callback);
    /// Called after every step that moved the tween, the last included.
    TweenHandle& OnUpdate(std::function<void()> callback);
    /// Called once when the last loop ends (or on Complete).
    TweenHandle& OnComplete(std::function<void()> callback);
    /// Called once when the tween goes away, completed or killed.
    TweenHandle& OnKill(std::function<void()> callback);

    /// Stops the tween where it stands (complete: jumps to the end and calls OnComplete first).
    void Kill(bool complete = false);
    /// Jumps to the end value, calls OnComplete and ends the tween.
    void Complete();
    /// Holds the tween where it stands.
    void Pause();
    /// Lets a paused tween go on.
    void Play();
    /// Whether the tween still runs (neither completed nor killed).
    bool IsActive() const;
    /// Whether the tween is active and not paused.
    bool IsPlaying() const;

    // Sequences (handles made by Tween::Sequence).
    /// Adds a tween that starts when everything added so far has ended.
    TweenHandle& Append(TweenHandle tween);
    /// Adds a tween that starts with the tween appended last.
    TweenHandle& Join(TweenHandle tween);
    /// Adds a tween that starts at a time of the sequence.
    TweenHandle& Insert(float atPosition, TweenHandle tween);
    /// Adds a pause at the end of the sequence.
    TweenHandle& AppendInterval(float seconds);
    /// Adds a callback at the end of the sequence.
    TweenHandle& AppendCallback(std::function<void()> callback);

    /// Whether two handles name the same tween.
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }

private:
    friend class TweenManager;
    TweenHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0: no tween
};

}  // namespace kvl
