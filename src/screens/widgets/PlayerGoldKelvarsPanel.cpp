#include "screens/widgets/PlayerGoldKelvarsPanel.h"

#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PlayerGoldKelvarsPanel);

KVL2_DESCRIBED_FIELDS(PlayerGoldKelvarsPanel, fields) {
    fields.Field("txtGold", &PlayerGoldKelvarsPanel::txtGold)
        .Field("txtKelvars", &PlayerGoldKelvarsPanel::txtKelvars)
        .Field("txtGems", &PlayerGoldKelvarsPanel::txtGems);
}

void PlayerGoldKelvarsPanel::UpdateCurrentGold(bool animateGold, bool animateKelvars, bool animateGems) {
    const auto& slot = ZTContext::Slot;
    SetText(txtGold.get(), ZTHelper::FormatValue(slot ? slot->PlayerGold : 0));
    SetText(txtKelvars.get(), ZTHelper::FormatValue(slot ? slot->PlayerKelvars : 0));
    SetText(txtGems.get(), ZTHelper::FormatValue(ZTContext::PlayerGems()));
    if (animateGold) AnimateText(txtGold.get());
    if (animateKelvars) AnimateText(txtKelvars.get());
    if (animateGems) AnimateText(txtGems.get());
}

TweenHandle PlayerGoldKelvarsPanel::AnimateText(Text* text) {
    if (!text) return {};
    Transform& target = text->rectTransform();
    // A pulse already running would leave its own end on top of this one.
    Tween::Kill(target, false);
    target.set_localScale(Vector3::one);
    // Unscaled: the game-over window shows these counters with the game paused, where a scaled pulse would
    // stay enlarged.
    TweenHandle sequence = Tween::Sequence();
    sequence.Append(Tween::Scale(target, 1.2f, 0.15f)).Append(Tween::Scale(target, 1.0f, 0.1f));
    sequence.SetTarget(&target).SetUpdate(true);
    return sequence;
}

}  // namespace kvl
