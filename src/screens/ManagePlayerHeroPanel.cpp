/*
 * Registers the panel as a component and describes its btnHero and leftMenuHero fields under their
 * own names.
 */
#include "screens/ManagePlayerHeroPanel.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManagePlayerHeroPanel);

KVL2_DESCRIBED_FIELDS(ManagePlayerHeroPanel, fields) {
    fields.Field("btnHero", &ManagePlayerHeroPanel::btnHero)
        .Field("leftMenuHero", &ManagePlayerHeroPanel::leftMenuHero);
}

}  // namespace kvl
