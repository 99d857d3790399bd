#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/automode/AutoLogEngine.h"
#include "engine/object/Event.h"

namespace kvl {

class CharBaseController;

// The play-test log of a bot's run kept as a file: "WARRIOR_AutoLog.html" at GetLogFilePath, one HTML table of a
// title row (hero, difficulty, seed), a header row, a row per task filed, a row per quest ended (its figures,
// then the hero's spells) and a row per event the bot reports (deaths, errors, levels, allies bought, states).
// The whole document is written again after every task and every quest's end, replacing the previous one the
// way a save is replaced, so a run stopped at any moment leaves the last complete log. The quest records gain
// the figures of the fights (damage and hits by hero, allies and enemies, kills) and of the purse.
class AutoLogFile : public AutoLogEngine {
public:
    /// The run's seed stands in the title row: with it the run can be played again. By default, the seed the
    /// engine's stream was given.
    AutoLogFile();
    explicit AutoLogFile(std::uint64_t seed);
    ~AutoLogFile() override;
    AutoLogFile(const AutoLogFile&) = delete;
    AutoLogFile& operator=(const AutoLogFile&) = delete;

    /// What a continued game's page held when its run stopped: its rows after the header, and where the game's two
    /// clocks stood (the frame and the game time of its last row), so that the page and the run's lines go on from
    /// there instead of starting again.
    struct ContinuedPage {
        std::string heroName;     // the hero the page is of
        std::string rows;         // the rows after the header, as written
        std::int64_t frames = 0;  // the frames played before
        double gameSeconds = 0;   // the game time played before
    };
    /// Reads the page at the path for a continued game of that hero: nothing when there is none, it is not a page
    /// of this log or it is another hero's (a new page begins then).
    static std::optional<ContinuedPage> ReadPage(const std::string& path, const std::string& heroName);
    /// The page this run goes on with (until the engine stops): its rows come first and its clocks add to the
    /// engine's.
    static void ContinuePage(ContinuedPage page);
    /// The game's frame, counted over every run of the game: the engine's frame plus the frames before.
    static std::int64_t GameFrame(std::int64_t engineFrame);
    /// The game time, counted over every run of the game: the engine's plus the game time before.
    static double GameSeconds(double engineSeconds);

    /// The cells of the header row, in the order of a task row's cells.
    static const std::vector<std::string>& TaskColumns();
    /// The categories that become event rows; the bot's other reports (moves, attacks, pick-ups) do not.
    static bool IsLoggedCategory(const std::string& category);

    /// The whole document as it would be written now.
    std::string Document() const;
    /// Writes the document now; a failure is logged and leaves the previous file. False on a failure.
    bool WriteNow();
    /// The rows below the header, as written.
    const std::string& Rows() const { return rows_; }
    /// While on, the tasks and quests the game completes are not played but passed over (a quest run completing the
    /// quests before its own through the rules): they get no rows; turned off, one STATUS row says how many tasks.
    void PassOver(bool on);

    void Log(const std::string& category, const std::string& message,
             const std::vector<std::string>& values = {}) override;
    void LogStart() override;
    void StartGameTableIfNeed() override;
    void CloseGameTableIfNeed() override;
    void BeginNewLocation(const std::string& locationId) override;
    void PrimaryQuestCompleted(const std::shared_ptr<QuestStatus>& quest) override;
    void SideQuestCompleted(const std::shared_ptr<QuestStatus>& quest) override;
    void ContinuePrimaryQuest(const std::shared_ptr<QuestStatus>& quest) override;
    void TaskCompleted(const std::shared_ptr<QuestStatus>& activeQuest,
                       const std::shared_ptr<QuestTaskStatus>& activeTask) override;
    void LogHeroStats(const std::shared_ptr<Hero>& hero) override;
    void ReportChars() override;
    void ReportCharsLine(const std::string& classSuffix, const std::string& prefix,
                         const std::shared_ptr<LevelCharacter>& character) override;

private:
    /// The record of that quest: the current primary or side one when it is that quest's, else a new one.
    std::shared_ptr<AutoLogQuestInfo> RecordOf(const std::shared_ptr<QuestStatus>& quest);
    void QuestEnded(const std::shared_ptr<QuestStatus>& quest, const char* kind);
    void CountHealthTaken(const CharBaseController& target, const CharBaseController* attacker, int amount, bool died);
    std::string TitleRow();
    std::string HeaderRow();

    std::uint64_t seed_;
    std::string title_;
    std::string header_;
    std::string rows_;
    std::string lastHeroRow_;  // a HERO row is written when something in it changed
    bool passingOver_ = false;
    int passedOver_ = 0;
    std::string location_;
    EventToken healthToken_;
};

}  // namespace kvl
