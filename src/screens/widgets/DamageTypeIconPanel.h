#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The badge of a weapon's damage type: its picture and its name.
class DamageTypeIconPanel : public BaseUI {
public:
    Ref<Image> imgDamageType;
    Ref<Text> txtDamageType;

    void SetDamageType(ZTConsts::WeaponDamageTypes value);
    /// Nothing to prepare: the badge has no sound of its own.
    void InitGUI() {}

    void Awake() override;

private:
    void Bind();
};

}  // namespace kvl
