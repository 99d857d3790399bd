#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameScene;
class ShellScene;

// What the auto-play bot presses where the game waits for a player: a dialogue's answer, the new-quest window,
// the confirm boxes and other windows over a location, the end-game canvas, help highlights and the shop or
// hero-management screen opened over the location. One moment a frame, pressed by its button as a player would;
// nothing is left waiting for ever: a box the table does not know is declined or closed and named in the log.
class AutoModalStep {
public:
    AutoModalStep();
    ~AutoModalStep();
    AutoModalStep(const AutoModalStep&) = delete;
    AutoModalStep& operator=(const AutoModalStep&) = delete;

    /// The stored answer codes preferred, in order: those the stand-in overrides give scripted play, then the
    /// class of auto-play's hero, then SPARE and AGREE.
    static std::vector<std::string> PreferredAnswers();
    /// The index of the answer to give among the offered stored codes: the first preferred code offered, else
    /// the first answer.
    static std::size_t ChooseAnswer(const std::vector<std::string>& offered);
    /// A player's tap on a help highlight that any tap dismisses, away from the widget it points at, or the help
    /// window's own click; at most one a call. True when something was tapped.
    static bool TapHelpAway();
    /// The help the game shows a new player once (movement, attack, level-up, companions) marked as seen, so that
    /// it never pauses a bot's new game.
    static void MarkHelpSeen();

    /// Whether offered side quests are taken.
    bool playSideQuests = ZTConsts::AUTOMODE_PLAY_SIDE_QUESTS;

    /// Answers one modal moment of the location, if one waits; what was pressed, or empty.
    std::string Step(GameScene& scene);
    /// Leaves a shop or hero-management screen opened over the location by its exit; true when one was left.
    bool LeaveShells();

private:
    std::string AnswerDialogue(GameScene& scene);
    std::string AnswerBoxes(GameScene& scene);
    std::string CloseEndGame(GameScene& scene);

    std::vector<Ref<ShellScene>> leftShells_;
    Ref<GameScene> endGameClosed_;
};

}  // namespace kvl
