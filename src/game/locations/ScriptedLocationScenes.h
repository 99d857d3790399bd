#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/population/CharsRegionSpawner.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/locations/LocationGameScene.h"

namespace kvl {

class RectTransform;

// A location scene with quest moments of its own. Each class knows its location from the location table by its
// class name; a description may still name the location.
class ScriptedLocationScene : public LocationGameScene {
public:
    /// Hidden on creation; shown only while its side quest may be played (set in the scene).
    Ref<GameObject> SideQuestAlternate;

    /// Leaves for the location stored in the slot, through the loading scene, the input off.
    void LeaveForCurrentLocation(bool skipFadeIn);

protected:
    explicit ScriptedLocationScene(std::string_view sceneClass);

    /// The active task's code, or empty.
    static std::string ActiveTaskCode();
    /// The active quest's id, or empty.
    static std::string ActiveQuestId();
    /// The active task's sequence number, or -1.
    static int ActiveTaskSeq();
    /// Records the active task with the answer, without this scene's completion step, and leaves.
    void CompleteAndLeave(const Answer& givenAnswer, bool skipFadeIn);
    /// The side quest's objects: shown only while that quest is open and either active, or a primary quest
    /// beyond the threshold is.
    void ShowSideQuestObjects(const std::string& questId, int threshold);
    /// Completes the active task on arrival when it belongs to the quest; before the creation step.
    void CompleteOnArrival(const std::string& questId);
    /// The help text over the HUD rectangle after 0.3 s, the game paused until a tap dismisses it.
    void ShowHelpHighlight(RectTransform* target, const std::string& helpKey);
};

// The tutorial start: the hero comes in unarmed and is armed by the quest objects; movement and attack help.
class S01UnderworldStart : public ScriptedLocationScene {
public:
    S01UnderworldStart() : ScriptedLocationScene("S01UnderworldStart") {}
    void Awake() override;
    void Start() override;
    void TaskCompleted(bool isQuestActivator, Answer givenAnswer) override;
    /// Shows or hides the hero's weapon and switches the hero's actions (never the common controls).
    void SetWeaponEnabled(bool enabled);
    void MountWeaponTrigger_Enabled() { SetWeaponEnabled(true); }
    /// Scene events.
    void ShowHelpCompleted() { SetGamePaused(false, true); }
    void MoveToBaseScene() { LeaveForCurrentLocation(true); }
};

// The hero's base: hand-overs to the modern era and the companions' shop help.
class S02UnderworldBase : public ScriptedLocationScene {
public:
    S02UnderworldBase() : ScriptedLocationScene("S02UnderworldBase") {}
    void Start() override;
    void TaskCompleted(bool isQuestActivator, Answer givenAnswer) override;
    void MoveToNewBaseScene(bool skipFadeIn) { LeaveForCurrentLocation(skipFadeIn); }
};

class S01FantasyForestQuest1 : public ScriptedLocationScene {
public:
    S01FantasyForestQuest1() : ScriptedLocationScene("S01FantasyForestQuest1") {}
    void Awake() override;
};

class S05FantasyCity01 : public ScriptedLocationScene {
public:
    S05FantasyCity01() : ScriptedLocationScene("S05FantasyCity01") {}
    /// The side quest offered here, once the primary quest playing comes after this place in the story.
    static constexpr const char* SideQuestId = "FAN_A11";
    static constexpr int SideQuestShownAfter = 6;
    void Awake() override;
};

// A location that hands over to a horse chase: a slot loaded during the chase leaves at once, and the task
// before the chase leaves when it completes.
class HorseChaseHandOverScene : public ScriptedLocationScene {
public:
    void Start() override;
    void TaskCompleted(bool isQuestActivator, Answer givenAnswer) override;
    void MoveToHorseScene() { LeaveForCurrentLocation(true); }

protected:
    HorseChaseHandOverScene(std::string_view sceneClass, std::vector<std::string> chaseTasks, std::string handOverTask)
        : ScriptedLocationScene(sceneClass),
          chaseTasks_(std::move(chaseTasks)),
          handOverTask_(std::move(handOverTask)) {}

private:
    std::vector<std::string> chaseTasks_;
    std::string handOverTask_;
};

class S06FantasyCity02 : public HorseChaseHandOverScene {
public:
    S06FantasyCity02()
        : HorseChaseHandOverScene("S06FantasyCity02", {"T11_CHASE_ELEANOR", "T12_ENTER_THE_DEAD_FOREST"},
                                  "T10_FIND_ELEANOR") {}
};

class S01WesternOpenWorld1 : public HorseChaseHandOverScene {
public:
    S01WesternOpenWorld1()
        : HorseChaseHandOverScene("S01WesternOpenWorld1", {"T12_FOLLOW_CASEY", "T13_ENTER_THE_NATIVES_CAMP"},
                                  "T11_RETURN_TO_CASEY") {}
};

class S08FantasyForestQuest3 : public ScriptedLocationScene {
public:
    S08FantasyForestQuest3() : ScriptedLocationScene("S08FantasyForestQuest3") {}
    void Start() override;
};

// The pirate open world: the monster waves of its side quest, one spawner and one portal per wave.
class S01PirateOpenWorld : public ScriptedLocationScene {
public:
    S01PirateOpenWorld() : ScriptedLocationScene("S01PirateOpenWorld") {}
    /// The side quest offered here, once the primary quest playing comes after this place in the story.
    static constexpr const char* SideQuestId = "PIR_A04";
    static constexpr int SideQuestShownAfter = 14;
    std::vector<Ref<CharsRegionSpawner>> A04EnemiesWaves;
    std::vector<Ref<GameObject>> A04EnemiesPortals;
    int currentWave = 0;

    void Awake() override;
    void ActivateCurrentTaskObjects() override;
    /// The next wave instead of a game over: the task timer never ends the game here.
    void ActiveTaskPanel_TimerExpired() override;

private:
    void StartWaves();
    void SpawnWave(int index);
    void StopPortalLooping(int index);
};

class S01ModernOpenWorld : public ScriptedLocationScene {
public:
    S01ModernOpenWorld() : ScriptedLocationScene("S01ModernOpenWorld") {}
    /// The side quest offered here, once the primary quest playing comes after this place in the story.
    static constexpr const char* SideQuestId = "MOD_A05";
    static constexpr int SideQuestShownAfter = 21;
    void Awake() override;
};

// The end of the main story: the end-game canvas once the last task is done.
class S01EndGameScene : public ScriptedLocationScene {
public:
    S01EndGameScene() : ScriptedLocationScene("S01EndGameScene") {}
    Ref<GameObject> canvasEndGame;
    Ref<GameObject> btnEndGameClose;
    bool isEndGameDisplayed = false;

    void Start() override;
    void TaskCompleted(bool isQuestActivator, Answer givenAnswer) override;
    void ButtonBackClicked() override;
    void BtnEndGameCloseClicked() { LeaveForCurrentLocation(false); }
    void MoveToBaseScene(bool skipFadeIn) { LeaveForCurrentLocation(skipFadeIn); }
};

}  // namespace kvl
