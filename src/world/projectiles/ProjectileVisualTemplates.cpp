// The looks of the projectile types the weapons and spells fire ("Particles/Projectiles/Weapon/<type>" and
// "Particles/Projectiles/<type>"): a looping effect that flies and, for what bursts on impact, the hit effect of its
// element as explosion. Arrows and bullets just stop.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "world/projectiles/ParticleProjectile.h"

namespace kvl {

namespace {

// Each name is both the end of a template path and the input that picks the explosion, so renaming
// an entry can change its burst as well as its key.
constexpr std::string_view WeaponTypes[] = {
    "ArrowStd",
    "ArrowFire",
    "ArrowIce",
    "ArrowLightning",
    "ArrowPoison",
    "AzuraStaff",
    "BulletPistol",
    "BulletRevolver",
    "BulletRifle",
    "BulletShotgun",
    "BulletSmg",
    "BulletSniper",
    "CharonStaff",
    "FantasyDarkFantasyWizard",
    "FantasyDemonMage",
    "FantasyDemonSkeletonMage",
    "FantasyFireCreatureRanger",
    "FantasyFireCreatureWizard",
    "FantasyFireRed",
    "FantasyGhostBlue",
    "FantasyGoblinWizard",
    "FantasyIceAnimalWizard",
    "FantasyIceGoblinWizard",
    "FantasyNatureFairy",
    "FantasyNatureGoo",
    "FantasyNatureMagma",
    "FantasyNaturePoison",
    "FantasyWitchRanged",
    "MephistoUnarmed",
    "PirateLichRanged",
    "RocketMissileOrange",
    "SciFiAlienRanged",
    "SciFiAlienRangedBoss1",
    "SciFiAlienRangedBoss2",
    "SciFiAlienWizard",
    "ScifiMechMachinegun1",
    "ScifiMechRifle1",
    "ScifiPistol1",
    "ScifiRevolver1",
    "ScifiRifle1",
    "ScifiShotgun1",
    "ScifiSniper1",
    "ScifiTurret1",
    "ScifiTurret2",
    "Staff1H_Default",
    "Staff2H_Default",
};

// No name here starts with "Arrow" or "Bullet", so every spell type gets an explosion.
constexpr std::string_view SpellTypes[] = {
    "AreaBeamElectric",
    "AreaBeamFire",
    "AreaBeamIce",
    "AreaDarkEnergyPurple",
    "AreaDarkGate1",
    "AreaDarknessSlowCircle6",
    "AreaHealCircle4",
    "AreaLightningRain6",
    "AreaMeteorRain6",
    "AreaMeteors22",
    "AreaPlagueRain6",
    "AreaRedGuard25",
    "AreaSpikes3",
    "AreaSpikesFrost6",
    "AreaStomp",
    "AreaTeslaRain6",
    "AreaTornadoElectric",
    "AreaTornadoFire",
    "AreaWhirlwindGreen",
    "AreaWhirlwindRed",
    "AreaWhirlwindYellow",
    "ConeFrostSpikes",
    "ConeLargeTwoHandedCombo1",
    "ConeLargeTwoHandedComboGreen",
    "GranadeModernDamage",
    "GranadeModernStun",
    "GranadePirate",
    "GranadePostApo",
    "GranadeSciFiDamage",
    "GranadeSciFiStun",
    "GranadeStaticDwarfBombs",
    "GranadeStaticShadowBombs",
    "GranadeWesternBandit",
    "LineCleaveFire",
    "LineFireBreath",
    "LineFlamethrowerFlame",
    "LineFrostSpray",
    "LineLightSpray",
    "LineOneHandedCombo1",
    "LinePowerHit1",
    "LinePowerHit1Green",
    "LinePowerHit2",
    "LinePowerHit2DownTop",
    "LinePowerRay",
    "LinePowerRayGreen",
    "LinePowerRayMephisto",
    "LineSamuraiCombo1",
    "LineShardRock",
    "LineSpearAttack",
    "LineSwordSlash",
    "ProjectileArrowLightningBounce",
    "ProjectileSpellArcherAttackAres",
    "ProjectileSpellArcherAttackComet",
    "ProjectileSpellArcherAttackCurse",
    "ProjectileSpellArcherAttackDarkMagic",
    "ProjectileSpellArcherAttackDemon",
    "ProjectileSpellArcherAttackIce",
    "ProjectileSpellArcherAttackLightning",
    "ProjectileSpellArcherAttackNature",
    "ProjectileSpellArcherAttackPriest",
    "ProjectileSpellArcherAttackVampire",
    "ProjectileSpellArcherAttackWinter",
    "ProjectileSpellBlackHole",
    "ProjectileSpellBlueBomb",
    "ProjectileSpellBlueMegabomb",
    "ProjectileSpellFireBomb",
    "ProjectileSpellFireball",
    "ProjectileSpellLightningHero",
    "ProjectileSpellNovaIce",
    "ProjectileSpellPoison",
    "ProjectileSpellRedBomb",
};

// True as soon as one word occurs anywhere in the type; the match is case-sensitive, and an empty
// list gives false.
bool Names(std::string_view type, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words)
        if (type.find(word) != std::string_view::npos) return true;
    return false;
}

// The hit effect of the element a type's name tells.
std::string ImpactOf(std::string_view type) {
    // The first matching line wins, so the order decides for names with several elements:
    // "ProjectileSpellBlueBomb" contains "Bomb" and burns here before "Blue" is tried, and
    // "FantasyNatureMagma" burns through "Magma" before "Nature" is reached. Every "Granade" type
    // also ends here, whatever else its name holds.
    if (Names(type, {"Fire", "Magma", "Meteor", "Red", "Rocket", "Bomb", "Granade"})) return "hit_effect_fire";
    if (Names(type, {"Ice", "Frost", "Winter", "Blue", "Nova"})) return "hit_effect_ice";
    if (Names(type, {"Lightning", "Electric", "Tesla"})) return "hit_effect_lightning";
    // Colour words count as elements too: "LinePowerRayGreen" gets the poison effect, while
    // "LinePowerRay" falls through to the default.
    if (Names(type, {"Poison", "Plague", "Nature", "Goo", "Green"})) return "hit_effect_poison";
    return "hit_effect_default";
}

// Tests the start of the name only: "ArrowFire" stops without a burst, but
// "ProjectileArrowLightningBounce" merely contains "Arrow" and so explodes with the lightning
// effect.
bool StopsOnImpact(std::string_view type) { return type.starts_with("Arrow") || type.starts_with("Bullet"); }

// Builds the look of one type on the given root; the type's name alone decides whether it bursts
// and with which effect.
void Look(GameObject& root, std::string_view type) {
    // Without a flight template of its own, the look itself flies.
    root.AddComponent<ParticleSystem>();
    auto& look = root.AddComponent<ParticleProjectile>();
    // For arrows and bullets ExplosionPrefab is left unset, which is what marks them as having no
    // burst of their own.
    if (!StopsOnImpact(type)) look.ExplosionPrefab = Resources::Load("Particles/Hit/" + ImpactOf(type));
}

// Registered at start-up, before any scene loads a projectile.
const bool registered = [] {
    // The lambda captures the view by value because the loop variable is gone after each pass; the
    // text it points to is a literal that lives as long as the program. "ArrowFire" becomes
    // "Particles/Projectiles/Weapon/ArrowFire".
    for (std::string_view type : WeaponTypes)
        Resources::RegisterTemplate("Particles/Projectiles/Weapon/" + std::string(type),
                                    [type](GameObject& root) { Look(root, type); });
    // Spell types go without the "Weapon/" step, so a name present in both tables would still give
    // two separate keys.
    for (std::string_view type : SpellTypes)
        Resources::RegisterTemplate("Particles/Projectiles/" + std::string(type),
                                    [type](GameObject& root) { Look(root, type); });
    // The value itself carries nothing: initializing the constant is what runs both loops. The
    // tables are constexpr, so they are ready by then.
    return true;
}();

}  // namespace

}  // namespace kvl
