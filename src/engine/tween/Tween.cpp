/*
 * Creates tweens by filling in records owned by the TweenManager. Each creator ends up in Make,
 * which has the manager create a record and stores the end value, a getter and a setter in it;
 * punches, shakes and Float then look the record up again to add their own settings. Values of
 * every kind travel as a Vector4, and the getters and setters made here for a Transform hold a raw
 * pointer to it. With no manager the creators return an inert handle and the Kill functions return
 * 0.
 */
#include "engine/tween/Tween.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Debug.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace kvl {

Ease Tween::defaultEase = Ease::OutQuad;

namespace {

// Three-part values leave w at 0, and V3 drops it on the way back.
Vector4 V4(Vector3 v) { return Vector4(v.x, v.y, v.z, 0); }
Vector3 V3(const Vector4& v) { return Vector3(v.x, v.y, v.z); }

// A record of a kind, with its end value; an inert handle (and one warning) when no engine runs.
TweenHandle Make(TweenKind kind, Object* target, float duration, Vector4 end, TweenGetter get, TweenSetter set) {
    TweenManager* manager = TweenManager::Instance();
    // Chaining on the empty handle still works, because the TweenHandle methods look for a live
    // record before they touch anything.
    if (!manager) {
        Debug::LogWarning("A tween was made while no engine runs; it does nothing");
        return {};
    }
    TweenHandle handle = manager->Create(kind, target, duration);
    TweenRecord* r = manager->Find(handle);
    // Stored just as passed: for MoveBy it is an offset, marked as relative afterwards.
    r->given = end;
    r->get = std::move(get);
    r->set = std::move(set);
    return handle;
}

// Axis 0 is x and any other value is handled as y.
TweenHandle MovePart(Transform& t, bool local, int axis, float end, float duration) {
    Transform* p = &t;
    Vector4 target(0, 0, 0, 0);
    (axis == 0 ? target.x : target.y) = end;
    return Make(
        TweenKind::Value, p, duration, target,
        [p, local, axis] {
            Vector3 v = local ? p->localPosition() : p->position();
            return Vector4(axis == 0 ? v.x : 0, axis == 1 ? v.y : 0, 0, 0);
        },
        [p, local, axis](const Vector4& v) {
            // The position is read again at each write and one part replaced, so MoveX and MoveY
            // can run together on one transform. With the position at (1, 2, 3), a MoveX value of
            // 5 writes (5, 2, 3).
            Vector3 now = local ? p->localPosition() : p->position();
            (axis == 0 ? now.x : now.y) = axis == 0 ? v.x : v.y;
            if (local) {
                p->set_localPosition(now);
            } else {
                p->set_position(now);
            }
        });
}

}  // namespace

// The target says whom the tween belongs to and may be null; reading and writing go through get
// and set alone.
TweenHandle Tween::To(Object* target, TweenGetter get, TweenSetter set, Vector4 end, float duration) {
    return Make(TweenKind::Value, target, duration, end, std::move(get), std::move(set));
}

TweenHandle Tween::Scale(Transform& target, Vector3 end, float duration) {
    Transform* p = &target;
    return Make(
        TweenKind::Value, p, duration, V4(end), [p] { return V4(p->localScale()); },
        [p](const Vector4& v) { p->set_localScale(V3(v)); });
}

TweenHandle Tween::Scale(Transform& target, float end, float duration) {
    return Scale(target, Vector3(end, end, end), duration);
}

// There is no end value to pass, so a zero vector goes to Make and the swing is kept in strength.
TweenHandle Tween::PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &target;
    TweenHandle h = Make(
        TweenKind::Punch, p, duration, Vector4{}, [p] { return V4(p->localScale()); },
        [p](const Vector4& v) { p->set_localScale(V3(v)); });
    // The handle is inert when no engine runs, so the record is looked up again and may be null.
    if (TweenRecord* r = TweenManager::Instance() ? TweenManager::Instance()->Find(h) : nullptr) {
        r->strength = V4(punch);
        // A vibrato of 0 or less becomes 1, and elasticity is held to [0, 1]: 1.5 is stored as 1.
        r->vibrato = vibrato > 0 ? vibrato : 1;
        r->shape = elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity);
    }
    return h;
}

TweenHandle Tween::Move(Transform& target, Vector3 end, float duration) {
    Transform* p = &target;
    return Make(
        TweenKind::Value, p, duration, V4(end), [p] { return V4(p->position()); },
        [p](const Vector4& v) { p->set_position(V3(v)); });
}

