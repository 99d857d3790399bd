// The model families: which controller class drives each character type, the dispatch of the visual
// set-up, and the polygon-model set-up (default collider and the three weapon anchors).
#include <map>
#include <optional>
#include <string>

#include "characters/base/CharBaseController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {

namespace {

using F = ZTConsts::CharacterControllers;
using T = ZTConsts::CharacterTypes;

// Ties character types to controller families and prepares a character's model for play.
// GetCharFamily reads a fixed table, and GetCharController turns its answer into a class name.
// SetupCharVisual takes the hero or the enemy path by the controller's runtime class; that path
// first runs the callback stored for the family and then InitPolygonModel, which adds a collider
// and three mount points. The callbacks live in one shared registry filled by
// RegisterFamilySetupVisual, so a family has to be registered before its characters are set up,
// because a family without an entry is skipped silently.
const std::map<T, F>& Families() {
    // Built once on the first call and never changed, so the returned reference stays valid. A map
    // built from a list keeps the first of two rows with the same type and drops the second
    // without an error, so look for an existing row before adding one.
    static const std::map<T, F> families = {
        {T::FantasyVikingWarrior, F::Viking},
        {T::FantasyVikingPeasant, F::Viking},
        {T::FantasyGoblin, F::Dungeon},
        {T::FantasySkeleton, F::Dungeon},
        {T::FantasyGhost, F::Dungeon},
        {T::FantasyRockMinion, F::Dungeon},
        {T::FantasyTormentedSoul, F::Dungeon},
        {T::FantasyTrollBoss, F::Rivals},
        {T::FantasyOrcBoss, F::Rivals},
        {T::FantasyMechGolemBoss, F::Rivals},
        {T::FantasyUndeadKnightBoss, F::Rivals},
        {T::FantasyRockGolemBoss, F::Rivals},
        {T::FantasyFortGolemBoss, F::Rivals},
        {T::FantasyWitchBoss, F::Rivals},
        {T::FantasyWitchTrollBoss, F::Rivals},
        {T::FantasyBossAzura, F::Rivals},
        {T::FantasyBossCasey, F::Rivals},
        {T::FantasyNomadChief, F::Rivals},
        {T::FantasySigmandurasUndead, F::Rivals},
        {T::FantasyCharonBoss, F::Rivals},
        {T::FantasyHecateBoss, F::Rivals},
        {T::FantasyPigButcherBoss, F::Rivals},
        {T::FantasyOrc, F::Rivals},
        {T::FantasyCharPeasant, F::FantasyCharacters},
        {T::FantasyCharCitizen, F::FantasyCharacters},
        {T::ModernTownNormal, F::Town},
        {T::ModernTownShop, F::Town},
        {T::ModernCityNormal, F::City},
        {T::ModernCityBusiness, F::City},
        {T::ModernPoliceStd, F::City},
        {T::ModernGangBadGuys, F::Gang},
        {T::ModernGangLabWorkers, F::Gang},
        {T::ModernGangBoss1, F::Gang},
        {T::ModernGangBoss2, F::Gang},
        {T::ModernPoliceFbi, F::Heist},
        {T::ModernPoliceSwat, F::Heist},
        {T::ModernSwatBadGuys, F::Heist},
        {T::WesternCityPeasant, F::WesternCity},
        {T::WesternCowboy, F::WesternCity},
        {T::WesternBossBandit, F::WesternCity},
        {T::WesternFrontierPeasant, F::WesternFrontier},
        {T::WesternMiner, F::WesternFrontier},
        {T::WesternMexicanPeasant, F::WesternFrontier},
        {T::WesternSoldier, F::WesternFrontier},
        {T::WesternBossCaptain, F::WesternFrontier},
        {T::WesternBandit, F::WesternFrontier},
        {T::WesternNativeWarrior, F::WesternFrontier},
        {T::WesternNativePeasant, F::WesternFrontier},
        {T::WesternMexicanWarrior, F::WesternFrontier},
        {T::PiratePeasant, F::Pirate},
        {T::PiratePirateSoldier, F::Pirate},
        {T::PirateEnglishSoldier, F::Pirate},
        {T::PirateSkeleton, F::Pirate},
        {T::PirateBossCaptain, F::Pirate},
        {T::FantasyBanditM, F::ModularChars},
        {T::FantasyBanditF, F::ModularChars},
        {T::FantasySigmanduras, F::ModularChars},
        {T::FantasyKnight, F::Knight},
        {T::FantasyTownGuard, F::Kingdom},
        {T::FantasyTownPeasant, F::Kingdom},
        {T::FantasyTownCitizen, F::Kingdom},
        {T::UnderworldGhoul, F::Ghoul},
        {T::SamuraiPeasant, F::Samurai},
        {T::SamuraiGeisha, F::Samurai},
        {T::SamuraiGuard, F::Samurai},
        {T::SamuraiBadWarrior, F::Samurai},
        {T::SamuraiBadNinja, F::Samurai},
        {T::SamuraiBadBossHuman, F::Samurai},
        {T::SamuraiBadBossDemon, F::GiantDemon},
        {T::FantasyPolyNature1, F::PolyNature1},
        {T::FantasyPolyNature2, F::PolyNature2},
        {T::ModernOfficeNormal, F::Office},
        {T::ModernOfficeNpc, F::Office},
        {T::PirateBossDarknessLich, F::Darkness},
        {T::PirateBossDarknessWorm, F::Darkness},
        {T::FantasyDwarfPeasant, F::Realms},
        {T::FantasyDwarfGuard, F::Realms},
        {T::FantasyDwarfWarrior, F::Realms},
        {T::FantasyDwarfMiniBoss, F::Realms},
        {T::FantasyUndeadSlave, F::Realms},
        {T::FantasyBossAzuraDemon, F::Realms},
        {T::FantasyNomad, F::Realms},
        {T::FantasyBossSigmanduras, F::Realms},
        {T::FantasyGolemForest, F::Golems},
        {T::FantasyGolemDesert, F::Golems},
        {T::FantasyGolemFire, F::Golems},
        {T::FantasyGolemIce, F::Golems},
        {T::FantasyPolyAnimals1, F::PolyAnimals1},
        {T::FantasyPolyAnimals2, F::PolyAnimals2},
        {T::FantasyPolyAnimals3, F::PolyAnimals3},
        {T::FantasyIceGoblin, F::IceCreatures},
        {T::FantasyIceAnimals, F::IceAnimals},
        {T::FantasyFireCreatures, F::FireCreatures},
        {T::FantasyDesertCreatures, F::DesertCreatures},
        {T::ModernFarmNormal, F::Farm},
        {T::PostApoCityZombie, F::PACity},
        {T::PostApoGoodGuys, F::PACity},
        {T::PostApoBadGuys, F::PACity},
        {T::PostApoBadBoss, F::PACity},
        {T::PostApoZombieNormal, F::Zombie},
        {T::PostApoZombieBossBrute, F::ZombieBosses},
        {T::PostApoZombieLeader, F::ZombieBosses},
        {T::SciFiCityPedestrian, F::SFCity},
        {T::SciFiCitySoldiers, F::SFCity},
        {T::SciFiSpaceBase, F::SFSpace},
        {T::SciFiSpaceSoldiers, F::SFSpace},
        {T::SciFiPolyAliens, F::PolyAliens},
        {T::SciFiAlienBoss1, F::SFWorlds},
        {T::SciFiAlienBoss2, F::SFWorlds},
        {T::SciFiWorldsSoldiers, F::SFWorlds},
        {T::SciFiWorldsAliens, F::SFMonsters},
        {T::SciFiSpaceAllies, F::SFSpaceAllies},
        {T::SciFiMech1, F::Mechs},
        {T::SciFiMech2, F::Mechs},
        {T::SciFiMech3, F::Mechs},
        {T::SciFiSpaceTurrets, F::SFTurrets},
        {T::FantasyDemonCreatures, F::DemonCreatures},
        {T::FantasyStheno, F::Stheno},
        {T::FantasyMephisto, F::Mephisto},
        {T::FantasyDemonSkeletons, F::DemonSkeletons},
        {T::FantasyCampGoblin, F::CampGoblin},
        {T::FantasyDarkFantasy, F::DarkFantasy},
        {T::FantasyMephistoHuman, F::DarkFantasy},
        {T::FantasyDarkDemonBoss, F::DarkFantasy},
        {T::PostApoWastelandGiant, F::Wasteland},
        {T::FantasyWarewolf, F::Warewolf},
    };
    return families;
}

// The family set-ups of the looks register here; a family without one has no individual look yet.
std::map<F, CharStatsHelper::FamilySetupVisual>& FamilyVisuals() {
    // Being local to the function, the map is constructed on first use, so a registration made
    // during static initialisation of another source file still finds it ready. Nothing here locks
    // it.
    static std::map<F, CharStatsHelper::FamilySetupVisual> visuals;
    return visuals;
}

// Hand and shield placement for one kind of skeleton. Positions are local to the anchor's parent
// and rotations are Euler angles. The shield has no rotation here because all rows share
// LShieldRotation.
struct AnchorRow {
    Vector3 rHandPosition, rHandRotation, lHandPosition, lHandRotation, lShieldPosition;
};

// Chooses the row by controller family first and, for Rivals and Realms, by PrefabName second, so
// both fields must be filled in before the visual set-up. The hero row is in a scale about a
// hundred times larger than the others (right hand x 9.1 against 0.09); the ModularChars that
// share it are built with a SkeletonScale of 100.
const AnchorRow& AnchorsOf(const LevelCharacter& character) {
    static const AnchorRow hero{{9.1f, 4.3f, -3.6f},
                                {1.417f, 87.592f, 270.403f},
                                {-7.1f, -4.7f, -0.4f},
                                {275.121f, 222.465f, 311.555f},
                                {-11.1f, 5.3f, 2.4f}};
    static const AnchorRow rivals2{{0.0904f, 0.0392f, -0.0111f},
                                   {4.223f, 92.282f, -93.52f},
                                   {-0.082f, -0.04f, -0.005f},
                                   {-87.74f, 69.826f, 103.77f},
                                   {-0.131f, 0.075f, 0.05f}};
    static const AnchorRow rivals{{0.144f, -0.0002f, 0.078f},
                                  {0.302f, 29.938f, -103.089f},
                                  {-0.083f, -0.021f, -0.12f},
                                  {-103.456f, -97.241f, 220.718f},
                                  {-0.131f, 0.075f, 0.05f}};
    static const AnchorRow realms2{{0.081f, 0.035f, -0.009f},
                                   {-4.536f, 87.249f, -93.952f},
                                   {-0.086f, -0.029f, 0.004f},
                                   {275.121f, 222.465f, 311.555f},
                                   {-0.134f, 0.071f, 0.045f}};
    static const AnchorRow realms{{0.157f, 0.016f, 0.06f},
                                  {-0.937f, 24.923f, -115.854f},
                                  {-0.086f, -0.029f, 0.004f},
                                  {275.121f, 222.465f, 311.555f},
                                  {-0.134f, 0.071f, 0.045f}};
    static const AnchorRow other{{0.09f, 0.04f, -0.04f},
                                 {1.417f, 87.592f, 270.403f},
                                 {-0.086f, -0.029f, 0.004f},
                                 {275.121f, 222.465f, 311.555f},
                                 {-0.13f, 0.01f, 0.04f}};
    switch (character.ControllerType) {
        case F::_PlayerHero:
        case F::ModularChars:
            return hero;
        case F::Rivals:
            // The comparison is exact: "Rivals2" puts the right hand at x 0.0904, while "Rivals1",
            // an empty name or any other text gives 0.144.
            return character.PrefabName == "Rivals2" ? rivals2 : rivals;
        case F::Realms:
            // The two Realms rows differ only in the right hand; left hand and shield values are
            // equal, so a change to those belongs in both.
            return character.PrefabName == "Realms2" ? realms2 : realms;
        default:
            return other;
    }
}

// Used with every row's lShieldPosition, so changing it turns the shield anchor of all families at
// once.
const Vector3 LShieldRotation{272.559f, 336.074f, 215.771f};

}  // namespace

