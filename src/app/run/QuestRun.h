#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace kvl {

class AutoLogEngine;

// `kvl2 run --quest ID`: the auto-play bot plays one quest from its first task to its end. The bot begins a new
// game through the title; on the first location the quests the chain plays before this one are completed through
// the context in chain order (each task with the bot's answer, each quest's rewards, then the bot's points,
// spells and gear); a side quest's chain stops where its offer is first met. The hero then travels to where the
// quest begins and the bot plays on. A task not recorded within the bound ends the run, naming where it stalled.
class QuestRun {
public:
    enum class State { Starting, Playing, Completed, Stalled };

    /// Seconds of game time a task may take by default before the run is called stalled.
    static constexpr double DefaultTaskBound = 1800;

    /// With a quest to play from, the chain is completed only up to that quest, and the bot plays it and the
    /// quests after it up to this one itself ("UND_P01": everything from the new game on).
    QuestRun(std::string questId, double taskBoundSeconds, std::ostream& out, std::string playFromQuest = {});
    ~QuestRun();

    /// The slot's chain completed through the context up to where the quest's play begins (the quest's first
    /// task; for a quest offered on the way, the first task of the chain in the offer's location); how many tasks
    /// were completed.
    static int ForwardSlotTo(const std::string& questId);

    /// Installs the bot's hook with the run's play-test log (before the title loads).
    void Install();
    /// Looks at the game after a frame.
    void AfterFrame(std::int64_t frame);
    State state() const { return state_; }
    /// The hero's deaths the play-test log has seen.
    int deaths() const;
    /// Why the run stalled (empty otherwise).
    const std::string& failure() const { return failure_; }
    /// The line that says the quest was completed, once it was: said after the quest's last task line.
    const std::string& completedLine() const { return completedLine_; }
    /// The run plays the whole chain to this quest: its lines say "chain", not the last quest's id.
    void NameAsChain() { name_ = "chain"; }

private:
    int RecordedTasks() const;

    std::string questId_;
    double taskBound_;
    std::string playFromQuest_;
    std::ostream& out_;
    State state_ = State::Starting;
    std::shared_ptr<AutoLogEngine> log_;
    double sinceProgress_ = 0;  // seconds since the last task was recorded
    int recorded_ = -1;
    std::string failure_;
    std::string completedLine_;
    std::string name_;  // what the lines call the run: "quest=ID" or "chain"
    bool recordBegun_ = false;
};

}  // namespace kvl
