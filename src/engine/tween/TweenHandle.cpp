/*
 * Applies chained settings and playback controls to the tween a handle refers to. Each call looks
 * the record up afresh through the TweenManager, and does nothing when there is none, so a handle
 * may outlast its tween. Delay, loops and the relative flag can be set just until the tween
 * starts, while ease, target and callbacks can change later. Operations that involve more than a
 * field of the record are passed to the manager.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace kvl {

namespace {

// Null covers both no running engine and a handle the manager doesn't find. A non-null result also
// means that Instance() is non-null, which is why callers use it without a test.
TweenRecord* Live(const TweenHandle& handle) {
    TweenManager* manager = TweenManager::Instance();
    return manager ? manager->Find(handle) : nullptr;
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* r = Live(*this)) r->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* r = Live(*this); r && !r->started) {
        // A new delay replaces the old one and restarts the countdown in full; negative values
        // become 0.
        r->delay = seconds > 0 ? seconds : 0;
        r->delayLeft = r->delay;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Live(*this); r && !r->started) {
        // Any negative count is stored as -1 and 0 becomes 1, so the record never holds 0 loops.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (TweenRecord* r = Live(*this); r && !r->started) r->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    // The manager makes this change and needs index_ as well as the record, so don't replace the
    // call with a plain field write.
    if (TweenRecord* r = Live(*this)) TweenManager::Instance()->SetUnscaled(*r, index_, unscaled);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
    // Changes whom the tween belongs to, not what it animates: the getter and setter keep the
    // object they were made with.
    if (TweenRecord* r = Live(*this)) AssignTweenTarget(*r, target);
    return *this;
}

// Each of the four events holds a single callback, so a second call replaces the first.
TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (TweenRecord* r = Live(*this)) r->onStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Live(*this)) r->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Live(*this)) r->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (TweenRecord* r = Live(*this)) r->onKill = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenRecord* r = Live(*this)) TweenManager::Instance()->Kill(*r, complete);
}

void TweenHandle::Complete() {
    if (TweenRecord* r = Live(*this)) TweenManager::Instance()->Complete(*r);
}

void TweenHandle::Pause() {
    if (TweenRecord* r = Live(*this)) r->paused = true;
}

void TweenHandle::Play() {
    if (TweenRecord* r = Live(*this)) r->paused = false;
}

bool TweenHandle::IsActive() const {
    TweenRecord* r = Live(*this);
    // A finished record can still be found, so done is tested as well. A paused tween is active
    // but not playing.
    return r && !r->done;
}

bool TweenHandle::IsPlaying() const {
    TweenRecord* r = Live(*this);
    return r && !r->done && !r->paused;
}

// Append, Join and Insert differ just in the position they pass. In a sequence of length 2 whose
// lastStart is 1.5, Append uses 2, Join uses 1.5 and Insert(-1) uses 0.
TweenHandle& TweenHandle::Append(TweenHandle tween) {
    if (TweenRecord* r = Live(*this)) TweenManager::Instance()->Place(*this, tween, r->duration);
    return *this;
}

TweenHandle& TweenHandle::Join(TweenHandle tween) {
    if (TweenRecord* r = Live(*this)) TweenManager::Instance()->Place(*this, tween, r->lastStart);
    return *this;
}

TweenHandle& TweenHandle::Insert(float atPosition, TweenHandle tween) {
    if (Live(*this)) TweenManager::Instance()->Place(*this, tween, atPosition > 0 ? atPosition : 0);
    return *this;
}

// Adds length but no item: after 0.5 on a length of 2, the next Append goes to 2.5. lastStart
// stays, so Join still lines up with the tween before the gap.
TweenHandle& TweenHandle::AppendInterval(float seconds) {
    if (TweenRecord* r = Live(*this); r && r->kind == TweenKind::Sequence && !r->started && seconds > 0)
        r->duration += seconds;
    return *this;
}

// The item records the current length and adds none, so a tween appended next starts at the same
// moment as the callback.
TweenHandle& TweenHandle::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* r = Live(*this); r && r->kind == TweenKind::Sequence && !r->started)
        r->items.push_back(SequenceItem{0, 0, r->duration, 0, std::move(callback), false});
    return *this;
}

}  // namespace kvl
