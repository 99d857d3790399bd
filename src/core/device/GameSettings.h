#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/saves/JsonMembers.h"

namespace kvl {

// The device settings, file "usrsettx": music, sound, quality, language, camera and the help flags.
// Read in the defaults-populating mode: a member missing from the file takes its type's zero value.
class GameSettings {
public:
    static constexpr std::string_view FileName = "usrsettx";

    bool IsMusicOn = true;
    bool IsSoundOn = true;
    int ReviewRunCounter = 0;
    int ReviewAnswer = 0;
    int NewVersionMessageNumber = 0;
    std::string AppLanguage;  // empty: not chosen yet
    bool IsAchievementsSynched = false;
    int QualityGeneral = 2;
    int QualityCameraViewDistance = 2;
    int QualityShadows = 2;
    bool IsBloodDisabled = false;
    int CameraControlsMode = 0;
    float CameraSensitivity = 0;
    float CameraDistance = 0;
    float CameraHeight = 0;
    bool CameraCombatZoomDisabled = false;
    bool IsDeviceMemoryChecked = false;
    bool IsPromptReviewReady = false;
    bool IsHelpMovementCompleted = false;
    bool IsHelpAttackCompleted = false;
    bool IsHelpLevelUpCompleted = false;
    bool IsHelpShopCompanionsCompleted = false;

    /// Throws when a stored number is outside the range the game gives it (the file is then damaged).
    void CheckStoredRanges() const;
    /// The stored settings, or the defaults when the file is missing, empty or unreadable.
    static std::shared_ptr<GameSettings> Load();
    /// Writes the whole record; failures are logged, never thrown.
    void Save();
    /// Marks the review prompt as offerable from now on (saves when it changes).
    void SetPromptReviewReady();
    /// Whether the title screen should offer the review prompt now: the 3rd visit, then every 10th.
    bool ShouldPromptReview();
    /// Stores the player's answer to the review prompt and saves; 0 is ignored.
    void SetReviewAnswer(int answer);
    /// Stores the highest announced app version and saves; 0 is ignored.
    void SetNewVersionMessageShown(int versionNumber);
    /// Sets IsAchievementsSynched and saves.
    void SetAchievementsSynched();

    KVL2_JSON_RECORD(GameSettings, KVL2_KEY(IsMusicOn, "ms"), KVL2_KEY(IsSoundOn, "sf"),
                     KVL2_KEY(ReviewRunCounter, "rrc"), KVL2_KEY(ReviewAnswer, "rra"),
                     KVL2_KEY(NewVersionMessageNumber, "nvr"), KVL2_KEY(AppLanguage, "al"),
                     KVL2_KEY(IsAchievementsSynched, "as"), KVL2_KEY(QualityGeneral, "qg"),
                     KVL2_KEY(QualityCameraViewDistance, "qcw"), KVL2_KEY(QualityShadows, "qs"),
                     KVL2_KEY(IsBloodDisabled, "bd"), KVL2_KEY(CameraControlsMode, "ccm"),
                     KVL2_KEY(CameraSensitivity, "ccs"), KVL2_KEY(CameraDistance, "cdd"), KVL2_KEY(CameraHeight, "cdh"),
                     KVL2_KEY(CameraCombatZoomDisabled, "ccz"), KVL2_KEY(IsDeviceMemoryChecked, "dmc"),
                     KVL2_KEY(IsPromptReviewReady, "prr"), KVL2_KEY(IsHelpMovementCompleted, "ghmv"),
                     KVL2_KEY(IsHelpAttackCompleted, "ghat"), KVL2_KEY(IsHelpLevelUpCompleted, "ghlu"),
                     KVL2_KEY(IsHelpShopCompanionsCompleted, "ghco"))
};

}  // namespace kvl
