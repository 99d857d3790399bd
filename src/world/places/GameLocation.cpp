/*
 * Turns the hero's entry into a location's exit areas into one event. Awake attaches a region to
 * each area that is set and hides the arrival markers, and Watch makes the region raise
 * OnActivated with the location, the exit and the action.
 */
#include "world/places/GameLocation.h"

#include <cctype>

#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameLocation);
KVL2_DESCRIBED_FIELDS(GameLocation, fields) {
    fields.Field("HeroPlaceholder", &GameLocation::HeroPlaceholder)
        .Field("AllyPlaceholder", &GameLocation::AllyPlaceholder)
        .Field("Exit", &GameLocation::Exit)
        .Field("Exiting", &GameLocation::Exiting)
        .Field("ExitId", &GameLocation::ExitId)
        .Field("IsExitOnly", &GameLocation::IsExitOnly);
}

std::string GameLocation::LocationId() const {
    const std::string& name = gameObject().name();
    // The two indices close in on the text from both ends: "  Harbour " gives first = 2 and last =
    // 9, so 7 characters are kept. For a name of white space alone they meet and the result is
    // empty.
    std::size_t first = 0, last = name.size();
    while (first < last && std::isspace(static_cast<unsigned char>(name[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(name[last - 1]))) --last;
    return name.substr(first, last - first);
}

void GameLocation::Awake() {
    if (Exit) Watch(*Exit, GameLocationActions::Exit);
    if (Exiting) Watch(*Exiting, GameLocationActions::Exiting);
    // The markers are switched off but keep their references, so their positions can still be
    // read.
    if (HeroPlaceholder) HeroPlaceholder->SetActive(false);
    if (AllyPlaceholder) AllyPlaceholder->SetActive(false);
}

void GameLocation::Watch(GameObject& area, GameLocationActions action) {
    // Not handled: the area fires again at every entry.
    area.AddComponent<RegionTriggerController>().SetMask(ZTContext::Layers::HeroMask).TriggerEnterered +=
        [self = Ref<GameLocation>(this), action](GameObject&, Collider&) {
            // The name and ExitId are read at the moment of entry, so later changes to them take
            // effect.
            if (self) self->OnActivated.Invoke(self->LocationId(), self->ExitId, action);
            return false;
        };
}

}  // namespace kvl
