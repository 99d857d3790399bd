/*
 * Turns a distance and its two limits into a text, a bar fill and a warning. Awake loads the label
 * and unit that the distance text is built from, so it has to run before the first reading.
 * SetDistance changes the bar's fill and ShowWarning its colour, so the two can be called
 * independently.
 */
#include "minigames/chases/VehicleChaseInfoPanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleChaseInfoPanel);
// Pairs each name with its member; a renamed member needs its pair here kept in step.
KVL2_DESCRIBED_FIELDS(VehicleChaseInfoPanel, fields) {
    using P = VehicleChaseInfoPanel;
    fields.Field("txtDistance", &P::txtDistance)
        .Field("txtWarning", &P::txtWarning)
        .Field("barBg", &P::barBg)
        .Field("barFill", &P::barFill)
        .Field("normalColor", &P::normalColor)
        .Field("warningColor", &P::warningColor);
}

void VehicleChaseInfoPanel::Awake() {
    distanceText = ZRes::GetString("horseChaseDistance");
    distanceUom = ZRes::GetString("horseChaseDistanceUom");
    SetActive(txtWarning.get(), false);
}

void VehicleChaseInfoPanel::SetDistanceText(float distance) {
    // The unit follows the number directly, so any space between them has to come from the unit's
    // own text.
    SetText(txtDistance.get(), distanceText + ": " + std::to_string(ZTHelper::ToInt(distance)) + distanceUom);
}

void VehicleChaseInfoPanel::SetDistance(float distance, float minDistance, float maxDistance) {
    try {
        SetDistanceText(distance);
        // Limits that meet leave no span to fill: the bar then only says which side the distance is on.
        const float span = maxDistance - minDistance;
        // With limits 5 and 25, a distance of 10 gives 5 / 20 = 0.25; 30 gives 1.25, which the
        // clamp below cuts to 1.
        const float fill = span > 0 ? (distance - minDistance) / span : (distance >= maxDistance ? 1.0f : 0.0f);
        if (barFill) barFill->set_fillAmount(std::clamp(fill, 0.0f, 1.0f));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), this);
    }
}

void VehicleChaseInfoPanel::ShowWarning(bool show, const std::string& text) {
    try {
        // The text is written when hiding too, so an empty one clears the last warning.
        SetText(txtWarning.get(), text);
        SetActive(txtWarning.get(), show);
        if (barFill) barFill->set_color(show ? warningColor : normalColor);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), this);
    }
}

void VehicleChaseInfoPanel::DisableBar() {
    try {
        SetActive(barBg.get(), false);
        SetActive(barFill.get(), false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), this);
    }
}

}  // namespace kvl
