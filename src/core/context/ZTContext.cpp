/*
 * Start-up and the read side of the game state. Initialize brings the records in from the save
 * folder through LoadAll, which then applies the quality settings and the text language taken from
 * them. The small queries after that answer from the current slot, the settings or the purchase
 * record, and fall back to null, empty, 0 or false when the record they need is absent, so screens
 * may ask before a game exists. All of it works on the one state record, which Reset replaces as a
 * whole.
 */
#include "core/context/ZTContext.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "core/context/SlotSaveFailures.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/saves/SaveFolderSwap.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZCardsRes.h"
#include "core/texts/ZHelpRes.h"
#include "core/texts/ZIAPRes.h"
#include "core/texts/ZLocationsRes.h"
#include "core/texts/ZMonstersRes.h"
#include "core/texts/ZQuestsRes.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZSpellsRes.h"
#include "core/texts/ZUIRes.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/render/cameras/QualitySettings.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace kvl {

namespace {

// A save folder that is a link to no folder reads as empty, and every save then fails: said once, at start-up.
void WarnOfASaveFolderLinkToNoFolder() {
    namespace fs = std::filesystem;
    std::string folder = StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, "");
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();  // a trailing "/" would follow the link
    // With an error code these calls report failure through it instead of throwing. A folder that
    // does not exist yet is no symlink, so a first run returns here without a log line.
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(folder, error)) || fs::is_directory(fs::status(folder, error))) return;
    Debug::LogError("The save folder " + folder +
                    " is a link to no folder: no save is read, and every save fails until the link is removed");
}

}  // namespace

void ZTContext::Initialize() {
    if (IsInitialized) return;
    WarnOfASaveFolderLinkToNoFolder();
    SaveFolderSwap::RecoverInterrupted();  // a restore stopped mid-swap is undone before any save is read
    LoadAll();
    // Set last: if a step above throws, the flag stays false and a later call runs the whole
    // start-up again.
    IsInitialized = true;
}

// Each load hands back a usable record whatever the file holds, so start-up never fails on save data,
// and nothing here writes: a damaged file stays as it is until the game next saves that record.
void ZTContext::LoadAll() {
    Settings = GameSettings::Load();
    HelpMsgs = HelpMessages::Load();
    Slots = GameSlots::Load();
    PurchasedItems = GamePurchasedItems::Load();
    Stats = GameStats::Load();
    // This and InitLanguage read Settings, so they must come after its load. The current Slot is
    // not replaced by LoadAll.
    ApplyQualitySettings();
    InitLanguage();
}

void ZTContext::ApplyQualitySettings() {
    if (!Settings) return;
    Application::set_targetFrameRate(ZTConsts::TARGET_FPS_UNLIMITED);
    // A negative level counts as not chosen and becomes 2, the level at which IsBloomEnabled and
    // IsSSAOEnabled are both true.
    if (Settings->QualityGeneral < 0) Settings->QualityGeneral = 2;  // in memory only
    // The general level goes first so that the shadow calls below have the last word on shadows.
    QualitySettings::SetQualityLevel(Settings->QualityGeneral, true);
    using Shadows = ZTConsts::QualityShadowsSettings;
    if (Settings->QualityShadows == Shadows::Off) {
        QualitySettings::set_shadows(ShadowQuality::Disable);
        return;
    }
    QualitySettings::set_shadows(ShadowQuality::HardOnly);
    if (Settings->QualityShadows == Shadows::Low) {
        QualitySettings::set_shadowResolution(ShadowResolution::Low);
        QualitySettings::set_shadowDistance(static_cast<float>(Shadows::DistanceLow));
    } else {
        // Any value other than Off and Low lands here, so an unexpected number in the settings
        // gives high shadows.
        QualitySettings::set_shadowResolution(ShadowResolution::High);
        QualitySettings::set_shadowDistance(static_cast<float>(Shadows::DistanceHigh));
    }
}

void ZTContext::InitLanguage(bool) {
    try {
        if (!Settings) throw std::logic_error("the settings are not loaded");
        if (Settings->AppLanguage.empty()) Settings->AppLanguage = ZTHelper::GetApplicationLanguage();
        // Must precede CultureChanged, because the texts it drops reload in CurrentCulture.
        CurrentCulture = Settings->AppLanguage;
        CultureChanged();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error loading language: ") + e.what());
    }
}

