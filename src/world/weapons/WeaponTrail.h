#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/trails/SmoothTrail.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class Animator;
class GameCardEquipment;
class GameObject;
class ParticleSystem;
class SmoothTrail;
struct TrailData;

// The swing trail of a melee weapon: a smooth ribbon played by its own animation, or a particle burst.
class WeaponTrail : public CoroutineBehavior {
public:
    enum class WeaponTrailModes { SmoothTrail = 0, Particles = 1 };

    WeaponTrailModes Mode = WeaponTrailModes::SmoothTrail;
    Ref<ParticleSystem> MainParticle;
    Ref<Animator> anim;
    Ref<SmoothTrail> trail;
    Ref<SmoothTrail> smoke;

    /// Prepares a new trail: its particles wait to be played and its object is deactivated until a swing (the
    /// arguments are not used).
    void Init(GameObject* parent, const std::shared_ptr<GameCardEquipment>& equipment);
    /// Plays the trail once, turned by the direction code, at the height and offset.
    void EmitSingle(float animationLength, const std::string& direction, float positionY, Vector3 offset);
    /// Sets the first two colour keys of the trail data.
    static void ApplyTrailColor(TrailData& data, Color color1, Color color2);
    /// Switches the smooth trail's emission off after the delay.
    Routine StopTrailEmit(float delay);

    /// The local rotation (Euler degrees) of a direction code.
    static Vector3 DirectionAngles(const std::string& direction);
};

}  // namespace kvl
