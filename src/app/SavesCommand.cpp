#include "app/SavesCommand.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/DataFolder.h"
#include "core/EncryptionHelper.h"
#include "core/GameSettings.h"
#include "core/GameSlots.h"
#include "core/GameStats.h"
#include "core/HelpMessages.h"
#include "core/ObjectHelper.h"
#include "core/RecordFile.h"
#include "core/SaveSlotStatus.h"
#include "core/StorageEngine.h"
#include "core/ZTConsts.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "services/GamePurchasedItems.h"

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
    auto record = load();
    token.Unsubscribe();
    return record;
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

std::string Contents(const std::string& name) {
    std::string_view folder = ZTConsts::SAVES_FOLDER;
    if (name == GamePurchasedItems::PREF_NAME) return Shown<GamePurchasedItems>(&GamePurchasedItems::Load);
    if (name == GameSettings::FileName) return Shown<GameSettings>(&GameSettings::Load);
    if (name == GameSlots::FileName) return ShownSlotIndex();
    if (name == GameStats::FileName) return Shown<GameStats>(&GameStats::Load);
    if (name == HelpMessages::FileName) return Shown<HelpMessages>(&HelpMessages::Load);
    return Shown<SaveSlotStatus>(
        [&] { return RecordFile::Load<SaveSlotStatus>(folder, name, false, "Error loading the slot: "); });
}

// What a file in the save folder that the game does not read is.
std::string Other(const std::string& name) {
    if (name.find(".tmp") != std::string::npos) return "an unfinished write, left by a stop during a save";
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
    show_
        ->add_option("--data", data_,
                     "Data folder (default: $KVL2_DATA_DIR, $XDG_DATA_HOME/kvl2 or ~/.local/share/kvl2)")
        ->check(DataFolder::NotEmpty());
}

bool SavesCommand::chosen() const { return show_->parsed(); }

int SavesCommand::Execute(std::ostream& out) const {
    LogToStandardError logs;
    try {
        std::filesystem::path dataFolder = DataFolder::Resolve(data_);
        Application::SetPersistentDataPath(dataFolder.string());
        std::filesystem::path folder = StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, "");
        out << "save folder: " << Printable(folder.string()) << "\n";
        for (const std::filesystem::path& path : {dataFolder, folder}) {
            struct stat info {};
            if (::stat(path.c_str(), &info) != 0) {
                out << "no save files\n";
                return 0;
            }
            if (!S_ISDIR(info.st_mode)) {
                out << Printable(path.string()) << " is a file, not a folder: the game cannot keep saves there\n";
                return 1;
            }
        }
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
                out << "\n" << name << ":\n" << Contents(name) << "\n";
            else
                out << "\n" << name << ": missing\n";
        }
        for (const std::string& name : slots) out << "\n" << Printable(name) << ":\n" << Contents(name) << "\n";
        for (const std::string& name : others) out << "\n" << Printable(name) << ": " << Other(name) << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "kvl2 saves show: " << Printable(e.what()) << std::endl;
        return 1;
    }
}

}  // namespace kvl