// Looks the type up without inserting anything. A type that has no row gives nullopt, which
// callers must test before using the value.
std::optional<ZTConsts::CharacterControllers> CharStatsHelper::GetCharFamily(ZTConsts::CharacterTypes type) {
    auto it = Families().find(type);
    if (it == Families().end()) return std::nullopt;
    return it->second;
}

// Wraps the family's member name: FantasyGoblin belongs to Dungeon and gives
// "CharDungeonController". A type without a family gives an empty string, not a default
// controller.
std::string CharStatsHelper::GetCharController(ZTConsts::CharacterTypes type) {
    auto family = GetCharFamily(type);
    return family ? "Char" + EnumName(*family) + "Controller" : std::string();
}

// Follows the same pattern as GetCharController, with _PlayerHero as the family name; the hero has
// no row in the type table, so the text is fixed here.
std::string CharStatsHelper::GetHeroController() { return "Char_PlayerHeroController"; }

void CharStatsHelper::RegisterFamilySetupVisual(ZTConsts::CharacterControllers family, FamilySetupVisual setup) {
    // Registering a family again replaces the earlier callback. A null callback may be stored; the
    // set-up methods test for it and treat it like no entry.
    FamilyVisuals()[family] = setup;
}

void CharStatsHelper::SetupCharVisual(CharBaseController& controller) {
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so a
    // controller that is neither hero nor enemy simply passes through unchanged.
    if (auto* hero = dynamic_cast<HeroController*>(&controller)) {
        SetupHeroVisual(*hero);
        return;
    }
    if (auto* enemy = dynamic_cast<EnemyController*>(&controller)) SetupEnemyVisual(*enemy);
}

