/*
 * Steps pooled tween records once a frame and writes their values through setters, running
 * callbacks on the way. AfterUpdate walks the scaled and then the unscaled list, and Advance takes
 * each top-level record through delay, start, value, update and completion. A sequence is a record
 * too: it has no value of its own but turns its elapsed time into steps for its members, which go
 * back through Advance. Since callbacks can create, move or kill tweens in the middle of a walk,
 * ending a tween only clears alive, and leaving a list only writes a tombstone. Compact does the
 * real removal once both walks are over, and Free raises the generation so that old handles no
 * longer match.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace kvl {

namespace {

// Frame times are sums of float steps: a tween counts as having reached a time within this margin, so
// that a 0.3 s tween at 30 frames a second completes in its 9th step and not a step later.
constexpr double kTimeEpsilon = 1e-5;
// Marks a list entry whose tween has moved elsewhere. Entries are not erased on the spot because a
// walk by index may be under way and would skip a neighbour.
constexpr std::uint32_t kTombstone = std::numeric_limits<std::uint32_t>::max();
constexpr double kPi = 3.14159265358979323846;

TweenManager* instance = nullptr;

// Brings an angle into -180 to 180. One correction is enough because fmod already leaves less than
// a full turn: 270 becomes -90, -270 becomes 90, and exactly 180 stays 180.
float WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
}

}  // namespace

// The shared liveness is kept beside the raw pointer so that TargetGone can tell whether the
// target still exists without touching it. A null target clears every field, and hasTarget then
// tells "never had one" from "had one that is gone".
void AssignTweenTarget(TweenRecord& record, Object* target) {
    record.target = target;
    record.hasTarget = target != nullptr;
    record.liveness = target ? target->liveness() : nullptr;
    record.targetObject = nullptr;
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        record.targetObject = object;
    } else if (auto* component = dynamic_cast<Component*>(target); component && component->attached()) {
        record.targetObject = &component->gameObject();
    }
}

KVL2_ENGINE_MODULE(TweenManager)

TweenManager::TweenManager() {
    // The newest manager becomes the one Instance returns; the destructor clears the pointer only
    // if it still names itself, so a later manager stays reachable.
    instance = this;
    Tween::defaultEase = Ease::OutQuad;
    // Unloading a scene kills its tweens: those on its objects are already dropped as their targets are
    // gone, the ones without a target made while it was active go here.
    sceneUnloaded_ = SceneManager::sceneUnloaded.Subscribe([this](Scene& scene) { KillScene(scene); });
}

TweenManager::~TweenManager() {
    // The subscribed lambda holds this, so it has to go before the manager does.
    sceneUnloaded_.Unsubscribe();
    if (instance == this) instance = nullptr;
}

TweenManager* TweenManager::Instance() { return instance; }

// ---- creation and lookup ----

TweenHandle TweenManager::Create(TweenKind kind, Object* target, float duration) {
    // A freed slot is reused before the pool grows. Records sit behind unique_ptr, so a
    // TweenRecord reference held during a callback stays valid even if records_ grows there.
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records_.size());
        records_.push_back(std::make_unique<TweenRecord>());
    }
    TweenRecord& r = *records_[index];
    r.inUse = true;
    r.alive = true;
    r.kind = kind;
    // A negative, infinite or NaN duration becomes 0, which makes the tween finish in its first
    // step after the delay.
    r.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    r.ease = kind == TweenKind::Sequence ? Ease::Linear : Tween::defaultEase;
    AssignTweenTarget(r, target);
    // The scene is noted at creation because a tween without a target has nothing else to tie it
    // to a scene; KillScene compares this handle.
    r.sceneHandle = Engine::HasCurrent() ? Engine::Current().activeScene().handle() : 0;
    scaled_.push_back(index);
    return TweenHandle(index, r.generation);
}

TweenRecord* TweenManager::Find(const TweenHandle& handle) {
    // Generation 0 is the default handle. A record that has been killed but not yet compacted is
    // also reported as gone, because alive is tested along with the generation.
    if (handle.generation_ == 0 || handle.index_ >= records_.size()) return nullptr;
    TweenRecord& r = *records_[handle.index_];
    return (r.inUse && r.alive && r.generation == handle.generation_) ? &r : nullptr;
}

// ---- the step ----

void TweenManager::AfterUpdate(float deltaTime) {
    // At time scale 0 scaled tweens hold still; unscaled ones (window transitions) go on.
    if (deltaTime > 0) StepList(scaled_, false, deltaTime);
    float unscaledDelta = Time::unscaledDeltaTime();
    if (unscaledDelta > 0) StepList(unscaled_, true, unscaledDelta);
    // Both lists are compacted only after both walks, so no record is freed or reused while a step
    // still holds a reference to it.
    Compact(scaled_, false);
    Compact(unscaled_, true);
}

void TweenManager::StepList(std::vector<std::uint32_t>& list, bool unscaled, double deltaTime) {
    // Tweens made by callbacks during this step join the list's end and start with the next step.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t index = list[i];
        if (index == kTombstone) continue;
        TweenRecord& r = *records_[index];
        // The tests on parent and unscaled matter as well as the tombstone: a sequence member is
        // stepped by its sequence alone, and a tween is stepped only on the clock it is set to.
        if (!r.alive || r.parent >= 0 || r.paused || r.unscaled != unscaled) continue;
        Advance(r, deltaTime);
    }
}

// Moves one record on by deltaTime, for top-level tweens and sequence members alike. User code can
// kill the tween at several points, so alive is checked again after each of them before the record
// is used further.
void TweenManager::Advance(TweenRecord& r, double deltaTime) {
    if (!r.alive || r.done) return;
    if (TargetGone(r)) {
        Drop(r);
        return;
    }
    if (r.delayLeft > 0) {
        r.delayLeft -= deltaTime;
        if (r.delayLeft > kTimeEpsilon) return;
        // Time left over from the delay goes into the tween itself: with 0.1 s of delay left and a
        // 0.3 s step, the tween starts and moves 0.2 s in the same step.
        deltaTime = std::max(0.0, -r.delayLeft);
        r.delayLeft = 0;
    }
    if (!r.started) {
        r.started = true;
        Begin(r);
        if (!Invoke(r, r.onStart)) return;
    }
    const double previous = r.elapsed;
    const double full = r.FullDuration();
    r.elapsed += deltaTime;
    const bool finished = full >= 0 && r.elapsed >= full - kTimeEpsilon;
    // Clamped to the exact full length, so that overshoot never reaches the value and ApplyValue
    // takes its end branch. An endless tween has a negative full length and never gets here.
    if (finished) r.elapsed = full;
    Apply(r, previous);
    if (!r.alive) return;
    if (!Invoke(r, r.onUpdate)) return;
    if (!finished || r.done) return;
    // Set before onComplete runs, so that a Complete call from inside the callback returns at once
    // and the callback is not run twice.
    r.done = true;
    if (!Invoke(r, r.onComplete)) return;
    // A sequence's members stay until the sequence goes, so that its loops can play them again.
    if (r.parent < 0) Kill(r, false);
}

// Fixes start, end and change once, at the first step after the delay. ResetItems leaves started
// set, so a member replayed by a looping sequence keeps these values and does not read its
// property again.
void TweenManager::Begin(TweenRecord& r) {
    if (r.kind == TweenKind::Sequence || r.kind == TweenKind::Callback) return;
    if (!r.fixedStart) r.start = r.get ? r.get() : Vector4{};
    r.end = r.relative ? r.start + r.given : r.given;
    r.change = r.end - r.start;
    if (r.kind == TweenKind::Euler && !r.relative) {
        // The shortest way round on each axis, as a player expects a turn to go.
        r.change = Vector4(WrapAngle(r.change.x), WrapAngle(r.change.y), WrapAngle(r.change.z), 0);
        // The end is moved to match the shortened change. From 350 to 10 the raw change is -340,
        // which wraps to 20, so the end becomes 370 and the turn runs forwards through 360.
        r.end = r.start + r.change;
    }
    if (r.kind == TweenKind::Shake) {
        // The offsets are drawn once, so a shake looks the same whatever the frame length.
        int segments = std::max(2, static_cast<int>(std::lround(r.vibrato * double{r.duration})));
        // The first and last points stay zero, so the shake begins and ends on the start value.
        // With vibrato 10 and 0.5 s there are 5 segments and 6 points, and the first offset is
        // scaled by 0.8.
        r.points.assign(static_cast<std::size_t>(segments) + 1, Vector4{});
        for (int k = 1; k < segments; ++k) {
            float decay = 1.0f - static_cast<float>(k) / segments;
            Vector4 direction;
            // Without randomness the offsets just alternate in sign, on all three axes together.
            if (r.shape <= 0) {
                float sign = (k % 2) ? 1.0f : -1.0f;
                direction = Vector4(sign, sign, sign, 0);
            } else {
                direction =
                    Vector4(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0);
            }
            r.points[static_cast<std::size_t>(k)] =
                Vector4(direction.x * r.strength.x, direction.y * r.strength.y, direction.z * r.strength.z, 0) * decay;
        }
    }
}

void TweenManager::Apply(TweenRecord& r, double previous) {
    switch (r.kind) {
        case TweenKind::Sequence:
            StepSequence(r, previous, r.elapsed);
            break;
        case TweenKind::Callback:
            break;
        default:
            ApplyValue(r);
            break;
    }
}

// Works out the loop and the position within it from elapsed alone, then writes the value. Nothing
// is accumulated from step to step, so the result doesn't depend on frame lengths.
void TweenManager::ApplyValue(TweenRecord& r) {
    const double d = r.duration;
    const double full = r.FullDuration();
    int loop;
    double position;
    // The end is handled apart because the division would give one loop too many: 2 s into two
    // loops of 1 s yields loop 2 at position 0, while the value wanted is loop 1 at position 1.
    if (d <= 0 || (full >= 0 && r.elapsed >= full)) {
        loop = std::max(r.loops, 1) - 1;
        position = 1;
    } else {
        loop = static_cast<int>(std::floor(r.elapsed / d));
        position = (r.elapsed - loop * d) / d;
    }
    float t = static_cast<float>(std::clamp(position, 0.0, 1.0));
    // Odd loops run backwards by mirroring t before the ease is applied. Two Yoyo loops therefore
    // finish with t at 0, back on the start value.
    if (r.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;

    Vector4 value;
    switch (r.kind) {
        case TweenKind::Punch: {
            // The sine makes vibrato half swings over the duration while 1 - t damps them. With
            // vibrato 10 the first peak, near t = 0.05, reaches about 0.95 of the strength; swings
            // to the other side are scaled by shape, so a shape of 0 removes them.
            float swing = t >= 1 ? 0.0f : static_cast<float>(std::sin(kPi * r.vibrato * t) * (1.0 - t));
            if (swing < 0) swing *= r.shape;
            value = r.start + r.strength * swing;
            break;
        }
        case TweenKind::Shake: {
            if (t >= 1 || r.points.size() < 2) {
                value = r.start;
                break;
            }
            // With 6 points and t = 0.5 the segment is 2.5, halfway between points 2 and 3. Since
            // t is below 1 here, k + 1 stays inside the list.
            double segment = t * double(r.points.size() - 1);
            auto k = static_cast<std::size_t>(segment);
            float fraction = static_cast<float>(segment - double(k));
            value = r.start + Vector4::LerpUnclamped(r.points[k], r.points[k + 1], fraction);
            break;
        }
        default: {
            float eased = EaseFunction::Evaluate(r.ease, t);
            Vector4 base = r.start, top = r.end;
            if (r.loopType == LoopType::Incremental && loop > 0) {
                // Each loop starts where the one before ended: from 0 with a change of 10, loop 2
                // runs from 20 to 30.
                base = r.start + r.change * static_cast<float>(loop);
                top = base + r.change;
            }
            // The ends are exact, not start + change × 1.
            value = eased == 1.0f ? top : eased == 0.0f ? base : base + r.change * eased;
            break;
        }
    }
    // A callback of this step may have destroyed the target: safe mode drops the tween instead.
    if (TargetGone(r)) {
        Drop(r);
        return;
    }
    if (r.set) Engine::Guard(r.hasTarget ? r.target : nullptr, [&] { r.set(value); });
}

void TweenManager::StepSequence(TweenRecord& r, double previous, double now) {
    const double d = r.duration;
    const double full = r.FullDuration();
    // A sequence without length plays everything in it at once; the divisions by d below need a
    // real length.
    if (d <= kTimeEpsilon) {
        StepItems(r, 0, 0, true);
        return;
    }
    double from = previous;
    while (r.alive) {
        int loop = static_cast<int>(std::floor(from / d));
        // Standing exactly on the end would otherwise count as a loop past the last one and reset
        // the members again.
        if (full >= 0) loop = std::min(loop, r.loops - 1);
        if (loop > r.sequenceLoop) {
            ResetItems(r);
            r.sequenceLoop = loop;
        }
        const double loopStart = loop * d, loopEnd = loopStart + d;
        const bool ending = now >= loopEnd - kTimeEpsilon;
        StepItems(r, from - loopStart, std::min(now, loopEnd) - loopStart, ending);
        if (now <= loopEnd + kTimeEpsilon || (full >= 0 && loop >= r.loops - 1)) break;
        from = loopEnd;
    }
}

// Plays the part of one loop between from and to, both measured from the loop's start. When ending
// is set, whatever has not finished is driven to its end, so rounding can't leave a member short
// of its last value.
void TweenManager::StepItems(TweenRecord& r, double from, double to, bool ending) {
    // By index: a callback may add to the sequence (the new item waits for the next step).
    const std::size_t count = r.items.size();
    for (std::size_t i = 0; i < count && r.alive; ++i) {
        SequenceItem& item = r.items[i];
        if (item.generation == 0) {
            if (item.fired || !(ending || to >= item.at - kTimeEpsilon)) continue;
            item.fired = true;
            // Copied because the callback may add to the sequence, which can reallocate items and
            // destroy the function while it runs.
            std::function<void()> callback = item.callback;
            if (callback) Engine::Guard(nullptr, callback);
            continue;
        }
        TweenRecord& member = *records_[item.index];
        if (member.generation != item.generation || !member.alive || member.done) continue;
        const double localTo = to - item.at;
        if (!ending && localTo < -kTimeEpsilon) continue;
        const double localFrom = std::max(from - item.at, 0.0);
        // Only the overlap of the step with the member counts: for a member at 0.5, a step from
        // 0.4 to 0.6 passes on 0.1 s. On ending, the extra second overshoots on purpose and
        // Advance clamps it.
        const double delta = ending ? item.length + 1.0 : std::max(std::min(localTo, item.length) - localFrom, 0.0);
        Advance(member, delta);
    }
}

// Rewinds the members for another loop, going down into nested sequences. Members killed on their
// own stay out, and since done is cleared, each remaining one completes again in every loop.
void TweenManager::ResetItems(TweenRecord& r) {
    for (SequenceItem& item : r.items) {
        item.fired = false;
        if (item.generation == 0) continue;
        TweenRecord& member = *records_[item.index];
        if (member.generation != item.generation || !member.alive) continue;
        member.done = false;
        member.elapsed = 0;
        member.delayLeft = member.delay;
        if (member.kind == TweenKind::Sequence) {
            ResetItems(member);
            member.sequenceLoop = 0;
        }
    }
}

// ---- ending ----

bool TweenManager::Invoke(TweenRecord& r, std::function<void()>& slot) {
    if (slot) {
        // Moved out while it runs, so that the callback may replace its own slot.
        std::function<void()> callback = std::move(slot);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly; the
        // test below relies on it to see whether the callback set a new one.
        slot = nullptr;
        Engine::Guard(r.hasTarget && !TargetGone(r) ? r.target : nullptr, callback);
        if (!slot && r.inUse) slot = std::move(callback);
    }
    // False tells the caller that the tween was killed in the meantime and that it must stop
    // working on the record.
    return r.alive;
}

void TweenManager::Kill(TweenRecord& r, bool complete) {
    if (!r.alive) return;
    if (complete && !r.done) {
        Complete(r);
        return;
    }
    // Cleared before onKill runs, so a second Kill from inside that callback returns at once. The
    // record itself stays in its list until Compact.
    r.alive = false;
    for (SequenceItem& item : r.items) {
        if (item.generation == 0) continue;
        TweenRecord& member = *records_[item.index];
        if (member.generation == item.generation) member.alive = false;
    }
    Invoke(r, r.onKill);
}

void TweenManager::Complete(TweenRecord& r) {
    if (!r.alive || r.done) return;
    if (TargetGone(r)) {
        Drop(r);
        return;
    }
    // The loop count is made finite so that FullDuration has an end to jump to: 2.5 s into loops
    // of 1 s gives 3 loops.
    if (r.loops < 0) {
        // An endless tween completes at the end of the loop it is in.
        r.loops = r.duration > 0 ? static_cast<int>(std::floor(r.elapsed / r.duration)) + 1 : 1;
    }
    double remaining = r.delayLeft + (r.FullDuration() - r.elapsed) + 1.0;
    // Completion is an ordinary, oversized step, so a tween still waiting reads its start value
    // and runs onStart first. With 0.5 s of delay and 2 s of length the step is 3.5 s; Advance
    // clamps the excess.
    Advance(r, std::max(remaining, 1.0));
}

// Ends a tween whose target is gone. Unlike Kill it runs no callback.
void TweenManager::Drop(TweenRecord& r) {
    r.alive = false;
    for (SequenceItem& item : r.items) {
        if (item.generation == 0) continue;
        TweenRecord& member = *records_[item.index];
        if (member.generation == item.generation) member.alive = false;
    }
}

bool TweenManager::TargetGone(const TweenRecord& r) const { return r.hasTarget && !(r.liveness && r.liveness->alive); }

void TweenManager::Compact(std::vector<std::uint32_t>& list, bool unscaled) {
    std::size_t kept = 0;
    for (std::uint32_t index : list) {
        if (index == kTombstone) continue;
        TweenRecord& r = *records_[index];
        // Members and tweens that changed clock only leave this list; they are not freed here. A
        // member's record is freed along with its sequence, through Free.
        if (r.parent >= 0 || r.unscaled != unscaled) continue;
        if (!r.alive) {
            Free(index);
            continue;
        }
        list[kept++] = index;
    }
    list.resize(kept);
}

void TweenManager::Free(std::uint32_t index) {
    TweenRecord& r = *records_[index];
    if (!r.inUse) return;
    for (SequenceItem& item : r.items) {
        if (item.generation == 0) continue;
        TweenRecord& member = *records_[item.index];
        if (member.generation == item.generation && member.parent == static_cast<int>(index)) Free(item.index);
    }
    // Vectors keep their capacity, so a reused record allocates nothing for them.
    std::vector<Vector4> points = std::move(r.points);
    std::vector<SequenceItem> items = std::move(r.items);
    points.clear();
    items.clear();
    // Raising the generation is what makes old handles inert. Zero is skipped on overflow because
    // it stands for "no tween".
    std::uint32_t generation = r.generation + 1;
    r = TweenRecord{};
    r.generation = generation == 0 ? 1 : generation;
    r.points = std::move(points);
    r.items = std::move(items);
    free_.push_back(index);
}

// ---- lists ----

void TweenManager::SetUnscaled(TweenRecord& r, std::uint32_t index, bool unscaled) {
    if (r.unscaled == unscaled) return;
    if (r.parent < 0) {
        auto& from = r.unscaled ? unscaled_ : scaled_;
        // Searched from the back, where a newly made tween stands. Sequence members are in neither
        // list, so for them only the flag changes.
        for (auto it = from.rbegin(); it != from.rend(); ++it) {
            if (*it == index) {
                *it = kTombstone;
                break;
            }
        }
        (unscaled ? unscaled_ : scaled_).push_back(index);
    }
    r.unscaled = unscaled;
}

// Hands a tween over from its list to a sequence, which alone steps it from then on. Both must be
// unstarted, and a tween can have only one parent.
bool TweenManager::Place(const TweenHandle& sequence, const TweenHandle& tween, double at) {
    TweenRecord* s = Find(sequence);
    TweenRecord* m = Find(tween);
    if (!s || s->kind != TweenKind::Sequence) {
        Debug::LogWarning("Only a sequence takes tweens");
        return false;
    }
    if (!m || m == s || m->parent >= 0 || m->started || s->started) {
        Debug::LogWarning("A tween joins a sequence only before either has started, and only once");
        return false;
    }
    auto& list = m->unscaled ? unscaled_ : scaled_;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it == tween.index_) {
            *it = kTombstone;
            break;
        }
    }
    m->parent = static_cast<int>(sequence.index_);
    if (m->loops < 0) m->loops = 1;  // an endless member would hold the sequence for ever
    double length = m->delayLeft + m->FullDuration();
    s->items.push_back(SequenceItem{tween.index_, tween.generation_, at, length, nullptr, false});
    // The sequence grows only if the member ends later than everything so far: at 0.5 with a
    // length of 2, a 1 s sequence becomes 2.5 s, while a 4 s one stays as it is.
    s->duration = static_cast<float>(std::max<double>(s->duration, at + length));
    s->lastStart = at;
    return true;
}

// ---- kills ----

template <typename F>
void TweenManager::ForEachTopLevel(F&& visit) {
    // Only the entries there before the walk: a kill's completion may start new tweens.
    for (auto* list : {&scaled_, &unscaled_}) {
        const std::size_t n = list->size();
        // Walks by index because a callback may append to the list and reallocate it.
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t index = (*list)[i];
            if (index == kTombstone) continue;
            TweenRecord& r = *records_[index];
            if (r.alive && r.parent < 0) visit(r);
        }
    }
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    const auto* object = dynamic_cast<const GameObject*>(&target);
    int count = 0;
    ForEachTopLevel([&](TweenRecord& r) {
        // Tweens with a dead target are passed over, since their stored pointers could equal the
        // address of a newer object.
        if (!r.hasTarget || TargetGone(r)) return;
        if (r.target == &target || (object && r.targetObject == object)) {
            Kill(r, complete);
            ++count;
        }
    });
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    ForEachTopLevel([&](TweenRecord& r) {
        Kill(r, complete);
        ++count;
    });
    return count;
}

int TweenManager::KillScene(const Scene& scene) {
    int count = 0;
    ForEachTopLevel([&](TweenRecord& r) {
        if (TargetGone(r)) {
            Drop(r);
            return;
        }
        // A target's scene is looked up now, not at creation, so an object that has changed scene
        // counts for its present one. A target that is neither a scene object nor an attached
        // component belongs to no scene here, and its tween goes on.
        bool inScene =
            r.hasTarget ? (r.targetObject && r.targetObject->scene() == &scene) : r.sceneHandle == scene.handle();
        if (inScene) {
            Kill(r, false);
            ++count;
        }
    });
    return count;
}

// Counts over the whole pool, so paused and still delayed tweens are included.
int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto& r : records_)
        if (r->inUse && r->alive && r->parent < 0) ++count;
    return count;
}

}  // namespace kvl
