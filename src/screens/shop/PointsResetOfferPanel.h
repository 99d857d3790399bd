#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/widgets/StdButton.h"
#include "screens/widgets/DetailsCostPanel.h"

namespace kvl {

// One offer of the points-reset tab (stat points, spell points, or both): its title, description, gold cost and
// button, enabled while the slot holds that much gold. The file is named for what the offer does; the class keeps
// the name the screen descriptions use.
class RespecPanel : public BaseUI {
public:
    /// The handler of a respec press, with the offer's three flags.
    using ButtonEnchantClickedDelegate = std::function<void(bool isStats, bool isSpells, bool isStatsAndSpells)>;
    Event<bool, bool, bool> ButtonRespecClicked;
    static_assert(std::is_same_v<Event<bool, bool, bool>::Handler, ButtonEnchantClickedDelegate>);

    bool IsStats = false;
    bool IsSpells = false;
    bool IsStatsAndSpells = false;
    Ref<Text> txtTitle;
    Ref<Text> txtDescription;
    Ref<DetailsCostPanel> costPanel;
    Ref<StdButton> btnRespec;

    /// Fills the offer of the first flag set with its cost.
    void Init(bool isStats, bool isSpells, bool isStatsAndSpells);
    void BtnRespecClicked();

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
