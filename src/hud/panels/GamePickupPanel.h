#pragma once

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// A toast for a picked-up piece of equipment or consumable, rising from the bottom of the screen. A new toast
// pushes the previous one up and fades every older one out at once, so that apart from toasts already fading
// at most two are on screen. Heights are in canvas units above the bottom edge the toast is anchored to, so
// they follow the screen's scale as the canvas does.
class GamePickupPanel : public BaseUI {
public:
    static constexpr float FadeInTime = 0.3f;
    static constexpr float FadeOutTime = 0.3f;
    static constexpr float DisplayTimeEquip = 2.5f;
    static constexpr float DisplayTimeItem = 1.5f;
    /// Height of a resting toast above the bottom edge, in canvas units.
    static constexpr float RestHeight = 40.0f;

    Ref<RectTransform> rect;
    Ref<CanvasScaler> scaler;
    Ref<CanvasGroup> group;
    Ref<Image> bgImage, bgOverlay, iconDefaultBg, iconFrame;
    Ref<Image> icon;
    Ref<Image> iconRarity;
    Ref<Image> iconUnidentified;
    Ref<Image> iconBetterEquip;
    Ref<Text> txtEquipName;
    Ref<Text> txtEquipDesc;
    Ref<Text> txtItemName;
    std::shared_ptr<GameCardEquipment> Equip;
    std::shared_ptr<GameCardItem> Item;

    /// Adds a toast for the picked equipment or item under the container; nothing for neither.
    static void DisplayPickup(GameObject* container, std::shared_ptr<GameCardEquipment> equip,
                              std::shared_ptr<GameCardItem> item);
    /// Starts the fade-out now.
    void FadeOutImmediate();

    void Awake() override;

private:
    void SetItem(std::shared_ptr<GameCardEquipment> equip, std::shared_ptr<GameCardItem> item);
    void InitItem();
    void Init();
    void FadeIn();
    void PushOver();
    bool IsBetter() const;
    Routine FadeOut(float delay);
};

}  // namespace kvl
