/*
 * Turns a list of character classes into selectable icons and selects among them by class.
 * Building and selecting are left to SelectableListPanel; the code here supplies its rules, ties
 * each icon to its class and index, and compares classes.
 */
#include "screens/allies/AllyClassesListPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AllyClassesListPanel);

AllyClassesListPanel::AllyClassesListPanel() : SelectableListPanel(Rules{"ItemsContainer", true, true, false}) {}

void AllyClassesListPanel::SetItems(std::vector<ZTConsts::CharacterClasses> classes) {
    try {
        BuildIcons(std::move(classes), [](AllyClassesSelectableIconPanel& icon, ZTConsts::CharacterClasses charClass,
                                          int index) { icon.SetCurrentCharClass(charClass, index); });
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

bool AllyClassesListPanel::TrySelectItem(ZTConsts::CharacterClasses charClass) {
    if (SelectFirstWhere([charClass](ZTConsts::CharacterClasses listed) { return listed == charClass; })) return true;
    // An unlisted class falls back to the first icon, and the caller gets the result of that call.
    return SelectFirstItem();
}

}  // namespace kvl
