#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "hud/windows/MercenaryQuestSelectablePanel.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class MercenaryQuestInfo;

// The mercenary board's list of quests on offer, one selected at a time.
class MercenaryQuestListPanel : public BaseUI {
public:
    /// Raised with the chosen quest and its index; with none and -1 when the list is empty.
    Event<std::shared_ptr<MercenaryQuestInfo>, int> OnItemSelected;
    std::vector<std::shared_ptr<MercenaryQuestInfo>> items;
    std::vector<Ref<MercenaryQuestSelectablePanel>> itemsIcons;
    Ref<GameObject> GridItems;
    Ref<MercenaryQuestSelectablePanel> ItemIconPrefab;

    void SetItems(std::vector<std::shared_ptr<MercenaryQuestInfo>> origItems);
    /// Selects quest 0; without quests raises the event with none and -1 and answers false.
    bool SelectFirstItem();
    void UnselectAll();
    void ItemIcon_OnItemButtonClicked(const std::shared_ptr<MercenaryQuestInfo>& item, int itemIdx);

    void Awake() override;
};

}  // namespace kvl
