// Merchant and drop stock of the equipment catalogue: which types are sold, and which concrete cards a
// merchant offers or a drop draws from.

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/CharStats.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/items/CardsHelper.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

using E = ZTConsts::EquipCardTypes;
using Cat = ZTConsts::EquipCategories;
using Rarity = ZTConsts::EquipRarities;
using Env = ZTConsts::Environments;
using CardList = std::vector<std::shared_ptr<GameCardEquipment>>;

// The weapon types merchants sell, grouped by the era their name begins with.
constexpr E kPurchasableWeapons[] = {
    // Fantasy
    E::FantasyAxe1H,
    E::FantasyAxe2H,
    E::FantasyMace1H,
    E::FantasyMace2H,
    E::FantasySword1H,
    E::FantasySword2H,
    E::FantasyStaff1H,
    E::FantasyStaff2H,
    E::FantasyBow,
    E::FantasyShield,
    // Samurai
    E::SamuraiKatana1H,
    E::SamuraiKatana2H,
    E::SamuraiBow,
    // Modern
    E::ModernPistol,
    E::ModernRevolver,
    E::ModernSmg,
    E::ModernRifle,
    E::ModernShotgun,
    E::ModernRocket,
    E::ModernSniper,
    // Pirate
    E::PiratePistol,
    E::PirateRevolver,
    E::PirateRifle,
    E::PirateShotgun,
    E::PirateSwordDirty1H,
    E::PirateSwordClean1H,
    // Western
    E::WesternRevolver,
    E::WesternRifle,
    E::WesternShotgun,
    E::WesternBow,
    // PostApo
    E::PostApoPistol,
    E::PostApoRevolver,
    E::PostApoSmg,
    E::PostApoRifle,
    E::PostApoShotgun,
    E::PostApoRocket,
    E::PostApoSniper,
    // SciFi
    E::SciFiPistol,
    E::SciFiRevolver,
    E::SciFiRifle,
    E::SciFiShotgun,
    E::SciFiSniper,
};
static_assert(std::size(kPurchasableWeapons) == 42);

constexpr E kPurchasableArmor[] = {
    E::BodyHeavy,  E::BodyLight,  E::BodyMagic,      E::HeadHeavy,      E::HeadLight,   E::HeadMagic,
    E::LowerHeavy, E::LowerLight, E::LowerMagic,     E::GlovesHeavy,    E::GlovesLight, E::BootsHeavy,
    E::BootsLight, E::BackMagic,  E::ShouldersHeavy, E::ShouldersLight, E::Belt,        E::Accessories,
};
static_assert(std::size(kPurchasableArmor) == 18);

// ---- the game state, through the catalogue's readers ----

std::optional<int> CurrentHeroLevel() {
    auto hero = ZTContext::Hero();
    return hero ? std::optional<int>(hero->CharLevel) : std::nullopt;
}

CharStats CurrentHeroStats() {
    auto hero = ZTContext::Hero();
    return hero && hero->Stats ? *hero->Stats : CharStats();
}

CardList OwnedEquipments() { return ZTContext::Equipments(); }

void PrepareEquipmentAffixesByRarity(const std::shared_ptr<GameCardEquipment>& equip) {
    const auto& prepare = GameCardEquipmentHelper::GameState.PrepareEquipmentAffixesByRarity;
    if (prepare)
        prepare(equip);
    else
        CardsHelper::PrepareEquipmentAffixesByRarity(equip, false, false, false);
}

// ---- stock rules ----

CardList BaseCards(std::span<const E> types) {
    CardList cards;
    cards.reserve(types.size());
    for (E type : types) cards.push_back(std::make_shared<GameCardEquipment>(type));
    return cards;
}

void RemoveFromLastToFirst(CardList& cards, const auto& shouldRemove) {
    for (std::size_t i = cards.size(); i-- > 0;)
        if (shouldRemove(*cards[i])) cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
}

