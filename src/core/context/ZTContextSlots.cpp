#include <array>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "core/context/SlotSaveFailures.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/device/GameSlots.h"
#include "core/helpers/LogHelper.h"
#include "core/saves/JsonCodec.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/widgets/Text.h"
#include "platform/libraries/Guid.h"
#include "platform/libraries/ZipArchive.h"
#include "platform/libraries/ZipReader.h"
#include "platform/services/LocalCloudFileStore.h"
#include "services/online/CloudSavesRestore.h"

namespace kvl {

namespace {

constexpr std::string_view kCloudArchive = "kvl2cloudsvs.zip";
constexpr std::string_view kCloudKey = ZTConsts::CLOUD_SAVES_KEY;
constexpr std::string_view kDataFolder = "";  // the persistent data folder itself
constexpr std::string_view kFirstQuest = ZTConsts::Quests::UND_P01;
constexpr std::int64_t kMaxCountedGapTicks = 10 * DateTime::TicksPerDay;

constexpr std::array<std::string_view, 34> kHeroNames = {
    "Gardann", "Hacas",    "Venli",   "Aja",     "Elida",      "Ralas",   "Riemit",   "Wiling",  "Hesisen",
    "Claga",   "Tonand",   "Wilsean", "Guthord", "Anneegar",   "Laftol",  "Phercen",  "Ferumni", "Seanwaru",
    "Sota",    "Ferelf",   "Don",     "Maalett", "Dra",        "Dara",    "Ricriken", "Crowron", "Chard",
    "Ceobras", "Ferumris", "Lenroc",  "Drytrob", "Joanclavid", "Wardelf", "Sanlewen"};

std::shared_ptr<CloudFileStore> Store() {
    if (!ZTContext::CloudStore)
        ZTContext::CloudStore = std::make_shared<LocalCloudFileStore>(
            [](std::string_view fileName, const std::vector<std::uint8_t>& bytes) {
                StorageEngine::WriteFile(LocalCloudFileStore::FolderName, fileName, bytes);
            });
    return ZTContext::CloudStore;
}

void DeleteArchiveIfPresent() {
    if (StorageEngine::FileExists(kDataFolder, kCloudArchive)) StorageEngine::DeleteFile(kDataFolder, kCloudArchive);
}

void LogCloudError(const CloudStoreError& error) {
    LogHelper::LogDebugError("Cloud save error: " + error.Message);
    if (error.Kind != CloudStoreFailure::Validation) return;
    for (const auto& detail : error.Details)
        for (const auto& message : detail.Messages)
            LogHelper::LogDebugError(" -- Details: " + detail.Key + " -- " + detail.Field + " -- " + message);
}

// The object that runs the upload's routine: kept across scene loads, made on the first upload of an
// engine's life.
class CloudSavesRunner : public Behaviour {
public:
    Routine Upload(std::shared_ptr<CloudFileStore> store);
};

// The backup is bound by the rule its restore applies: an archive the restore would refuse (too many entries, too
// many bytes, a name it does not take) is never uploaded, nor left in the data folder.
void CheckRestorable(const std::vector<std::uint8_t>& archive) {
    if (archive.size() > CloudSavesRestore::MaxArchiveBytes)
        throw std::runtime_error("the save folder's archive takes " + std::to_string(archive.size()) +
                                 " bytes, more than a backup is restored from");
    ZipReader reader(StorageEngine::BuildPath(kDataFolder, kCloudArchive));
    CloudSavesRestore::CheckEntries(reader.entries());
}

// Nothing of an upload may end the game: every failure is logged and the local save, complete before the
// upload started, stands. A failed upload leaves its archive for the next one to replace.
Routine CloudSavesRunner::Upload(std::shared_ptr<CloudFileStore> store) {
    std::shared_ptr<CloudSaveOperation> operation;
    try {
        DeleteArchiveIfPresent();
        // Temporaries of saves under way or interrupted are no save files: a restore would bring them back. Only
        // the folder's own files go, as the restore puts nothing below it.
        std::vector<std::uint8_t> archive =
            ZipArchive::ZipFolder(StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, ""), [](const std::string& name) {
                return name.find('/') == std::string::npos && !StorageEngine::IsTemporaryName(name);
            });
        StorageEngine::WriteFile(kDataFolder, kCloudArchive, archive);
        try {
            CheckRestorable(archive);
        } catch (...) {
            DeleteArchiveIfPresent();
            throw;
        }
        std::vector<std::uint8_t> bytes =
            StorageEngine::ReadFileBytes(kDataFolder, kCloudArchive, CloudSavesRestore::MaxArchiveBytes);
        LogHelper::LogDebug("Saving zip to cloud... " + std::string(kCloudKey));
        operation = store->SaveAsync(std::string(kCloudKey), std::move(bytes));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Cloud save error: ") + e.what());
        co_return;
    }
    co_await WaitUntil{[operation] { return operation->IsDone(); }};
    try {
        if (operation->Error()) {
            LogCloudError(*operation->Error());
            co_return;
        }
        LogHelper::LogDebug("Deleting zip...");
        DeleteArchiveIfPresent();
        LogHelper::LogDebug("***Cloud save completed.***");
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Cloud save error: ") + e.what());
    }
}

CloudSavesRunner* Runner() {
    static Ref<CloudSavesRunner> runner;
    if (!runner) {
        GameObject& holder = GameObject::Create("ZTContextCloudSaves");
        DontDestroyOnLoad(holder);
        runner = Ref<CloudSavesRunner>(holder.AddComponent<CloudSavesRunner>());
    }
    return runner.get();
}

}  // namespace