void CharStatsHelper::SetupHeroVisual(HeroController& controller) {
    // Uses find rather than the index operator so that a lookup never adds an empty entry to the
    // registry.
    if (auto it = FamilyVisuals().find(F::_PlayerHero); it != FamilyVisuals().end() && it->second)
        it->second(controller);
    // Unlike the enemy path, this does not look at IsPolygonModel: a hero with a Char and a Visual
    // always gets the collider and mount points.
    InitPolygonModel(controller);
}

// Runs the family callback before the polygon step, because InitPolygonModel reads
// controller.Visual and so picks up whatever the callback has left there.
void CharStatsHelper::SetupEnemyVisual(EnemyController& controller) {
    auto enemy = controller.Enemy();
    if (enemy) {
        // A type without a family only loses the callback; the polygon step and the flag below
        // still follow.
        if (auto family = GetCharFamily(enemy->Type)) {
            if (auto it = FamilyVisuals().find(*family); it != FamilyVisuals().end() && it->second)
                it->second(controller);
        }
    }
    // IsPolygonModel comes from the character's build (EnemyBuildRow::Polygon), so the build has
    // to be applied before the visual set-up.
    if (controller.Char && controller.Char->IsPolygonModel) InitPolygonModel(controller);
    // The flag is the text "Y", not a bool, and it is written even when no callback ran or no
    // polygon model was prepared.
    if (enemy) enemy->IsVisualInitialized = "Y";
}

