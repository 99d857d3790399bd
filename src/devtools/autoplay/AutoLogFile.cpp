/*
 * Gathers the reports of a bot's run as HTML rows in memory and writes the whole page to disk when
 * a task or quest ends or the table is closed. Event rows are only added in memory and reach the
 * file with the next write. ReadPage takes such a page apart again by searching for the same
 * markup that the row builders and Document produce, so the two sides have to change together. For
 * a continued game, ContinuePage has to come before LogStart, which copies the earlier rows. The
 * clocks of that page are added to the engine's in every row.
 */
#include "devtools/autoplay/AutoLogFile.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "characters/base/CharBaseController.h"
#include "characters/base/HealthTaken.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Hero.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

// Gives EnumName the texts for the bot state in the last cell of a task row. The specialization
// has to stand in namespace kvl and ahead of its first use in TaskCompleted, which is why it is
// not in the unnamed namespace below.
template <>
struct EnumTraits<GameScene::AutoModesStatuses> {
    using S = GameScene::AutoModesStatuses;
    static constexpr std::string_view typeName = "AutoModesStatuses";
    static constexpr EnumEntry<S> entries[] = {
        {S::None, "None"},
        {S::GameOver, "GameOver"},
        {S::Wait, "Wait"},
        {S::Idle, "Idle"},
        {S::TaskTrigger, "TaskTrigger"},
        {S::TaskActivate, "TaskActivate"},
        {S::TaskPickables, "TaskPickables"},
        {S::TaskDestroyables, "TaskDestroyables"},
        {S::TaskRescuables, "TaskRescuables"},
        {S::TaskLocation, "TaskLocation"},
        {S::TaskClearArea, "TaskClearArea"},
        {S::TaskTeleport, "TaskTeleport"},
        {S::Attacking, "Attacking"},
        {S::Fallback, "Fallback"},
        {S::GoingToBreakables, "GoingToBreakables"},
        {S::GoingToSideQuest, "GoingToSideQuest"},
        {S::GoingToSideLocation, "GoingToSideLocation"},
    };
};

namespace {

// Takes a plain int, as the save slot holds it, so a number outside the four cases is possible; it
// is shown as "?" and the title row is still built.
const char* DifficultyName(int difficulty) {
    switch (difficulty) {
        case ZTConsts::GameDifficulties::NORMAL:
            return "NORMAL";
        case ZTConsts::GameDifficulties::HARDCORE:
            return "HARDCORE";
        case ZTConsts::GameDifficulties::NIGHTMARE:
            return "NIGHTMARE";
        case ZTConsts::GameDifficulties::EASY:
            return "EASY";
        default:
            return "?";
    }
}

// Rounds to three decimals, the precision Document also uses for the clocks: 12.3456 becomes
// "12.346s". snprintf cuts a text too long for the buffer instead of writing past it.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3fs", seconds);
    return text;
}

// Puts the name into the cell itself, as in "Gold: 250", because quest, hero and spell rows do not
// follow the columns named in the header.
std::string Figure(const char* name, int value) { return std::string(name) + ": " + std::to_string(value); }

// The class names in the style rules are those passed to StartRow. Rows of the classes task, hero
// and spells-hero have no rule of their own and get just the general cell style. The table opened
// here is closed by kTail.
constexpr const char* kHead =
    "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>WARRIOR AutoLog</title>\n<style>\n"
    "table { border-collapse: collapse; font: 12px sans-serif; }\n"
    "td { border: 1px solid #aaa; padding: 2px 4px; vertical-align: top; }\n"
    "tr.title td { font-weight: bold; background: #ddd; }\n"
    "tr.header td, tr.event-header td { font-weight: bold; background: #eee; }\n"
    "tr.quest td { background: #dfd; }\n"
    "tr.event td { color: #555; }\n"
    "</style>\n</head>\n<body>\n<table>\n";
constexpr const char* kTail = "</table>\n</body>\n</html>\n";
// Where the game's clocks stood at the last row, read back when the game is continued.
constexpr std::string_view kClocks = "<!-- clocks: frame=";

// One page shared by the static clock functions and every log object. As long as no page was
// continued it holds no rows and zero clocks, so adding it changes nothing.
AutoLogFile::ContinuedPage& Continued() {
    static AutoLogFile::ContinuedPage page;
    return page;
}

}  // namespace

// A continued page belongs to one run.
KVL2_RESET_WITH_ENGINE([] { Continued() = AutoLogFile::ContinuedPage{}; });

