/*
 * Fills in a spell card's fields from its type and level, so that one call to InitSpell turns a
 * bare GameCardSpell into a complete card. InitSpell picks a group by the position of SpellType in
 * its enum, and the group's Init function switches to the card's own row of numbers. Each hero row
 * is written through SpellRow, a chained writer that holds a reference to the card and stores each
 * value as it is called. SpellType and SpellLevel must therefore be set beforehand: the type picks
 * the row, and the level is used at once for the hero level line, the mana cost and each effect
 * added. Later level changes do not reach fields already written.
 */
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/helpers/ZTHelper.h"
#include "data/cards/GameCardSpellHelper.h"
#include "data/cards/SpellRowBuilder.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/cards/GameCardSpellParticle.h"

namespace kvl {

namespace {

using Type = ZTConsts::SpellCardTypes;
using Cat = ZTConsts::SpellCategories;
using Sub = ZTConsts::EquipSubCategories;
using ShakeStrength = ZTConsts::CameraShakeStrength;
using Special = ZTConsts::ProjectileSpecials;
using Trigger = GameCardSpellTypes::EffectTriggers;
using Target = GameCardSpellTypes::SpellTargets;
using Area = GameCardSpellTypes::SpellAreas;
using Effect = GameCardSpellTypes::EffectTypes;
using Pos = GameCardSpellTypes::ParticlePositions;
using ProjPos = GameCardSpellTypes::ProjectilePositions;

using spellrows::AddParticle;
using spellrows::EffectRow;
using spellrows::Follow;
using spellrows::Particle;

// The card being written, in the order of the row tables: card fields, casting, projectile, AI, effects.
class SpellRow {
public:
    // Keeps a reference and copies nothing, so the card must outlive the row. Setters return the
    // row itself for chaining, while Shot and Add return something else and so end the chain.
    explicit SpellRow(GameCardSpell& spell) : spell_(spell) {}

