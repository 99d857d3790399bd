#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "game/scene/GameScene.h"
#include "scenes/dialogs/ConfirmDialog.h"

namespace kvl {

// The scene's yes/no boxes: each is kept in one member while open, so that an exit or a button that fires
// again asks once, and its close goes to one handler of the scene.

/// Opens a box with the body, kept in slot, whose close calls the scene's handler; null while slot holds one.
inline ConfirmDialog* OpenConfirmBox(GameScene& scene, Ref<ConfirmDialog>& slot, const std::string& body,
                                     BaseUIScene::ConfirmDialogSizes size,
                                     void (GameScene::*handler)(ConfirmDialog&, bool)) {
    if (slot) return nullptr;
    ConfirmDialog* box = scene.CreateConfirmDialog("", body, size, false, true);
    if (!box) return nullptr;
    slot = box;
    box->ConfirmDialogClosed += [self = Ref<GameScene>(&scene), handler](ConfirmDialog& closed, bool yes) {
        if (self) (self.get()->*handler)(closed, yes);
    };
    box->Show();
    return box;
}

/// Forgets the closed box and destroys it.
inline void CloseConfirmBox(GameScene& scene, Ref<ConfirmDialog>& slot, ConfirmDialog& box) {
    slot = nullptr;
    scene.DestroyDialog(&box);
}

}  // namespace kvl
