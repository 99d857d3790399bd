#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/audio/AudioClip.h"
#include "engine/extras/cutscenes/Cutscene.h"
#include "engine/extras/cutscenes/CutsceneActorGroup.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/Sprite.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "game/dialogues/AttachCharacterActor.h"
#include "game/dialogues/CutsceneActorEvents.h"
#include "game/dialogues/DialoguesCutscene.h"
#include "game/dialogues/DialoguesEngine.h"
#include "game/dialogues/DisplayDialogueLine.h"
#include "game/dialogues/PlayMusicClip.h"
#include "game/dialogues/TypewriterText.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"

namespace kvl::testing {
namespace {

using Completion = ZTConsts::QuestTaskCompletionTypes;

// A speaker's portrait the test locations can load.
KVL2_ASSET("Portraits/CHT1", Sprite, [] { return Sprite::Create(nullptr, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f)); });

std::shared_ptr<QuestDialogueLine> Line(const std::string& text, const std::string& charId = "CHS0") {
    auto line = std::make_shared<QuestDialogueLine>();
    line->CharId = charId;
    line->LineText = text;
    return line;
}

// A task of hand-written lines, as the cutscene box and the dialogue player read them.
std::shared_ptr<QuestTaskInfo> TaskOf(std::vector<std::shared_ptr<QuestDialogueLine>> lines) {
    auto task = std::make_shared<QuestTaskInfo>();
    task->Lines = std::move(lines);
    return task;
}

class DialoguesTest : public LocationSceneTest {
protected:
    // A dialogue player of the lines under the scene, started.
    DialoguesEngine& StartLines(GameScene& scene, std::vector<std::shared_ptr<QuestDialogueLine>> lines) {
        DialoguesEngine* player = DialoguesEngine::GetInstance(scene.gameObject(), nullptr, TaskOf(std::move(lines)),
                                                               false, {}, {}, false, false);
        EXPECT_NE(player, nullptr);
        player->StartDialogue();
        return *player;
    }
};

// Guards against a line length that lands in the wrong row of the duration table (the 105, not 100, edge
// among them) and against a line measured in bytes rather than in characters.
TEST(DialogueLineDelayTest, ALineStaysByItsLength) {
    struct Case {
        std::size_t length;
        float seconds;
    };
    for (const Case& c : {Case{0, 4}, Case{49, 4}, Case{50, 5}, Case{69, 5}, Case{70, 5.5f}, Case{89, 5.5f},
                          Case{90, 6}, Case{104, 6}, Case{105, 7}, Case{119, 7}, Case{120, 8}, Case{149, 8},
                          Case{150, 9}, Case{179, 9}, Case{180, 11}, Case{199, 11}, Case{200, 12}, Case{500, 12}}) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(DialoguesEngine::GetDialogLineDelay(std::string(c.length, 'a')), c.seconds);
    }
    std::string accented;
    for (int i = 0; i < 104; ++i) accented += "\xC3\xA9";  // 104 characters, 208 bytes
    EXPECT_EQ(DialoguesEngine::GetDialogLineDelay(accented), 6);
}

// Guards against a portrait looked up under the wrong path, and against an unknown id that yields a picture.
TEST(DialoguePortraitTest, SpeakersHavePortraitsByTheirIdAndUnknownIdsNone) {
    StateGuard guard;
    for (const char* id : {"CH01", "CH17", "CH03U", "CH83"}) {
        SCOPED_TRACE(id);
        EXPECT_NE(ZTHelper::GetCharacterPortraitByCharId(id), nullptr);
    }
    for (const char* id : {"CH999", "", "../CH01"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ZTHelper::GetCharacterPortraitByCharId(id), nullptr);
    }
}

// Guards against a choice that does not play its own continuation (or falls back to the lines after the
// question), against a continuation that does not complete the task, and against answer buttons that stay
// shown beyond the answers; at the normal and at the auto-play speed.
class DialogueChoiceTest : public DialoguesTest, public ::testing::WithParamInterface<float> {};

