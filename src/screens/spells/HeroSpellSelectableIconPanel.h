#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

class GameCardSpell;

// One spell of the spell tree: its picture, its level badge when learned and a frame when selected. Greyed
// means not learned yet; such a spell still answers clicks, so that its details can be read.
class HeroSpellSelectableIconPanel : public SelectableIconPanel {
public:
    Event<std::shared_ptr<GameCardSpell>, int> OnSpellButtonClicked;
    Ref<Image> imgFrame;
    Ref<Image> imgFrameSelected;
    Ref<Image> imgSpellIcon;
    Ref<GameObject> pnlLevel;
    Ref<Text> txtLevel;
    std::shared_ptr<GameCardSpell> Spell;

    void SetCurrentSpell(std::shared_ptr<GameCardSpell> spell, int itemIdx);
    Event<std::shared_ptr<GameCardSpell>, int>& ClickEvent() { return OnSpellButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;
    bool ClickableWhenGrayed() const override { return true; }

private:
    void Bind();
};

}  // namespace kvl
