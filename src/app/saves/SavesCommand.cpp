#include "app/saves/SavesCommand.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/CommandOutput.h"
#include "app/DataFolder.h"
#include "app/OptionRules.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/device/GameStats.h"
#include "core/device/HelpMessages.h"
#include "core/saves/EncryptionHelper.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/RecordFile.h"
#include "core/saves/SaveFolderSwap.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Ally.h"
#include "services/store/GamePurchasedItems.h"

namespace kvl {

namespace {

using Json = nlohmann::ordered_json;

// The device records the game writes, in the order a reader meets them, with what each one is; slot files follow.
struct DeviceRecord {
    std::string_view name;
    std::string_view what;
    std::string_view whenMissing;
};
constexpr DeviceRecord kDeviceRecords[] = {
    {"zvsfis", "the slot index", "no game was saved yet; the title screen lists the slot files it finds"},
    {"usrsettx", "the settings", "the settings were never changed; the game uses its defaults"},
    {"stssher", "the quest statistics", "no quest was played yet; normal for a new player"},
    {"ztlhlpmsgs", "the help messages shown", "no help message was shown yet; normal for a new player"},
    {"ztalmusics", "the purchase record", "nothing was bought or earned yet; the game starts with no gems"},
};

bool IsSlotFile(const std::string& name) { return name.starts_with("zvss_") && name.ends_with(".ztss"); }

// A name or text from the disk as it may be printed: control characters escaped, so that a file name holding
// terminal escape codes shows as text instead of acting on the terminal.
std::string Printable(std::string_view text) { return json::ShortText(text, 4096); }

// A record as the game holds it, with its stored keys.
template <typename Record>
Json Stored(const std::shared_ptr<Record>& record) {
    return Json::parse(ObjectHelper<Record>::JSonSerialize(record));
}

// Runs one of the game's own loaders and collects the error lines it logs, so that what is shown is what the
// game will see: the same size bound, link refusal, reading mode, fallbacks and clean-up.
template <typename Load>
auto LoadAsTheGame(Load load, std::vector<std::string>& errors) {
    EventToken token = Debug::LogMessageReceived().Subscribe([&errors](LogType type, const std::string& line) {
        if (type == LogType::Error || type == LogType::Exception) errors.push_back(line);
    });
    try {
        auto record = load();
        token.Unsubscribe();
        return record;
    } catch (...) {
        // A loader that throws must not leave the listener on a list that is gone.
        token.Unsubscribe();
        throw;
    }
}

// What the listing makes of one file of the save folder.
struct FileView {
    enum class Kind { Record, Missing, Damaged, Refused, Other };
    std::string name;
    Kind kind = Kind::Record;
    Json record;                     // Record: the stored record as the game reads it (the index: its entries)
    std::string reason;              // Damaged, Refused: why; Missing, Other: what the file is
    std::string fallback;            // Damaged, Refused, Missing: what the game does instead
    std::vector<std::string> notes;  // Record: what the game corrected or will do with it
    std::string described;           // a slot described as a player would, or a device record in a line or two

