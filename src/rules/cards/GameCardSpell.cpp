/*
 * Builds spell cards from the catalogue and answers questions about their effects and weapon
 * requirements. The constructors with a type funnel into one that stores type, level and casting
 * chances, then runs InitStatsAndEffect; Init runs the same rebuild again on an existing card. The
 * effect queries read the Effects list left by that rebuild, skip null entries and give a neutral
 * answer when nothing matches.
 */
#include "rules/cards/GameCardSpell.h"

#include <initializer_list>
#include <utility>

#include "core/consts/ZTConstsContent.h"
#include "core/saves/JsonCodec.h"
#include "data/cards/GameCardSpellHelper.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

KVL2_REGISTER_RECORD(GameCardSpell, GameCard);

GameCardSpell::GameCardSpell(ZTConsts::SpellCardTypes type, int level) : GameCardSpell(type, level, true, nullptr) {}

GameCardSpell::GameCardSpell(ZTConsts::SpellCardTypes type, int level, bool loadNextSpellDesc)
    : GameCardSpell(type, level, loadNextSpellDesc, nullptr) {}

GameCardSpell::GameCardSpell(ZTConsts::SpellCardTypes type, int level,
                             std::shared_ptr<::kvl::EnemySpellStats> enemyStats)
    : GameCardSpell(type, level, true, std::move(enemyStats)) {}

GameCardSpell::GameCardSpell(ZTConsts::SpellCardTypes type, int level, bool loadNextSpellDesc,
                             std::shared_ptr<::kvl::EnemySpellStats> enemyStats)
    : SpellType(type), SpellLevel(level), EnemySpellStats(std::move(enemyStats)) {
    // The catalogue gets only the card itself, so type, level and casting chances have to be
    // stored before this call.
    InitStatsAndEffect(loadNextSpellDesc);
}

void GameCardSpell::Init(bool loadNextSpellDesc) { InitStatsAndEffect(loadNextSpellDesc); }

void GameCardSpell::InitStatsAndEffect(bool loadNextSpellDesc) {
    IncreaseEveryCharLevels = 1;
    // Init can run repeatedly on one card, so both lists are emptied before the catalogue fills it
    // again.
    Effects.clear();
    CasterEffects.clear();
    ProjectileStats = ::kvl::ProjectileStats();
    MinHeroLevel = 0;
    SetGoldCost(0);
    SetKelvarsCost(0);
    SetGemsCost(0);
    MagicCost = 0;
    GameCardSpellHelper::InitSpell(*this);
    // Runs after InitSpell, so the card handed over for its texts already went through the
    // catalogue at its level.
    GameCardSpellHelper::InitSpellNameAndDescription(*this, "", loadNextSpellDesc);
}

void GameCardSpell::InitForNewGame() {
    IsToggleActive = false;
    CurrentCooldown = 0;
    DisplayCooldownTime = 0;
}

std::string GameCardSpell::GetImageFileNameNoPath() const { return EnumName(SpellType); }

bool GameCardSpell::Equals(const GameCard* other) const {
    // The cast gives null both for a null pointer and for another kind of card, so either compares
    // as unequal.
    const auto* spell = dynamic_cast<const GameCardSpell*>(other);
    return spell != nullptr && spell->SpellType == SpellType;
}

std::shared_ptr<GameCardSpell> GameCardSpell::CloneForCasting() const {
    // Goes through the constructor, so cooldown, toggle and button start at their defaults instead
    // of being copied. The casting chances are shared with this card, not duplicated: a change
    // made through one card shows in the other.
    return std::make_shared<GameCardSpell>(SpellType, SpellLevel, true, EnemySpellStats);
}

// A spell without effects (a damaged or hand-made card) has no main one, rather than a read past its list.
std::shared_ptr<GameCardSpellEffect> GameCardSpell::MainEffect() const {
    return Effects.empty() ? nullptr : Effects.front();
}

std::shared_ptr<GameCardSpellEffect> GameCardSpell::MainHitEffect() const {
    for (const auto& effect : Effects) {
        if (effect && effect->EffectTrigger == EffectTriggers::OnHitTarget) return effect;
    }
    return nullptr;
}

bool GameCardSpell::WakeUpTargets() const {
    return std::any_of(Effects.begin(), Effects.end(), [](const auto& e) { return e && e->WakeUpTargets; });
}

float GameCardSpell::GetIncreaseDefenseFactor() const {
    // Factors add up rather than multiply: effects of 0.25 and 0.5 give 0.75. Without such an
    // effect the sum is 0.
    float sum = 0;
    for (const auto& effect : Effects) {
        if (effect && effect->EffectType == EffectTypes::IncreaseDefenseFactor) sum += effect->Value;
    }
    return sum;
}

std::string GameCardSpell::GetRequiredWeaponCategoriesDesc() const {
    using Sub = ZTConsts::EquipSubCategories;
    // Each kind of weapon is named once, by its representative, however many of its variants are listed.
    struct Group {
        Sub name;
        std::initializer_list<Sub> members;
    };
    // The order of this table, not that of RequiredWeaponCategories, decides the order of the
    // names. A card requiring Bow, Sword2H and Sword1H gives the name of Sword1H once, then that
    // of Bow. A required kind found in no group adds nothing to the text.
    static const Group groups[] = {
        {Sub::Axe1H, {Sub::Axe1H, Sub::Axe2H}},
        {Sub::Mace1H, {Sub::Mace1H, Sub::Mace2H}},
        {Sub::Sword1H, {Sub::Sword1H, Sub::Sword2H}},
        {Sub::Staff1H, {Sub::Staff1H, Sub::Staff2H}},
        {Sub::Bow, {Sub::Bow}},
        {Sub::Pistol, {Sub::Pistol, Sub::Revolver}},
        {Sub::Rifle, {Sub::Rifle, Sub::Shotgun, Sub::Sniper, Sub::Smg}},
        {Sub::Rocket, {Sub::Rocket}},
        {Sub::Machinegun, {Sub::Machinegun}},
    };
    const auto& kinds = RequiredWeaponCategories;
    std::string text;
    for (const Group& group : groups) {
        const bool listed = std::any_of(group.members.begin(), group.members.end(), [&kinds](Sub sub) {
            return std::find(kinds.begin(), kinds.end(), sub) != kinds.end();
        });
        if (listed) text += CardsHelper::GetEquipmentSubCategoryName(group.name) + ", ";
    }
    // Cuts the last ", ". The check matters because size() is unsigned: on an empty text the
    // subtraction would wrap to a huge length.
    if (!text.empty()) text.resize(text.size() - 2);
    return text;
}

}  // namespace kvl
