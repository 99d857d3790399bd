/*
 * Answers three questions about a character type: what it is called, which variants it occurs in,
 * and which one a random spawn gets. GetCharName asks FindNameKey for a text key, looks the text
 * up and may add a variant word; the other two are independent tables over the same enums. Nothing
 * ties the tables together, so a new type or variant has to be entered in each one that should
 * know it. A type missing from a table falls to its default: the member name, a lone warrior for a
 * known number, or a warrior as the drawn variant.
 */
#include "data/characters/CharStatsHelper.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTGameContext.h"
#include "core/texts/ZMonstersRes.h"
#include "core/texts/ZRes.h"

namespace kvl {

namespace {

using T = ZTConsts::CharacterTypes;
using V = ZTConsts::CharacterVariants;

// Highest type number that has a catalogue row.
constexpr int LastCharacterType = 151;

// Where a character's display name comes from: a monster text key (empty for none) and whether the variant's
// general text follows it.
struct NameKey {
    std::string key;
    // Set where the text names the type in general, as for a goblin that can be a warrior or a
    // wizard; left false where the text is already the full name.
    bool addSuffix = false;
};

// Built from the enumerator's name, so renaming a type also changes the text key it looks for:
// T::FantasyGoblin reads char_FantasyGoblin.
std::string Key(T type) { return "char_" + EnumName(type); }

// Sorts types into three kinds: one text plus the variant word, one text for all variants, and a
// text per variant. When no key is known addSuffix stays false too, so the member name then stands
// without a variant word.
NameKey FindNameKey(T type, V variant) {
    switch (type) {
        case T::FantasyVikingWarrior:
        case T::FantasyGoblin:
        case T::FantasySkeleton:
        case T::WesternSoldier:
        case T::WesternBandit:
        case T::WesternNativeWarrior:
        case T::PiratePirateSoldier:
        case T::PirateEnglishSoldier:
        case T::PirateSkeleton:
        case T::FantasyBanditM:
        case T::FantasyBanditF:
        case T::FantasyKnight:
        case T::SamuraiBadWarrior:
        case T::SamuraiBadNinja:
        case T::FantasyDwarfWarrior:
        case T::FantasyUndeadSlave:
        case T::WesternMexicanWarrior:
        case T::FantasyNomad:
        case T::SciFiWorldsSoldiers:
        case T::SciFiSpaceSoldiers:
        case T::SciFiCitySoldiers:
            return {Key(type), true};
        // These show the same name whatever the variant: PostApoBadGuys occurs as warrior,
        // warrior2 and ranger, and all three read char_PostApoBadGuys.
        case T::FantasyTrollBoss:
        case T::ModernGangLabWorkers:
        case T::ModernGangBoss1:
        case T::ModernGangBoss2:
        case T::WesternCowboy:
        case T::WesternBossBandit:
        case T::WesternBossCaptain:
        case T::FantasyOrcBoss:
        case T::FantasySigmanduras:
        case T::FantasyMechGolemBoss:
        case T::FantasyUndeadKnightBoss:
        case T::SamuraiBadBossHuman:
        case T::SamuraiBadBossDemon:
        case T::PirateBossCaptain:
        case T::FantasyRockGolemBoss:
        case T::PirateBossDarknessLich:
        case T::PirateBossDarknessWorm:
        case T::FantasyFortGolemBoss:
        case T::FantasyDwarfMiniBoss:
        case T::FantasyWitchBoss:
        case T::FantasyWitchTrollBoss:
        case T::FantasyBossAzuraDemon:
        case T::FantasyBossAzura:
        case T::FantasyBossCasey:
        case T::FantasyGolemForest:
        case T::FantasyGolemDesert:
        case T::FantasyGolemFire:
        case T::FantasyGolemIce:
        case T::FantasyNomadChief:
        case T::PostApoZombieBossBrute:
        case T::ModernSwatBadGuys:
        case T::FantasyBossSigmanduras:
        case T::PostApoGoodGuys:
        case T::PostApoBadGuys:
        case T::PostApoBadBoss:
        case T::FantasySigmandurasUndead:
        case T::SciFiAlienBoss1:
        case T::SciFiAlienBoss2:
        case T::SciFiMech1:
        case T::SciFiMech2:
        case T::SciFiMech3:
        case T::FantasyCharonBoss:
        case T::FantasyHecateBoss:
        case T::FantasyPigButcherBoss:
        case T::FantasyStheno:
        case T::FantasyMephisto:
        case T::FantasyOrc:
        case T::FantasyMephistoHuman:
        case T::FantasyDarkDemonBoss:
        case T::FantasyWarewolf:
            return {Key(type), false};
        // Keys of single variants are spelled out, so unlike those from Key they do not follow a
        // renamed enumerator and must be changed by hand. The default also serves random.
        case T::ModernGangBadGuys:
            switch (variant) {
                case V::wizard:
                    return {"char_ModernGangBadGuys_wizard", false};
                case V::ranger:
                    return {"char_ModernGangBadGuys_ranger", false};
                case V::warrior2:
                    return {"char_ModernGangBadGuys_warrior2", false};
                default:
                    return {"char_ModernGangBadGuys", false};
            }
        case T::SciFiWorldsAliens:
            switch (variant) {
                case V::warrior2:
                    return {"char_SciFiWorldsAliens_warrior2", false};
                default:
                    return {"char_SciFiWorldsAliens", false};
            }
        case T::PostApoWastelandGiant:
            switch (variant) {
                case V::ranger:
                    return {"char_PostApoWastelandGiant_ranger", false};
                case V::warrior2:
                    return {"char_PostApoWastelandGiant_warrior2", false};
                default:
                    return {"char_PostApoWastelandGiant", false};
            }
        // The two chiefs have texts; a warrior, ranger or random variant gets an empty key and
        // shows as FantasyIceGoblin. The fire creatures and poly aliens below work the same way.
        case T::FantasyIceGoblin:
            switch (variant) {
                case V::chief:
                    return {"char_FantasyIceGoblin_chief", false};
                case V::chief2:
                    return {"char_FantasyIceGoblin_chief2", false};
                default:
                    return {};
            }
        case T::FantasyFireCreatures:
            switch (variant) {
                case V::chief:
                    return {"char_FantasyFireCreatures_chief", false};
                case V::chief2:
                    return {"char_FantasyFireCreatures_chief2", false};
                default:
                    return {};
            }
        case T::SciFiPolyAliens:
            switch (variant) {
                case V::chief:
                    return {"char_SciFiPolyAliens_chief", false};
                case V::chief2:
                    return {"char_SciFiPolyAliens_chief2", false};
                default:
                    return {};
            }
        case T::FantasyDesertCreatures:
            switch (variant) {
                case V::chief:
                    return {"char_FantasyDesertCreatures_chief", false};
                default:
                    return {};
            }
        case T::PostApoZombieLeader:
            switch (variant) {
                case V::chief:
                    return {"char_PostApoZombieLeader_chief", false};
                default:
                    return {};
            }
        // Mixes two kinds: the chiefs and warrior2 have full names, while warrior, ranger and
        // wizard share char_FantasyCampGoblin and get the variant word.
        case T::FantasyCampGoblin:
            switch (variant) {
                case V::chief2:
                    return {"char_FantasyCampGoblin_chief2", false};
                case V::chief:
                    return {"char_FantasyCampGoblin_chief", false};
                case V::warrior2:
                    return {"char_FantasyCampGoblin_warrior2", false};
                default:
                    return {Key(type), true};
            }
        // Also reached by types that do have several variants, such as FantasyGhost, whose warrior
        // and ranger both show as FantasyGhost.
        default:
            return {};
    }
}

// One band of a variant roll: rolls below the bound give the variant.
struct Band {
    V variant;
    // An exclusive upper bound on the roll, not the width of the band: 45 after 30 covers the 15
    // rolls from 30 to 44.
    int below;
};

// Returns the first band whose bound lies above the roll, so bounds must ascend; a band with a
// bound no higher than an earlier one could never be chosen. With ranger 30 and wizard 45, a roll
// of 29 gives ranger, 30 gives wizard and 45 gives the fallback.
V Pick(int roll, std::initializer_list<Band> bands, V otherwise) {
    for (const Band& band : bands)
        if (roll < band.below) return band.variant;
    return otherwise;
}

}  // namespace

// Joins a base text and a variant word: FantasyGoblin with wizard combines the monster text
// char_FantasyGoblin and the general text char_variant_wizard, while ModernGangBadGuys with wizard
// is the single text of its own key.
std::string CharStatsHelper::GetCharName(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants variant) {
    const NameKey nameKey = FindNameKey(type, variant);
    // A failed lookup reads as empty: the member name then stands in, so a character is never nameless.
    std::string name = nameKey.key.empty() ? std::string() : ZMonstersRes::GetString(nameKey.key);
    if (name.empty()) name = EnumName(type);
    // A random variant is not settled yet, so there is no word to add. The suffix does not depend
    // on the lookup: a goblin without a text still becomes FantasyGoblin plus the variant word.
    if (!nameKey.addSuffix || variant == V::random) return name;
    return name + " " + ZRes::GetString("char_variant_" + EnumName(variant));
}

// Every non-empty list starts with warrior except that of PostApoZombieLeader, which holds just
// chief, and random itself is never listed. An empty list is a valid answer, so a caller must
// check before taking an element.
std::vector<ZTConsts::CharacterVariants> CharStatsHelper::GetCharacterVariants(ZTConsts::CharacterTypes type) {
    switch (type) {
        case T::FantasyVikingWarrior:
        case T::PirateSkeleton:
        case T::FantasyUndeadSlave:
        case T::FantasyNomad:
        case T::SciFiWorldsSoldiers:
        case T::SciFiCitySoldiers:
            return {V::warrior, V::ranger, V::wizard};
        case T::FantasyGoblin:
        case T::FantasySkeleton:
        case T::FantasyBanditM:
        case T::FantasyBanditF:
            return {V::warrior, V::ranger, V::wizard, V::chief};
        case T::ModernGangBadGuys:
            return {V::warrior, V::warrior2, V::ranger, V::wizard};
        case T::WesternSoldier:
        case T::WesternBandit:
        case T::WesternNativeWarrior:
        case T::PiratePirateSoldier:
        case T::PirateEnglishSoldier:
        case T::SamuraiGuard:
        case T::SamuraiBadWarrior:
        case T::SamuraiBadNinja:
        case T::FantasyGhost:
        case T::FantasyDwarfWarrior:
        case T::WesternMexicanWarrior:
        case T::SciFiSpaceTurrets:
        case T::FantasyTormentedSoul:
            return {V::warrior, V::ranger};
        case T::FantasyKnight:
        case T::PostApoZombieNormal:
        case T::PostApoBadGuys:
        case T::SciFiSpaceBase:
        case T::SciFiSpaceAllies:
        case T::PostApoWastelandGiant:
            return {V::warrior, V::warrior2, V::ranger};
        case T::FantasyPolyNature1:
            return {V::warrior, V::wizard, V::chief};
        case T::FantasyPolyNature2:
        case T::FantasyPolyAnimals1:
            return {V::warrior, V::ranger, V::chief};
        case T::FantasyPolyAnimals3:
            return {V::warrior, V::chief};
        case T::FantasyIceGoblin:
        case T::SciFiPolyAliens:
        case T::FantasyCampGoblin:
            return {V::warrior, V::warrior2, V::ranger, V::wizard, V::chief, V::chief2};
        case T::FantasyIceAnimals:
        case T::FantasyDemonCreatures:
        case T::FantasyDarkFantasy:
            return {V::warrior, V::warrior2, V::wizard};
        case T::FantasyFireCreatures:
            return {V::warrior, V::ranger, V::wizard, V::chief, V::chief2};
        case T::FantasyDesertCreatures:
            return {V::warrior, V::warrior2, V::ranger, V::chief};
        case T::SciFiSpaceSoldiers:
            return {V::warrior, V::warrior2, V::wizard, V::ranger};
        case T::SciFiWorldsAliens:
            return {V::warrior, V::warrior2};
        case T::PostApoZombieLeader:
            return {V::chief};
        case T::FantasyDemonSkeletons:
            return {V::warrior, V::wizard};
        // Listed so that they do not reach the default, which gives a warrior to any defined type
        // in the number range.
        case T::ModernGangBoss3:
        case T::ModernGangBoss4:
        case T::FantasyCharShopMagic:
        case T::FantasyTownShopEquipment:
        case T::FantasyTownShopMagic:
        case T::ModernOfficeGuard:
            return {};
        default: {
            // Types not listed above count as plain warriors if their number is known: 0, numbers
            // above 151 and gaps without an enumerator give an empty list. A type added past 151
            // stays without variants until the limit is raised or it gets its own case.
            const int number = static_cast<int>(type);
            if (number >= 1 && number <= LastCharacterType && EnumIsDefined(type)) return {V::warrior};
            return {};
        }
    }
}

// Maps one roll from 0 to 100 through the type's bands to a variant. The bands are separate from
// GetCharacterVariants and need not cover its list: apart from PostApoZombieLeader no type draws a
// chief, so a chief has to be asked for by name.
ZTConsts::CharacterVariants CharStatsHelper::GetCharacterRandomVariant(ZTConsts::CharacterTypes type) {
    // Drawn before the type is looked at, so that every spawn consumes exactly one roll.
    const int roll = ZTGameContext::Rnd.Next(0, 101);
    switch (type) {
        case T::FantasyVikingWarrior:
            return Pick(roll, {{V::ranger, 30}, {V::wizard, 40}}, V::warrior);
        case T::FantasyGoblin:
        case T::FantasySkeleton:
        case T::FantasyCampGoblin:
            // Of the 101 possible rolls, 30 give ranger, 15 wizard and the other 56 warrior.
            return Pick(roll, {{V::ranger, 30}, {V::wizard, 45}}, V::warrior);
        case T::ModernGangBadGuys:
            // The wizard is in this type's variant list but has no band: 0 to 34 give warrior2, 35
            // to 64 ranger and 65 to 100 warrior.
            return Pick(roll, {{V::warrior2, 35}, {V::ranger, 65}}, V::warrior);
        case T::WesternSoldier:
        case T::WesternBandit:
        case T::PiratePirateSoldier:
        case T::PirateEnglishSoldier:
        case T::WesternMexicanWarrior:
            return Pick(roll, {{V::ranger, 60}}, V::warrior);
        case T::WesternNativeWarrior:
        case T::SamuraiGuard:
        case T::SamuraiBadWarrior:
        case T::SamuraiBadNinja:
        case T::FantasyPolyNature2:
        case T::FantasyPolyAnimals1:
            return Pick(roll, {{V::ranger, 30}}, V::warrior);
        case T::PirateSkeleton:
        case T::FantasyUndeadSlave:
        case T::FantasyNomad:
            return Pick(roll, {{V::ranger, 30}, {V::wizard, 50}}, V::warrior);
        case T::FantasyBanditM:
        case T::FantasyBanditF:
        case T::SciFiCitySoldiers:
            return Pick(roll, {{V::ranger, 30}, {V::wizard, 60}}, V::warrior);
        case T::FantasyKnight:
        case T::PostApoWastelandGiant:
            return Pick(roll, {{V::warrior2, 30}, {V::ranger, 60}}, V::warrior);
        case T::FantasyGhost:
            return Pick(roll, {{V::ranger, 50}}, V::warrior);
        case T::FantasyPolyNature1:
            return Pick(roll, {{V::wizard, 40}}, V::warrior);
        case T::FantasyDwarfWarrior:
            return Pick(roll, {{V::ranger, 25}}, V::warrior);
        case T::FantasyIceGoblin:
        case T::SciFiPolyAliens:
            return Pick(roll, {{V::warrior2, 30}, {V::ranger, 50}, {V::wizard, 70}}, V::warrior);
        case T::FantasyIceAnimals:
            return Pick(roll, {{V::warrior2, 20}, {V::wizard, 60}}, V::warrior);
        case T::FantasyFireCreatures:
            return Pick(roll, {{V::ranger, 35}, {V::wizard, 60}}, V::warrior);
        case T::FantasyDesertCreatures:
            return Pick(roll, {{V::warrior2, 35}, {V::ranger, 60}}, V::warrior);
        case T::PostApoZombieNormal:
            return Pick(roll, {{V::warrior2, 20}, {V::ranger, 50}}, V::warrior);
        case T::PostApoBadGuys:
            return Pick(roll, {{V::warrior2, 40}, {V::ranger, 70}}, V::warrior);
        case T::SciFiSpaceBase:
            return Pick(roll, {{V::warrior2, 100}, {V::ranger, 200}}, V::warrior);
        case T::SciFiWorldsSoldiers:
            return Pick(roll, {{V::ranger, 40}, {V::wizard, 60}}, V::warrior);
        case T::SciFiSpaceSoldiers:
            // A bound above 100 takes every roll that is left: 0 to 29 give wizard and 30 to 100
            // give warrior2.
            return Pick(roll, {{V::wizard, 30}, {V::warrior2, 130}}, V::warrior);
        case T::SciFiSpaceTurrets:
            return Pick(roll, {{V::ranger, 100}}, V::warrior);
        case T::PostApoZombieLeader:
            // The result is fixed, yet the roll above has been spent; returning before it would
            // shift later draws from the shared generator.
            return V::chief;
        case T::FantasyDemonCreatures:
            return Pick(roll, {{V::warrior2, 25}, {V::wizard, 50}}, V::warrior);
        case T::FantasyTormentedSoul:
            return Pick(roll, {{V::ranger, 40}}, V::warrior);
        case T::FantasyDemonSkeletons:
            return Pick(roll, {{V::wizard, 30}}, V::warrior);
        case T::FantasyDarkFantasy:
            return Pick(roll, {{V::warrior2, 40}, {V::wizard, 60}}, V::warrior);
        // Also the answer for some types with more than one variant, such as SciFiWorldsAliens and
        // FantasyPolyAnimals3, whose other variants are not drawn here.
        default:
            return V::warrior;
    }
}

}  // namespace kvl
