#pragma once

#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Text;

// The riding mini-game's score counter; a change can be pulsed: the text grows to 1.4 and back.
class HorseGameScorePanel : public BaseUI {
public:
    static constexpr float SCALE_ON_CHANGE = 1.4f;
    static constexpr float SCALE_CHANGE_BY_TIME = 4;  // scale units per second

    Ref<Text> txtScore;
    bool requestUpdate = false;
    int currentScore = 0;
    float scaleCurrent = 1;
    float scaleRequested = 1;

    /// Stores a changed score; the text follows in the next frame.
    void SetScore(int value);
    /// Starts a pulse from scale 1, also in the middle of one.
    void RequestZoom();

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace kvl
