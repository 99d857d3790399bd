#include "app/SavesCommand.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/DataFolder.h"
#include "core/EncryptionHelper.h"
#include "core/GameSettings.h"
#include "core/GameSlots.h"
#include "core/GameStats.h"
#include "core/HelpMessages.h"
#include "core/ObjectHelper.h"
#include "core/StorageEngine.h"
#include "core/ZTConsts.h"
#include "engine/runtime/Application.h"
#include "services/GamePurchasedItems.h"

namespace kvl {

namespace {

// The save files the game writes, in the order a reader meets them; slot files follow.
constexpr std::string_view kKnownFiles[] = {"usrsettx", "zvsfis", "stssher", "ztlhlpmsgs", "ztalmusics"};

bool IsSlotFile(const std::string& name) { return name.starts_with("zvss_") && name.ends_with(".ztss"); }

// Indented JSON when the text parses, else the reason it does not.
std::string Pretty(const std::string& text) {
    try {
        return nlohmann::ordered_json::parse(text).dump(2);
    } catch (const std::exception& e) {
        return std::string("(not valid JSON: ") + e.what() + ")";
    }
}

// The file's text as the game reads it: through its record, in the record's reading mode, so that what is
// shown is what the game will see (members it does not know dropped, missing ones defaulted).
template <typename Record>
std::string AsRead(const std::string& text, bool setDefaults) {
    try {
        auto record = ObjectHelper<Record>::JSonDeserialize(text, setDefaults);
        if (!record) return "(empty: the game starts from a fresh record)";
        return nlohmann::ordered_json::parse(ObjectHelper<Record>::JSonSerialize(record)).dump(2);
    } catch (const std::exception& e) {
        return std::string("(unreadable: ") + e.what() + "; the game starts from a fresh record)";
    }
}

std::string Contents(const std::string& name) {
    std::string_view folder = ZTConsts::SAVES_FOLDER;
    if (name == GamePurchasedItems::PREF_NAME) {
        std::string text;
        try {
            text = EncryptionHelper::DecryptFromBytes_AesToString(StorageEngine::ReadFileBytes(folder, name));
        } catch (const std::exception& e) {
            return std::string("(cannot decipher: ") + e.what() + "; the game starts from a fresh record)";
        }
        return AsRead<GamePurchasedItems>(text, false);
    }
    std::string text = StorageEngine::ReadFile(folder, name);
    if (name == GameSettings::FileName) return AsRead<GameSettings>(text, true);
    if (name == GameSlots::FileName) return AsRead<GameSlots>(text, false);
    if (name == GameStats::FileName) return AsRead<GameStats>(text, true);
    if (name == HelpMessages::FileName) return AsRead<HelpMessages>(text, false);
    return Pretty(text);
}

}  // namespace

SavesCommand::SavesCommand(CLI::App& parent) {
    saves_ = parent.add_subcommand("saves", "Look at the save files");
    saves_->require_subcommand(1);
    show_ = saves_->add_subcommand("show", "List the save files and print what each holds");
    show_->add_option("--data", data_,
                      "Data folder (default: $KVL2_DATA_DIR, $XDG_DATA_HOME/kvl2 or ~/.local/share/kvl2)");
}

bool SavesCommand::chosen() const { return show_->parsed(); }

int SavesCommand::Execute(std::ostream& out) const {
    try {
        std::filesystem::path dataFolder = DataFolder::Resolve(data_);
        Application::SetPersistentDataPath(dataFolder.string());
        std::filesystem::path folder = StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, "");
        out << "save folder: " << folder.string() << "\n";
        if (!std::filesystem::is_directory(folder)) {
            out << "no save files\n";
            return 0;
        }
        std::vector<std::string> slots, others;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::string name = entry.path().filename().string();
            bool known = std::find(std::begin(kKnownFiles), std::end(kKnownFiles), name) != std::end(kKnownFiles);
            if (!known) (IsSlotFile(name) ? slots : others).push_back(name);
        }
        std::sort(slots.begin(), slots.end());
        std::sort(others.begin(), others.end());
        for (std::string_view known : kKnownFiles) {
            std::string name(known);
            if (StorageEngine::FileExists(ZTConsts::SAVES_FOLDER, name))
                out << "\n" << name << ":\n" << Contents(name) << "\n";
            else
                out << "\n" << name << ": missing\n";
        }
        for (const std::string& name : slots) out << "\n" << name << ":\n" << Contents(name) << "\n";
        for (const std::string& name : others) out << "\n" << name << ": not a save file of the game\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "kvl2 saves show: " << e.what() << std::endl;
        return 1;
    }
}

}  // namespace kvl
