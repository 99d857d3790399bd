#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "rules/characters/PlayerHeroPart.h"
#include "rules/characters/PlayerHeroPartCategory.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Button;

// One picker of hero creation: a category's name between a previous and a next button that step through its
// parts with wrap-around.
class HeroCreationPartsItem : public BaseUI {
public:
    /// The player stepped to another part of the category.
    Event<ZTConsts::HeroPartsCategories, std::shared_ptr<PlayerHeroPart>> SelectedPartChanged;
    Ref<Text> txtCategoryName;
    Ref<Button> btnPrev;
    Ref<Button> btnNext;
    std::shared_ptr<PlayerHeroPartCategory> Category;
    /// Index into the category's parts; -1 when the hero's part is not among them.
    int SelectedPartIndex = -1;

    void Awake() override;
    void Init(std::shared_ptr<PlayerHeroPartCategory> category, int selectedPartIndex);
    void UpdateCategoryText();
    void OnPrevButtonClick();
    void OnNextButtonClick();

private:
    void Raise();
};

}  // namespace kvl