    // Levels, hero level line (its step is also the level spacing), tree cell, mana line and cooldown.
    SpellRow& Card(Cat category, int maxLevel, int minHeroBase, int every, int treeRow, int treeCol, int costBase,
                   int costStep, float cooldown) {
        spell_.SpellCategory = category;
        spell_.MaxSpellLevel = maxLevel;
        spell_.IncreaseEveryCharLevels = every;
        // The step between hero levels is the same number stored in IncreaseEveryCharLevels, so
        // the two cannot drift apart. With base 1 and step 3, spell levels 1 to 5 need hero levels
        // 1, 4, 7, 10 and 13.
        spell_.MinHeroLevel = GameCardSpellHelper::GetLevelValueInt(static_cast<float>(minHeroBase),
                                                                    static_cast<float>(every), spell_.SpellLevel);
        spell_.TreeRow = treeRow;
        spell_.TreeCol = treeCol;
        // Cost rises in a straight line from the level 1 price: base 90 and step 5 give 90 at
        // level 1 and 90 + 5 * 4 = 110 at level 5.
        spell_.MagicCost = GameCardSpellHelper::GetLevelValueInt(static_cast<float>(costBase),
                                                                 static_cast<float>(costStep), spell_.SpellLevel);
        spell_.CooldownTime = cooldown;
        return *this;
    }
    SpellRow& IgnoreDependency() {
        spell_.IgnoreDependency = true;
        return *this;
    }
    SpellRow& Passive() {
        spell_.IsPassive = true;
        return *this;
    }
    // Without a group the card still becomes a toggle, but ToggleGroup keeps whatever it held. The
    // null test also keeps a null pointer from being assigned to the group name.
    SpellRow& Toggle(const char* group = nullptr) {
        spell_.IsToggle = true;
        if (group) spell_.ToggleGroup = group;
        return *this;
    }
    SpellRow& Weapons(std::initializer_list<Sub> kinds) {
        // Replaces the list instead of adding to it, so a later call on the same row drops the
        // kinds set earlier.
        spell_.RequiredWeaponCategories.assign(kinds.begin(), kinds.end());
        return *this;
    }
    SpellRow& ForceExplosion() {
        spell_.ForceExplosionOnExpiration = true;
        return *this;
    }
    // Every hero row with a cast animation also plays the caster's attack sound.
    SpellRow& Cast(const char* animation, float targetLength, float effectsDelay = 0,
                   ShakeStrength shake = ShakeStrength::none) {
        spell_.CasterAnimation = animation;
        spell_.CasterAnimationTargetLength = targetLength;
        spell_.CasterEffectsDelayFactor = effectsDelay;
        // Written on each call, so leaving the argument out stores none and clears any shake set
        // before.
        spell_.CastCameraShake = shake;
        spell_.PlaySfxAttackOnCast = true;
        return *this;
    }
    SpellRow& CasterParticle(const Particle& p) {
        AddParticle(spell_.CasterEffects, p);
        return *this;
    }
    SpellRow& Sfx(const char* sound) {
        spell_.SfxCast = sound;
        return *this;
    }
    // The projectile or area object; the remaining fields are set on the returned record.
    ProjectileStats& Shot(const char* type, Special shape = Special::None, ProjPos position = ProjPos::Default) {
        // A card has a single projectile record, so a second Shot on the same row would overwrite
        // the type, shape and position of the first. The returned reference points into the card
        // and stays usable while the card exists.
        ProjectileStats& p = spell_.ProjectileStats;
        p.ProjectileType = type;
        p.ProjectileSpecial = shape;
        p.ProjectileSpawnPosition = position;
        // Set here for every row that fires something, so callers that fill in the returned record
        // need not remember it.
        p.IsSpell = true;
        return p;
    }
    SpellRow& Ai(Target target, float distance) {
        // The last call wins. InitCombat relies on this: it writes a default first and each card
        // then replaces it.
        spell_.AITarget = target;
        spell_.AIDistance = distance;
        return *this;
    }
    // Each call appends one more effect, so a card's effects stand in the order of the Add calls.
    // Nothing in SpellRow empties the list, so a row expects to start from a card without effects.
    EffectRow Add(Trigger trigger, Target target, Area area, Effect type) {
        auto effect = std::make_shared<GameCardSpellEffect>();
        effect->EffectTrigger = trigger;
        effect->Target = target;
        effect->Area = area;
        effect->EffectType = type;
        // The card's list takes a share of the effect before the local pointer goes out of scope,
        // which keeps the object alive after this method returns.
        spell_.Effects.push_back(effect);
        // The level is handed over here, so the row needs SpellLevel to be right at the time of
        // the call.
        return EffectRow(*effect, spell_.SpellLevel);
    }

private:
    GameCardSpell& spell_;
};

// Writes all five fields, so collider arguments left out store 0 and do not keep an earlier value.
// Rows that need only speed and lifetime, such as the fireball, set those fields directly and
// leave size and collider as they were.
void Timing(ProjectileStats& p, float size, float spawnDelay, float life, float colliderDelay = 0,
            float colliderLife = 0) {
    p.ProjectileSize = size;
    p.ProjectileSpawnDelayFactor = spawnDelay;
    p.ProjectileLifetime = life;
    p.ProjectileColliderDelay = colliderDelay;
    p.ProjectileColliderLifetime = colliderLife;
}

// These shared particles are namespace-scope constants, some built by calling Follow, and may be
// filled in during program start-up. Building cards from another file's global initializers could
// therefore run before they are ready.
const Particle kHitRed = Follow("SwordHitMagicRed", Pos::MiddleRandom);
const Particle kHitBlue = Follow("SwordHitMagicBlue", Pos::MiddleRandom);
const Particle kStun = Follow("Stun", Pos::TopOfHead);
const Particle kOwnExplosion = {"*", Pos::MiddleRandom};
// Used for the area half of a hit, while kOwnExplosion marks the target struck directly. The name
// and position are the same; only the trailing fields differ.
const Particle kOwnExplosionSplash = {"*", Pos::MiddleRandom, true, 0.5f, true};

// A spell whose cast only opens the way for its projectile or area: the hits carry the damage.
void OpeningCast(SpellRow& row, Target target) { row.Add(Trigger::OnCast, target, Area::Single, Effect::None).Wake(); }

// Writes the default AI setting before the switch, and each case then sets its own distance. A
// type without a case keeps Enemy at distance 0 and gets nothing else.
void InitCombat(GameCardSpell& spell) {
    SpellRow row(spell);
    row.Ai(Target::Enemy, 0);
    switch (spell.SpellType) {
        // Cases that declare the projectile reference need their own braces, because C++ does not
        // let a later case label jump past an initialized variable in the same scope.
        case Type::HeroCombatSwordSlash: {
            row.Card(Cat::combat, 5, 1, 3, 1, 1, 90, 5, 15).Ai(Target::Enemy, 4);
            row.Cast("Ground2", 1.1f, 0.01f).Sfx("CastingSwordSlash");
            ProjectileStats& p = row.Shot("LineSwordSlash", Special::Line, ProjPos::GroundOnCaster);
            p.ProjectileSpawnOffset = Vector3(0, 0, 0.5f);
            Timing(p, 10, 0, 2, 0, 0.5f);
            // Casting itself deals no damage here. The damage hangs on OnHitTarget, so it waits
            // for the line projectile to reach an enemy.
            OpeningCast(row, Target::Self);
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::DirectDamage)
                .Value(4, 0.3f)
                .Particles({kHitRed})
                .Wake()
                .CameraShake(ShakeStrength::S2)
                .Delay(0.4f)
                .Unstoppable();
            break;
        }
        case Type::HeroCombatBerserker:
            // The AI looks for an enemy although both effects land on the caster: the AI target
            // and the target of each effect are separate fields.
            row.Card(Cat::combat, 5, 5, 4, 2, 1, 80, 5, 30).Ai(Target::Enemy, 20);
            row.Cast("Anger3", 1, 0.2f).CasterParticle({"KiAuraCelestial", Pos::Feet}).Sfx("BuffDefense02");
            row.Add(Trigger::OnCast, Target::Self, Area::Single, Effect::IncreaseDamageFactor)
                .Value(0.3f, 0.05f)
                .Time(15)
                .Particles({Follow("BuffAttack", Pos::Feet)})
                .Wake()
                .Delay(0.6f);
            // The price of the damage bonus. It runs for the same 15 as the bonus above, so the
            // two times should be changed together; its step of 0.02 is smaller than the bonus's
            // 0.05.
            row.Add(Trigger::OnCast, Target::Self, Area::Single, Effect::IncreaseDamageTakenFactor)
                .Value(0.2f, 0.02f)
                .Time(15);
            break;
        case Type::HeroCombatChargedAttack: {
            row.Card(Cat::combat, 5, 12, 5, 3, 1, 125, 10, 35).Ai(Target::Enemy, 3);
            // The only combat spell in this switch that asks for a weapon. The list holds one- and
            // two-handed axes, maces and swords, which leaves out bows and staffs.
            row.Weapons({Sub::Axe1H, Sub::Axe2H, Sub::Mace1H, Sub::Mace2H, Sub::Sword1H, Sub::Sword2H});
            row.Cast("WarriorSkill02", 1.8f, 0.01f)
                .CasterParticle({"MagicChargeBlue", Pos::MiddleFixed})
                .Sfx("CastingLightning01");
            ProjectileStats& p = row.Shot("LineSpearAttack", Special::Line, ProjPos::GroundOnCaster);
            p.ProjectileSpawnOffset = Vector3(0, 0.95f, 0);
            Timing(p, 4.5f, 0.5f, 1.5f, 0.1f, 0.3f);
            OpeningCast(row, Target::Self);
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::DirectDamage)
                .Value(5, 0.25f)
                .Particles({kHitBlue})
                .Wake()
                .CameraShake(ShakeStrength::S2)
                .Unstoppable()
                .ImpactSfx();
            break;
        }
        case Type::HeroCombatStomp:
            row.Card(Cat::combat, 5, 1, 3, 1, 2, 100, 10, 15).Ai(Target::Enemy, 4);
            row.Cast("StaffEarthquake", 0.5f, 0.2f, ShakeStrength::S2)
                .CasterParticle({"AoeImpactFire", Pos::Feet})
                .Sfx("ImpactNature02");
            // Damage and stun are separate effects, and each carries its own distance and delay.
            // Both use 4 and 0.3, so that they cover the same area at the same moment; changing
            // one pair alone would split them.
            row.Add(Trigger::OnCast, Target::Enemy, Area::AoE, Effect::DirectDamage)
                .Value(2)
                .Distance(4)
                .Particles({kHitRed})
                .Wake()
                .Delay(0.3f);
            // Has its own time of 2.5 with a step of 0.2, whereas the damage above is given no
            // step at all.
            row.Add(Trigger::OnCast, Target::Enemy, Area::AoE, Effect::Stun)
                .Distance(4)
                .Time(2.5f, 0.2f)
                .Particles({kStun})
                .Wake()
                .Delay(0.3f);
            break;
        case Type::HeroCombatMeteorGuard: {
            row.Card(Cat::combat, 5, 5, 4, 2, 2, 110, 10, 25).Ai(Target::Enemy, 5);
            row.Cast("Buff02", 0.8f, 0.2f, ShakeStrength::S1)
                .CasterParticle({"AuraChargeRed", Pos::Feet})
                .Sfx("CastingFire19");
            // The area follows the caster instead of staying where it was cast, unlike the
            // elemental areas, which are placed on the ground at the target.
            ProjectileStats& p = row.Shot("AreaMeteors22", Special::Area, ProjPos::DefaultFollowCaster);
            Timing(p, 2.2f, 0, 5);
            OpeningCast(row, Target::Self);
            // Written out here and not through RainHits, because this spell opens on the caster,
            // uses the red hit particle and repeats at 1.2 where RainHits fixes 1.5.
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::DirectDamage)
                .Value(2, 0.25f)
                .Particles({kHitRed})
                .Wake()
                .Unstoppable()
                .ImpactSfx()
                .ReApply(1.2f);
            break;
        }
        case Type::HeroCombatBattleCry:
            row.Card(Cat::combat, 6, 12, 5, 3, 2, 100, 5, 50).Ai(Target::Enemy, 8);
            row.Cast("Anger", 1, 0.3f, ShakeStrength::S2)
                .CasterParticle({"Spell_FireRingPulse", Pos::Feet})
                .Sfx("CastingDarkSpell02");
            // A negative value turns the increase into a cut in the enemies' damage. The step is
            // negative too, so that the cut deepens with level; a positive step would weaken it.
            row.Add(Trigger::OnCast, Target::Enemy, Area::AoE, Effect::IncreaseDamageFactor)
                .Value(-0.25f, -0.05f)
                .Distance(6)
                .Time(10)
                .Particles({Follow("EvilCrystalsAura", Pos::Feet)})
                .Wake()
                .Delay(0.4f);
            // The positive counterpart: the enemies also take more damage. Distance and time
            // repeat the 6 and 10 above so that both debuffs match, and only the first row carries
            // the aura particle, so it is not attached twice.
            row.Add(Trigger::OnCast, Target::Enemy, Area::AoE, Effect::IncreaseDamageTakenFactor)
                .Value(0.2f, 0.05f)
                .Distance(6)
                .Time(10);
            break;
        default:
            break;
    }
}

