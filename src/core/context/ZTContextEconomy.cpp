/*
 * Carries out the changes to what a player owns: purchases, pickups, party members, enchanting,
 * disassembly, respecs and the starting kit of a hero class. Most operations fetch the current
 * slot, change its lists and then settle the price; gold and kelvars live in the slot, whereas
 * gems belong to PurchasedItems. The starting kits are described as data by KitOf and applied by
 * EquipKit, both for a new hero and when the class is chosen later. The two comparison rules at
 * the end change nothing and serve the automatic gear choices too. Saving is left to the callers.
 */
#include <algorithm>
#include <stdexcept>

#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/CharStatsHelper.h"
#include "rules/characters/PlayerHeroPartCategory.h"
#include "rules/items/DisassembleResult.h"
#include "rules/locations/LevelHelper.h"

namespace kvl {

namespace {

using Cards = ZTConsts::EquipCardTypes;
using Categories = ZTConsts::EquipCategories;

// The screens check that the player can afford a price before they call; a payment only floors at 0.
void Pay(SaveSlotStatus& slot, int gold, int kelvars, int gems) {
    // Prices are positive and are negated here, so a payment runs through the same Add calls as
    // income. The gem change asks for no immediate save.
    slot.AddPlayerGold(-gold);
    slot.AddPlayerKelvars(-kelvars);
    ZTContext::AddPlayerGems(-gems, false);
}

// Each call builds a new card, so two heroes never share a piece of their kits.
std::shared_ptr<GameCardEquipment> KitPiece(Cards type) {
    return std::make_shared<GameCardEquipment>(type, 1, 1, ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
}

// KitOf fills this by position. The four stats are all ints, so reordering them here without
// reordering the lists in KitOf would compile and silently swap values.
struct ClassKit {
    std::vector<Cards> pieces;
    int str, dex, intelligence, con;
    ZTConsts::SpellCardTypes spell;
};

ClassKit KitOf(ZTConsts::HeroClasses heroClass) {
    using P = ZTConsts::HeroParams;
    switch (heroClass) {
        case ZTConsts::HeroClasses::Ranger:
            return {{Cards::FantasyBow, Cards::BodyLight, Cards::LowerLight, Cards::BootsLight},
                    P::Ranger::DefaultStr,
                    P::Ranger::DefaultDex,
                    P::Ranger::DefaultInt,
                    P::Ranger::DefaultCon,
                    P::Ranger::DefaultSpell};
        case ZTConsts::HeroClasses::Wizard:
            return {{Cards::FantasyStaff1H, Cards::BodyMagic, Cards::LowerMagic, Cards::BootsLight},
                    P::Wizard::DefaultStr,
                    P::Wizard::DefaultDex,
                    P::Wizard::DefaultInt,
                    P::Wizard::DefaultCon,
                    P::Wizard::DefaultSpell};
        // Warrior shares this branch with any value not listed above, so the function yields a
        // usable kit for every input.
        default:
            return {{Cards::FantasySword1H, Cards::BodyHeavy, Cards::LowerLight, Cards::BootsLight, Cards::GlovesLight},
                    P::Warrior::DefaultStr,
                    P::Warrior::DefaultDex,
                    P::Warrior::DefaultInt,
                    P::Warrior::DefaultCon,
                    P::Warrior::DefaultSpell};
    }
}

// Clearing first matters when the class changes: the Warrior kit has gloves while the Ranger and
// Wizard kits do not, so without it the Warrior's gloves would stay on.
void EquipKit(Hero& hero, const ClassKit& kit) {
    if (!hero.EquipmentSlots) hero.EquipmentSlots = std::make_shared<CharEquipmentSlots>();
    hero.EquipmentSlots->Clear();
    for (Cards type : kit.pieces) hero.EquipItem(KitPiece(type), true);
}

}  // namespace

// Takes negative amounts for payments. Without a PurchasedItems object the call has no effect, and
// saveImmediate is simply handed on.
void ZTContext::AddPlayerGems(int gems, bool saveImmediate) {
    if (PurchasedItems) PurchasedItems->AddPlayerGems(gems, saveImmediate);
}

// ---- purchases ----

void ZTContext::BuyEquipment(const std::shared_ptr<GameCardEquipment>& equipment) {
    // Checked before the slot is touched, so a null card changes neither the list nor the purse.
    // The card is only added to the owned ones; wearing it is a separate step.
    if (!equipment) throw std::invalid_argument("no equipment to buy");
    SaveSlotStatus& slot = RequireSlot();
    slot.Equipments.push_back(equipment);
    Pay(slot, equipment->GoldCost(), equipment->KelvarsCost(), equipment->GemsCost());
}

// The free counterpart of BuyEquipment: the card joins the owned ones and no price is taken.
void ZTContext::PickedEquipment(const std::shared_ptr<GameCardEquipment>& equipment) {
    if (!equipment) throw std::invalid_argument("no equipment picked up");
    RequireSlot().Equipments.push_back(equipment);
}

void ZTContext::BuyItem(const std::shared_ptr<GameCardItem>& item) { RequireSlot().BuyConsumableItem(item); }

void ZTContext::BuyVehicle(const std::shared_ptr<Vehicle>& vehicle) {
    if (!vehicle) throw std::invalid_argument("no vehicle to buy");
    SaveSlotStatus& slot = RequireSlot();
    slot.Vehicles.push_back(vehicle);
    Pay(slot, vehicle->GoldCost, vehicle->KelvarsCost, vehicle->GemsCost);
}

// ---- the party ----

void ZTContext::BuyAlly(const std::shared_ptr<Ally>& ally, int slotIndex) {
    // Adding comes first because AddNewAlly throws on a null ally, which both prevents a payment
    // and makes the price reads below valid.
    AddNewAlly(ally, slotIndex);
    Pay(RequireSlot(), ally->GetGoldCost(), ally->GetKelvarsCost(), ally->GetGemsCost());
}

// Keeps at most one ally per slot index: whoever holds the index leaves the party before the
// newcomer joins.
void ZTContext::AddNewAlly(const std::shared_ptr<Ally>& ally, int slotIndex) {
    if (!ally) throw std::invalid_argument("no ally to add");
    SaveSlotStatus& slot = RequireSlot();
    // The leaving allies are gathered first because UnequipAlly erases from slot.Allies, which
    // would invalidate a loop still running over it. These copies also keep the argument valid
    // while that list is compacted.
    std::vector<std::shared_ptr<Ally>> leaving;
    for (const auto& member : slot.Allies)
        if (member && member->EquippedSlotIndex == slotIndex) leaving.push_back(member);
    for (const auto& member : leaving) UnequipAlly(member);
    ally->InitForNewGame();
    // Set after InitForNewGame, so the index stands whatever that call resets.
    ally->EquippedSlotIndex = slotIndex;
    slot.Allies.push_back(ally);
}

// Matches by CharId and not by pointer, so any object with the same id removes the member, and all
// members sharing that id go together.
void ZTContext::UnequipAlly(const std::shared_ptr<Ally>& ally) {
    if (!ally) return;
    auto& allies = RequireSlot().Allies;
    allies.erase(std::remove_if(allies.begin(), allies.end(),
                                [&](const auto& member) { return member && member->CharId == ally->CharId; }),
                 allies.end());
}

// ---- enchanting and disassembly ----

bool ZTContext::EnchantAffix(const std::shared_ptr<GameCardEquipment>& equipment,
                             const std::shared_ptr<EquipmentAffix>& affix) {
    if (!equipment || !affix) return false;
    SaveSlotStatus& slot = RequireSlot();
    // Accepts either the very object or another with the same AffixId. What is moved onto the card
    // is the slot's own entry, not the caller's.
    auto it = std::find_if(slot.Affixes.begin(), slot.Affixes.end(), [&](const auto& stored) {
        return stored == affix || (stored && stored->AffixId == affix->AffixId);
    });
    if (it == slot.Affixes.end()) return false;
    // The pointer is copied out because the erase below invalidates the iterator and the affix
    // must live on in the card.
    auto stored = *it;
    int gold = 0;
    int kelvars = 0;
    LevelHelper::GetEnchantSocketsCosts(*stored, gold, kelvars);
    slot.Affixes.erase(it);
    equipment->Suffixes.push_back(stored);
    Pay(slot, gold, kelvars, 0);
    return true;
}

// Takes the card off the hero, removes it from the slot, credits gold and kelvars and returns some
// affixes to the slot. The passed card loses the salvaged affixes, so it should not be used as an
// intact item afterwards.
DisassembleResult ZTContext::DisassembleEquipment(const std::shared_ptr<GameCardEquipment>& equipment) {
    if (!equipment) throw std::invalid_argument("no equipment to disassemble");
    SaveSlotStatus& slot = RequireSlot();
    if (slot.Hero) slot.Hero->UnequipItem(equipment);
    // Equality comes from CardEquals, so several owned entries can go in one call; loops over
    // slot.Equipments must allow for that.
    slot.Equipments.erase(std::remove_if(slot.Equipments.begin(), slot.Equipments.end(),
                                         [&](const auto& owned) { return CardEquals(owned.get(), equipment.get()); }),
                          slot.Equipments.end());

    // The yield is what the card was worth as offered, its gems included, before some of them come back.
    DisassembleResult result;
    result.Gold = equipment->GetDisassembleGold();
    result.Kelvars = equipment->GetDisassembleKelvars();
    auto& affixes = equipment->Suffixes;
    // Null affixes are dropped first, so that they neither raise the salvage count nor get drawn.
    affixes.erase(std::remove(affixes.begin(), affixes.end(), nullptr), affixes.end());
    const std::size_t count = affixes.size();
    // No affixes give back 0, 1 to 3 give 1, 4 or 5 give 2, and 6 or more give 3. The number never
    // exceeds what the card holds, so each draw has something to pick from.
    const int salvaged = count > 5 ? 3 : count > 3 ? 2 : count > 0 ? 1 : 0;
    for (int i = 0; i < salvaged; ++i) {
        const int index = ZTGameContext::Rnd.Next(0, static_cast<int>(affixes.size()));
        auto affix = affixes[static_cast<std::size_t>(index)];
        slot.Affixes.push_back(affix);
        result.Affixes.push_back(affix);
        // A drawn affix leaves the card at once, so the next draw cannot pick the same entry
        // again.
        affixes.erase(affixes.begin() + index);
    }
    // The yield is credited here already; the returned result is a report, and adding its amounts
    // again would pay twice.
    slot.AddPlayerGold(result.Gold);
    slot.AddPlayerKelvars(result.Kelvars);
    return result;
}

// ---- the hero ----

void ZTContext::RespecHero(bool isStats, bool isSpells, bool isStatsAndSpells) {
    SaveSlotStatus& slot = RequireSlot();
    slot.AddPlayerGold(-LevelHelper::GetRespectCosts(isStats, isSpells, isStatsAndSpells));
    if (!slot.Hero) return;
    kvl::Hero& hero = *slot.Hero;
    if (isStats || isStatsAndSpells) {
        if (!hero.Stats) hero.Stats = std::make_shared<CharStats>();
        CharStats& stats = *hero.Stats;
        // The sum has to be taken before the reset below. Values of 10, 4, 3 and 8 return 25
        // points, and since InitHeroClass writes to the same fields, the class's starting values
        // are refunded as well.
        hero.AvailableStatsPoints += stats.UserStr + stats.UserDex + stats.UserInt + stats.UserCon;
        stats.UserStr = stats.UserDex = stats.UserInt = stats.UserCon = 0;
    }
    if (isSpells || isStatsAndSpells) {
        // Each spell returns its level in points, matching the one point per level that
        // AutoLearnSpells spends: spells at levels 3 and 2 return 5.
        for (const auto& spell : hero.Spells)
            if (spell) hero.AvailableSpellPoints += spell->SpellLevel;
        hero.Spells.clear();
    }
}

// Builds a hero and returns it without placing it in a slot. It wears the Warrior kit until
// InitHeroClass applies the chosen class.
std::shared_ptr<kvl::Hero> ZTContext::CreateNewPlayerHero(bool female) {
    auto hero = std::make_shared<kvl::Hero>(true);
    hero->IsFemale = female;
    hero->Init();
    InitHeroDefaultEquipment(hero);
    hero->AvailableStatsPoints = 0;
    hero->AvailableSpellPoints = 0;
    hero->HeroParts.clear();
    // One part is drawn at random from each category; empty categories are skipped, as there would
    // be nothing to index.
    for (const auto& category : CharStatsHelper::GetAllPlayerHeroParts(female)) {
        if (!category || category->Parts.empty()) continue;
        const int index = ZTGameContext::Rnd.Next(0, static_cast<int>(category->Parts.size()));
        hero->HeroParts.push_back(category->Parts[static_cast<std::size_t>(index)]);
    }
    // Runs last, once the gear and the parts are in place.
    hero->InitForNewGame();
    return hero;
}

void ZTContext::InitHeroDefaultEquipment(const std::shared_ptr<kvl::Hero>& hero) {
    if (!hero) throw std::invalid_argument("no hero to equip");
    EquipKit(*hero, KitOf(ZTConsts::HeroClasses::Warrior));
}

// Resets the slot's hero to the class given by the stored answer to quest UND_P02, so that answer
// must be recorded before this is called. With neither the Ranger nor the Wizard answer, the class
// stays Warrior.
void ZTContext::InitHeroClass() {
    SaveSlotStatus& slot = RequireSlot();
    if (!slot.Hero) throw std::logic_error("the current save slot has no hero");
    kvl::Hero& hero = *slot.Hero;
    using Answers = ZTConsts::QuestAnswers;
    const std::string quest(ZTConsts::Quests::UND_P02);
    ZTConsts::HeroClasses heroClass = ZTConsts::HeroClasses::Warrior;
    if (CheckQuestAnswer(quest, std::string(Answers::RAN)))
        heroClass = ZTConsts::HeroClasses::Ranger;
    else if (CheckQuestAnswer(quest, std::string(Answers::WIZ)))
        heroClass = ZTConsts::HeroClasses::Wizard;
    const ClassKit kit = KitOf(heroClass);

    slot.Items.clear();
    slot.AddConsumableItem(std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionHP01), 2);
    slot.AddConsumableItem(std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionMP01), 2);
    // The kit has to be on the hero before the next step, because the slot's owned list is rebuilt
    // from what the hero wears.
    EquipKit(hero, kit);
    slot.Equipments = hero.GetEquipments();  // everything owned before is dropped
    hero.Spells.clear();
    if (!hero.Stats) hero.Stats = std::make_shared<CharStats>();
    hero.Stats->UserStr = kit.str;
    hero.Stats->UserDex = kit.dex;
    hero.Stats->UserInt = kit.intelligence;
    hero.Stats->UserCon = kit.con;
    hero.EquipSpell(std::make_shared<GameCardSpell>(kit.spell, 1));
}

