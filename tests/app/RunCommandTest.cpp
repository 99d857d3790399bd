#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "app/run/RunCommand.h"
#include "app/saves/SavesCommand.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSlots.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/playbook/Playbook.h"
#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/scene/GameScene.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

class RunCommandTest : public testing::StateGuardTest {
protected:
    struct Result {
        int code;
        std::string out;
        std::string err;
    };
    Result Play(std::int64_t frames, const std::string& name = "Aja", int difficulty = 1) {
        RunCommand::Settings settings;
        settings.seed = 7;
        settings.frames = frames;
        settings.heroName = name;
        settings.difficulty = difficulty;
        settings.scripted = true;
        return PlayInto(folder_, settings);
    }
    static Result PlayInto(const std::filesystem::path& folder, const RunCommand::Settings& settings) {
        Application::SetPersistentDataPath(folder.string());
        std::ostringstream out;
        std::ostringstream err;
        int code = RunCommand::Play(settings, out, err);
        return {code, out.str(), err.str()};
    }
};

// Guards the road of `kvl2 run` breaking anywhere between the title and the location: each scene is entered
// and said, the new hero is saved with the name and difficulty asked for, and the run ends well. With a
// stand-in of the first location the road goes on through the loading screen to it.
TEST_F(RunCommandTest, PlaysTheNewGameRoad) {
    Result run = Play(45 * 30, "<b>Aja</b>", 1);
    EXPECT_EQ(run.code, 0) << run.err;
    for (const char* line :
         {"scene=MainMenuScene step=title", "scene=HeroCreationScene step=creation", "scene=IntroScene step=intro"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    const bool locationBuilt = SceneRegistry::Contains("01_UnderworldStart");
    EXPECT_EQ(run.out.find("the road ends at the intro") != std::string::npos, !locationBuilt) << run.out;
    ASSERT_TRUE(ZTContext::Slot);
    EXPECT_EQ(ZTContext::Slot->Hero->HeroName, "Aja");
    EXPECT_EQ(ZTContext::Slot->GameDifficulty, 1);
    EXPECT_EQ(ZTContext::Slot->LocationId, "UWORLD_START");

    if (!locationBuilt)
        SceneRegistry::Register("01_UnderworldStart", -1, [](Scene&) { GameObject::Create("Arrived"); });
    run = Play(45 * 30, "Aja", 1);
    EXPECT_EQ(run.code, 0) << run.err;
    // The stand-in records no task, so the run ends in the location; the real one records its start task.
    const char* lastStep = locationBuilt ? "step=task\n" : "step=location\n";
    for (const char* line : {"scene=LoadingGameScene step=loading", "scene=01_UnderworldStart step=location",
                             "location=UWORLD_START", lastStep})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

// Guards the exit code: a bound that ends first is a success that names the step reached; a step that
// overruns its own bound (here creation, whose screen refuses a name of markup only) fails and is named.
TEST_F(RunCommandTest, ExitCodes) {
    struct Case {
        std::int64_t frames;
        std::string name;
        int code;
        const char* said;
    } cases[] = {
        {2, "Aja", 0, "finished: sim=0.067s frames=2 "},
        {40, "Aja", 0, "step=creation"},
        {700, "<b></b>", RunCommand::StepOverrunCode, "the step 'creation' did not finish"},
    };
    for (const Case& c : cases) {
        Result run = Play(c.frames, c.name);
        EXPECT_EQ(run.code, c.code) << c.frames;
        EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << c.said << "\n" << run.out << run.err;
    }
}

// The first location's task flow in small: on its first frame the active quest's first task is recorded, as an
// automatic start task is; then a help highlight that any tap dismisses points at a button, and once it is tapped
// away the second task is recorded and the location reloads behind a fade.
class TaskFlowStandIn : public Behaviour {
public:
    Ref<RectTransform> target;
    Ref<Canvas> canvas;
    Ref<UIHighlightOverlay> overlay;

    // Records the quest's task at the index once (the reloaded location finds it recorded); false when it was.
    static bool Record(std::size_t index) {
        auto quest = ZTContext::Slot ? ZTContext::Slot->ActiveQuest : nullptr;
        auto info = quest ? QuestsHelper::GetQuestInfo(quest->QuestId) : nullptr;
        if (!info || info->Tasks.size() <= index || quest->CompletedTasks.size() != index) return false;
        auto done = std::make_shared<CompletedQuestTaskStatus>();
        done->TaskId = info->Tasks[index]->TaskSeq;
        quest->CompletedTasks.push_back(done);
        return true;
    }

    void Awake() override { Record(0); }
    void Start() override {
        UIHighlightOptions options;
        options.dismissOnClick = true;
        options.onDismiss = [] {
            // The location goes on behind a fade, as a task's end often does.
            if (Record(1)) SceneFaderHelper::Instance().LoadLevel("01_UnderworldStart", false);
        };
        overlay->Highlight(*target, canvas.get(), options);
    }
};

void BuildTaskFlowStandIn(int& clicks) {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& canvasObject = GameObject::Create("Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<GraphicRaycaster>();
    GameObject& buttonObject = canvasObject.AddChild("btnHeroManagement");
    auto& rect = buttonObject.UseTransform<RectTransform>();
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_pivot({0, 0});
    rect.set_sizeDelta({100, 50});
    rect.set_anchoredPosition({10, 20});
    rect.SyncLocalPosition();
    buttonObject.AddComponent<Image>();
    buttonObject.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    auto& flow = GameObject::Create("TaskFlow").AddComponent<TaskFlowStandIn>();
    flow.target = &rect;
    flow.canvas = &canvas;
    flow.overlay = &GameObject::Create("Overlay").AddComponent<UIHighlightOverlay>();
}

// Guards the run in the location: a help highlight left up (or tapped through onto the widget it points at), a
// recorded task not said with its code (also one recorded on the location's first frame), or said twice, and a fade
// after the task failing the run. With the first
// location built, its own first task is the one said.
TEST_F(RunCommandTest, TapsTheHelpAwayAndSaysEachRecordedTask) {
    const std::string scene = "01_UnderworldStart";
    std::optional<Playbook> playbook = Playbook::ForScene(scene);
    const bool locationBuilt = SceneRegistry::Contains(scene) && playbook && !playbook->Steps.empty();
    int clicks = 0;
    if (!locationBuilt) SceneRegistry::Register(scene, -1, [&clicks](Scene&) { BuildTaskFlowStandIn(clicks); });
    Result run = Play((locationBuilt ? 240 : 45) * 30);
    EXPECT_EQ(run.code, 0) << run.err;
    // The new game's first quest is the one whose tasks the location records.
    const std::string questId(ZTConsts::Quests::All.front());
    auto quest = QuestsHelper::GetQuestInfo(questId);
    ASSERT_TRUE(quest && quest->Tasks.size() >= 2);
    for (std::size_t i = 0; i < (locationBuilt ? 1 : 2); ++i) {
        const std::string said = "task " + std::to_string(i + 1) + "/337 " + questId + " " +
                                 std::to_string(quest->Tasks[i]->TaskSeq) + " " + quest->Tasks[i]->TaskCode +
                                 " scene=" + scene + " frame=";
        const std::size_t at = run.out.find(said);
        EXPECT_NE(at, std::string::npos) << said << "\n" << run.out;
        EXPECT_EQ(run.out.find(said, at + 1), std::string::npos) << said << "\n" << run.out;
    }
    EXPECT_NE(run.out.find("step=task\n"), std::string::npos) << run.out;
    EXPECT_EQ(clicks, 0);
    // The stand-in is put back as the other runs know it.
    if (!locationBuilt) SceneRegistry::Register(scene, -1, [](Scene&) { GameObject::Create("Arrived"); });
}

// Guards results and log mixed on one stream: the output holds only the scene, task, quest and final lines, the log
// goes to the error stream, and its level holds back what it should.
TEST_F(RunCommandTest, ResultsGoToTheOutputAndTheLogToTheErrorStream) {
    struct Case {
        RunLog::Level level;
        bool warnings;
    } cases[] = {{RunLog::Level::Warning, true}, {RunLog::Level::Error, false}};
    for (const Case& c : cases) {
        RunCommand::Settings settings;
        settings.seed = 7;
        // Ten seconds: the title, the hero's creation and the way to the first location log no warning; the first
        // location's fight does.
        settings.frames = 10 * 30;
        settings.heroName = "Aja";
        settings.logLevel = c.level;
        Result run = PlayInto(folder_, settings);
        EXPECT_EQ(run.code, 0) << run.err;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.starts_with("scene=") || line.starts_with("task ") || line.starts_with("quest=") ||
                        line.starts_with("chain ") || line.starts_with("finished: "))
                << line;
        EXPECT_EQ(run.err.find("[warning]") != std::string::npos, c.warnings) << run.err;
        // Signs of life are for a terminal only.
        EXPECT_EQ(run.err.find("kvl2 run: at "), std::string::npos) << run.err;
    }
}

// A run's output with its wall times left out, the one column two runs of one seed may differ in.
std::string WithoutWall(const std::string& out) { return std::regex_replace(out, std::regex(" wall=[0-9.]+s"), ""); }

std::map<std::string, std::string> FilesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
    return files;
}

// Guards a run that depends on the machine: ids, play times and dates from the wall clock or the system's random
// source make two runs of one seed save different files; and a second run of that seed into the same folder must
// add its own slot, never overwrite the first one's.
TEST_F(RunCommandTest, OneSeedSavesTheSameFilesAndASecondRunAddsItsOwnSlot) {
    RunCommand::Settings settings;
    settings.seed = 7;
    settings.frames = 40 * 30;  // past the first task, which saves the slot with its play time
    const std::filesystem::path other = folder_ / "other";
    Result first = PlayInto(folder_, settings);
    Result second = PlayInto(other, settings);
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(WithoutWall(first.out), WithoutWall(second.out));
    const auto saved = FilesOf(folder_ / "kvl2svs");
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(saved, FilesOf(other / "kvl2svs"));

    settings.frames = 10 * 30;
    ASSERT_EQ(PlayInto(folder_, settings).code, 0);
    Application::SetPersistentDataPath(folder_.string());
    auto index = GameSlots::Load();
    ASSERT_EQ(index->SavedSlotsInfos.size(), 2u);
    EXPECT_NE(index->SavedSlotsInfos[0]->SlotId, index->SavedSlotsInfos[1]->SlotId);
    for (const auto& entry : index->SavedSlotsInfos) {
        EXPECT_TRUE(SaveSlotInfo::IsGuidText(entry->SlotId)) << entry->SlotId;
        auto slot = SaveSlotStatus::Load(*entry);
        ASSERT_TRUE(slot) << entry->SlotId;
        EXPECT_TRUE(slot->Hero);
    }
    // The first run's slot is as that run left it.
    for (const auto& [name, text] : saved)
        if (name.starts_with("zvss_")) EXPECT_EQ(FilesOf(folder_ / "kvl2svs").at(name), text) << name;
}

// Guards a run whose every save fails (a full disk, a save folder that is a link to no folder): it used to go on and
// end well, its lines counting tasks the disk never held. Each task line and the summary say so, the run ends with
// its own code, and the files of an earlier game stay as they were.
TEST_F(RunCommandTest, ARunWhoseSavesFailSaysSoAndEndsWithItsCode) {
    RunCommand::Settings settings;
    settings.seed = 7;
    settings.frames = 40 * 30;  // past the first task, which saves the slot
    struct Case {
        const char* name;
        bool link;  // else a file-size limit far below a slot file's, over an earlier game's files
    } cases[] = {{"a save folder that is a link to no folder", true}, {"a full disk", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = folder_ / (c.link ? "link" : "full");
        std::filesystem::create_directories(folder);
        std::map<std::string, std::string> before;
        if (c.link) {
            std::filesystem::create_directory_symlink(folder / "nowhere", folder / "kvl2svs");
        } else {
            ASSERT_EQ(PlayInto(folder, settings).code, 0);
            for (const auto& [name, text] : FilesOf(folder / "kvl2svs"))
                if (name.starts_with("zvs")) before[name] = text;
            ASSERT_FALSE(before.empty());
        }
        rlimit previous{};
        ::getrlimit(RLIMIT_FSIZE, &previous);
        auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        if (!c.link) {
            rlimit small = previous;
            small.rlim_cur = 256;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        Result run = PlayInto(folder, settings);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
        EXPECT_EQ(run.code, RunCommand::SaveFailedCode) << run.out << run.err;
        std::istringstream lines(run.out);
        int tasks = 0;
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("task ")) continue;
            ++tasks;
            EXPECT_TRUE(line.ends_with(" save=failed")) << line;
        }
        EXPECT_GT(tasks, 0) << run.out;
        EXPECT_NE(run.out.find(" saves-failed="), std::string::npos) << run.out;
        EXPECT_NE(run.err.find("saves failed; the save folder holds the last save that succeeded"), std::string::npos);
        if (c.link) {
            EXPECT_NE(run.err.find("is a link to no folder"), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("a link to no folder is in its place"), std::string::npos) << run.err;
            continue;
        }
        std::map<std::string, std::string> after;
        for (const auto& [name, text] : FilesOf(folder / "kvl2svs"))
            if (name.starts_with("zvs")) after[name] = text;
        EXPECT_EQ(after, before) << "the earlier game's files changed";
    }
}

// A few seconds into the location, a demon lord of a far later era comes for the hero, built as the game builds it
// at the location's level: at the game's own odds no hero of level 1 outlives it.
class UnbeatableEnemy : public Behaviour {
public:
    void Update() override {
        if (at_ < 0) at_ = Time::unscaledTime() + 3;
        if (Time::unscaledTime() < at_ || spawned_) return;
        auto scenes = GameObject::FindObjectsOfType<GameScene>();
        if (scenes.empty() || !scenes.front()->heroController) return;
        GameScene& scene = *scenes.front();
        spawned_ = scene.SpawnCharacterAndActivate(
                       scene.transform(), "Unbeatable", scene.heroController->transform().position(), 2,
                       ZTConsts::CharacterTypes::FantasyDarkDemonBoss, ZTConsts::CharacterVariants::warrior,
                       ZTConsts::CharacterGrades::boss, ZTConsts::CharacterBehaviours::Aggressive, false) != nullptr;
    }

private:
    float at_ = -1;
    bool spawned_ = false;
};

// Guards a run whose hero dies idling on the game-over panel until its time ends, as if it were playing: the game
// over is said at once, the run ends once the wait has passed with step=game-over and its own exit code.
TEST_F(RunCommandTest, AGameOverIsSaidAndEndsTheRunAfterTheWait) {
    if (!SceneRegistry::Contains("01_UnderworldStart")) GTEST_SKIP() << "the first location is not in this build";
    EventToken token = SceneManager::sceneLoaded.Subscribe([](Scene& scene, LoadSceneMode) {
        if (scene.name() == "01_UnderworldStart" && !scene.roots().empty())
            scene.roots().front()->AddChild("UnbeatableEnemy").AddComponent<UnbeatableEnemy>();
    });
    RunCommand::Settings settings;
    settings.seed = 7;
    settings.frames = 120 * 30;
    settings.gameOverWaitFrames = 5 * 30;
    settings.scripted = true;  // the bot would revive its hero
    Result run = PlayInto(folder_, settings);
    token.Unsubscribe();
    EXPECT_EQ(run.code, RunCommand::GameOverCode) << run.out << run.err;
    const std::size_t said = run.out.find("scene=01_UnderworldStart game-over frame=");
    ASSERT_NE(said, std::string::npos) << run.out;
    const std::size_t final = run.out.find("finished: ");
    ASSERT_NE(final, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" step=game-over\n", final), std::string::npos) << run.out;
    // The run ends the wait after the panel opened, long before the time asked for.
    const std::int64_t overAt = std::stoll(run.out.substr(said + 41));
    const std::int64_t endedAt = std::stoll(run.out.substr(run.out.find("frames=", final) + 7));
    EXPECT_EQ(endedAt - overAt, settings.gameOverWaitFrames) << run.out;
}

// Guards the way back to old games through a damaged index: a run over an index cut short (or holding one
// damaged entry) saves its new game, and "saves show" then lists it beside both old slots, each loadable.
TEST_F(RunCommandTest, ARunOverADamagedIndexKeepsTheOldSlotsListed) {
    const std::filesystem::path index = SaveFolder() / "zvsfis";
    for (const char* damage : {"cut short", "a damaged entry"}) {
        SCOPED_TRACE(damage);
        std::filesystem::remove_all(SaveFolder());
        Application::SetPersistentDataPath(folder_.string());
        ZTContext::Reset();
        ZTContext::Initialize();
        std::vector<std::string> old;
        for (const char* name : {"Venli", "Hacas"}) {
            ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), name, 1);
            old.push_back(ZTContext::Slot->SlotId);
        }
        std::ifstream in(index, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        if (std::string(damage) == "cut short")
            text.resize(text.size() / 2);
        else
            text.insert(text.find("[") + 1, R"({"ssid":"0f8fad5b-d9cb-469f-a165-70867728950e","shh":{},"ssdf":99},)");
        std::ofstream(index, std::ios::binary | std::ios::trunc) << text;
        ZTContext::Reset();

        Result run = Play(45 * 30, "Aja", 1);
        EXPECT_EQ(run.code, 0) << run.err;
        ASSERT_TRUE(ZTContext::Slot);
        const std::string played = ZTContext::Slot->SlotId;

        CLI::App app;
        SavesCommand saves(app);
        const std::string data = folder_.string();
        const char* argv[] = {"kvl2", "saves", "show", "--data", data.c_str()};
        app.parse(5, argv);
        std::ostringstream shown;
        EXPECT_EQ(saves.Execute(shown), 0);
        for (const std::string& id : {old[0], old[1], played})
            EXPECT_NE(shown.str().find("   file zvss_" + id + ".ztss"), std::string::npos) << id << "\n" << shown.str();
        for (const std::string& id : old) {
            ZTContext::Reset();
            ZTContext::Initialize();
            auto entry = ZTContext::Slots->GetSlotById(id);
            ASSERT_TRUE(entry) << id;
            EXPECT_NO_THROW(ZTContext::LoadSavedSlot(entry)) << id;
        }
    }
}

