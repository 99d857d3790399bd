#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameRandom.h"
#include "core/ZTGameContext.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/CharStats.h"
#include "rules/GameCardEquipment.h"

namespace kvl::testing {

// A game with a hero of a chosen level and attributes, a list of owned cards and the eras a test opens; the
// catalogue's readers are put back to "no game" afterwards.
class CatalogueGameTest : public ::testing::Test {
protected:
    CatalogueGameTest() {
        auto& state = GameCardEquipmentHelper::GameState;
        state.HeroLevel = [this]() -> std::optional<int> { return heroLevel_; };
        state.HeroStats = [this] { return heroStats_; };
        state.OwnedEquipments = [this] { return owned_; };
    }
    ~CatalogueGameTest() override { GameCardEquipmentHelper::GameState = {}; }

    void SetHeroLevel(std::optional<int> level) { heroLevel_ = level; }
    void SetHeroStats(int str, int dex, int intel, int con) {
        heroStats_ = std::make_shared<CharStats>();
        heroStats_->UserStr = str - CharStats::BaseStr;
        heroStats_->UserDex = dex - CharStats::BaseDex;
        heroStats_->UserInt = intel - CharStats::BaseInt;
        heroStats_->UserCon = con - CharStats::BaseCon;
    }
    void OpenAllEras() {
        GameCardEquipmentHelper::GameState.IsEnvironmentEnabled = [](ZTConsts::Environments) { return true; };
    }

    std::optional<int> heroLevel_ = 1;
    std::shared_ptr<CharStats> heroStats_ = std::make_shared<CharStats>();
    std::vector<std::shared_ptr<GameCardEquipment>> owned_;
};

// The first seed from 1 on whose generator passes the test, which replays the draws a rule is meant to make;
// lets a test put a chosen outcome in front of the rule without a generator of its own.
inline std::optional<std::uint64_t> FindSeed(const std::function<bool(GameRandom&)>& drawsMatch,
                                             std::uint64_t limit = 200000) {
    for (std::uint64_t seed = 1; seed <= limit; ++seed) {
        GameRandom probe(seed);
        if (drawsMatch(probe)) return seed;
    }
    return std::nullopt;
}

// A card of a kind, with no catalogue values but the ones the affix rules read.
inline GameCardEquipment CardOfKind(ZTConsts::EquipCategories category, ZTConsts::EquipSubCategories sub,
                                    int damage = 0, int armor = 0) {
    GameCardEquipment card;
    card.EquipmentCategory = category;
    card.EquipmentSubCategory = sub;
    card.Effects.Damage = damage;
    card.Effects.Armor = armor;
    return card;
}

}  // namespace kvl::testing