TEST_P(DialogueChoiceTest, AChoicePlaysItsContinuationAndCompletesTheTask) {
    PlayQuestFrom("FAN_P03", 3);
    GameScene& scene = BuildQuestLocation("FAN_CAVE01", [](GameObject& root) {
        root.AddChild("FAN_P03").AddComponent<QuestController>();
        root.transform()
            .Find("FAN_P03")
            ->gameObject()
            .AddChild("T03_DEFEAT_ZOGAREN_3")
            .AddComponent<QuestTaskController>();
    });
    ASSERT_TRUE(scene.activeTaskController);
    Time::set_timeScale(GetParam());
    scene.CompleteCurrentTask(false, Completion::Trigger);
    ASSERT_TRUE(
        engine.RunUntil([&] { return scene.currentDialogue && scene.currentDialogue->IsWaitingForAnswer(); }, 600));
    DialoguesEngine& player = *scene.currentDialogue;
    const auto question = player.DialogueLines.at(0);
    ASSERT_EQ(question->Answers.size(), 2u);
    std::vector<bool> shown;
    for (const auto& button : player.btnAnswers) shown.push_back(button->gameObject().activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(player.PanelAnswers->activeSelf());
    EXPECT_FALSE(player.PanelDialogue->activeSelf());

    const auto reap = question->Answers[1];
    player.btnAnswers[1]->onClick.Invoke();
    player.btnAnswers[0]->onClick.Invoke();  // a second choice is not taken
    EXPECT_EQ(player.GivenAnswer, reap);
    EXPECT_EQ(player.DialogueLines, reap->ContinueLines);
    // The lines told after the choice, each once, in order.
    std::vector<std::shared_ptr<QuestDialogueLine>> told;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            DialoguesEngine* now = scene.currentDialogue.get();
            if (now && now->PanelDialogue->activeSelf() && now->currentLineIdx < int(now->DialogueLines.size())) {
                const auto& line = now->DialogueLines[std::size_t(now->currentLineIdx)];
                if (told.empty() || told.back() != line) told.push_back(line);
            }
            return !scene.dialogueTaskController;
        },
        3000));
    EXPECT_EQ(told, reap->ContinueLines);
    EXPECT_EQ(ActiveTaskSeq(), 4);
    EXPECT_FALSE(scene.currentDialogue);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DialogueChoiceTest, ::testing::Values(1.0f, 12.0f));

// Guards against a pause or a skip in the start delay passing over the first line.
TEST_F(DialoguesTest, PauseAndSkipNeverPassOverALine) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    {
        DialoguesEngine& player = StartLines(scene, {Line("first"), Line("second")});
        engine.RunFor(0.3f);
        player.DialogueSkipClicked();
        engine.RunFor(0.2f);
        EXPECT_EQ(player.currentLineIdx, 0);
        EXPECT_EQ(player.DialogueTxtLine->text(), "first");
        Destroy(&player.gameObject());
    }
    {
        DialoguesEngine& player = StartLines(scene, {Line("first"), Line("second")});
        engine.RunFor(0.3f);
        player.DialoguePauseClicked();
        engine.RunFor(2.0f);
        EXPECT_TRUE(player.DialogueTxtLine->text().empty());
        player.DialoguePauseClicked();
        engine.RunFor(0.7f);
        EXPECT_EQ(player.currentLineIdx, 0);
        EXPECT_EQ(player.DialogueTxtLine->text(), "first");
    }
}

// Guards against a resumed line that waits out the time it had left when paused: the player has read it
// meanwhile, so it ends 0.05 s after the resume; at the normal and at the auto-play speed.
class DialogueResumeTest : public DialoguesTest, public ::testing::WithParamInterface<float> {};

TEST_P(DialogueResumeTest, AResumedLineEndsAtOnce) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    const float scale = GetParam();
    Time::set_timeScale(scale);
    DialoguesEngine& player = StartLines(scene, {Line("first"), Line("second")});
    ASSERT_TRUE(engine.RunUntil([&] { return player.DialogueTxtLine->text() == "first"; }, 300));
    engine.RunFor(1.0f / scale);  // 1 s into a line of 4 s
    player.DialoguePauseClicked();
    EXPECT_EQ(player.txtButtonPause->text(), ZRes::GetString("stdresume"));
    engine.RunFor(5.0f / scale);
    EXPECT_EQ(player.currentLineIdx, 0) << "a paused line waits";
    player.DialoguePauseClicked();
    EXPECT_EQ(player.txtButtonPause->text(), ZRes::GetString("stdpause"));
    const float resumed = Time::time();
    ASSERT_TRUE(engine.RunUntil([&] { return player.currentLineIdx == 1; }, 300));
    EXPECT_LE(Time::time() - resumed, DialoguesEngine::SKIP_DELAY + Time::deltaTime() + 1e-4f);
    ASSERT_TRUE(engine.RunUntil([&] { return player.DialogueTxtLine->text() == "second"; }, 10));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DialogueResumeTest, ::testing::Values(1.0f, 12.0f));

