/*
 * Loads, range-checks and rewrites the device settings, and decides when the review prompt is due.
 * The setters change the object first and then write the whole record through Save, which swallows
 * write errors after logging them. A failed write therefore leaves the new value in force in
 * memory while the file keeps its earlier state or whatever the storage layer left.
 */
#include "core/device/GameSettings.h"

#include <exception>
#include <limits>

#include "core/consts/ZTConsts.h"
#include "core/helpers/LogHelper.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/RecordFile.h"
#include "core/saves/StorageEngine.h"
#include "core/saves/UnreadableSaveFile.h"
#include "engine/runtime/Debug.h"

namespace kvl {

namespace {
constexpr std::string_view kFolder = ZTConsts::SETTINGS_FOLDER;
}

std::shared_ptr<GameSettings> GameSettings::Load() {
    auto loaded = RecordFile::Load<GameSettings>(kFolder, FileName, true, "Settings Load Error: ");
    // A null result from the loader becomes a default-constructed object, so callers need no null
    // check.
    return loaded ? loaded : std::make_shared<GameSettings>();
}

void GameSettings::CheckStoredRanges() const {
    constexpr int most = std::numeric_limits<int>::max();
    RecordFile::CheckStoredRange("rrc", ReviewRunCounter, 0, most);
    RecordFile::CheckStoredRange("nvr", NewVersionMessageNumber, 0, most);
    RecordFile::CheckStoredRange("qg", QualityGeneral, ZTConsts::QualityGeneralSettings::Low,
                                 ZTConsts::QualityGeneralSettings::High);
    RecordFile::CheckStoredRange("qcw", QualityCameraViewDistance, 0, most);
    RecordFile::CheckStoredRange("qs", QualityShadows, 0, most);
    RecordFile::CheckStoredRange("ccm", CameraControlsMode, 0, most);
    RecordFile::CheckStoredRange("ccs", CameraSensitivity, 0.0f, std::numeric_limits<float>::max());
}

void GameSettings::Save() {
    try {
        StorageEngine::WriteFile(kFolder, FileName, ObjectHelper<GameSettings>::JSonSerialize(*this));
    } catch (const std::exception& e) {
        // A lost save is never silent, in any build.
        Debug::LogError(std::string("Settings Save Error: ") + e.what());
    }
}

void GameSettings::SetPromptReviewReady() {
    // Repeated calls return here without rewriting the file.
    if (IsPromptReviewReady) return;
    IsPromptReviewReady = true;
    Save();
}

bool GameSettings::ShouldPromptReview() {
    try {
        // Any non-zero answer ends the prompting, and SetReviewAnswer cannot store 0 to reopen it.
        if (!IsPromptReviewReady || ReviewAnswer != 0) return false;
        ReviewRunCounter += 1;
        // The count is written on visits that show no prompt too, so it carries on across
        // restarts.
        Save();
        // Counts 3, 10, 20 and 30 give true; 13 does not, since the tens run from zero rather than
        // from the third visit.
        return ReviewRunCounter == 3 || ReviewRunCounter % 10 == 0;
    } catch (const std::exception&) {
        return false;
    }
}

void GameSettings::SetReviewAnswer(int answer) {
    if (answer == 0) return;
    ReviewAnswer = answer;
    Save();
}

void GameSettings::SetNewVersionMessageShown(int versionNumber) {
    if (versionNumber == 0) return;
    NewVersionMessageNumber = versionNumber;
    Save();
}

void GameSettings::SetAchievementsSynched() {
    IsAchievementsSynched = true;
    Save();
}

}  // namespace kvl