TweenHandle Tween::MoveBy(Transform& target, Vector3 offset, float duration) {
    // Works because the tween hasn't started yet; SetRelative ignores a started one.
    return Move(target, offset, duration).SetRelative(true);
}

TweenHandle Tween::MoveX(Transform& target, float end, float duration) {
    return MovePart(target, false, 0, end, duration);
}
TweenHandle Tween::MoveY(Transform& target, float end, float duration) {
    return MovePart(target, false, 1, end, duration);
}

TweenHandle Tween::LocalMove(Transform& target, Vector3 end, float duration) {
    Transform* p = &target;
    return Make(
        TweenKind::Value, p, duration, V4(end), [p] { return V4(p->localPosition()); },
        [p](const Vector4& v) { p->set_localPosition(V3(v)); });
}

TweenHandle Tween::LocalMoveX(Transform& target, float end, float duration) {
    return MovePart(target, true, 0, end, duration);
}
TweenHandle Tween::LocalMoveY(Transform& target, float end, float duration) {
    return MovePart(target, true, 1, end, duration);
}

// Has a kind of its own because angles wrap: from 350 to 10 degrees the shortest way is 20
// degrees, not 340 back. The setter writes the whole rotation, so two such tweens on one transform
// overwrite each other.
TweenHandle Tween::Rotate(Transform& target, Vector3 endEuler, float duration) {
    Transform* p = &target;
    return Make(
        TweenKind::Euler, p, duration, V4(endEuler), [p] { return V4(p->eulerAngles()); },
        [p](const Vector4& v) { p->set_rotation(Quaternion::Euler(V3(v))); });
}

// Reads and writes the local rotation, whereas Rotate works on the world one.
TweenHandle Tween::ShakeRotation(Transform& target, float duration, Vector3 strength, int vibrato, float randomness) {
    Transform* p = &target;
    TweenHandle h = Make(
        TweenKind::Shake, p, duration, Vector4{}, [p] { return V4(p->localEulerAngles()); },
        [p](const Vector4& v) { p->set_localRotation(Quaternion::Euler(V3(v))); });
    if (TweenRecord* r = TweenManager::Instance() ? TweenManager::Instance()->Find(h) : nullptr) {
        r->strength = V4(strength);
        r->vibrato = vibrato > 0 ? vibrato : 1;
        // The same field holds elasticity for a punch; randomness is stored unclamped.
        r->shape = randomness;
    }
    return h;
}

TweenHandle Tween::ShakeRotation(Transform& target, float duration, float strength, int vibrato, float randomness) {
    // The explicit Vector3 selects the other overload; passing the float on would make this one
    // call itself.
    return ShakeRotation(target, duration, Vector3(strength, strength, strength), vibrato, randomness);
}

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    // No target and no getter: the tween belongs to no object until SetTarget names one, and an
    // empty setter is tolerated.
    TweenHandle h = Make(TweenKind::Value, nullptr, duration, Vector4(to, 0, 0, 0), nullptr,
                         [setter = std::move(setter)](const Vector4& v) {
                             if (setter) setter(v.x);
                         });
    if (TweenRecord* r = TweenManager::Instance() ? TweenManager::Instance()->Find(h) : nullptr) {
        // With no getter to read a start from, the start is stored here and marked as fixed.
        // Float(2, 10, ...) has start.x = 2 and given.x = 10.
        r->start = Vector4(from, 0, 0, 0);
        r->fixedStart = true;
    }
    return h;
}

TweenHandle Tween::Delay(float seconds, std::function<void()> callback) {
    // The wait is the tween's duration, not its delay, and the callback takes the OnComplete slot:
    // calling OnComplete on the returned handle replaces it.
    return Make(TweenKind::Callback, nullptr, seconds, Vector4{}, nullptr, nullptr).OnComplete(std::move(callback));
}

// Begins with length 0; AppendInterval lengthens it, and Append places tweens at its current
// length.
TweenHandle Tween::Sequence() { return Make(TweenKind::Sequence, nullptr, 0, Vector4{}, nullptr, nullptr); }

int Tween::Kill(const Object& target, bool complete) {
    TweenManager* manager = TweenManager::Instance();
    // Without an engine there is nothing to kill, so this returns 0 without the warning that Make
    // logs.
    return manager ? manager->KillTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* manager = TweenManager::Instance();
    return manager ? manager->KillAll(complete) : 0;
}

int Tween::KillScene(const Scene& scene) {
    TweenManager* manager = TweenManager::Instance();
    return manager ? manager->KillScene(scene) : 0;
}

}  // namespace kvl
