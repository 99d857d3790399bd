/*
 * Shows a card's affix slots as a row of sockets with gem pictures. SetCurrentItem first clears
 * the whole row, then turns on sockets by the slot count and gems by the affix list, each limited
 * to what the layout has. Sockets and gems are matched to the card by position.
 */
#include "screens/equipment/EquipmentAffixesPanel.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentAffixesPanel);

void EquipmentAffixesPanel::Awake() { Bind(); }

void EquipmentAffixesPanel::Bind() {
    // One filled list is enough to skip the lookup. This keeps lists given beforehand and stops
    // repeated calls from appending the same sockets again.
    if (!Slots.empty() || !Gems.empty()) return;
    GameObject* row = SceneObjectExtensions::FindByName(&gameObject(), "Slots", true);
    if (!row) return;
    for (const auto& socket : row->children()) {
        Slots.emplace_back(socket.get());
        if (auto* gem = SceneObjectExtensions::FindByName<Image>(socket.get(), "imgGem", true)) Gems.emplace_back(gem);
    }
}

void EquipmentAffixesPanel::SetCurrentItem(const std::shared_ptr<GameCardEquipment>& card) {
    try {
        Bind();
        // Zero and negative counts must leave here, because the cast to an unsigned size below
        // would turn -1 into a huge number and light every socket.
        if (!card || card->SuffixesSlots <= 0) {
            SetActive(&gameObject(), false);
            return;
        }
        SetActive(&gameObject(), true);
        // The panel is reused, so going from a card with 3 slots to one with 1 must first switch
        // off the other two.
        for (const auto& socket : Slots) SetActive(socket.get(), false);
        for (const auto& gem : Gems) {
            if (!gem) continue;
            gem->sprite = nullptr;
            SetActive(gem.get(), false);
        }
        // The card's slot and affix counts may exceed the sockets and gems the layout has.
        const std::size_t sockets = std::min(Slots.size(), static_cast<std::size_t>(card->SuffixesSlots));
        // With 4 sockets in the layout, a card with 2 slots lights 2 and a card with 6 lights all
        // 4.
        for (std::size_t i = 0; i < sockets; ++i) SetActive(Slots[i].get(), true);
        const std::size_t gems = std::min(Gems.size(), card->Suffixes.size());
        for (std::size_t i = 0; i < gems; ++i) {
            // A missing affix leaves its own position empty and does not shift the rest: affixes
            // at 0 and 2 with none at 1 light gems 0 and 2.
            if (!Gems[i] || !card->Suffixes[i]) continue;
            Gems[i]->sprite = LevelPrefabs::GetGemIcon(*card->Suffixes[i]);
            SetActive(Gems[i].get(), true);
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