// Finds the title row, the header row and the clocks mark, checks that they stand in the order
// Document writes them, and cuts out what lies between the header rows and the clocks. Whatever
// does not fit gives nullopt, and no half-filled page is returned.
std::optional<AutoLogFile::ContinuedPage> AutoLogFile::ReadPage(const std::string& path, const std::string& heroName) {
    std::error_code error;
    // The overload with an error code reports a path that cannot be examined as "not a regular
    // file" instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened has its fail bit set without the end-of-file bit, and leaves
    // here.
    if (!in.good() && !in.eof()) return std::nullopt;
    const std::size_t title = text.find("<tr class=\"title\" >");
    const std::size_t header = text.find("<tr class=\"header\" >");
    // The clocks stand behind all rows, so they are searched for from the end of the text.
    const std::size_t clocks = text.rfind(kClocks);
    if (title == std::string::npos || header == std::string::npos || clocks == std::string::npos || header < title)
        return std::nullopt;
    std::size_t rows = text.find("</tr>\n", header);
    // The event rows' own head follows the task rows' one: the page heads itself again, so neither is a row to keep.
    constexpr std::string_view eventHeader = "<tr class=\"event-header\" >";
    // The 6 used from here on is the length of "</tr>\n", so rows + 6 is the start of whatever
    // follows that row. A page without an event header is accepted too; its rows then begin right
    // after the first header.
    if (rows != std::string::npos && text.compare(rows + 6, eventHeader.size(), eventHeader) == 0)
        rows = text.find("</tr>\n", rows + 6);
    if (rows == std::string::npos || rows > clocks) return std::nullopt;
    // The title row's second cell is the hero's name.
    const std::string_view titleRow = std::string_view(text).substr(title, header - title);
    // The markup on both sides makes the whole cell match: a hero named "Al" does not get the page
    // of "Alan". The name is escaped first because the page holds it escaped.
    if (titleRow.find(">\n" + EscapeHtml(heroName) + "\n</td>") == std::string_view::npos) return std::nullopt;
    ContinuedPage page;
    page.heroName = heroName;
    // With the header's end at 900 and the clocks at 2000 this takes 1094 characters from 906 on.
    // The check above has placed the end tag before the clocks, so the length cannot wrap below
    // zero.
    page.rows = text.substr(rows + 6, clocks - rows - 6);
    long long frames = 0;
    double seconds = 0;
    // Reads back what Document printed: "5400 game=90.250" gives frame 5400 and 90.25 seconds.
    // Both numbers have to be there. The negated comparison turns away NaN as well as negative
    // times, since NaN compares false with everything.
    if (std::sscanf(text.c_str() + clocks + kClocks.size(), "%lld game=%lf", &frames, &seconds) != 2 || frames < 0 ||
        !(seconds >= 0))
        return std::nullopt;
    page.frames = frames;
    page.gameSeconds = seconds;
    return page;
}

// Has to run before LogStart. Called later, it would still move the clocks, but the earlier rows
// would be missing from the page.
void AutoLogFile::ContinuePage(ContinuedPage page) { Continued() = std::move(page); }

// With 5400 frames from the page before, engine frame 120 is filed as 5520.
std::int64_t AutoLogFile::GameFrame(std::int64_t engineFrame) { return Continued().frames + engineFrame; }

double AutoLogFile::GameSeconds(double engineSeconds) { return Continued().gameSeconds + engineSeconds; }

AutoLogFile::AutoLogFile() : AutoLogFile(Random::seed()) {}

AutoLogFile::AutoLogFile(std::uint64_t seed) : seed_(seed) {
    // The handler captures this, so the subscription must not outlive the object; the destructor
    // ends it.
    healthToken_ = HealthTaken().Subscribe([this](CharBaseController& target, CharBaseController* attacker, int amount,
                                                  bool died) { CountHealthTaken(target, attacker, amount, died); });
}

AutoLogFile::~AutoLogFile() { healthToken_.Unsubscribe(); }

// Thirteen names for the thirteen cells TaskCompleted adds. A column added here needs its cell at
// the same position there.
const std::vector<std::string>& AutoLogFile::TaskColumns() {
    static const std::vector<std::string> columns = {"Quest",   "Seq",       "Task",     "Type",   "Location",
                                                     "Frame",   "Game time", "Level",    "Health", "Gold",
                                                     "Kelvars", "Deaths",    "Bot state"};
    return columns;
}

bool AutoLogFile::IsLoggedCategory(const std::string& category) {
    return category == "DEATH" || category == "ERROR" || category == "LEVEL-UP" || category == "BUY-ALLY" ||
           category == "STATUS";
}

