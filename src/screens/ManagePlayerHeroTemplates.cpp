// The template of hero management's first tab: the main and hero menu columns side by side (the hero column
// starts off screen to the left) and the unspent-points warnings.

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/framework/StdButton.h"
#include "screens/ManagePlayerHeroPanel.h"
#include "screens/WidgetParts.h"

namespace kvl {

namespace {

using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;
using widget_parts::StdButtonPart;

// Makes a named child that stacks its own children vertically, placed x units from its anchor. The
// static_cast is unchecked, so it depends on Part giving the object a RectTransform.
RectTransform& Column(GameObject& parent, const char* name, float x) {
    GameObject& column = Part(parent, name);
    column.AddComponent<VerticalLayoutGroup>();
    auto& rect = static_cast<RectTransform&>(column.transform());
    rect.set_anchoredPosition(Vector2(x, 0));
    return rect;
}

}  // namespace

// The panel component is added first, so that each part's address can be stored in its field as
// soon as the part is made.
KVL2_TEMPLATE("HeroManagementScene/ManagePlayerHeroPanel", [](GameObject& root) {
    Stretched(root);
    auto& panel = root.AddComponent<ManagePlayerHeroPanel>();
    RectTransform& main = Column(root, "leftMenuMain", 0);
    panel.leftMenuMain = &main;
    panel.btnHero = &StdButtonPart(main.gameObject(), "btnHero");
    panel.btnHollows = &StdButtonPart(main.gameObject(), "btnHollows");
    panel.btnInventory = &StdButtonPart(main.gameObject(), "btnInventory");
    panel.btnQuests = &StdButtonPart(main.gameObject(), "btnQuests");
    // At x = -450 this column starts 450 units left of the main one at 0. Its buttons are its
    // children, so moving the column moves them all.
    RectTransform& hero = Column(root, "leftMenuHero", -450);
    panel.leftMenuHero = &hero;
    panel.btnHeroStats = &StdButtonPart(hero.gameObject(), "btnHeroStats");
    panel.btnHeroEquipment = &StdButtonPart(hero.gameObject(), "btnHeroEquipment");
    panel.btnHeroSpells = &StdButtonPart(hero.gameObject(), "btnHeroSpells");
    panel.btnHeroBack = &StdButtonPart(hero.gameObject(), "btnHeroBack");
    // The warnings hang from the root and not from a column, which keeps them out of the vertical
    // layouts and still when a column moves.
    panel.txtWarnAvailablePoints = &Label(root, "txtWarnAvailablePoints");
    panel.txtWarnAvailableStatsPoints = &Label(root, "txtWarnAvailableStatsPoints");
    panel.txtWarnAvailableSpellPoints = &Label(root, "txtWarnAvailableSpellPoints");
});

}  // namespace kvl
