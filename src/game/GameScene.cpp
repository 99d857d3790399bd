#include "game/GameScene.h"
#include "core/RecentRecords.h"

#include <exception>
#include <memory>

#include "characters/CharBaseController.h"
#include "core/LogHelper.h"
#include "engine/math/Mathf.h"
#include "rules/CombatHandler.h"
#include "rules/LevelCharacter.h"

namespace kvl {

void GameScene::Awake() { Instance = this; }

void GameScene::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameScene::AddCharacter(CharBaseController& character) {
    if (character.scene_ == this) return;
    character.scene_ = this;
    // The handler holds the scene weakly: a character that outlives the scene reports to no one.
    character.Died += [scene = Ref<GameScene>(this)](CharBaseController& dead, CharBaseController* attacker,
                                                     bool isSpell, bool isVehicle) {
        if (scene && dead.scene_ == scene.get()) scene->NotifyCharacterDeath(&dead, attacker, isSpell, isVehicle);
    };
}

void GameScene::ReturnMeleeDamage(CharBaseController* target, CharBaseController* attacker, int damage) {
    try {
        if (!target || !target->Char) return;
        for (const auto& effect : target->Char->SpellEffects) {
            if (!effect || effect->EffectType != GameCardSpellTypes::EffectTypes::ReturnMeleeDamage) continue;
            int returned = Mathf::RoundToInt(effect->Value * static_cast<float>(damage));
            if (returned > 0 && attacker) CombatHandler::CharacterAttackedByFixedDamage(target, attacker, returned);
            return;
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error in ReturnMeleeDamage: ") + e.what());
    }
}

void GameScene::StunTarget(CharBaseController*, CharBaseController* target, float stunLength) {
    try {
        if (!target || !target->Char) return;
        auto stun = std::make_shared<GameCardSpellEffect>();
        stun->EffectType = GameCardSpellTypes::EffectTypes::Stun;
        stun->Length = GameCardSpellTypes::SpellLengths::OverTime;
        stun->LengthTime = stunLength;
        stun->TargetEffects.emplace_back("Stun", true, GameCardSpellTypes::ParticlePositions::TopOfHead, 1.0f, false);
        std::shared_ptr<GameCardSpellEffect> added;
        target->Char->AddSpellEffect(nullptr, stun, added);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error stunning target: ") + e.what());
    }
}

void GameScene::NotifyCharacterDeath(CharBaseController* character, CharBaseController* attacker, bool isSpell,
                                     bool isVehicle) {
    KeepRecent(deaths_, CharacterDeath{character, attacker, isSpell, isVehicle});
}

}  // namespace kvl
