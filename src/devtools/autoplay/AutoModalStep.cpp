/*
 * Deals with the windows that would hold up a bot: dialogue choices, confirm boxes, panels, the
 * end-game canvas and help. Step tries these in a fixed order and stops at the first handler that
 * returns a text, so one call settles at most one thing and the caller has to keep calling. An
 * empty text means nothing was done. Screens outside the game scene are left through LeaveShells,
 * which Step does not call. Two fields remember which end-game scene and which shells were already
 * handled, so that these are not closed twice.
 */
#include "devtools/autoplay/AutoModalStep.h"

#include <algorithm>
#include <filesystem>

#include "core/automode/AutoLogEngine.h"
#include "core/consts/ZTConsts.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "devtools/scenegen/SceneGen.h"
#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/events/UIEventsModule.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/widgets/Button.h"
#include "game/dialogues/DialoguesEngine.h"
#include "game/locations/ScriptedLocationScenes.h"
#include "game/scene/GameScene.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/locations/GameLocationInfo.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/dialogs/GameHelpManager.h"
#include "scenes/shells/ShellScene.h"
#include "scenes/widgets/StdButton.h"
#include "services/dialogs/SettingsDialog.h"
#include "world/places/GameLocation.h"

namespace kvl {

namespace {

// Warrior leaves the switch and shares the last return, so a value outside the three classes also
// gets the warrior's answer. Having no default lets the compiler warn when a class is added.
std::string ClassCode(ZTConsts::HeroClasses heroClass) {
    switch (heroClass) {
        case ZTConsts::HeroClasses::Ranger:
            return std::string(ZTConsts::QuestAnswers::RAN);
        case ZTConsts::HeroClasses::Wizard:
            return std::string(ZTConsts::QuestAnswers::WIZ);
        case ZTConsts::HeroClasses::Warrior:
            break;
    }
    return std::string(ZTConsts::QuestAnswers::WAR);
}

// Does nothing while there is no log. STATUS is one of the categories AutoLogFile turns into rows,
// so these lines show up in its page.
void Say(const std::string& line) {
    if (ZTContext::X) ZTContext::X->Log("STATUS", line);
}

// A player presses a button only once the box is fully shown and the button takes a tap.
bool Press(StdButton* button) {
    if (!button || !button->BtnEnabled || !button->BtnEnabled->AcceptsClick()) return false;
    return UITest::Click(*button->BtnEnabled);
}

}  // namespace

AutoModalStep::AutoModalStep() = default;
AutoModalStep::~AutoModalStep() = default;

// Builds the answer codes from most to least wanted: those of the overrides file, then the class
// answer, then SPARE and AGREE. The file is read on each call, so a change to it counts from the
// next answer on.
std::vector<std::string> AutoModalStep::PreferredAnswers() {
    std::vector<std::string> preferred;
    auto add = [&preferred](std::string code) {
        // A code named twice keeps its first, higher place: if the file lists AGREE, it stays
        // ahead of the class answer and is not added again at the end.
        if (std::find(preferred.begin(), preferred.end(), code) == preferred.end()) preferred.push_back(code);
    };
    std::error_code error;
    const std::filesystem::path file = SceneGen::OverridesFile();
    // A missing file is normal and leaves just the built-in answers. Without an "answers" entry
    // the loop runs over an empty array, and entries that are not strings are skipped.
    if (std::filesystem::exists(file, error))
        if (auto overrides = SceneGen::ReadOverrides(file))
            for (const auto& code : overrides->value("answers", nlohmann::json::array()))
                if (code.is_string()) add(code.get<std::string>());
    add(ClassCode(ZTConsts::AUTOMODE_HERO_CLASS));
    add(std::string(ZTConsts::QuestAnswers::SPARE));
    add(std::string(ZTConsts::QuestAnswers::AGREE));
    return preferred;
}

// The outer loop runs over the preferences, so they outrank the order on screen: with A before B
// preferred and B, C, A offered, the result is 2. With no match it is 0, which is also the result
// for an empty list, so callers have to rule that out first.
std::size_t AutoModalStep::ChooseAnswer(const std::vector<std::string>& offered) {
    for (const std::string& code : PreferredAnswers()) {
        auto found = std::find(offered.begin(), offered.end(), code);
        if (found != offered.end()) return static_cast<std::size_t>(found - offered.begin());
    }
    return 0;
}

bool AutoModalStep::TapHelpAway() {
    for (UIHighlightOverlay* overlay : ComponentRoster<UIHighlightOverlay>::FindAll()) {
        // An overlay that a click does not dismiss is passed by; tapping it would use up the call
        // without closing anything.
        if (!overlay->IsActive() || !overlay->options().dismissOnClick) continue;
        // On the screen's corner farthest from the widget the highlight points at, so that the tap does not
        // press that widget too.
        const float width = static_cast<float>(Screen::width());
        const float height = static_cast<float>(Screen::height());
        // The tap lands one pixel inside the screen. On 1920 by 1080 with left 1500, right 200,
        // bottom 100 and top 800 it goes to x 1 and y 1079.
        const float x = overlay->left > overlay->right ? 1.0f : width - 1.0f;
        const float y = overlay->bottom > overlay->top ? 1.0f : height - 1.0f;
        UIEventsModule::Current().DeliverTap(Vector2(x, y));
        return true;  // one tap a frame, as a finger gives
    }
    for (GameHelpManager* help : ComponentRoster<GameHelpManager>::FindAll()) {
        if (help->IsOpen()) {
            help->HelpClicked();
            return true;
        }
    }
    return false;
}

// Has an effect only once the settings exist; an earlier call is lost without notice. It changes
// the flags in memory and does not save them itself.
void AutoModalStep::MarkHelpSeen() {
    if (!ZTContext::Settings) return;
    ZTContext::Settings->IsHelpMovementCompleted = true;
    ZTContext::Settings->IsHelpAttackCompleted = true;
    ZTContext::Settings->IsHelpLevelUpCompleted = true;
    ZTContext::Settings->IsHelpShopCompanionsCompleted = true;
}

// A dialogue comes first and help last, so a help tap is tried only when no other handler had
// anything to do.
std::string AutoModalStep::Step(GameScene& scene) {
    std::string pressed = AnswerDialogue(scene);
    if (pressed.empty()) pressed = AnswerBoxes(scene);
    if (pressed.empty()) pressed = CloseEndGame(scene);
    if (pressed.empty() && TapHelpAway()) pressed = "help tapped away";
    return pressed;
}

std::string AutoModalStep::AnswerDialogue(GameScene& scene) {
    DialoguesEngine* dialogue = scene.currentDialogue.get();
    if (!dialogue) return {};
    // The quest offer is settled before the check for a waiting answer, because it is a box of its
    // own and not an answer to a line.
    if (dialogue->IsConfirmDialogOpen() && dialogue->WinQuestConfirm && dialogue->WinQuestConfirm->IsOpen()) {
        const std::string quest = dialogue->Quest ? dialogue->Quest->Id : std::string("-");
        if (playSideQuests) {
            dialogue->AutoAcceptQuest();
            Say("Quest accepted: " + quest);
            return "quest accepted";
        }
        dialogue->WinQuestConfirm->QuestConfirmRejectClicked();
        Say("Quest rejected: " + quest);
        return "quest rejected";
    }
    if (!dialogue->IsWaitingForAnswer()) return {};
    // The conversion makes a negative index very large, so the one comparison below turns away
    // both ends of the range.
    const auto index = static_cast<std::size_t>(dialogue->currentLineIdx);
    if (index >= dialogue->DialogueLines.size() || !dialogue->DialogueLines[index]) return {};
    std::vector<std::string> offered;
    // A missing answer still takes its place with an empty code. Skipping it would shift the later
    // ones, and the choice would then press the wrong button in btnAnswers.
    for (const auto& answer : dialogue->DialogueLines[index]->Answers)
        offered.push_back(answer ? answer->AnswerStoredCode : std::string());
    if (offered.empty()) return {};
    const std::size_t choice = ChooseAnswer(offered);
    // A button that does not take a click yet gives an empty result. Nothing is logged, and the
    // answer is tried again on a later call.
    if (choice >= dialogue->btnAnswers.size() || !dialogue->btnAnswers[choice] ||
        !dialogue->btnAnswers[choice]->AcceptsClick())
        return {};
    UITest::Click(*dialogue->btnAnswers[choice]);
    Say("Dialogue answer: " + offered[choice]);
    return "answer " + offered[choice];
}

std::string AutoModalStep::AnswerBoxes(GameScene& scene) {
    for (ConfirmDialog* box : ComponentRoster<ConfirmDialog>::FindAll()) {
        if (!box->IsOpen()) continue;
        std::string name = box->gameObject().name();
        // No is the starting value, and only the location box can change it. Teleport and abandon
        // boxes are therefore declined just by being named.
        bool yes = false;
        if (box == scene.locationConfirmDlg.get()) {
            // Yes only to the exit the bot walks to: any other exit touched on the way is declined.
            yes = scene.amLocationTarget && scene.enteringLocationId == scene.amLocationTarget->LocationId();
            // The base of the first eras gives way to the later base, and the box then names that one.
            if (!yes && scene.amLocationTarget && scene.amLocationTarget->LocationId() == "UWORLD_BASE")
                yes = scene.enteringLocationId == "UWORLD_BASE2";
            name = "location " + scene.enteringLocationId;
        } else if (box == scene.teleportConfirmDlg.get()) {
            name = "teleport";
        } else if (box == scene.confirmAbandonDlg.get() || box == scene.confirmAbandonActDlg.get()) {
            name = "abandon quest";
        } else {
            // A box the table does not know is declined, never left waiting; the log names it.
            name = "unknown '" + name + "'" + (box->txtBody ? " \"" + box->txtBody->text() + "\"" : std::string());
            Debug::LogWarning("Auto mode declines the box " + name);
        }
        // The two answers fail differently. A no that cannot be pressed goes straight to the
        // cancel handler, so the box does not stay open. A yes is not forced: the loop moves on to
        // the next box, and this one is tried again on a later call.
        if (!Press((yes ? box->btnConfirm : box->btnCancel).get())) {
            // A box without its button is closed as it stands: declined.
            if (!yes)
                box->ButtonCancelClicked();
            else
                continue;
        }
        Say("Box " + name + ": " + (yes ? "yes" : "no"));
        return "box " + name + (yes ? " yes" : " no");
    }
    // The panels come after the confirm boxes, so an open box that was answered ends the call
    // before a panel is touched.
    if (GameQuestCompleted* completed = scene.questCompletedPanel.get(); completed && completed->IsOpen()) {
        completed->ButtonCloseClicked();
        Say("Quest-completed window closed");
        return "quest completed closed";
    }
    if (GamePauseWindow* pause = scene.pauseDlg.get(); pause && pause->IsOpen()) {
        pause->ButtonCloseClicked();
        Say("Pause window closed");
        return "pause closed";
    }
    if (SettingsDialog* settings = scene.settingsDlg.get(); settings && settings->IsOpen()) {
        settings->Close(false);
        Say("Settings window closed");
        return "settings closed";
    }
    if (GameEnvironmentSelectionWindow* eras = scene.envSelectionDlg.get(); eras && eras->IsOpen()) {
        // The portal takes the bot to its target's era only when the portal is the exit it walks to.
        std::shared_ptr<GameEnvironmentInfo> era;
        // All three conditions guard the lookup: the bot has a target, that target is this portal,
        // and there is a task controller to name the destination. If one fails, era stays empty
        // and the window is closed without travelling.
        if (scene.amLocationTarget && scene.amLocationTarget.get() == scene.envPortalLocation.get() &&
            scene.activeTaskController)
            if (auto target = QuestsHelper::GetLocationById(scene.activeTaskController->CompleteOnLocationEnter))
                for (const auto& env : eras->envs)
                    if (env && env->Environment == target->Environment) era = env;
        if (era) {
            eras->envItem_OnTravelButtonClicked(era);
            Say("Era window: travel to " + era->EnterLocationId);
            return "era travel";
        }
        eras->Hide();
        scene.EnableUserIteraction(true, true, true);
        Say("Era window closed");
        return "era closed";
    }
    return {};
}

// The cast gives null for any other kind of scene, so calling this on every step does no harm.
std::string AutoModalStep::CloseEndGame(GameScene& scene) {
    auto* end = dynamic_cast<S01EndGameScene*>(&scene);
    if (!end || !end->isEndGameDisplayed || endGameClosed_.get() == end) return {};
    // Remembered before the press, because the displayed flag is not cleared here; without it the
    // next call would close the canvas again.
    endGameClosed_ = end;
    Button* button = end->btnEndGameClose ? end->btnEndGameClose->GetComponent<Button>() : nullptr;
    // When the button is missing or does not take a click, its handler is called directly, so the
    // canvas is dealt with in this one attempt.
    if (button && button->AcceptsClick())
        UITest::Click(*button);
    else
        end->BtnEndGameCloseClicked();
    Say("End-game canvas closed");
    return "end game closed";
}

// Leaves at most one screen per call and returns whether it did. A shell that has not started is
// passed by and not remembered, so a later call can still leave it.
bool AutoModalStep::LeaveShells() {
    // References to shells that no longer exist are dropped first, which keeps the list from
    // growing over a long run.
    std::erase_if(leftShells_, [](const Ref<ShellScene>& shell) { return !shell; });
    for (ShellScene* shell : ComponentRoster<ShellScene>::FindAll()) {
        if (!shell->started() ||
            std::any_of(leftShells_.begin(), leftShells_.end(), [&](const auto& s) { return s.get() == shell; }))
            continue;
        // Noted before the call, so a shell that is still found on the next pass is not told to
        // return a second time.
        leftShells_.emplace_back(shell);
        shell->ReturnToGame();
        Say("Screen left: " + shell->gameObject().name());
        return true;
    }
    return false;
}

}  // namespace kvl
