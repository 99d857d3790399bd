#include "core/slot/SaveSlotStatus.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "core/context/ZTContext.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/RecordFile.h"
#include "core/saves/StorageEngine.h"
#include "core/saves/UnreadableSaveFile.h"
#include "core/slot/SaveSlotInfo.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Ally.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

constexpr std::string_view kFolder = ZTConsts::SAVES_FOLDER;

// The file is always the one the slot id names. The index also stores a file name, but an index edited
// by hand could name another save file of the folder (the purchase record, the settings), which a save
// of this slot would then overwrite.
std::string SlotFile(const SaveSlotInfo& entry) {
    if (!SaveSlotInfo::IsGuidText(entry.SlotId))
        throw std::invalid_argument("the slot id '" + entry.SlotId + "' is not a GUID");
    return SaveSlotInfo::SlotFileName(entry.SlotId);
}

template <typename T>
void RemoveNulls(std::vector<std::shared_ptr<T>>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// An ally's build hands it new spell cards each time it is set up, each with a new id. A loaded ally keeps the
// cards it was saved with: each new card of a type takes the id and button of the next stored card of that type,
// so that a reload and a save write every id that was read.
void SetUpKeepingSpellIds(Ally& ally) {
    const std::vector<std::shared_ptr<GameCardSpell>> stored = ally.Spells;
    ally.Init();
    std::vector<bool> taken(stored.size(), false);
    for (const auto& spell : ally.Spells) {
        if (!spell) continue;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            if (taken[i] || !stored[i] || stored[i]->SpellType != spell->SpellType) continue;
            taken[i] = true;
            spell->AssignedCardId = stored[i]->AssignedCardId;
            spell->ButtonBinding = stored[i]->ButtonBinding;
            break;
        }
    }
}

int FlooredSum(int balance, int value) {
    long long sum = static_cast<long long>(balance) + value;
    return static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
}

// A slot whose active quest is not in the catalogue, or whose active task is none of the quest's tasks, has
// nothing the bot or the quest screens could play on: no task of it would ever be recorded.
void CheckActiveQuestKnown(const SaveSlotStatus& slot) {
    if (!slot.ActiveQuest) return;
    const auto info = QuestsHelper::GetQuestInfo(slot.ActiveQuest->QuestId);
    if (!info)
        throw std::invalid_argument("the active quest '" + json::ShortText(slot.ActiveQuest->QuestId) +
                                    "' is not in the quest catalogue");
    if (!slot.ActiveTask) return;  // the quest starts at its first task
    int last = -1;
    for (const auto& task : info->Tasks) {
        if (!task) continue;
        if (task->TaskSeq == slot.ActiveTask->TaskSeq) return;
        last = std::max(last, task->TaskSeq);
    }
    const int seq = slot.ActiveTask->TaskSeq;
    throw std::invalid_argument("the active task " + std::to_string(seq) + " is not a task of quest " +
                                slot.ActiveQuest->QuestId +
                                (seq > last ? " (its last is " + std::to_string(last) + ")" : std::string()));
}

}  // namespace

// ---- the file ----

std::shared_ptr<SaveSlotStatus> SaveSlotStatus::Load(const SaveSlotInfo& entry) {
    std::string file = SlotFile(entry);
    if (!StorageEngine::FileExists(kFolder, file)) return nullptr;
    try {
        auto slot = ObjectHelper<SaveSlotStatus>::JSonDeserialize(StorageEngine::ReadFile(kFolder, file));
        if (!slot) throw std::invalid_argument("the file holds no slot");
        // A slot saves under its own id: one carrying another slot's id would overwrite that slot's file and
        // entry at its next save, and one without a hero would drop out of the list.
        if (slot->SlotId != entry.SlotId)
            throw std::invalid_argument("the file holds slot '" + json::ShortText(slot->SlotId) + "', not slot " +
                                        entry.SlotId);
        if (!slot->Hero) throw std::invalid_argument("the slot holds no hero");
        slot->CheckStoredRanges();
        CheckActiveQuestKnown(*slot);
        // A name longer than hero creation keeps was never typed into the game; it is cut as creation cuts it, and
        // the file as it was is kept aside at the next save.
        if (const std::size_t length = ZTContext::CutReadHeroName(slot->Hero->HeroName)) {
            Debug::LogError("Error loading the slot file " + file + ": the hero name of " + std::to_string(length) +
                            " characters reads as \"" + json::ShortText(slot->Hero->HeroName) + "\"");
            KeepUnreadableSaveFile(kFolder, file);
        }
        return slot;
    } catch (const std::exception& e) {
        // Whatever writes this slot next keeps the damaged version aside first; the caller reports the failure.
        Debug::LogError("Error loading the slot file " + file + ": " + json::ShortText(e.what(), 400));
        KeepUnreadableSaveFile(kFolder, file);
        throw;
    }
}

