/*
 * Draws one attribute of the stat list and reports clicks on it with the attribute and its place
 * in the list. SetCurrentStat does the full fill, while UpdateStatPoints touches only the number,
 * so picture, name and selection stay as they are. Both Awake and the fill call Bind first.
 */
#include "screens/hero/HeroStatSelectableIconPanel.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "screens/hero/HeroStatDetailsPanel.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroStatSelectableIconPanel);

void HeroStatSelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

void HeroStatSelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    // Looks up only the references still empty, so one already set wins and calling Bind again
    // changes nothing that was found.
    if (!imgStatIcon) imgStatIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgStatIcon", true);
    if (!txtName) txtName = SceneObjectExtensions::FindByName<Text>(&root, "txtName", true);
    if (!txtPoints) txtPoints = SceneObjectExtensions::FindByName<Text>(&root, "txtPoints", true);
}

void HeroStatSelectableIconPanel::SetCurrentStat(ZTConsts::CharStatsTypes stat, int points, int itemIdx) {
    try {
        // Binding here too lets the icon be filled before its Awake has run.
        Bind();
        Stat = stat;
        Points = points;
        ItemIdx = itemIdx;
        if (imgStatIcon) imgStatIcon->sprite = LevelPrefabs::GetHeroStatIcon(stat);
        SetText(txtName.get(), ZRes::GetString(HeroStatDetailsPanel::StatKey("stat_", stat)));
        SetText(txtPoints.get(), std::to_string(points));
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HeroStatSelectableIconPanel::UpdateStatPoints(int points) {
    Points = points;
    SetText(txtPoints.get(), std::to_string(points));
}

void HeroStatSelectableIconPanel::ApplySelectedLook() {
    SetActive(imgBgSelected.get(), _isSelected);
    Pop(PopStyle::Item);
}

void HeroStatSelectableIconPanel::RaiseClicked() {
    // Stat and ItemIdx are those of the last fill, so a listener gets the place given there.
    if (!OnStatButtonClicked.empty()) OnStatButtonClicked.Invoke(Stat, ItemIdx);
}

}  // namespace kvl
