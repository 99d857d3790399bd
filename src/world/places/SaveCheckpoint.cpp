/*
 * Runs a save point from entry to shutdown. Awake gathers the lights and particle systems below
 * the object, which the later steps switch on, fade and switch off. While IsCheckpointActive is
 * set, the hero's entry raises CheckpointActivated and the label is drawn; the code that receives
 * the event is expected to call one of the two deactivation methods. Both clear the flag at once
 * and leave the objects themselves to a delayed routine.
 */
#include "world/places/SaveCheckpoint.h"

#include <exception>
#include <string>

#include "characters/hero/HeroController.h"
#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/math/Vector4.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/materials/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/DescribedFields.h"
#include "engine/tween/Tween.h"
#include "world/level/LevelHelperScene.h"
#include "world/places/StationLabel.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SaveCheckpoint);
KVL2_DESCRIBED_FIELDS(SaveCheckpoint, fields) {
    fields.Field("activateEffect", &SaveCheckpoint::activateEffect)
        .Field("HeroPlaceholder", &SaveCheckpoint::HeroPlaceholder)
        .Field("AllyPlaceholder", &SaveCheckpoint::AllyPlaceholder);
}

void SaveCheckpoint::Awake() {
    try {
        checkpointText = ZRes::GetString("gameSaveCheckpoint");
        style = StationLabel::MakeStyle();
        // The search includes inactive children, so lights and effects that start switched off are
        // still found for ActivateCheckpoint.
        for (Light* light : gameObject().GetComponentsInChildren<Light>(true)) lights.emplace_back(light);
        for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
            particles.emplace_back(system);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Checkpoint error: ") + e.what());
    }
    // A separate try block, so that a failed text or light setup does not cost the checkpoint its
    // HUD marker.
    try {
        LevelHelper::CreateHudMarker(gameObject(), ZTConsts::HudMarkerTypes::save_point, "HudGenericMarker", nullptr,
                                     nullptr, "", false, 0, "save_point", "", 1);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void SaveCheckpoint::OnTriggerEnter(Collider& other) {
    // The flag is not cleared here: until a deactivation method runs, another entry raises the
    // event again.
    if (!IsCheckpointActive) return;
    try {
        if (other.gameObject().GetComponent<HeroController>()) CheckpointActivated.Invoke(*this);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Checkpoint trigger error: ") + e.what());
    }
}

void SaveCheckpoint::OnGUI() {
    if (IsCheckpointActive) StationLabel::Draw(transform().position(), checkpointText, style);
}

void SaveCheckpoint::ActivateCheckpoint() {
    try {
        IsCheckpointActive = true;
        // The references are tested one by one, as a light or effect may have been destroyed since
        // Awake.
        for (const auto& light : lights)
            if (light) light->gameObject().SetActive(true);
        for (const auto& system : particles)
            if (system) system->gameObject().SetActive(true);
        if (activateEffect) activateEffect->SetActive(false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Checkpoint error: ") + e.what());
    }
}

void SaveCheckpoint::DeactivateCheckpoint() {
    try {
        IsCheckpointActive = false;
        // The fade starts from a fixed 10, whatever the lights' current intensity, and runs to 0.
        // The tween works on a Vector4, so the value travels in x and the other parts stay 0.
        float value = 10;
        Tween::To(
            this, [value]() mutable { return Vector4(value, 0, 0, 0); },
            [this](Vector4 step) { ChangeLightIntensity(step.x); }, Vector4(0, 0, 0, 0), 0.5f);
        // Without looping, the particles can run out during the 3 seconds before their objects are
        // switched off.
        for (const auto& system : particles)
            if (system) system->main.loop = false;
        if (activateEffect) activateEffect->SetActive(true);
        LevelHelper::DestroyHudMarker(gameObject());
        StartRoutine(DeactivateObjectsLater(3));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error deactivating checkpoint: ") + e.what());
    }
}

void SaveCheckpoint::DeactivateCheckpointImmediate() {
    try {
        IsCheckpointActive = false;
        LevelHelper::DestroyHudMarker(gameObject());
        // No fade here: the short wait only moves the switch-off past the current call.
        StartRoutine(DeactivateObjectsLater(0.01f));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error deactivating checkpoint: ") + e.what());
    }
}

void SaveCheckpoint::ChangeLightIntensity(float intensity) {
    for (const auto& light : lights)
        if (light) light->intensity = intensity;
}

Routine SaveCheckpoint::DeactivateObjectsLater(float seconds) {
    co_await WaitForSeconds{seconds};
    try {
        for (const auto& light : lights)
            if (light) light->gameObject().SetActive(false);
        for (const auto& system : particles)
            if (system) system->gameObject().SetActive(false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error deactivating objetcs: ") + e.what());
    }
}

}  // namespace kvl