// The game's own ranges: a number past them is damage, never converted (an equipment level near 2^31 would
// overflow the float-to-int conversions of the card's values while the hero is set up).
void SaveSlotStatus::CheckStoredRanges() const {
    constexpr int most = std::numeric_limits<int>::max();
    RecordFile::CheckStoredRange("gdd", GameDifficulty, ZTConsts::GameDifficulties::NORMAL,
                                 ZTConsts::GameDifficulties::EASY);
    RecordFile::CheckStoredRange("ppgfd", PlayerGold, 0, most);
    RecordFile::CheckStoredRange("ppffa", PlayerKelvars, 0, most);
    if (Hero) RecordFile::CheckStoredRange("hr", Hero->CharLevel, 0, kvl::Hero::MaxLevel);
    auto checkCards = [](const std::vector<std::shared_ptr<GameCardEquipment>>& cards, std::string_view key) {
        for (const auto& card : cards) {
            if (!card) continue;
            RecordFile::CheckStoredRange(key, card->EquipLevel, 0, MaxEquipLevel);
            RecordFile::CheckStoredRange(key, card->EquipInitialLevel, 0, MaxEquipLevel);
        }
    };
    checkCards(Equipments, "es");
    if (Hero) checkCards(Hero->GetEquipments(), "hr");
}

bool SaveSlotStatus::Save(const SaveSlotInfo& entry) const {
    try {
        std::string& text = json::SaveTextBuffer();
        ObjectHelper<SaveSlotStatus>::JSonSerializeTo(*this, text);
        StorageEngine::WriteFile(kFolder, SlotFile(entry), text);
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("--> Error saving slot: ") + e.what());
        return false;
    }
}

void SaveSlotStatus::Delete(const SaveSlotInfo& entry) {
    std::string file = SlotFile(entry);
    if (StorageEngine::FileExists(kFolder, file)) StorageEngine::DeleteFile(kFolder, file);
}

// Definitions are never saved: the slot keeps ids and progress, and a definition built now reflects the
// catalogue as it is now. Merchants are initialised by the merchant rules when a stock is reused, and
// unlocked enemies only when one is hired.
void SaveSlotStatus::InitAfterLoad() {
    // A list member written as null reads as an empty list; a null written in place of a record is dropped
    // here, so that no later operation meets it.
    RemoveNulls(Allies);
    RemoveNulls(Vehicles);
    RemoveNulls(Equipments);
    RemoveNulls(Items);
    RemoveNulls(UnlockedEnemies);
    RemoveNulls(UnlockedEquipments);
    RemoveNulls(Affixes);
    RemoveNulls(Merchants);
    RemoveNulls(VideoRewards);
    if (!Stats) Stats = std::make_shared<SlotStats>();

    if (Hero) Hero->Init();
    for (const auto& ally : Allies) SetUpKeepingSpellIds(*ally);
    for (const auto& vehicle : Vehicles) vehicle->Init();
    for (const auto& equipment : Equipments) equipment->Init();
    for (const auto& item : Items) item->Init();
    for (const auto& affix : Affixes) affix->Init();
    if (Hero) Hero->RestoreEquipmentLink(Equipments);

    RemoveNulls(CompletedQuests);
    RemoveNulls(QuestsAnswers);
    if (CurrentPrimaryQuest) CurrentPrimaryQuest->Info = QuestsHelper::GetQuestInfo(CurrentPrimaryQuest->QuestId);
    if (!ActiveQuest) return;
    ActiveQuest->LoadTime = Clock::Now();
    ActiveQuest->Info = QuestsHelper::GetQuestInfo(ActiveQuest->QuestId);
    if (!ActiveQuest->Info) return;
    const auto& tasks = ActiveQuest->Info->Tasks;
    if (!ActiveTask)
        ActiveTask = std::make_shared<QuestTaskStatus>(tasks.empty() || !tasks.front() ? 0 : tasks.front()->TaskSeq);
    ActiveTask->Info = nullptr;
    for (const auto& task : tasks) {
        if (task && task->TaskSeq == ActiveTask->TaskSeq) {
            ActiveTask->Info = task;
            break;
        }
    }
}

