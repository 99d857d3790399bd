/*
 * Gives each spell effect a GUID as identity and remembers when it last struck each character, so
 * that a repeat strike can be held back. The overloads without a time read the game clock once and
 * hand it to the timed ones, which do the work on the map.
 */
#include "rules/cards/GameCardSpellEffect.h"

#include "engine/runtime/Time.h"
#include "platform/libraries/Guid.h"

namespace kvl {

GameCardSpellEffect::GameCardSpellEffect() : EffectId(Guid::NewGuidText()) {}

void GameCardSpellEffect::Init() {}

bool GameCardSpellEffect::Equals(const GameCardSpellEffect* other) const {
    return other != nullptr && other->EffectId == EffectId;
}

void GameCardSpellEffect::AddHitTarget(const std::string& charId) { AddHitTarget(charId, Time::time()); }

void GameCardSpellEffect::AddHitTarget(const std::string& charId, float now) { HitTargets[charId] = {now}; }

bool GameCardSpellEffect::ContainsHitTargetId(const std::string& charId) const {
    return ContainsHitTargetId(charId, Time::time());
}

bool GameCardSpellEffect::ContainsHitTargetId(const std::string& charId, float now) const {
    auto hit = HitTargets.find(charId);
    if (hit == HitTargets.end()) return false;
    // Without a positive interval a recorded strike never lapses.
    if (ReApplyAfterTime <= 0) return true;
    // With an interval of 2, a strike at 10 still counts at 11.5 but no longer at 12.
    return now - hit->second.HitTime < ReApplyAfterTime;
}

bool GameCardSpellEffect::IsHitTargetExpired(const std::string& charId) const {
    return IsHitTargetExpired(charId, Time::time());
}

bool GameCardSpellEffect::IsHitTargetExpired(const std::string& charId, float now) const {
    auto hit = HitTargets.find(charId);
    if (hit == HitTargets.end()) return false;
    return now - hit->second.HitTime >= ReApplyAfterTime;
}

int GameCardSpellEffect::HitTargetsCount() const { return static_cast<int>(HitTargets.size()); }

}  // namespace kvl
