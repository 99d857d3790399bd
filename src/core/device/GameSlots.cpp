#include "core/device/GameSlots.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/saves/JsonCodec.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/RecordFile.h"
#include "core/saves/StorageEngine.h"
#include "core/saves/UnreadableSaveFile.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"

namespace kvl {

namespace {

constexpr std::string_view kFolder = ZTConsts::SAVES_FOLDER;
constexpr std::string_view kErrorPrefix = "Error loading slots: ";
// The text an index holds at least for each hero and ally it lists: the game writes more than 1.5 KB for each, so
// one of more characters than its size allows is no index of the game's, and would build far more than its text (a
// character read from "{}" costs kilobytes).
constexpr std::size_t kMinCharacterBytes = 512;
// Characters any index may hold whatever its size (hand-made ones are small), few enough to cost little.
constexpr std::size_t kAnyIndexCharacters = 256;

void LogLoadError(const std::string& message) {
    Debug::LogError(std::string(kErrorPrefix) + json::ShortText(message, 400));
}

// How a log line names an entry: by its slot id when it has a readable one, else by its place in the list.
std::string EntryName(const json::Json& item, std::size_t place) {
    if (item.is_object()) {
        auto id = item.find("ssid");
        if (id != item.end() && id->is_string()) return "slot '" + json::ShortText(id->get<std::string>()) + "'";
    }
    return "entry " + std::to_string(place);
}

// The local time the file was last written: the save time of a slot that no index entry dates.
DateTime LastWritten(std::string_view fileName) {
    struct stat info {};
    if (::stat(StorageEngine::BuildPath(kFolder, fileName).c_str(), &info) != 0) return Clock::Now();
    std::int64_t unixTicks =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * DateTime::TicksPerSecond + info.st_mtim.tv_nsec / 100;
    return DateTime::FromUtcTicks(DateTime::UnixEpochTicks + unixTicks, Clock::Now().offsetMinutes);
}

// The play time a slot's own record holds: that of its quests, completed and under way (the time between quests
// is counted by the index alone).
std::int64_t QuestsPlayTime(const SaveSlotStatus& slot) {
    std::int64_t total = 0;
    auto add = [&](std::int64_t ticks) {
        if (ticks > 0)
            total = ticks > std::numeric_limits<std::int64_t>::max() - total ? std::numeric_limits<std::int64_t>::max()
                                                                             : total + ticks;
    };
    for (const auto& quest : slot.CompletedQuests)
        if (quest) add(quest->QuestPlayTimeTicks);
    if (slot.ActiveQuest) add(slot.ActiveQuest->QuestPlayTimeTicks);
    if (slot.CurrentPrimaryQuest && slot.CurrentPrimaryQuest != slot.ActiveQuest)
        add(slot.CurrentPrimaryQuest->QuestPlayTimeTicks);
    return total;
}

}  // namespace

std::shared_ptr<GameSlots> GameSlots::Load() {
    auto index = std::make_shared<GameSlots>();
    if (!index->ReadEntries()) {
        index->SavedSlotsInfos.clear();
        LogLoadError("the index does not read; it is rebuilt from the slot files");
    }
    index->CleanAndSort();
    index->ListUnlistedSlotFiles();
    return index;
}

void GameSlots::CheckStoredRanges(const SaveSlotInfo& entry) {
    RecordFile::CheckStoredRange("ssdf", entry.GameDifficulty, ZTConsts::GameDifficulties::NORMAL,
                                 ZTConsts::GameDifficulties::EASY);
    RecordFile::CheckStoredRange<std::int64_t>("sstptt", entry.TotalPlayTimeTicks, 0,
                                               std::numeric_limits<std::int64_t>::max());
    if (entry.Hero) RecordFile::CheckStoredRange("shh", entry.Hero->CharLevel, 0, Hero::MaxLevel);
}

// Whether the index read as a list of entries (a missing file is an empty list). Each entry is read on its own,
// so damage in one loses that one alone; the file is then noted as damaged, so that its next write keeps the
// version read aside. A text that builds more than any index holds does not read at all.
bool GameSlots::ReadEntries() {
    json::Json root;
    const json::Json* list = nullptr;
    std::size_t textSize = 0;
    auto unreadable = [](const std::string& why) {
        LogLoadError(why);
        KeepUnreadableSaveFile(kFolder, FileName);
        return false;
    };
    try {
        if (!StorageEngine::FileExists(kFolder, FileName)) return true;
        std::string text = StorageEngine::ReadFile(kFolder, FileName);
        textSize = text.size();
        if (text.find_first_not_of(" \t\r\n\f\v") != std::string::npos) root = json::ParseText(text);
        if (root.is_null()) return unreadable("the file holds no record");
        if (!root.is_object()) json::TypeError(root, "an object");
        auto member = root.find("sgxss");
        if (member == root.end() || member->is_null()) return true;
        if (!member->is_array())
            json::MemberError("sgxss", std::invalid_argument("expected a list, found " + json::Describe(*member)));
        list = &*member;
    } catch (const std::exception& e) {
        return unreadable(e.what());
    }
    // Heroes and allies are what a read builds most of, each far more than its text when the text is all but
    // empty: counted before anything is built.
    std::size_t characters = 0;
    for (const json::Json& item : *list) {
        if (!item.is_object()) continue;
        characters += item.contains("shh") ? 1 : 0;
        auto allies = item.find("saa");
        if (allies != item.end() && allies->is_array()) characters += allies->size();
    }
    if (characters > kAnyIndexCharacters + textSize / kMinCharacterBytes)
        return unreadable("more heroes and allies (" + std::to_string(characters) + ") than an index of " +
                          std::to_string(textSize) + " bytes holds");
    json::ReadContext context{json::ReadMode::Plain, false, MaxReadValues};
    bool damaged = false;
    for (std::size_t place = 0; place < list->size(); ++place) {
        const json::Json& item = (*list)[place];
        try {
            json::CountValue(context);
            std::shared_ptr<SaveSlotInfo> entry;
            if (!item.is_null()) json::ReadValue(item, entry, context);
            if (entry) CheckStoredRanges(*entry);
            // The title screen lists the entry's own name: cut as the slot file's is, so that both read alike.
            if (entry && entry->Hero) {
                if (const std::size_t length = ZTContext::CutReadHeroName(entry->Hero->HeroName)) {
                    LogLoadError(EntryName(item, place) + ": the hero name of " + std::to_string(length) +
                                 " characters reads as \"" + json::ShortText(entry->Hero->HeroName) + "\"");
                    damaged = true;
                }
            }
            SavedSlotsInfos.push_back(std::move(entry));
        } catch (const std::exception& e) {
            if (context.valuesLeft < json::kRecordWeight) return unreadable(e.what());
            LogLoadError("dropped the entry of " + EntryName(item, place) + ": " + e.what());
            damaged = true;
        }
    }
    if (damaged) KeepUnreadableSaveFile(kFolder, FileName);
    return true;
}

// A stop between a new slot's file and the index that lists it, an entry dropped as damaged, or an index that did
// not read leaves slot files that nothing lists: each one that reads (its own id, a hero) is listed again from its
// own record. One that does not read is set aside when the index is next written.
void GameSlots::ListUnlistedSlotFiles() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(StorageEngine::BuildPath(kFolder, ""), error))
        names.push_back(file.path().filename().string());
    std::sort(names.begin(), names.end());
    bool listed = false;
    for (const std::string& name : names) {
        std::optional<std::string> id = SaveSlotInfo::SlotIdOfFileName(name);
        if (!id || GetSlotById(*id)) continue;
        auto entry = std::make_shared<SaveSlotInfo>();
        entry->SlotId = *id;
        entry->FileName = name;
        std::shared_ptr<SaveSlotStatus> slot;
        try {
            slot = SaveSlotStatus::Load(*entry);
        } catch (const std::exception&) {
            unreadableSlotFiles_.push_back(name);  // logged by the slot's loader
            continue;
        }
        if (!slot) continue;
        entry->SaveType = slot->SaveType;
        entry->Hero = slot->Hero;
        entry->Allies = slot->Allies;
        entry->LocationId = slot->LocationId;
        entry->ActiveQuest = slot->ActiveQuest;
        entry->GameDifficulty = slot->GameDifficulty;
        entry->SaveTime = LastWritten(name);
        entry->TotalPlayTimeTicks = QuestsPlayTime(*slot);
        SavedSlotsInfos.push_back(std::move(entry));
        LogLoadError("the slot file " + name + " was listed nowhere; it is listed again");
        listed = true;
    }
    if (listed)
        std::stable_sort(SavedSlotsInfos.begin(), SavedSlotsInfos.end(),
                         [](const auto& a, const auto& b) { return b->SaveTime < a->SaveTime; });
}