// The elemental spells whose area rains hits at the target: one opening cast, then the hits.
void RainHits(SpellRow& row, float value, float step) {
    // Added first so that the opening cast precedes the hits in the card's effect list. Effects
    // that a caller adds afterwards, such as the stun of the meteors, come last.
    OpeningCast(row, Target::Enemy);
    row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::DirectDamage)
        .Value(value, step)
        .Particles({kHitBlue})
        .Wake()
        .Unstoppable()
        .ImpactSfx()
        .ReApply(1.5f);
}

// Has no default before its switch, unlike the combat and ranger groups, so each case has to set
// its own AI target and distance. A type without a case leaves the card unchanged.
void InitElemental(GameCardSpell& spell) {
    SpellRow row(spell);
    switch (spell.SpellType) {
        case Type::HeroElementalFireball: {
            // At the top level of 8 this row asks for hero level 1 + 3 * 7 = 22 and costs 50 + 20
            // * 7 = 190 mana.
            row.Card(Cat::elemental, 8, 1, 3, 1, 1, 50, 20, 3).Ai(Target::Enemy, 15);
            row.Cast("HandCast1", 0.7f, 0.5f);
            ProjectileStats& p = row.Shot("ProjectileSpellFireball");
            // The fields are set one by one because a flying projectile needs a speed, which
            // Timing does not write.
            p.ProjectileSpawnOffset = Vector3(0, 0, 0.5f);
            p.ProjectileSpeed = 1;
            p.ProjectileLifetime = 2.5f;
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::DirectDamage)
                .Value(3.5f, 0.15f)
                .Particles({kOwnExplosion})
                .Wake()
                .CameraShake(ShakeStrength::S2)
                .ImpactSfx();
            // The splash is a second effect on the same hit trigger, with its own smaller value of
            // 0.75 and a distance of 2.5. Tuning the direct hit above does not change it.
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::AoE, Effect::DirectDamage)
                .Value(0.75f, 0.05f)
                .Distance(2.5f)
                .Particles({kOwnExplosionSplash})
                .Wake();
            break;
        }
        case Type::HeroElementalNova:
            row.Card(Cat::elemental, 5, 5, 3, 2, 1, 120, 25, 10).Ai(Target::Enemy, 8);
            row.Cast("Ground1", 1, 0.5f, ShakeStrength::S2)
                .CasterParticle({"AoeEnergyNovaRed8", Pos::Feet})
                .Sfx("CastingFire04");
            // Works straight from the cast, with no projectile, so its reach comes from Distance.
            // The 8 is also the AI distance on the card line; neither is derived from the other,
            // so adjust them together.
            row.Add(Trigger::OnCast, Target::Enemy, Area::AoE, Effect::DirectDamage)
                .Value(3, 0.2f)
                .Distance(8)
                .Particles({kHitRed})
                .Wake()
                .Delay(0.65f)
                .ImpactSfx();
            break;
        case Type::HeroElementalMeteors: {
            row.Card(Cat::elemental, 6, 12, 5, 3, 1, 160, 25, 30).Ai(Target::Enemy, 15);
            row.Cast("Ground2", 0.8f, 0.3f, ShakeStrength::S1)
                .CasterParticle({"AuraChargeRed", Pos::Feet})
                .Sfx("CastingFire07");
            ProjectileStats& p = row.Shot("AreaMeteorRain6", Special::Area, ProjPos::GroundOnTarget);
            p.ProjectileSpawnOffset = Vector3(0, 0.1f, 0);
            Timing(p, 3, 0, 4, 0.8f);
            RainHits(row, 1, 0.1f);
            // Kept outside RainHits because the storm uses the same helper without stunning. This
            // row has no ReApply of its own; the one in RainHits belongs to the damage effect.
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::Stun).Time(1.5f).Particles({kStun});
            break;
        }
        case Type::HeroElementalFrostSpikes:
            row.Card(Cat::elemental, 6, 1, 3, 1, 2, 110, 25, 10).Ai(Target::Enemy, 6);
            row.Cast("Ground2", 1, 0.4f, ShakeStrength::S2)
                .CasterParticle({"AoeIceSpikes6", Pos::Feet})
                .Sfx("CastingIce06");
            row.Add(Trigger::OnCast, Target::Enemy, Area::AoE, Effect::DirectDamage)
                .Value(3, 0.2f)
                .Distance(6)
                .Particles({kHitBlue})
                .Wake()
                .Delay(0.5f)
                .ImpactSfx();
            // The freeze repeats the distance of 6 and the delay of 0.5 from the damage row, so
            // that the ice catches the same area at the same time as the damage.
            row.Add(Trigger::OnCast, Target::Enemy, Area::AoE, Effect::Freeze)
                .Distance(6)
                .Time(1.5f)
                .Particles({Follow("IceBlock", Pos::Feet)})
                .Wake()
                .Delay(0.5f);
            break;
        case Type::HeroElementalIceShield:
            row.Card(Cat::elemental, 6, 8, 3, 2, 2, 140, 20, 30).Ai(Target::Enemy, 20).ForceExplosion();
            row.Cast("Buff02", 0.8f, 0.2f).CasterParticle({"KiAuraEpic", Pos::Feet}).Sfx("CastingIce05");
            // The cast only raises the shield on the caster. Enemies are not touched until the
            // second effect runs.
            row.Add(Trigger::OnCast, Target::Self, Area::Single, Effect::AbsorbDamage)
                .Value(0.25f, 0.2f)
                .Distance(5)
                .Time(8)
                .Particles({Follow("ShieldIce", Pos::Feet)})
                .Reset()
                .Delay(0.2f);
            // Triggered by removal and not by the cast, so the burst comes when the shield goes
            // away. It has its own distance of 2.5, separate from the 5 on the shield row.
            row.Add(Trigger::OnRemoved, Target::Enemy, Area::AoE, Effect::DirectDamage)
                .Value(1.5f)
                .Distance(2.5f)
                .Particles({kHitBlue})
                .Wake()
                .CameraShake(ShakeStrength::S2)
                .ImpactSfx();
            break;
        case Type::HeroElementalLightning: {
            row.Card(Cat::elemental, 6, 1, 3, 1, 3, 60, 20, 5).Ai(Target::Enemy, 15);
            row.Cast("HandCast2", 1.1f, 0.45f);
            ProjectileStats& p = row.Shot("ProjectileSpellLightningHero");
            p.ProjectileSpawnOffset = Vector3(0, 0, 0.3f);
            p.ProjectileSpeed = 1.2f;
            p.ProjectileLifetime = 2.5f;
            // One single-target effect covers the whole chain: Targets and Bounce extend the hit,
            // so no area effect is added.
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::DirectDamage)
                .Value(2.75f, 0.1f)
                .Particles({kOwnExplosion})
                .Targets(3, 1)
                .Wake()
                .CameraShake(ShakeStrength::S1)
                .Bounce(6);
            break;
        }
        case Type::HeroElementalStorm: {
            row.Card(Cat::elemental, 6, 5, 4, 2, 3, 125, 25, 20).Ai(Target::Enemy, 15);
            row.Cast("Ground2", 0.8f, 0.2f, ShakeStrength::S1)
                .CasterParticle({"KiAuraEpic", Pos::Feet})
                .Sfx("CastingLightning02");
            ProjectileStats& p = row.Shot("AreaLightningRain6", Special::Area, ProjPos::GroundOnTarget);
            p.ProjectileSpawnOffset = Vector3(0, 0.1f, 0);
            Timing(p, 3, 0.5f, 4);
            RainHits(row, 2.25f, 0.12f);
            break;
        }
        case Type::HeroElementalTornado: {
            // The steepest hero level line among the elemental spells: 12 + 5 * 6 = 42 at the top
            // level of 7, where the cost is 140 + 25 * 6 = 290.
            row.Card(Cat::elemental, 7, 12, 5, 3, 3, 140, 25, 30).Ai(Target::Enemy, 15);
            row.Cast("Buff03", 0.8f, 0.2f, ShakeStrength::S1)
                .CasterParticle({"MagicCircleBlue", Pos::Feet})
                .Sfx("CastingLightning03");
            ProjectileStats& p = row.Shot("AreaTornadoElectric", Special::Area, ProjPos::GroundOnTarget);
            p.ProjectileSpawnOffset = Vector3(0, 0.1f, 0.7f);
            Timing(p, 1.2f, 0.6f, 6);
            RainHits(row, 2.5f, 0.25f);
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::Stun).Time(2.5f).Particles({kStun});
            break;
        }
        default:
            break;
    }
}