// A quest run of the bot over a fresh data folder, seed 0.
class QuestRunTest : public RunCommandTest {
protected:
    static Result PlayQuest(const std::string& id, std::int64_t frames, double taskBound = 1800,
                            const std::string& playFrom = {}) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("kvl2-quest-" + id + "-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder);
        RunCommand::Settings settings;
        settings.seed = 0;
        settings.frames = frames;
        settings.questId = id;
        settings.taskBoundSeconds = taskBound;
        settings.playFromQuest = playFrom;
        settings.logLevel = RunLog::Level::Info;
        Result run = PlayInto(folder, settings);
        // The slot as its file holds it.
        ZTContext::Reset();
        ZTContext::Initialize();
        savedTasks_.clear();
        savedQuests_.clear();
        if (ZTContext::Slots && !ZTContext::Slots->SavedSlotsInfos.empty()) {
            ZTContext::LoadSavedSlot(ZTContext::Slots->SavedSlotsInfos.front());
            for (const auto& quest : ZTContext::Slot->CompletedQuests)
                if (quest) savedQuests_.push_back(quest->QuestId);
            for (const auto& quest : ZTContext::Slot->CompletedQuests)
                if (quest && quest->QuestId == id)
                    for (const auto& task : quest->Tasks) savedTasks_.push_back(task->TaskId);
        }
        std::filesystem::remove_all(folder, ignored);
        return run;
    }
    static inline std::vector<int> savedTasks_;
    static inline std::vector<std::string> savedQuests_;
};

