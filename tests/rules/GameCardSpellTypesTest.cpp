#include <gtest/gtest.h>

#include "rules/cards/GameCardSpell.h"

namespace kvl {
namespace {

template <typename E>
void ExpectNumberedFromZero(std::size_t count) {
    ASSERT_EQ(EnumCount<E>(), count) << EnumTraits<E>::typeName;
    int expected = 0;
    for (const auto& entry : EnumEntries<E>()) {
        EXPECT_EQ(static_cast<int>(entry.value), expected++) << entry.name;
        EXPECT_EQ(EnumFromName<E>(entry.name), entry.value);
    }
}

// Guards the transcribed spell enumerations, which effects are saved with: every member, numbered in order,
// with a name that reads back.
TEST(GameCardSpellTypesTest, NameTablesAreCompleteAndNumberedInOrder) {
    ExpectNumberedFromZero<GameCardSpell::SpellTargets>(6);
    ExpectNumberedFromZero<GameCardSpell::SpellAreas>(4);
    ExpectNumberedFromZero<GameCardSpell::SpellLengths>(2);
    ExpectNumberedFromZero<GameCardSpell::EffectTriggers>(4);
    ExpectNumberedFromZero<GameCardSpell::EffectTypes>(20);
    ExpectNumberedFromZero<GameCardSpell::ParticlePositions>(6);
    ExpectNumberedFromZero<GameCardSpell::ProjectilePositions>(6);
    EXPECT_EQ(EnumName(GameCardSpell::EffectTypes::IncreaseDamageFactor), "IncreaseDamageFactor");
    EXPECT_EQ(static_cast<int>(GameCardSpell::EffectTypes::IncreaseDamageFactor), 7);
}

}  // namespace
}  // namespace kvl
