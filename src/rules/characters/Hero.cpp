/*
 * Implements the player character: experience and levels, equipment, spell buttons, inventory room
 * and the stat formulas. The formulas store no results; each call reads the attributes through
 * GetCurrentStats and sums the equipment again, so a changed card or attribute counts at once.
 * Current health and mana are stored values, refilled on construction and on each level gained.
 * Level thresholds are not saved and come from HeroStatsHelper, which has to run after every level
 * change.
 */
#include "rules/characters/Hero.h"

#include <algorithm>
#include <exception>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/saves/JsonCodec.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/CharStatsHelper.h"
#include "data/characters/HeroStatsHelper.h"
#include "engine/runtime/Debug.h"

namespace kvl {

KVL2_REGISTER_RECORD(Hero, LevelCharacter);

namespace {

using EffectTypes = GameCardSpellTypes::EffectTypes;

// Points granted for each level gained: going from level 1 to 4 gives 15 attribute points and 3
// spell points.
constexpr int StatsPointsPerLevel = 5;
constexpr int SpellPointsPerLevel = 1;
constexpr int BaseInventorySize = 15;
constexpr int MaxDodgePct = 90;

}  // namespace

Hero::Hero() {
    // Init comes first because the maxima depend on Stats and the equipment.
    Init();
    HPCurrent = GetMaxHealthPoints();
    MPCurrent = GetMaxMagicPoints();
}

// The argument's value is ignored. Stats stays null until Init runs, which GetCurrentStats
// tolerates by using default attributes.
Hero::Hero(bool) {}

void Hero::Init() {
    charTypeName_ = ZTConsts::CharTypes::Hero;
    if (!Stats) Stats = std::make_shared<CharStats>();
    LevelCharacter::Init();
    CharLevel = std::max(CharLevel, 1);
    InitialLevel = std::max(InitialLevel, 1);
    HeroStatsHelper::InitHeroStats(*this);
    CharStatsHelper::InitPlayerHeroParts(HeroParts, IsFemale);
}

// The lighter refresh: unlike Init it leaves the base initialisation and the hero parts alone.
void Hero::InitStats() {
    CharLevel = std::max(CharLevel, 1);
    InitialLevel = std::max(InitialLevel, 1);
    HeroStatsHelper::InitHeroStats(*this);
}

std::vector<std::shared_ptr<GameCardSpell>> Hero::GetSpellsCastableInGame() const {
    std::vector<std::shared_ptr<GameCardSpell>> castable;
    // A binding of 0 means the spell has no button, so it is known but can't be cast in the game.
    for (const auto& spell : Spells)
        if (spell && !spell->IsPassive && spell->ButtonBinding > 0) castable.push_back(spell);
    return castable;
}

StdStats Hero::GetCurrentStats() const {
    StdStats stats;
    CharStats base = Stats ? *Stats : CharStats{};
    int str = 0, dex = 0, intel = 0, con = 0;
    for (const auto& card : GetEquipments()) {  // one pass for the four bonuses
        str += card->GetIncreaseStatsStrAmount();
        dex += card->GetIncreaseStatsDexAmount();
        intel += card->GetIncreaseStatsIntAmount();
        con += card->GetIncreaseStatsConAmount();
    }
    stats.Str = base.Str() + str;
    stats.Dex = base.Dex() + dex;
    stats.Int = base.Int() + intel;
    stats.Con = base.Con() + con;
    // The flags follow the summed bonus, not single cards: a base of 12 with cards giving 3 and 2
    // yields 17 and sets the flag, while a total of 0 leaves it clear.
    stats.IsStrIncreased = str > 0;
    stats.IsDexIncreased = dex > 0;
    stats.IsIntIncreased = intel > 0;
    stats.IsConIncreased = con > 0;
    return stats;
}

// ---- experience and levels ----

bool Hero::IncreaseCurrentXP(std::int64_t xp) {
    // At the top level new experience is dropped, not stored.
    if (CharLevel >= MaxLevel) return false;
    CurrentXP += xp;
    bool gained = false;
    // One gain can cross several levels. With thresholds of 100 and 250, a hero at 90 who earns
    // 200 reaches 290 and rises twice. InitHeroStats must run inside the loop, because it moves
    // the threshold on to the next level; without it the same threshold would be passed again and
    // again.
    while (CurrentXP >= NextLevelRequiredXP && CharLevel < MaxLevel) {
        IncreaseLevel();
        CharLevel = std::max(CharLevel, 1);
        InitialLevel = std::max(InitialLevel, 1);
        HeroStatsHelper::InitHeroStats(*this);
        gained = true;
    }
    // The last level has no next threshold (it reads 0): the surplus is cut to the level's own start, so
    // reaching the top never takes the hero's experience away.
    if (CurrentXP > NextLevelRequiredXP)
        CurrentXP = NextLevelRequiredXP > 0 ? NextLevelRequiredXP : std::max(StartLevelRequiredXP, std::int64_t{0});
    return gained;
}

// Neither checks MaxLevel nor updates the thresholds; IncreaseCurrentXP does both around the call.
void Hero::IncreaseLevel() {
    ++CharLevel;
    AvailableStatsPoints += StatsPointsPerLevel;
    AvailableSpellPoints += SpellPointsPerLevel;
    HPCurrent = GetMaxHealthPoints();
    MPCurrent = GetMaxMagicPoints();
}

float Hero::GetCurrentXpPct() const {
    // A threshold of 0 marks the last level, shown as complete. Otherwise the share is measured
    // from the level's own start: start 100, next 300 and current 150 give 25.
    if (NextLevelRequiredXP == 0) return 100;
    std::int64_t span = NextLevelRequiredXP - StartLevelRequiredXP;
    if (span <= 0) return 0;
    return static_cast<float>(CurrentXP - StartLevelRequiredXP) * 100.0f / static_cast<float>(span);
}

// ---- equipment ----

void Hero::EquipItem(const std::shared_ptr<GameCardEquipment>& equip, bool forceEquip) {
    if (!equip) return;
    if (!EquipmentSlots) EquipmentSlots = std::make_shared<CharEquipmentSlots>();
    // A slot emptied by UnequipItem still has its category but holds null, so it counts as free
    // here.
    if (EquipmentSlots->Get(equip->EquipmentCategory) && !forceEquip) return;
    EquipmentSlots->Set(equip->EquipmentCategory, equip);
    if (equip->IsTwoHanded) EquipmentSlots->Set(ZTConsts::EquipCategories::Shield, nullptr);
}

bool Hero::UnequipItem(const std::shared_ptr<GameCardEquipment>& equipment) {
    if (!equipment || !EquipmentSlots) return false;
    bool found = false;
    auto slot = EquipmentSlots->GetSlot(equipment, found);
    if (!found) return false;
    // The card is replaced by null and the category stays in the list.
    EquipmentSlots->Set(slot, nullptr);
    // Without this the hero would go on using a firearm slot that is now empty.
    if (slot == ZTConsts::EquipCategories::Firearm) IsUsingFirearm = false;
    return true;
}

bool Hero::ChangeWeapon() {
    // The flag is flipped first and taken back if no firearm is equipped. Switching from firearm
    // to melee therefore always succeeds.
    IsUsingFirearm = !IsUsingFirearm;
    if (IsUsingFirearm && !GetCurrentEquipment(ZTConsts::EquipCategories::Firearm)) {
        IsUsingFirearm = false;
        return false;
    }
    return true;
}

void Hero::RestoreEquipmentLink(const std::vector<std::shared_ptr<GameCardEquipment>>& slotEquipments) {
    if (!EquipmentSlots) return;
    try {
        // The loop variable is a reference, so assigning to it changes the slot itself. Type and
        // card id must both match, and the first match wins. Afterwards a change to the owned card
        // is also seen on the equipped one. A card without a match stays equipped and is only
        // logged.
        for (auto& equipped : EquipmentSlots->equips) {
            if (!equipped) continue;
            auto match = std::find_if(slotEquipments.begin(), slotEquipments.end(), [&](const auto& owned) {
                return owned && owned->EquipmentType == equipped->EquipmentType &&
                       owned->AssignedCardId == equipped->AssignedCardId;
            });
            if (match != slotEquipments.end())
                equipped = *match;
            else
                Debug::Log("WARNING: Hero equipped item not found in slot equipments: " +
                           std::string(EnumName(equipped->EquipmentType)));
        }
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error restoring equipment link:") + e.what());
    }
}

// ---- spells ----

int Hero::FirstFreeButton() const {
    // With buttons 1, 2 and 4 taken the result is 3; with all eight taken it is 0.
    for (int button = 1; button <= SpellButtons; ++button) {
        bool used = std::any_of(Spells.begin(), Spells.end(),
                                [&](const auto& spell) { return spell && spell->ButtonBinding == button; });
        if (!used) return button;
    }
    return 0;
}

void Hero::EquipSpell(const std::shared_ptr<GameCardSpell>& spell) {
    if (!spell) return;
    auto same = std::find_if(Spells.begin(), Spells.end(),
                             [&](const auto& known) { return known && known->SpellType == spell->SpellType; });
    if (same != Spells.end()) {
        *same = spell;
        return;
    }
    // The button is chosen before the spell joins the list, otherwise a binding it already carries
    // would count as taken. Passive spells get no button, and when none is free an active spell is
    // still learned with its binding unchanged.
    if (!spell->IsPassive) {
        int button = FirstFreeButton();
        if (button > 0) spell->ButtonBinding = button;
    }
    Spells.push_back(spell);
}

void Hero::ReplaceSpellBinding(const std::shared_ptr<GameCardSpell>& spell, int bindingNum) {
    auto known = spell ? std::find_if(Spells.begin(), Spells.end(),
                                      [&](const auto& s) { return s && s->SpellType == spell->SpellType; })
                       : Spells.end();
    if (known == Spells.end()) {
        Debug::LogError("Try to rebind a spell not equipped by the hero!");
        return;
    }
    // The argument may be another card object of the same type as the hero's own. The old binding
    // is read before either is written, as both may be the same object, and both get the new
    // number so they agree.
    auto mine = *known;
    int previous = mine->ButtonBinding;
    std::shared_ptr<GameCardSpell> sitting;
    // A binding of 0 or less takes the spell off its button and displaces nothing.
    if (bindingNum > 0) {
        for (const auto& other : Spells)
            if (other && other != mine && !other->IsPassive && other->ButtonBinding == bindingNum) {
                sitting = other;
                break;
            }
    }
    mine->ButtonBinding = bindingNum;
    spell->ButtonBinding = bindingNum;
    if (!sitting) return;
    // A plain swap: moving a spell from button 2 to 5 sends the spell on 5 to 2.
    if (previous > 0) {
        sitting->ButtonBinding = previous;
        return;
    }
    // The moved spell had no button to give: the displaced one takes the first free one, else keeps the
    // moved spell's old binding and so loses its button.
    sitting->ButtonBinding = 0;
    int free = FirstFreeButton();
    sitting->ButtonBinding = free > 0 ? free : previous;
}

void Hero::ReInitSpells() {
    for (const auto& spell : Spells)
        if (spell) spell->Init(true);
}

// ---- inventory ----

int Hero::GetCurrentInventorySize(ZTConsts::ItemCardTypes) const {
    // The item type makes no difference; all types share one capacity.
    return BaseInventorySize +
           SumOverEquipment([](const GameCardEquipment& card) { return card.Effects.IncreaseInventorySize; });
}

static int CarriedConsumables() { return ZTContext::Slot ? ZTContext::Slot->GetInGameInventoryQuantity() : 0; }

bool Hero::HasInventorySpace(ZTConsts::ItemCardTypes itemType) const {
    return CarriedConsumables() < GetCurrentInventorySize(itemType);
}

int Hero::GetInventorySpace(ZTConsts::ItemCardTypes itemType) const {
    // Removing a card that adds room can leave more carried than fits: 18 items in 15 places give
    // 0, not -3.
    return std::max(0, GetCurrentInventorySize(itemType) - CarriedConsumables());
}

// ---- stat formulas ----

int Hero::GetMaxHealthPoints() const {
    int h = GetCurrentStats().Con * 100 + SumOverEquipment(&GameCardEquipment::GetIncreaseLifeAmount);
    // Integer division rounds down to a multiple of 5, then 5 is added. Con 10 with 7 extra life
    // gives 1007, then 1005, then 1010.
    return h / 5 * 5 + 5;
}

int Hero::GetMaxMagicPoints() const {
    return GetCurrentStats().Int * 25 + SumOverEquipment(&GameCardEquipment::GetIncreaseMagicAmount);
}

float Hero::GetBaseWeaponDamageFactor() const {
    auto weapon = Weapon();
    // The order of the tests decides the attribute. Firearms and bare hands gain nothing, and the
    // magic test comes before the bow test, so a bow with magic damage scales with Int. At 20
    // points the factor is 1.1 for Int, 1.16 for Dex and 1.22 for Str.
    if (weapon->IsFirearm() || weapon->IsUnarmed) return 1;
    auto stats = GetCurrentStats();
    if (weapon->DamageType == ZTConsts::WeaponDamageTypes::Magic) return 1 + static_cast<float>(stats.Int) * 0.005f;
    if (weapon->IsBow()) return 1 + static_cast<float>(stats.Dex) * 0.008f;
    return 1 + static_cast<float>(stats.Str) * 0.011f;
}

int Hero::GetBaseArmor(ZTConsts::WeaponDamageTypes damageType) const {
    int armor = SumOverEquipment(&GameCardEquipment::GetArmor);
    auto stats = GetCurrentStats();
    // Ordinary armour counts against magic too. With armour 40, magic armour 10, Str 12 and Int
    // 15, magic meets 40 + 30 + 10 = 80 and other damage meets 52.
    if (damageType == ZTConsts::WeaponDamageTypes::Magic)
        return armor + 2 * stats.Int + SumOverEquipment(&GameCardEquipment::GetMagicArmor);
    return armor + stats.Str;
}

float Hero::GetDodgePct() const {
    // The cap keeps a share of attacks landing however much dodge the equipment adds up to.
    return static_cast<float>(std::clamp(SumOverEquipment(&GameCardEquipment::GetIncreaseDodgePct), 0, MaxDodgePct));
}

float Hero::GetBaseCriticalPct() const { return static_cast<float>(GetCurrentStats().Dex) * 0.08f; }

// A regeneration rate: the attribute's base rate, raised by the equipment's percentage and then by the
// active regeneration effects; never below 0.
float Hero::RegenPerSecond(float base, int equipmentPct, GameCardSpellTypes::EffectTypes effect) const {
    float r = base;
    // The equipment value is a percentage and the effect sum a fraction, and they compound: base
    // 10 with 20 percent gives 12, and an effect of 0.5 makes it 18. An effect sum of 0 or less is
    // ignored.
    r += r / 100 * static_cast<float>(equipmentPct);
    float e = SumActiveEffects(effect);
    if (e > 0) r += r * e;
    return std::max(0.0f, r);
}

float Hero::GetRegenHpPerSecond() const {
    // Con 10 gives a base of 10 health per second, and 3 remain even at Con 0.
    return RegenPerSecond(static_cast<float>(GetCurrentStats().Con) * 0.7f + 3,
                          SumOverEquipment(&GameCardEquipment::GetIncreaseLifeRegenPct),
                          EffectTypes::IncreaseLifeRegenFactor);
}

float Hero::GetRegenMpPerSecond() const {
    // Int 10 gives a base of 3 mana per second.
    return RegenPerSecond(static_cast<float>(GetCurrentStats().Int) * 0.15f + 1.5f,
                          SumOverEquipment(&GameCardEquipment::GetIncreaseManaRegenPct),
                          EffectTypes::IncreaseManaRegenFactor);
}

}  // namespace kvl