void CharStatsHelper::InitPolygonModel(CharBaseController& controller) {
    // Both the character and its model are needed, since the character picks the anchor row; with
    // either absent the call does nothing.
    if (controller.Char && controller.Visual) InitPolygonModel(*controller.Char, *controller.Visual);
}

// Can be called repeatedly on one model: collider and mount points are each added only when the
// component is not there yet.
void CharStatsHelper::InitPolygonModel(const LevelCharacter& character, GameObject& model) {
    // A collider already on the model keeps its own size; these measures are only the default.
    if (!model.GetComponent<CapsuleCollider>()) {
        auto& capsule = model.AddComponent<CapsuleCollider>();
        capsule.set_radius(0.37f);
        capsule.set_height(1.8f);
        // The centre is half the height (1.8 / 2 = 0.9), so the capsule runs from y 0 to y 1.8
        // above the model's origin.
        capsule.set_center(Vector3(0, 0.9f, 0));
    }
    // Existing mount points are left as they are, even if the character would now select another
    // anchor row. Returning here also avoids moving the model in the hierarchy for nothing.
    if (model.GetComponent<MountPoints>()) return;
    // Bones are only found on an active model: an inactive one is lifted out and activated for the set-up.
    // It keeps its local placement throughout, so it goes back exactly where it was.
    Transform* parent = nullptr;
    // Kept apart from lifted because a model can be inactive merely through its parent; only a
    // model whose own flag was switched on may be switched off again.
    bool reactivated = false;
    const bool lifted = !model.activeInHierarchy();
    if (lifted) {
        parent = model.transform().parent();
        // Detaching alone activates a model whose own flag is on but whose parent is inactive; the
        // SetActive below is for a model that is off itself.
        model.transform().SetParent(nullptr, false);
        if (!model.activeSelf()) {
            model.SetActive(true);
            reactivated = true;
        }
    }
    const AnchorRow& row = AnchorsOf(character);
    auto& mounts = model.AddComponent<MountPoints>();
    // Creates one mount point on a bone and then sets the anchor's local placement. When no anchor
    // came back, the placement is skipped and the other points are still tried.
    auto place = [&mounts](const char* name, HumanBodyBones bone, Vector3 position, Vector3 rotation) {
        MountPoint& point = mounts.AddMountPoint(name, bone, false, Quaternion::Euler(rotation));
        if (point.anchor) {
            point.anchor->set_localPosition(position);
            point.anchor->set_localRotation(Quaternion::Euler(rotation));
        }
    };
    place("RHand", HumanBodyBones::RightHand, row.rHandPosition, row.rHandRotation);
    place("LHand", HumanBodyBones::LeftHand, row.lHandPosition, row.lHandRotation);
    // The shield sits on the lower arm, not the hand, so it has an anchor separate from the
    // left-hand weapon.
    place("LShield", HumanBodyBones::LeftLowerArm, row.lShieldPosition, LShieldRotation);
    if (lifted) {
        // Puts the model back under its former parent; for a model that was a root, parent is null
        // and it stays one. The false argument keeps the local values instead of the world
        // position.
        model.transform().SetParent(parent, false);
        if (reactivated) model.SetActive(false);
    }
}

}  // namespace kvl