// Like the elemental group, each case sets its own AI target, and here it is the caster or an
// ally, never an enemy. A type without a case changes nothing.
void InitHoly(GameCardSpell& spell) {
    SpellRow row(spell);
    switch (spell.SpellType) {
        case Type::HeroHolyHealing:
            row.Card(Cat::holy, 5, 1, 4, 1, 1, 110, 10, 20).Ai(Target::AllyOrSelf, 0);
            row.Cast("Buff01", 0.8f).CasterParticle({"AuraChargeGreen", Pos::Feet}).Sfx("Buff03");
            // The value is a factor and not a number of hit points. Allies are sought within 15,
            // while the card's AI distance is 0, so the two distances are independent.
            row.Add(Trigger::OnCast, Target::Ally, Area::AoE, Effect::RestoreHPFactor)
                .Value(0.25f, 0.025f)
                .Distance(15)
                .Particles({Follow("BuffHealing", Pos::Feet)})
                .Delay(0.15f);
            break;
        case Type::HeroHolyDefense:
            row.Card(Cat::holy, 6, 4, 4, 2, 1, 80, 10, 50).Ai(Target::Self, 0).ForceExplosion();
            row.Cast("Buff02", 0.7f, 0.1f).CasterParticle({"MagicCircleYellow", Pos::Feet}).Sfx("BuffDefense01");
            row.Add(Trigger::OnCast, Target::Self, Area::Single, Effect::IncreaseDefenseFactor)
                .Value(0.5f, 0.2f)
                .Time(15)
                .Particles({Follow("BuffDefense", Pos::TopOfHead)})
                .Wake()
                .Reset()
                .Delay(0.4f);
            break;
        case Type::HeroHolySpeedBlessing:
            row.Card(Cat::holy, 5, 1, 5, 1, 2, 70, 5, 40).Ai(Target::Self, 0).ForceExplosion();
            row.Cast("Buff02", 0.8f, 0.1f).CasterParticle({"KiAuraDivine", Pos::Feet}).Sfx("Buff02");
            row.Add(Trigger::OnCast, Target::Self, Area::Single, Effect::SpeedFactor)
                .Value(0.2f, 0.03f)
                .Time(10)
                .Particles({Follow("BuffSpeedYellow", Pos::Feet)})
                .Wake()
                .Reset()
                .Delay(0.2f);
            break;
        case Type::HeroHolyShield:
            row.Card(Cat::holy, 5, 5, 5, 2, 2, 85, 5, 80).Ai(Target::Self, 0);
            row.Cast("Buff01", 0.7f, 0.2f).CasterParticle({"BuffHoly", Pos::Feet}).Sfx("BuffDefense06");
            row.Add(Trigger::OnCast, Target::Self, Area::Single, Effect::ReturnMeleeDamage)
                .Value(0.15f, 0.05f)
                .Time(15)
                .Particles({Follow("HolyShield", Pos::Feet)})
                .Wake()
                .Delay(0.6f);
            break;
        case Type::HeroHolyAreaHealing: {
            row.Card(Cat::holy, 5, 11, 4, 3, 2, 90, 10, 60).Ai(Target::AllyOrSelf, 4);
            row.Cast("Ground1", 0.9f, 0.3f).CasterParticle({"CastHealing", Pos::Feet}).Sfx("BuffDefense08");
            ProjectileStats& p = row.Shot("AreaHealCircle4", Special::Area, ProjPos::GroundOnCaster);
            p.ProjectileSpawnOffset = Vector3(0, 0.03f, 0);
            Timing(p, 4, 0.4f, 10);
            // Written out because OpeningCast is fixed to Area::Single, and this opening covers
            // allies in an area. It restores nothing itself; the healing is in the next row.
            row.Add(Trigger::OnCast, Target::Ally, Area::AoE, Effect::None).Wake();
            // Repeats while the circle lasts. The circle's size and lifetime come from the Timing
            // call, so those shape the total healing as much as the factor here does.
            row.Add(Trigger::OnHitTarget, Target::Ally, Area::AoE, Effect::RestoreHPFactor)
                .Value(0.1f, 0.01f)
                .Particles({Follow("BuffHealing", Pos::Feet)})
                .Unstoppable()
                .ReApply(2);
            break;
        }
        case Type::HeroHolyResurrection:
            // With only 3 levels, the hero level line is 10, 14 and 18 and the cost is 75, 90 and
            // 105.
            row.Card(Cat::holy, 3, 10, 4, 3, 1, 75, 15, 60).Ai(Target::Self, 0);
            row.Cast("Buff01", 0.8f, 0.1f).CasterParticle({"KiAuraEpic", Pos::Feet}).Sfx("BuffDefense09");
            row.Add(Trigger::OnCast, Target::Self, Area::Single, Effect::ResurrectAlliesHPFactor)
                .Value(0.5f, 0.25f)
                .Delay(0.2f);
            // Its delay of 0.6 is longer than the 0.2 of the resurrection above, so allies just
            // brought back can receive the bonus as well. AllyOnly is a different target from the
            // Ally used by the healing spells.
            row.Add(Trigger::OnCast, Target::AllyOnly, Area::Single, Effect::IncreaseDamageFactor)
                .Value(0.3f, 0.1f)
                .Time(15)
                .Particles({Follow("BuffAttack", Pos::Feet)})
                .Delay(0.6f);
            break;
        default:
            break;
    }
}