// One merchant card per entry: weapons sell one of each paid rarity, accessories two, other armour two of the
// cheaper ones, belts only the gold one.
std::vector<Rarity> MerchantRarityPool(const GameCardEquipment& baseEquip) {
    if (baseEquip.IsWeaponOrFirearm() || baseEquip.EquipmentCategory == Cat::Shield)
        return {Rarity::B_ShopNormalGoldOnly, Rarity::C_ShopNormalGoldKelvars, Rarity::D_ShopSpecialKelvarsOnly};
    if (baseEquip.EquipmentCategory == Cat::Accessories)
        return {Rarity::B_ShopNormalGoldOnly,    Rarity::B_ShopNormalGoldOnly,     Rarity::C_ShopNormalGoldKelvars,
                Rarity::C_ShopNormalGoldKelvars, Rarity::D_ShopSpecialKelvarsOnly, Rarity::D_ShopSpecialKelvarsOnly};
    if (baseEquip.EquipmentCategory == Cat::Belt) return {Rarity::B_ShopNormalGoldOnly};
    return {Rarity::B_ShopNormalGoldOnly, Rarity::B_ShopNormalGoldOnly, Rarity::C_ShopNormalGoldKelvars,
            Rarity::C_ShopNormalGoldKelvars, Rarity::D_ShopSpecialKelvarsOnly};
}

// Dearer rarities come a little above the variant's unlock level.
int LevelOffset(Rarity rarity) {
    switch (rarity) {
        case Rarity::A_EnemyDrop:
        case Rarity::B_ShopNormalGoldOnly:
            return ZTGameContext::Rnd.Next(-1, 2);
        case Rarity::C_ShopNormalGoldKelvars:
            return ZTGameContext::Rnd.Next(1, 3);
        case Rarity::D_ShopSpecialKelvarsOnly:
            return ZTGameContext::Rnd.Next(2, 5);
        case Rarity::E_ShopEnemyUnlockedGemsOnly:
            return ZTGameContext::Rnd.Next(1, 3);
    }
    return 0;
}

// Uniform, and on the shared generator so that a seeded run offers the same stock again.
void Shuffle(std::vector<Rarity>& pool) {
    for (std::size_t i = pool.size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(i) + 1));
        std::swap(pool[i], pool[j]);
    }
}

// A special card the player already owns above the hero's level keeps every type of that kind off the
// special offer, so the same kind is not sold again until the hero has caught up.
bool OwnsSpecialAboveHero(const CardList& owned, const GameCardEquipment& baseEquip, int heroLevel) {
    return std::any_of(owned.begin(), owned.end(), [&](const std::shared_ptr<GameCardEquipment>& card) {
        return card && card->EquipmentCategory == baseEquip.EquipmentCategory &&
               card->EquipmentSubCategory == baseEquip.EquipmentSubCategory &&
               card->Rarity == Rarity::E_ShopEnemyUnlockedGemsOnly && card->EquipLevel > heroLevel;
    });
}

struct ChosenVariant {
    int variant;
    int unlockLevel;
};

}  // namespace

std::vector<std::shared_ptr<GameCardEquipment>> GameCardEquipmentHelper::GetPurchasableWeaponsList(
    ZTConsts::Environments filterEnvironment) {
    CardList cards = BaseCards(kPurchasableWeapons);
    RemoveFromLastToFirst(
        cards, [](const GameCardEquipment& c) { return !QuestsHelper::IsEnvironmentEnabled(c.EquipEnvironment); });
    if (filterEnvironment != Env::None)
        RemoveFromLastToFirst(cards,
                              [&](const GameCardEquipment& c) { return c.EquipEnvironment != filterEnvironment; });
    return cards;
}

std::vector<std::shared_ptr<GameCardEquipment>> GameCardEquipmentHelper::GetPurchasableWeaponCards(
    ZTConsts::Environments filterEnvironment) {
    const CardList baseEquips = GetPurchasableWeaponsList(filterEnvironment);
    CardList equips;
    AddPurchasableEquipmentVariants(equips, baseEquips, false, false, 0);
    AddPurchasableEquipmentVariants(equips, baseEquips, true, false, 0);
    return equips;
}

std::vector<std::shared_ptr<GameCardEquipment>> GameCardEquipmentHelper::GetPurchasableArmorList() {
    return BaseCards(kPurchasableArmor);
}

std::vector<std::shared_ptr<GameCardEquipment>> GameCardEquipmentHelper::GetPurchasableArmorCards() {
    const CardList baseEquips = GetPurchasableArmorList();
    CardList equips;
    AddPurchasableEquipmentVariants(equips, baseEquips, false, true, 0);
    AddPurchasableEquipmentVariants(equips, baseEquips, true, true, 0);
    return equips;
}

