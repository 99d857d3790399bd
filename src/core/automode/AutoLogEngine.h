#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/automode/AutoLogQuestInfo.h"

namespace kvl {

class Hero;
class LevelCharacter;
class QuestStatus;
class QuestTaskStatus;

// The auto-play bot's play-test log: the running primary and side quests' records, whose death counter the
// bot raises, and the pieces of an HTML balance table (rows of up to 26 cells, one cell per spell). It touches
// no file. The reporting operations accept their arguments and record nothing; they are virtual so that a
// developer run can fill them in a class of its own. Normal play never creates it.
class AutoLogEngine {
public:
    static constexpr std::string_view LogFileName = "WARRIOR_AutoLog.html";
    /// Cells a table row is padded to.
    static constexpr int RowCells = 26;

    bool IsFileCreated = false;
    std::string lastmsg;
    int rowCellCount = 0;
    std::string currentRowStyle;
    bool isGameTableStarted = false;
    std::shared_ptr<AutoLogQuestInfo> primaryQuestInfo;
    std::shared_ptr<AutoLogQuestInfo> sideQuestInfo;
    bool LOG_NEW_LOCATION = true;
    bool LOG_MERCHANT_ITEMS = false;
    bool LOG_MERCHANT_ALLIES = false;
    bool LOG_EQUIP = false;
    bool LOG_DISASSEMBLE = false;
    bool LOG_PICK_EQUIP = false;

    virtual ~AutoLogEngine() = default;

    /// The side quest's record while the slot plays a quest that is not primary, else the primary one's.
    std::shared_ptr<AutoLogQuestInfo> CurrentQuestInfo() const;
    /// A new primary record for the quest, started now.
    void BeginNewPrimaryQuest(const std::shared_ptr<QuestStatus>& quest);
    /// A new side record for the quest, started now.
    void BeginNewSideQuest(const std::shared_ptr<QuestStatus>& quest);
    /// Where the table would be written: the log folder ($KVL2_AUTOLOG_DIR, else the data folder) and the
    /// file name.
    std::string GetLogFilePath() const;

    /// Opens a row of that style class and restarts the cell count.
    std::string StartRow(const std::string& style);
    /// One cell of plain text (escaped; none gives a single space), classed by row style and position.
    std::string Cell(const std::optional<std::string>& content);
    /// One cell of plain text with attributes (markup, taken as given); attributes naming a class get no
    /// generated class.
    std::string Cell(const std::optional<std::string>& content, const std::string& attrs);
    /// Pads the row with empty cells up to 26 and closes it.
    std::string EndRow();
    /// Appends one cell per spell of the character: level, cooldown, damage and, for an enemy, the hits it
    /// needs to kill a hero of that health and damage reduction; for the hero, the mana cost.
    void ReportCharSpells(std::string& builder, const LevelCharacter& character, int heroHp, float heroDmgReduction);

    /// Text made safe to stand inside a cell or a quoted attribute.
    static std::string EscapeHtml(std::string_view text);

    // ---- reporting: nothing is recorded ----
    virtual void Log(const std::string& category, const std::string& message,
                     const std::vector<std::string>& values = {});
    virtual void Report(bool isPrimaryQuestComplete, bool isSideQuestComplete);
    virtual void LogStart();
    virtual void StartGameTableIfNeed();
    virtual void CloseGameTableIfNeed();
    virtual void BeginNewLocation(const std::string& locationId);
    virtual void PrimaryQuestCompleted(const std::shared_ptr<QuestStatus>& quest);
    virtual void SideQuestCompleted(const std::shared_ptr<QuestStatus>& quest);
    virtual void ContinuePrimaryQuest(const std::shared_ptr<QuestStatus>& quest);
    virtual void TaskCompleted(const std::shared_ptr<QuestStatus>& activeQuest,
                               const std::shared_ptr<QuestTaskStatus>& activeTask);
    virtual void LogHeroStats(const std::shared_ptr<Hero>& hero);
    virtual void ReportChars();
    virtual void ReportCharsLine(const std::string& classSuffix, const std::string& prefix,
                                 const std::shared_ptr<LevelCharacter>& character);
    virtual void ReportHeroEquipment();

private:
    /// A cell whose content is markup already.
    std::string MarkupCell(const std::string& markup, const std::string& attrs);
};

}  // namespace kvl