std::string AutoLogFile::TitleRow() {
    const auto& slot = ZTContext::Slot;
    const auto hero = slot ? slot->Hero : nullptr;
    std::string row = StartRow("title");
    row += Cell(std::string("WARRIOR AutoLog"));
    // ReadPage looks for this cell to decide whose page it is, so the name has to stay a cell of
    // its own in the title row.
    row += Cell(hero ? hero->HeroName : std::string());
    row += Cell(std::string(DifficultyName(slot ? slot->GameDifficulty : 0)));
    row += Cell("seed " + std::to_string(seed_));
    return row + EndRow();
}

std::string AutoLogFile::HeaderRow() {
    std::string row = StartRow("header");
    for (const auto& column : TaskColumns()) row += Cell(column);
    // The event header has to follow directly after this end tag, because ReadPage looks for it at
    // exactly that place. With another row in between, the event header would be kept as data and
    // appear twice in a continued page.
    row += EndRow();
    // The event rows keep their own cells: a row of their own heads them, so that no death count reads as a level.
    row += StartRow("event-header");
    for (const char* column : {"Event", "Quest", "Seq", "Location", "Frame", "Game time", "Message", "Values"})
        row += Cell(std::string(column));
    return row + EndRow();
}

// The summary is logged before the counter is cleared. Every call clears it, so switching on a
// second time starts the count again, and switching off with nothing counted adds no row.
void AutoLogFile::PassOver(bool on) {
    if (passingOver_ && !on && passedOver_ > 0)
        Log("STATUS", std::to_string(passedOver_) + " tasks of the quests before completed by the rules, not played");
    passingOver_ = on;
    passedOver_ = 0;
}

std::string AutoLogFile::Document() const {
    char clocks[96];
    // kClocks opens an HTML comment and this text closes it, so the clocks are in the file without
    // being shown. They are taken at the moment of writing, which can be later than the last row.
    std::snprintf(clocks, sizeof clocks, "%lld game=%.3f -->\n", static_cast<long long>(GameFrame(Time::frameCount())),
                  GameSeconds(Time::time()));
    return std::string(kHead) + title_ + header_ + rows_ + std::string(kClocks) + clocks + kTail;
}

// IsFileCreated is set after the replacement has succeeded. An exception is turned into a log line
// and false, so a full disk does not stop the run.
bool AutoLogFile::WriteNow() {
    const std::string path = GetLogFilePath();
    try {
        StorageEngine::ReplaceFileAt(path, Document());
        IsFileCreated = true;
        return true;
    } catch (const std::exception& e) {
        Debug::LogError("the play-test log " + path + " was not written: " + e.what());
        return false;
    }
}

void AutoLogFile::LogStart() {
    title_.clear();
    header_.clear();
    // A continued game's page goes on after the rows it held.
    rows_ = Continued().rows;
    // The hero's row is written when it changed: since the page's last one, a continued game's included.
    lastHeroRow_.clear();
    constexpr std::string_view heroRow = "<tr class=\"hero\" >";
    if (const std::size_t last = rows_.rfind(heroRow); last != std::string::npos) {
        const std::size_t end = rows_.find("</tr>\n", last);
        // The cut includes the end tag and its line break, because LogHeroStats compares complete
        // rows. The search text cannot hit a spells-hero row, as its quote stands directly before
        // "hero".
        if (end != std::string::npos) lastHeroRow_ = rows_.substr(last, end + 6 - last);
    }
    location_.clear();
    isGameTableStarted = false;
    IsFileCreated = false;
}

void AutoLogFile::StartGameTableIfNeed() {
    if (isGameTableStarted) return;
    // The title waits for the hero: the log starts on the title screen, before the hero is made.
    if (!ZTContext::Slot || !ZTContext::Slot->Hero) return;
    // Set before the rows are built and kept until the table is closed, so the title and header
    // are made once and not with each report.
    isGameTableStarted = true;
    title_ = TitleRow();
    header_ = HeaderRow();
}

// This last write also brings out events filed since the last task. The rows stay in memory; the
// next report that finds a hero builds a new title and header above them.
void AutoLogFile::CloseGameTableIfNeed() {
    if (!isGameTableStarted) return;
    WriteNow();
    isGameTableStarted = false;
}

