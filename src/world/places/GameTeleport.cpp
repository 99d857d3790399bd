/*
 * Runs a teleport that is active exactly when it has a location id. Initialize picks the id, from
 * the object's own data or else from the teleport record in the context, and SetLocationId applies
 * it to the flag, the label and the lights and particles collected in Awake. The trigger and the
 * label then follow the active flag.
 */
#include "world/places/GameTeleport.h"

#include <exception>

#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/materials/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/DescribedFields.h"
#include "rules/locations/TeleportStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "world/places/StationLabel.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameTeleport);
KVL2_DESCRIBED_FIELDS(GameTeleport, fields) {
    fields.Field("LocationId", static_cast<std::string GameTeleport::*>(&GameTeleport::LocationId));
}

void GameTeleport::Awake() {
    style = StationLabel::MakeStyle();
    for (Light* light : gameObject().GetComponentsInChildren<Light>(true)) lights.emplace_back(light);
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        particles.emplace_back(system);
}

void GameTeleport::Initialize() {
    // An id set on the object wins over the record, and the teleport is then not a slot teleport.
    if (!LocationId.empty()) {
        SetLocationId(LocationId, false);
        return;
    }
    // The record may be absent or without an id, so both are tested before it is used.
    auto record = ZTContext::Teleport();
    if (record && !record->LocationId.empty())
        SetLocationId(record->LocationId, true);
    else
        SetLocationId("", true);
}

void GameTeleport::SetLocationId(const std::string& locationId, bool isSlotTeleport) {
    try {
        // Initialize may pass the member itself as the argument. Clearing LocationId before this
        // assignment would then lose the id.
        LocationId = locationId;
        IsSlotTeleport = isSlotTeleport;
        isTeleportActive = !locationId.empty();
        // The name is looked up once here and kept, so OnGUI does not repeat the lookup at each
        // draw.
        LocationName = isTeleportActive ? QuestsHelper::GetLocationNameById(locationId) : std::string();
        for (const auto& light : lights)
            if (light) light->gameObject().SetActive(isTeleportActive);
        for (const auto& system : particles)
            if (system) system->gameObject().SetActive(isTeleportActive);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Error in GameTeleport SetLocationId", this);
    }
}

void GameTeleport::OnTriggerEnter(Collider& other) {
    if (isTeleportActive && other.gameObject().GetComponent<HeroController>()) TeleportEntered.Invoke(*this);
}

void GameTeleport::OnGUI() {
    // A location whose name comes back empty gets no label, though the teleport still works.
    if (isTeleportActive && !isTextHidden && !LocationName.empty())
        StationLabel::Draw(transform().position(), LocationName, style);
}

}  // namespace kvl