// One quest played under the bot: its id, and why it cannot reach its end in this build (empty: it does).
struct QuestCase {
    const char* id;
    const char* notYet;
};

void PrintTo(const QuestCase& c, std::ostream* os) { *os << c.id; }

class EveryQuestTest : public QuestRunTest, public ::testing::WithParamInterface<QuestCase> {};

// Guards each quest's play under the bot from its first task to its end: the run ends well with the quest
// completed and its record begun in the play-test log, and the slot file holds every task of the quest in
// catalogue order.
TEST_P(EveryQuestTest, TheBotPlaysTheQuestToItsEnd) {
    const QuestCase& c = GetParam();
    if (!SceneRegistry::Contains("01_UnderworldStart")) GTEST_SKIP() << "the locations are not in this build";
    if (*c.notYet) GTEST_SKIP() << c.notYet;
    Result run = PlayQuest(c.id, 60 * 60 * 30);
    EXPECT_EQ(run.code, 0) << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0)
                           << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    EXPECT_NE(run.out.find(std::string("quest=") + c.id + " completed"), std::string::npos);
    EXPECT_NE(run.out.find("record=begun"), std::string::npos);
    std::vector<int> catalogue;
    const auto info = QuestsHelper::GetQuestInfo(c.id);
    for (const auto& task : info->Tasks) catalogue.push_back(task->TaskSeq);
    EXPECT_EQ(savedTasks_, catalogue);
}