// Guards against the previous speaker's picture standing for a speaker who has neither a portrait nor a
// character in the level: the picture goes fully transparent and nothing is kept for that id.
TEST_F(DialoguesTest, ASpeakerWithoutPortraitOrCharacterShowsNoPicture) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    DialoguesEngine& player =
        StartLines(scene, {Line("first", "CHT1"), Line("second", "CH999"), Line("third", "CHT1")});
    Image& portrait = *player.DialogueImgChar;
    const auto speaking = [&](const char* text) {
        return engine.RunUntil([&] { return player.DialogueTxtLine->text() == text; }, 600);
    };
    ASSERT_TRUE(speaking("first"));
    EXPECT_NE(portrait.sprite, nullptr);
    EXPECT_FLOAT_EQ(portrait.color().a, 1);
    ASSERT_TRUE(speaking("second"));
    EXPECT_FLOAT_EQ(portrait.color().a, 0);
    EXPECT_EQ(player.CharsImages.count("CH999"), 0u);
    ASSERT_TRUE(speaking("third"));
    EXPECT_FLOAT_EQ(portrait.color().a, 1);
}

// Guards against a skipped question that passes over its answers, and against an offered side quest whose
// dialogue ends before the player has answered the new-quest window.
TEST_F(DialoguesTest, ASkippedQuestionWaitsAndAnOfferEndsWithTheWindow) {
    auto question = Line("Will you help?");
    auto yes = std::make_shared<QuestDialogueAnswer>();
    yes->AnswerText = "Yes";
    question->Answers = {yes};
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    DialoguesEngine* player = DialoguesEngine::GetInstance(scene.gameObject(), nullptr, TaskOf({question, Line("x")}),
                                                           true, {}, {}, false, false);
    ASSERT_NE(player, nullptr);
    Ref<DialoguesEngine> ref(player);
    std::vector<bool> accepted;
    player->DialogueCompleted += [&](auto, auto, auto answer, bool activator, bool isAccepted) {
        EXPECT_EQ(answer, yes);
        EXPECT_TRUE(activator);
        accepted.push_back(isAccepted);
    };
    player->StartDialogue();
    engine.RunFor(1.0f);
    player->DialogueSkipClicked();
    engine.RunFor(1.0f);
    ASSERT_TRUE(player->IsWaitingForAnswer());
    player->ButtonAnswerClicked(0);
    ASSERT_TRUE(engine.RunUntil([&] { return player->IsConfirmDialogOpen(); }, 600));
    EXPECT_TRUE(accepted.empty());
    EXPECT_EQ(Time::timeScale(), 0);
    player->AutoAcceptQuest();
    EXPECT_EQ(accepted, std::vector<bool>{true});
    EXPECT_EQ(Time::timeScale(), 1);
    engine.RunFrames(1);
    EXPECT_FALSE(ref);
}

// Guards against a skipped cutscene that keeps running fast after its line (or never speeds up), against a
// cutscene box that stays open past its line, and against a cutscene that does not start its music or record
// its task.
TEST_F(DialoguesTest, ASkippedCutsceneLineRunsFastUntilTheBoxClosesThenNormally) {
    PlayQuestFrom("FAN_P06", 10);
    ZTContext::CutsceneDialogueTask =
        std::make_shared<QuestTaskStatus>(10, TaskOf({Line("We must leave."), Line("Now!")}));
    auto theme = AudioClip::Create("EscapeTheme", 30);
    Ref<Cutscene> cutscene;
    GameScene& scene = BuildQuestLocation("FAN_CITY02", [&](GameObject& root) {
        GameObject& quest = root.AddChild("FAN_P06");
        quest.AddComponent<QuestController>();
        GameObject& task = quest.AddChild("T10_FIND_ELEANOR_10");
        task.AddComponent<QuestTaskController>().CompleteOnTrigger = &task.AddChild("Eleanor");
        GameObject& object = root.AddChild("EleanorEscape");
        cutscene = &object.AddComponent<Cutscene>();
        cutscene->set_duration(12);
        object.AddComponent<PlayMusicClip>().Clips = {theme};
        for (auto [index, start] : {std::pair{0, 1.0f}, std::pair{1, 6.0f}}) {
            auto& item = object.AddChild("Line" + std::to_string(index)).AddComponent<DisplayDialogueLine>();
            item.LineIdx = index;
            item.firetime = start;
            item.duration = 4;
        }
        object.SetActive(false);
    });
    scene.CompleteCurrentTask(false, Completion::Trigger);
    ASSERT_TRUE(engine.RunUntil([&] { return scene.gameObject().GetComponentInChildren<DialoguesCutscene>(); }, 300));
    EXPECT_EQ(scene.music->fgMusicClips, std::vector<std::shared_ptr<const AudioClip>>{theme});
    DialoguesCutscene& box = *scene.gameObject().GetComponentInChildren<DialoguesCutscene>();
    ASSERT_TRUE(box.isOpen);
    EXPECT_EQ(box.DialogueTxtLine->text(), "We must leave.");

    box.btnSkip->onClick.Invoke();
    EXPECT_EQ(Time::timeScale(), DialoguesCutscene::SKIP_TIME_SCALE);
    EXPECT_FALSE(box.btnSkip->gameObject().activeSelf());
    ASSERT_TRUE(engine.RunUntil([&] { return !box.isOpen; }, 60));
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_TRUE(engine.RunUntil([&] { return box.isOpen; }, 300));
    EXPECT_EQ(box.DialogueTxtLine->text(), "Now!");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(box.btnSkip->gameObject().activeSelf());

    ASSERT_TRUE(engine.RunUntil([] { return ActiveTaskSeq() == 11; }, 600));
    EXPECT_FALSE(box.isOpen);
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_TRUE(cutscene);
    EXPECT_FALSE(cutscene->gameObject().activeSelf());
    EXPECT_FALSE(scene.cutsceneTaskController);
}

