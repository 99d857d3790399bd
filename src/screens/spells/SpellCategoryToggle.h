#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// A two-state spell category button: one look when selected, another when not, and a click that names the
// toggle and its category.
class SpellCategoryToggle : public BaseUI {
public:
    Event<SpellCategoryToggle&, ZTConsts::SpellCategories> OnItemButtonClicked;
    Ref<GameObject> btn;
    Ref<GameObject> btnSelected;
    Ref<Text> txt;
    Ref<Text> txtSelected;
    ZTConsts::SpellCategories Category = ZTConsts::SpellCategories::combat;

    /// Writes the category's name on both looks.
    void SetCurrentCategory(ZTConsts::SpellCategories category);
    bool IsSelected() const { return isSelected; }
    /// Shows the look of the state.
    void set_IsSelected(bool value);
    void OnButtonClick();

private:
    bool isSelected = false;
};

}  // namespace kvl
