#pragma once

#include <functional>
#include <string>
#include <vector>
#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/object/ComponentRoster.h"
#include "engine/object/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "scenes/framework/BaseUIWindow.h"

#include "engine/extras/highlight/UIHighlightOptions.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class BaseUIWindow;
class Canvas;
class GameObject;
class RectTransform;
class UIHighlightOverlay;

// The help overlay of a screen: a sequence of help panels advanced by a tap, or one highlighted element
// with an explanatory text. A missing panel ends the sequence; a failing highlight removes the overlay.
class GameHelpManager : public BaseUI, public ComponentRoster<GameHelpManager> {
public:
    Ref<Canvas> CanvasHighlight;
    Ref<Canvas> CanvasHelpUI;
    Ref<UIHighlightOverlay> Highlight;
    /// Stored overlay options; each highlight uses a copy.
    UIHighlightOptions HighlightOptions;
    /// Template path of the explanatory text.
    std::string HighlightTextPrefab = "GameScene/UI/HelpHighlightText";
    Ref<BaseUIWindow> Win;
    std::vector<std::string> helpCodes;
    int helpIdx = 0;
    Ref<GameObject> currentPanel;

    /// Shows the panels of the codes one after another.
    void Show(const std::vector<std::string>& codes);
    /// Shows the panel of the current code, or closes when it has none.
    void ShowCurrentHelp();
    /// The tap on the help window: the next panel, or close after the last.
    void HelpClicked();
    /// Hides the window and destroys the overlay 0.3 s later.
    void Close();
    void DeactivateCurrentPanel();
    /// Dims the screen around the target and places the text beside it.
    void ShowHighlightUI(RectTransform* target, const std::string& text, bool dismissOnClick,
                         std::function<void()> dismissAction);
    /// Destroys the overlay at once.
    void Destroy();
    /// Whether the help window is open.
    bool IsOpen() const;

private:
    Routine DestroyLater();
};

}  // namespace kvl