// ---- queries ----

std::shared_ptr<GameCardItem> SaveSlotStatus::GetPotionToUse(const LevelCharacter& character, bool isHP) const {
    const int max = isHP ? character.GetMaxHealthPoints() : character.GetMaxMagicPoints();
    const int missing = max - (isHP ? character.HPCurrent : character.MPCurrent);
    struct Candidate {
        std::shared_ptr<GameCardItem> item;
        int key;
    };
    std::vector<Candidate> candidates;
    for (const auto& item : Items) {
        if (!item) continue;
        const float pct = isHP ? item->IncreaseLifePointsPct : item->IncreaseMagicPointsPct;
        if (pct <= 0) continue;
        // Single precision, halves to even (the default rounding mode of nearbyint).
        const int restore = static_cast<int>(std::nearbyint(pct * static_cast<float>(max) / 100.0f));
        const int stillMissing = missing - restore;
        candidates.push_back({item, stillMissing >= 0 ? stillMissing : 5000 - stillMissing});
    }
    if (candidates.empty()) return nullptr;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    for (const auto& item : Items)
        if (item && item->AssignedCardId == candidates.front().item->AssignedCardId) return item;
    return candidates.front().item;
}

int SaveSlotStatus::GetPotionsCount(bool isHP) const {
    int count = 0;
    for (const auto& item : Items)
        if (item && (isHP ? item->IncreaseLifePointsPct : item->IncreaseMagicPointsPct) > 0)
            count += item->InventoryQuantity;
    return count;
}

int SaveSlotStatus::GetItemQuantityByType(ZTConsts::ItemCardTypes itemType) const {
    for (const auto& item : Items)
        if (item && item->ItemType == itemType) return item->InventoryQuantity;
    return 0;
}

int SaveSlotStatus::GetInGameInventoryQuantity(ZTConsts::ItemCardTypes) const {
    int quantity = 0;
    for (const auto& item : Items)
        if (item) quantity += item->InventoryQuantity;
    return quantity;
}

bool SaveSlotStatus::HasVideoReward(const std::string& questId) const {
    return std::any_of(VideoRewards.begin(), VideoRewards.end(),
                       [&](const auto& reward) { return reward && reward->QuestId == questId; });
}

int SaveSlotStatus::GetStatsWatchedRewardedVideos() const {
    if (!Stats) return 0;
    return Stats->WatchedQuestCompletedAds + Stats->WatchedActCompletedAds + Stats->WatchedInGameCompletedAds;
}

int SaveSlotStatus::GetStatsPurchasedIAPs() const { return Stats ? Stats->GetIapTotalCount() : 0; }

// ---- updates ----

void SaveSlotStatus::AddPlayerGold(int value) { PlayerGold = FlooredSum(PlayerGold, value); }

void SaveSlotStatus::AddPlayerKelvars(int value) { PlayerKelvars = FlooredSum(PlayerKelvars, value); }

// One stack per type, keeping the identity of the first copy: the screens and the potion choice find a
// stack again by its card id.
void SaveSlotStatus::AddConsumableItem(const std::shared_ptr<GameCardItem>& item, int quantity) {
    if (!item || quantity <= 0) return;
    auto it = std::find_if(Items.begin(), Items.end(),
                           [&](const auto& held) { return held && held->ItemType == item->ItemType; });
    std::shared_ptr<GameCardItem> stack;
    if (it != Items.end()) {
        stack = *it;
    } else {
        stack = ObjectHelper<GameCardItem>::JSonClone(item);
        stack->Init();
        stack->InventoryQuantity = 0;
        Items.push_back(stack);
    }
    stack->InventoryQuantity += quantity;
}

