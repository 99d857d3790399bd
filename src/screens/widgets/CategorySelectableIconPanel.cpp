/*
 * Shows one category as a pair of pictures, off and on, and reports clicks with the category and
 * consumables flag last set. SetCurrentCategory turns the category into sprite paths, then applies
 * the looks: selection drives the frame, greying drives the on picture.
 */
#include "screens/widgets/CategorySelectableIconPanel.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "core/consts/EnumTraits.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CategorySelectableIconPanel);

void CategorySelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

void CategorySelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    // T is deduced from the field, so one helper finds both images and texts; fields already set
    // are left alone.
    auto find = [&root]<typename T>(Ref<T>& field, const char* name) {
        if (!field) field = SceneObjectExtensions::FindByName<T>(&root, name, true);
    };
    find(imgCategoryOff, "imgCategoryOff");
    find(imgCategoryOn, "imgCategoryOn");
    find(imgHolderSelected, "imgHolderSelected");
    find(imgHolderForeground, "imgHolderForeground");
    find(txtDesc, "txtDesc");
    // Must come after the lookup of imgCategoryOff, or the first call would copy an empty ref. An
    // overlay already assigned is kept.
    if (!imgDisabledOverlay) imgDisabledOverlay = imgCategoryOff;
}

void CategorySelectableIconPanel::SetCurrentCategory(ZTConsts::EquipCategories equipmentCategory,
                                                     bool isConsumableCategory) {
    try {
        Bind();
        EquipmentCategory = equipmentCategory;
        IsConsumableCategory = isConsumableCategory;
        // For consumables the equipment category does not affect the picture, though it is still
        // stored and sent with clicks.
        std::string picture = "Icons/Categories/cat-consumables";
        if (!isConsumableCategory) {
            // The sprite files follow the enum names in lower case: a name of "Weapon" gives
            // "cat-weapon" and "cat-weapon-on".
            std::string name = EnumName(equipmentCategory);
            // The unsigned char parameter matters: std::tolower is undefined for negative values
            // other than EOF, which a plain char can hold.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            picture = "Icons/Categories/cat-" + name;
        }
        if (imgCategoryOff) imgCategoryOff->sprite = GetSprite(picture);
        if (imgCategoryOn) imgCategoryOn->sprite = GetSprite(picture + "-on");
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void CategorySelectableIconPanel::ApplySelectedLook() { SetActive(imgHolderSelected.get(), _isSelected); }

void CategorySelectableIconPanel::ApplyGrayedLook() {
    SelectableIconPanel::ApplyGrayedLook();
    SetActive(imgCategoryOn.get(), !_isGrayed);
}

void CategorySelectableIconPanel::RaiseClicked() {
    if (!OnCategoryButtonClicked.empty()) OnCategoryButtonClicked.Invoke(EquipmentCategory, IsConsumableCategory);
}

}  // namespace kvl
