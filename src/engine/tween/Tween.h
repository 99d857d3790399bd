#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Object.h"
#include "engine/tween/EaseFunction.h"
#include "engine/tween/TweenHandle.h"

namespace kvl {

class Scene;
class Transform;

// Makes tweens: each creator takes a target, an end value and a duration and returns a chainable handle.
// A tween runs from the next tween step (after Update) on scaled time unless SetUpdate(true); its start
// value is read at its first step after the delay and its end value is exact when it completes.
//
// Creators for classes outside the core (graphics, canvas groups, rect transforms, audio sources,
// materials) are templates over the accessors they use, so this module depends on none of them. A
// target that is not a scene object is not watched: the caller keeps it alive while the tween runs.
class Tween {
public:
    /// The ease of new tweens (OutQuad; every engine starts with it).
    static Ease defaultEase;

    /// A tween of up to four numbers read by get and written by set, the base of every creator.
    static TweenHandle To(Object* target, TweenGetter get, TweenSetter set, Vector4 end, float duration);

    /// Fades a canvas group (alpha()/set_alpha()) or a graphic (color()/set_color()) to an alpha.
    template <typename T>
    static TweenHandle Fade(T& target, float endAlpha, float duration);
    /// Tweens a graphic's colour (color()/set_color()).
    template <typename T>
    static TweenHandle Color(T& target, kvl::Color end, float duration);
    /// Tweens a colour property of a material (GetColor(name)/SetColor(name, colour)).
    template <typename T>
    static TweenHandle Color(T& material, std::string property, kvl::Color end, float duration);
    /// Tweens the local scale.
    static TweenHandle Scale(Transform& target, Vector3 end, float duration);
    /// Tweens the local scale to the same factor on every axis.
    static TweenHandle Scale(Transform& target, float end, float duration);
    /// Swings the local scale by punch and back, vibrato times, ending on the start scale.
    static TweenHandle PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
    /// Tweens the world position.
    static TweenHandle Move(Transform& target, Vector3 end, float duration);
    /// Moves the world position by an offset.
    static TweenHandle MoveBy(Transform& target, Vector3 offset, float duration);
    /// Tweens the world position's x.
    static TweenHandle MoveX(Transform& target, float end, float duration);
    /// Tweens the world position's y.
    static TweenHandle MoveY(Transform& target, float end, float duration);
    /// Tweens the local position.
    static TweenHandle LocalMove(Transform& target, Vector3 end, float duration);
    /// Tweens the local position's x.
    static TweenHandle LocalMoveX(Transform& target, float end, float duration);
    /// Tweens the local position's y.
    static TweenHandle LocalMoveY(Transform& target, float end, float duration);
    /// Tweens a rect transform's anchored position (anchoredPosition()/set_anchoredPosition()).
    template <typename T>
    static TweenHandle AnchoredMove(T& target, Vector2 end, float duration);
    /// Turns the world rotation to Euler angles along the shortest way.
    static TweenHandle Rotate(Transform& target, Vector3 endEuler, float duration);
    /// Shakes the local rotation by up to strength degrees per axis, dying down and ending where it began.
    /// Random offsets are drawn from the engine's Random when the shake starts.
    static TweenHandle ShakeRotation(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90);
    /// Shakes the local rotation by up to strength degrees on every axis.
    static TweenHandle ShakeRotation(Transform& target, float duration, float strength = 90, int vibrato = 10,
                                     float randomness = 90);
    /// Tweens an audio source's volume (volume()/set_volume()).
    template <typename T>
    static TweenHandle Volume(T& source, float end, float duration);
    /// Tweens a number from one value to another, handing each value to setter.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter);
    /// Calls callback once after seconds.
    static TweenHandle Delay(float seconds, std::function<void()> callback);
    /// An empty sequence to Append, Join and Insert tweens into.
    static TweenHandle Sequence();

    /// Kills the tweens of a target (a scene object's covers its components); returns how many.
    static int Kill(const Object& target, bool complete = false);
    /// Kills every tween; returns how many.
    static int KillAll(bool complete = false);
    /// Kills the tweens of one scene without completing them; returns how many.
    static int KillScene(const Scene& scene);

private:
    template <typename T>
    static Object* Watched(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return nullptr;
        }
    }
    template <typename>
    static constexpr bool kUnsupported = false;
};

template <typename T>
TweenHandle Tween::Fade(T& target, float endAlpha, float duration) {
    T* p = &target;
    if constexpr (requires {
                      p->alpha();
                      p->set_alpha(0.0f);
                  }) {
        return To(
            Watched(p), [p] { return Vector4(p->alpha(), 0, 0, 0); }, [p](const Vector4& v) { p->set_alpha(v.x); },
            Vector4(endAlpha, 0, 0, 0), duration);
    } else if constexpr (requires {
                             p->color();
                             p->set_color(kvl::Color{});
                         }) {
        return To(
            Watched(p), [p] { return Vector4(p->color().a, 0, 0, 0); },
            [p](const Vector4& v) {
                kvl::Color c = p->color();
                c.a = v.x;
                p->set_color(c);
            },
            Vector4(endAlpha, 0, 0, 0), duration);
    } else {
        static_assert(kUnsupported<T>, "Fade needs alpha()/set_alpha() or color()/set_color()");
    }
}

template <typename T>
TweenHandle Tween::Color(T& target, kvl::Color end, float duration) {
    T* p = &target;
    return To(
        Watched(p),
        [p] {
            kvl::Color c = p->color();
            return Vector4(c.r, c.g, c.b, c.a);
        },
        [p](const Vector4& v) { p->set_color(kvl::Color(v.x, v.y, v.z, v.w)); }, Vector4(end.r, end.g, end.b, end.a),
        duration);
}

template <typename T>
TweenHandle Tween::Color(T& material, std::string property, kvl::Color end, float duration) {
    T* p = &material;
    return To(
        Watched(p),
        [p, property] {
            kvl::Color c = p->GetColor(property);
            return Vector4(c.r, c.g, c.b, c.a);
        },
        [p, property](const Vector4& v) { p->SetColor(property, kvl::Color(v.x, v.y, v.z, v.w)); },
        Vector4(end.r, end.g, end.b, end.a), duration);
}

template <typename T>
TweenHandle Tween::AnchoredMove(T& target, Vector2 end, float duration) {
    T* p = &target;
    return To(
        Watched(p),
        [p] {
            Vector2 a = p->anchoredPosition();
            return Vector4(a.x, a.y, 0, 0);
        },
        [p](const Vector4& v) { p->set_anchoredPosition(Vector2(v.x, v.y)); }, Vector4(end.x, end.y, 0, 0), duration);
}

template <typename T>
TweenHandle Tween::Volume(T& source, float end, float duration) {
    T* p = &source;
    return To(
        Watched(p), [p] { return Vector4(p->volume(), 0, 0, 0); }, [p](const Vector4& v) { p->set_volume(v.x); },
        Vector4(end, 0, 0, 0), duration);
}

}  // namespace kvl
