/*
 * Fills a horse from the catalogue first, because current health and stamina are copied from the
 * maxima derived there.
 */
#include "data/characters/Horse.h"

#include "data/characters/HorseStatsHelper.h"

namespace kvl {

Horse::Horse(ZTConsts::HorseTypes type) : HorseType(type) { InitStats(); }

void Horse::InitStats() {
    HorseStatsHelper::InitHorseStats(*this);
    InitForNewGame();
}

void Horse::InitForNewGame() {
    CurrentHp = MaxHp;
    CurrentStamina = MaxStamina;
}

}  // namespace kvl