// The name goes into rich-text dialogue lines: markup typed into it would restyle them. Stripping repeats
// until nothing changes, since removing one tag can join the pieces of another ("<<b>b>").
namespace {

// The code point that starts at text[at] and its length in bytes; text that is not UTF-8 counts byte by byte.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(text[at]);
    length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    if (at + length > text.size()) length = 1;
    if (length == 1) return byte;
    char32_t point = byte & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return point;
}

// Every blank a player cannot see as a letter: the white space of Unicode and the zero-width spaces, so that a
// name of them is as empty as one of spaces.
bool IsBlank(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200D) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 ||
           c == 0x3000 || c == 0xFEFF;
}

// The text cut after a number of code points, as the name field cuts what is typed.
std::string FirstCodePoints(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t kept = 0; at < text.size() && kept < count; ++kept) {
        std::size_t length = 1;
        CodePointAt(text, at, length);
        at += length;
    }
    return text.substr(0, at);
}

}  // namespace

std::string ZTContext::StoredHeroName(const std::string& typed) {
    std::string name = FirstCodePoints(typed, HeroNameLength);
    for (std::string stripped = Text::StripRichText(name); stripped != name; stripped = Text::StripRichText(name))
        name = std::move(stripped);
    std::size_t first = 0, last = name.size();
    for (std::size_t length = 1; first < name.size() && IsBlank(CodePointAt(name, first, length)); first += length) {
    }
    while (last > first) {
        std::size_t start = last - 1;
        while (start > first && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80) --start;
        std::size_t length = 1;
        if (!IsBlank(CodePointAt(name, start, length)) || start + length != last) break;
        last = start;
    }
    return name.substr(first, last - first);
}

std::size_t ZTContext::HeroNameCodePoints(const std::string& name) {
    std::size_t count = 0;
    for (std::size_t at = 0, length = 1; at < name.size(); at += length, ++count) CodePointAt(name, at, length);
    return count;
}

std::size_t ZTContext::CutReadHeroName(std::string& name) {
    const std::size_t length = HeroNameCodePoints(name);
    if (length <= HeroNameLength) return 0;
    name = StoredHeroName(name);
    return length;
}

SaveSlotStatus& ZTContext::RequireSlot() {
    if (!Slot) throw std::logic_error("there is no current save slot");
    return *Slot;
}

std::string ZTContext::GetTestHeroName() {
    const char* value = std::getenv("KVL2_TEST_HERO_NAME");
    return value ? std::string(value) : std::string();
}

void ZTContext::CreateNewGameSlot(const std::shared_ptr<kvl::Hero>& hero, const std::string& heroName, int difficulty) {
    if (!hero) throw std::invalid_argument("a new game needs a hero");
    auto slot = std::make_shared<SaveSlotStatus>();
    slot->IsNewSlot = true;
    // An id the index already names would overwrite that slot at the first save (ids drawn from a seed repeat).
    do slot->SlotId = Guid::NewGuidText();
    while (Slots && Slots->GetSlotById(slot->SlotId));
    slot->LoadTime = Clock::Now();
    hero->HeroName = StoredHeroName(heroName);
    slot->Hero = hero;
    Slot = slot;  // the characters' rules read the current slot (difficulty, inventory)
    hero->InitForNewGame();
    slot->GameDifficulty = difficulty;
    slot->Equipments = hero->GetEquipments();
    slot->Items.clear();
    slot->CompletedQuests.clear();
    BeginPrimaryQuest(std::string(kFirstQuest));
    SaveCurrentSlot(ZTConsts::SlotSaveTypes::PrimaryQuestCompleted, false, 0);
}