// The four bow attacks share their levels, costs and timing; only the look and the shot's delay differ.
ProjectileStats& BowAttack(SpellRow& row, int treeRow, float cooldown, const char* animation, const Particle& charge,
                           const char* sfx, const char* projectile, float spawnDelay) {
    // The shared numbers give hero level 22 and a cost of 75 + 5 * 7 = 110 at level 8. Changing
    // them here changes all four attacks.
    row.Card(Cat::ranger, 8, 1, 3, treeRow, 3, 75, 5, cooldown).IgnoreDependency();
    row.Cast(animation, 1.2f, 0.01f).CasterParticle(charge).Sfx(sfx);
    ProjectileStats& p = row.Shot(projectile);
    // These fields are set after Shot has written type and shape, and the reference is returned so
    // that a caller could adjust one attack further.
    p.ProjectileSpeed = 2;
    p.ProjectileSpawnDelayFactor = spawnDelay;
    p.ProjectileLifetime = 2.5f;
    return p;
}

// The four arrow toggles exclude one another through their shared group.
void ArrowToggle(SpellRow& row, int treeRow) {
    // There is no Cast call, so an arrow toggle sets no animation and no attack sound. The cost
    // runs from 10 to 10 + 2 * 7 = 24 at level 8, with no cooldown.
    row.Card(Cat::ranger, 8, 1, 3, treeRow, 2, 10, 2, 0).IgnoreDependency().Toggle("elem1");
}