// Guards against cutscene events that miss the hero of this visit (an actor group left on the authored
// stand-in), that act through an ally's group when there is no ally, or that leave the copied marker behind.
TEST_F(DialoguesTest, CutsceneEventsActOnTheAttachedHero) {
    Ref<Cutscene> cutscene;
    Ref<GameObject> marker, standIn;
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [&](GameObject& root) {
        marker = &root.AddChild("HeroMark");
        marker->transform().set_position({5, 0, 7});
        GameObject& object = root.AddChild("Intro");
        cutscene = &object.AddComponent<Cutscene>();
        cutscene->set_duration(2);
        auto group = [&](const std::string& name, bool isAlly) -> GameObject& {
            GameObject& track = object.AddChild(name);
            track.AddComponent<CutsceneActorGroup>();
            track.AddComponent<AttachCharacterActor>().IsAlly = isAlly;
            return track;
        };
        GameObject& heroTrack = group("HeroTrack", false);
        auto& scale = heroTrack.AddChild("Scale").AddComponent<SetScale>();
        scale.Scale = 2;
        scale.firetime = 0.5f;
        auto& copy = heroTrack.AddChild("Copy").AddComponent<CopyTransformPosition>();
        copy.CopyFrom = marker.get();
        copy.firetime = 1;
        heroTrack.AddChild("Trigger").AddComponent<CharAnimatorTriggerEvent>().Name = "Wave";
        GameObject& allyTrack = group("AllyTrack", true);
        standIn = &root.AddChild("StandIn");
        allyTrack.GetComponent<CutsceneActorGroup>()->SetActor(&standIn->transform());
        auto& allyScale = allyTrack.AddChild("Scale").AddComponent<SetScale>();
        allyScale.Scale = 3;
    });
    ASSERT_TRUE(scene.heroController);
    ASSERT_TRUE(cutscene);
    cutscene->Play();
    bool finished = false;
    cutscene->Finished += [&](Cutscene&, const CutsceneEventArgs&) { finished = true; };
    ASSERT_TRUE(engine.RunUntil([&] { return finished; }, 120));
    Transform& hero = scene.heroController->transform();
    EXPECT_EQ(hero.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(hero.position(), Vector3(5, 0, 7));
    EXPECT_FALSE(marker);
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(Logged("CharBaseController not found for cut scene CharAnimatorTriggerEvent"), 0);
}

// Guards against typed text that shows before its delay, cuts a character in half or never completes.
TEST_F(DialoguesTest, TypewriterTextTypesOneCharacterAtATimeAfterItsDelay) {
    GameObject& object = GameObject::Create("Typed");
    object.SetActive(false);
    object.AddComponent<Text>().set_text("h\xC3\xA9llo");
    auto& typed = object.AddComponent<TypewriterText>();
    typed.StartDelay = 0.5f;
    typed.SpeedInterval = 0.1f;
    object.SetActive(true);
    Text& text = *object.GetComponent<Text>();
    EXPECT_EQ(text.text(), "");
    engine.RunFor(0.4f);
    EXPECT_EQ(text.text(), "");
    std::vector<std::string> seen;
    engine.RunUntil(
        [&] {
            if (seen.empty() || seen.back() != text.text()) seen.push_back(text.text());
            return text.text() == "h\xC3\xA9llo";
        },
        60);
    EXPECT_EQ(seen, (std::vector<std::string>{"", "h", "h\xC3\xA9", "h\xC3\xA9l", "h\xC3\xA9ll", "h\xC3\xA9llo"}));
}

}  // namespace
}  // namespace kvl::testing
