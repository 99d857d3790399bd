#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameSlots.h"
#include "core/ObjectHelper.h"
#include "core/SaveSlotInfo.h"
#include "core/SaveSlotStatus.h"
#include "core/StorageEngine.h"
#include "core/ZTContext.h"
#include "core/ZTGameContext.h"
#include "engine/runtime/Application.h"
#include "rules/QuestsHelper.h"

namespace kvl {

namespace {

namespace fs = std::filesystem;

// A data folder of its own holding a long game: a hero far into the story with a full inventory, many
// completed quests, unlocks, merchant stocks and allies.
class LongGame {
public:
    static LongGame& Get() {
        static LongGame game;
        return game;
    }
    fs::path folder;
    std::shared_ptr<SaveSlotInfo> entry;

private:
    LongGame() {
        folder = fs::temp_directory_path() / ("kvl2-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Application::SetPersistentDataPath(folder.string());
        ZTGameContext::Seed(11);
        ZTContext::Reset();
        ZTContext::Initialize();
        ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Gardann", 1);
        SaveSlotStatus& slot = *ZTContext::Slot;
        slot.Hero->CharLevel = 40;
        using Cards = ZTConsts::EquipCardTypes;
        const Cards kinds[] = {Cards::FantasySword1H, Cards::FantasyBow,    Cards::BodyHeavy,
                               Cards::BootsLight,     Cards::FantasyShield, Cards::GlovesLight};
        auto card = [&](int i) {
            auto equipment = std::make_shared<GameCardEquipment>(kinds[i % 6], 1 + i % 3, 10 + i % 30);
            for (int a = 0; a < 4; ++a) {
                auto affix = std::make_shared<EquipmentAffix>();
                affix->Type = ZTConsts::EquipmentAffixesTypes::dmg_pct;
                affix->Level = 1 + a;
                affix->Value = 5 + a;
                equipment->Suffixes.push_back(affix);
            }
            return equipment;
        };
        for (int i = 0; i < 150; ++i) slot.Equipments.push_back(card(i));
        for (const auto& id : ZTConsts::Quests::All) {
            QuestStatus quest;
            quest.QuestId = std::string(id);
            for (int t = 0; t < 20; ++t) quest.CompletedTasks.push_back(std::make_shared<CompletedQuestTaskStatus>());
            slot.CompletedQuests.push_back(std::make_shared<CompletedQuestStatus>(quest));
        }
        for (int m = 0; m < 8; ++m) {
            auto merchant = std::make_shared<MerchantStatus>();
            for (int i = 0; i < 30; ++i) merchant->Equipments.push_back(card(i + m));
            for (int i = 0; i < 10; ++i)
                merchant->Items.push_back(std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionHP01));
            slot.Merchants.push_back(merchant);
        }
        int unlocked = 0;
        for (const auto& type : EnumEntries<ZTConsts::CharacterTypes>()) {
            if (unlocked == 40) break;
            try {
                slot.UnlockEnemy(std::make_shared<Enemy>(type.value, ZTConsts::CharacterVariants::warrior,
                                                         ZTConsts::CharacterGrades::normal, 20 + unlocked % 20));
                ++unlocked;
            } catch (const std::exception&) {
                // a type without an enemy build
            }
        }
        for (int i = 0; i < 2; ++i)
            ZTContext::AddNewAlly(
                std::make_shared<Ally>(ZTConsts::CharacterTypes::FantasyGoblin, ZTConsts::CharacterVariants::warrior,
                                       ZTConsts::CharacterGrades::normal, 38),
                i);
        ZTContext::AddPlayerGems(5, false);
        ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, false);
        entry = ZTContext::Slots->GetSlotById(slot.SlotId);
        if (!entry) throw std::runtime_error("the long game was not saved");
    }
};

// One full save of the long game: index, slot file and purchase record, each atomic and flushed.
void BM_SaveCurrentSlotLongGame(benchmark::State& state) {
    LongGame::Get();
    for (auto _ : state) {
        ZTContext::AddPlayerGems(1, false);  // so that the purchase record is written each time
        ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, false);
    }
    state.counters["slot_bytes"] = static_cast<double>(
        fs::file_size(StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, LongGame::Get().entry->FileName)));
}
BENCHMARK(BM_SaveCurrentSlotLongGame)->Unit(benchmark::kMillisecond);

// The same three files' bytes written and flushed in place with plain system calls, to the same folder.
void BM_PlainWriteAndFlushSameBytes(benchmark::State& state) {
    LongGame& game = LongGame::Get();
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    for (std::string name : {std::string("zvsfis"), game.entry->FileName, std::string("ztalmusics")})
        files.emplace_back(StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, name) + ".plain",
                           StorageEngine::ReadFileBytes(ZTConsts::SAVES_FOLDER, name));
    for (auto _ : state) {
        for (const auto& [path, bytes] : files) {
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
                ::fsync(fd) != 0 || ::close(fd) != 0) {
                state.SkipWithError("plain write failed");
                break;
            }
        }
    }
    for (const auto& file : files) fs::remove(file.first);
}
BENCHMARK(BM_PlainWriteAndFlushSameBytes)->Unit(benchmark::kMillisecond);

// The same three files' bytes through the storage layer (atomic replace, flushed), without serialising:
// how the save's time splits between making the texts and writing them.
void BM_StorageWriteSameBytes(benchmark::State& state) {
    LongGame& game = LongGame::Get();
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    for (std::string name : {std::string("zvsfis"), game.entry->FileName, std::string("ztalmusics")})
        files.emplace_back(name + ".layer", StorageEngine::ReadFileBytes(ZTConsts::SAVES_FOLDER, name));
    for (auto _ : state)
        for (const auto& [name, bytes] : files) StorageEngine::WriteFile(ZTConsts::SAVES_FOLDER, name, bytes);
    for (const auto& file : files) StorageEngine::DeleteFile(ZTConsts::SAVES_FOLDER, file.first);
}
BENCHMARK(BM_StorageWriteSameBytes)->Unit(benchmark::kMillisecond);

// Only the texts of the save: the slot and the index as JSON.
void BM_SerialiseLongGame(benchmark::State& state) {
    LongGame::Get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ObjectHelper<SaveSlotStatus>::JSonSerialize(ZTContext::Slot));
        benchmark::DoNotOptimize(ObjectHelper<GameSlots>::JSonSerialize(*ZTContext::Slots));
    }
}
BENCHMARK(BM_SerialiseLongGame)->Unit(benchmark::kMillisecond);

// Start-up over the long game's data folder, then continuing it: what the title's continue button costs.
void BM_InitializeAndLoadSavedSlot(benchmark::State& state) {
    LongGame::Get();
    for (auto _ : state) {
        ZTContext::Reset();
        ZTContext::Initialize();
        ZTContext::LoadSavedSlot(ZTContext::Slots->SavedSlotsInfos.front());
        benchmark::DoNotOptimize(ZTContext::Slot.get());
    }
}
BENCHMARK(BM_InitializeAndLoadSavedSlot)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kvl
