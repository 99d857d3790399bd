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

// The save files the game writes, in the order a reader meets them; slot files follow.
constexpr std::string_view kKnownFiles[] = {"usrsettx", "zvsfis", "stssher", "ztlhlpmsgs", "ztalmusics"};

bool IsSlotFile(const std::string& name) { return name.starts_with("zvss_") && name.ends_with(".ztss"); }

// A name or text from the disk as it may be printed: control characters escaped, so that a file name holding
// terminal escape codes shows as text instead of acting on the terminal.
std::string Printable(std::string_view text) { return json::ShortText(text, 4096); }

// Indented JSON of a record as the game holds it.
template <typename Record>
std::string Indented(const std::shared_ptr<Record>& record) {
    return nlohmann::ordered_json::parse(ObjectHelper<Record>::JSonSerialize(record))
        .dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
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

std::string Unreadable(const std::vector<std::string>& errors) {
    std::string reason = errors.empty() ? std::string("no reason given") : errors.front();
    return "(unreadable: " + Printable(reason) + "; the game starts from a fresh record)";
}

// Whether a loader's error line says the record was read with one value corrected (the game goes on with it),
// or that a file read so is kept for its next save to copy aside; anything else means a fresh record.
bool KeepsTheRecord(const std::string& line) {
    return line.find(" reads as ") != std::string::npos || line.find(" is left as it is") != std::string::npos;
}

template <typename Record>
std::string Shown(std::function<std::shared_ptr<Record>()> load) {
    std::vector<std::string> errors;
    auto record = LoadAsTheGame(load, errors);
    if (std::all_of(errors.begin(), errors.end(), KeepsTheRecord) &&
        std::any_of(errors.begin(), errors.end(),
                    [](const std::string& l) { return l.find(" reads as ") != std::string::npos; })) {
        std::string out;
        for (const std::string& error : errors)
            if (error.find(" reads as ") != std::string::npos)
                out += "(" + Printable(error) +
                       "; the game goes on with that value and keeps a copy of the file "
                       "when it next saves it)\n";
        return out + Indented(record);
    }
    if (!errors.empty()) return Unreadable(errors);
    return Indented(record);
}

// The slot index as the game keeps it after loading: the entries it drops are gone, newest first, each
// with the summary the title screen lists; the game's warnings about what it repaired come first.
std::string ShownSlotIndex() {
    std::vector<std::string> errors;
    auto index = LoadAsTheGame([] { return GameSlots::Load(); }, errors);
    std::string out;
    // The index is never given up whole: its own lines say what the game made of it (entries dropped, the index
    // rebuilt, unlisted slot files listed again); a slot file's own lines belong to that file's section.
    for (const std::string& error : errors)
        if (error.starts_with("Error loading slots: ")) out += "(" + Printable(error) + ")\n";
    if (index->SavedSlotsInfos.empty()) return out + "(no slots)";
    int position = 0;
    for (const auto& entry : index->SavedSlotsInfos) {
        out += std::to_string(++position) + ". slot " + entry->SlotId + " saved " + entry->SaveTime.ToIso8601() + " (" +
               EnumName(entry->SaveType) + "), hero \"" + Printable(entry->Hero->HeroName) + "\" level " +
               std::to_string(entry->Hero->CharLevel) + ", location \"" + Printable(entry->LocationId) +
               "\", difficulty " + std::to_string(entry->GameDifficulty) + ", play time " +
               std::to_string(entry->TotalPlayTimeTicks / 10000000) + " s\n";
    }
    out.pop_back();
    return out;
}

std::string Duration(std::int64_t ticks) {
    std::int64_t seconds = std::max<std::int64_t>(0, ticks / 10000000);
    std::string text;
    if (seconds >= 3600) text += std::to_string(seconds / 3600) + " h ";
    if (seconds >= 60) text += std::to_string(seconds / 60 % 60) + " min ";
    return text + std::to_string(seconds % 60) + " s";
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? "none" : text;
}

// A slot as a player would describe it: who the hero is, what they carry and where the story stands. The slot is
// set up as a load does (on a copy of the context's current slot, put back after), for the bounds and maxima the
// file does not store.
std::string Described(const std::shared_ptr<SaveSlotStatus>& slot, const SaveSlotInfo* entry) {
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
    std::vector<std::string> errors;
    auto purchases = LoadAsTheGame([] { return GamePurchasedItems::Load(); }, errors);
    PrintField(out, "gold / kelvars / gems",
               std::to_string(slot->PlayerGold) + " / " + std::to_string(slot->PlayerKelvars) + " / " +
                   (purchases && errors.empty() ? std::to_string(purchases->IAPGems) + " (shared by every slot)"
                                                : std::string("unknown (the purchase record does not read)")));
    const int difficulty = slot->GameDifficulty;
    PrintField(out, "difficulty",
               difficulty >= 0 && difficulty < static_cast<int>(DifficultyNames().size())
                   ? DifficultyNames()[static_cast<std::size_t>(difficulty)]
                   : std::to_string(difficulty));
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

// A slot file as the game loads it for the index entry its name gives: a file holding another slot's id, no id or
// no hero is refused, as the game's load refuses it.
std::string ShownSlot(const std::string& name, bool json) {
    std::optional<std::string> id = SaveSlotInfo::SlotIdOfFileName(name);
    if (!id) return "(refused: the name carries no slot id; the game never reads it)";
    std::vector<std::string> errors;
    auto index = LoadAsTheGame([] { return GameSlots::Load(); }, errors);
    std::shared_ptr<SaveSlotInfo> entry = index ? index->GetSlotById(*id) : nullptr;
    SaveSlotInfo asked;
    asked.SlotId = *id;
    asked.FileName = name;
    errors.clear();
    std::shared_ptr<SaveSlotStatus> slot;
    try {
        slot = LoadAsTheGame([&] { return SaveSlotStatus::Load(entry ? *entry : asked); }, errors);
    } catch (const std::exception& e) {
        std::string reason = e.what();
        const bool damaged = reason.find("the file holds") == std::string::npos &&
                             reason.find("holds no hero") == std::string::npos &&
                             reason.find("not a GUID") == std::string::npos;
        if (damaged) return Unreadable(errors.empty() ? std::vector<std::string>{reason} : errors);
        return "(refused: " + Printable(reason) + "; the game does not load this slot)";
    }
    // Not a plain file: the game's file reader names what it is instead.
    if (!slot)
        return Shown<SaveSlotStatus>([&] {
            return RecordFile::Load<SaveSlotStatus>(ZTConsts::SAVES_FOLDER, name, false, "Error loading the slot: ");
        });
    std::string out;
    if (!entry) out += "(not in the slot index: the title screen does not list it)\n";
    if (!json) out += Described(slot, entry.get()) + "  stored record:\n";
    return out + Indented(slot);
}

std::string Contents(const std::string& name, bool json) {
    if (name == GamePurchasedItems::PREF_NAME) return Shown<GamePurchasedItems>(&GamePurchasedItems::Load);
    if (name == GameSettings::FileName) return Shown<GameSettings>(&GameSettings::Load);
    if (name == GameSlots::FileName) return ShownSlotIndex();
    if (name == GameStats::FileName) return Shown<GameStats>(&GameStats::Load);
    if (name == HelpMessages::FileName) return Shown<HelpMessages>(&HelpMessages::Load);
    return ShownSlot(name, json);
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
    saves_ = parent.add_subcommand("saves", "Look at the save files");
    saves_->require_subcommand(1);
    show_ = saves_->add_subcommand("show", "List the save files and print what each holds");
    show_->add_option("--data", data_, DataFolder::Help())->type_name("DIR")->check(DataFolder::NotEmpty());
    show_->add_flag("--json", json_, "Print each slot as its stored record only, with the stored keys, for tools");
}

bool SavesCommand::chosen() const { return show_->parsed(); }

int SavesCommand::Execute(std::ostream& out) const {
    LogToStandardError logs;
    try {
        std::filesystem::path dataFolder = DataFolder::Resolve(data_);
        Application::SetPersistentDataPath(dataFolder.string());
        std::filesystem::path folder = StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, "");
        out << "save folder: " << Printable(folder.string()) << "\n";
        // A restore stopped between its two renames leaves the player's folder aside under its own name; the
        // game's next start-up settles it.
        const std::filesystem::path kept = dataFolder / SaveFolderSwap::PreviousFolderName();
        std::error_code keptError;
        const bool interrupted = std::filesystem::exists(std::filesystem::symlink_status(kept, keptError));
        for (const std::filesystem::path& path : {dataFolder, folder}) {
            struct stat info {};
            if (::stat(path.c_str(), &info) != 0) {
                if (interrupted)
                    out << "a restore of the saves was interrupted between its two renames: the save folder as it "
                           "was is kept in "
                        << Printable(kept.string()) << ", which the game puts back at its next start\n";
                else
                    out << "no save files\n";
                return 0;
            }
            if (!S_ISDIR(info.st_mode)) {
                out << Printable(path.string()) << " is a file, not a folder: the game cannot keep saves there\n";
                return 1;
            }
        }
        if (interrupted)
            out << "(a restore of the saves was interrupted: an earlier save folder is kept in "
                << Printable(kept.string()) << ", which the game settles at its next start)\n";
        std::vector<std::string> slots, others;
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::string name = it->path().filename().string();
            bool known = std::find(std::begin(kKnownFiles), std::end(kKnownFiles), name) != std::end(kKnownFiles);
            if (!known) (IsSlotFile(name) ? slots : others).push_back(name);
        }
        if (error) out << "(the save folder cannot be listed whole: " << Printable(error.message()) << ")\n";
        std::sort(slots.begin(), slots.end());
        std::sort(others.begin(), others.end());
        for (std::string_view known : kKnownFiles) {
            std::string name(known);
            if (StorageEngine::FileExists(ZTConsts::SAVES_FOLDER, name))
                out << "\n" << name << ":\n" << Contents(name, json_) << "\n";
            else
                out << "\n" << name << ": missing\n";
        }
        for (const std::string& name : slots) out << "\n" << Printable(name) << ":\n" << Contents(name, json_) << "\n";
        for (const std::string& name : others) out << "\n" << Printable(name) << ": " << Other(name) << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "kvl2 saves show: " << Printable(e.what()) << std::endl;
        return 1;
    }
}

}  // namespace kvl
