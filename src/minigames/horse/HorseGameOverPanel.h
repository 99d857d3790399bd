#pragma once

#include <cstdint>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class BaseUIWindow;
class Button;
class Image;
class Text;

// The riding mini-game's result: success or failure artwork, the score, the bonus gold, and accept or (after a
// failure) retry.
class HorseGameOverPanel : public BaseUI {
public:
    Event<> AcceptClicked;
    Event<> RetryClicked;
    Ref<BaseUIWindow> Win;
    Ref<Image> bgSuccess;
    Ref<Image> bgImageSuccess;
    Ref<Image> bgFail;
    Ref<Image> bgImageFail;
    Ref<Text> txtScore;
    Ref<Text> txtBonusGold;
    Ref<Button> btnAccept;
    Ref<Button> btnRetry;

    /// Whether the window is open; false without one.
    bool IsOpen() const;
    /// Fills and opens the result.
    void ShowGameOver(bool isSuccess, int score, std::int64_t rewardGold);
    /// Hides the window.
    void Hide();
    void ButtonAcceptClicked() { AcceptClicked.Invoke(); }
    void ButtonRetryClicked() { RetryClicked.Invoke(); }

    void Awake() override;
};

}  // namespace kvl
