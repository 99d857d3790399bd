#pragma once

#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

namespace kvl::DialogueBox {

// The box at the bottom of the screen that the dialogue player and the cutscene box share: a canvas with two
// black bars and a content panel holding the speaker's portrait, name and line, and the skip and pause
// buttons. Both bind its parts by these names.

/// Builds the box below the root; the content panel, for what a player adds to it.
inline GameObject& Build(GameObject& root) {
    GameObject& canvas = root.AddChild("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<GraphicRaycaster>();
    canvas.AddChild("BlackBarTop").AddComponent<Image>();
    canvas.AddChild("BlackBarBottom").AddComponent<Image>();
    GameObject& content = canvas.AddChild("PanelContent");
    GameObject& dialogue = content.AddChild("PanelDialogue");
    dialogue.AddChild("DialogueImgChar").AddComponent<Image>();
    dialogue.AddChild("DialogueTxtCharName").AddComponent<Text>();
    dialogue.AddChild("DialogueTxtLine").AddComponent<Text>();
    GameObject& skip = content.AddChild("btnSkip");
    skip.AddComponent<Button>();
    skip.AddChild("Text").AddComponent<Text>();
    GameObject& pause = content.AddChild("btnPause");
    pause.AddComponent<Button>();
    pause.AddChild("txtButtonPause").AddComponent<Text>();
    return content;
}

/// The object at the path below the root, or null.
inline GameObject* ObjectBelow(GameObject& root, std::string_view path) {
    Transform* found = root.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

/// The component on the object at the path below the root, or null.
template <typename T>
T* Below(GameObject& root, std::string_view path) {
    GameObject* object = ObjectBelow(root, path);
    return object ? object->GetComponent<T>() : nullptr;
}

/// Shows or hides a part that may be missing.
inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

/// Binds the box's parts to the player's members of the same names.
template <typename Player>
void Bind(Player& player, GameObject& root) {
    player.canvas = ObjectBelow(root, "Canvas");
    player.BlackBarTop = ObjectBelow(root, "Canvas/BlackBarTop");
    player.BlackBarBottom = ObjectBelow(root, "Canvas/BlackBarBottom");
    player.PanelContent = ObjectBelow(root, "Canvas/PanelContent");
    player.PanelDialogue = ObjectBelow(root, "Canvas/PanelContent/PanelDialogue");
    player.DialogueImgChar = Below<Image>(root, "Canvas/PanelContent/PanelDialogue/DialogueImgChar");
    player.DialogueTxtCharName = Below<Text>(root, "Canvas/PanelContent/PanelDialogue/DialogueTxtCharName");
    player.DialogueTxtLine = Below<Text>(root, "Canvas/PanelContent/PanelDialogue/DialogueTxtLine");
    player.btnSkip = Below<Button>(root, "Canvas/PanelContent/btnSkip");
    player.btnPause = Below<Button>(root, "Canvas/PanelContent/btnPause");
    player.txtButtonPause = Below<Text>(root, "Canvas/PanelContent/btnPause/txtButtonPause");
}

}  // namespace kvl::DialogueBox