INSTANTIATE_TEST_SUITE_P(Quests, EveryQuestTest,
                         ::testing::Values(QuestCase{"UND_P01", ""}, QuestCase{"UND_P02", ""}, QuestCase{"FAN_P03", ""},
                                           QuestCase{"FAN_P04", ""}, QuestCase{"FAN_P05", ""}, QuestCase{"FAN_P06", ""},
                                           QuestCase{"FAN_P07", ""}, QuestCase{"FAN_P08", ""}, QuestCase{"FAN_F09", ""},
                                           QuestCase{"FAN_A10", ""}, QuestCase{"FAN_A11", ""}, QuestCase{"SAM_P01", ""},
                                           QuestCase{"SAM_F02", ""}, QuestCase{"PIR_P01", ""}, QuestCase{"PIR_P02", ""},
                                           QuestCase{"PIR_F03", ""}, QuestCase{"PIR_A04", ""}, QuestCase{"WES_P01", ""},
                                           QuestCase{"WES_P02", ""}, QuestCase{"MOD_P01", ""}, QuestCase{"MOD_P02", ""},
                                           QuestCase{"MOD_P03", ""}, QuestCase{"MOD_P04", ""}, QuestCase{"MOD_A05", ""},
                                           QuestCase{"POS_P01", ""}, QuestCase{"SCI_P01", ""}, QuestCase{"SCI_P02", ""},
                                           QuestCase{"SCI_P03", ""}, QuestCase{"DAR_P01", ""}, QuestCase{"DAR_P02", ""},
                                           QuestCase{"FAN_P98", ""}, QuestCase{"FAN_P99", ""}),
                         [](const ::testing::TestParamInfo<QuestCase>& info) { return std::string(info.param.id); });