// ---- equipment comparisons ----

bool ZTContext::IsEquippable(const std::shared_ptr<GameCardEquipment>& equipment,
                             const std::shared_ptr<kvl::Hero>& hero) {
    // Only a shield together with a two-handed weapon is refused; the weapon is not looked at for
    // other categories.
    if (!equipment || !hero) throw std::invalid_argument("an equippability test needs a card and a hero");
    return !(equipment->EquipmentCategory == Categories::Shield && hero->Weapon()->IsTwoHanded);
}

// Decides whether other should replace owned. The category of owned alone selects the measure, so
// both cards should be of the same category, as they are in the automatic gear choices.
bool ZTContext::IsBetterEquipment(const std::shared_ptr<kvl::Hero>& hero,
                                  const std::shared_ptr<GameCardEquipment>& owned,
                                  const std::shared_ptr<GameCardEquipment>& other) {
    if (!hero || !owned || !other) throw std::invalid_argument("an equipment comparison needs a hero and two cards");
    float ratio;
    switch (owned->EquipmentCategory) {
        case Categories::Weapon:
        case Categories::Firearm: {
            const int ownedDamage = owned->GetDamageForComparison(hero);
            // An owned card with no damage gets a ratio of 1000, which avoids dividing by zero and
            // counts as a clear win for the other card.
            ratio = ownedDamage == 0
                        ? 1000.0f
                        : static_cast<float>(other->GetDamageForComparison(hero)) / static_cast<float>(ownedDamage);
            break;
        }
        // Accessories are never judged better, so the automatic choices can fill an empty
        // accessory place but do not replace a worn one.
        case Categories::Accessories:
            return false;
        case Categories::Belt:
            return other->Effects.IncreaseInventorySize > owned->Effects.IncreaseInventorySize;
        default: {
            const int ownedArmor = owned->GetArmor();
            ratio = ownedArmor == 0 ? 1000.0f : static_cast<float>(other->GetArmor()) / static_cast<float>(ownedArmor);
            break;
        }
    }
    const std::size_t ownedAffixes = owned->Suffixes.size();
    const std::size_t otherAffixes = other->Suffixes.size();
    // Within 10 percent the affix count has a say. Armour 100 against 105 gives 1.05: the other
    // card wins if it has at least as many affixes, otherwise price decides. At 112 it wins
    // outright, and at 85 it loses outright.
    if (ratio > 1.0f) {
        if (ratio > 1.1f || otherAffixes >= ownedAffixes) return true;
    } else if (ratio < 1.0f) {
        if (ratio < 0.9f || otherAffixes <= ownedAffixes) return false;
    } else {
        if (otherAffixes > ownedAffixes) return true;
        if (otherAffixes < ownedAffixes) return false;
    }
    // Price is the last resort, gems before kelvars before gold. The comparisons are strict, so
    // cards that tie down to here leave the owned one in place.
    if (other->GemsCost() != owned->GemsCost()) return other->GemsCost() > owned->GemsCost();
    if (other->KelvarsCost() != owned->KelvarsCost()) return other->KelvarsCost() > owned->KelvarsCost();
    return other->GoldCost() > owned->GoldCost();
}

}  // namespace kvl
