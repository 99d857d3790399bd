#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "camera/controller/KVCameraController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "engine/EngineTestSupport.h"
#include "engine/extras/camerashake/CameraShaker.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "hud/alerts/DamageHudCanvas.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/Enemy.h"
#include "scenes/framework/GameUIHelper.h"
#include "support/StateGuard.h"
#include "world/level/PoolManager.h"

namespace kvl::testing {

// A character whose combat figures a test sets directly: maximum health, weapon damage, armour, dodge and
// critical chances, and the kind it counts as.
class FightChar : public Enemy {
public:
    ZTConsts::CharTypes kind = ZTConsts::CharTypes::Enemy;
    float dodgePct = 0;
    float critPct = 0;

    ZTConsts::CharTypes CharType() const override { return kind; }
    float GetDodgePct() const override { return dodgePct; }
    float GetBaseCriticalPct() const override { return critPct; }

    /// A weapon of exactly this damage per hit, with no affixes yet.
    std::shared_ptr<GameCardEquipment> Arm(int damage) {
        auto sword = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::FantasySword1H, 1, 1,
                                                         ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
        sword->Suffixes.clear();
        sword->Effects.Damage = damage;
        sword->DamageType = ZTConsts::WeaponDamageTypes::CutBlunt;
        sword->Effects.CameraShakeStrength = ZTConsts::CameraShakeStrength::W2;
        sword->Effects.SkipCameraShakeOnHit = false;
        EquipmentSlots->Set(ZTConsts::EquipCategories::Weapon, sword);
        return sword;
    }
    /// Adds an affix of the type and value to the weapon.
    void AddWeaponAffix(ZTConsts::EquipmentAffixesTypes type, int value, float length = 0) {
        auto affix = std::make_shared<EquipmentAffix>();
        affix->Type = type;
        affix->Value = value;
        affix->EffectLength = length;
        Weapon()->Suffixes.push_back(affix);
    }
    /// A shield that blocks with the chance.
    void Shield(int blockPct) {
        auto shield = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::FantasySword1H, 1, 1,
                                                          ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
        shield->Suffixes.clear();
        shield->Effects = {};
        shield->Effects.BlockPct = blockPct;
        EquipmentSlots->Set(ZTConsts::EquipCategories::Shield, shield);
    }
    /// An active effect of the type and value.
    std::shared_ptr<GameCardSpellEffect> AddEffect(GameCardSpellTypes::EffectTypes type, float value) {
        auto effect = std::make_shared<GameCardSpellEffect>();
        effect->EffectType = type;
        effect->Value = value;
        SpellEffects.push_back(effect);
        return effect;
    }
};

// A game scene that also keeps the enemy deaths its routing handled, with their attackers; the references read
// as null once their characters are destroyed.
class ArenaScene : public GameScene {
public:
    struct RoutedKill {
        Ref<CharBaseController> enemy, attacker;
    };
    std::vector<RoutedKill> kills;
    void EnemyKilled(EnemyController& enemy, CharBaseController* attacker, bool isSpell, bool isVehicle) override {
        kills.push_back({&enemy, attacker});
        GameScene::EnemyKilled(enemy, attacker, isSpell, isVehicle);
    }
};

// A headless game scene with its camera, pool and damage HUD, a seeded engine and a fresh rules generator,
// and helpers to place fighters in it. The scene, its singleton and the texts shown go with the engine.
class ArenaTest : public EngineTest {
protected:
    ArenaTest() {
        // The scene wakes once its camera and damage HUD are in place, so that it takes them over.
        GameObject& root = GameObject::Create("GameScene");
        root.SetActive(false);
        GameObject& rig = root.AddChild("CAMERA");
        rig.AddComponent<Camera>();
        camera = &rig.AddComponent<KVCameraController>();
        pool = &root.AddChild("Pool").AddComponent<PoolManager>();
        GameObject* hudTemplate = Resources::Load("GameScene/UI/Canvas_DamageHUD");
        if (hudTemplate) hud = Instantiate(*hudTemplate, &root.transform()).GetComponent<DamageHudCanvas>();
        arena = &root.AddComponent<ArenaScene>();
        scene = arena;
        root.SetActive(true);
        scene->gameCamera = camera;
        scene->Pool = pool;
        scene->damageHudCanvas = hud;
        ZTGameContext::Seed(77);
    }

    template <typename Controller>
    Controller& Spawn(const std::string& name, Vector3 position, int maxHealth, ZTConsts::CharTypes kind) {
        auto& controller = GameObject::Create(name).AddComponent<Controller>();
        controller.transform().set_position(position);
        auto character = std::make_shared<FightChar>();
        character->kind = kind;
        character->BaseHPMax = maxHealth;
        character->HPCurrent = maxHealth;
        character->BaseDamageFactor = 1;
        controller.Char = character;
        scene->AddCharacter(controller);
        return controller;
    }
    EnemyController& SpawnEnemy(const std::string& name, Vector3 position = {0, 0, 2}, int maxHealth = 1000) {
        return Spawn<EnemyController>(name, position, maxHealth, ZTConsts::CharTypes::Enemy);
    }
    HeroController& SpawnHero(Vector3 position = {0, 0, 0}, int maxHealth = 1000) {
        auto& hero = Spawn<HeroController>("Hero", position, maxHealth, ZTConsts::CharTypes::Hero);
        // As the scene's placement does: the damage marks point from the hero.
        if (hud) hud->SetLocalPlayer(&hero.transform());
        return hero;
    }
    static FightChar& Fighter(CharBaseController& controller) { return static_cast<FightChar&>(*controller.Char); }

    /// The texts of one kind shown over the character.
    static int TextsOver(const CharBaseController& controller, GameUIHelper::HudEffectTextTypes type) {
        int n = 0;
        for (const auto& text : GameUIHelper::ShownTexts)
            if (text.character == &controller && text.type == type) ++n;
        return n;
    }

    /// The shakes the game camera's shaker runs.
    std::vector<CameraShaker::Running> Shakes() const {
        return camera && camera->shakeComponent ? camera->shakeComponent->running()
                                                : std::vector<CameraShaker::Running>{};
    }

    StateGuard guard_;
    GameScene* scene = nullptr;
    ArenaScene* arena = nullptr;
    KVCameraController* camera = nullptr;
    PoolManager* pool = nullptr;
    DamageHudCanvas* hud = nullptr;
};

}  // namespace kvl::testing