void ZTContext::CultureChanged() {
    try {
        ZCardsRes::Reset();
        ZHelpRes::Reset();
        ZIAPRes::Reset();
        ZRes::Reset();
        ZUIRes::Reset();
        ZMonstersRes::Reset();
        ZSpellsRes::Reset();
        ZQuestsRes::Reset();
        ZLocationsRes::Reset();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// Storing the frame number makes the mark expire by itself: a key consumed in frame 120 reads as
// consumed until the counter shows 121, and nothing has to clear it.
void ZTContext::ConsumeEscKey() { state_.EscKeyConsumedFrame = Time::frameCount(); }

bool ZTContext::IsEscKeyConsumed() { return state_.EscKeyConsumedFrame == Time::frameCount(); }

void ZTContext::Reset() {
    // Assigns into the existing record, so the references that ZTContext's static names hold stay
    // bound to it. IsInitialized becomes false again, and the next Initialize loads the records
    // anew.
    state_ = ZTContextState{};
    GameCardEquipmentHelper::GameState = {};
    SlotSaveFailures::Reset();
    CultureChanged();
}

std::shared_ptr<Hero> ZTContext::Hero() { return Slot ? Slot->Hero : nullptr; }

// The list is a copy whose pointers are shared with the slot: changing an ally changes the slot's
// ally, but adding or removing entries here leaves the party as it was. Vehicles and Equipments
// work the same way.
std::vector<std::shared_ptr<Ally>> ZTContext::Allies() {
    return Slot ? Slot->Allies : std::vector<std::shared_ptr<Ally>>{};
}

std::vector<std::shared_ptr<Vehicle>> ZTContext::Vehicles() {
    return Slot ? Slot->Vehicles : std::vector<std::shared_ptr<Vehicle>>{};
}

std::vector<std::shared_ptr<GameCardEquipment>> ZTContext::Equipments() {
    return Slot ? Slot->Equipments : std::vector<std::shared_ptr<GameCardEquipment>>{};
}

std::string ZTContext::LocationId() { return Slot ? Slot->LocationId : std::string(); }

std::shared_ptr<QuestStatus> ZTContext::CurrentPrimaryQuest() { return Slot ? Slot->CurrentPrimaryQuest : nullptr; }

std::shared_ptr<QuestStatus> ZTContext::ActiveQuest() { return Slot ? Slot->ActiveQuest : nullptr; }

std::shared_ptr<QuestTaskStatus> ZTContext::ActiveTask() { return Slot ? Slot->ActiveTask : nullptr; }

std::shared_ptr<TeleportStatus> ZTContext::Teleport() { return Slot ? Slot->Teleport : nullptr; }

// A quest without a stored answer reads as its first path, so that a slot from before a choice existed
// (or a choice never made) still shows that path's lines and gives the first class kit, instead of
// showing nothing.
bool ZTContext::CheckQuestAnswer(const std::string& questId, const std::string& answerCode) {
    if (!Slot) return false;
    // Null entries are skipped, and the first entry for the quest decides.
    for (const auto& answer : Slot->QuestsAnswers)
        if (answer && answer->QuestId == questId) return answer->AnswerStoredCode == answerCode;
    LogHelper::LogDebugError("ATTENTION! There was no answer for quest id: " + questId +
                             " - Returning true to the first path to avoid errors!");
    // The code asked for plays no part here: with nothing stored, both "A" and "B" would read as
    // true. A caller choosing between paths therefore has to ask for the first path first.
    return true;
}

bool ZTContext::IsTutorial() {
    auto quest = ActiveQuest();
    return quest && quest->QuestId == ZTConsts::Quests::UND_P01;
}

int ZTContext::GetReviveGemsCost() {
    // The && binds tighter than the ?:, so without a slot the cost is 1.
    return Slot && Slot->GameDifficulty == ZTConsts::GameDifficulties::HARDCORE ? 2 : 1;
}

int ZTContext::PlayerGems() { return PurchasedItems ? PurchasedItems->IAPGems : 0; }

namespace {
// Both sides are cast before dividing to keep the fraction: 1920 by 1080 gives about 1.78, where
// integer division would give 1.
float ScreenRatio() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
}  // namespace

bool ZTContext::IsScreen4_3() { return ScreenRatio() < 1.45f; }
// The wide checks overlap: 18:9 (2.0) passes only this one, 20:9 (about 2.22) also passes
// IsScreen20_9, and 21:9 (about 2.33) passes all three. Code that picks one layout must test the
// widest first. 16:9 passes none of them, nor IsScreen4_3.
bool ZTContext::IsScreen18_9() { return ScreenRatio() >= 1.9f; }
bool ZTContext::IsScreen20_9() { return ScreenRatio() >= 2.2f; }
bool ZTContext::IsScreen21_9() { return ScreenRatio() >= 2.3f; }
bool ZTContext::IsShadowsEnabled() { return Settings && Settings->QualityShadows != 0; }
// Compares exact levels, so a negative level reads as no bloom until ApplyQualitySettings has
// turned it into 2.
bool ZTContext::IsBloomEnabled() {
    return Settings && (Settings->QualityGeneral == 1 || Settings->QualityGeneral == 2);
}
bool ZTContext::IsSSAOEnabled() { return Settings && Settings->QualityGeneral == 2; }

std::string ZTContext::GetAppStoreUrl() { return std::string(ZTConsts::Info::StorePageUrl); }

}  // namespace kvl
