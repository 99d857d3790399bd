#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/GameRandom.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/CharStats.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/quests/CompletedQuestStatus.h"
#include "support/StateGuard.h"

namespace kvl::testing {

// A game with a hero of a chosen level and attributes, a list of owned cards and the eras a test opens; the
// guard puts the context and the catalogue's readers back to "no game" afterwards.
class CatalogueGameTest : public StateGuardTest {
protected:
    CatalogueGameTest() {
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
        hero_ = std::make_shared<Hero>(true);
        hero_->CharLevel = 1;
        hero_->Stats = std::make_shared<CharStats>();
        ZTContext::Slot->Hero = hero_;
    }

    /// The slot's hero at that level; nothing takes the hero away (no game loaded).
    void SetHeroLevel(std::optional<int> level) {
        if (level) hero_->CharLevel = *level;
        ZTContext::Slot->Hero = level ? hero_ : nullptr;
    }
    void SetHeroStats(int str, int dex, int intel, int con) {
        hero_->Stats->UserStr = str - CharStats::BaseStr;
        hero_->Stats->UserDex = dex - CharStats::BaseDex;
        hero_->Stats->UserInt = intel - CharStats::BaseInt;
        hero_->Stats->UserCon = con - CharStats::BaseCon;
    }
    void SetOwned(std::vector<std::shared_ptr<GameCardEquipment>> owned) {
        ZTContext::Slot->Equipments = std::move(owned);
    }
    /// Every quest of the catalogue completed: an era opens once one of its quests is.
    void OpenAllEras() {
        for (std::string_view id : ZTConsts::Quests::All) {
            auto completed = std::make_shared<CompletedQuestStatus>();
            completed->QuestId = std::string(id);
            ZTContext::Slot->CompletedQuests.push_back(completed);
        }
    }

    std::shared_ptr<Hero> hero_;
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
