#pragma once

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"

namespace kvl {

// One horse of a horse chase: its catalogue factors and coat, and the speed, price, stamina and health that
// follow from them, with its current health and stamina.
class Horse {
public:
    ZTConsts::HorseTypes HorseType{};
    float PriceFactor = 0.0f;    // thousands
    float HpFactor = 0.0f;       // hundreds
    float SpeedFactor = 0.0f;    // tens
    float StaminaFactor = 0.0f;  // hundreds
    int TextureNumber = 0;       // coat "Horse/Textures/Horse_" + two digits
    int Price = 0;
    int Speed = 0;
    int MaxStamina = 0;
    int MaxHp = 0;
    int CurrentHp = 0;
    int CurrentStamina = 0;

    /// A record with every value 0 (type Horse01, nothing filled).
    Horse() = default;
    /// A record of the type, filled from the catalogue, rested and at full health.
    explicit Horse(ZTConsts::HorseTypes type);

    /// Refills the catalogue values, then rests the horse and restores its health.
    void InitStats();
    /// Restores full health and stamina.
    void InitForNewGame();

    KVL2_JSON_RECORD(Horse, KVL2_KEY(HorseType, "t"), KVL2_IGNORE(PriceFactor), KVL2_IGNORE(HpFactor),
                     KVL2_IGNORE(SpeedFactor), KVL2_IGNORE(StaminaFactor), KVL2_IGNORE(TextureNumber),
                     KVL2_IGNORE(Price), KVL2_IGNORE(Speed), KVL2_IGNORE(MaxStamina), KVL2_IGNORE(MaxHp),
                     KVL2_KEY(CurrentHp, "h"), KVL2_KEY(CurrentStamina, "s"))
};

}  // namespace kvl
