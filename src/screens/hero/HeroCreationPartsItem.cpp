/*
 * Steps through the parts of one hero category with a previous and a next button. The owner
 * supplies the category and the starting index; each click moves the index, wrapping at the ends,
 * and then raises an event with the category and the chosen part. The same widgets can come from
 * described fields or from the template built in code at the end.
 */
#include "screens/hero/HeroCreationPartsItem.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroCreationPartsItem);

KVL2_DESCRIBED_FIELDS(HeroCreationPartsItem, fields) {
    fields.Field("txtCategoryName", &HeroCreationPartsItem::txtCategoryName)
        .Field("btnPrev", &HeroCreationPartsItem::btnPrev)
        .Field("btnNext", &HeroCreationPartsItem::btnNext);
}

void HeroCreationPartsItem::Awake() {
    AddButtonOnClickListener(btnPrev.get(), [this] { OnPrevButtonClick(); });
    AddButtonOnClickListener(btnNext.get(), [this] { OnNextButtonClick(); });
}

// Setting a category refreshes the name but raises no event, so the starting part is not reported
// as a change.
void HeroCreationPartsItem::Init(std::shared_ptr<PlayerHeroPartCategory> category, int selectedPartIndex) {
    Category = std::move(category);
    SelectedPartIndex = selectedPartIndex;
    UpdateCategoryText();
}

void HeroCreationPartsItem::UpdateCategoryText() {
    // Without a category the name is blanked.
    SetText(txtCategoryName.get(), Category ? CardsHelper::GetHeroPartCategoryName(Category->Category) : "");
}

void HeroCreationPartsItem::OnPrevButtonClick() {
    // With no category or no parts there is nothing to step to, and the index and subscribers are
    // left alone.
    if (!Category || Category->Parts.empty()) return;
    const int count = static_cast<int>(Category->Parts.size());
    // With 4 parts, index 2 goes to 1, while 0 wraps to 3. An index of -1, for a part not in the
    // list, also goes to 3.
    SelectedPartIndex = SelectedPartIndex <= 0 ? count - 1 : SelectedPartIndex - 1;
    Raise();
}

void HeroCreationPartsItem::OnNextButtonClick() {
    if (!Category || Category->Parts.empty()) return;
    const int count = static_cast<int>(Category->Parts.size());
    // With 4 parts, index 3 wraps to 0. Both -1 and an index past the end start again at 0.
    SelectedPartIndex = SelectedPartIndex < 0 || SelectedPartIndex >= count - 1 ? 0 : SelectedPartIndex + 1;
    Raise();
}

// Dereferences Category and indexes Parts without checking, so callers must first make sure that
// the list is not empty and the index lies within it.
void HeroCreationPartsItem::Raise() {
    UpdateCategoryText();
    SelectedPartChanged.Invoke(Category->Category, Category->Parts[static_cast<std::size_t>(SelectedPartIndex)]);
}

KVL2_TEMPLATE("HeroCreationScene/HeroCreationPartsItem", [](GameObject& root) {
    root.UseTransform<RectTransform>();
    root.AddComponent<HorizontalLayoutGroup>();
    auto& item = root.AddComponent<HeroCreationPartsItem>();
    GameObject& prev = ui_parts::Part(root, "btnPrev");
    prev.AddComponent<Image>();
    // The references are assigned directly, with each object named as in the described fields
    // above; keep the two in step when renaming.
    item.btnPrev = &prev.AddComponent<Button>();
    item.txtCategoryName = &ui_parts::Label(root, "txtCategoryName");
    GameObject& next = ui_parts::Part(root, "btnNext");
    next.AddComponent<Image>();
    item.btnNext = &next.AddComponent<Button>();
});

}  // namespace kvl
