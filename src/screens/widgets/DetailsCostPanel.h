#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The cost line under an item: its gem price alone, or its gold and kelvar parts, each shown only when above
// zero.
class DetailsCostPanel : public BaseUI {
public:
    Ref<GameObject> GoldCostContainer;
    Ref<Text> txtGoldCost;
    Ref<Image> imgGoldIcon;
    Ref<Text> txtKelvarCost;
    Ref<Image> imgKelvarIcon;
    Ref<Text> txtGemsCost;
    Ref<Image> imgGemsIcon;

    /// A gem price shows alone; else the gold and the kelvar parts show when above zero, both amounts
    /// written ("#,##0") even when hidden. The layout is rebuilt at once.
    void SetCosts(int gemsCost, int goldCost, int kelvarsCost);
    /// Shows the gold part whatever the last costs were (a free price that must still read "0").
    void ForceShowGold();

    void Awake() override;
    void Start() override;

private:
    // The owner may set costs before this panel's own Awake: the parts are looked up on first use.
    void Bind();
    void ShowGold(bool shown);
};

}  // namespace kvl
