/*
 * Makes the upkeep decisions of an automatic run: spending stat and spell points, stocking
 * potions, buying and swapping gear, and ranking allies. The buying and learning routines filter
 * candidates by price, level or weapon kind and then change the current slot and its hero
 * directly. Gear choices rest on IsBetterEquipment for the verdict and on DisassembleEquipment for
 * whatever is replaced, while spell learning takes its order from one preference list that also
 * supplies the cast percentages. None of these routines calls SaveCurrentSlot, so a caller that
 * wants the result kept must save afterwards.
 */
#include <algorithm>
#include <array>

#include "core/automode/AutoLogEngine.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "rules/items/DisassembleResult.h"

namespace kvl {

namespace {

using Categories = ZTConsts::EquipCategories;
using Items = ZTConsts::ItemCardTypes;
using Spells = ZTConsts::SpellCardTypes;

// Both branches of AutoIncreaseHeroesStats hand out exactly this many points per pass, so a change
// here must be matched by the amounts added there.
constexpr int StatPointsStep = 5;
constexpr int PotionsWanted = 4;

// The potion types of one kind, strongest first.
constexpr std::array<Items, 4> HealthPotionsStrongestFirst = {Items::PotionHP04, Items::PotionHP03, Items::PotionHP02,
                                                              Items::PotionHP01};
constexpr std::array<Items, 4> ManaPotionsStrongestFirst = {Items::PotionMP04, Items::PotionMP03, Items::PotionMP02,
                                                            Items::PotionMP01};

// The log is a developer's: the rules run the same without one.
AutoLogEngine* Log() { return ZTContext::X.get(); }

// All three prices must be covered at once. Gold and kelvars come from the slot, gems from
// ZTContext, and the buying code below does not test the price again, so this check has to come
// before any spending.
bool IsAffordable(const GameCard& card, const SaveSlotStatus& slot) {
    return card.GoldCost() <= slot.PlayerGold && card.KelvarsCost() <= slot.PlayerKelvars &&
           card.GemsCost() <= ZTContext::PlayerGems();
}

bool IsWeaponKind(Categories category) { return category == Categories::Weapon || category == Categories::Firearm; }

bool IsBotWeapon(const GameCardEquipment& card) {
    // The list is returned by value, so it is kept in a local: begin and end must belong to the
    // same vector.
    const auto allowed = ZTContext::GetAutoModeWeaponCategories();
    return std::find(allowed.begin(), allowed.end(), card.EquipmentSubCategory) != allowed.end();
}

// IsEquippable looks at the weapon the hero holds right now, so the answer for a shield can change
// as soon as another weapon is equipped. Ask again after each change of gear.
bool CanWear(const std::shared_ptr<GameCardEquipment>& card, const std::shared_ptr<Hero>& hero) {
    return CardsHelper::IsEquipmentEquippable(*card, *hero) && ZTContext::IsEquippable(card, hero);
}

bool Wears(const Hero& hero, const std::shared_ptr<GameCardEquipment>& card) {
    return hero.EquipmentSlots && hero.EquipmentSlots->Contains(card);
}

std::shared_ptr<GameCardSpell> KnownSpell(const Hero& hero, Spells type) {
    for (const auto& spell : hero.Spells)
        if (spell && spell->SpellType == type) return spell;
    return nullptr;
}

// The balances are read from the slot at the time of the call, so this must run after the payment
// for the NEW PLAYER figures to hold.
void LogPurchase(const GameCardEquipment& card, const SaveSlotStatus& slot) {
    if (!Log()) return;
    Log()->Log("STATUS", "BUY EQUIP: " + EnumName(card.EquipmentType) + " LVL " + std::to_string(card.EquipLevel) +
                             " GOLD: " + std::to_string(card.GoldCost()) + " KELVARS: " +
                             std::to_string(card.KelvarsCost()) + " GEMS: " + std::to_string(card.GemsCost()) +
                             " RARITY: " + EnumName(card.Rarity) + " AFFIXES: " + std::to_string(card.Suffixes.size()) +
                             " NEW PLAYER GOLD: " + std::to_string(slot.PlayerGold) +
                             " NEW PLAYER KELVARS: " + std::to_string(slot.PlayerKelvars));
}

}  // namespace

void ZTContext::AutoIncreaseHeroesStats(bool log) {
    const auto hero = Hero();
    if (!hero) return;
    if (!hero->Stats) hero->Stats = std::make_shared<CharStats>();
    CharStats& stats = *hero->Stats;
    // A whole step is spent even when fewer points are left, so the points can end below 0.
    while (hero->AvailableStatsPoints > 0) {
        // The level's parity picks the split, 3+2 on odd levels and 2+1+2 on even ones. A level 7
        // hero with 12 points gets three passes (12, 7, 2, then -3), which add 9 strength and 6
        // constitution.
        if (hero->CharLevel % 2 != 0) {
            stats.UserStr += 3;
            stats.UserCon += 2;
        } else {
            stats.UserStr += 2;
            stats.UserInt += 1;
            stats.UserCon += 2;
        }
        // The maxima are read after the stats have grown, so the refill reaches the new limits.
        hero->HPCurrent = hero->GetMaxHealthPoints();
        hero->MPCurrent = hero->GetMaxMagicPoints();
        hero->AvailableStatsPoints -= StatPointsStep;
    }
    if (log && Log()) Log()->LogHeroStats(hero);
}

void ZTContext::AutoBuyPotions() {
    SaveSlotStatus& slot = RequireSlot();
    // Health potions come first, so they have first call on the gold when it does not stretch to
    // both kinds.
    for (const bool isHP : {true, false}) {
        const auto& types = isHP ? HealthPotionsStrongestFirst : ManaPotionsStrongestFirst;
        // The count is read once: each repetition stands for one missing potion, bought or not.
        const int held = slot.GetPotionsCount(isHP);
        // With 1 potion held the loop runs three times; with 4 or more it does not run at all.
        for (int i = held; i < PotionsWanted; ++i) {
            for (Items type : types) {
                auto potion = std::make_shared<GameCardItem>(type);
                // Prices are compared with the purse afresh for each potion, so later ones can
                // drop to a weaker type, or to none, as the money runs down.
                if (!IsAffordable(*potion, slot)) continue;
                BuyItem(potion);
                break;
            }
        }
    }
}

std::vector<ZTConsts::EquipSubCategories> ZTContext::GetAutoModeWeaponCategories() {
    using Sub = ZTConsts::EquipSubCategories;
    // AutoBuyEquip and AutoEquipBest both apply this list through IsBotWeapon, so a kind added
    // here is at once bought as well as worn.
    return {Sub::Axe1H, Sub::Axe2H, Sub::Mace1H, Sub::Mace2H, Sub::Sword1H, Sub::Sword2H};
}

bool ZTContext::AutoBuyEquip() {
    return AutoBuyEquip(CardsHelper::GetMerchantEquipments(static_cast<int>(ZTConsts::MerchantTypes::Underworld1)));
}

// Buys at most one card per category. The stock is taken by value because it is filtered and
// sorted here, which leaves the caller's list as it was.
bool ZTContext::AutoBuyEquip(std::vector<std::shared_ptr<GameCardEquipment>> stock) {
    SaveSlotStatus& slot = RequireSlot();
    const auto hero = slot.Hero;
    if (!hero) return false;

    // Null cards go first, since the sort and the loops below dereference every entry.
    std::erase_if(stock, [](const auto& card) {
        return !card || (IsWeaponKind(card->EquipmentCategory) && !IsBotWeapon(*card));
    });
    // Ascending by category, level, kelvars and gold. The buying loop walks the list backwards and
    // so meets the highest level, dearest cards of a category first.
    std::stable_sort(stock.begin(), stock.end(), [](const auto& a, const auto& b) {
        if (a->EquipmentCategory != b->EquipmentCategory) return a->EquipmentCategory < b->EquipmentCategory;
        if (a->EquipLevel != b->EquipLevel) return a->EquipLevel < b->EquipLevel;
        if (a->KelvarsCost() != b->KelvarsCost()) return a->KelvarsCost() < b->KelvarsCost();
        return a->GoldCost() < b->GoldCost();
    });
    std::vector<Categories> categories;
    for (const auto& card : stock)
        if (std::find(categories.begin(), categories.end(), card->EquipmentCategory) == categories.end())
            categories.push_back(card->EquipmentCategory);

    bool bought = false;
    for (Categories category : categories) {
        // The worn card is remembered apart from current, which moves on to each new pick, because
        // it is the one to disassemble after the swap.
        const auto worn = hero->GetCurrentEquipment(category);
        auto current = worn;
        std::shared_ptr<GameCardEquipment> pick;
        for (auto it = stock.rbegin(); it != stock.rend(); ++it) {
            const auto& card = *it;
            if (card->EquipmentCategory != category) continue;
            if (!IsAffordable(*card, slot) || !CanWear(card, hero)) continue;
            // With nothing worn, the first card that is affordable and wearable is taken without a
            // comparison; from then on a candidate must beat it.
            if (current && !IsBetterEquipment(hero, current, card)) continue;
            pick = card;
            current = card;  // later candidates must beat the pick
        }
        if (!pick) continue;
        slot.Equipments.push_back(pick);
        slot.AddPlayerGold(-pick->GoldCost());
        slot.AddPlayerKelvars(-pick->KelvarsCost());
        AddPlayerGems(-pick->GemsCost(), false);
        hero->EquipItem(pick, true);
        // The old card goes only after the new one is equipped. Its yield is added to the purse,
        // so it can help pay for the categories still to come, and it is already part of the
        // balances logged next.
        if (worn) DisassembleEquipment(worn);
        LogPurchase(*pick, slot);
        bought = true;
    }
    return bought;
}

// Works in two passes: first the hero puts on each owned card that beats what is worn, then
// everything left unworn is disassembled, including weapons of kinds the bot does not use. The
// result tells only whether something was equipped.
bool ZTContext::AutoEquipBest() {
    SaveSlotStatus& slot = RequireSlot();
    const auto hero = slot.Hero;
    if (!hero) return false;
    bool equipped = false;
    // The first pass walks a copy, so it does not depend on slot.Equipments staying unchanged
    // while cards are equipped.
    const auto owned = slot.Equipments;
    for (const auto& card : owned) {
        if (!card || Wears(*hero, card)) continue;
        if (!CanWear(card, hero)) continue;
        if (IsWeaponKind(card->EquipmentCategory) && !IsBotWeapon(*card)) continue;
        const auto current = hero->GetCurrentEquipment(card->EquipmentCategory);
        if (current && !IsBetterEquipment(hero, current, card)) continue;
        hero->EquipItem(card, true);
        equipped = true;
    }
    for (auto i = slot.Equipments.size(); i-- > 0;) {
        // DisassembleEquipment erases every card equal to the given one, so the list can shrink by
        // more than one. If 5 cards become 2 at index 4, indexes 3 and 2 are skipped here and the
        // walk resumes at 1.
        if (i >= slot.Equipments.size()) continue;
        const auto card = slot.Equipments[i];
        if (card && !Wears(*hero, card)) DisassembleEquipment(card);
    }
    return equipped;
}

// Compares weighted scores and lets price settle near ties. At level 10, a current ally with
// modifiers 1, 1, 1 scores 10 + 9 + 3 = 22; a new one with 2, 1, 1 scores 20 + 8.1 + 0.9 = 29, a
// ratio of about 1.32, so the new one wins.
bool ZTContext::IsBetterHollow(const std::shared_ptr<Ally>& currentAlly, const std::shared_ptr<Ally>& newAlly) {
    if (!currentAlly || !newAlly || !currentAlly->BuildStats || !newAlly->BuildStats) return false;
    const auto level = static_cast<float>(currentAlly->CharLevel);
    const CharBuildStats& cur = *currentAlly->BuildStats;
    const CharBuildStats& nxt = *newAlly->BuildStats;
    const float currentScore =
        cur.GetDamageModifier() * level + cur.GetDefenseModifier() * level * 0.9f + cur.GetHpModifier() * level * 0.3f;
    // The new ally's defence and health weights are applied twice (0.81 and 0.09), as the rule stands.
    const float newScore = nxt.GetDamageModifier() * level + nxt.GetDefenseModifier() * 0.9f * level * 0.9f +
                           nxt.GetHpModifier() * 0.3f * level * 0.3f;
    // A current score of 0 gets a ratio above every threshold, which also avoids dividing by zero.
    const float ratio = currentScore == 0 ? 1000.0f : newScore / currentScore;
    if (ratio > 1.1f) return true;
    if (ratio < 0.9f) return false;
    // Ratios from 0.9 to 1.1 count as a draw, decided by gems, then kelvars, then gold. Equal
    // prices keep the current ally.
    if (newAlly->GetGemsCost() != currentAlly->GetGemsCost())
        return newAlly->GetGemsCost() > currentAlly->GetGemsCost();
    if (newAlly->GetKelvarsCost() != currentAlly->GetKelvarsCost())
        return newAlly->GetKelvarsCost() > currentAlly->GetKelvarsCost();
    return newAlly->GetGoldCost() > currentAlly->GetGoldCost();
}

// Spends spell points in the order of the preference list. Each listed spell gains at most one
// level per call, so a hero with many points may need several calls.
bool ZTContext::AutoLearnSpells() {
    const auto hero = Hero();
    if (!hero || hero->AvailableSpellPoints <= 0) return false;

    std::vector<std::shared_ptr<GameCardSpell>> cards;
    for (const auto& preferred : AutoGetHeroPreferredSpells()) {
        auto card = std::make_shared<GameCardSpell>(preferred.SpellType, 1);
        // For a known spell the card must carry the hero's level, because the next level is worked
        // out from the card. IsEquipped then marks it as an upgrade for the second loop.
        if (const auto known = KnownSpell(*hero, preferred.SpellType)) {
            card->CurrentCooldown = known->CurrentCooldown;
            card->SpellLevel = known->SpellLevel;
            card->ButtonBinding = known->ButtonBinding;
            card->IsEquipped = true;
            card->Init(true);
        }
        cards.push_back(card);
    }

    bool learned = false;
    for (auto card : cards) {
        if (!AutoIsSpellLearnEnabled(hero, card)) continue;
        if (card->IsEquipped) {
            // The loop variable is a copy of the pointer, so swapping in the next-level card does
            // not alter the list.
            card = CardsHelper::GetSpellNextLevel(*card);
            if (!card) continue;
        }
        hero->EquipSpell(card);
        learned = true;
        if (--hero->AvailableSpellPoints <= 0) break;
    }
    return learned;
}

std::vector<AutoModeHeroSpell> ZTContext::AutoGetHeroPreferredSpells() {
    return {{Spells::HeroCombatSwordSlash, 70},  {Spells::HeroMasteriesSword, 70},
            {Spells::HeroElementalMeteors, 50},  {Spells::HeroCombatStomp, 70},
            {Spells::HeroCombatMeteorGuard, 70}, {Spells::HeroCombatBerserker, 70},
            {Spells::HeroCombatBattleCry, 70},   {Spells::HeroCombatChargedAttack, 70}};
}

// Tests the hero's level first and the spell tree second. For a spell the hero knows, the card
// passed in must already hold the known level, since the requirement checked is that of the level
// after it.
bool ZTContext::AutoIsSpellLearnEnabled(const std::shared_ptr<kvl::Hero>& hero,
                                        const std::shared_ptr<GameCardSpell>& spell) {
    if (!hero || !spell) return false;
    if (KnownSpell(*hero, spell->SpellType)) {
        const auto next = CardsHelper::GetSpellNextLevel(*spell);
        if (!next || hero->CharLevel < next->MinHeroLevel) return false;
    } else if (hero->CharLevel < spell->MinHeroLevel) {
        return false;
    }
    // Rows 0 and 1 need no predecessor. A spell in row 3, column 2 needs a known spell of the same
    // category in row 2, column 2.
    if (spell->IgnoreDependency || spell->TreeRow == 0 || spell->TreeRow == 1) return true;
    for (const auto& known : hero->Spells)
        if (known && known->SpellCategory == spell->SpellCategory && known->TreeCol == spell->TreeCol &&
            known->TreeRow == spell->TreeRow - 1)
            return true;
    return false;
}

// A spell outside the preference list yields 0.
int ZTContext::GetAutoSpellPct(ZTConsts::SpellCardTypes spellType) {
    for (const auto& preferred : AutoGetHeroPreferredSpells())
        if (preferred.SpellType == spellType) return preferred.PctToCast;
    return 0;
}

}  // namespace kvl
