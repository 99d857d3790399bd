#pragma once

#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/saves/JsonCodec.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/StorageEngine.h"
#include "core/saves/UnreadableSaveFile.h"
#include "engine/runtime/Debug.h"

namespace kvl {

// How every record loader reads its file: a missing file is a fresh start; anything else that does not give
// a record (a link, a folder, a file too large, empty text, bad JSON, a damaged member) is logged as an error
// in every build, the file is kept for the next save to move aside, and the caller starts from a fresh record.
class RecordFile {
public:
    /// Refuses a stored number outside the range the game gives it: damage of the record, named by its member.
    template <typename T>
    static void CheckStoredRange(std::string_view key, T value, T lowest, T highest) {
        if (value >= lowest && value <= highest) return;
        throw std::invalid_argument("member \"" + std::string(key) + "\": " + std::to_string(value) +
                                    " is outside the game's range, " + std::to_string(lowest) + " to " +
                                    std::to_string(highest));
    }

    /// The record read from the file, or null (missing file, or damaged: logged with errorPrefix).
    /// readText turns the file's bytes into JSON text (deciphering, for the purchase record).
    template <typename Record, typename ReadText>
    static std::shared_ptr<Record> Load(std::string_view folderName, std::string_view fileName, bool setDefaults,
                                        std::string_view errorPrefix, ReadText readText) {
        try {
            if (!StorageEngine::FileExists(folderName, fileName)) return nullptr;
            auto record = ObjectHelper<Record>::JSonDeserialize(readText(folderName, fileName), setDefaults);
            if (!record) throw std::invalid_argument("the file holds no record");
            if constexpr (requires { record->CheckStoredRanges(); }) record->CheckStoredRanges();
            return record;
        } catch (const std::exception& e) {
            Debug::LogError(std::string(errorPrefix) + json::ShortText(e.what(), 400));
            KeepUnreadableSaveFile(folderName, fileName);
            return nullptr;
        }
    }

    /// The same for a plain JSON text file.
    template <typename Record>
    static std::shared_ptr<Record> Load(std::string_view folderName, std::string_view fileName, bool setDefaults,
                                        std::string_view errorPrefix) {
        return Load<Record>(
            folderName, fileName, setDefaults, errorPrefix,
            [](std::string_view folder, std::string_view file) { return StorageEngine::ReadFile(folder, file); });
    }
};

}  // namespace kvl