void AutoLogFile::Log(const std::string& category, const std::string& message, const std::vector<std::string>& values) {
    // Stored before the category is checked, so lastmsg also holds messages that get no row.
    lastmsg = message;
    if (!IsLoggedCategory(category)) return;
    StartGameTableIfNeed();
    const auto quest = ZTContext::ActiveQuest();
    const auto task = ZTContext::ActiveTask();
    std::string row = StartRow("event");
    row += Cell(category);
    row += Cell(quest ? quest->QuestId : std::string());
    row += Cell(task ? std::to_string(task->TaskSeq) : std::string());
    row += Cell(location_);
    row += Cell(std::to_string(GameFrame(Time::frameCount())));
    row += Cell(Seconds(GameSeconds(Time::time())));
    row += Cell(message);
    for (const auto& value : values) {
        // Extra values are dropped once the row has its full number of cells. The seven cells
        // before them are added first and so are not crowded out.
        if (rowCellCount >= RowCells) break;
        row += Cell(value);
    }
    rows_ += row + EndRow();
}

void AutoLogFile::BeginNewLocation(const std::string& locationId) {
    // Set before logging, because Log fills the location cell from this field; the STATUS row then
    // already shows the new place.
    location_ = locationId;
    if (LOG_NEW_LOCATION) Log("STATUS", "New location " + locationId);
}

void AutoLogFile::TaskCompleted(const std::shared_ptr<QuestStatus>& activeQuest,
                                const std::shared_ptr<QuestTaskStatus>& activeTask) {
    if (!activeQuest || !activeTask) return;
    // A task passed over is only counted: no row, no quest record and no write to disk.
    if (passingOver_) {
        ++passedOver_;
        return;
    }
    StartGameTableIfNeed();
    const auto& slot = ZTContext::Slot;
    const auto hero = slot ? slot->Hero : nullptr;
    const auto& info = activeTask->Info;
    const auto record = RecordOf(activeQuest);
    const GameScene* scene = GameScene::Instance.get();
    std::string row = StartRow("task");
    row += Cell(activeQuest->QuestId);
    row += Cell(std::to_string(activeTask->TaskSeq));
    row += Cell(info ? info->TaskCode : std::string());
    row += Cell(info ? EnumName(info->TaskType) : std::string());
    // Without task info, the place last reported through BeginNewLocation is used instead.
    row += Cell(info ? info->TaskLocationId : location_);
    row += Cell(std::to_string(GameFrame(Time::frameCount())));
    row += Cell(Seconds(GameSeconds(Time::time())));
    row += Cell(hero ? std::to_string(hero->CharLevel) : std::string());
    row +=
        Cell(hero ? std::to_string(hero->HPCurrent) + "/" + std::to_string(hero->GetMaxHealthPoints()) : std::string());
    row += Cell(std::to_string(slot ? slot->PlayerGold : 0));
    row += Cell(std::to_string(slot ? slot->PlayerKelvars : 0));
    row += Cell(std::to_string(record->DeathsCount));
    row += Cell(scene ? EnumName(scene->amStatus) : std::string("-"));
    rows_ += row + EndRow();
    WriteNow();
}

void AutoLogFile::PrimaryQuestCompleted(const std::shared_ptr<QuestStatus>& quest) { QuestEnded(quest, "PRIMARY"); }

void AutoLogFile::SideQuestCompleted(const std::shared_ptr<QuestStatus>& quest) { QuestEnded(quest, "SIDE"); }

void AutoLogFile::ContinuePrimaryQuest(const std::shared_ptr<QuestStatus>& quest) {
    if (quest) Log("STATUS", "Continue primary quest " + quest->QuestId);
}

void AutoLogFile::QuestEnded(const std::shared_ptr<QuestStatus>& quest, const char* kind) {
    if (!quest || passingOver_) return;
    StartGameTableIfNeed();
    const auto record = RecordOf(quest);
    const auto& slot = ZTContext::Slot;
    // The purse is the total held when the quest ends, not what the quest brought in; the reward
    // is filed separately below.
    record->Gold = slot ? slot->PlayerGold : 0;
    record->Kelvars = slot ? slot->PlayerKelvars : 0;
    if (quest->Info) {
        const QuestsHelper::Reward reward = QuestsHelper::GetQuestReward(*quest->Info);
        record->RewardGold = static_cast<int>(reward[1]);
        record->RewardKelvars = static_cast<int>(reward[2]);
    }
    std::string row = StartRow("quest");
    row += Cell(record->QuestId);
    row += Cell(std::string("QUEST END"));
    row += Cell(std::string(kind));
    row += Cell(quest->Info ? quest->Info->QuestTitle : std::string());
    row += Cell(Figure("Gold", record->Gold));
    row += Cell(Figure("Kelvars", record->Kelvars));
    row += Cell(Figure("Reward gold", record->RewardGold));
    row += Cell(Figure("Reward kelvars", record->RewardKelvars));
    row += Cell(Figure("Hero damage", record->HeroDealtDamage));
    row += Cell(Figure("Hero hits", record->HeroDealtHits));
    row += Cell(Figure("Ally damage", record->AllyDealtDamage));
    row += Cell(Figure("Ally hits", record->AllyDealtHits));
    row += Cell(Figure("Enemy damage", record->EnemyDealtDamage));
    row += Cell(Figure("Enemy hits", record->EnemyDealtHits));
    row += Cell(Figure("Deaths", record->DeathsCount));
    row += Cell(Figure("Kills", record->EnemiesKilled));
    rows_ += row + EndRow();
    // The hero and spell rows are added before the write, so the file has them together with the
    // quest they belong to.
    if (slot) LogHeroStats(slot->Hero);
    ReportChars();
    WriteNow();
}