// Guards the first quests at the game's own odds: from a new game the bot plays the underworld's two quests and
// the first fantasy quest, its cave boss included, carried only by its upkeep, the kills and the rewards.
TEST_F(QuestRunTest, FromANewGameTheBotPlaysTheFirstThreeQuests) {
    if (!SceneRegistry::Contains("01_UnderworldStart")) GTEST_SKIP() << "the locations are not in this build";
    Result run = PlayQuest("FAN_P03", 60 * 60 * 30, 1800, "UND_P01");
    EXPECT_EQ(run.code, 0) << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
    EXPECT_NE(run.out.find("forwarded-tasks=0"), std::string::npos);
    EXPECT_EQ(savedQuests_, (std::vector<std::string>{"UND_P01", "UND_P02", "FAN_P03"}));
    EXPECT_NE(run.out.find(" FAN_P03 3 T03_DEFEAT_ZOGAREN scene="), std::string::npos);
}

// Guards the end of the story under the bot: the end-game canvas after the last task of FAN_P98 is closed, and
// FAN_P99 begins and plays to its end.
TEST_F(QuestRunTest, TheEndGameCanvasIsClosedAndTheLastQuestBegins) {
    if (!SceneRegistry::Contains("01_UnderworldStart")) GTEST_SKIP() << "the locations are not in this build";
    Result run = PlayQuest("FAN_P99", 60 * 60 * 30, 1800, "FAN_P98");
    EXPECT_EQ(run.code, 0) << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
    EXPECT_NE(run.err.find("AUTO STATUS: End-game canvas closed"), std::string::npos);
    EXPECT_EQ(savedQuests_.back(), "FAN_P99");
}

