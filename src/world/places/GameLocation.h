#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// A location exit. Walking towards it (Exiting) announces the neighbouring location, walking into it (Exit)
// asks to travel there; both fire at every entry. Its markers are where the hero arrives from that neighbour.
class GameLocation : public Behaviour {
public:
    enum class GameLocationActions : int { Exit = 0, Exiting = 1 };

    Event<const std::string&, const std::string&, GameLocationActions> OnActivated;  // (locationId, exitId, action)
    Ref<GameObject> HeroPlaceholder;
    Ref<GameObject> AllyPlaceholder;
    Ref<GameObject> Exit;
    Ref<GameObject> Exiting;
    std::string ExitId;  // which exit, when two locations are joined by several; empty for a single one
    bool IsExitOnly = false;

    /// The neighbouring location: the object's name without surrounding white space.
    std::string LocationId() const;

    void Awake() override;

private:
    void Watch(GameObject& area, GameLocationActions action);
};

}  // namespace kvl
