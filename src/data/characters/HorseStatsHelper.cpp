/*
 * Holds the horse catalogue as a switch from type to five numbers, and turns four of them into
 * whole-number statistics by multiplying each with its base constant. The Horse constructor comes
 * here through InitStats, so building the full list runs the switch once for each entry. Current
 * health and stamina are left alone here; Horse sets them afterwards from the new maxima.
 */
#include "data/characters/HorseStatsHelper.h"

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/characters/Horse.h"
#include "engine/math/Mathf.h"

namespace kvl {

namespace {

using T = ZTConsts::HorseTypes;
using H = ZTConsts::HorseParams;

// Writes the inputs only. The derived values stay stale until the end of InitHorseStats, which
// recomputes them after the switch.
void Row(Horse& h, float price, float hp, float speed, float stamina, int texture) {
    h.PriceFactor = price;
    h.HpFactor = hp;
    h.SpeedFactor = speed;
    h.StaminaFactor = stamina;
    h.TextureNumber = texture;
}

// Single-precision product, halves to even: a speed factor of 0.85 gives 8, the same as 0.75 and 0.8.
int Derive(float factor, int base) { return Mathf::RoundToInt(factor * static_cast<float>(base)); }

}  // namespace

void HorseStatsHelper::InitHorseStats(Horse& horse) {
    // Ranked horses n = 0 to 10: price n + 1, health 0.75 (n + 1), speed and stamina 0.75 + 0.05 n.
    switch (horse.HorseType) {
        case T::Horse01:
            // The coat number does not follow the rank: Horse01 to Horse04 use 7 to 10, Horse05 to
            // Horse10 use 1 to 6, and Horse11 uses 11.
            Row(horse, 1.0f, 0.75f, 0.75f, 0.75f, 7);
            break;
        case T::Horse02:
            Row(horse, 2.0f, 1.5f, 0.8f, 0.8f, 8);
            break;
        case T::Horse03:
            Row(horse, 3.0f, 2.25f, 0.85f, 0.85f, 9);
            break;
        case T::Horse04:
            Row(horse, 4.0f, 3.0f, 0.9f, 0.9f, 10);
            break;
        case T::Horse05:
            Row(horse, 5.0f, 3.75f, 0.95f, 0.95f, 1);
            break;
        case T::Horse06:
            Row(horse, 6.0f, 4.5f, 1.0f, 1.0f, 2);
            break;
        case T::Horse07:
            Row(horse, 7.0f, 5.25f, 1.05f, 1.05f, 3);
            break;
        case T::Horse08:
            Row(horse, 8.0f, 6.0f, 1.1f, 1.1f, 4);
            break;
        case T::Horse09:
            Row(horse, 9.0f, 6.75f, 1.15f, 1.15f, 5);
            break;
        case T::Horse10:
            Row(horse, 10.0f, 7.5f, 1.2f, 1.2f, 6);
            break;
        case T::Horse11:
            Row(horse, 11.0f, 8.25f, 1.25f, 1.25f, 11);
            break;
        // The quest horses are not for sale.
        case T::Q_FAN_P06_Hero:
            // A price factor of 0 makes the derived price 0. The hero's horse and the target's
            // horse of one quest have different coats, 5 and 1 here and the reverse in the other
            // quest.
            Row(horse, 0.0f, 1.0f, 1.0f, 1.0f, 5);
            break;
        case T::Q_FAN_P06_Target:
            Row(horse, 0.0f, 1.0f, 1.0f, 1.0f, 1);
            break;
        case T::Q_WES_P01_Hero:
            Row(horse, 0.0f, 1.0f, 1.0f, 1.0f, 1);
            break;
        case T::Q_WES_P01_Target:
            Row(horse, 0.0f, 1.0f, 1.0f, 1.0f, 5);
            break;
        default:
            break;  // an unknown type keeps its factors and derives from them
    }
    // These run after the switch for each type, so a new case only has to supply its row.
    horse.Speed = Derive(horse.SpeedFactor, H::BaseSpeed);
    horse.Price = Derive(horse.PriceFactor, H::BasePrice);
    horse.MaxStamina = Derive(horse.StaminaFactor, H::BaseStamina);
    horse.MaxHp = Derive(horse.HpFactor, H::BaseHealthPoints);
}

std::vector<std::shared_ptr<Horse>> HorseStatsHelper::GetHorsesList() {
    std::vector<std::shared_ptr<Horse>> horses;
    // Nothing is filtered out: quest types that the enum lists are returned too, with price 0.
    for (const auto& entry : EnumEntries<T>()) horses.push_back(std::make_shared<Horse>(entry.value));
    return horses;
}

}  // namespace kvl
