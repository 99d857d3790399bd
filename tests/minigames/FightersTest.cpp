#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "camera/modes/SimpleCameraController.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/TouchInput.h"
#include "engine/render/particles/ParticleSystem.h"
#include "minigames/FightSceneFixture.h"
#include "minigames/fighting/FightingStatsHelper.h"
#include "rules/characters/Hero.h"

namespace kvl::testing {
namespace {

using Types = ZTConsts::Fighting::AttackTypes;

class FightersTest : public FightTest {
protected:
    // The shipped fight of the first fight quest, loaded and set up but not started: neither fighter acts alone.
    FightingGameScene& LoadedFight() {
        PlayFightQuest("FAN_F09");
        FightingGameScene* scene = TravelToFight();
        EXPECT_NE(scene, nullptr);
        EXPECT_TRUE(scene->heroController && scene->enemyController);
        return *scene;
    }

    // Stands the fighters so that the gap between their bodies is the given one.
    static void SetGap(FightingGameScene& scene, float gap) {
        auto& hero = *scene.heroController;
        auto& enemy = *scene.enemyController;
        const float dx = gap + hero.ColliderRadius() + enemy.ColliderRadius();
        hero.transform().set_position({-dx / 2, hero.transform().position().y, 0});
        enemy.transform().set_position({dx / 2, enemy.transform().position().y, 0});
    }