    FileView(std::string name, Kind kind, Json record = nullptr, std::string reason = {}, std::string fallback = {})
        : name(std::move(name)),
          kind(kind),
          record(std::move(record)),
          reason(std::move(reason)),
          fallback(std::move(fallback)) {}
};

constexpr const char* kFreshRecord = "the game starts from a fresh record";

FileView Damaged(std::string name, const std::vector<std::string>& errors) {
    FileView view(std::move(name), FileView::Kind::Damaged);
    view.reason = errors.empty() ? std::string("no reason given") : errors.front();
    view.fallback = kFreshRecord;
    return view;
}

// Whether a loader's error line says the record was read with one value corrected (the game goes on with it),
// or that a file read so is kept for its next save to copy aside; anything else means a fresh record.
bool KeepsTheRecord(const std::string& line) {
    return line.find(" reads as ") != std::string::npos || line.find(" is left as it is") != std::string::npos;
}

// A device record through its own loader: read, read with a value corrected, or damaged.
template <typename Record>
FileView Viewed(std::string name, std::function<std::shared_ptr<Record>()> load,
                std::function<std::string(const Record&)> describe) {
    std::vector<std::string> errors;
    auto record = LoadAsTheGame(load, errors);
    const bool corrected = std::any_of(errors.begin(), errors.end(),
                                       [](const std::string& l) { return l.find(" reads as ") != std::string::npos; });
    if (!record || (!errors.empty() && !(corrected && std::all_of(errors.begin(), errors.end(), KeepsTheRecord))))
        return Damaged(std::move(name), errors);
    FileView view(std::move(name), FileView::Kind::Record, Stored(record));
    for (const std::string& error : errors)
        if (error.find(" reads as ") != std::string::npos)
            view.notes.push_back(error +
                                 "; the game goes on with that value and keeps a copy of the file when it next "
                                 "saves it");
    view.described = describe(*record);
    return view;
}

std::string Duration(std::int64_t ticks) {
    std::int64_t seconds = std::max<std::int64_t>(0, ticks / 10000000);
    std::string text;
    if (seconds >= 3600) text += std::to_string(seconds / 3600) + " h ";
    if (seconds >= 60) text += std::to_string(seconds / 60 % 60) + " min ";
    return text + std::to_string(seconds % 60) + " s";
}

std::string DifficultyName(int difficulty) {
    return difficulty >= 0 && difficulty < static_cast<int>(DifficultyNames().size())
               ? DifficultyNames()[static_cast<std::size_t>(difficulty)]
               : "unknown (" + std::to_string(difficulty) + ")";
}

// Why a slot was last saved, as a player would say it.
std::string SaveReason(ZTConsts::SlotSaveTypes type) {
    using T = ZTConsts::SlotSaveTypes;
    switch (type) {
        case T::NewSlot:
            return "as a new slot";
        case T::TaskCompleted:
            return "after a task was completed";
        case T::PrimaryQuestCompleted:
            return "after a story quest was completed or a new game began";
        case T::SideQuestCompleted:
            return "after a side quest was completed";
        case T::SideQuestAbandoned:
            return "after a side quest was abandoned";
        case T::GameShop:
            return "after shopping";
        case T::DeadReturnedToBase:
            return "after the hero died and returned to base";
        case T::ManualReturnToBase:
            return "after a return to base";
        case T::TeleportToCustomPosition:
        case T::CustomPosition:
            return "after a teleport";
        case T::GameCheckpoint:
            return "at a checkpoint";
        case T::GameRespec:
            return "after the hero's points were reset";
        case T::GameHireAllies:
            return "after allies were hired";
        case T::QuestRestarted:
            return "after a quest was restarted";
        case T::ReloadLastSave:
            return "after the last save was reloaded";
    }
    return "for a reason this build does not know";
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? "none" : text;
}

// The index's own line for a slot, in words.
std::string IndexLine(const SaveSlotInfo& entry) {
    const std::string hero =
        entry.Hero ? "\"" + Printable(entry.Hero->HeroName) + "\", level " + std::to_string(entry.Hero->CharLevel)
                   : std::string("no hero");
    return hero + ", " + DifficultyName(entry.GameDifficulty) + ", play time " + Duration(entry.TotalPlayTimeTicks) +
           // An index written by hand may leave out where and when: said in words, not as a blank and year 1.
           ", in " + (entry.LocationId.empty() ? std::string("no location") : Printable(entry.LocationId)) +
           ", saved " + (entry.SaveTime.ticks == 0 ? std::string("at no date") : entry.SaveTime.ToIso8601()) + " " +
           SaveReason(entry.SaveType);
}

// A slot as a player would describe it: who the hero is, what they carry and where the story stands. The slot is
// set up as a load does (on a copy of the context's current slot, put back after), for the bounds and maxima the
// file does not store.
std::string Described(const std::shared_ptr<SaveSlotStatus>& slot, const SaveSlotInfo* entry, const std::string& gems) {
    auto previous = ZTContext::Slot;
    ZTContext::Slot = slot;
    bool setUp = true;
    try {
        slot->InitAfterLoad();
    } catch (const std::exception&) {
        setUp = false;
    }
    ZTContext::Slot = previous;
    std::ostringstream out;
    const Hero& hero = *slot->Hero;
    PrintField(out, "hero", "\"" + Printable(hero.HeroName) + "\", level " + std::to_string(hero.CharLevel));
    PrintField(out, "experience",
               std::to_string(hero.CurrentXP) +
                   (setUp ? " (next level at " + std::to_string(hero.NextLevelRequiredXP) + ")" : std::string()));
    PrintField(out, "health / mana",
               std::to_string(hero.HPCurrent) + " / " + std::to_string(hero.MPCurrent) +
                   (setUp ? " (most " + std::to_string(hero.GetMaxHealthPoints()) + " / " +
                                std::to_string(hero.GetMaxMagicPoints()) + ")"
                          : std::string()));
    PrintField(out, "gold / kelvars / gems",
               std::to_string(slot->PlayerGold) + " / " + std::to_string(slot->PlayerKelvars) + " / " + gems);
    PrintField(out, "difficulty", DifficultyName(slot->GameDifficulty));
    std::string playTime = entry ? Duration(entry->TotalPlayTimeTicks) : std::string("unknown (not in the slot index)");
    if (slot->ActiveQuest) playTime += " (this quest " + Duration(slot->ActiveQuest->QuestPlayTimeTicks) + ")";
    PrintField(out, "play time", playTime);
    PrintField(out, "location", Printable(slot->LocationId));
    if (slot->ActiveQuest) {
        std::string quest = Printable(slot->ActiveQuest->QuestId);
        if (slot->ActiveQuest->Info) quest += " (" + slot->ActiveQuest->Info->QuestTitle + ")";
        PrintField(out, "active quest", quest);
        if (slot->ActiveTask) {
            std::string task = std::to_string(slot->ActiveTask->TaskSeq);
            if (const auto& info = slot->ActiveTask->Info)
                task +=
                    " " + info->TaskCode + (info->TaskDescription.empty() ? "" : " (" + info->TaskDescription + ")");
            PrintField(out, "current task", task);
        }
    } else {
        PrintField(out, "active quest", "none (the story is over)");
    }
    std::vector<std::string> completed, allies, equipped, spells;
    for (const auto& quest : slot->CompletedQuests)
        if (quest) completed.push_back(Printable(quest->QuestId));
    for (const auto& ally : slot->Allies)
        if (ally)
            allies.push_back(EnumName(ally->Type) + " (" + EnumName(ally->CharVariant) + ") level " +
                             std::to_string(ally->CharLevel));
    for (const auto& card : hero.GetEquipments())
        if (card) equipped.push_back(EnumName(card->EquipmentType) + " level " + std::to_string(card->EquipLevel));
    for (const auto& spell : hero.Spells)
        if (spell) spells.push_back(EnumName(spell->SpellType) + " level " + std::to_string(spell->SpellLevel));
    PrintField(out, "completed quests", Joined(completed));
    PrintField(out, "allies", Joined(allies));
    PrintField(out, "equipped", Joined(equipped));
    PrintField(out, "spells", Joined(spells));
    return out.str();
}

// A slot file that does not read is no fresh start: a listed slot cannot be continued, an unlisted file is put
// aside when the index is next written.
FileView DamagedSlot(std::string name, const std::vector<std::string>& errors, bool listed) {
    FileView view = Damaged(std::move(name), errors);
    view.fallback = listed ? "the title lists the slot; continuing it fails with an error"
                           : "the title does not list it; the game keeps it aside as <file>.unreadable.<n> when it "
                             "next writes the slot index";
    return view;
}

// A slot file as the game loads it for the index entry its name gives: a file holding another slot's id, no id or
// no hero is refused, as the game's load refuses it.
FileView ViewedSlot(const std::string& name, const GameSlots& index, const std::string& gems) {
    FileView view(name, FileView::Kind::Refused);
    std::optional<std::string> id = SaveSlotInfo::SlotIdOfFileName(name);
    if (!id) {
        view.reason = "the name carries no slot id";
        view.fallback = "the game never reads it";
        return view;
    }
    std::shared_ptr<SaveSlotInfo> entry = index.GetSlotById(*id);
    SaveSlotInfo asked;
    asked.SlotId = *id;
    asked.FileName = name;
    std::vector<std::string> errors;
    std::shared_ptr<SaveSlotStatus> slot;
    try {
        slot = LoadAsTheGame([&] { return SaveSlotStatus::Load(entry ? *entry : asked); }, errors);
    } catch (const std::exception& e) {
        std::string reason = e.what();
        const bool damaged = reason.find("the file holds") == std::string::npos &&
                             reason.find("holds no hero") == std::string::npos &&
                             reason.find("not a GUID") == std::string::npos;
        if (damaged)
            return DamagedSlot(name, errors.empty() ? std::vector<std::string>{reason} : errors, entry != nullptr);
        view.reason = reason;
        view.fallback = "the game does not load this slot";
        return view;
    }
    // Not a plain file: the game's file reader names what it is instead.
    if (!slot) {
        errors.clear();
        LoadAsTheGame(
            [&] {
                return RecordFile::Load<SaveSlotStatus>(ZTConsts::SAVES_FOLDER, name, false,
                                                        "Error loading the slot: ");
            },
            errors);
        return DamagedSlot(name, errors, entry != nullptr);
    }
    view.kind = FileView::Kind::Record;
    view.record = Stored(slot);
    for (const std::string& error : errors)
        if (error.find(" reads as ") != std::string::npos)
            view.notes.push_back(error +
                                 "; the game goes on with that value and keeps a copy of the file when it next "
                                 "saves it");
    if (!entry) view.notes.push_back("not in the slot index: the title screen does not list it");
    view.described = Described(slot, entry.get(), gems);
    return view;
}

// The slot index as the game keeps it after loading: the entries it drops are gone, newest first; the game's
// lines about what it repaired (entries dropped, the index rebuilt, unlisted slot files listed again) are its
// notes. A slot file's own lines belong to that file.
FileView ViewedIndex(const std::shared_ptr<GameSlots>& index, const std::vector<std::string>& errors, bool exists) {
    FileView view(std::string(GameSlots::FileName), FileView::Kind::Record, Json::array());
    for (const std::string& error : errors)
        if (error.starts_with("Error loading slots: ")) view.notes.push_back(error);
    for (const auto& entry : index->SavedSlotsInfos)
        view.record.push_back(Json::parse(ObjectHelper<SaveSlotInfo>::JSonSerialize(entry)));
    if (!exists) view.notes.push_back("no index file: the game lists the slot files it finds");
    view.described = std::to_string(index->SavedSlotsInfos.size()) + " slot(s) listed";
    return view;
}

std::string OnOff(bool on) { return on ? "on" : "off"; }

std::string DescribedSettings(const GameSettings& settings) {
    return "music " + OnOff(settings.IsMusicOn) + ", sound " + OnOff(settings.IsSoundOn) + ", language " +
           (settings.AppLanguage.empty() ? std::string("not chosen") : "\"" + Printable(settings.AppLanguage) + "\"") +
           ", quality " + std::to_string(settings.QualityGeneral) + ", blood " + OnOff(!settings.IsBloodDisabled);
}

std::string DescribedStats(const GameStats& stats) {
    return std::to_string(stats.Quests.size()) + " quest(s) with statistics";
}

std::string DescribedHelp(const HelpMessages& help) {
    return std::to_string(help.DisplayedMessagesCodes.size()) + " help message(s) shown";
}

std::string DescribedPurchases(const GamePurchasedItems& purchases) {
    return std::to_string(purchases.IAPGems) + " gem(s) shared by every slot, " +
           std::to_string(purchases.IAPConsumableProducts.size()) + " purchase(s), " +
           std::to_string(purchases.RedeemedCoupons.size()) + " coupon(s) redeemed";
}

FileView ViewedDevice(const DeviceRecord& record) {
    const std::string name(record.name);
    if (name == GamePurchasedItems::PREF_NAME)
        return Viewed<GamePurchasedItems>(name, &GamePurchasedItems::Load, DescribedPurchases);
    if (name == GameSettings::FileName) return Viewed<GameSettings>(name, &GameSettings::Load, DescribedSettings);
    if (name == GameStats::FileName) return Viewed<GameStats>(name, &GameStats::Load, DescribedStats);
    return Viewed<HelpMessages>(name, &HelpMessages::Load, DescribedHelp);
}

// What a file in the save folder that the game does not read is.
std::string Other(const std::string& name) {
    // Only what the game's own writes name so, and sweep as such once their writer is gone.
    if (StorageEngine::IsTemporaryName(name)) return "an unfinished write, left by a stop during a save";
    std::size_t kept = name.rfind(".unreadable");
    if (kept != std::string::npos) {
        std::string_view counter = std::string_view(name).substr(kept + 11);
        bool numbered = counter.size() > 1 && counter[0] == '.' &&
                        counter.find_first_not_of("0123456789", 1) == std::string_view::npos;
        if (counter.empty() || numbered) return "a damaged save file kept aside";
    }
    return "not a save file of the game";
}

// The whole listing: the folder, what the listing has to say of it, and each file.
struct Listing {
    std::string folder;
    std::vector<std::string> notes;
    std::vector<FileView> slots;    // the index's slots, newest first, then the slot files it does not list
    std::vector<FileView> devices;  // the device records, in the order of kDeviceRecords
    std::vector<FileView> others;
};

const DeviceRecord& RecordOf(const std::string& name) {
    for (const DeviceRecord& record : kDeviceRecords)
        if (record.name == name) return record;
    return kDeviceRecords[0];
}

Json AsJson(const FileView& view) {
    switch (view.kind) {
        case FileView::Kind::Record:
            return view.record;
        case FileView::Kind::Missing:
            return Json{{"missing", view.reason}, {"fallback", view.fallback}};
        case FileView::Kind::Damaged:
            return Json{{"damaged", view.reason}, {"fallback", view.fallback}};
        case FileView::Kind::Refused:
            return Json{{"refused", view.reason}, {"fallback", view.fallback}};
        case FileView::Kind::Other:
            return Json{{"not read", view.reason}};
    }
    return nullptr;
}

void PrintJson(std::ostream& out, const Listing& listing) {
    Json files = Json::object();
    Json notes = Json::object();
    for (const auto* group : {&listing.devices, &listing.slots, &listing.others})
        for (const FileView& view : *group) {
            files[view.name] = AsJson(view);
            if (!view.notes.empty()) notes[view.name] = view.notes;
        }
    Json document{{"save folder", listing.folder}, {"notes", listing.notes}, {"files", files}, {"file notes", notes}};
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

void PrintView(std::ostream& out, const FileView& view, const std::string& label, bool described = true) {
    out << label;
    switch (view.kind) {
        case FileView::Kind::Record:
            if (described && !view.described.empty() && view.described.find('\n') == std::string::npos)
                out << ": " << view.described;
            break;
        case FileView::Kind::Missing:
            out << ": missing (" << view.reason << ")";
            if (view.name.starts_with("zvss_")) out << "; " << view.fallback;
            break;
        case FileView::Kind::Damaged:
            out << ": unreadable: " << Printable(view.reason) << "; " << view.fallback;
            break;
        case FileView::Kind::Refused:
            out << ": refused: " << Printable(view.reason) << "; " << view.fallback;
            break;
        case FileView::Kind::Other:
            out << ": " << view.reason;
            break;
    }
    out << "\n";
    for (const std::string& note : view.notes) out << "  (" << Printable(note) << ")\n";
}

void PrintText(std::ostream& out, const Listing& listing, const GameSlots& index) {
    out << "save folder: " << Printable(listing.folder) << "\n";
    for (const std::string& note : listing.notes) out << "(" << Printable(note) << ")\n";
    out << "\nslots, newest first:\n";
    if (listing.slots.empty()) out << "  none\n";
    int position = 0;
    for (const FileView& view : listing.slots) {
        const auto id = SaveSlotInfo::SlotIdOfFileName(view.name);
        const auto entry = id ? index.GetSlotById(*id) : nullptr;
        out << ++position << ". ";
        if (entry) {
            out << IndexLine(*entry) << "\n";
            PrintView(out, view, "   file " + Printable(view.name), false);
        } else {
            PrintView(out, view, Printable(view.name), true);
        }
        if (view.kind == FileView::Kind::Record) out << view.described;
    }
    out << "\ndevice records:\n";
    for (const FileView& view : listing.devices)
        PrintView(out, view, "  " + std::string(RecordOf(view.name).what) + " (" + view.name + ")");
    if (!listing.others.empty()) out << "\nother files:\n";
    for (const FileView& view : listing.others) PrintView(out, view, "  " + Printable(view.name));
    out << "\nthe stored records: kvl2 saves show --json\n";
}

// While the listing is printed, log lines go to standard error so that they never mix into it.
class LogToStandardError {
public:
    LogToStandardError() : previous_(spdlog::default_logger()) {
        spdlog::set_default_logger(
            std::make_shared<spdlog::logger>("kvl2-saves", std::make_shared<spdlog::sinks::stderr_sink_mt>()));
    }
    LogToStandardError(const LogToStandardError&) = delete;
    LogToStandardError& operator=(const LogToStandardError&) = delete;
    ~LogToStandardError() { spdlog::set_default_logger(previous_); }

private:
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace

SavesCommand::SavesCommand(CLI::App& parent) {
    saves_ = parent.add_subcommand("saves", "Look at the save files, or make a new game or the test slot");
    saves_->require_subcommand(0, 1);
    show_ = saves_->add_subcommand("show", "Describe each slot and device record of the save folder");
    show_
        ->add_option("--data", data_,
                     "Data folder (default: $KVL2_DATA_DIR, else $XDG_DATA_HOME/kvl2, else ~/.local/share/kvl2)")
        ->type_name("DIR")
        ->check(DataFolder::NotEmpty());
    show_->add_flag("--json", json_,
                    "Print one JSON document instead: each file's stored record as the game reads it, keyed by file");
}

bool SavesCommand::chosen() const { return show_->parsed(); }

int SavesCommand::Execute(std::ostream& out) const {
    LogToStandardError logs;
    try {
        std::filesystem::path dataFolder = DataFolder::Resolve(data_);
        Application::SetPersistentDataPath(dataFolder.string());
        std::filesystem::path folder = StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, "");
        Listing listing;
        listing.folder = folder.string();
        // A restore stopped between its two renames leaves the player's folder aside under its own name; the
        // game's next start-up settles it.
        const std::filesystem::path kept = dataFolder / SaveFolderSwap::PreviousFolderName();
        std::error_code keptError;
        const bool interrupted = std::filesystem::exists(std::filesystem::symlink_status(kept, keptError));
        bool present = true;
        for (const std::filesystem::path& path : {dataFolder, folder}) {
            struct stat info {};
            if (::stat(path.c_str(), &info) != 0) {
                present = false;
                break;
            }
            if (!S_ISDIR(info.st_mode)) {
                std::cerr << "kvl2 saves show: " << Printable(path.string())
                          << " is a file, not a folder: the game cannot keep saves there" << std::endl;
                return 1;
            }
        }
        if (interrupted)
            listing.notes.push_back(
                std::string(present ? "a restore of the saves was interrupted: an earlier save folder is kept in "
                                    : "a restore of the saves was interrupted between its two renames: the save "
                                      "folder as it was is kept in ") +
                kept.string() + ", which the game " + (present ? "settles" : "puts back") + " at its next start");
        else if (!present)
            listing.notes.push_back("no save files: the game has not saved here yet");
        std::vector<std::string> slotFiles;
        std::error_code error;
        if (present)
            for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
                std::string name = it->path().filename().string();
                const bool device = std::any_of(std::begin(kDeviceRecords), std::end(kDeviceRecords),
                                                [&name](const DeviceRecord& r) { return r.name == name; });
                if (device) continue;
                if (IsSlotFile(name))
                    slotFiles.push_back(name);
                else
                    listing.others.push_back(FileView(name, FileView::Kind::Other, nullptr, Other(name)));
            }
        if (error) listing.notes.push_back("the save folder cannot be listed whole: " + error.message());
        std::sort(listing.others.begin(), listing.others.end(),
                  [](const FileView& a, const FileView& b) { return a.name < b.name; });

        // The index is read once, as the game reads it at start-up (every unlisted slot file with it).
        std::vector<std::string> indexErrors;
        std::shared_ptr<GameSlots> index = std::make_shared<GameSlots>();
        if (present) index = LoadAsTheGame([] { return GameSlots::Load(); }, indexErrors);
        std::vector<std::string> purchaseErrors;
        auto purchases = present ? LoadAsTheGame([] { return GamePurchasedItems::Load(); }, purchaseErrors)
                                 : std::make_shared<GamePurchasedItems>();
        const std::string gems = purchases && purchaseErrors.empty()
                                     ? std::to_string(purchases->IAPGems) + " (shared by every slot)"
                                     : std::string("unknown (the purchase record does not read)");
        // The index's slots in its order (newest first), an entry whose file is gone as well, then the slot files
        // it does not list, by name.
        std::vector<std::string> ordered;
        for (const auto& entry : index->SavedSlotsInfos) {
            const std::string file = SaveSlotInfo::SlotFileName(entry->SlotId);
            ordered.push_back(file);
            if (std::find(slotFiles.begin(), slotFiles.end(), file) == slotFiles.end())
                listing.slots.push_back(FileView(file, FileView::Kind::Missing, nullptr,
                                                 "the slot index lists it, but its file is gone",
                                                 "the title lists the slot; continuing it fails with an error"));
            else
                listing.slots.push_back(ViewedSlot(file, *index, gems));
        }
        std::sort(slotFiles.begin(), slotFiles.end());
        for (const std::string& file : slotFiles)
            if (std::find(ordered.begin(), ordered.end(), file) == ordered.end())
                listing.slots.push_back(ViewedSlot(file, *index, gems));

        for (const DeviceRecord& record : kDeviceRecords) {
            const std::string name(record.name);
            const bool exists = present && StorageEngine::FileExists(ZTConsts::SAVES_FOLDER, name);
            if (name == GameSlots::FileName && (exists || !index->SavedSlotsInfos.empty())) {
                listing.devices.push_back(ViewedIndex(index, indexErrors, exists));
            } else if (!exists) {
                listing.devices.push_back(
                    FileView(name, FileView::Kind::Missing, nullptr, std::string(record.whenMissing), kFreshRecord));
            } else {
                listing.devices.push_back(ViewedDevice(record));
            }
        }
        if (json_)
            PrintJson(out, listing);
        else
            PrintText(out, listing, *index);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "kvl2 saves show: " << Printable(e.what()) << std::endl;
        return 1;
    }
}

}  // namespace kvl
