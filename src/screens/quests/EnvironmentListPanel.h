#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"
#include "screens/quests/EnvironmentSelectableIconPanel.h"

namespace kvl {

class GameEnvironmentInfo;

// The environment filter: a row of era icons, with up to five special tabs before and after them, of which
// one is selected at a time.
class EnvironmentListPanel : public BaseUI {
public:
    enum class EnvListTypes : int { Hollows = 0, Equipment = 1, Quests = 2 };

    /// Raised with the chosen icon's world, index and kind flags.
    Event<std::shared_ptr<GameEnvironmentInfo>, int, bool, bool, bool, bool, bool> OnEnvironmentSelected;
    EnvListTypes envListType = EnvListTypes::Hollows;
    bool addEquippedItem = false;
    bool addCurrentItem = false;
    bool addSpecialItem = false;
    bool addUniqueItem = false;
    bool addEnemyItem = false;
    bool addOwnedItem = false;  // never set by this list
    std::vector<std::shared_ptr<GameEnvironmentInfo>> items;
    std::vector<Ref<EnvironmentSelectableIconPanel>> itemsIcons;
    Ref<GameObject> ItemsContainer;
    Ref<EnvironmentSelectableIconPanel> ItemIconPrefab;

    /// Rebuilds the icons: equipped, active, one per world, special, unique, enemy (the tabs when asked).
    void SetItems(std::vector<std::shared_ptr<GameEnvironmentInfo>> origItems, EnvListTypes listType, bool addEquipped,
                  bool addCurrent, bool addSpecial, bool addUnique, bool addEnemy);
    /// Selects the first icon; without icons raises the event with no data and -1 and answers false.
    bool SelectFirstItem();
    /// Selects the special or unique tab when asked, else the world's icon; the first icon when none matches.
    bool TrySelectItem(const std::shared_ptr<GameEnvironmentInfo>& env, bool isSpecialCategorySelected,
                       bool isUniqueCategorySelected);
    bool HasEnvironment(ZTConsts::Environments env) const;
    /// The first selected icon's position; -1 when none.
    int GetSelectedIndex() const;
    void UnselectAll();
    void ItemIcon_OnEnvironmentButtonClicked(const std::shared_ptr<GameEnvironmentInfo>& env, int itemIdx,
                                             bool isEquippedItems, bool isCurrentItems, bool isSpecialItems,
                                             bool isUniqueItems, bool isEnemyItems);

    void Awake() override;

private:
    EnvironmentSelectableIconPanel* AddIcon();
    void Select(EnvironmentSelectableIconPanel& icon);
};

}  // namespace kvl