void GameCardEquipmentHelper::AddPurchasableEquipmentVariants(
    std::vector<std::shared_ptr<GameCardEquipment>>& equips,
    const std::vector<std::shared_ptr<GameCardEquipment>>& baseEquips, bool isSpecialEquips, bool isArmors,
    float dropStatsFactor) {
    // Stock is what the current hero could wear; with no hero there is nobody to sell to.
    const std::optional<int> currentHeroLevel = CurrentHeroLevel();
    if (!currentHeroLevel) return;
    const int heroLevel = *currentHeroLevel;
    const CardList owned = OwnedEquipments();
    const bool isMerchantStock = dropStatsFactor <= 0;
    // Drops judge the hero a little weaker than they are, so that they rarely exceed what the hero can wear.
    const CharStats heroStats = CurrentHeroStats();
    const CharStats stats = isMerchantStock ? heroStats : *heroStats.CloneWithFactor(dropStatsFactor);

    // Armour has no special variants: its special stock is the best normal variant at the special rarity.
    const bool useSpecials = isSpecialEquips && !isArmors;
    const std::size_t maxVariants = isSpecialEquips ? 1 : 3;

    for (const std::shared_ptr<GameCardEquipment>& baseEquipPtr : baseEquips) {
        if (!baseEquipPtr) continue;
        const GameCardEquipment& baseEquip = *baseEquipPtr;
        if (useSpecials && baseEquip.SpecialVariants() == 0) continue;
        if (isSpecialEquips) {
            if (baseEquip.EquipmentCategory == Cat::Belt) continue;
            if (OwnsSpecialAboveHero(owned, baseEquip, heroLevel)) continue;
        }

        const std::vector<int>& levels = useSpecials ? baseEquip.SpecialsVariantsLevels : baseEquip.VariantsLevels;
        const std::string typeName = EnumName(baseEquip.EquipmentType);
        if (levels.empty()) throw std::runtime_error("VariantsLevels cannot be NULL for equipment: " + typeName);
        if (useSpecials && baseEquip.SpecialVariants() != static_cast<int>(levels.size()))
            throw std::runtime_error("SpecialsVariantsLevels not same as MaxPurchasableVariants for equipment: " +
                                     typeName);
        if (!isSpecialEquips && baseEquip.MaxPurchasableVariants != static_cast<int>(levels.size()))
            throw std::runtime_error("VariantsLevels not same as MaxPurchasableVariants for equipment: " + typeName);

        // Highest variants first; weapons and armour more than ten levels below the hero are no longer worth
        // offering, except belts and accessories, whose worth does not fade with level.
        const bool fadesWithLevel =
            baseEquip.EquipmentCategory != Cat::Belt && baseEquip.EquipmentCategory != Cat::Accessories;
        std::vector<ChosenVariant> chosen;
        for (std::size_t n = levels.size(); n >= 1 && chosen.size() < maxVariants; --n) {
            const int unlockLevel = levels[n - 1];
            const int variant =
                useSpecials ? baseEquip.MaxPurchasableVariants + static_cast<int>(n) : static_cast<int>(n);
            if (fadesWithLevel && unlockLevel <= 24 && heroLevel - unlockLevel > 10) continue;
            if (IsEquippable(baseEquip.EquipmentType, variant, unlockLevel, heroLevel, stats))
                chosen.push_back({variant, unlockLevel});
        }
        if (chosen.empty()) continue;

        std::vector<Rarity> pool;
        if (isSpecialEquips)
            pool.assign(chosen.size(), Rarity::E_ShopEnemyUnlockedGemsOnly);
        else if (isMerchantStock)
            pool = MerchantRarityPool(baseEquip);
        else
            pool.assign(chosen.size(), Rarity::A_EnemyDrop);
        Shuffle(pool);

        std::size_t index = 0;
        for (std::size_t i = pool.size(); i-- > 0;) {
            const Rarity rarity = pool[i];
            const ChosenVariant& entry = chosen[index];
            const int level = isSpecialEquips ? heroLevel + 5 : entry.unlockLevel + LevelOffset(rarity);
            auto card = std::make_shared<GameCardEquipment>(baseEquip.EquipmentType, entry.variant,
                                                            level < 2 ? 1 : level, rarity);
            if (isMerchantStock) PrepareEquipmentAffixesByRarity(card);
            equips.push_back(card);
            index = (index + 1) % chosen.size();
        }
    }
}

}  // namespace kvl
