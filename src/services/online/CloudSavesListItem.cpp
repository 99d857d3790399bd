/*
 * Shows one cloud save as a tile and turns its two buttons into events that carry the tile itself,
 * so a listener can read SaveItem from it. Awake finds the widgets by name and binds the buttons,
 * while HandleMessage reaches the same two handlers by message name. The tile deletes and restores
 * nothing on its own.
 */
#include "services/online/CloudSavesListItem.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "scenes/framework/UIHelper.h"
#include "services/dialogs/SavedSlotsListItem.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CloudSavesListItem);

KVL2_DESCRIBED_FIELDS(CloudSavesListItem, fields) {
    using W = CloudSavesListItem;
    fields.Field("txtTitle", &W::txtTitle)
        .Field("txtSaveTime", &W::txtSaveTime)
        .Field("txtPlayTime", &W::txtPlayTime)
        .Field("btnDelete", &W::btnDelete)
        .Field("btnRestore", &W::btnRestore);
}

void CloudSavesListItem::Awake() {
    GameObject& root = gameObject();
    // The lookups come before the listeners because btnDelete.get() and btnRestore.get() are read
    // at the moment of binding.
    SceneObjectExtensions::FindOnce(txtTitle, root, "txtTitle");
    SceneObjectExtensions::FindOnce(txtSaveTime, root, "txtSaveTime");
    SceneObjectExtensions::FindOnce(txtPlayTime, root, "txtPlayTime");
    SceneObjectExtensions::FindOnce(btnDelete, root, "btnDelete");
    SceneObjectExtensions::FindOnce(btnRestore, root, "btnRestore");
    // The listeners capture a Ref and test it at each click, so a click that comes when the Ref is
    // empty does nothing.
    Ref<CloudSavesListItem> self(this);
    AddButtonOnClickListener(btnDelete.get(), [self] {
        if (self) self->BtnDeleteClicked();
    });
    AddButtonOnClickListener(btnRestore.get(), [self] {
        if (self) self->BtnRestoreClicked();
    });
}

bool CloudSavesListItem::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "BtnDeleteClicked") {
        BtnDeleteClicked();
        return true;
    }
    if (message == "BtnRestoreClicked") {
        BtnRestoreClicked();
        return true;
    }
    // Messages other than the two button names are left to the base class, whose answer is
    // returned.
    return BaseUI::HandleMessage(message, argument);
}

void CloudSavesListItem::SetCurrentItem(std::shared_ptr<CloudSaveItem> item) {
    try {
        // Stored before the null test: a null item empties SaveItem, while the texts keep what
        // they showed before.
        SaveItem = std::move(item);
        if (!SaveItem) return;
        // A title the platform hands over shows as its characters, never as markup.
        SetText(txtTitle.get(), Text::StripRichText(SaveItem->Title));
        SetText(txtSaveTime.get(), GetSaveTimeString(SaveItem->SaveTime));
        // The translated label and the time are joined by a colon: label "Played" and time "2h"
        // show as "Played: 2h".
        SetText(txtPlayTime.get(), ZRes::GetString("actcompletePlayTime") + ": " +
                                       UIHelper::GetPlayTimeString(SaveItem->TotalTimePlayed.count()));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

std::string CloudSavesListItem::GetSaveTimeString(const DateTime& saveTime) {
    // Shares the formatting of the saved-slots list, so both lists show a time in the same way.
    return SavedSlotsListItem::GetSaveTimeString(saveTime);
}

void CloudSavesListItem::BtnDeleteClicked() {
    if (!DeleteClicked.empty()) DeleteClicked.Invoke(*this);
}

void CloudSavesListItem::BtnRestoreClicked() {
    if (!RestoreClicked.empty()) RestoreClicked.Invoke(*this);
}

}  // namespace kvl
