/*
 * Loads, writes and deletes one JSON record in the saves folder that lists the help codes already
 * displayed. Save writes the whole object, and Clear goes through it, so a cleared list is stored
 * as an empty record, while Delete removes the file and leaves loaded objects as they are.
 */
#include "core/device/HelpMessages.h"

#include <exception>

#include "core/consts/ZTConsts.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/RecordFile.h"
#include "core/saves/StorageEngine.h"
#include "core/saves/UnreadableSaveFile.h"
#include "engine/runtime/Debug.h"

namespace kvl {

namespace {
constexpr std::string_view kFolder = ZTConsts::SAVES_FOLDER;
}

std::shared_ptr<HelpMessages> HelpMessages::Load() {
    auto record = RecordFile::Load<HelpMessages>(kFolder, FileName, false, "Help Flags Load Error: ");
    // Replaces a null result, so Init and the callers always have an object.
    if (!record) record = std::make_shared<HelpMessages>();
    record->Init();
    return record;
}

void HelpMessages::Save() {
    try {
        StorageEngine::WriteFile(kFolder, FileName, ObjectHelper<HelpMessages>::JSonSerialize(*this));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what());
    }
}

void HelpMessages::Clear() {
    try {
        DisplayedMessagesCodes.clear();
        Save();
    } catch (const std::exception&) {
    }
}

void HelpMessages::Delete() {
    try {
        if (StorageEngine::FileExists(kFolder, FileName)) StorageEngine::DeleteFile(kFolder, FileName);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what());
    }
}

}  // namespace kvl