// The slot becomes current before its fix-ups, which read the current slot; any failure puts the previous
// slot back, so a missing or damaged file never leaves the game without a usable slot.
void ZTContext::LoadSavedSlot(const std::shared_ptr<SaveSlotInfo>& entry) {
    if (!entry) throw std::invalid_argument("no slot to load");
    auto slot = SaveSlotStatus::Load(*entry);
    if (!slot) throw std::runtime_error("the save file of slot " + entry->SlotId + " does not exist");
    auto previous = Slot;
    Slot = slot;
    try {
        slot->InitAfterLoad();
    } catch (...) {
        Slot = previous;
        throw;
    }
    slot->LoadTime = Clock::Now();

    // The test hero skips to a late task of the fourth quest. Its name is a setting, never logged.
    const std::string testHero = GetTestHeroName();
    if (testHero.empty() || !slot->Hero || slot->Hero->HeroName != testHero) return;
    try {
        slot->VideoRewards.clear();
        BeginPrimaryQuest("FAN_P04");
        while (Slot == slot && slot->ActiveTask && slot->ActiveTask->TaskSeq != 23) {
            const bool wasFinal = slot->ActiveTask->Info && slot->ActiveTask->Info->IsFinal;
            ActiveTaskCompleted(nullptr);
            if (wasFinal) break;
        }
    } catch (...) {
        // A test aid: whatever it could not do, the loaded slot stands.
    }
}

// The slot file is written before the index that names it: a failed slot write leaves the index as it was
// on disk, never naming a save that does not exist or describing one newer than the file holds.
bool ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes saveType, bool saveOnCloud,
                                std::int64_t totalPlaytimeTicksToUse) {
    if (!Slot) return false;
    if (!Slots) Slots = GameSlots::Load();
    auto slot = Slot;
    std::shared_ptr<SaveSlotInfo> entry;
    const bool isNew = slot->IsNewSlot;
    if (isNew) {
        entry = std::make_shared<SaveSlotInfo>();
        entry->SlotId = slot->SlotId;
        entry->FileName = SaveSlotInfo::SlotFileName(slot->SlotId);
        entry->GameDifficulty = slot->GameDifficulty;
    } else {
        entry = Slots->GetSlotById(slot->SlotId);
        if (!entry) throw std::runtime_error("the slot index has no entry for slot " + slot->SlotId);
    }
    if (slot->ActiveQuest) slot->ActiveQuest->UpdatePlayTime();
    entry->Hero = slot->Hero;
    entry->Allies = slot->Allies;
    entry->ActiveQuest = slot->ActiveQuest;
    entry->LocationId = slot->LocationId;
    entry->SaveType = saveType;

    const DateTime now = Clock::Now();
    const std::int64_t previousTotal = entry->TotalPlayTimeTicks;
    if (totalPlaytimeTicksToUse != 0) {
        entry->TotalPlayTimeTicks = totalPlaytimeTicksToUse;
    } else {
        // A clock set back gives a negative gap, and a long one is a suspended app: neither is play time.
        const std::int64_t gap = now.UtcTicks() - slot->LoadTime.UtcTicks();
        if (gap >= 0 && gap < kMaxCountedGapTicks) entry->TotalPlayTimeTicks += gap;
    }
    entry->SaveTime = now;
    slot->SaveType = saveType;
    slot->IsNewSlot = false;

    // The slot, the index and the purchase record reach the disk in that order, with one folder flush.
    StorageEngine::FolderFlushBatch flushOnce;
    if (!slot->Save(*entry)) {
        // The time stays uncounted and, for a new game, the slot stays new, so the next save tries again.
        entry->TotalPlayTimeTicks = previousTotal;
        slot->IsNewSlot = isNew;
        SlotSaveFailures::Note(false);
        return false;
    }
    slot->LoadTime = now;
    if (isNew) Slots->SavedSlotsInfos.push_back(entry);
    const bool indexWritten = Slots->Save();
    const bool recordWritten = !PurchasedItems || PurchasedItems->SlotSaved();
    SlotSaveFailures::Note(indexWritten && recordWritten);
    RequestShowProgressSaved = true;
    if (saveOnCloud) SaveSlotsOnTheCloud();
    return recordWritten;
}

// The id names the file that is deleted: anything but GUID text could name a file outside the slot's own.
void ZTContext::DeleteGameSlot(const std::string& slotId) {
    if (!SaveSlotInfo::IsGuidText(slotId)) {
        Debug::LogError("Refused to delete slot '" + json::ShortText(slotId) + "': the id is not a GUID");
        return;
    }
    if (!Slots) Slots = GameSlots::Load();
    Slots->DeleteSlotById(slotId);
}

void ZTContext::ReloadSlots() { Slots = GameSlots::Load(); }

std::string ZTContext::GetRandomHeroName() {
    return std::string(kHeroNames[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, kHeroNames.size()))]);
}

void ZTContext::SaveSlotsOnTheCloud() {
    auto store = Store();
    if (!store->IsSignedIn()) {
        LogHelper::LogDebug("Cloud saves skipped, user not signed in");
        return;
    }
    // The store's answer arrives on a later frame: without a frame loop nobody would take it.
    if (!Engine::HasCurrent()) {
        Debug::LogError("Cloud save error: no frame loop runs to finish the upload");
        return;
    }
    try {
        CloudSavesRunner* runner = Runner();
        runner->StartRoutine(runner->Upload(store));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Cloud save error: ") + e.what());
    }
}

}  // namespace kvl
