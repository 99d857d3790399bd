/*
 * Gives one vehicle its sounds by reading a physics controller every frame. OnEnable finds the
 * controller, makes whichever audio sources are not set yet and subscribes to impacts. Update then
 * drives the three looping sources from speed, throttle and tire slip, and ends by comparing wheel
 * loads for bumps. Impacts arrive through the event instead and share the one-shot source with the
 * bumps. OnDisable drops the subscription and stops all four sources.
 */
#include "vehicles/physics/VehicleAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "vehicles/physics/QelVehicleController.h"

namespace kvl::Torvan {

KVL2_REGISTER_COMPONENT(VehicleAudio);

namespace {
// Maps a value linearly onto 0 to 1 and clamps it: Ratio(5, 2, 8) is 0.5. The floor under the span
// avoids a division by zero when both ends are equal, which turns the ramp into a near step.
float Ratio(float value, float from, float to) {
    return std::clamp((value - from) / std::max(1e-3f, to - from), 0.0f, 1.0f);
}

void Silence(AudioSource* source) {
    if (source && source->isPlaying()) source->Stop();
}
}  // namespace

AudioSource& VehicleAudio::MakeSource(const std::string& clip, bool loop) {
    auto& source = gameObject().AddComponent<AudioSource>();
    source.set_clip(Resources::Load<AudioClip>(clip));
    source.loop = loop;
    source.playOnAwake = false;
    source.spatialBlend = 1;
    source.set_volume(0);
    return source;
}

void VehicleAudio::OnEnable() {
    if (!target) target = GetComponent<QelVehicleController>();
    if (!engineSource) engineSource = &MakeSource(engineClip, true);
    if (!skidSource) skidSource = &MakeSource(skidClip, true);
    if (!windSource) windSource = &MakeSource(windClip, true);
    if (!oneShotSource) oneShotSource = &MakeSource(impactClip, false);
    // Dropped before the target is looked at, so no old subscription stays when there is no
    // controller now.
    m_impactSubscription.Unsubscribe();
    if (QelVehicleController* controller = target.get()) {
        Ref<VehicleAudio> self(this);
        Ref<QelVehicleController> source(controller);
        // The callback holds Refs and checks them on each call instead of using a raw this. An
        // impact counts only while the subscribed controller is also the current one.
        m_impactSubscription = controller->onImpact.Subscribe([self, source] {
            VehicleAudio* audio = self.get();
            if (audio && audio->enabled() && QelVehicleController::current() == source.get()) audio->PlayImpact();
        });
    }
}

void VehicleAudio::OnDisable() {
    m_impactSubscription.Unsubscribe();
    Silence(engineSource.get());
    Silence(skidSource.get());
    Silence(windSource.get());
    Silence(oneShotSource.get());
}

void VehicleAudio::OnDestroy() { m_impactSubscription.Unsubscribe(); }

void VehicleAudio::PlayImpact() {
    QelVehicleController* controller = target.get();
    AudioSource* source = oneShotSource.get();
    if (!controller || !source) return;
    // An impact at 7.5 has strength 0.5; if it is not a hard one it plays at 0.25. From 15 upwards
    // the strength stays 1.
    const float strength = Ratio(controller->localImpactVelocity().magnitude(), 0, 15);
    source->PlayOneShot(Resources::Load<AudioClip>(impactClip),
                        controller->isHardImpact() ? strength : strength * 0.5f);
    ++impactsPlayed;
}

void VehicleAudio::Update() {
    QelVehicleController* controller = target.get();
    // Only the loops are stopped here; a one-shot already sounding may ring out.
    if (!controller || !controller->enabled()) {
        Silence(engineSource.get());
        Silence(skidSource.get());
        Silence(windSource.get());
        return;
    }
    const float speed = std::fabs(controller->speed());
    // Forward and reverse have their own top speeds, so the pitch reaches its maximum at either
    // limit. With the default pitches, half the top speed gives 0.6 + 1.4 * 0.5 = 1.3.
    const float top = controller->speed() >= 0 ? controller->maxSpeedForward : controller->maxSpeedReverse;
    if (AudioSource* engine = engineSource.get()) {
        engine->pitch = engineIdlePitch + (engineMaxPitch - engineIdlePitch) * Ratio(speed, 0, top);
        // Throttle is negative when reversing, hence the absolute value. Half throttle at the
        // default idle volume gives 0.3 + 0.7 * 0.5 = 0.65.
        engine->set_volume(engineIdleVolume +
                           (1 - engineIdleVolume) * std::clamp(std::fabs(controller->throttleInput), 0.0f, 1.0f));
        if (!engine->isPlaying()) engine->Play();
    }
    // The worst grounded wheel sets the skid volume; with all wheels in the air slip stays 0 and
    // the skid stops.
    float slip = 0;
    for (const WheelData& wd : controller->wheelData())
        if (wd.grounded) slip = std::max(slip, wd.tireSlip.magnitude());
    if (AudioSource* skid = skidSource.get()) {
        const float volume = Ratio(slip, skidMinSlip, skidMaxSlip);
        skid->set_volume(volume);
        if (volume > 0 && !skid->isPlaying()) skid->Play();
        if (volume <= 0) Silence(skid);
    }
    if (AudioSource* wind = windSource.get()) {
        const float volume = Ratio(speed, windMinSpeed, windMaxSpeed);
        wind->set_volume(volume);
        if (volume > 0 && !wind->isPlaying()) wind->Play();
        if (volume <= 0) Silence(wind);
    }
    UpdateWheelBumps(*controller);
}

void VehicleAudio::UpdateWheelBumps(QelVehicleController& controller) {
    const std::vector<WheelData>& wheels = controller.wheelData();
    // Wheels first heard start from their current load: settling on the ground is no bump.
    if (m_audioData.size() != wheels.size()) {
        m_audioData.assign(wheels.size(), WheelAudioData{});
        for (std::size_t i = 0; i < wheels.size(); ++i)
            m_audioData[i].lastDownforce = wheels[i].grounded ? wheels[i].downforce : 0.0f;
        return;
    }
    const float now = Time::time();
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelAudioData& data = m_audioData[i];
        // A wheel in the air counts as unloaded, so landing shows up as a jump from 0 to its full
        // load.
        const float load = wheels[i].grounded ? wheels[i].downforce : 0.0f;
        // With the defaults, a rise from 1000 to 6000 is a jump of 5000: above 2500, so it sounds,
        // at 5000 / 10000 = 0.5.
        if (load - data.lastDownforce > bumpMinDownforce && now - data.lastWheelBumpTime >= bumpInterval) {
            if (AudioSource* source = oneShotSource.get())
                source->PlayOneShot(Resources::Load<AudioClip>(bumpClip),
                                    Ratio(load - data.lastDownforce, 0, 4 * bumpMinDownforce));
            data.lastWheelBumpTime = now;
            ++bumpsPlayed;
        }
        // Stored even when no bump sounded, so a jump is measured between consecutive calls and a
        // slow rise never adds up to a bump.
        data.lastDownforce = load;
    }
}

}  // namespace kvl::Torvan