// Runs of the bot on UND_P02, seed 7, each into a data folder the test keeps.
class QuestReplayTest : public QuestRunTest {
protected:
    Result PlayQuestInto(const std::string& folder, std::int64_t frames, bool continueSlot = false,
                         const std::string& playFrom = {}) {
        std::filesystem::create_directories(folder_ / folder);
        RunCommand::Settings settings;
        settings.seed = 7;
        settings.frames = frames;
        settings.questId = "UND_P02";
        settings.continueSlot = continueSlot;
        settings.playFromQuest = playFrom;
        return PlayInto(folder_ / folder, settings);
    }
    // The progress lines of a run, wall time left out.
    static std::vector<std::string> TaskLines(const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream in(WithoutWall(out));
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("task ")) lines.push_back(line);
        return lines;
    }
    // What a progress line records: the quest, its sequence and code.
    static std::string TaskOf(const std::string& line) {
        std::istringstream in(line);
        std::string word, count, quest, seq, code;
        in >> word >> count >> quest >> seq >> code;
        return quest + " " + seq + " " + code;
    }
    static constexpr std::int64_t kHour = 60 * 60 * 30;
};

// Guards a play that depends on the machine: two runs of one seed from a new game through UND_P01 and UND_P02
// into fresh folders say the same lines (the wall column aside), save the same files and write the same
// play-test log (two quests' rows, their ends and events), byte for byte.
TEST_F(QuestReplayTest, OneSeedPlaysAQuestTheSameWay) {
    if (!SceneRegistry::Contains("01_UnderworldStart")) GTEST_SKIP() << "the locations are not in this build";
    ::unsetenv("KVL2_AUTOLOG_DIR");
    Result first = PlayQuestInto("a", kHour, false, "UND_P01");
    Result second = PlayQuestInto("b", kHour, false, "UND_P01");
    ASSERT_EQ(first.code, 0) << first.out << first.err.substr(first.err.size() > 2000 ? first.err.size() - 2000 : 0);
    ASSERT_EQ(second.code, 0) << second.out;
    EXPECT_NE(first.out.find(" UND_P01 "), std::string::npos) << first.out;
    EXPECT_FALSE(TaskLines(first.out).empty()) << first.out;
    EXPECT_EQ(WithoutWall(first.out), WithoutWall(second.out));
    const auto saved = FilesOf(folder_ / "a" / "kvl2svs");
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(saved, FilesOf(folder_ / "b" / "kvl2svs"));
    const auto logOf = [this](const char* run) {
        std::ifstream in(folder_ / run / "WARRIOR_AutoLog.html", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string log = logOf("a");
    EXPECT_NE(log.find("UND_P01"), std::string::npos);
    EXPECT_NE(log.find("UND_P02"), std::string::npos);
    const std::string other = logOf("b");
    const auto differ = std::mismatch(log.begin(), log.end(), other.begin(), other.end());
    EXPECT_TRUE(log == other) << "the logs differ from byte " << (differ.first - log.begin()) << ": "
                              << std::string(differ.first, log.end()).substr(0, 300);
}

// Guards a stopped run that cannot go on where it stopped: a run bounded to end on the frame its third task of
// UND_P02 is recorded, continued, says the fourth task first, and the two together record every task of the
// whole run once, in its order.
TEST_F(QuestReplayTest, AStoppedRunContinuesAtItsNextTask) {
    if (!SceneRegistry::Contains("01_UnderworldStart")) GTEST_SKIP() << "the locations are not in this build";
    Result whole = PlayQuestInto("whole", kHour);
    ASSERT_EQ(whole.code, 0) << whole.out;
    const std::vector<std::string> wholeLines = TaskLines(whole.out);
    ASSERT_GT(wholeLines.size(), 4u) << whole.out;
    ASSERT_TRUE(wholeLines[2].starts_with("task 3/")) << wholeLines[2];
    const std::int64_t third = std::stoll(wholeLines[2].substr(wholeLines[2].find(" frame=") + 7));

    Result stopped = PlayQuestInto("resumed", third);
    ASSERT_EQ(stopped.code, 0) << stopped.out;
    EXPECT_NE(stopped.out.find("bound reached, last " + TaskLines(stopped.out).back()), std::string::npos)
        << stopped.out;
    Result resumed = PlayQuestInto("resumed", kHour, true);
    ASSERT_EQ(resumed.code, 0) << resumed.out
                               << resumed.err.substr(resumed.err.size() > 2000 ? resumed.err.size() - 2000 : 0);
    const std::vector<std::string> resumedLines = TaskLines(resumed.out);
    ASSERT_FALSE(resumedLines.empty()) << resumed.out;
    EXPECT_TRUE(resumedLines.front().starts_with("task 4/")) << resumed.out;

    std::vector<std::string> played;
    std::vector<std::string> expected;
    for (const auto& line : TaskLines(stopped.out)) played.push_back(TaskOf(line));
    for (const auto& line : resumedLines) played.push_back(TaskOf(line));
    for (const auto& line : wholeLines) expected.push_back(TaskOf(line));
    EXPECT_EQ(played, expected);
}

// Guards the stall bound: a task not recorded within it ends the run non-zero, naming the quest, the task, the
// location and the bot's state.
TEST_F(QuestRunTest, ATaskPastTheBoundEndsTheRunNamingIt) {
    if (!SceneRegistry::Contains("01_UnderworldStart")) GTEST_SKIP() << "the locations are not in this build";
    Result run = PlayQuest("UND_P01", 60 * 30, 2);
    EXPECT_EQ(run.code, RunCommand::QuestStalledCode);
    EXPECT_NE(run.err.find("quest UND_P01 stalled: no task recorded within 2 s of game time at quest UND_P01 task 0 "
                           "T00_ZAUTO_ON_START location UWORLD_START amStatus"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("quest=UND_P01 stalled"), std::string::npos);
}

}  // namespace
}  // namespace kvl