// A ranger attack's main hit on the target struck directly.
EffectRow BowHit(SpellRow& row, float value, float step) {
    // Returns the open effect row, so each attack can add its own shake, targets or bounce to the
    // same hit.
    return row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::DirectDamage)
        .Value(value, step)
        .Particles({kOwnExplosion});
}

void InitRanger(GameCardSpell& spell) {
    SpellRow row(spell);
    // Applied before the switch, so every ranger card needs a bow and uses AI distance 15. No case
    // below sets these again, and even a type without a case receives them.
    row.Weapons({Sub::Bow}).Ai(Target::Enemy, 15);
    const Particle slow = Follow("DebuffSlowIce", Pos::Feet);
    // Shared by the nature attack and the poison toggle, as slow is by the ice attack and the ice
    // toggle, so that a debuff looks the same whichever card applies it.
    const Particle poison = {"DebuffPoison", Pos::Feet, true, 1, true};
    switch (spell.SpellType) {
        case Type::HeroRangerMultishot:
            // A toggle without a group, so it does not join the arrow toggles in excluding one
            // another.
            row.Card(Cat::ranger, 5, 1, 5, 1, 1, 10, 2, 0).Toggle();
            // The value's step is negative, so the factor shrinks as the card gains levels.
            row.Add(Trigger::OnCast, Target::Self, Area::Single, Effect::MultiArrows).Value(0.8f, -0.05f).Targets(3, 1);
            break;
        case Type::HeroRangerAttackFire:
            BowAttack(row, 1, 15, "ArcherSkill01", {"ChargeFire", Pos::TipWeapon, true, 0.7f}, "CastingFire06",
                      "ProjectileSpellArcherAttackAres", 0.5f);
            BowHit(row, 4, 0.3f).Wake().CameraShake(ShakeStrength::S2).ImpactSfx();
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::AoE, Effect::DirectDamage)
                .Value(0.75f, 0.1f)
                .Distance(3)
                .Particles({kOwnExplosionSplash})
                .Wake();
            break;
        case Type::HeroRangerAttackIce:
            BowAttack(row, 2, 18, "ArcherAttack2", {"ChargeFrost", Pos::TipWeapon, true, 0.5f}, "CastingIce01",
                      "ProjectileSpellArcherAttackWinter", 0.6f);
            BowHit(row, 3.5f, 0.2f).Wake().CameraShake(ShakeStrength::S2).ImpactSfx();
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::SpeedFactor)
                .Value(-0.5f)
                .Time(4)
                .Particles({slow})
                .Wake()
                .OnlyIfHit();
            // The slow appears twice, once for the target struck and once for enemies within 3.
            // Value and time must be edited in both rows to keep the slow equal.
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::AoE, Effect::SpeedFactor)
                .Value(-0.5f)
                .Distance(3)
                .Time(4)
                .Particles({slow})
                .Wake()
                .OnlyIfHit();
            break;
        case Type::HeroRangerAttackNature:
            BowAttack(row, 3, 15, "ArcherAttack2", {"MagicChargeGreen", Pos::TipWeapon, true, 0.7f}, "CastingNature03",
                      "ProjectileSpellArcherAttackNature", 0.6f);
            BowHit(row, 3, 0.15f).Wake().CameraShake(ShakeStrength::S2).ImpactSfx();
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::DamagePerSecond)
                .Value(0.5f, 0.1f)
                .Time(4)
                .Particles({poison})
                .Wake()
                .OnlyIfHit();
            // As with the ice attack, the area version is a row of its own, and its 0.5, 0.1 and 4
            // repeat the single-target poison above.
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::AoE, Effect::DamagePerSecond)
                .Value(0.5f, 0.1f)
                .Distance(2.5f)
                .Time(4)
                .Particles({poison})
                .Wake()
                .OnlyIfHit();
            break;
        case Type::HeroRangerAttackLightning:
            BowAttack(row, 4, 16, "ArcherSkill01", {"ChargeStorm", Pos::TipWeapon, true, 0.5f}, "CastingLightning03",
                      "ProjectileSpellArcherAttackLightning", 0.5f);
            BowHit(row, 3, 0.2f).Targets(4).Wake().CameraShake(ShakeStrength::S2).Bounce(5).ImpactSfx();
            break;
        case Type::HeroRangerArrowsFire:
            ArrowToggle(row, 1);
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::AoE, Effect::DirectDamage)
                .Value(0.25f, 0.05f)
                .Distance(2.5f)
                .Particles({Follow("ArrowFireExplosion", Pos::MiddleRandom)})
                .Wake();
            break;
        case Type::HeroRangerArrowsIce:
            ArrowToggle(row, 2);
            // Both numbers are negative, so that the slow grows stronger with level.
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::AoE, Effect::SpeedFactor)
                .Value(-0.15f, -0.05f)
                .Distance(2.5f)
                .Time(3)
                .Particles({Follow("ArrowIceExplosion", Pos::MiddleRandom), slow})
                .Wake();
            break;
        case Type::HeroRangerArrowsLightning: {
            ArrowToggle(row, 3);
            // The only arrow toggle that defines a projectile. The others hang their effects on
            // hits without describing a shot.
            ProjectileStats& p = row.Shot("ProjectileArrowLightningBounce");
            p.ProjectileSpeed = 1;
            p.ProjectileSpawnDelayFactor = 0.1f;
            p.ProjectileLifetime = 2.5f;
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::Single, Effect::DirectDamage)
                .Value(0.25f, 0.05f)
                .Particles({Follow("ArrowLightningExplosion", Pos::MiddleRandom)})
                .Targets(3)
                .Wake()
                .Bounce(3);
            break;
        }
        case Type::HeroRangerArrowsPoison:
            ArrowToggle(row, 4);
            row.Add(Trigger::OnHitTarget, Target::Enemy, Area::AoE, Effect::DamagePerSecond)
                .Value(0.15f, 0.05f)
                .Distance(2.5f)
                .Time(4)
                .Particles({Follow("ArrowPoisonExplosion", Pos::MiddleRandom), poison})
                .Wake();
            break;
        default:
            break;
    }
}

