#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "devtools/playbook/PlaybookDriver.h"

namespace kvl {

// The scripted player of `kvl2 run`: from the title through a new game to the first location, acting on the
// screens by widget name as a player would, and on in each location by the playbook its description holds, tapping
// the tutorial's help away. It prints one line per scene entered and per task recorded; each step has a frame bound
// of its own, and a step that overruns it fails the run.
class RunDriver {
public:
    /// The steps of the road, in order.
    enum class Step { Title, Creation, Intro, Loading, Location, Task, GameOver };

    /// What the player types and chooses.
    struct Options {
        std::string heroName;  // empty: the name the creation screen offers
        int difficulty = 0;
        std::int64_t gameOverWaitFrames = 30 * 30;  // how long the game-over panel may stay before the run ends
        bool botPlays = false;                      // the auto-play bot plays: the run only says the scenes and tasks
        std::string questId = {};  // non-empty: the run plays this quest, and its task lines count its tasks only
        std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    };

    /// What one progress line says: a task recorded, where and when.
    struct TaskProgress {
        int number = 0;  // the task's place among the tasks counted (1 for the first)
        int total = 0;
        std::string questId;
        int seq = 0;
        std::string code;
        std::string scene;
        std::int64_t frame = 0;
        double gameSeconds = 0;
        double wallSeconds = 0;
        bool unsaved = false;  // the save that should hold the task failed: the disk does not hold it
    };
    /// The progress line of a recorded task, the one format of it:
    /// `task <n>/<total> <quest> <seq> <code> scene=<scene> frame=<f> game=<s>s wall=<s>s`, and ` save=failed` at
    /// its end when the task did not reach the disk.
    static std::string TaskLine(const TaskProgress& task);
    /// The tasks of the whole chain, every quest's, side quests included.
    static int ChainTaskCount();

    RunDriver(Options options, std::ostream& out);

    /// Looks at the screens after a frame and acts; false once a step has overrun its bound.
    bool AfterFrame(std::int64_t frame);
    /// The step being played (the last one reached).
    Step step() const { return step_; }
    /// Whether the road has ended before its last step (this build lacks what comes next).
    bool ended() const { return ended_; }
    /// Whether the game-over panel has stayed, with nothing reviving the hero, for the whole wait.
    bool gameOverWaitEnded(std::int64_t frame) const {
        return step_ == Step::GameOver && frame - stepStart_ >= options_.gameOverWaitFrames;
    }
    /// The tasks the slot holds now are never said (they were completed before the play this run watches).
    void PassOverTasksSoFar() {
        tasksSeeded_ = false;
        RecordTasks(0);
    }
    /// The last task line said (empty: none yet).
    const std::string& lastTaskLine() const { return lastTaskLine_; }
    /// How many tasks the run's count holds: the whole slot's, or the run's quest's.
    int tasksCounted() const;
    /// Seconds of wall time since the run began.
    double WallSeconds() const;
    /// How many lines the run has said so far (scenes, tasks, the game over).
    std::int64_t linesSaid() const { return linesSaid_; }
    /// The name of a step, as the output writes it.
    static const char* StepName(Step step);
    /// The frames a step may take before the run fails.
    static std::int64_t StepBound(Step step);

private:
    void Enter(Step next, std::int64_t frame);
    bool WithinBound(std::int64_t frame) const;
    void SceneEntered(const std::string& scene, std::int64_t frame, const std::string& detail = "");
    bool PlayTitle(std::int64_t frame);
    bool PlayCreation(std::int64_t frame);
    bool PlayIntro(std::int64_t frame);
    bool PlayLoading(std::int64_t frame);
    void PlayLocation(std::int64_t frame);
    void WatchBot(std::int64_t frame);
    bool RecordTasks(std::int64_t frame);
    bool WatchGameOver(std::int64_t frame);

    Options options_;
    std::ostream& out_;
    Step step_ = Step::Title;
    std::int64_t stepStart_ = 0;
    bool announced_ = false;  // the current step's scene line is printed
    bool acted_ = false;      // the current step's screen has been filled in
    bool ended_ = false;
    std::int64_t linesSaid_ = 0;
    Step beforeGameOver_ = Step::Location;  // where a revived hero goes on
    // The playbook of the location being played, if its description has one; each location brings its own.
    std::string playbookScene_;
    std::string watchedScene_;  // the scene last said while the bot plays
    std::unique_ptr<PlaybookDriver> playbook_;
    // The tasks of the slot already said ("quest#seq"), so that a task is said once, and a continued slot's
    // earlier tasks never.
    std::set<std::string> tasksSaid_;
    bool tasksSeeded_ = false;
    std::vector<std::uintptr_t> recordedShape_;  // each list of the slot's tasks when they were last read
    std::map<std::string, int> tasksOfQuest_;    // the tasks counted so far per quest, those passed over included
    std::string lastTaskLine_;
};

}  // namespace kvl
