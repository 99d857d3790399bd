#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class EnemyController;

// Keeps only the characters near the hero running: twice a second it switches far calm characters off,
// switches them on again when the hero comes back, and destroys those beyond their despawn distance or
// switched off for too long. A character in a fight keeps its state until it is calm again.
class CharactersManager : public Behaviour {
public:
    // One character under management.
    struct ManagedCharacter {
        Ref<EnemyController> Controller;
        float DisableDistance = 0;  // at or beyond: switched off
        float DespawnDistance = 0;  // at or beyond: destroyed; 0 or less: never
        float DisabledTime = 0;     // seconds switched off since the manager last switched it off or on
    };

    static constexpr float CHECK_TIME = 0.5f;          // seconds between distance checks
    static constexpr float MAX_DISABLED_TIME = 30.0f;  // seconds switched off before a despawnable goes

    std::vector<ManagedCharacter> Characters;  // in the order they were added
    float checkTimer = CHECK_TIME;

    /// Takes a new character under management (allies, bosses, minibosses and exempt spawns excepted).
    void AddCharacter(EnemyController& controller, float disableDistance, float despawnDistance);
    /// One frame: drops destroyed characters, advances the off-times, every 0.5 s the distance check.
    void RunUpdate();
    /// Drops the entries whose character is gone.
    void RemoveDestroyedCharacters();
    /// Adds the frame time to the off-time of every switched-off character.
    void UpdateCharsTimers();
    /// Switches calm characters off and on by their distance to the hero, and despawns the far ones.
    void PerformCheck();
};

}  // namespace kvl