// A weapon mastery: a permanent damage bonus while the hero holds one of its weapon kinds.
void InitMastery(GameCardSpell& spell) {
    struct Mastery {
        Cat tree;
        int treeRow;
        int treeCol;
        std::vector<Sub> weapons;
    };
    // The enum and the integers have no initial value until a case assigns the whole record, so
    // nothing may read this before the switch has matched.
    Mastery m;
    switch (spell.SpellType) {
        case Type::HeroMasteriesSword:
            // Masteries sit in the trees of other groups, so row and column must name a cell that
            // no spell there uses. Sword, axe and mace fill column 3 of the combat tree, where the
            // active spells use columns 1 and 2.
            m = {Cat::combat, 1, 3, {Sub::Sword1H, Sub::Sword2H}};
            break;
        case Type::HeroMasteriesAxe:
            m = {Cat::combat, 2, 3, {Sub::Axe1H, Sub::Axe2H}};
            break;
        case Type::HeroMasteriesMace:
            m = {Cat::combat, 3, 3, {Sub::Mace1H, Sub::Mace2H}};
            break;
        case Type::HeroMasteriesBow:
            m = {Cat::ranger, 1, 4, {Sub::Bow}};
            break;
        case Type::HeroMasteriesStaff:
            m = {Cat::elemental, 1, 4, {Sub::Staff1H, Sub::Staff2H}};
            break;
        default:
            // Returns instead of breaking, because the record is still unfilled and the code below
            // would copy it into the card.
            return;
    }
    SpellRow row(spell);
    // Base 3 and step 5 ask for hero levels 3, 8, 13, 18 and 23. Cost and cooldown are 0 at every
    // level.
    row.Card(m.tree, 5, 3, 5, m.treeRow, m.treeCol, 0, 0, 0).Passive().IgnoreDependency();
    // Assigned directly because Weapons takes an initializer list and this is a vector.
    spell.RequiredWeaponCategories = m.weapons;
    row.Add(Trigger::OnCast, Target::Passive, Area::Single, Effect::IncreaseDamageFactor).Value(0.1f, 0.05f);
}

}  // namespace

