#pragma once

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class GameCardSpell;

// A read-only tile of a spell (an ally's, say): picture, level and name; no spell hides it.
class SpellIconPanel : public BaseUI {
public:
    Ref<Image> imgBgNormal;
    Ref<Image> imgSpell;
    Ref<Image> imgLocked;
    Ref<GameObject> pnlLevel;
    Ref<Text> txtLevel;
    Ref<Text> txtSpellName;
    Ref<GameObject> pnlUnlockLevel;
    Ref<Text> txtUnlockLevel;
    std::shared_ptr<GameCardSpell> Spell;
    int ItemIdx = 0;

    void SetCurrentSpell(std::shared_ptr<GameCardSpell> spell, int itemIdx);

    void Awake() override;
};

}  // namespace kvl
