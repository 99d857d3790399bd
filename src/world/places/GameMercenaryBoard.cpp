/*
 * Switches a quest board on and off and reports the hero reaching it. Awake collects the lights
 * and particle systems below the board, and SetActive turns them, the text and the HUD marker
 * together. The trigger and the drawing both check the same active flag, so a board that is off
 * neither reports nor draws.
 */
#include "world/places/GameMercenaryBoard.h"

#include "characters/hero/HeroController.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/materials/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "world/level/LevelHelperScene.h"
#include "world/places/StationLabel.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameMercenaryBoard);

void GameMercenaryBoard::Awake() {
    style = StationLabel::MakeStyle();
    // Inactive children are asked for as well, so lights that start dark can still be switched on
    // later.
    for (Light* light : gameObject().GetComponentsInChildren<Light>(true)) lights.emplace_back(light);
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        particles.emplace_back(system);
}

void GameMercenaryBoard::SetActive(bool active) {
    isMercenaryBoardActive = active;
    // Looked up anew at each call, inactive ones included. A marker found is enabled or disabled
    // again, and a new one is made only if there is none.
    auto* marker = gameObject().GetComponentInChildren<HudWayfinderElement>(true);
    if (active) {
        BoardText = ZRes::GetString("gameTasksAvailable");
        if (!marker)
            LevelHelper::CreateHudMarker(gameObject(), ZTConsts::HudMarkerTypes::quest_mercenary, "HudGenericMarker",
                                         nullptr, nullptr, "", false, 0, "mercenary_quest", "", 1);
        else
            marker->set_enabled(true);
    } else {
        // The text is fetched again at the next activation.
        BoardText.clear();
        if (marker) marker->set_enabled(false);
    }
    // The whole object of a light is switched, not just the component; the check skips lights
    // destroyed since Awake.
    for (const auto& light : lights)
        if (light) light->gameObject().SetActive(active);
    for (const auto& system : particles)
        if (system) system->gameObject().SetActive(active);
}

void GameMercenaryBoard::OnTriggerEnter(Collider& other) {
    if (isMercenaryBoardActive && other.gameObject().GetComponent<HeroController>())
        MercenaryBoardEntered.Invoke(*this);
}

void GameMercenaryBoard::OnGUI() {
    if (isMercenaryBoardActive && !isTextHidden && !BoardText.empty())
        StationLabel::Draw(transform().position(), BoardText, style);
}

}  // namespace kvl
