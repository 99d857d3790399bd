#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Text;

// The short progress-saved notice: fades in, stays 5 s, fades out and removes its own canvas.
class GameSaveNotificationPanel : public BaseUI {
public:
    Ref<Text> txtTitle;

    /// Shows the notice and runs its fade sequence (paused while the panel is disabled).
    void ShowAndDestroy();

private:
    Routine FadeSequence();
};

}  // namespace kvl
