/*
 * Shows the stats of one ally, or hides the whole panel when there is none.
 */
#include "screens/hollows/HollowSelectionStatsPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/characters/Ally.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HollowSelectionStatsPanel);

void HollowSelectionStatsPanel::SetHollow(std::shared_ptr<kvl::Ally> ally) {
    try {
        Ally = std::move(ally);
        // Visibility follows the ally on every call, so a panel hidden for a free slot comes back
        // with the next ally. The return below is needed because ShowStatsOf takes a reference.
        gameObject().SetActive(Ally != nullptr);
        if (!Ally) return;
        HollowStatIconPanel::ShowStatsOf(*Ally, statIconAttack.get(), statIconDefense.get(), statIconSpeed.get(),
                                         statIconHealth.get());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
