/*
 * Builds the cards of computer-controlled casters from built-in rows chosen by spell type.
 * ResolveEnemySpell finds the type in one table, which names a group, and that group's function
 * holds the row. A group function writes the card first, then the projectile if the spell has one,
 * then appends the effects, and it writes nothing until a row has been found. Cast and Shot carry
 * a row's numbers to the card, and small builder functions supply the numbers that a family of
 * spells has in common. SpellType and SpellLevel must be set beforehand.
 */
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "core/helpers/LogHelper.h"
#include "data/cards/GameCardSpellHelper.h"
#include "data/cards/SpellRowBuilder.h"
#include "engine/math/Vector3.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"

namespace kvl {

namespace {

using Type = ZTConsts::SpellCardTypes;
using Shake = ZTConsts::CameraShakeStrength;
using Special = ZTConsts::ProjectileSpecials;
using Char = ZTConsts::CharacterTypes;
using Trigger = GameCardSpellTypes::EffectTriggers;
using Target = GameCardSpellTypes::SpellTargets;
using Area = GameCardSpellTypes::SpellAreas;
using Effect = GameCardSpellTypes::EffectTypes;
using Pos = GameCardSpellTypes::ParticlePositions;
using ProjPos = GameCardSpellTypes::ProjectilePositions;

// Computer-controlled casters pay one flat mana price for every spell; their cards have a single level.
constexpr int kEnemyMagicCost = 30;

using spellrows::AddParticle;
using spellrows::At;
using spellrows::EffectRow;
using spellrows::Follow;
using spellrows::Particle;

// The burst shown on a struck character, at a random place around its middle. The rows below use
// it for damage, while stuns, slows and freezes name a set spot such as TopOfHead or Feet.
constexpr Particle Hit(const char* name) { return Follow(name, Pos::MiddleRandom); }

// The projectile's own explosion on the character it strikes, and the smaller, silent one on those around.
constexpr Particle kOwnExplosion = At("*", Pos::MiddleRandom);
constexpr Particle kOwnExplosionSplash = {"*", Pos::MiddleRandom, true, 0.5f, true};

// Card, casting and AI fields in the order of the row tables.
struct Cast {
    // A row names only what differs from these defaults. Designated initialisers must follow the
    // declaration order, so moving a field breaks the rows that name it along with its neighbours.
    // For the text pointers null means that WriteCard leaves the card's own value in place.
    float cooldown = 0;
    // Whom the AI looks for, which need not be whom the effects land on: a shield the caster puts
    // on itself keeps Enemy here.
    Target aiTarget = Target::Enemy;
    float aiDistance = 0;
    const char* animation = nullptr;
    float length = 0;
    float delay = 0;
    Shake shake = Shake::none;
    Particle particle{};
    const char* sfxImmediate = nullptr;
    const char* sfxCast = nullptr;
    const char* sfxCollider = nullptr;
    // Turned off by rows such as FortGolemPowerHit, which names its own immediate sound. It makes
    // no difference to a cast without an animation, because WriteCard asks for both.
    bool attackSfx = true;
};

// Holds a vector, so a Shot with delays in it cannot be a constexpr constant; shots are built when
// a row is asked for, or once at start-up in the case of kOneHandedComboLine. Zero is an ordinary
// value here: WriteShot copies it to the card and does not skip it.
struct Shot {
    const char* type = nullptr;  // null: the spell spawns nothing
    Special shape = Special::None;
    ProjPos position = ProjPos::Default;
    Vector3 offset{};
    float size = 0;
    float speed = 0;
    int count = 0;
    float radius = 0;
    float spawnDelay = 0;
    float life = 0;
    // For a shot with a single collider delay, such as the beams. Combo rows leave it at 0 and
    // list their blows in colliderDelays instead; no row fills in both.
    float colliderDelay = 0;
    std::vector<float> colliderDelays{};
    float colliderLife = 0;
};

// Writes everything but the projectile and the effects. Numbers and enums are overwritten
// outright, while the four texts are written only when the row has them, so a null sfxCast keeps
// whatever the card already held.
void WriteCard(GameCardSpell& spell, const Cast& cast) {
    spell.SpellCategory = ZTConsts::SpellCategories::enemies;
    spell.MaxSpellLevel = 1;
    spell.IncreaseEveryCharLevels = 1;
    spell.MagicCost = kEnemyMagicCost;
    spell.CooldownTime = cast.cooldown;
    if (cast.animation) spell.CasterAnimation = cast.animation;
    spell.CasterAnimationTargetLength = cast.length;
    spell.CasterEffectsDelayFactor = cast.delay;
    spell.CastCameraShake = cast.shake;
    // The CasterEffects list is not emptied here, so the card is expected to arrive with it
    // prepared.
    AddParticle(spell.CasterEffects, cast.particle);
    if (cast.sfxImmediate) spell.SfxImmediate = cast.sfxImmediate;
    if (cast.sfxCast) spell.SfxCast = cast.sfxCast;
    if (cast.sfxCollider) spell.SfxOnColliderActivated = cast.sfxCollider;
    // Needs both an animation and a row that has not opted out. FortGolemPowerHit has an animation
    // but attackSfx false, so the flag ends up false.
    spell.PlaySfxAttackOnCast = cast.animation != nullptr && cast.attackSfx;
    spell.AITarget = cast.aiTarget;
    spell.AIDistance = cast.aiDistance;
}

// Copies the shot whole, so a field the row left out resets the card's value to the default in
// Shot. A null type returns before that and leaves the card's projectile as it was. Summons,
// shields, healing and the teleport do not call this at all.
void WriteShot(GameCardSpell& spell, const Shot& shot) {
    if (!shot.type) return;
    ProjectileStats& p = spell.ProjectileStats;
    p.ProjectileType = shot.type;
    p.ProjectileSpecial = shot.shape;
    p.ProjectileSpawnPosition = shot.position;
    p.ProjectileSpawnOffset = shot.offset;
    p.ProjectileSize = shot.size;
    p.ProjectileSpeed = shot.speed;
    p.ProjectilesCount = shot.count;
    p.ProjectilesSpawnRadius = shot.radius;
    p.ProjectileSpawnDelayFactor = shot.spawnDelay;
    p.ProjectileLifetime = shot.life;
    p.ProjectileColliderDelay = shot.colliderDelay;
    p.ProjectileColliderDelays = shot.colliderDelays;
    p.ProjectileColliderLifetime = shot.colliderLife;
    p.IsSpell = true;
}

// The card shares ownership of the effect from the push_back on, so the builder returned for it
// stays usable after the local pointer is gone, and callers chain their settings onto it. The
// order of calls becomes the order in Effects. The list is not cleared here, so filling the same
// card twice would leave it with two sets.
EffectRow Add(GameCardSpell& spell, Trigger trigger, Target target, Area area, Effect type) {
    auto effect = std::make_shared<GameCardSpellEffect>();
    effect->EffectTrigger = trigger;
    effect->Target = target;
    effect->Area = area;
    effect->EffectType = type;
    spell.Effects.push_back(effect);
    return EffectRow(*effect, spell.SpellLevel);
}

// Sets the trigger and the enemy target; the caller chooses between the struck character and an
// area. The rows that pass AoE also give a Distance, since the reach has to come from somewhere
// other than the shot.
EffectRow OnHit(GameCardSpell& spell, Area area, Effect type) {
    return Add(spell, Trigger::OnHitTarget, Target::Enemy, area, type);
}

// The heavy blow that lands on whatever the line or area crosses.
EffectRow Strike(GameCardSpell& spell, float value, const char* particle) {
    // Callers chain further calls after these defaults to change or extend them. A whirlwind adds
    // CameraShake(Shake::none) and ReApply(0.5f) and keeps the wake, the unstoppable flag and the
    // impact sound.
    return OnHit(spell, Area::Single, Effect::DirectDamage)
        .Value(value)
        .Particles({Hit(particle)})
        .Wake()
        .CameraShake(Shake::S2)
        .Unstoppable()
        .ImpactSfx();
}

// ---- Power hits, rays, breaths and melee combos ----

struct PowerHitRow {
    // Filled by position, so inserting a field anywhere but at the end shifts the values of the
    // rows. It also means that a row must spell out combo to reach reApply, as DesertChiefPowerRay
    // does with false before 1.5f.
    Cast cast;
    Shot shot;
    float value = 0;
    const char* hit = nullptr;
    bool combo = false;  // a combo's cast does not wake anyone: its blows do
    float reApply = 0;
    // This and impactSfx come last and are on by default, so the two rows that turn one of them
    // off do it by name after the row has been built.
    bool shake = true;
    bool impactSfx = true;
};

// The straight blow along the ground in front of the caster.
Shot PowerHitLine(const char* type, float spawnDelay) {
    // Starts 0.5 ahead of the caster with a size of 4.5, while the rows that use it have an AI
    // distance of 3.5. Those rows vary only the look and the spawn delay, which runs from 0.35 to
    // 0.6.
    return {.type = type,
            .shape = Special::Line,
            .position = ProjPos::GroundOnCaster,
            .offset = {0, 0, 0.5f},
            .size = 4.5f,
            .spawnDelay = spawnDelay,
            .life = 2,
            .colliderLife = 0.5f};
}

// The caster effects get a delay of 0.01, close to the start of the cast; PostApoBossFlame
// replaces it with 0.1 afterwards. The AI target stays at Enemy and there is no shake at the cast.
// Rows that need an immediate sound, or no attack sound, change the returned Cast before using it.
Cast PowerHitCast(float cooldown, float ai, const char* animation, float length, Particle particle,
                  const char* sfxCast) {
    return {.cooldown = cooldown,
            .aiDistance = ai,
            .animation = animation,
            .length = length,
            .delay = 0.01f,
            .particle = particle,
            .sfxCast = sfxCast};
}

const Shot kOneHandedComboLine = {.type = "LineOneHandedCombo1",
                                  .shape = Special::Line,
                                  .position = ProjPos::DefaultFollowCaster,
                                  .size = 3.5f,
                                  .life = 5,
                                  .colliderDelays = {1.7f, 2.4f, 3.2f},
                                  .colliderLife = 0.4f};

// The delays are 0.7 and 0.6 apart, again longer than the re-apply time of 0.5 in both combos that
// use this cone. A row with closer blows needs a shorter re-apply time, as SamuraiHumanCombo
// shows.
Shot TwoHandedComboCone(const char* type) {
    return {.type = type,
            .shape = Special::ConeLarge,
            .position = ProjPos::DefaultFollowCaster,
            .size = 2.5f,
            .life = 3,
            .colliderDelays = {0.7f, 1.4f, 2},
            .colliderLife = 2};
}

// Looks up one row and writes nothing, so asking for a type outside the group does no harm to the
// card. The row comes back by value, which lets one case take another case's row and alter its own
// copy.
std::optional<PowerHitRow> PowerHit(Type type) {
    switch (type) {
        // Read by position: cooldown 20, AI distance 3.5 and an animation of 2.8, then a line with
        // a spawn delay of 0.35 and a strike of 5. combo and reApply stay at their defaults, so
        // the cast wakes and the strike gets a re-apply time of 0.
        case Type::OrcBossPowerHit:
            return PowerHitRow{PowerHitCast(20, 3.5f, "TwoHanded_PowerHit1", 2.8f,
                                            Follow("MagicChargeOrangeFast", Pos::MiddleFixed), "CastingFire01"),
                               PowerHitLine("LinePowerHit1", 0.35f), 5, "SwordHitRed"};
        // A combo of three blows: true stands for combo and 0.5 for reApply. The immediate sound
        // takes the place of the attack sound, hence attackSfx false. SigmandurasPowerHit starts
        // from this row, so a change here reaches that spell as well.
        case Type::FortGolemPowerHit: {
            Cast cast =
                PowerHitCast(20, 5, "MeleeSingleHandedCombo1", 4.2f,
                             Follow("MagicChargeOrangeFast", Pos::MiddleRandom, 1.2f), "CastingOneHandedCombo1");
            cast.sfxImmediate = "char_fortgolem_spell1";
            cast.attackSfx = false;
            return PowerHitRow{cast, kOneHandedComboLine, 5, "SwordHitMagicPurple", true, 0.5f};
        }
        case Type::TrollBossPowerHit:
            return PowerHitRow{PowerHitCast(20, 3.5f, "WarriorSkill03", 2.5f,
                                            Follow("MagicChargeYellow", Pos::MiddleFixed), "CastingNature02"),
                               PowerHitLine("LinePowerHit1", 0.6f), 5, "SwordHitRed"};
        case Type::UndeadKnightPowerHit:
            return PowerHitRow{PowerHitCast(20, 3.5f, "GreatSword_Skill03", 2,
                                            Follow("MagicChargeBlue", Pos::MiddleFixed), "CastingIce02"),
                               PowerHitLine("LinePowerHit2", 0.54f), 4, "SwordHitBlue"};
        // The shot is written out because PowerHitLine makes only lines of size 4.5, and this is a
        // cone of 10. The AI distance is 5, half of that.
        case Type::RockGolemFrostSpikesCone:
            return PowerHitRow{PowerHitCast(20, 5, "GreatSword_Skill02", 2, Follow("MagicChargeBlue", Pos::MiddleFixed),
                                            "CastingIce03"),
                               {.type = "ConeFrostSpikes",
                                .shape = Special::Cone,
                                .position = ProjPos::GroundOnCaster,
                                .size = 10,
                                .spawnDelay = 0.5f,
                                .life = 2.5f,
                                .colliderLife = 0.5f},
                               3,
                               "SwordHitMagicBlue"};
        case Type::GoblinChiefPowerHit:
            return PowerHitRow{PowerHitCast(20, 3.5f, "WarriorSkill03", 2.4f,
                                            Follow("MagicChargeYellow", Pos::MiddleFixed), "CastingNature02"),
                               PowerHitLine("LinePowerHit1", 0.6f), 4.5f, "SwordHitRed"};
        // A combo like the golem's, but with the two-handed cone. The last two values matter
        // together: combo moves the wake from the cast to the blows, and reApply 0.5 is what
        // allows more than one of them to count on the same target.
        case Type::BanditChiefPowerHit:
            return PowerHitRow{PowerHitCast(30, 5, "MeleeTwoHandedCombo1", 3.5f,
                                            Follow("MagicChargeGreen", Pos::MiddleRandom, 0.7f), "KnightWarrior2Combo"),
                               TwoHandedComboCone("ConeLargeTwoHandedComboGreen"),
                               3.5f,
                               "SwordHitMiniGreen",
                               true,
                               0.5f};
        case Type::SkeletonChiefPowerHit:
            return PowerHitRow{PowerHitCast(20, 3.5f, "WarriorSkill05", 2.8f,
                                            Follow("MagicChargeBlueFast", Pos::MiddleFixed), "CastingFire01"),
                               PowerHitLine("LinePowerHit2DownTop", 0.5f), 5, "SwordHitBlue"};
        case Type::DwarMinibossPowerHit:
            return PowerHitRow{PowerHitCast(20, 3.5f, "TwoHanded_PowerHit1", 2.8f,
                                            Follow("MagicChargeBlueFast", Pos::MiddleFixed), "CastingIce06"),
                               PowerHitLine("LinePowerHit2", 0.35f), 5, "SwordHitBlue"};
        // No position or collider life is given, so the ray takes the defaults from Shot. Its size
        // is 15 against an AI distance of 12, which leaves 3 to spare if the target steps back
        // during the cast.
        case Type::MechGolemPowerRay:
            return PowerHitRow{
                PowerHitCast(20, 12, "MageSkill03", 2.8f, Follow("MagicChargeYellow", Pos::MiddleFixed),
                             "CastingLightning01"),
                {.type = "LinePowerRay", .shape = Special::Line, .size = 15, .spawnDelay = 0.5f, .life = 0.5f},
                4,
                "SwordHitRedCritical"};
        case Type::SamuraiDemonShards: {
            PowerHitRow row{
                PowerHitCast(20, 6, "Cast1", 2.5f, Follow("ChargeEarth", Pos::MiddleFixed, 2), "CastingNature03"),
                {.type = "LineShardRock",
                 .shape = Special::Line,
                 .position = ProjPos::GroundOnCaster,
                 .size = 9,
                 .spawnDelay = 0.4f,
                 .life = 3.5f,
                 .colliderLife = 1},
                3.5f,
                "SwordHitMagicYellow"};
            // Set by name because it is the last field; giving it inside the braces would mean
            // spelling out combo, reApply and shake as well.
            row.impactSfx = false;
            return row;
        }
        // Four blows, at 0.7, 1, 1.4 and 2.7. The closest pair is only 0.3 apart, so the re-apply
        // time is 0.2 here; the 0.5 of the other combos would be longer than that gap.
        case Type::SamuraiHumanCombo:
            return PowerHitRow{PowerHitCast(30, 3, "SamuraiCombo1", 4,
                                            Follow("MagicChargeRed", Pos::MiddleRandom, 1.4f), "SamuraiCombo"),
                               {.type = "LineSamuraiCombo1",
                                .shape = Special::Line,
                                .position = ProjPos::DefaultFollowCaster,
                                .size = 2.5f,
                                .life = 4,
                                .colliderDelays = {0.7f, 1, 1.4f, 2.7f},
                                .colliderLife = 3},
                               4,
                               "SwordHitMiniRed",
                               true,
                               0.2f};
        // TrollBossPowerHit in green: the numbers and the sound are the same, and only the charge,
        // the line and the hit particle differ.
        case Type::WitchTrollBossPowerHit:
            return PowerHitRow{PowerHitCast(20, 3.5f, "WarriorSkill03", 2.5f,
                                            Follow("MagicChargeGreen", Pos::MiddleFixed), "CastingNature02"),
                               PowerHitLine("LinePowerHit1Green", 0.6f), 5, "SwordHitGreen"};
        // OrcBossPowerHit with a strike of 4.5 in place of 5; the rest of the two rows is the same
        // and has to be changed in both.
        case Type::AzuraDemonPowerHit:
            return PowerHitRow{PowerHitCast(20, 3.5f, "TwoHanded_PowerHit1", 2.8f,
                                            Follow("MagicChargeOrangeFast", Pos::MiddleFixed), "CastingFire01"),
                               PowerHitLine("LinePowerHit1", 0.35f), 4.5f, "SwordHitRed"};
        case Type::FireGolemCleave:
        case Type::WorldAliens1Cleave:
            return PowerHitRow{PowerHitCast(25, 12, "GolemPowerHit", 2.4f, Follow("MagicChargeRed", Pos::MiddleFixed),
                                            "CastingFire02"),
                               {.type = "LineCleaveFire",
                                .shape = Special::Line,
                                .position = ProjPos::GroundOnCaster,
                                .offset = {0, 0.1f, 0.5f},
                                .size = 15,
                                .spawnDelay = 0.5f,
                                .life = 2},
                               4.5f,
                               "SwordHitRed"};
        case Type::SigmandurasPowerHit: {
            // Takes a copy of the golem's row, sounds included, and changes only the cooldown,
            // from 20 to 25, and the strike, from 5 to 4. The dereference relies on the
            // FortGolemPowerHit case staying in this switch; without it the optional would be
            // empty.
            PowerHitRow row = *PowerHit(Type::FortGolemPowerHit);
            row.cast.cooldown = 25;
            row.value = 4;
            return row;
        }
        // BanditChiefPowerHit in blue: the two rows differ in the charge, the cone and the hit
        // particle, and share the numbers and the cast sound.
        case Type::KnightWarrior2Combo:
            return PowerHitRow{PowerHitCast(30, 5, "MeleeTwoHandedCombo1", 3.5f,
                                            Follow("MagicChargeBlue", Pos::MiddleRandom, 0.7f), "KnightWarrior2Combo"),
                               TwoHandedComboCone("ConeLargeTwoHandedCombo1"),
                               3.5f,
                               "SwordHitMiniBlue",
                               true,
                               0.5f};
        case Type::IceBearIceBreath: {
            Cast cast = PowerHitCast(25, 6, "EnemyIceBearBreathAttack", 4, Follow("MagicChargeBlue", Pos::MiddleFixed),
                                     "IceBearCasting");
            cast.attackSfx = false;
            PowerHitRow row{cast,
                            {.type = "LineFrostSpray",
                             .shape = Special::Line,
                             .position = ProjPos::GroundOnCaster,
                             .size = 6,
                             .spawnDelay = 0.2f,
                             .life = 2.5f},
                            2.5f,
                            "SwordHitBlue"};
            // The re-apply time of 0.7 fits three times into the life of 2.5, so one breath can
            // strike the same target more than once. The shake is turned off below, or each of
            // those strikes would ask for one.
            row.reApply = 0.7f;
            row.shake = false;
            return row;
        }
        // Built as one blow: unlike IceBearIceBreath it gives no re-apply time, and its collider
        // life is only 0.5 out of a life of 2.
        case Type::FireGuardianPowerHit:
            return PowerHitRow{PowerHitCast(30, 4.5f, "CrushAttack", 1.8f, Follow("ChargeRed", Pos::MiddleFixed, 1.2f),
                                            "CastingFire16"),
                               {.type = "LineFireBreath",
                                .shape = Special::Line,
                                .position = ProjPos::GroundOnCaster,
                                .size = 5,
                                .spawnDelay = 0.5f,
                                .life = 2,
                                .colliderLife = 0.5f},
                               4.5f,
                               "SwordHitRed"};
        // The collider life of 2 is longer than the re-apply time of 1.5, which leaves room for a
        // second strike on the same target. The false is there only to reach reApply by position.
        case Type::DesertChiefPowerRay:
            return PowerHitRow{
                PowerHitCast(30, 4.5f, "Magic", 3.2f, Follow("ChargeFire", Pos::TopOfHead), "CastingFire16"),
                {.type = "LineLightSpray",
                 .shape = Special::Line,
                 .position = ProjPos::SpellTip,
                 .size = 5,
                 .spawnDelay = 0.2f,
                 .life = 2.5f,
                 .colliderLife = 2},
                3.5f,
                "SwordHitMagicYellow",
                false,
                1.5f};
        // The shortest cooldown of the group, 5, goes with its lowest strike, 2. The row names no
        // charge particle and no cast sound, so WriteCard leaves SfxCast as it was. With a
        // collider life of 2.8 and a re-apply time of 0.5 the flame can strike a target several
        // times in one cast.
        case Type::PostApoBossFlame: {
            Cast cast = PowerHitCast(5, 6, "MiniGunSpell", 3, Particle{}, nullptr);
            cast.delay = 0.1f;
            return PowerHitRow{cast,
                               {.type = "LineFlamethrowerFlame",
                                .shape = Special::Line,
                                .position = ProjPos::SpellTip,
                                .size = 4,
                                .spawnDelay = 0.1f,
                                .life = 3,
                                .colliderLife = 2.8f},
                               2,
                               "SwordHitMagicYellow",
                               false,
                               0.5f};
        }
        case Type::MephistoPowerRay: {
            Cast cast = PowerHitCast(20, 12, "SpellA", 1.8f, Follow("MagicChargeYellow", Pos::TopOfHead), nullptr);
            // The sound goes through SfxImmediate and not SfxCast, which is why the builder above
            // was given null for the latter.
            cast.sfxImmediate = "CastingLightning01";
            return PowerHitRow{
                cast,
                {.type = "LinePowerRayMephisto", .shape = Special::Line, .size = 15, .spawnDelay = 0.5f, .life = 0.6f},
                3,
                "SwordHitRedCritical"};
        }
        // MechGolemPowerRay in green with a cooldown of 25 instead of 20; the ray's size, timing
        // and strike are the same.
        case Type::Mech1PowerRay:
            return PowerHitRow{
                PowerHitCast(25, 12, "MageSkill03", 2.8f, Follow("MagicChargeGreen", Pos::MiddleFixed),
                             "CastingLightning01"),
                {.type = "LinePowerRayGreen", .shape = Special::Line, .size = 15, .spawnDelay = 0.5f, .life = 0.5f},
                4,
                "SwordHitGreenCritical"};
        // FortGolemPowerHit with another immediate sound and a purple charge. The line, the strike
        // of 5 and the re-apply time are the same, but this row is not copied from that one, so
        // each has to be changed by itself.
        case Type::CampGoblinChief2PowerHit: {
            Cast cast =
                PowerHitCast(20, 5, "MeleeSingleHandedCombo1", 4.2f,
                             Follow("MagicChargePurpleFast", Pos::MiddleRandom, 1.2f), "CastingOneHandedCombo1");
            cast.sfxImmediate = "char_goblin_chief2_rage";
            cast.attackSfx = false;
            return PowerHitRow{cast, kOneHandedComboLine, 5, "SwordHitMagicPurple", true, 0.5f};
        }
        default:
            return std::nullopt;
    }
}

// The lookup comes before the first write, so false means an untouched card. The cast effect goes
// into Effects ahead of the strike; it has type None and no value, and all it carries is the wake
// flag.
bool InitPowerHit(GameCardSpell& spell) {
    const auto found = PowerHit(spell.SpellType);
    if (!found) return false;
    const PowerHitRow& row = *found;
    WriteCard(spell, row.cast);
    WriteShot(spell, row.shot);
    Add(spell, Trigger::OnCast, Target::Self, Area::Single, Effect::None).Wake(!row.combo);
    // Strike already asks for shake S2 and the impact sound, and the row's own choices are passed
    // on top. They make a difference for two rows: SamuraiDemonShards drops the sound and
    // IceBearIceBreath the shake.
    Strike(spell, row.value, row.hit)
        .CameraShake(row.shake ? Shake::S2 : Shake::none)
        .ImpactSfx(row.impactSfx)
        .ReApply(row.reApply);
    return true;
}

// ---- Whirlwinds ----

void InitWhirlwind(GameCardSpell& spell, const char* animation, const char* charge, const char* area, float value) {
    // What the three whirlwinds share is kept here, so a change to the cooldown of 25 or the area
    // size of 4.5 reaches them all. The area follows the caster, unlike the ground blows that stay
    // where they were placed.
    WriteCard(spell, {.cooldown = 25,
                      .aiDistance = 3,
                      .animation = animation,
                      .length = 4.5f,
                      .delay = 0.01f,
                      .particle = Follow(charge, Pos::MiddleFixed),
                      .sfxCast = "CastingNature01"});
    WriteShot(spell, {.type = area,
                      .shape = Special::Area,
                      .position = ProjPos::GroundFollowCaster,
                      .size = 4.5f,
                      .spawnDelay = 0.27f,
                      .life = 2});
    Add(spell, Trigger::OnCast, Target::Self, Area::Single, Effect::None).Wake();
    // With a life of 2 and a re-apply time of 0.5 one target can be struck several times in a
    // cast, so the shake that Strike asks for is switched off.
    Strike(spell, value, "SwordHitMagicYellow").CameraShake(Shake::none).ReApply(0.5f);
}

// A ground area whose cast opens the way for the hits of the area.
void OpeningCast(GameCardSpell& spell, Target target, Area area, bool wake) {
    // The effect has type None and no value, so the damage must come from the hits added after it.
    // wake is false for spells that do not rouse the target at the cast, such as MephistoPillars.
    // Most of those wake it with their hits instead, but the two slow circles do not.
    Add(spell, Trigger::OnCast, target, area, Effect::None).Wake(wake);
}

// This overload only picks the row, and the longer one above does the writing. The default branch
// returns before anything has been written.
bool InitWhirlwind(GameCardSpell& spell) {
    switch (spell.SpellType) {
        case Type::FortGolemWhirlwind:
            InitWhirlwind(spell, "TwoHanded_WhirlWind", "MagicChargeYellow", "AreaWhirlwindYellow", 2.5f);
            break;
        case Type::MechGolemWhirlwind:
            InitWhirlwind(spell, "MeleeSingleHandedWhirlWind", "MagicChargeRed", "AreaWhirlwindRed", 2.5f);
            break;
        case Type::ZombieBossWhirlwind:
            InitWhirlwind(spell, "TwoHanded_WhirlWind", "MagicChargeGreen", "AreaWhirlwindGreen", 2);
            // The other two whirlwinds only strike; this one adds a slow after the same strike.
            // The slow lasts 3 and has a re-apply time of 3.5, so one slow runs out before the
            // next can begin.
            OnHit(spell, Area::Single, Effect::SpeedFactor)
                .Value(-0.5f)
                .Time(3)
                .Particles({Follow("DebuffSlowPoison", Pos::Feet)})
                .Unstoppable()
                .ReApply(3.5f);
            break;
        default:
            return false;
    }
    return true;
}

// ---- Ground areas around the caster ----

Cast GroundCast(float cooldown, float ai, const char* animation, float length, Particle particle, const char* sfxCast) {
    // Fills the same fields as PowerHitCast, with the same delay of 0.01, but is separate from it,
    // so a change to one does not reach the other. Delay and shake are not parameters; a row that
    // needs others sets them on the returned Cast.
    return {.cooldown = cooldown,
            .aiDistance = ai,
            .animation = animation,
            .length = length,
            .delay = 0.01f,
            .particle = particle,
            .sfxCast = sfxCast};
}

// Only IceGuardianFrostSpikes passes the last argument, 0.5; the other callers get a collider life
// of 0. There is no parameter for a collider delay, a count or a radius, so rows that need those
// set the field afterwards or write the Shot out.
Shot GroundArea(const char* type, ProjPos position, Vector3 offset, float size, float spawnDelay, float life,
                float colliderLife = 0) {
    return {.type = type,
            .shape = Special::Area,
            .position = position,
            .offset = offset,
            .size = size,
            .spawnDelay = spawnDelay,
            .life = life,
            .colliderLife = colliderLife};
}

// False comes only from the default branch, before any write, so the caller can take it to mean
// that there is no row. Each case keeps the same order: card, shot, cast effect, then the hits.
bool InitGroundAtCaster(GameCardSpell& spell) {
    switch (spell.SpellType) {
        // Shared by two types. The blow of 1.5 goes into Effects before the stun of 2.5; they are
        // two effects, so the length of the stun can change without touching the damage.
        case Type::DesertGolemStomp:
        case Type::WorldAliens2Stomp:
            WriteCard(spell, GroundCast(25, 3.5f, "GolemFootStomp", 2, Follow("MagicChargeYellow", Pos::MiddleFixed),
                                        "CastingNature02"));
            WriteShot(spell, GroundArea("AreaStomp", ProjPos::GroundOnCaster, {0, 0.1f, 0.5f}, 2.5f, 0.4f, 2));
            OpeningCast(spell, Target::Self, Area::Single, true);
            Strike(spell, 1.5f, "SwordHitRed");
            OnHit(spell, Area::Single, Effect::Stun)
                .Time(2.5f)
                .Particles({Follow("Stun", Pos::TopOfHead)})
                .Wake()
                .Unstoppable();
            break;
        // The strike of 2.5 is followed by a slow of 0.3 that lasts 3. The same area projectile,
        // AreaSpikesFrost6, serves IceGuardianFrostSpikes, so a change to that projectile shows in
        // both spells.
        case Type::IceGolemFrostSpikes:
            WriteCard(spell, GroundCast(25, 8, "GolemDoubleStomp", 2.5f, Follow("ChargeBlue", Pos::MiddleFixed),
                                        "CastingIce04"));
            WriteShot(spell, GroundArea("AreaSpikesFrost6", ProjPos::GroundOnCaster, {0, 0.1f, 0}, 5, 0.5f, 2));
            OpeningCast(spell, Target::Enemy, Area::AoE, true);
            Strike(spell, 2.5f, "SwordHitMagicBlue");
            OnHit(spell, Area::Single, Effect::SpeedFactor)
                .Value(-0.3f)
                .Time(3)
                .Particles({Follow("DebuffSlowIce", Pos::Feet)})
                .Wake()
                .Unstoppable();
            break;
        // Cast from closer than the golem's spikes, 5 against 8, and it freezes for 3 where that
        // spell slows. The cast itself does not wake the target; the strike and the freeze both
        // do.
        case Type::IceGuardianFrostSpikes:
            WriteCard(spell, GroundCast(25, 5, "EnemyIceGuardianShockwave", 2,
                                        Follow("MagicChargeBlue", Pos::MiddleFixed), "CastingIce06"));
            WriteShot(spell, GroundArea("AreaSpikesFrost6", ProjPos::GroundOnCaster, {}, 5, 0.4f, 3, 0.5f));
            OpeningCast(spell, Target::Enemy, Area::Single, false);
            Strike(spell, 2.5f, "SwordHitBlue");
            OnHit(spell, Area::Single, Effect::Freeze).Time(3).Particles({Follow("IceBlock", Pos::Feet)}).Wake();
            break;
        case Type::SigmandurasGuard: {
            Cast cast = GroundCast(40, 6, "Buff02", 0.8f, At("MagicChargeRed", Pos::Feet), "CastingFire19");
            // GroundCast sets a delay of 0.01 and no shake, so both are changed on the copy,
            // before WriteCard reads it.
            cast.delay = 0.2f;
            cast.shake = Shake::S1;
            WriteCard(spell, cast);
            // The guard follows its caster, has a spawn delay of 0 and lasts 5. With a re-apply
            // time of 1 it can strike the same target several times, so the strike's own shake is
            // switched off below.
            WriteShot(spell, GroundArea("AreaRedGuard25", ProjPos::GroundFollowCaster, {}, 2.2f, 0, 5));
            OpeningCast(spell, Target::Self, Area::Single, true);
            Strike(spell, 2, "SwordHitMagicRed").CameraShake(Shake::none).ReApply(1);
            break;
        }
        // Stays where it was placed, unlike the guard above. A life of 2.9 and a re-apply time of
        // 1 let the strike of 2 repeat, and its shake is off here too.
        case Type::DarkDemonBossSpikes:
            WriteCard(spell, GroundCast(25, 5, "Ground4", 1.5f, At("KiAuraHeroic", Pos::Feet), "CastingFire19"));
            WriteShot(spell, GroundArea("AreaSpikes3", ProjPos::GroundOnCaster, {}, 3, 0.4f, 2.9f));
            OpeningCast(spell, Target::Self, Area::Single, true);
            Strike(spell, 2, "SwordHitMagicRed").CameraShake(Shake::none).ReApply(1);
            break;
        default:
            return false;
    }
    return true;
}

// ---- Ground areas at the target ----

// The column of energy that falls on the target's ground.
Shot Beam(const char* type, float life, float colliderDelay) {
    // The beams differ only in their look, their life and the collider delay. The fire beam has a
    // collider delay of 0.7 and a collider life of 0.5, so its collider covers a short part of a
    // life of 4.
    return {.type = type,
            .shape = Special::Area,
            .position = ProjPos::GroundOnTarget,
            .offset = {0, 0.1f, 0},
            .size = 5,
            .spawnDelay = 0.5f,
            .life = life,
            .colliderDelay = colliderDelay,
            .colliderLife = 0.5f};
}

// The one cast builder here that names a collider sound, which WriteCard stores in
// SfxOnColliderActivated; the other casts leave that field of the card alone. The four spells
// built on it share a cooldown of 20 and an AI distance of 15.
Cast BeamCast(const char* animation, float length, const char* charge, const char* sfxCast, const char* sfxCollider) {
    return {.cooldown = 20,
            .aiDistance = 15,
            .animation = animation,
            .length = length,
            .delay = 0.01f,
            .particle = At(charge, Pos::Feet),
            .sfxCast = sfxCast,
            .sfxCollider = sfxCollider};
}

// Serves the beams whose only hit is one strike. IceGoblinWizardAreaBeamIce also slows, so it
// makes the same first three calls itself and then adds its own effects.
void InitBeam(GameCardSpell& spell, const Cast& cast, const Shot& shot, float value, const char* hit) {
    WriteCard(spell, cast);
    WriteShot(spell, shot);
    OpeningCast(spell, Target::Enemy, Area::AoE, true);
    Strike(spell, value, hit);
}

bool InitGroundAtTarget(GameCardSpell& spell) {
    switch (spell.SpellType) {
        case Type::GoblinWizardAreaBeamFire:
            InitBeam(spell, BeamCast("Ground2", 1.6f, "AuraChargeRed", "CastingFire05", "ImpactFire01"),
                     Beam("AreaBeamFire", 4, 0.7f), 3, "SwordHitMagicRed");
            break;
        case Type::SkeletonWizardAreaBeamElectric:
            InitBeam(spell, BeamCast("Ground2", 1.6f, "AuraChargeBlue", "CastingLightning02", "ImpactLightning01"),
                     Beam("AreaBeamElectric", 4, 0.9f), 3, "SwordHitMagicYellow");
            break;
        // The latest and weakest of the beams: its collider waits 2 where the others wait 0.7 or
        // 0.9, and its strike is 2.2 against 2.5 or 3.
        case Type::AzuraDarkEnergySphere:
            InitBeam(spell, BeamCast("Ground1", 2, "AuraChargePurple", "CastingShadow01", "ImpactDarkSpell"),
                     Beam("AreaDarkEnergyPurple", 5, 2), 2.2f, "SwordHitMagicPurple");
            break;
        case Type::IceGoblinWizardAreaBeamIce:
            WriteCard(spell, BeamCast("Ground2", 1.4f, "AuraChargeBlue", "CastingIce03", "ImpactIce02"));
            WriteShot(spell, Beam("AreaBeamIce", 4, 0.7f));
            OpeningCast(spell, Target::Enemy, Area::AoE, true);
            // The slow comes first and carries the shake and the impact sound. The damage after it
            // names neither, so one hit does not ask for them twice.
            OnHit(spell, Area::Single, Effect::SpeedFactor)
                .Value(-0.3f)
                .Time(3)
                .Particles({Follow("DebuffSlowIce", Pos::Feet)})
                .Wake()
                .CameraShake(Shake::S2)
                .Unstoppable()
                .ImpactSfx()
                .OnlyIfHit();
            OnHit(spell, Area::Single, Effect::DirectDamage).Value(2.5f).Particles({Hit("SwordHitMagicBlue")}).Wake();
            break;
        case Type::NomadChiefFireTornado:
            WriteCard(spell, {.cooldown = 25,
                              .aiDistance = 15,
                              .animation = "Buff03",
                              .length = 1.1f,
                              .delay = 0.2f,
                              .shake = Shake::S1,
                              .particle = At("MagicCircleYellow", Pos::Feet),
                              .sfxCast = "CastingFire06"});
            WriteShot(spell, GroundArea("AreaTornadoFire", ProjPos::GroundOnTarget, {0, 0.1f, 0.7f}, 1.2f, 0.6f, 6));
            OpeningCast(spell, Target::Enemy, Area::Single, true);
            // Written out and not made with Strike, because it wants neither the shake nor the
            // impact sound. The area lasts 6 and the re-apply time is 2, so a target that stays
            // inside can be hit repeatedly for 2.5 each time.
            OnHit(spell, Area::Single, Effect::DirectDamage)
                .Value(2.5f)
                .Particles({Hit("SwordHitMagicRed")})
                .Wake()
                .Unstoppable()
                .ReApply(2);
            break;
        // Slows and does no damage, for both types. The slow lasts 3 and can be applied again
        // after 3.5, which leaves a gap of 0.5 between two slows. Neither the cast nor the slow
        // wakes the target.
        case Type::SlaveWizardSlow:
        case Type::DarkFantasyWizardSlow:
            WriteCard(spell, {.cooldown = 40,
                              .aiDistance = 15,
                              .animation = "Ground1",
                              .length = 2,
                              .delay = 0.05f,
                              .particle = At("ChargeShadow", Pos::MiddleFixed, 0.8f),
                              .sfxCast = "CastingShadow03"});
            WriteShot(spell, GroundArea("AreaDarknessSlowCircle6", ProjPos::GroundOnTarget, {0, 0.03f, 0}, 6, 0.6f, 5));
            OpeningCast(spell, Target::Enemy, Area::Single, false);
            OnHit(spell, Area::Single, Effect::SpeedFactor)
                .Value(-0.5f)
                .Time(3)
                .Particles({Follow("DebuffSlowPoison", Pos::Feet)})
                .Unstoppable()
                .ReApply(3.5f);
            break;
        case Type::DemonSkeletonMagePlague: {
            WriteCard(spell, {.cooldown = 30,
                              .aiDistance = 15,
                              .animation = "Ground2",
                              .length = 1,
                              .delay = 0.3f,
                              .particle = At("AuraChargeGreen", Pos::Feet),
                              .sfxCast = "CastingShadow03"});
            Shot shot = GroundArea("AreaPlagueRain6", ProjPos::GroundOnTarget, {0, 0.1f, 0}, 3, 0.5f, 3.5f);
            // Set by hand because GroundArea has no argument for it. It has to be in place before
            // WriteShot copies the shot to the card.
            shot.colliderDelay = 0.7f;
            WriteShot(spell, shot);
            OpeningCast(spell, Target::Enemy, Area::Single, true);
            // The only row that gives Value a second number. The others pass one, in keeping with
            // cards whose MaxSpellLevel is 1.
            OnHit(spell, Area::Single, Effect::DirectDamage)
                .Value(2.25f, 0.12f)
                .Particles({Hit("SwordHitMagicGreen")})
                .Wake()
                .Unstoppable()
                .ImpactSfx()
                .ReApply(1.5f);
            break;
        }
        case Type::SpaceSoldierWizardTesla:
            WriteCard(spell, {.cooldown = 25,
                              .aiDistance = 15,
                              .animation = "Ground2",
                              .length = 1.2f,
                              .delay = 0.05f,
                              .shake = Shake::S1,
                              .particle = At("AuraChargeBlue", Pos::Feet),
                              .sfxCast = "CastingLightning02"});
            WriteShot(spell, GroundArea("AreaTeslaRain6", ProjPos::GroundOnTarget, {0, 0.1f, 0}, 3, 0.6f, 4));
            OpeningCast(spell, Target::Enemy, Area::Single, true);
            // The cast already shakes the camera with S1, and the strike can repeat after 1.5
            // within a life of 4, so the strike's own shake is switched off.
            Strike(spell, 2, "SwordHitMagicBlue").CameraShake(Shake::none).ReApply(1.5f);
            break;
        case Type::MephistoPillars:
            WriteCard(spell, GroundCast(25, 15, "SpellB", 1.6f, At("KiAuraKelvar", Pos::Feet), "CastingFire06"));
            // Five small areas of 0.8 spread over a radius of 6, in place of one large area. It is
            // written out as a plain Shot because GroundArea takes neither a count nor a radius.
            WriteShot(spell, {.type = "AreaDarkGate1",
                              .shape = Special::Area,
                              .position = ProjPos::GroundOnTarget,
                              .size = 0.8f,
                              .count = 5,
                              .radius = 6,
                              .spawnDelay = 0.3f,
                              .life = 3.5f});
            OpeningCast(spell, Target::Enemy, Area::Single, false);
            Strike(spell, 1.5f, "SwordHitMagicPurple").CameraShake(Shake::none).ReApply(1.5f);
            break;
        case Type::DwarMinibossBombs:
            WriteCard(spell, GroundCast(30, 15, "Ground2", 1.5f, Follow("MagicChargeRed", Pos::MiddleRandom, 0.7f),
                                        "CastingFire06"));
            // The shot gives no size, so the reach of the blast comes from the Distance of 4 on
            // the damage effect below. Changing the projectile alone does not widen it.
            WriteShot(spell, {.type = "GranadeStaticDwarfBombs",
                              .shape = Special::GranadeStatic,
                              .position = ProjPos::GroundOnTarget,
                              .spawnDelay = 0.35f,
                              .life = 2.5f});
            OpeningCast(spell, Target::Enemy, Area::Single, false);
            OnHit(spell, Area::AoE, Effect::DirectDamage)
                .Value(4.5f)
                .Distance(4)
                .Particles({Hit("SwordHitMagicYellow")})
                .Wake();
            break;
        // Six bombs within a radius of 5, each weaker than the dwarf's: 2 within a distance of 3,
        // against 4.5 within 4. Three blasts on the same target add up to 3 x 2 = 6, so raising
        // the count also raises the damage the spell can do.
        case Type::SthenoMultiBeamFire:
            WriteCard(spell, GroundCast(25, 15, "Ground2", 1.6f, At("KiAuraKelvar", Pos::Feet), "CastingFire06"));
            WriteShot(spell, {.type = "GranadeStaticShadowBombs",
                              .shape = Special::GranadeStatic,
                              .position = ProjPos::GroundOnTarget,
                              .count = 6,
                              .radius = 5,
                              .spawnDelay = 0.35f,
                              .life = 2.5f});
            OpeningCast(spell, Target::Enemy, Area::Single, false);
            OnHit(spell, Area::AoE, Effect::DirectDamage)
                .Value(2)
                .Distance(3)
                .Particles({Hit("SwordHitMagicPurple")})
                .Wake();
            break;
        default:
            return false;
    }
    return true;
}

// ---- Archer shots and thrown spell projectiles ----

// The shot's own blast on the character it strikes.
void ProjectileHit(GameCardSpell& spell, float value) {
    // Unlike Strike this does not call Unstoppable, and it shows the projectile's own explosion
    // instead of a named hit particle.
    OnHit(spell, Area::Single, Effect::DirectDamage)
        .Value(value)
        .Particles({kOwnExplosion})
        .Wake()
        .CameraShake(Shake::S2)
        .ImpactSfx();
}

// Added after ProjectileHit by its callers. It asks for no shake and no impact sound, because the
// direct hit of the same shot has already asked for both. The distance of 2.5 is the same for
// arrows and thrown bombs.
void Splash(GameCardSpell& spell, float value) {
    OnHit(spell, Area::AoE, Effect::DirectDamage).Value(value).Distance(2.5f).Particles({kOwnExplosionSplash}).Wake();
}

// value is negative for a slow, such as -0.5 for 5 seconds; a positive number would go through
// unchanged. It concerns the struck character only, and its callers add it after the direct hit.
void Slow(GameCardSpell& spell, float value, float seconds, const char* particle) {
    OnHit(spell, Area::Single, Effect::SpeedFactor)
        .Value(value)
        .Time(seconds)
        .Particles({Follow(particle, Pos::Feet)})
        .Wake()
        .OnlyIfHit();
}

// What differs between the shooters. The AI distance, spawn delay and life are the same for all of
// them and sit in InitArcherShot. A row fills in either all three slow fields or none of them.
struct ArcherRow {
    float cooldown = 0;
    const char* animation = nullptr;
    float length = 0;
    Particle charge{};
    const char* sfxCast = nullptr;
    const char* projectile = nullptr;
    float speed = 0;
    float value = 0;
    // A slow instead of the splash when slowValue is set.
    float slowValue = 0;
    float slowTime = 0;
    // InitArcherShot tests this pointer and not slowValue, so a row with a slow value but no
    // particle would get the splash instead.
    const char* slowParticle = nullptr;
};

std::optional<ArcherRow> Archer(Type type) {
    constexpr Pos tip = Pos::TipWeapon;
    switch (type) {
        // The usual pattern here: cooldown 25, speed 2 and 3.5 on the target. The slow fields are
        // left out, so the shot gets the splash.
        case Type::GoblinArcherAttackFire:
            return ArcherRow{.cooldown = 25,
                             .animation = "ArcherAttack2",
                             .length = 1.8f,
                             .charge = Follow("ChargeRed", tip, 0.7f),
                             .sfxCast = "CastingFire06",
                             .projectile = "ProjectileSpellArcherAttackDemon",
                             .speed = 2,
                             .value = 3.5f};
        case Type::BanditArcherAttackNature:
            return ArcherRow{.cooldown = 25,
                             .animation = "ArcherAttack2",
                             .length = 1.8f,
                             .charge = Follow("MagicChargeGreen", tip, 0.7f),
                             .sfxCast = "CastingNature03",
                             .projectile = "ProjectileSpellArcherAttackNature",
                             .speed = 2,
                             .value = 3.5f};
        case Type::SkeletonArcherAttackLightning:
            return ArcherRow{.cooldown = 25,
                             .animation = "ArcherAttack2",
                             .length = 1.8f,
                             .charge = Follow("ChargeBlue", tip, 0.5f),
                             .sfxCast = "CastingLightning03",
                             .projectile = "ProjectileSpellArcherAttackComet",
                             .speed = 2,
                             .value = 3.5f};
        // The ice arrows trade the splash for a slow of 0.5 over 5 seconds. They can be shot more
        // often but fly slower than the others, with cooldown 20 and speed 1.5. This one strikes
        // for 4, the other two for 3.5.
        case Type::IceGoblinArcherAttackIce:
            return ArcherRow{.cooldown = 20,
                             .animation = "ArcherAttack2",
                             .length = 1.7f,
                             .charge = Follow("Archer_Casting_Ice_3", tip),
                             .sfxCast = "CastingIce01",
                             .projectile = "ProjectileSpellArcherAttackIce",
                             .speed = 1.5f,
                             .value = 4,
                             .slowValue = -0.5f,
                             .slowTime = 5,
                             .slowParticle = "DebuffSlowIce"};
        case Type::VikingArcherAttackIce:
            return ArcherRow{.cooldown = 20,
                             .animation = "ArcherAttack2",
                             .length = 1.7f,
                             .charge = Follow("Archer_Casting_Ice_3", tip),
                             .sfxCast = "CastingIce01",
                             .projectile = "ProjectileSpellArcherAttackIce",
                             .speed = 1.5f,
                             .value = 3.5f,
                             .slowValue = -0.5f,
                             .slowTime = 5,
                             .slowParticle = "DebuffSlowIce"};
        case Type::NomadArcherAttackLight:
            return ArcherRow{.cooldown = 25,
                             .animation = "ArcherAttack2",
                             .length = 1.8f,
                             .charge = Follow("ChargeFire", tip, 0.5f),
                             .sfxCast = "CastingWind02",
                             .projectile = "ProjectileSpellArcherAttackPriest",
                             .speed = 2,
                             .value = 3.5f};
        // Holds the same values as VikingArcherAttackIce but is a row of its own, so each can
        // change without the other.
        case Type::DwarfArcherAttackIce:
            return ArcherRow{.cooldown = 20,
                             .animation = "ArcherAttack2",
                             .length = 1.7f,
                             .charge = Follow("Archer_Casting_Ice_3", tip),
                             .sfxCast = "CastingIce01",
                             .projectile = "ProjectileSpellArcherAttackIce",
                             .speed = 1.5f,
                             .value = 3.5f,
                             .slowValue = -0.5f,
                             .slowTime = 5,
                             .slowParticle = "DebuffSlowIce"};
        // The hardest direct hit in this switch, 4.5 against 3.5 or 4 in the other rows; the
        // splash does not grow with it, since its value is not part of the row.
        case Type::SamuraiArcherAttackFire:
            return ArcherRow{.cooldown = 25,
                             .animation = "ArcherAttack2",
                             .length = 1.8f,
                             .charge = Follow("MagicChargeRed", tip, 0.7f),
                             .sfxCast = "CastingFire06",
                             .projectile = "ProjectileSpellArcherAttackVampire",
                             .speed = 2,
                             .value = 4.5f};
        // The deepest slow of the archers, -0.6, but for 4 seconds instead of 5 and on the longest
        // cooldown, 30.
        case Type::SamuraiNinjaArcherAttackDark:
            return ArcherRow{.cooldown = 30,
                             .animation = "ArcherAttack2",
                             .length = 1.8f,
                             .charge = Follow("ChargeShadow", tip, 0.5f),
                             .sfxCast = "CastingShadow03",
                             .projectile = "ProjectileSpellArcherAttackCurse",
                             .speed = 2,
                             .value = 3.5f,
                             .slowValue = -0.6f,
                             .slowTime = 4,
                             .slowParticle = "DebuffSlowDarkness"};
        case Type::SlaveArcherAttackDarkness:
            return ArcherRow{.cooldown = 25,
                             .animation = "ArcherAttack2",
                             .length = 1.8f,
                             .charge = Follow("ChargePurple", tip, 0.5f),
                             .sfxCast = "CastingWind02",
                             .projectile = "ProjectileSpellArcherAttackDarkMagic",
                             .speed = 2,
                             .value = 3.5f};
        // A pistol shot takes the same path as an arrow. The animation and the higher speed of 2.5
        // set it apart, and with no slow named it gets the splash too.
        case Type::PirateBossCaptainPowerAttack:
            return ArcherRow{.cooldown = 25,
                             .animation = "PistolSkill1",
                             .length = 1.8f,
                             .charge = Follow("ChargeFire", tip, 0.5f),
                             .sfxCast = "CastingWind02",
                             .projectile = "ProjectileSpellArcherAttackPriest",
                             .speed = 2.5f,
                             .value = 3.5f};
        case Type::WesternBossCaptainPowerAttack:
            return ArcherRow{.cooldown = 25,
                             .animation = "PistolSkill1",
                             .length = 1.8f,
                             .charge = Follow("ChargeBlue", tip, 0.5f),
                             .sfxCast = "CastingWind02",
                             .projectile = "ProjectileSpellArcherAttackComet",
                             .speed = 2.5f,
                             .value = 3.5f};
        default:
            return std::nullopt;
    }
}

// Adds two hits: the direct one, then either the slow or the splash but never both.
// GoblinArcherAttackFire gives 3.5 to the target and a splash of 1 within 2.5;
// VikingArcherAttackIce gives 3.5 and a slow of 0.5 for 5 seconds. An unknown type returns before
// the card is touched.
bool InitArcherShot(GameCardSpell& spell) {
    const auto found = Archer(spell.SpellType);
    if (!found) return false;
    const ArcherRow& row = *found;
    WriteCard(spell, {.cooldown = row.cooldown,
                      .aiDistance = 15,
                      .animation = row.animation,
                      .length = row.length,
                      .delay = 0.01f,
                      .particle = row.charge,
                      .sfxCast = row.sfxCast});
    // Shape and size are not named, so the card gets Special::None and a size of 0, and the
    // position stays at its default.
    WriteShot(spell, {.type = row.projectile, .speed = row.speed, .spawnDelay = 0.6f, .life = 2.5f});
    ProjectileHit(spell, row.value);
    if (row.slowParticle) {
        Slow(spell, row.slowValue, row.slowTime, row.slowParticle);
    } else {
        Splash(spell, 1);
    }
    return true;
}

// In contrast to PowerHitCast, the sound is the immediate one and there is no charge particle. A
// null sound, as PirateSkeletonSlow passes, leaves the card's SfxImmediate alone.
Cast ThrowCast(float cooldown, float ai, const char* animation, float length, const char* sfxImmediate) {
    return {.cooldown = cooldown,
            .aiDistance = ai,
            .animation = animation,
            .length = length,
            .delay = 0.5f,
            .sfxImmediate = sfxImmediate};
}

// A thrown spell flies from the casting hand, a little ahead of the caster.
Shot Thrown(const char* type, Vector3 offset, float speed, float size = 0, float spawnDelay = 0, float life = 2.5f) {
    // Size, spawn delay and life are optional but can only be given in that order. CaseyBlueBomb
    // passes a size of 0, which is the default anyway, just to reach the spawn delay and set it to
    // 0.5.
    return {.type = type, .offset = offset, .size = size, .speed = speed, .spawnDelay = spawnDelay, .life = life};
}

constexpr Vector3 kAhead{0, 0, 0.5f};
constexpr Vector3 kHandAhead{-0.3f, 0, 0.3f};

// The spells here start with ProjectileHit for the struck character, and what follows sets them
// apart: a splash, a freeze or a slow. False comes only from the default branch, with the card
// untouched.
bool InitThrown(GameCardSpell& spell) {
    switch (spell.SpellType) {
        case Type::VikingWizardNovaIce:
            WriteCard(spell, ThrowCast(20, 15, "HandCast1", 1.1f, "CastingIce04"));
            WriteShot(spell, Thrown("ProjectileSpellNovaIce", kAhead, 1));
            ProjectileHit(spell, 2.5f);
            // Freezes only the struck character, for 2.5, and there is no splash to go with it.
            // OnlyIfHit ties the freeze to the direct hit added just before.
            OnHit(spell, Area::Single, Effect::Freeze)
                .Time(2.5f)
                .Particles({Follow("IceBlock", Pos::Feet)})
                .Wake()
                .OnlyIfHit();
            break;
        case Type::NomadWizardFirebomb:
            WriteCard(spell, ThrowCast(20, 10, "HandCast2", 1.5f, "CastingFire06"));
            WriteShot(spell, Thrown("ProjectileSpellFireBomb", kHandAhead, 1));
            ProjectileHit(spell, 3);
            Splash(spell, 1);
            break;
        // Slow in flight but heavy: speed 0.6 where the others have 1, with the highest direct hit
        // and splash of this switch, 4.5 and 1.5.
        case Type::WitchBlackHole:
            WriteCard(spell, ThrowCast(20, 15, "HandCast2", 1.7f, "CastingShadow03"));
            WriteShot(spell, Thrown("ProjectileSpellBlackHole", kAhead, 0.6f));
            ProjectileHit(spell, 4.5f);
            Splash(spell, 1.5f);
            break;
        case Type::CaseyBlueBomb:
            WriteCard(spell, ThrowCast(20, 15, "HandCastCharged1", 1.7f, "CastingLightning03"));
            WriteShot(spell, Thrown("ProjectileSpellBlueMegabomb", kHandAhead, 1, 0, 0.5f));
            ProjectileHit(spell, 3);
            Splash(spell, 1);
            break;
        case Type::PirateSkeletonSlow:
            WriteCard(spell, ThrowCast(25, 15, "HandCast1", 0.7f, nullptr));
            WriteShot(spell, Thrown("ProjectileSpellPoison", kAhead, 1));
            ProjectileHit(spell, 3);
            // Written out because Slow covers a single target and asks for OnlyIfHit. This slow is
            // an area effect with a distance of 2 and uses NoSkip instead.
            OnHit(spell, Area::AoE, Effect::SpeedFactor)
                .Value(-0.6f)
                .Distance(2)
                .Time(5)
                .Particles({Follow("DebuffSlowPoison", Pos::Feet)})
                .Wake()
                .NoSkip();
            break;
        case Type::AlienBoss2BlueBomb:
        case Type::CampGoblinChiefRedBomb: {
            // Two bombs share this case and differ in colour, animation and its length; the
            // flight, the hit of 3 and the splash of 1 are common to both. The cast is written out
            // because ThrowCast takes no charge particle or cast sound and has a delay of 0.5
            // where this one has 0.01.
            const bool blue = spell.SpellType == Type::AlienBoss2BlueBomb;
            WriteCard(spell, {.cooldown = 20,
                              .aiDistance = 15,
                              .animation = blue ? "HandCastCharged1" : "HandCast2",
                              .length = blue ? 1.7f : 1.8f,
                              .delay = 0.01f,
                              .particle = Follow(blue ? "MagicChargeBlue" : "MagicChargeRed", Pos::MiddleFixed),
                              .sfxCast = "CastingIce06"});
            WriteShot(spell,
                      Thrown(blue ? "ProjectileSpellBlueBomb" : "ProjectileSpellRedBomb", kAhead, 1, 0.5f, 0.5f, 3));
            ProjectileHit(spell, 3);
            Splash(spell, 1);
            break;
        }
        // NomadWizardFirebomb with a given size of 1.2, a cooldown of 25 instead of 20 and a
        // direct hit of 2.5 instead of 3.
        case Type::CharonFirebomb:
            WriteCard(spell, ThrowCast(25, 10, "HandCast2", 1.5f, "CastingFire06"));
            WriteShot(spell, Thrown("ProjectileSpellFireBomb", kHandAhead, 1, 1.2f));
            ProjectileHit(spell, 2.5f);
            Splash(spell, 1);
            break;
        default:
            return false;
    }
    return true;
}

// ---- Grenades ----

struct GranadeRow {
    float cooldown = 0;
    const char* animation = nullptr;
    float length = 0;
    // Rows use either this or spawnDelay: those with a delay of 0.4 have a spawn delay of 0, and
    // those with a delay of 0 have a spawn delay of 0.3.
    float delay = 0;
    const char* projectile = nullptr;
    float speed = 0;
    float spawnDelay = 0;
    float life = 0;
    bool stun = false;  // a stun grenade instead of a damaging one
    // Becomes the Distance of the blast or of the stun. The shot gets no size, so this is the
    // number to change for a wider effect.
    float distance = 0;
};

// The rows hold no damage: InitGranade gives the same 4.5 to each damaging grenade and the same
// stun of 3 to the others. What varies here is the reach, the throw and the projectile.
std::optional<GranadeRow> Granade(Type type) {
    switch (type) {
        case Type::PirateGranade:
            return GranadeRow{.cooldown = 25,
                              .animation = "RifleGrenadeThrow",
                              .length = 1.2f,
                              .delay = 0.4f,
                              .projectile = "GranadePirate",
                              .speed = 2,
                              .spawnDelay = 0,
                              .life = 2,
                              .stun = false,
                              .distance = 3};
        case Type::PostApoBossGranade:
            return GranadeRow{.cooldown = 20,
                              .animation = "MiniGunGrenadeThrow",
                              .length = 1.2f,
                              .delay = 0.4f,
                              .projectile = "GranadePostApo",
                              .speed = 2,
                              .spawnDelay = 0,
                              .life = 2,
                              .stun = false,
                              .distance = 3};
        case Type::WesternGranade:
            return GranadeRow{.cooldown = 30,
                              .animation = "RifleGrenadeThrowFar",
                              .length = 1.3f,
                              .delay = 0,
                              .projectile = "GranadeWesternBandit",
                              .speed = 1.8f,
                              .spawnDelay = 0.3f,
                              .life = 2.2f,
                              .stun = false,
                              .distance = 4};
        case Type::ModernGranadeDamage:
            return GranadeRow{.cooldown = 30,
                              .animation = "RifleGrenadeThrow",
                              .length = 1.3f,
                              .delay = 0,
                              .projectile = "GranadeModernDamage",
                              .speed = 1.8f,
                              .spawnDelay = 0.3f,
                              .life = 2,
                              .stun = false,
                              .distance = 4};
        // ModernGranadeDamage with another projectile and stun set. The two SciFi rows repeat this
        // pair with the same numbers and their own projectiles.
        case Type::ModernGranadeStun:
            return GranadeRow{.cooldown = 30,
                              .animation = "RifleGrenadeThrow",
                              .length = 1.3f,
                              .delay = 0,
                              .projectile = "GranadeModernStun",
                              .speed = 1.8f,
                              .spawnDelay = 0.3f,
                              .life = 2,
                              .stun = true,
                              .distance = 4};
        case Type::SciFiGranadeDamage:
            return GranadeRow{.cooldown = 30,
                              .animation = "RifleGrenadeThrow",
                              .length = 1.3f,
                              .delay = 0,
                              .projectile = "GranadeSciFiDamage",
                              .speed = 1.8f,
                              .spawnDelay = 0.3f,
                              .life = 2,
                              .stun = false,
                              .distance = 4};
        case Type::SciFiGranadeStun:
            return GranadeRow{.cooldown = 30,
                              .animation = "RifleGrenadeThrow",
                              .length = 1.3f,
                              .delay = 0,
                              .projectile = "GranadeSciFiStun",
                              .speed = 1.8f,
                              .spawnDelay = 0.3f,
                              .life = 2,
                              .stun = true,
                              .distance = 4};
        default:
            return std::nullopt;
    }
}

// The cast names no particle and no sound, so the card's own sounds stay as they were; the attack
// sound is still asked for, because the row has an animation and leaves attackSfx on.
bool InitGranade(GameCardSpell& spell) {
    const auto found = Granade(spell.SpellType);
    if (!found) return false;
    const GranadeRow& row = *found;
    WriteCard(spell, {.cooldown = row.cooldown,
                      .aiDistance = 15,
                      .animation = row.animation,
                      .length = row.length,
                      .delay = row.delay});
    WriteShot(spell, {.type = row.projectile,
                      .shape = Special::Granade,
                      .speed = row.speed,
                      .spawnDelay = row.spawnDelay,
                      .life = row.life});
    // A hit of type None on the struck character comes first and carries no value. The damage or
    // the stun is in the area effect that follows it.
    OnHit(spell, Area::Single, Effect::None);
    if (row.stun) {
        // The stun lasts 3 and does not call Wake, whereas the damaging blast below does.
        OnHit(spell, Area::AoE, Effect::Stun)
            .Distance(row.distance)
            .Time(3)
            .Particles({Follow("Stun", Pos::TopOfHead)});
    } else {
        OnHit(spell, Area::AoE, Effect::DirectDamage)
            .Value(4.5f)
            .Distance(row.distance)
            .Particles({Hit("SwordHitMagicYellow")})
            .Wake();
    }
    return true;
}

// ---- Summons ----

void InitSummon(GameCardSpell& spell, const Cast& cast, Target target, float seconds, Char creature, int count) {
    // A summon has no projectile, so the card and one cast effect are all it needs. The effect
    // delay of 0.5 is the same for all summons and is separate from the caster's delay in the row.
    WriteCard(spell, cast);
    Add(spell, Trigger::OnCast, target, Area::Single, Effect::Summon)
        .Time(seconds)
        .Summon(creature, count)
        .Delay(0.5f)
        .Wake();
}

// Asks for the shake S2 at the cast itself, since a summon adds no hit effect that could ask for
// one later.
Cast SummonCast(float cooldown, float ai, const char* animation, float length, float delay, const char* aura,
                const char* sfxCast) {
    return {.cooldown = cooldown,
            .aiDistance = ai,
            .animation = animation,
            .length = length,
            .delay = delay,
            .shake = Shake::S2,
            .particle = At(aura, Pos::Feet),
            .sfxCast = sfxCast};
}

bool InitSummon(GameCardSpell& spell) {
    switch (spell.SpellType) {
        // Five creatures with a time of 15. This row and the lich's pass Target::Enemy to the
        // summon effect; the other three pass Target::Self.
        case Type::RockGolemSummonMinions:
            InitSummon(spell, SummonCast(25, 20, "Ground1", 2, 0.01f, "MagicAuraShadow", "CastingShadow02"),
                       Target::Enemy, 15, Char::FantasyRockMinion, 5);
            break;
        case Type::SkeletonChiefSummonSkeletons:
            InitSummon(spell, SummonCast(30, 20, "Ground1", 2, 0.01f, "MagicAuraShadow", "CastingShadow02"),
                       Target::Self, 30, Char::FantasySkeleton, 2);
            break;
        case Type::DarknessLichSummonWorm: {
            // The quickest summon: its cooldown of 6 is shorter than its summon time of 10, so a
            // second pair can come before the time of the first is up. In the other rows the
            // cooldown is at least as long as the time.
            Cast cast = SummonCast(6, 15, "EnemyLichCast", 1.3f, 0.35f, "MagicAuraGreen", "CastingFire02");
            cast.attackSfx = false;
            InitSummon(spell, cast, Target::Enemy, 10, Char::PirateBossDarknessWorm, 2);
            break;
        }
        case Type::WitchSummonSkeletons:
            InitSummon(spell, SummonCast(35, 20, "Ground1", 2, 0.01f, "MagicAuraShadow", "CastingShadow02"),
                       Target::Self, 30, Char::FantasyUndeadSlave, 3);
            break;
        case Type::MephistoHumanSummon:
            InitSummon(spell, SummonCast(40, 20, "Ground1", 1.8f, 0.01f, "MagicAuraShadow", "CastingShadow02"),
                       Target::Self, 25, Char::FantasyDarkFantasy, 3);
            break;
        default:
            return false;
    }
    return true;
}

// ---- Shields, healing and teleport ----

// A shield that bursts when it runs out, so the area around its bearer is struck even when nothing hit it.
void InitShield(GameCardSpell& spell, float cooldown, Target target, const char* animation, float length, float delay,
                Particle charge, const char* sfxCast, float seconds, const char* shield) {
    // A shield on the caster still has the AI look for an enemy, within 20; only a shield for an
    // ally makes it look for an ally. The effect lands on target in both cases.
    WriteCard(spell, {.cooldown = cooldown,
                      .aiTarget = target == Target::Ally ? Target::Ally : Target::Enemy,
                      .aiDistance = 20,
                      .animation = animation,
                      .length = length,
                      .delay = delay,
                      .particle = charge,
                      .sfxCast = sfxCast});
    spell.ForceExplosionOnExpiration = true;
    // The absorb value of 0.1 is common to all shields, so rows differ in how long it lasts and
    // not in its strength. The delay is used twice, for the caster effects and for this effect,
    // which keeps the two in step.
    Add(spell, Trigger::OnCast, target, Area::Single, Effect::AbsorbDamage)
        .Value(0.1f)
        .Time(seconds)
        .Particles({Follow(shield, Pos::Feet)})
        .Reset()
        .Delay(delay);
}

// These spells have no projectile, so WriteShot is not called and their effects are triggered by
// the cast. As in the other groups, false is returned with the card untouched.
bool InitSupport(GameCardSpell& spell) {
    switch (spell.SpellType) {
        case Type::BanditWizardHealing:
            WriteCard(spell, {.cooldown = 20,
                              .aiTarget = Target::AllyOrSelf,
                              .aiDistance = 10,
                              .animation = "Buff01",
                              .length = 0.8f,
                              .sfxCast = "Buff03"});
            // The area has a distance of 10, the same as the AI distance above. If the AI distance
            // were the larger one, the ally that led to the cast could be out of reach of the
            // healing.
            Add(spell, Trigger::OnCast, Target::Ally, Area::AoE, Effect::RestoreHPFactor)
                .Value(0.2f)
                .Distance(10)
                .Particles({Follow("BuffHealing", Pos::Feet)})
                .Delay(0.15f);
            break;
        case Type::SamuraiHumanTeleport:
            WriteCard(spell, {.cooldown = 20,
                              .aiDistance = 20,
                              .animation = "Ground2",
                              .length = 1.7f,
                              .delay = 0.1f,
                              .particle = At("KiAuraTeleport", Pos::Feet, 2),
                              .sfxCast = "CastingShadow03"});
            // The effect waits 0.8, about half of the animation of 1.7, so the caster is seen
            // casting before it moves. The AI distance of 20 is how far away the target may be.
            Add(spell, Trigger::OnCast, Target::Enemy, Area::Single, Effect::TeleportBehindTarget)
                .CameraShake(Shake::S1)
                .Delay(0.8f);
            break;
        case Type::AzuraDarknessShield:
        case Type::MephistoHumanShield:
            InitShield(spell, 30, Target::Self, "Buff02", 0.8f, 0.2f, At("KiAuraKelvar", Pos::Feet), "CastingShadow02",
                       5, "ShieldPurple");
            break;
        // The only shield for an ally, so it is the one for which InitShield sets the AI target to
        // Ally. It also lasts longest, 6 against 5 or 4.
        case Type::DemonMageShield:
            InitShield(spell, 25, Target::Ally, "Skill", 1, 0.3f, Follow("ChargeShadow", Pos::TopOfHead, 0.8f),
                       "CastingShadow07", 6, "ShieldGreen");
            break;
        // The shield of the case above the mage's, in blue and with a time of 4 instead of 5.
        case Type::Mech2Shield:
            InitShield(spell, 30, Target::Self, "Buff02", 0.8f, 0.2f, At("KiAuraKelvar", Pos::Feet), "CastingShadow02",
                       4, "ShieldBlue");
            break;
        default:
            return false;
    }
    return true;
}

// Each enemy spell type once, with the group whose rows build it.
enum class Group { PowerHit, Whirlwind, GroundAtCaster, GroundAtTarget, ArcherShot, Thrown, Granade, Summon, Support };

// Only pairs a type with its group; the row itself stays in the group's own function, so the two
// places have to agree.
struct TypeGroup {
    Type type;
    Group group;
};

// A new enemy spell needs an entry here and a case in the matching group function. The 84 entries
// equal the number of types from 34 to 117. A type must not appear twice, since ResolveEnemySpell
// stops at the first match, and the order here is the order that EnemySpellTypes hands out.
constexpr TypeGroup kEnemySpellGroups[] = {
    {Type::OrcBossPowerHit, Group::PowerHit},
    {Type::FortGolemPowerHit, Group::PowerHit},
    {Type::TrollBossPowerHit, Group::PowerHit},
    {Type::UndeadKnightPowerHit, Group::PowerHit},
    {Type::RockGolemFrostSpikesCone, Group::PowerHit},
    {Type::GoblinChiefPowerHit, Group::PowerHit},
    {Type::BanditChiefPowerHit, Group::PowerHit},
    {Type::SkeletonChiefPowerHit, Group::PowerHit},
    {Type::DwarMinibossPowerHit, Group::PowerHit},
    {Type::MechGolemPowerRay, Group::PowerHit},
    {Type::SamuraiDemonShards, Group::PowerHit},
    {Type::SamuraiHumanCombo, Group::PowerHit},
    {Type::WitchTrollBossPowerHit, Group::PowerHit},
    {Type::AzuraDemonPowerHit, Group::PowerHit},
    {Type::FireGolemCleave, Group::PowerHit},
    {Type::SigmandurasPowerHit, Group::PowerHit},
    {Type::KnightWarrior2Combo, Group::PowerHit},
    {Type::IceBearIceBreath, Group::PowerHit},
    {Type::FireGuardianPowerHit, Group::PowerHit},
    {Type::DesertChiefPowerRay, Group::PowerHit},
    {Type::PostApoBossFlame, Group::PowerHit},
    {Type::MephistoPowerRay, Group::PowerHit},
    {Type::Mech1PowerRay, Group::PowerHit},
    {Type::CampGoblinChief2PowerHit, Group::PowerHit},
    {Type::WorldAliens1Cleave, Group::PowerHit},
    {Type::FortGolemWhirlwind, Group::Whirlwind},
    {Type::MechGolemWhirlwind, Group::Whirlwind},
    {Type::ZombieBossWhirlwind, Group::Whirlwind},
    {Type::DesertGolemStomp, Group::GroundAtCaster},
    {Type::IceGolemFrostSpikes, Group::GroundAtCaster},
    {Type::IceGuardianFrostSpikes, Group::GroundAtCaster},
    {Type::SigmandurasGuard, Group::GroundAtCaster},
    {Type::DarkDemonBossSpikes, Group::GroundAtCaster},
    {Type::WorldAliens2Stomp, Group::GroundAtCaster},
    {Type::GoblinWizardAreaBeamFire, Group::GroundAtTarget},
    {Type::SkeletonWizardAreaBeamElectric, Group::GroundAtTarget},
    {Type::IceGoblinWizardAreaBeamIce, Group::GroundAtTarget},
    {Type::NomadChiefFireTornado, Group::GroundAtTarget},
    {Type::SlaveWizardSlow, Group::GroundAtTarget},
    {Type::AzuraDarkEnergySphere, Group::GroundAtTarget},
    {Type::DemonSkeletonMagePlague, Group::GroundAtTarget},
    {Type::MephistoPillars, Group::GroundAtTarget},
    {Type::DwarMinibossBombs, Group::GroundAtTarget},
    {Type::SthenoMultiBeamFire, Group::GroundAtTarget},
    {Type::DarkFantasyWizardSlow, Group::GroundAtTarget},
    {Type::SpaceSoldierWizardTesla, Group::GroundAtTarget},
    {Type::GoblinArcherAttackFire, Group::ArcherShot},
    {Type::BanditArcherAttackNature, Group::ArcherShot},
    {Type::SkeletonArcherAttackLightning, Group::ArcherShot},
    {Type::IceGoblinArcherAttackIce, Group::ArcherShot},
    {Type::VikingArcherAttackIce, Group::ArcherShot},
    {Type::NomadArcherAttackLight, Group::ArcherShot},
    {Type::DwarfArcherAttackIce, Group::ArcherShot},
    {Type::SamuraiArcherAttackFire, Group::ArcherShot},
    {Type::SamuraiNinjaArcherAttackDark, Group::ArcherShot},
    {Type::SlaveArcherAttackDarkness, Group::ArcherShot},
    {Type::PirateBossCaptainPowerAttack, Group::ArcherShot},
    {Type::WesternBossCaptainPowerAttack, Group::ArcherShot},
    {Type::VikingWizardNovaIce, Group::Thrown},
    {Type::NomadWizardFirebomb, Group::Thrown},
    {Type::WitchBlackHole, Group::Thrown},
    {Type::CaseyBlueBomb, Group::Thrown},
    {Type::PirateSkeletonSlow, Group::Thrown},
    {Type::AlienBoss2BlueBomb, Group::Thrown},
    {Type::CampGoblinChiefRedBomb, Group::Thrown},
    {Type::CharonFirebomb, Group::Thrown},
    {Type::PirateGranade, Group::Granade},
    {Type::PostApoBossGranade, Group::Granade},
    {Type::WesternGranade, Group::Granade},
    {Type::ModernGranadeDamage, Group::Granade},
    {Type::ModernGranadeStun, Group::Granade},
    {Type::SciFiGranadeDamage, Group::Granade},
    {Type::SciFiGranadeStun, Group::Granade},
    {Type::RockGolemSummonMinions, Group::Summon},
    {Type::SkeletonChiefSummonSkeletons, Group::Summon},
    {Type::DarknessLichSummonWorm, Group::Summon},
    {Type::WitchSummonSkeletons, Group::Summon},
    {Type::MephistoHumanSummon, Group::Summon},
    {Type::BanditWizardHealing, Group::Support},
    {Type::SamuraiHumanTeleport, Group::Support},
    {Type::AzuraDarknessShield, Group::Support},
    {Type::DemonMageShield, Group::Support},
    {Type::Mech2Shield, Group::Support},
    {Type::MephistoHumanShield, Group::Support},
};

// The group's rows for the card's type; false when the group has no row for it.
bool InitFromGroup(GameCardSpell& spell, Group group) {
    // Written without a default branch, so that a compiler that warns about unhandled enum values
    // can point out a new Group with no case.
    switch (group) {
        case Group::PowerHit:
            return InitPowerHit(spell);
        case Group::Whirlwind:
            return InitWhirlwind(spell);
        case Group::GroundAtCaster:
            return InitGroundAtCaster(spell);
        case Group::GroundAtTarget:
            return InitGroundAtTarget(spell);
        case Group::ArcherShot:
            return InitArcherShot(spell);
        case Group::Thrown:
            return InitThrown(spell);
        case Group::Granade:
            return InitGranade(spell);
        case Group::Summon:
            return InitSummon(spell);
        case Group::Support:
            return InitSupport(spell);
    }
    // Reached only for a value that matches no case, since each case returns by itself.
    return false;
}

}  // namespace

std::span<const ZTConsts::SpellCardTypes> GameCardSpellHelper::EnemySpellTypes() {
    // Built once, on the first call, and kept until the program ends, so the returned span stays
    // valid for its callers. The copy is needed because the table holds pairs, while a span of
    // types must look at types lying side by side.
    static const std::vector<ZTConsts::SpellCardTypes> types = [] {
        std::vector<ZTConsts::SpellCardTypes> list;
        for (const auto& entry : kEnemySpellGroups) list.push_back(entry.type);
        return list;
    }();
    return types;
}

bool GameCardSpellHelper::ResolveEnemySpell(GameCardSpell& spell) {
    // The first match decides, and its result is returned as it is without looking further. A
    // false result means that the card was not changed, because the group functions find their row
    // before they write.
    for (const auto& entry : kEnemySpellGroups)
        if (entry.type == spell.SpellType) return InitFromGroup(spell, entry.group);
    return false;
}

void GameCardSpellHelper::InitEnemySpell(GameCardSpell& spell) {
    // Two different failures are told apart here. A type that is not in the table is passed over
    // in silence, as other callers' cards may have one. A type that is in the table but has no row
    // in its group is logged, since the table and the group then disagree. The search runs only
    // after a failed resolve, and both spans look at the same static list, so their iterators can
    // be compared.
    if (!ResolveEnemySpell(spell) && std::ranges::find(EnemySpellTypes(), spell.SpellType) != EnemySpellTypes().end())
        LogHelper::LogDebugError("No row for the enemy spell " + std::string(EnumName(spell.SpellType)));
}

}  // namespace kvl
