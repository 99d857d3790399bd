#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "PairedTiming.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/device/GameSlots.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Application.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

namespace fs = std::filesystem;

// The equipment cards the long game adds to the new hero's own.
constexpr int kLongGameCards = 150;

// An equipment card of the long game: a weapon or armour piece with four affixes.
std::shared_ptr<GameCardEquipment> LongGameCard(int i) {
    using Cards = ZTConsts::EquipCardTypes;
    const Cards kinds[] = {Cards::FantasySword1H, Cards::FantasyBow,    Cards::BodyHeavy,
                           Cards::BootsLight,     Cards::FantasyShield, Cards::GlovesLight};
    auto equipment = std::make_shared<GameCardEquipment>(kinds[i % 6], 1 + i % 3, 10 + i % 30);
    for (int a = 0; a < 4; ++a) {
        auto affix = std::make_shared<EquipmentAffix>();
        affix->Type = ZTConsts::EquipmentAffixesTypes::dmg_pct;
        affix->Level = 1 + a;
        affix->Value = 5 + a;
        equipment->Suffixes.push_back(affix);
    }
    return equipment;
}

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
        auto card = LongGameCard;
        for (int i = 0; i < kLongGameCards; ++i) slot.Equipments.push_back(card(i));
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

// The three files of a save, as they are on disk now: index, slot, purchase record.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> SaveFiles(const std::string& suffix) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    for (std::string name : {std::string("zvsfis"), LongGame::Get().entry->FileName, std::string("ztalmusics")})
        files.emplace_back(StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, name) + suffix,
                           StorageEngine::ReadFileBytes(ZTConsts::SAVES_FOLDER, name));
    return files;
}

// The plain use for durable bytes: each file written and flushed in place, one write and one flush.
bool PlainWriteAndFlush(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& files) {
    for (const auto& [path, bytes] : files) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0)
            return false;
    }
    return true;
}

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
    auto files = SaveFiles(".plain");
    for (auto _ : state)
        if (!PlainWriteAndFlush(files)) {
            state.SkipWithError("plain write failed");
            break;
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

// Where the sized save goes: 0 the project's disk (the long game's own folder, under TMPDIR), 1 a memory file
// system (KVL2_BENCH_MEMORY_FOLDER, else /dev/shm), where no flush waits for a disk and the save's own work
// shows. Nothing when the memory folder does not exist.
std::optional<fs::path> SizedSaveFolder(std::int64_t where) {
    if (where == 0) return LongGame::Get().folder;
    const char* named = std::getenv("KVL2_BENCH_MEMORY_FOLDER");
    const fs::path memory = named && *named ? fs::path(named) : fs::path("/dev/shm");
    std::error_code error;
    if (!fs::is_directory(memory, error)) return std::nullopt;
    return memory / ("kvl2-bench-" + std::to_string(::getpid()));
}

// A full save of the long game with its slot grown (or shrunk) to about range(0) bytes by the number of
// equipment cards, in the folder range(1) picks, paired in each iteration with the plain write and flush of
// the same three files' bytes there: the "ratio" counter is the save over the plain write. The slot's text
// alone is timed per byte beside a plain copy of the same bytes ("text_over_copy"); neither should grow with
// the size.
void BM_SaveSlotOfSize(benchmark::State& state) {
    LongGame& game = LongGame::Get();
    const std::optional<fs::path> folder = SizedSaveFolder(state.range(1));
    if (!folder) {
        state.SkipWithError("no memory file system folder (set KVL2_BENCH_MEMORY_FOLDER)");
        return;
    }
    state.SetLabel(state.range(1) == 0 ? "disk" : "memory");
    SaveSlotStatus& slot = *ZTContext::Slot;
    const auto target = static_cast<std::size_t>(state.range(0));
    auto kept = slot.Equipments;
    auto merchants = std::move(slot.Merchants);
    auto quests = std::move(slot.CompletedQuests);
    slot.Merchants.clear();
    slot.CompletedQuests.clear();
    slot.Equipments.resize(kept.size() - kLongGameCards);  // the new hero's own cards stay
    auto bytes = [] {
        return static_cast<double>(ObjectHelper<SaveSlotStatus>::JSonSerialize(ZTContext::Slot).size());
    };
    const double base = bytes();
    for (int i = 0; i < 50; ++i) slot.Equipments.push_back(LongGameCard(i));
    const double perCard = (bytes() - base) / 50;
    while (bytes() < static_cast<double>(target)) {
        int more = std::max(1, static_cast<int>((static_cast<double>(target) - bytes()) / perCard));
        for (int k = 0; k < more; ++k)
            slot.Equipments.push_back(LongGameCard(static_cast<int>(slot.Equipments.size())));
    }
    Application::SetPersistentDataPath(folder->string());
    ZTContext::AddPlayerGems(1, false);  // so that the folder gets the purchase record too
    ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, false);
    auto files = SaveFiles(".plain");
    bench::PairClock ours, plain;
    for (auto _ : state) {
        ZTContext::AddPlayerGems(1, false);  // so that the purchase record is written each time
        ours.Start();
        ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, false);
        state.SetIterationTime(ours.Stop());
        plain.Start();
        if (!PlainWriteAndFlush(files)) {
            state.SkipWithError("plain write failed");
            break;
        }
        plain.Stop();
    }
    for (const auto& file : files) fs::remove(file.first);
    bench::ReportPair(state, ours.nanoseconds(), plain.nanoseconds(), state.iterations());
    const auto slotBytes =
        static_cast<double>(fs::file_size(StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, game.entry->FileName)));
    state.counters["slot_bytes"] = slotBytes;
    // The slot's text alone, into the buffer the saves reuse, against copying the same bytes: the part of the
    // save that grows with the slot (the flushes do not).
    std::string& text = json::SaveTextBuffer();
    ObjectHelper<SaveSlotStatus>::JSonSerializeTo(slot, text);
    std::string copy(text.size(), '\0');
    bench::PairClock writing, copying;
    constexpr int kRounds = 20;
    for (int i = 0; i < kRounds; ++i) {
        writing.Start();
        ObjectHelper<SaveSlotStatus>::JSonSerializeTo(slot, text);
        benchmark::DoNotOptimize(text.data());
        writing.Stop();
        copying.Start();
        std::memcpy(copy.data(), text.data(), text.size());
        benchmark::DoNotOptimize(copy.data());
        copying.Stop();
    }
    state.counters["text_ns_per_byte"] = writing.nanoseconds() / kRounds / slotBytes;
    state.counters["copy_ns_per_byte"] = copying.nanoseconds() / kRounds / slotBytes;
    state.counters["text_over_copy"] = writing.nanoseconds() / copying.nanoseconds();
    slot.Equipments = std::move(kept);
    slot.Merchants = std::move(merchants);
    slot.CompletedQuests = std::move(quests);
    Application::SetPersistentDataPath(game.folder.string());
    if (*folder != game.folder) fs::remove_all(*folder);
    ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, false);
}
BENCHMARK(BM_SaveSlotOfSize)
    ->ArgNames({"bytes", "memory"})
    ->ArgsProduct({{64 << 10, 256 << 10, 1 << 20}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