// The screens check the price and the space first; a pack cut to the free space is paid by the units received.
void SaveSlotStatus::BuyConsumableItem(const std::shared_ptr<GameCardItem>& item) {
    if (!item) return;
    const int pack = item->PurchaseQuantity > 0 ? item->PurchaseQuantity : 1;
    int quantity = pack;
    if (item->PurchaseQuantity > 0) {
        int freeSpace = Hero ? std::max(0, Hero->GetCurrentInventorySize() - GetInGameInventoryQuantity()) : 0;
        quantity = std::min(quantity, freeSpace);
    }
    // A pack that does not fit whole is paid for the units received, each price rounded up.
    const auto share = [&](int price) {
        return static_cast<int>((static_cast<long long>(price) * quantity + pack - 1) / pack);
    };
    AddConsumableItem(item, quantity);
    AddPlayerGold(-share(item->GoldCost()));
    AddPlayerKelvars(-share(item->KelvarsCost()));
    ZTContext::AddPlayerGems(-share(item->GemsCost()), false);
}

void SaveSlotStatus::UseConsumableItem(const std::shared_ptr<GameCardItem>& item, bool isSell) {
    if (!item) return;
    auto it =
        std::find_if(Items.begin(), Items.end(), [&](const auto& held) { return CardEquals(held.get(), item.get()); });
    if (it == Items.end()) return;
    auto stack = *it;
    stack->InventoryQuantity -= 1;
    if (stack->InventoryQuantity <= 0) Items.erase(it);
    if (isSell) AddPlayerGold(item->SellGoldCost());
}

void SaveSlotStatus::ReloadWeaponAmmos(const std::shared_ptr<GameCardEquipment>& firearm) {
    if (firearm && firearm->CurrentAmmo < firearm->Effects.ClipCapacity)
        firearm->CurrentAmmo = firearm->Effects.ClipCapacity;
}

void SaveSlotStatus::UnlockEnemy(const std::shared_ptr<Enemy>& enemy) {
    if (!enemy) return;
    auto it = std::find_if(UnlockedEnemies.begin(), UnlockedEnemies.end(), [&](const auto& unlocked) {
        return unlocked && unlocked->Char && unlocked->Char->Type == enemy->Type &&
               unlocked->Char->CharVariant == enemy->CharVariant;
    });
    if (it != UnlockedEnemies.end()) {
        if ((*it)->Char->CharLevel >= enemy->CharLevel) return;
        UnlockedEnemies.erase(it);
    }
    auto unlocked = std::make_shared<UnlockedEnemy>();
    unlocked->Rarity = enemy->BuildStats ? enemy->BuildStats->AllyRarity : ZTConsts::AllyRarities::A_Peasant;
    // A copy without its weapons, state and effects: hiring it draws new weapons at the hired level.
    unlocked->Char = ObjectHelper<Enemy>::JSonClone(enemy);
    unlocked->Char->IsWeaponsInitialized.clear();
    unlocked->Char->Status = ZTConsts::CharStatuses::Normal;
    unlocked->Char->EquipmentSlots = nullptr;
    unlocked->Char->ItemEffects.clear();
    unlocked->Char->SpellEffects.clear();
    UnlockedEnemies.push_back(unlocked);
}

void SaveSlotStatus::UnlockEnemyEquipment(const std::shared_ptr<Enemy>& enemy,
                                          const std::shared_ptr<GameCardEquipment>& equipment) {
    if (!enemy || !equipment) return;
    bool known = std::any_of(UnlockedEquipments.begin(), UnlockedEquipments.end(), [&](const auto& unlocked) {
        return unlocked && unlocked->EquipType == equipment->EquipmentType &&
               unlocked->EquipVariant == equipment->EquipVariant;
    });
    if (known) return;
    auto unlocked = std::make_shared<UnlockedEquipment>();
    unlocked->Category = equipment->EquipmentCategory;
    unlocked->EquipType = equipment->EquipmentType;
    unlocked->EquipVariant = equipment->EquipVariant;
    unlocked->EnemyType = enemy->Type;
    unlocked->EnemyGrade = enemy->CharGrade;
    unlocked->EnemyLevel = enemy->CharLevel;
    UnlockedEquipments.push_back(unlocked);
}

}  // namespace kvl