float GameCardSpellHelper::GetLevelValue(float base, float step, int level) {
    // Levels count from 1, so level 1 yields the bare base. Nothing is clamped: with base 50 and
    // step 20, level 0 would yield 30, and a level above the card's maximum would keep growing.
    return base + step * static_cast<float>(level - 1);
}

int GameCardSpellHelper::GetLevelValueInt(float base, float step, int level) {
    // The sum is made in float and converted once at the end. The card rows pass whole numbers, so
    // no fraction arises for their levels and costs.
    return ZTHelper::ToInt(GetLevelValue(base, step, level));
}

// Dispatches by comparing the type with the last member of each group, in rising order. The enum
// must keep each group contiguous and in this sequence; a new type placed after its group's last
// member would go to the next group unless the bound here moves too.
void GameCardSpellHelper::InitSpell(GameCardSpell& spell) {
    const int type = static_cast<int>(spell.SpellType);
    // Types outside the known range leave the card exactly as it came, with no error reported.
    if (type < 0 || type > static_cast<int>(Type::MephistoHumanShield)) return;
    // Each test needs only an upper bound because the earlier ones have ruled out the lower
    // groups. A holy type fails this test and the elemental one, then matches the third.
    if (type <= static_cast<int>(Type::HeroCombatBattleCry)) {
        InitCombat(spell);
    } else if (type <= static_cast<int>(Type::HeroElementalTornado)) {
        InitElemental(spell);
    } else if (type <= static_cast<int>(Type::HeroHolyResurrection)) {
        InitHoly(spell);
    } else if (type <= static_cast<int>(Type::HeroRangerArrowsPoison)) {
        InitRanger(spell);
    } else if (type <= static_cast<int>(Type::HeroMasteriesStaff)) {
        InitMastery(spell);
    } else {
        // Takes everything after the last mastery, up to the upper limit tested at the top.
        InitEnemySpell(spell);
    }
}

}  // namespace kvl
