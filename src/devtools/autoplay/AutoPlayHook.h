#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/autoplay/AutoModalStep.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace kvl {

class AutoLogEngine;
class AutoLogFile;
class BaseUIScene;
class GameScene;
class Scene;

// What runs the auto-play bot: one object kept across loads, installed by whoever starts the bot. It keeps the
// play-test log and its quest records, starts the bot in each scene that loads (the menu routines in the
// title, creation and intro scenes, the bot's start in a location) and calls the bot's steps in a location
// each frame. A failing step is logged with its quest and task, and the run goes on.
class AutoPlayHook : public Behaviour {
public:
    /// The hook on its own kept object (the one there already, when installed twice); the log given, or a new
    /// one, becomes the play-test log, and the active quest's record begins.
    static AutoPlayHook& Install(std::shared_ptr<AutoLogEngine> log = nullptr);
    /// The hook with the play-test log kept as a file (a new one when none is given), started afresh: what a
    /// run of the game installs.
    static AutoPlayHook& InstallWithLogFile(std::shared_ptr<AutoLogFile> log = nullptr);
    /// Seconds of game time between two task decisions.
    static constexpr float DecisionPeriod = 0.5f;

    /// Before the time-scale fix of the bot, so that the death check meets the game-over pause.
    int ExecutionOrder() const override { return -100; }
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Starts the menu routine of the menu scenes now loaded (after a load; at install).
    void StartInMenuScenes();
    /// What the bot presses where the game waits for a player.
    AutoModalStep& modal() { return modal_; }
    /// The last modal moment answered, as the modal step said it (empty: none yet).
    const std::string& lastModal() const { return lastModal_; }
    /// The errors caught so far, as logged.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    void TrackQuestRecords();
    void LocationFrame(GameScene& scene);
    /// A horse chase ridden after its led rider, then to the task's destination.
    void RideHorse(GameScene& scene);
    template <typename F>
    void Guarded(const char* operation, F&& step);

    AutoModalStep modal_;
    std::string lastModal_;
    EventToken loadedToken_;
    Ref<GameScene> startedScene_;
    std::vector<Ref<BaseUIScene>> startedMenus_;
    std::string lastQuestId_;
    bool lastQuestSeen_ = false;
    float decisionTime_ = 0;
    std::vector<std::string> errors_;
};

}  // namespace kvl
