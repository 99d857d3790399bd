#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

// One character class of the hire list's class row: its picture and name. A greyed one cannot be clicked.
class AllyClassesSelectableIconPanel : public SelectableIconPanel {
public:
    Event<ZTConsts::CharacterClasses, int> OnCharClassButtonClicked;
    Ref<Image> imgCharClass;
    Ref<Text> txtDesc;
    ZTConsts::CharacterClasses CharClass = ZTConsts::CharacterClasses::none;

    void SetCurrentCharClass(ZTConsts::CharacterClasses charClass, int itemIdx);
    Event<ZTConsts::CharacterClasses, int>& ClickEvent() { return OnCharClassButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;

private:
    void Bind();
};

}  // namespace kvl
