/*
 * Checks which affix types a kind of equipment may carry and whether one more affix may join a
 * card. Both tests walk a table of cases, build a bare card with CardOfKind and put the question
 * to GameCardEquipmentHelper. The type list depends on category and sub-category together, while
 * the verdict also depends on the affixes already on the card and on their order. No random draw
 * is made, so each row stands alone and rows can be added in any place.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/AffixTestSupport.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {
namespace {

using T = ZTConsts::EquipmentAffixesTypes;
using Cat = ZTConsts::EquipCategories;
using Sub = ZTConsts::EquipSubCategories;
using testing::CardOfKind;

struct KindCase {
    Cat category;
    Sub sub;
    std::size_t count;
};

// Guards against a kind that carries the wrong number of affix types, or types that are never meant to roll.
TEST(AffixCompatibilityTest, AffixTypesByKind) {
    // A count of 0 means the pair has no list at all: a belt, a body piece without a sub-category,
    // a head piece with a weapon's sub-category, or the category value 42. Magic is accepted for
    // body, head and back but gives nothing for gloves, shoulders and boots.
    const KindCase cases[] = {
        {Cat::Weapon, Sub::Axe1H, 19},   {Cat::Weapon, Sub::Sword2H, 19},   {Cat::Weapon, Sub::Staff1H, 19},
        {Cat::Weapon, Sub::Bow, 18},     {Cat::Weapon, Sub::Spear2H, 17},   {Cat::Weapon, Sub::Unarmed, 17},
        {Cat::Weapon, Sub::None, 17},    {Cat::Firearm, Sub::Pistol, 15},   {Cat::Shield, Sub::Shield, 7},
        {Cat::Body, Sub::Magic, 13},     {Cat::Lower, Sub::Heavy, 13},      {Cat::Gloves, Sub::Light, 13},
        {Cat::Head, Sub::Magic, 12},     {Cat::Shoulders, Sub::Heavy, 12},  {Cat::Boots, Sub::Light, 9},
        {Cat::Back, Sub::Magic, 12},     {Cat::Accessories, Sub::None, 18}, {Cat::Belt, Sub::None, 0},
        {Cat::Body, Sub::None, 0},       {Cat::Head, Sub::Sword1H, 0},      {Cat::Gloves, Sub::Magic, 0},
        {Cat::Shoulders, Sub::Magic, 0}, {Cat::Boots, Sub::Magic, 0},       {static_cast<Cat>(42), Sub::None, 0},
    };
    for (const KindCase& c : cases) {
        // The enums are printed as numbers, which also works for a category value such as 42.
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.category) << "/" << static_cast<int>(c.sub));
        const auto types = GameCardEquipmentHelper::GetAffixTypesByEquipment(CardOfKind(c.category, c.sub));
        EXPECT_EQ(types.size(), c.count);
        for (T never : {T::none, T::redpoisonlength, T::durability_pct, T::indistruct})
            EXPECT_EQ(std::count(types.begin(), types.end(), never), 0);
    }
    // The order is the roll's candidate order.
    EXPECT_EQ(
        GameCardEquipmentHelper::GetAffixTypesByEquipment(CardOfKind(Cat::Weapon, Sub::Staff2H)),
        (std::vector<T>{T::dmg_pct, T::crit_pct, T::dmgV_pct, T::atkspeed_pct, T::firedmgV_pct, T::lightdmgV_pct,
                        T::icedmgV_pct, T::poisondmgV_pct, T::manaV, T::lifeV, T::strengthV, T::dexV, T::intV, T::conV,
                        T::redmagic_cooldown_pct, T::liferegen_pct, T::manaregen_pct, T::lifeleech, T::manaleech}));
}

// At most one of the three reason flags is true in a row, and compatible is true exactly when all
// three are false.
struct CompatCase {
    const char* what;
    Cat category;
    Sub sub;
    // Order matters here, since the first carried affix that conflicts decides which flag is set.
    std::vector<T> carried;
    T added;
    bool compatible, incompatibleType, sameGroup, sameAffix;
};

// Guards against the order of the tests (kind, then per affix type before group) and flags left set.
TEST(AffixCompatibilityTest, CompatibilityVerdicts) {
    // With dmgV_pct then dmg_pct carried, adding dmg_pct stops at dmgV_pct: another type, but the
    // same group, so sameGroup is set and the equal type behind it is never reported. With dmg_pct
    // alone the type test comes first and sameAffix is set. Crit onto boots reports only the kind,
    // although the card already carries crit.
    const CompatCase cases[] = {
        {"leech onto leech", Cat::Weapon, Sub::Sword1H, {T::lifeleech}, T::manaleech, false, false, true, false},
        {"crit onto boots", Cat::Boots, Sub::Heavy, {T::crit_pct}, T::crit_pct, false, true, false, false},
        {"life onto life", Cat::Shield, Sub::Shield, {T::lifeV}, T::lifeV, false, false, false, true},
        {"anything onto a belt", Cat::Belt, Sub::None, {}, T::lifeV, false, true, false, false},
        {"strength onto a ring", Cat::Accessories, Sub::None, {}, T::strengthV, true, false, false, false},
        {"same type found first", Cat::Weapon, Sub::Sword1H, {T::dmg_pct}, T::dmg_pct, false, false, false, true},
        {"group met before type",
         Cat::Weapon,
         Sub::Sword1H,
         {T::dmgV_pct, T::dmg_pct},
         T::dmg_pct,
         false,
         false,
         true,
         false},
        {"fire beside ice",
         Cat::Weapon,
         Sub::Bow,
         {T::lifeV, T::icedmgV_pct},
         T::firedmgV_pct,
         false,
         false,
         true,
         false},
        {"ungrouped beside others",
         Cat::Weapon,
         Sub::Bow,
         {T::lifeV, T::icedmgV_pct},
         T::stun_pct,
         true,
         false,
         false,
         false},
        {"slots are not looked at",
         Cat::Head,
         Sub::Light,
         {T::lifeV, T::manaV, T::dexV},
         T::gold_pct,
         true,
         false,
         false,
         false},
    };
    for (const CompatCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameCardEquipment card = CardOfKind(c.category, c.sub);
        // There are exactly as many slots as carried affixes, so the card is full and a compatible
        // verdict shows that free slots play no part.
        card.SuffixesSlots = static_cast<int>(c.carried.size());
        for (T type : c.carried) {
            auto affix = std::make_shared<EquipmentAffix>();
            affix->Type = type;
            card.Suffixes.push_back(affix);
        }
        EquipmentAffix added;
        added.Type = c.added;
        // The flags start as true so that one the call leaves unwritten fails the row; each row
        // expects at least two of them to be false.
        bool incompatibleType = true, sameGroup = true, sameAffix = true;
        EXPECT_EQ(GameCardEquipmentHelper::IsAffixCompatible(card, added, incompatibleType, sameGroup, sameAffix),
                  c.compatible);
        EXPECT_EQ(incompatibleType, c.incompatibleType);
        EXPECT_EQ(sameGroup, c.sameGroup);
        EXPECT_EQ(sameAffix, c.sameAffix);
    }
}

}  // namespace
}  // namespace kvl