void AutoLogFile::LogHeroStats(const std::shared_ptr<Hero>& hero) {
    if (!hero) return;
    std::string row = StartRow("hero");
    row += Cell(std::string("HERO"));
    row += Cell(hero->HeroName);
    row += Cell(Figure("Level", hero->CharLevel));
    row += Cell("XP: " + std::to_string(hero->CurrentXP));
    row += Cell(Figure("Health", hero->HPCurrent));
    row += Cell(Figure("Max health", hero->GetMaxHealthPoints()));
    row += Cell(Figure("Max mana", hero->GetMaxMagicPoints()));
    row += Cell(Figure("Damage", hero->GetCurrentDamage(true)));
    row += EndRow();
    // The whole text is compared, so any change counts: with health 80 and then 75 a second row is
    // written, while an unchanged hero gets none. The spell row has no such check and follows
    // every quest.
    if (row == lastHeroRow_) return;
    lastHeroRow_ = row;
    rows_ += row;
}

void AutoLogFile::ReportChars() {
    if (ZTContext::Slot && ZTContext::Slot->Hero) ReportCharsLine("hero", "HERO SPELLS", ZTContext::Slot->Hero);
}

void AutoLogFile::ReportCharsLine(const std::string& classSuffix, const std::string& prefix,
                                  const std::shared_ptr<LevelCharacter>& character) {
    if (!character) return;
    std::string row = StartRow("spells-" + classSuffix);
    row += Cell(prefix);
    row += Cell(character->GetCharacterName());
    row += Cell(Figure("Level", character->CharLevel));
    ReportCharSpells(row, *character, character->GetMaxHealthPoints(), 0);
    rows_ += row + EndRow();
}

// A quest without info is treated as primary. Primary and side quests have separate records, so
// reporting a side quest does not displace the record of the primary one.
std::shared_ptr<AutoLogQuestInfo> AutoLogFile::RecordOf(const std::shared_ptr<QuestStatus>& quest) {
    const bool side = quest->Info && quest->Info->QuestType != ZTConsts::QuestTypes::Primary;
    // A reference to the member, not a copy: the calls below put the new record into that member,
    // and the return has to give that one back.
    auto& record = side ? sideQuestInfo : primaryQuestInfo;
    // A side quest's first task is filed as it begins, before the bot's hook has begun its record.
    if (!record || record->QuestId != quest->QuestId) {
        if (side)
            BeginNewSideQuest(quest);
        else
            BeginNewPrimaryQuest(quest);
    }
    return record;
}

void AutoLogFile::CountHealthTaken(const CharBaseController& target, const CharBaseController* attacker, int amount,
                                   bool died) {
    // Hits are credited to whichever quest is current when they land. With no record yet they are
    // not counted.
    const auto record = CurrentQuestInfo();
    if (!record) return;
    if (attacker && attacker->IsHero()) {
        record->HeroDealtDamage += amount;
        ++record->HeroDealtHits;
    } else if (attacker && attacker->IsAlly()) {
        record->AllyDealtDamage += amount;
        ++record->AllyDealtHits;
    } else if (attacker && attacker->IsEnemy()) {
        record->EnemyDealtDamage += amount;
        ++record->EnemyDealtHits;
    }
    // Counts an enemy's death whoever caused it, even with no attacker given. If the hero deals 12
    // to an enemy that dies of it, hero damage rises by 12 and hits and kills by 1 each.
    if (died && target.IsEnemy()) ++record->EnemiesKilled;
}

}  // namespace kvl