    static int HitEffects(const FightingBaseController& fighter, float* scale = nullptr) {
        int n = 0;
        for (ParticleSystem* effect : fighter.gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
            ++n;
            if (scale) *scale = effect->transform().localScale().x;
        }
        return n;
    }
};

// Guards the blocked punch: a block must take all the damage, answer with the block sound, a small effect, a
// light shake and the block's hit animation, and keep the attacker locked beyond the punch's own lock.
TEST_F(FightersTest, ABlockedPunchDoesNoDamageAndLocksTheAttackerLonger) {
    FightingGameScene& scene = LoadedFight();
    auto& hero = *scene.heroController;
    auto& enemy = *scene.enemyController;
    SetGap(scene, 0.2f);
    enemy.IsBlockingH = true;
    const int health = enemy.HPCurrent;
    hero.AttackMelee(Types::PunchL);
    RunGameSeconds(0.17f);
    EXPECT_EQ(enemy.HPCurrent, health);
    ASSERT_TRUE(enemy.sounds && enemy.sounds->hurtDeath);
    EXPECT_TRUE(enemy.sounds->hurtDeath->isPlaying());
    EXPECT_EQ(enemy.sounds->hurtDeath->clip(), enemy.sounds->blockClip);
    float scale = 0;
    EXPECT_EQ(HitEffects(enemy, &scale), 1);
    EXPECT_FLOAT_EQ(scale, 0.3f);
    ASSERT_TRUE(scene.cameraController);
    EXPECT_TRUE(scene.cameraController->IsShaking);
    RunGameSeconds(0.1f);  // a 0.5 shake lasts 0.1 s
    EXPECT_FALSE(scene.cameraController->IsShaking);
    EXPECT_TRUE(InState(enemy, "HitBlock"));
    RunGameSeconds(0.5f);  // 0.77 s in: beyond the punch's 0.7 s
    EXPECT_FALSE(hero.canAction);
    RunGameSeconds(0.13f);  // 0.9 s in: beyond 0.7 + 0.15 s
    EXPECT_TRUE(hero.canAction);
    EXPECT_FALSE(hero.IsAttacking);
}

// Guards the reach rule: a punch from beyond the reach must leave the target untouched (no damage, sound, effect
// or shake) while the attacker still serves its whole lock.
TEST_F(FightersTest, APunchOutOfReachOnlyLocksTheAttacker) {
    FightingGameScene& scene = LoadedFight();
    auto& hero = *scene.heroController;
    auto& enemy = *scene.enemyController;
    SetGap(scene, hero.WeaponSizeLength + 0.05f);
    const int health = enemy.HPCurrent;
    hero.AttackMelee(Types::PunchL);
    RunGameSeconds(0.2f);
    EXPECT_EQ(enemy.HPCurrent, health);
    EXPECT_EQ(HitEffects(enemy), 0);
    EXPECT_FALSE(enemy.sounds->hurtDeath->isPlaying());
    EXPECT_FALSE(scene.cameraController->IsShaking);
    RunGameSeconds(0.45f);
    EXPECT_FALSE(hero.canAction);
    RunGameSeconds(0.1f);
    EXPECT_TRUE(hero.canAction);
}

// Guards the killing blow: the struck fighter is no longer alive, so it must get no hurt sound and no hit
// animation, and the scene must end the bout with its death.
TEST_F(FightersTest, AKillingBlowEndsTheBoutWithoutHurtSoundOrHitAnimation) {
    auto& hero = MakeFighter<FightingHeroController>("Hero", -0.6f);
    auto& enemy = MakeFighter<FantasyFight1Controller>("Enemy", 0.6f);
    Pair(hero, enemy);
    enemy.HPCurrent = hero.DamageLow;  // a unit fixture: one punch from the end
    hero.AttackMelee(Types::PunchL);
    RunGameSeconds(0.2f);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_FALSE(enemy.sounds->hurtDeath->isPlaying());
    EXPECT_FALSE(InState(enemy, "HitTopL"));

    FightingGameScene& scene = LoadedFight();
    SetGap(scene, 0.2f);
    scene.enemyController->HPCurrent = scene.heroController->DamageLow;
    scene.heroController->AttackMelee(Types::PunchL);
    RunGameSeconds(0.2f);
    EXPECT_EQ(scene.GameStatus, FightingGameScene::GameStatuses::GameOver);
    EXPECT_TRUE(InState(*scene.enemyController, "Death"));
    EXPECT_TRUE(InState(*scene.heroController, "Win"));
}

// Guards the sound source they share: a hurt or block sound must never cut into a playing hurt, block, death or
// win sound, while death and win cut into anything.
TEST_F(FightersTest, AHurtSoundWaitsItsTurnWhileDeathAndWinCutIn) {
    auto& hero = MakeFighter<FightingHeroController>("Hero", -2);
    auto& enemy = MakeFighter<FantasyFight1Controller>("Enemy", 2);
    Pair(hero, enemy);
    FightingCharSounds& sounds = *enemy.sounds;
    ASSERT_EQ(sounds.hurtClips.size(), 3u);
    sounds.PlayBlockSfx();
    sounds.PlayHurtSfx(0);
    EXPECT_EQ(sounds.hurtDeath->clip(), sounds.blockClip);
    sounds.PlayDeathSfx();
    EXPECT_EQ(sounds.hurtDeath->clip(), sounds.deathClip);
    sounds.PlayHurtSfx(2);
    sounds.PlayBlockSfx();
    EXPECT_EQ(sounds.hurtDeath->clip(), sounds.deathClip);
    sounds.PlayWinSfx();
    EXPECT_EQ(sounds.hurtDeath->clip(), sounds.winClip);
    EXPECT_TRUE(sounds.hurtDeath->isPlaying());
}

// Guards the hero's buttons: with two punch buttons in one frame the middle punch must win, and any punch must
// drop a held block at once.
TEST_F(FightersTest, TheButtonsPickThePunchAndAPunchDropsTheBlock) {
    auto& hero = MakeFighter<FightingHeroController>("Hero", -2);
    auto& enemy = MakeFighter<FantasyFight1Controller>("Enemy", 2);
    Pair(hero, enemy);
    hero.Activate();
    TouchInput::Press("FBlock1");
    engine.RunFrames(3);
    EXPECT_TRUE(hero.IsBlocking());
    TouchInput::Tap("FAttack2");
    TouchInput::Tap("FAttack3");
    engine.RunFrames(2);
    EXPECT_TRUE(hero.IsAttacking);
    EXPECT_EQ(hero.AttackType, Types::PunchH);
    EXPECT_FALSE(hero.IsBlocking());
    TouchInput::Release("FBlock1");
}

// Guards the hero's sound names: a sound folder that lacks the third hurt sound must fall back to the second,
// not leave the hardest hit silent.
TEST_F(FightersTest, AHeroWithoutTheThirdHurtSoundGetsTheSecond) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "fight_sounds";
    std::filesystem::create_directories(root / "Resources" / "Sounds");
    std::ofstream(root / "Resources" / "Sounds" / "_clips.json")
        << R"({"kind": "AudioClipTable", "clips": {"Sfx/Characters/HumanMale1/hurt1": 0.5,
             "Sfx/Characters/HumanMale1/hurt2": 0.5}})";
    Resources::SetAssetsRoot(root);
    GameObject& object = GameObject::Create("Hero");
    auto& hero = object.AddComponent<FightingHeroController>();
    hero.Hero = std::make_shared<kvl::Hero>();
    hero.Hero->IsFemale = false;
    EXPECT_EQ(hero.SfxHurtHigh(), "Characters/HumanMale1/hurt2");
    EXPECT_EQ(hero.SfxHurtLow(), "Characters/HumanMale1/hurt1");
    EXPECT_EQ(hero.SfxDeath(), "");
}