// Walks from the last entry to the first, dropping what cannot be opened or has no hero to show, then orders
// newest first; a slot listed twice keeps its newest entry.
void GameSlots::CleanAndSort() {
    for (auto i = SavedSlotsInfos.size(); i-- > 0;) {
        const auto& entry = SavedSlotsInfos[i];
        if (!entry || !entry->Hero) {
            SavedSlotsInfos.erase(SavedSlotsInfos.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The id names the slot file: anything but GUID text could name a file outside the slot's own.
        if (!SaveSlotInfo::IsGuidText(entry->SlotId)) {
            LogLoadError("dropped an entry whose slot id is not a GUID: '" + json::ShortText(entry->SlotId) + "'");
            SavedSlotsInfos.erase(SavedSlotsInfos.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    std::stable_sort(SavedSlotsInfos.begin(), SavedSlotsInfos.end(),
                     [](const auto& a, const auto& b) { return b->SaveTime < a->SaveTime; });
    std::set<std::string> seen;
    bool twice = false;
    std::erase_if(SavedSlotsInfos, [&](const auto& entry) {
        if (seen.insert(entry->SlotId).second) return false;
        LogLoadError("slot " + entry->SlotId + " is listed twice; its newest entry is kept");
        twice = true;
        return true;
    });
    if (twice) KeepUnreadableSaveFile(kFolder, FileName);
}

bool GameSlots::Save() {
    try {
        std::string& text = json::SaveTextBuffer();
        ObjectHelper<GameSlots>::JSonSerializeTo(*this, text);
        // An index past the read's bound would be written only to be refused, and rebuilt, at every start.
        if (text.size() > MaxBytes)
            throw std::length_error("the index of " + std::to_string(SavedSlotsInfos.size()) + " slots takes " +
                                    std::to_string(text.size()) + " bytes, more than a save file may hold (" +
                                    std::to_string(MaxBytes) + "); the index on disk stays");
        StorageEngine::WriteFile(kFolder, FileName, text);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error saving slots: ") + e.what());
        return false;
    }
    for (const std::string& name : std::exchange(unreadableSlotFiles_, {})) {
        // A game saved since under the same id has replaced the file, keeping the damaged version aside as it
        // did: the file at the name is that game's save now.
        std::optional<std::string> id = SaveSlotInfo::SlotIdOfFileName(name);
        if ((id && GetSlotById(*id)) || !StorageEngine::IsMarkedDamaged(kFolder, name)) continue;
        try {
            StorageEngine::SetAside(kFolder, name);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Error saving slots: ") + e.what());
        }
    }
    return true;
}

std::shared_ptr<SaveSlotInfo> GameSlots::GetSlotById(std::string_view slotId) const {
    for (const auto& entry : SavedSlotsInfos)
        if (entry && entry->SlotId == slotId) return entry;
    return nullptr;
}

void GameSlots::DeleteSlotById(std::string_view slotId) {
    auto it = std::find_if(SavedSlotsInfos.begin(), SavedSlotsInfos.end(),
                           [&](const auto& entry) { return entry && entry->SlotId == slotId; });
    std::shared_ptr<SaveSlotInfo> removed;
    if (it != SavedSlotsInfos.end()) {
        removed = *it;
        SavedSlotsInfos.erase(it);
    }
    Save();
    if (!removed) return;
    try {
        SaveSlotStatus::Delete(*removed);
    } catch (const std::exception&) {
        // The index no longer lists the slot; a file left behind is listed again at the next load, never lost.
    }
}

}  // namespace kvl
