/*
 * Plays a weapon's swing trail. Init leaves the object inactive, and each EmitSingle places and
 * turns it, activates it and starts either the animator or the particles, depending on Mode.
 * StopTrailEmit is a separate coroutine that acts on the smooth trail alone.
 */
#include "world/weapons/WeaponTrail.h"

#include <exception>
#include <map>

#include "core/helpers/LogHelper.h"
#include "engine/animation/Animator.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/trails/SmoothTrail.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WeaponTrail);

KVL2_DESCRIBED_FIELDS(WeaponTrail, fields) {
    using Modes = WeaponTrail::WeaponTrailModes;
    // Pairs each mode with its name; a new enum value needs a row here to be described.
    static const std::pair<std::string_view, Modes> modes[] = {{"SmoothTrail", Modes::SmoothTrail},
                                                               {"Particles", Modes::Particles}};
    fields.Enum("Mode", &WeaponTrail::Mode, modes)
        .Field("MainParticle", &WeaponTrail::MainParticle)
        .Field("anim", &WeaponTrail::anim)
        .Field("trail", &WeaponTrail::trail)
        .Field("smoke", &WeaponTrail::smoke);
}

Vector3 WeaponTrail::DirectionAngles(const std::string& direction) {
    static const std::map<std::string, Vector3, std::less<>> angles = {
        {"LR_UD", {216, 60, 0}},  {"LR_UD2", {200, 60, 0}},   {"LR_DU2", {170, 60, -10}}, {"LR", {180, 45, 0}},
        {"LR2", {180, 45, -12}},  {"RL_UD", {-35, 135, 0}},   {"UD_R", {-30, 145, -30}},  {"UD_L", {250, 60, 0}},
        {"UD_L2", {-105, 60, 0}}, {"UD_R2", {-10, 180, -75}}, {"DU", {49, 40, 295}},      {"UD", {-30, 170, -80}},
        {"RL_UD2", {-20, 100, 0}}};
    auto it = angles.find(direction);
    // The match is exact and case-sensitive; an unknown code gets this default turn instead of an
    // error.
    return it != angles.end() ? it->second : Vector3(0, 135, 0);
}

void WeaponTrail::Init(GameObject*, const std::shared_ptr<GameCardEquipment>&) {
    // The argument true takes in inactive children, so particles that are switched off are
    // prepared too.
    for (ParticleSystem* particles : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        particles->main.loop = false;
        particles->main.playOnAwake = false;
    }
    gameObject().SetActive(false);
}

void WeaponTrail::EmitSingle(float animationLength, const std::string& direction, float positionY, Vector3 offset) {
    try {
        // An offset of (0, 1, 0.5) with positionY 0.3 ends at (0, 1.3, 0.3).
        transform().set_localPosition(Vector3(offset.x, offset.y + positionY, offset.z - 0.2f));
        transform().set_localRotation(Quaternion::Euler(DirectionAngles(direction)));
        // Must come before the play calls, since Init left the object inactive.
        gameObject().SetActive(true);
        if (Mode == WeaponTrailModes::SmoothTrail) {
            if (anim) {
                // The 0.15 factors cancel, leaving 1 / animationLength: a 0.5 s swing plays at
                // speed 2, a 2 s swing at 0.5. The length must be above zero.
                anim->set_speed(0.15f / (animationLength * 0.15f));
                anim->Play("SwordSwing");
            }
        } else if (MainParticle) {
            MainParticle->Play(true);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error trail:") + e.what());
    }
}

void WeaponTrail::ApplyTrailColor(TrailData& data, Color color1, Color color2) {
    auto& keys = data.colorOverLife.colorKeys;
    // Edits the caller's data in place and adds no keys: with a single key, color1 is applied and
    // color2 is ignored.
    if (!keys.empty()) keys[0].color = color1;
    if (keys.size() > 1) keys[1].color = color2;
}

Routine WeaponTrail::StopTrailEmit(float delay) {
    co_await WaitForSeconds{delay};
    // Checked after the wait, as the trail may be gone by then.
    if (trail) trail->emit = false;
}

}  // namespace kvl
