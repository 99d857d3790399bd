/*
 * Connects a character's scene component to its rules state in Char. The state queries and damage
 * go through that record, while heal and mana effects show a floating text and note a particle
 * name. Without a rules state the queries all answer false and damage does nothing.
 */
#include "characters/CharBaseController.h"
#include "core/RecentRecords.h"

#include "rules/LevelCharacter.h"
#include "scenes/audio/CharSounds.h"
#include "scenes/framework/GameUIHelper.h"

namespace kvl {

CharBaseController::CharBaseController() : sounds(std::make_shared<CharSounds>()) {}

bool CharBaseController::IsHero() const { return Char && Char->CharType() == ZTConsts::CharTypes::Hero; }

bool CharBaseController::IsAlly() const { return Char && Char->CharType() == ZTConsts::CharTypes::Ally; }

bool CharBaseController::IsEnemy() const { return Char && Char->CharType() == ZTConsts::CharTypes::Enemy; }

bool CharBaseController::IsPlaying() const { return Char && Char->IsPlaying(); }

bool CharBaseController::IsStunned() const { return Char && Char->IsStunned(); }

bool CharBaseController::RemoveHealthPoints(int amount, CharBaseController* attacker, bool isSpell, bool isVehicle) {
    if (!Char) return false;
    bool killed = Char->RemoveHealthPoints(amount);
    // Raised after the rules state has taken the damage, so listeners see the character as the hit
    // left it. The attacker may be null.
    if (killed) Died.Invoke(*this, attacker, isSpell, isVehicle);
    return killed;
}

void CharBaseController::CreateHealEffect(int amount, bool playParticles, bool isSpell) {
    auto type = isSpell ? GameUIHelper::HudEffectTextTypes::HealSpell : GameUIHelper::HudEffectTextTypes::Heal;
    GameUIHelper::CreateTextEffect(type, this, static_cast<float>(amount), "");
    // The text appears in either case; the flag governs only the particle.
    if (playParticles) KeepRecent(shownParticles_, "EffectHeal");
}

void CharBaseController::CreateManaEffect(int amount, bool playParticles) {
    GameUIHelper::CreateTextEffect(GameUIHelper::HudEffectTextTypes::RestoreMagic, this, static_cast<float>(amount),
                                   "");
    if (playParticles) KeepRecent(shownParticles_, "EffectMana");
}

}  // namespace kvl
