#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/consts/ZTConsts.h"
#include "core/saves/ObjectHelper.h"
#include "data/characters/Horse.h"
#include "data/characters/HorseStatsHelper.h"

namespace kvl {
namespace {

using T = ZTConsts::HorseTypes;

struct HorseRow {
    T type;
    float price, hp, speed, stamina;
    int texture;
    int derivedSpeed, derivedPrice, maxStamina, maxHp;
};

// Every type with its factors, coat and the values derived from them.
const HorseRow kHorses[] = {
    {T::Horse01, 1.0f, 0.75f, 0.75f, 0.75f, 7, 8, 1000, 75, 75},
    {T::Horse02, 2.0f, 1.5f, 0.8f, 0.8f, 8, 8, 2000, 80, 150},
    {T::Horse03, 3.0f, 2.25f, 0.85f, 0.85f, 9, 8, 3000, 85, 225},
    {T::Horse04, 4.0f, 3.0f, 0.9f, 0.9f, 10, 9, 4000, 90, 300},
    {T::Horse05, 5.0f, 3.75f, 0.95f, 0.95f, 1, 10, 5000, 95, 375},
    {T::Horse06, 6.0f, 4.5f, 1.0f, 1.0f, 2, 10, 6000, 100, 450},
    {T::Horse07, 7.0f, 5.25f, 1.05f, 1.05f, 3, 10, 7000, 105, 525},
    {T::Horse08, 8.0f, 6.0f, 1.1f, 1.1f, 4, 11, 8000, 110, 600},
    {T::Horse09, 9.0f, 6.75f, 1.15f, 1.15f, 5, 12, 9000, 115, 675},
    {T::Horse10, 10.0f, 7.5f, 1.2f, 1.2f, 6, 12, 10000, 120, 750},
    {T::Horse11, 11.0f, 8.25f, 1.25f, 1.25f, 11, 12, 11000, 125, 825},
    {T::Q_FAN_P06_Hero, 0.0f, 1.0f, 1.0f, 1.0f, 5, 10, 0, 100, 100},
    {T::Q_FAN_P06_Target, 0.0f, 1.0f, 1.0f, 1.0f, 1, 10, 0, 100, 100},
    {T::Q_WES_P01_Hero, 0.0f, 1.0f, 1.0f, 1.0f, 1, 10, 0, 100, 100},
    {T::Q_WES_P01_Target, 0.0f, 1.0f, 1.0f, 1.0f, 5, 10, 0, 100, 100},
};

// Guards against a mistyped factor or coat, against derived values rounded half away from zero (Horse03
// and Horse11 would then be faster than their neighbours) and against a type missing from the catalogue.
TEST(HorseStatsHelperTest, EveryTypeGetsItsRowAndDerivedValues) {
    ASSERT_EQ(std::size(kHorses), EnumCount<T>());
    for (const auto& row : kHorses) {
        SCOPED_TRACE(EnumName(row.type));
        const Horse horse(row.type);
        EXPECT_EQ(horse.HorseType, row.type);
        EXPECT_FLOAT_EQ(horse.PriceFactor, row.price);
        EXPECT_FLOAT_EQ(horse.HpFactor, row.hp);
        EXPECT_FLOAT_EQ(horse.SpeedFactor, row.speed);
        EXPECT_FLOAT_EQ(horse.StaminaFactor, row.stamina);
        EXPECT_EQ(horse.TextureNumber, row.texture);
        EXPECT_EQ(horse.Speed, row.derivedSpeed);
        EXPECT_EQ(horse.Price, row.derivedPrice);
        EXPECT_EQ(horse.MaxStamina, row.maxStamina);
        EXPECT_EQ(horse.MaxHp, row.maxHp);
        EXPECT_EQ(horse.CurrentHp, row.maxHp);
        EXPECT_EQ(horse.CurrentStamina, row.maxStamina);
    }
}

// Guards against the list skipping, repeating or reordering types, or handing out records not filled.
TEST(HorseStatsHelperTest, HorsesListHoldsOneFilledRecordPerTypeInOrder) {
    const auto horses = HorseStatsHelper::GetHorsesList();
    ASSERT_EQ(horses.size(), std::size(kHorses));
    for (std::size_t i = 0; i < horses.size(); ++i) {
        EXPECT_EQ(horses[i]->HorseType, kHorses[i].type);
        EXPECT_EQ(horses[i]->MaxHp, kHorses[i].maxHp);
        EXPECT_EQ(horses[i]->CurrentHp, kHorses[i].maxHp);
    }
    EXPECT_NE(horses[0], horses[1]);
}

// Guards against an unknown type being reset to zero factors, or its values not being derived from the
// factors it already holds.
TEST(HorseStatsHelperTest, UnknownTypeKeepsItsFactorsAndDerivesFromThem) {
    Horse fresh;
    fresh.HorseType = static_cast<T>(15);
    HorseStatsHelper::InitHorseStats(fresh);
    EXPECT_EQ(fresh.Speed + fresh.Price + fresh.MaxStamina + fresh.MaxHp + fresh.TextureNumber, 0);

    Horse horse(T::Horse05);
    horse.HorseType = static_cast<T>(-1);
    horse.SpeedFactor = 1.25f;  // 12.5, a tie, goes to the even 12
    horse.PriceFactor = 0.5f;
    HorseStatsHelper::InitHorseStats(horse);
    EXPECT_FLOAT_EQ(horse.HpFactor, 3.75f);
    EXPECT_EQ(horse.TextureNumber, 1);
    EXPECT_EQ(horse.Speed, 12);
    EXPECT_EQ(horse.Price, 500);
    EXPECT_EQ(horse.MaxHp, 375);
    EXPECT_EQ(horse.MaxStamina, 95);
}

// Guards against the new-game reset touching the factors, or InitStats not refilling the current values.
TEST(HorseStatsHelperTest, ResetsRestoreCurrentValuesOnly) {
    Horse horse(T::Horse08);
    horse.CurrentHp = 3;
    horse.CurrentStamina = 4;
    horse.SpeedFactor = 2.0f;
    horse.InitForNewGame();
    EXPECT_EQ(horse.CurrentHp, 600);
    EXPECT_EQ(horse.CurrentStamina, 110);
    EXPECT_FLOAT_EQ(horse.SpeedFactor, 2.0f);
    EXPECT_EQ(horse.Speed, 11);

    horse.CurrentHp = 3;
    horse.InitStats();
    EXPECT_FLOAT_EQ(horse.SpeedFactor, 1.1f);
    EXPECT_EQ(horse.CurrentHp, 600);
}

// Guards against a catalogue value leaking into the JSON, or a saved member being lost on the way back.
TEST(HorseStatsHelperTest, JsonKeepsTypeAndCurrentValuesOnly) {
    auto horse = std::make_shared<Horse>(T::Horse03);
    horse->CurrentHp = 120;
    horse->CurrentStamina = 40;
    const std::string text = ObjectHelper<Horse>::JSonSerialize(horse);
    EXPECT_EQ(json::Json::parse(text), json::Json::parse(R"({"t":"Horse03","h":120,"s":40})"));

    const auto loaded = ObjectHelper<Horse>::JSonDeserialize(text);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->HorseType, T::Horse03);
    EXPECT_EQ(loaded->CurrentHp, 120);
    EXPECT_EQ(loaded->CurrentStamina, 40);
    EXPECT_EQ(loaded->MaxHp, 0);
    HorseStatsHelper::InitHorseStats(*loaded);
    EXPECT_EQ(loaded->MaxHp, 225);
    EXPECT_EQ(loaded->Speed, 8);
    EXPECT_EQ(loaded->CurrentHp, 120);
}

}  // namespace
}  // namespace kvl