// Guards the fight tuning: each fight quest must get its own row for both fighters, and any other quest must
// leave the values the scene set.
TEST_F(FightersTest, EachFightQuestTunesBothFightersAndOthersKeepTheScenes) {
    struct Case {
        const char* quest;
        int heroHp, enemyHp, enemyLow, enemyMed, enemyHigh, blockLow, blockMed, blockHigh;
        float speed;
    } cases[] = {
        {"FAN_F09", 100, 100, 4, 8, 12, 40, 50, 60, 3.0f},
        {"SAM_F02", 110, 110, 5, 10, 14, 45, 55, 65, 3.0f},
        {"PIR_F03", 120, 120, 6, 12, 15, 50, 60, 70, 3.0f},
        {"FAN_P03", 77, 66, 1, 2, 3, 11, 22, 33, 1.5f},  // not a fight quest: the scene's values
    };
    for (const Case& c : cases) {
        auto& hero = MakeFighter<FightingHeroController>("Hero", -2);
        auto& enemy = MakeFighter<FantasyFight1Controller>("Enemy", 2);
        hero.HPMax = 77;
        hero.DamageLow = hero.DamageMed = hero.DamageHigh = 9;
        hero.MoveSpeed = 1.5f;
        enemy.HPMax = 66;
        enemy.DamageLow = 1, enemy.DamageMed = 2, enemy.DamageHigh = 3;
        enemy.BlockLowPct = 11, enemy.BlockMedPct = 22, enemy.BlockHighPct = 33;
        enemy.MoveSpeed = 1.5f;
        FightingStatsHelper::InitHero(c.quest, hero);
        FightingStatsHelper::InitEnemy(c.quest, enemy);
        EXPECT_EQ(hero.HPMax, c.heroHp) << c.quest;
        const bool tuned = c.heroHp != 77;
        EXPECT_EQ(hero.DamageLow, tuned ? 4 : 9) << c.quest;
        EXPECT_EQ(hero.DamageMed, tuned ? 8 : 9) << c.quest;
        EXPECT_EQ(hero.DamageHigh, tuned ? 12 : 9) << c.quest;
        EXPECT_FLOAT_EQ(hero.MoveSpeed, c.speed) << c.quest;
        EXPECT_EQ(enemy.HPMax, c.enemyHp) << c.quest;
        EXPECT_EQ(enemy.DamageLow, c.enemyLow) << c.quest;
        EXPECT_EQ(enemy.DamageMed, c.enemyMed) << c.quest;
        EXPECT_EQ(enemy.DamageHigh, c.enemyHigh) << c.quest;
        EXPECT_EQ(enemy.BlockLowPct, c.blockLow) << c.quest;
        EXPECT_EQ(enemy.BlockMedPct, c.blockMed) << c.quest;
        EXPECT_EQ(enemy.BlockHighPct, c.blockHigh) << c.quest;
        EXPECT_FLOAT_EQ(enemy.MoveSpeed, c.speed) << c.quest;
    }
}

}  // namespace
}  // namespace kvl::testing
