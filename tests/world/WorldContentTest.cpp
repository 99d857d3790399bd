#include <algorithm>
#include <memory>
#include <string>

#include "WorldSceneFixture.h"
#include "core/consts/EnumTraits.h"
#include "core/helpers/ZTHelper.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/trails/SmoothTrail.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/SpriteAtlas.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "world/level/LevelPrefabs.h"
#include "world/projectiles/ParticleProjectile.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl::testing {
namespace {

class WorldContentTest : public EngineTest {
protected:
    StateGuard guard_;
};

// Guards the shipped atlases: each of the nine loads once and is kept, and each answers the names its getters
// build from the enumerations, so that no icon the game asks for is blank.
TEST_F(WorldContentTest, TheNineAtlasesAnswerTheirGetters) {
    using Db = std::shared_ptr<const SpriteAtlas> (*)();
    for (Db db : {&LevelPrefabs::EquipDb, &LevelPrefabs::GamepadDb, &LevelPrefabs::VehicleCategoriesDb,
                  &LevelPrefabs::SpellsDb, &LevelPrefabs::AllyDb, &LevelPrefabs::ItemsDb, &LevelPrefabs::GemsDb,
                  &LevelPrefabs::MinimapDb, &LevelPrefabs::HudMarkersDb}) {
        ASSERT_NE(db(), nullptr);
        EXPECT_EQ(db(), db());
    }
    EXPECT_TRUE(LevelPrefabs::GetDamageTypeIcon(ZTConsts::WeaponDamageTypes::Magic));
    EXPECT_TRUE(LevelPrefabs::GetHeroStatIcon(ZTConsts::CharStatsTypes::Str));
    EXPECT_TRUE(LevelPrefabs::GetEquipmentCategoryIcon(ZTConsts::EquipCategories::Weapon));
    GameCardEquipment sword(ZTConsts::EquipCardTypes::FantasySword1H, 1, 1, ZTConsts::EquipRarities::A_EnemyDrop);
    EXPECT_TRUE(LevelPrefabs::GetEquipmentIcon(&sword)) << LevelPrefabs::EquipmentIconName(&sword);
    EXPECT_TRUE(LevelPrefabs::GetGamepadAttackIcon(nullptr));
    EXPECT_TRUE(LevelPrefabs::GetVehicleCategoryIcon(ZTConsts::VehicleSubCategories::SportCar));
    EXPECT_TRUE(LevelPrefabs::GetSpellIcon(GameCardSpell(ZTConsts::SpellCardTypes::HeroElementalFireball, 1)));
    EXPECT_TRUE(LevelPrefabs::GetCharacterClassIcon(ZTConsts::CharacterClasses::tank));
    EXPECT_TRUE(LevelPrefabs::GetItemIcon(GameCardItem(ZTConsts::ItemCardTypes::PotionHP01)));
    EquipmentAffix fire;
    fire.Type = ZTConsts::EquipmentAffixesTypes::firedmgV_pct;
    EXPECT_TRUE(LevelPrefabs::GetGemIcon(fire));
    EXPECT_TRUE(LevelPrefabs::GetMinimapIcon("enemy_aggressive"));
    EXPECT_TRUE(LevelPrefabs::GetHudMarkerIcon("Primary"));
    EXPECT_FALSE(LevelPrefabs::GetMinimapIcon("no_such_icon"));
}

// Guards the swing trails the weapons mount: every weight and suffix exists, carries its ribbons and animator,
// and a swing of 0.5 s plays "SwordSwing" at speed 2.
TEST_F(WorldContentTest, EveryTrailTemplateSwings) {
    for (const char* weight : {"medium", "heavy"}) {
        for (const char* suffix : {"default", "fire", "poison", "ice", "lightning", "enemy"}) {
            const std::string path = std::string("Trails/slash_") + weight + "_" + suffix;
            GameObject* prefab = Resources::Load(path);
            ASSERT_NE(prefab, nullptr) << path;
            GameObject& copy = Instantiate(*prefab);
            auto* trail = copy.GetComponent<WeaponTrail>();
            ASSERT_NE(trail, nullptr) << path;
            ASSERT_TRUE(trail->anim) << path;
            EXPECT_TRUE(trail->trail && trail->smoke) << path;
            trail->Init(nullptr, nullptr);
            trail->EmitSingle(0.5f, "LR", 1, {});
            engine.RunFrames(1);
            EXPECT_TRUE(trail->anim->GetCurrentAnimatorStateInfo(0).IsName("SwordSwing")) << path;
            EXPECT_FLOAT_EQ(trail->anim->speed(), 2) << path;
        }
    }
}

// Guards the projectile looks: every projectile type a weapon card or a spell card fires (and the hero's element
// arrows) finds its look in the folder its launcher reads, so that no shot of the game flies without one.
TEST_F(WorldContentTest, EveryRealProjectileTypeHasALook) {
    int weapons = 0, spells = 0;
    auto hasLook = [](const std::string& type, bool isWeapon) {
        GameObject* look = LevelPrefabs::GetProjectileParticlePrefab(type, isWeapon);
        return look && look->GetComponent<ParticleProjectile>();
    };
    for (const auto& entry : EnumEntries<ZTConsts::EquipCardTypes>()) {
        int variants = std::max(1, GameCardEquipmentHelper::GetEquipmentTotalVariantsCount(entry.value));
        for (int variant = 1; variant <= variants; ++variant) {
            GameCardEquipment card(entry.value, variant, 1, ZTConsts::EquipRarities::A_EnemyDrop);
            const std::string& type = card.RangedStats.ProjectileStats.ProjectileType;
            if (type.empty()) continue;
            ++weapons;
            EXPECT_TRUE(hasLook(type, true)) << entry.name << " fires " << type;
        }
    }
    for (const char* arrow : {"ArrowStd", "ArrowFire", "ArrowIce", "ArrowLightning", "ArrowPoison"})
        EXPECT_TRUE(hasLook(arrow, true)) << arrow;
    for (const auto& entry : EnumEntries<ZTConsts::SpellCardTypes>()) {
        GameCardSpell spell(entry.value, 1);
        const std::string& type = spell.ProjectileStats.ProjectileType;
        if (type.empty()) continue;
        ++spells;
        EXPECT_TRUE(hasLook(type, false)) << entry.name << " fires " << type;
    }
    EXPECT_GT(weapons, 0);
    EXPECT_GT(spells, 0);
}

class ClipContentTest : public WorldSceneTest {};

// Guards the clip catalogue: with sound on the pool's prewarm finds all sixteen impact clips the character sound
// player draws from, and the beam spells' collider sounds load.
TEST_F(ClipContentTest, ImpactAndSpellClipsLoad) {
    ASSERT_TRUE(ZTHelper::IsSoundOn());
    EXPECT_EQ(pool->clips.size(), 16u);
    for (const auto& [path, clip] : pool->clips) {
        EXPECT_TRUE(path.starts_with("Sounds/Sfx/Impact/")) << path;
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length, 0) << path;
    }
    for (const char* name : {"ImpactFire01", "ImpactLightning01", "ImpactDarkSpell", "ImpactIce02"})
        EXPECT_NE(pool->GetAudioClip(std::string("Sounds/Sfx/Spells/") + name), nullptr) << name;
}

}  // namespace
}  // namespace kvl::testing
