/*
 * Shows the chase distance and its warning in two text widgets. Awake fetches the translated texts
 * once, and later calls only join them with a number or switch the warning on and off.
 */
#include "minigames/horse/HorseChaseInfoPanel.h"

#include <string>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/texts/ZRes.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HorseChaseInfoPanel);
KVL2_DESCRIBED_FIELDS(HorseChaseInfoPanel, fields) {
    fields.Field("txtDistance", &HorseChaseInfoPanel::txtDistance)
        .Field("txtWarning", &HorseChaseInfoPanel::txtWarning);
}

namespace {

// Upper case by the text's own letters, not only the ASCII ones: the label is translated.
std::string Upper(const std::string& text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    // Case mapping can change the length, as when the German sharp s becomes SS, so the result
    // goes to a new string.
    u.toUpper(icu::Locale::getDefault());
    std::string out;
    u.toUTF8String(out);
    return out;
}

}  // namespace

void HorseChaseInfoPanel::Awake() {
    distanceText = Upper(ZRes::GetString("horseChaseDistance"));
    distanceUom = ZRes::GetString("horseChaseDistanceUom");
    SetText(txtWarning.get(), ZRes::GetString("horseChaseWarning"));
    ShowWarning(false);
}

// Awake must have run first; before it the label and unit are empty, and 12 would show as ": 12".
void HorseChaseInfoPanel::SetDistance(float distance) {
    SetText(txtDistance.get(), distanceText + ": " + std::to_string(ZTHelper::ToInt(distance)) + distanceUom);
}

void HorseChaseInfoPanel::ShowWarning(bool show) { SetActive(txtWarning.get(), show); }

}  // namespace kvl
