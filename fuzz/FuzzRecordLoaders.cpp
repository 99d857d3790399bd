// One libFuzzer target per save-file loader, chosen by KVL2_FUZZ_TARGET at compile time: the input is the
// file as it lies on disk (the purchase record: its deciphered text), read through the game's own loader,
// and whatever it gives is written back, so that the reader and the writer both meet every shape of damage.
// The scene description target reads the input as a scene file and builds its objects, with the shipped
// templates and components at hand.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/consts/ZTConsts.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/device/GameStats.h"
#include "core/device/HelpMessages.h"
#include "core/saves/EncryptionHelper.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/RecordFile.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/BaseResourceManager.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/Resources.h"
#include "services/store/GamePurchasedItems.h"

namespace {

using namespace kvl;

template <typename Record>
void WriteBack(const std::shared_ptr<Record>& record) {
    if (record) (void)ObjectHelper<Record>::JSonSerialize(*record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DataFolder();
#define KVL2_TARGET_settings 1
#define KVL2_TARGET_slot_index 2
#define KVL2_TARGET_stats 3
#define KVL2_TARGET_help_messages 4
#define KVL2_TARGET_purchases 5
#define KVL2_TARGET_slot_file 6
#define KVL2_TARGET_text_resource 7
#define KVL2_TARGET_scene_description 8
#define KVL2_CONCAT(a, b) a##b
#define KVL2_TARGET(name) KVL2_CONCAT(KVL2_TARGET_, name)
#if KVL2_TARGET(KVL2_FUZZ_TARGET) == KVL2_TARGET_settings
    fuzz::PutSaveFile(GameSettings::FileName, data, size);
    WriteBack(GameSettings::Load());
#elif KVL2_TARGET(KVL2_FUZZ_TARGET) == KVL2_TARGET_slot_index
    fuzz::PutSaveFile(GameSlots::FileName, data, size);
    WriteBack(GameSlots::Load());
#elif KVL2_TARGET(KVL2_FUZZ_TARGET) == KVL2_TARGET_stats
    fuzz::PutSaveFile(GameStats::FileName, data, size);
    WriteBack(GameStats::Load());
#elif KVL2_TARGET(KVL2_FUZZ_TARGET) == KVL2_TARGET_help_messages
    fuzz::PutSaveFile(HelpMessages::FileName, data, size);
    WriteBack(HelpMessages::Load());
#elif KVL2_TARGET(KVL2_FUZZ_TARGET) == KVL2_TARGET_purchases
    auto cipher = EncryptionHelper::EncryptToBytes_Aes(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::PutSaveFile(GamePurchasedItems::PREF_NAME, cipher.data(), cipher.size());
    WriteBack(GamePurchasedItems::Load());
#elif KVL2_TARGET(KVL2_FUZZ_TARGET) == KVL2_TARGET_slot_file
    constexpr std::string_view kSlotFile = "zvss_0f8fad5b-d9cb-469f-a165-70867728950e.ztss";
    fuzz::PutSaveFile(kSlotFile, data, size);
    WriteBack(RecordFile::Load<SaveSlotStatus>(ZTConsts::SAVES_FOLDER, kSlotFile, false, "Error: "));
#elif KVL2_TARGET(KVL2_FUZZ_TARGET) == KVL2_TARGET_text_resource
    BaseResourceManager::Entries entries;
    BaseResourceManager::ParseText(std::string_view(reinterpret_cast<const char*>(data), size), entries);
#elif KVL2_TARGET(KVL2_FUZZ_TARGET) == KVL2_TARGET_scene_description
    static Engine engine(EngineSettings{30.0f, 1});
    static const bool assets = (Resources::SetAssetsRoot(KVL2_FUZZ_ASSETS), true);
    (void)assets;
    const auto file = fuzz::DataFolder() / "scene.json";
    fuzz::PutFile(file, data, size);
    if (std::optional<nlohmann::json> description = ObjectDescription::ReadFile(file)) {
        try {
            (void)ObjectDescription::BuildScene(*description);
        } catch (const std::exception&) {
            // A malformed description is refused whole: the reader's answer, not a fault.
        }
    }
#else
#error "KVL2_FUZZ_TARGET names no loader"
#endif
    return 0;
}
