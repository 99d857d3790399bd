#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "core/device/CloudSaveItem.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// One backup of a list of backups: its title, when it was saved and how long it was played, with delete and
// restore buttons that report the tile. No screen builds such a list yet.
class CloudSavesListItem : public BaseUI {
public:
    Event<CloudSavesListItem&> DeleteClicked;
    Event<CloudSavesListItem&> RestoreClicked;
    std::shared_ptr<CloudSaveItem> SaveItem;
    Ref<Text> txtTitle;
    Ref<Text> txtSaveTime;
    Ref<Text> txtPlayTime;
    Ref<Button> btnDelete;
    Ref<Button> btnRestore;

    void SetCurrentItem(std::shared_ptr<CloudSaveItem> item);
    /// The culture's short date and short time.
    static std::string GetSaveTimeString(const DateTime& saveTime);
    void BtnDeleteClicked();
    void BtnRestoreClicked();

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;
};

}  // namespace kvl
