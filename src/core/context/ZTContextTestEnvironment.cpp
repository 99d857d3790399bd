#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/consts/EnumTraits.h"
#include "core/context/GameRandom.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/runtime/Debug.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"

namespace kvl {

namespace {

using Cards = ZTConsts::EquipCardTypes;
using Rarities = ZTConsts::EquipRarities;
using Items = ZTConsts::ItemCardTypes;

constexpr Rarities Gold = Rarities::B_ShopNormalGoldOnly;
constexpr Rarities Gems = Rarities::E_ShopEnemyUnlockedGemsOnly;

// One card of the test hero's shopping, in buying order; `equip` puts it on at once (forced).
struct TestPurchase {
    Cards type;
    int variant;
    int level;
    Rarities rarity;
    bool equip;
};

constexpr std::array<TestPurchase, 34> kTestPurchases = {{
    {Cards::FantasySword1H, 15, 20, Gems, false}, {Cards::FantasySword1H, 6, 1, Gold, false},
    {Cards::FantasyStaff1H, 8, 1, Gold, false},   {Cards::FantasyBow, 8, 1, Gold, true},
    {Cards::FantasyAxe2H, 10, 1, Gold, false},    {Cards::ModernRifle, 6, 1, Gold, false},
    {Cards::ModernRifle, 7, 1, Gold, false},      {Cards::ModernRifle, 8, 1, Gold, false},
    {Cards::SciFiPistol, 1, 1, Gold, false},      {Cards::SciFiRifle, 7, 1, Gold, true},
    {Cards::FantasyShield, 6, 1, Gold, false},    {Cards::FantasySword1H, 1, 5, Gems, false},
    {Cards::FantasyMace2H, 1, 1, Gold, false},    {Cards::FantasyAxe2H, 10, 1, Gold, true},
    {Cards::BackMagic, 4, 1, Gold, false},        {Cards::BodyHeavy, 3, 1, Gold, false},
    {Cards::BodyHeavy, 5, 1, Gold, true},         {Cards::BodyLight, 3, 1, Gold, false},
    {Cards::BodyLight, 4, 1, Gold, false},        {Cards::BodyMagic, 3, 1, Gold, false},
    {Cards::BodyMagic, 4, 1, Gold, false},        {Cards::Belt, 2, 1, Gold, false},
    {Cards::Accessories, 2, 1, Gold, false},      {Cards::Accessories, 3, 1, Gold, false},
    {Cards::HeadHeavy, 1, 1, Gold, false},        {Cards::HeadHeavy, 6, 1, Gold, false},
    {Cards::HeadHeavy, 7, 1, Gold, true},         {Cards::HeadLight, 6, 1, Gold, false},
    {Cards::HeadLight, 7, 1, Gold, false},        {Cards::HeadMagic, 6, 1, Gold, false},
    {Cards::HeadMagic, 7, 1, Gold, false},        {Cards::LowerHeavy, 5, 1, Gold, true},
    {Cards::LowerMagic, 6, 1, Gold, false},       {Cards::LowerLight, 6, 1, Gold, false},
}};

struct TestConsumable {
    Items type;
    int quantity;
};

constexpr std::array<TestConsumable, 8> kTestConsumables = {{
    {Items::PotionHP01, 1},
    {Items::PotionHP02, 2},
    {Items::PotionHP03, 1},
    {Items::PotionHP04, 2},
    {Items::PotionMP01, 1},
    {Items::PotionMP02, 2},
    {Items::PotionMP03, 2},
    {Items::PotionMP04, 1},
}};

constexpr int kLevelRaises = 40;
constexpr int kSalvagedAxes = 20;

std::shared_ptr<EquipmentAffix> Affix(ZTConsts::EquipmentAffixesTypes type, int value, int level) {
    auto affix = std::make_shared<EquipmentAffix>();
    affix->Type = type;
    affix->Value = value;
    affix->Level = level;
    return affix;
}

// What makes a data folder someone's: a listed or present slot file, or a purchase record (the gem balance).
// The test slot replaces the purchase record and adds a slot, so it is only ever built where neither is.
std::string WhyNotFresh() {
    if (ZTContext::Slots && !ZTContext::Slots->SavedSlotsInfos.empty()) return "the slot index lists saved games";
    if (StorageEngine::FileExists(ZTConsts::SAVES_FOLDER, GamePurchasedItems::PREF_NAME))
        return "it holds a purchase record";
    std::error_code error;
    const std::filesystem::path folder = StorageEngine::BuildPath(ZTConsts::SAVES_FOLDER, "");
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (SaveSlotInfo::SlotIdOfFileName(it->path().filename().string())) return "it holds a save slot file";
    return {};
}

}  // namespace

void ZTContext::CompleteActiveTasksUntil(int taskSeq) {
    const auto slot = Slot;
    const auto quest = slot ? slot->ActiveQuest : nullptr;
    if (!quest || !quest->Info) return;
    // Each round completes one task of this quest, so the quest's length bounds the rounds even if a task led
    // back to an earlier one.
    for (std::size_t round = 0; round < quest->Info->Tasks.size(); ++round) {
        if (Slot != slot || slot->ActiveQuest != quest) return;
        const auto task = slot->ActiveTask;
        if (!task || !task->Info || task->TaskSeq == taskSeq || task->Info->IsFinal) return;
        ActiveTaskCompleted(nullptr);
    }
}

bool ZTContext::LoadTestEnvironment() {
    Initialize();
    if (const std::string why = WhyNotFresh(); !why.empty()) {
        Debug::LogError("The test environment is built only in a fresh data folder, and this one is not: " + why +
                        ". Nothing was written.");
        return false;
    }

    // 1. Settings, language, purchase record and slot index.
    Settings->IsMusicOn = false;
    Settings->IsSoundOn = true;
    Settings->AppLanguage = "en";
    CurrentCulture = "en";
    CultureChanged();
    PurchasedItems = std::make_shared<GamePurchasedItems>();
    Slots->DeleteAll();

    // 2. The hero, its slot and its class.
    CreateNewGameSlot(CreateNewPlayerHero(false), GetRandomHeroName(), 0);
    SaveSlotStatus& slot = RequireSlot();
    const std::shared_ptr<kvl::Hero> hero = slot.Hero;
    AddQuestAnswer(std::string(ZTConsts::Quests::UND_P02), "RAN");
    InitHeroClass();

    // 3. Money.
    slot.PlayerGold = 15000000;
    slot.PlayerKelvars = 15000;
    slot.GameDifficulty = 0;
    AddPlayerGems(2, false);

    // 4. Levels and stat points.
    for (int i = 0; i < kLevelRaises; ++i) hero->IncreaseCurrentXP(hero->NextLevelRequiredXP - hero->CurrentXP);
    AutoIncreaseHeroesStats(false);

    // 5. Allies hired and dismissed: the test hero plays alone.
    using Types = ZTConsts::CharacterTypes;
    using Variants = ZTConsts::CharacterVariants;
    using Grades = ZTConsts::CharacterGrades;
    AddNewAlly(std::make_shared<Ally>(Types::FantasyBanditF, Variants::warrior, Grades::normal, 1), 0);
    AddNewAlly(std::make_shared<Ally>(Types::ModernGangBadGuys, Variants::ranger, Grades::normal, 1), 1);
    slot.Allies.clear();

    // 6. The kit.
    for (const TestPurchase& purchase : kTestPurchases) {
        auto card =
            std::make_shared<GameCardEquipment>(purchase.type, purchase.variant, purchase.level, purchase.rarity);
        BuyEquipment(card);
        if (purchase.type == Cards::SciFiRifle)
            card->Suffixes = {Affix(ZTConsts::EquipmentAffixesTypes::icedmgV_pct, 1, 1)};
        if (purchase.equip) hero->EquipItem(card, true);
    }

    // 7. Consumables.
    for (const TestConsumable& consumable : kTestConsumables)
        slot.AddConsumableItem(std::make_shared<GameCardItem>(consumable.type), consumable.quantity);

    // 8. The one spell.
    hero->Spells.clear();
    hero->EquipSpell(std::make_shared<GameCardSpell>(ZTConsts::SpellCardTypes::MephistoPillars, 1));

    // 9. The quest.
    BeginPrimaryQuest("FAN_P06");
    CompleteActiveTasksUntil(16);

    // 10. Random affixes on every card.
    GameRandom& rnd = ZTGameContext::Rnd;
    for (const auto& card : slot.Equipments) {
        if (!card) continue;
        const int slots = rnd.Next(1, 7);
        card->InitAffixes(slots, rnd.Next(0, slots + 1));
    }

    // 11. Salvaged affixes to enchant with.
    for (int i = 0; i < kSalvagedAxes; ++i) {
        GameCardEquipment axe(Cards::FantasyAxe1H, 1, 100, Gold);
        axe.InitAffixes(3, 3);
        slot.Affixes.insert(slot.Affixes.end(), axe.Suffixes.begin(), axe.Suffixes.end());
    }
    slot.Affixes.push_back(Affix(ZTConsts::EquipmentAffixesTypes::armorV_pct, 50, 5));
    slot.Affixes.push_back(Affix(ZTConsts::EquipmentAffixesTypes::armorV_pct_magic, 50, 5));

    // 12. Merchant and bestiary.
    slot.MerchantType = ZTConsts::MerchantTypes::Underworld1;
    for (const auto& entry : EnumTraits<Types>::entries)
        for (Variants variant : CharStatsHelper::GetCharacterVariants(entry.value))
            slot.UnlockEnemy(std::make_shared<Enemy>(entry.value, variant, Grades::normal, 1));

    // The task completions saved the slot before the affixes, merchant and bestiary were there: without this
    // save a developer who loads the test slot would find none of them.
    return SaveCurrentSlot(ZTConsts::SlotSaveTypes::TaskCompleted, false);
}

}  // namespace kvl
