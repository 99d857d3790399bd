// The family table of the art packs' looks, and the special set-ups of the modular bandits.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "characters/looks/CharFamilyController.h"
#include "characters/npc/AllyController.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/SkinnedMeshCombiner.h"
#include "rules/characters/Ally.h"

namespace kvl {

namespace {

using F = ZTConsts::CharacterControllers;
using T = ZTConsts::CharacterTypes;
using V = ZTConsts::CharacterVariants;
using Suffixes = std::vector<std::string>;

// The character whose look is being set up, with the building blocks the table's rows use.
class Look {
public:
    // Dereferences the controller's record unchecked, so the caller must have made sure that
    // Enemy() isn't null. Only references are kept: a Look serves one set-up and must not outlive
    // its controller.
    explicit Look(EnemyController& controller) : controller_(controller), record_(*controller.Enemy()) {}

    T type() const { return record_.Type; }
    V variant() const { return record_.CharVariant; }
    bool female() const { return record_.IsFemale; }
    // Goes by the class of the record, while allyController() goes by the class of the controller.
    // The Dungeon row's texture asks the first and the modular bandits' texture asks the second,
    // so the two aren't interchangeable.
    bool ally() const { return dynamic_cast<const Ally*>(&record_) != nullptr; }
    bool allyController() const { return dynamic_cast<const AllyController*>(&controller_) != nullptr; }
    const std::string& model() const { return record_.CurrentModel; }
    const std::string& prefabName() const { return record_.PrefabName; }
    /// The work animation its spawner gave it (None without spawn properties).
    AIGenericNpcStats::AnimatorBehaviorTypes animatorBehaviour() const {
        // Both the spawn properties and the generic NPC stats inside them may be absent, and
        // either gap gives None.
        const auto& properties = controller_.SpawnProperties;
        return properties && properties->GenericNpcStats ? properties->GenericNpcStats->AnimatorBehaviorType
                                                         : AIGenericNpcStats::AnimatorBehaviorTypes::None;
    }
    bool is(std::initializer_list<T> types) const {
        return std::find(types.begin(), types.end(), type()) != types.end();
    }
    bool isVariant(std::initializer_list<V> variants) const {
        return std::find(variants.begin(), variants.end(), variant()) != variants.end();
    }

    /// The pack's model of the record, when it names one.
    void Model(const char* prefix) const {
        // With an empty model name nothing is loaded. Rows that must not add parts in that case
        // have to test model() themselves, as PACity and ZombieBosses do.
        if (!model().empty()) controller_.LoadCurrentModel(prefix, model());
    }
    /// Switches on the named attachments found anywhere under the character; missing ones are ignored.
    void Attach(std::initializer_list<const char*> names) const {
        // This switches objects on and leaves all others alone, so an attachment that a row
        // doesn't name keeps the state it already had.
        for (const char* name : names)
            if (GameObject* found = SceneObjectExtensions::FindByNameInParent(&controller_.gameObject(), name, true))
                found->SetActive(true);
    }
    /// One accessory call; the candidates not kept are destroyed unless asked to stay.
    std::string Accessory(std::string_view parent, std::string_view prefix, int pct, std::string_view suffix = {},
                          bool destroyInactive = true) const {
        // The returned name is what lets the modular bandits match a left-hand piece to the
        // right-hand one. A pct of 0 is useful too: it offers the candidates without wanting one,
        // which clears them off the model.
        return controller_.LoadCurrentOrRandomAccessory(parent, prefix, pct, suffix, destroyInactive);
    }
    // A null name or an empty list leaves the texture alone. Rows rely on this by returning {} for
    // characters that should keep the look of their model.
    void Texture(const char* name, const Suffixes& alts) const {
        if (name && !alts.empty()) controller_.LoadCurrentOrRandomTexture(name, alts);
    }

private:
    EnemyController& controller_;
    const Enemy& record_;
};

// "_01A" to "_04C": the numbers combined with the letters.
Suffixes Grid(int firstNumber, int lastNumber, char firstLetter, char lastLetter) {
    // The letters run fastest: Grid(1, 4, 'A', 'C') gives _01A, _01B, _01C, _02A and so on to
    // _04C, twelve suffixes. Both ends are included, and a reversed range gives an empty list,
    // which means no texture change.
    Suffixes out;
    for (int n = firstNumber; n <= lastNumber; ++n)
        for (char letter = firstLetter; letter <= lastLetter; ++letter) {
            // A two-digit number needs five bytes with the terminator ("_04C"), so eight leave
            // room to spare.
            char text[8];
            std::snprintf(text, sizeof text, "_%02d%c", n, letter);
            out.emplace_back(text);
        }
    return out;
}

// In each of the orders the texture comes after the model. The rows whose parts compare model()
// use ModelThenParts.
enum class Order {
    ModelThenParts,         // the model first, then its parts
    PartsThenModel,         // the accessory choices first, the model afterwards
    ModelTextureThenParts,  // the parts come after the texture
};

// One family's look: model prefix (null: none), order, the part calls, the texture name part (null: none)
// with the suffixes offered to this character (none: the model's texture stays), and the lowering.
struct FamilyRow {
    // Also the search key of RowOf, which returns the first match, so a second row for the same
    // family would have no effect.
    F family;
    const char* modelPrefix;
    Order order;
    // Called without a test, so it must hold a function; a row without parts uses NoParts.
    std::function<void(const Look&)> parts;
    const char* texture;
    // May be null, which counts as an empty list. It is evaluated before the model is loaded or a
    // part is chosen, so it should depend on the record alone.
    std::function<Suffixes(const Look&)> suffixes;
    // A positive distance moves the model down; 0 leaves its position untouched.
    float lower;
};

// Fills the parts field of rows that have none, because calling an empty std::function would
// throw.
void NoParts(const Look&) {}

// The three animal packs share their colours; the wolf has two.
Suffixes AnimalSuffixes(const Look& look) {
    // The test is on the prefab name, so this one function can serve all three animal rows
    // whichever of them holds the wolf.
    if (look.prefabName() == "PolyWolf") return {"_1", "_2"};
    return {"_1", "_2", "_3"};
}

// Built at the first call instead of at start-up, so it doesn't depend on the order of static
// initialisation. The rows are const and live until the program ends, which keeps the pointers
// handed out by RowOf valid.
const std::vector<FamilyRow>& Table() {
    static const std::vector<FamilyRow> rows = {
        {F::CampGoblin, "SM_Chr_", Order::ModelThenParts,
         [](const Look& l) {
             // A character has one variant, so at most one of these tests succeeds; a variant not
             // listed gets no attachment.
             if (l.isVariant({V::warrior2})) l.Attach({"ENABLED_TROLL"});
             if (l.isVariant({V::chief, V::chief2})) l.Attach({"ENABLED_KING1", "ENABLED_KING2", "ENABLED_KING3"});
             if (l.isVariant({V::warrior})) l.Attach({"ENABLED_WARRIOR"});
             if (l.isVariant({V::ranger})) l.Attach({"ENABLED_ARCHER"});
             if (l.isVariant({V::wizard})) l.Attach({"ENABLED_WIZARD1", "ENABLED_WIZARD2"});
         },
         "PolygonGoblinWarCamp_",
         [](const Look& l) -> Suffixes {
             // A list of one suffix fixes the colour: chiefs get _01C, while the other goblins
             // draw from four textures, _01C among them.
             if (l.isVariant({V::chief, V::chief2})) return {"_01C"};
             return {"_01C", "_02C", "_03C", "_04C"};
         },
         0.03f},
        {F::DarkFantasy, "SM_Chr_", Order::ModelThenParts,
         [](const Look& l) {
             // This type is handled before the early return below and whatever its variant is. The
             // two warrior variants further down share their first attachment and differ in the
             // second.
             if (l.is({T::FantasyMephistoHuman})) l.Attach({"ATTACH_DARKLORD1", "ATTACH_DARKLORD2"});
             if (!l.is({T::FantasyDarkFantasy})) return;
             if (l.isVariant({V::warrior})) l.Attach({"ATTACH_DEMON1", "ATTACH_DEMON2HAMMER"});
             if (l.isVariant({V::warrior2})) l.Attach({"ATTACH_DEMON1", "ATTACH_DEMON2SHYTE"});
             if (l.isVariant({V::wizard})) l.Attach({"ATTACH_PRIEST1", "ATTACH_PRIEST2"});
         },
         "PolygonDarkFantasy_",
         [](const Look& l) -> Suffixes {
             // Wizards of this type and the FantasyMephistoHuman characters fall through to the
             // empty list and keep the texture of their model.
             if (l.is({T::FantasyDarkFantasy}) && l.isVariant({V::warrior, V::warrior2}))
                 return {"_01A", "_03A", "_04A"};
             return {};
         },
         0.03f},
        {F::Dungeon, "Character_", Order::PartsThenModel,
         [](const Look& l) {
             // For characters other than goblins the calls are still made, with a chance of 0.
             // Skipping them would leave the pack's hip items and mask in whatever state the model
             // brings.
             const bool goblin = l.is({T::FantasyGoblin});
             l.Accessory("Hips", "SM_Item_", goblin ? 80 : 0);
             // The mask is certain for a goblin wizard and ruled out for the rest, other goblins
             // included.
             l.Accessory("Head", "SM_Item_Mask_02", goblin && l.isVariant({V::wizard}) ? 100 : 0);
         },
         "Characters",
         [](const Look& l) -> Suffixes {
             // The order of the tests matters: an allied ghost still keeps its own texture and an
             // allied rock minion is still red or green. Of the remaining types, allies are blue,
             // a colour not offered to the others.
             if (l.is({T::FantasyGhost})) return {};
             if (l.is({T::FantasyRockMinion})) return {"_Red", "_Green"};
             if (l.ally()) return {"_Blue"};
             return {"_Red", "_Green", "_Brown"};
         },
         0.03f},
        {F::FantasyCharacters, "Character_", Order::PartsThenModel,
         [](const Look& l) { l.Accessory("Hips", "Item_", 75); }, "Polygon_Fantasy_Characters_Texture",
         [](const Look&) { return Grid(1, 5, 'A', 'C'); }, 0.03f},
        {F::Kingdom, "SM_Chr_", Order::PartsThenModel,
         [](const Look& l) { l.Accessory("Head", "SM_Chr_Attach_Soldier_01", l.is({T::FantasyTownGuard}) ? 100 : 0); },
         "PolygonFantasyKingdom_Texture", [](const Look&) { return Grid(1, 5, 'A', 'C'); }, 0.03f},
        {F::Knight, "Character_", Order::PartsThenModel,
         [](const Look& l) {
             // The other variants get a chance of 0 instead of no call, so that their hip items
             // are cleared.
             l.Accessory("Hips", "Item_", l.isVariant({V::ranger, V::warrior}) ? 80 : 0);
         },
         "Characters",
         [](const Look&) -> Suffixes {
             return {"_Black", "_Blue", "_Orange", "_Yellow"};
         },
         0.03f},
        {F::PolyAnimals1, nullptr, Order::ModelThenParts, NoParts, "Polygonal", AnimalSuffixes, 0},
        {F::PolyAnimals2, nullptr, Order::ModelThenParts, NoParts, "Polygonal", AnimalSuffixes, 0},
        {F::PolyAnimals3, nullptr, Order::ModelThenParts, NoParts, "Polygonal", AnimalSuffixes, 0},
        {F::PolyNature1, nullptr, Order::ModelThenParts, NoParts, "Polygonal",
         [](const Look&) -> Suffixes {
             return {"_1", "_2", "_3"};
         },
         0},
        {F::PolyNature2, nullptr, Order::ModelThenParts, NoParts, "Polygonal",
         [](const Look&) -> Suffixes {
             return {"_1", "_2", "_3"};
         },
         0},
        {F::Realms, "Chr_", Order::ModelThenParts,
         [](const Look& l) {
             // Two prefabs share this family and mount their pieces differently: Realms1 has one
             // parent per kind of piece, Realms2 has all its heads under "Head". The prefab name
             // therefore decides before the type does.
             if (l.prefabName() == "Realms1") {
                 // This first pass clears all eight parents with a chance of 0 but passes false
                 // for destroyInactive, so the candidates survive. With the default they would be
                 // destroyed here and the calls of on() below would have nothing to choose from. A
                 // male FantasyDwarfGuard, for example, is cleared completely and then gets a
                 // helmet and a beard.
                 for (const char* parent : {"Shoulder_L_Soldier", "Shoulder_R_Soldier", "Head_Attachments_Helmet",
                                            "Head_Attachments_Female_Hair", "Head_Attachments_Male_Hair",
                                            "Head_Attachments_Beards", "Head_Attachments_Leader", "Wings_Attachments"})
                     l.Accessory(parent, "SM_Chr_", 0, {}, false);
                 // The second pass uses the default destroyInactive, so the candidates that lose
                 // the choice under these parents are removed.
                 auto on = [&l](const char* parent) { l.Accessory(parent, "SM_Chr_", 100); };
                 if (l.is({T::FantasyDwarfPeasant})) {
                     // Women get a hair piece from their own parent, men get a beard and hair. The
                     // guard and warrior branches below likewise give a beard to men only.
                     if (l.female()) {
                         on("Head_Attachments_Female_Hair");
                     } else {
                         on("Head_Attachments_Beards");
                         on("Head_Attachments_Male_Hair");
                     }
                 } else if (l.is({T::FantasyDwarfGuard})) {
                     on("Head_Attachments_Helmet");
                     if (!l.female()) on("Head_Attachments_Beards");
                 } else if (l.is({T::FantasyDwarfWarrior})) {
                     on("Shoulder_L_Soldier");
                     on("Shoulder_R_Soldier");
                     on("Head_Attachments_Helmet");
                     if (!l.female()) on("Head_Attachments_Beards");
                 } else if (l.is({T::FantasyDwarfMiniBoss})) {
                     on("Head_Attachments_Leader");
                 } else if (l.is({T::FantasyBossAzuraDemon})) {
                     on("Wings_Attachments");
                 }
             } else if (l.prefabName() == "Realms2") {
                 // All heads hang under one parent here, so the prefix does the narrowing that the
                 // parent name does for Realms1.
                 auto head = [&l](const char* prefix) { l.Accessory("Head", prefix, 100); };
                 if (l.is({T::FantasyNomad})) {
                     if (l.isVariant({V::warrior})) head(l.female() ? "WARRIOR_FEMALE" : "WARRIOR_MALE");
                     if (l.isVariant({V::ranger})) head(l.female() ? "RANGER_FEMALE" : "RANGER_MALE");
                     if (l.isVariant({V::wizard})) head("WIZARD_MALE");
                 } else if (l.is({T::FantasyBossSigmanduras})) {
                     head("UNDEAD_KNIGHT");
                 }
             }
         },
         "Dungeons_2_",
         [](const Look& l) -> Suffixes {
             // The tests go by type and not by prefab, so both prefabs share them. The common list
             // at the end leaves out _04A, which is offered to the mini boss and the undead slaves
             // only.
             if (l.is({T::FantasyDwarfMiniBoss})) return {"_04A"};
             if (l.is({T::FantasyUndeadSlave})) return {"_01A", "_02A", "_04A"};
             if (l.is({T::FantasyBossAzuraDemon, T::FantasyBossSigmanduras})) return {"_01A"};
             return {"_01A", "_01B", "_02A", "_02B", "_03A", "_03B", "_04B"};
         },
         0.03f},
        {F::Rivals, "Character_", Order::ModelThenParts,
         [](const Look& l) {
             if (l.is({T::FantasyBossAzura})) l.Attach({"Medusa_Snakes"});
         },
         "FantasyRivals_",
         [](const Look& l) -> Suffixes {
             // Most bosses have a single suffix and so a fixed look. The D textures lie outside
             // the grid at the end, which stops at C, so no ordinary character can share _01D or
             // _04D with these two bosses.
             if (l.is({T::FantasyOrcBoss})) return {"_01D"};
             if (l.is({T::FantasyRockGolemBoss})) return {"_04D"};
             if (l.is({T::FantasyFortGolemBoss})) return {"_04C"};
             if (l.is({T::FantasyOrc})) return {"_01A", "_02A", "_03A", "_04A"};
             if (l.is({T::FantasyTrollBoss, T::FantasyMechGolemBoss, T::FantasyUndeadKnightBoss, T::FantasyWitchBoss,
                       T::FantasyWitchTrollBoss, T::FantasyBossAzura, T::FantasyBossCasey, T::FantasySigmandurasUndead,
                       T::FantasyCharonBoss, T::FantasyHecateBoss, T::FantasyPigButcherBoss}))
                 return {"_01A"};
             return Grid(1, 4, 'A', 'C');
         },
         0.03f},
        {F::Viking, "Character_", Order::PartsThenModel,
         [](const Look& l) {
             // One call per mount, each with its own chance of 90, so a viking may have some of
             // the three items and lack others.
             for (const char* parent : {"Hips", "Clavicle_R", "Shoulder_L"}) l.Accessory(parent, "Item_", 90);
         },
         "Characters",
         [](const Look&) -> Suffixes {
             return {"_Black", "_Brown", "_White"};
         },
         0.03f},
        {F::City, "Character_", Order::ModelThenParts, NoParts, "PolygonCity",
         [](const Look& l) -> Suffixes {
             // Police stay within number 01 and vary by letter, while everyone else draws from the
             // twelve suffixes _01A to _04C.
             if (l.is({T::ModernPoliceStd})) return {"_01A", "_01B", "_01C"};
             return Grid(1, 4, 'A', 'C');
         },
         0.03f},
        {F::Farm, "SM_Chr_", Order::ModelThenParts, [](const Look& l) { l.Accessory("HATS", "SM_Chr_Attach_", 50); },
         "PolygonFarm",
         [](const Look&) -> Suffixes {
             return {"_01A", "_02A", "_03A", "_04A"};
         },
         0.03f},
        {F::Gang, "SM_Chr_", Order::ModelThenParts, NoParts, "PolygonGangWarfare",
         [](const Look& l) -> Suffixes {
             if (l.is({T::ModernGangBoss1})) return {"_01C"};
             return Grid(1, 4, 'A', 'C');
         },
         0.03f},
        {F::Heist, "Character_", Order::ModelThenParts, NoParts, "PolygonHeist",
         [](const Look& l) -> Suffixes {
             // The FBI type may also get _04A, which the rest of the family isn't offered.
             if (l.is({T::ModernPoliceFbi})) return {"_01A", "_02A", "_03A", "_04A"};
             return {"_01A", "_02A", "_03A"};
         },
         0.03f},
        {F::Office, "SM_Chr_", Order::ModelThenParts, NoParts, nullptr, nullptr, 0.03f},
        {F::Town, "Character_", Order::ModelThenParts, NoParts, "PolygonTown",
         [](const Look&) { return Grid(1, 4, 'A', 'C'); }, 0.03f},
        {F::Pirate, "Character_", Order::PartsThenModel,
         [](const Look& l) {
             // The warrior variant has to be tested before the general soldier branch, which would
             // otherwise match it too and give it the generic hip item.
             if (l.is({T::PirateEnglishSoldier}) && l.isVariant({V::warrior})) {
                 l.Accessory("Hips", "EngCaptain_", 85);
             } else if (l.is({T::PirateEnglishSoldier})) {
                 // The hip and the spine are separate parents, so one choice doesn't affect the
                 // other.
                 l.Accessory("Hips", "Generic_", 85);
                 l.Accessory("Spine_03", "EngSoldier_", 50);
             } else if (l.is({T::PiratePirateSoldier})) {
                 l.Accessory("Hips", "Pirate_", 85);
             } else if (l.is({T::PiratePeasant})) {
                 l.Accessory("Hips", "Generic_", 85);
             }
         },
         "Texture",
         [](const Look& l) -> Suffixes {
             // Soldiers stay within number 01, the captain is fixed to _02B, and the other types
             // draw from the full grid of twelve.
             if (l.is({T::PirateEnglishSoldier})) return {"_01A", "_01B", "_01C"};
             if (l.is({T::PirateBossCaptain})) return {"_02B"};
             return Grid(1, 4, 'A', 'C');
         },
         0.03f},
        {F::PACity, "SM_Chr_", Order::ModelThenParts,
         [](const Look& l) {
             // Without a model name no model was loaded either, so there is no head to furnish and
             // the boss weapon stays off as well.
             if (l.model().empty()) return;
             if (l.is({T::PostApoCityZombie})) {
                 if (l.female()) {
                     l.Accessory("Head", "Zombie_Female_Hair_", 100);
                 } else {
                     // Hair and beard share the parent "Head"; their different prefixes keep the
                     // two sets of candidates apart, so one call doesn't decide about the other's
                     // pieces.
                     l.Accessory("Head", "Zombie_Male_Hair_", 100);
                     l.Accessory("Head", "Zombie_Male_Beard_", 25);
                 }
             } else if (l.is({T::PostApoGoodGuys, T::PostApoBadGuys})) {
                 if (l.female()) {
                     l.Accessory("Head", "Female_Hair_", 100);
                 } else {
                     // Unlike the women of these two types, the men can end up without hair, at a
                     // chance of 20 in 100.
                     l.Accessory("Head", "Male_Hair_", 80);
                     l.Accessory("Head", "Male_Beard_", 25);
                 }
             } else if (l.is({T::PostApoBadBoss})) {
                 // Each prefix is a call of its own with a chance of 100, so the boss gets a
                 // beard, an eyepatch and hair together instead of one of the three.
                 for (const char* prefix : {"Boss_Male_Beard_", "Boss_Male_Eyepatch_", "Boss_Male_Hair_"})
                     l.Accessory("Head", prefix, 100);
                 l.Attach({"WEAPON_BOSS"});
             }
         },
         "PolygonApocalypse",
         [](const Look& l) -> Suffixes {
             // The boss keeps the texture of its model.
             if (l.is({T::PostApoBadBoss})) return {};
             return {"_01A", "_02A", "_03A", "_04A"};
         },
         0.03f},
        {F::Wasteland, "SM_Chr_", Order::ModelTextureThenParts,
         [](const Look& l) {
             // This is the one family whose texture is set before its parts, so the attachments
             // are still as the model brought them when the texture is chosen.
             if (l.isVariant({V::warrior})) l.Attach({"ATTACH_GIANT"});
             if (l.isVariant({V::warrior2})) l.Attach({"ATTACH_JARHEAD"});
             if (l.isVariant({V::ranger})) l.Attach({"ATTACH_NOFACE"});
         },
         "PolygonApocalypseWasteland_",
         [](const Look&) -> Suffixes {
             return {"_01A", "_04A"};
         },
         0.03f},
        {F::ZombieBosses, "SM_Chr_", Order::ModelThenParts,
         [](const Look& l) {
             // As in PACity, no model name means that neither accessories nor weapon are set up.
             if (l.model().empty()) return;
             const bool brute = l.is({T::PostApoZombieBossBrute});
             // The chance of 0 here and for the Slobber pieces below clears parts that no type in
             // this family should show.
             l.Accessory("Head", "SM_Chr_Attach_Blobber_", 0);
             // The brute's call names its one hair piece exactly. Other types use the wider prefix
             // with a chance of 0, which covers every Brute piece under the head.
             if (brute)
                 l.Accessory("Head", "SM_Chr_Attach_Brute_Hair_01", 100);
             else
                 l.Accessory("Head", "SM_Chr_Attach_Brute_", 0);
             l.Accessory("Head", "SM_Chr_Attach_Slobber_", 0);
             // The prefix is chosen by type and the chance is 100: the brute is asked for the boss
             // weapon, all others for the leader weapon.
             l.Accessory("WEAPON", brute ? "PostApoEnemyZombieBoss_01" : "PostApoEnemyZombieLeader_01", 100);
         },
         nullptr, nullptr, 0.03f},
        {F::Zombie, "Zombie_", Order::ModelThenParts, NoParts, "PolygonZombie",
         [](const Look&) { return Grid(1, 4, 'A', 'B'); }, 0.03f},
        {F::Samurai, "Character_", Order::PartsThenModel,
         [](const Look& l) {
             if (l.is({T::SamuraiPeasant})) {
                 // A peasant spawned to gather rice always carries the basket it gathers into.
                 l.Accessory(
                     "Spine_03", "Item_Basket_Rice_01",
                     l.animatorBehaviour() == AIGenericNpcStats::AnimatorBehaviorTypes::FarmerGathering ? 100 : 40);
                 l.Accessory("Hips", "Item_Std", 80);
             } else if (l.is({T::SamuraiGuard, T::SamuraiBadWarrior})) {
                 // The shoulders are chosen separately at 50 each, so a warrior may wear armour on
                 // both, one or neither. The modular bandits, in contrast, derive their left piece
                 // from the right one.
                 l.Accessory("Shoulder_L", "Item_WarriorSholderArmor", 50);
                 l.Accessory("Clavicle_R", "Item_WarriorSholderArmor", 50);
             }
         },
         "Characters",
         [](const Look& l) -> Suffixes {
             // One fixed suffix per type keeps guards, warriors and ninjas apart by colour. Types
             // not named here, such as peasants, may get any of the three.
             if (l.is({T::SamuraiGuard, T::SamuraiBadBossHuman})) return {"_01"};
             if (l.is({T::SamuraiBadWarrior})) return {"_02"};
             if (l.is({T::SamuraiBadNinja})) return {"_03"};
             return {"_01", "_02", "_03"};
         },
         0.03f},
        {F::SFCity, "Character_", Order::ModelThenParts, NoParts, "PolygonScifi",
         [](const Look& l) -> Suffixes {
             // Pedestrians are tested first, so their variant has no influence and they draw from
             // the full grid. For other types the variant decides, and one that isn't listed keeps
             // the model's texture.
             if (l.is({T::SciFiCityPedestrian})) return Grid(1, 4, 'A', 'C');
             if (l.isVariant({V::wizard})) return {"_03A"};
             if (l.isVariant({V::warrior})) return {"_02A", "_03A", "_04A"};
             return {};
         },
         0.03f},
        {F::SFMonsters, "SM_Chr_", Order::ModelThenParts,
         [](const Look& l) {
             if (l.isVariant({V::warrior})) l.Accessory("MONSTER_TAIL", "SM_Chr_AlienSpikes_Tail_01", 100);
         },
         nullptr, nullptr, 0.03f},
        {F::SFSpaceAllies, "SM_Chr_", Order::ModelThenParts,
         [](const Look& l) {
             // The variant picks the parent and with it the male or female head; the suffixes
             // below follow the same variant, so head and texture stay matched.
             if (l.isVariant({V::warrior})) l.Accessory("HEAD_MALE", "SM_Chr_Attach_Head", 100);
             if (l.isVariant({V::ranger})) l.Accessory("HEAD_FEMALE", "SM_Chr_Attach_Head", 100);
         },
         "PolygonSciFiSpace",
         [](const Look& l) -> Suffixes {
             if (l.isVariant({V::warrior})) return {"_03A"};
             if (l.isVariant({V::ranger})) return {"_01A"};
             return {};
         },
         0.03f},
        {F::SFSpace, "SM_Chr_", Order::ModelThenParts,
         [](const Look& l) {
             if (l.is({T::SciFiSpaceBase})) {
                 if (l.isVariant({V::warrior})) {
                     // The accessory depends on which individual model the record names. The
                     // comparison is with the full name, prefix included, so a renamed model would
                     // silently lose its hair.
                     if (l.model() == "SM_Chr_Crew_Male_01")
                         l.Accessory("ACCESSORIES", "SM_Chr_Attach_Crew_Male_Hair_01", 100);
                     if (l.model() == "SM_Chr_Crew_Female_01")
                         l.Accessory("ACCESSORIES", "SM_Chr_Attach_Crew_Female_Hair_01", 100);
                 } else if (l.isVariant({V::warrior2, V::wizard})) {
                     // The hair goes to both variants whatever their model is, and the mask is
                     // added under another parent for the medic model alone.
                     l.Accessory("HAIR", "SM_Chr_Attach_Male_Hair", 100);
                     if (l.model() == "SM_Chr_Medic_Male_01")
                         l.Accessory("ACCESSORIES", "SM_Chr_Attach_Mask_Medic_01", 100);
                 } else if (l.isVariant({V::ranger})) {
                     if (l.model() == "SM_Chr_Junker_Female_01")
                         l.Accessory("ACCESSORIES", "SM_Chr_Attach_Junker_Helmet_01", 100);
                     if (l.model() == "SM_Chr_Junker_Male_01")
                         l.Accessory("ACCESSORIES", "SM_Chr_Attach_Junker_Hair_Female_01", 100);
                 }
             } else if (l.model() == "SM_Chr_Hunter_Female_01") {
                 l.Accessory("FEMALE_HAIR", "SM_Chr_Attach_Hunter_Female_Hair_01", 100);
             }
         },
         "PolygonSciFiSpace",
         [](const Look& l) -> Suffixes {
             // Only these soldiers vary in colour. Rangers among them and all the other types keep
             // the texture of their model.
             if (l.is({T::SciFiSpaceSoldiers}) && l.isVariant({V::warrior, V::wizard})) return {"_01A", "_03A", "_03F"};
             return {};
         },
         0.03f},
        {F::SFWorlds, "SM_Chr_", Order::ModelThenParts,
         [](const Look& l) {
             // Types other than the soldiers get no accessory call at all, so their models stay as
             // loaded.
             if (!l.is({T::SciFiWorldsSoldiers})) return;
             if (l.isVariant({V::warrior})) {
                 l.Accessory("SHOULDER_ACC_L", "SM_Chr_Attach_Shoulder_Small_L_01", 100);
                 l.Accessory("SHOULDER_ACC_R", "SM_Chr_Attach_Shoulder_Small_R_01", 100);
                 l.Accessory("HELMET", "SM_Chr_Attach_Helmet_", 100);
             } else if (l.isVariant({V::ranger})) {
                 // The ranger has a piece for the right shoulder only, at 50, while the warrior
                 // above gets both for certain.
                 l.Accessory("SHOULDER_ACC_R", "SM_Chr_Attach_Shoulder_Small_R_01", 50);
                 l.Accessory("MASK", "SM_Chr_Attach_Head_Mask_", 100);
             } else if (l.isVariant({V::wizard})) {
                 l.Accessory("STRIDER_MASK", "SM_Chr_Attach_GasMask_Thin_01", 100);
             }
         },
         nullptr, nullptr, 0.03f},
        {F::WesternCity, "Character_", Order::ModelThenParts, NoParts, "PolygonWestern",
         [](const Look& l) -> Suffixes {
             if (l.is({T::WesternBossBandit})) return {"_01A"};
             // Starting at number 2 leaves nine suffixes, _02A to _04C, so a cowboy can't get the
             // _01A texture of the bandit boss.
             if (l.is({T::WesternCowboy})) return Grid(2, 4, 'A', 'C');
             return Grid(1, 4, 'A', 'C');
         },
         0.03f},
        {F::WesternFrontier, "Character_", Order::ModelThenParts, NoParts, "PolygonWesternFrontier",
         [](const Look& l) -> Suffixes {
             // Soldiers and their captain share one fixed texture, like a uniform; the others draw
             // from the grid.
             if (l.is({T::WesternSoldier, T::WesternBossCaptain})) return {"_01A"};
             return Grid(1, 4, 'A', 'C');
         },
         0.04f},
    };
    return rows;
}

// Null means that the table has no row for the family. This also holds for ModularChars, so
// callers test for that family before they come here.
const FamilyRow* RowOf(F family) {
    for (const FamilyRow& row : Table())
        if (row.family == family) return &row;
    return nullptr;
}

// The position is set, not reduced, so repeating the set-up doesn't sink the model further. Any
// sideways offset the visual had is replaced by 0.
void Lower(EnemyController& controller, float by) {
    if (by > 0 && controller.Visual) controller.Visual->transform().set_localPosition(Vector3(0, -by, 0));
}

// The modular bandits: every piece chosen among the pack's parts, the left-hand pieces matching the number
// of the right-hand ones.
void SetupModularBandit(EnemyController& controller) {
    const Look look(controller);
    // Other types of this family skip the choice of pieces, the ragdoll and the merging, and are
    // only lowered.
    if (look.is({T::FantasyBanditM, T::FantasyBanditF})) {
        // Returns the name of the piece that was chosen, which pair() needs. The suffix, when
        // given, limits the candidates to one number.
        auto piece = [&look](const std::string& parent, int pct, std::string_view suffix = {}) {
            return look.Accessory(parent, "Chr", pct, suffix);
        };
        // The inner call runs first: if the right side becomes a piece ending in "_07", GetSuffix
        // gives "07" and the left side is asked for a piece with that number.
        auto pair = [&piece](const std::string& right, const std::string& left, int pct) {
            piece(left, pct, CharFamilyLooks::GetSuffix(piece(right, pct)));
        };
        for (const char* parent : {"All_01_Hair", "HeadCoverings_No_Hair", "HeadCoverings_Base_Hair"})
            piece(parent, 100);
        piece("All_02_Head_Attachment", 80);
        piece("All_04_Back_Attachment", 80);
        pair("All_05_Shoulder_Attachment_Right", "All_06_Shoulder_Attachment_Left", 90);
        pair("All_07_Elbow_Attachment_Right", "All_08_Elbow_Attachment_Left", 90);
        piece("All_09_Hips_Attachment", 80);
        pair("All_10_Knee_Attachement_Right", "All_11_Knee_Attachement_Left", 90);
        // The sex comes from the type and not from the record's IsFemale, and it becomes part of
        // each parent name below, such as "Female_03_Torso". Spelling has to match the pack
        // exactly.
        const std::string sex = look.is({T::FantasyBanditF}) ? "Female_" : "Male_";
        piece(sex + "Head_All_Elements", 100);
        piece(sex + "Head_No_Elements", 100);
        // Eyebrows and facial hair are requested for the male type only.
        if (sex == "Male_") {
            piece("Male_01_Eyebrows", 100);
            piece("Male_02_FacialHair", 70);
        }
        piece(sex + "03_Torso", 100);
        pair(sex + "04_Arm_Upper_Right", sex + "05_Arm_Upper_Left", 100);
        pair(sex + "06_Arm_Lower_Right", sex + "07_Arm_Lower_Left", 100);
        pair(sex + "08_Hand_Right", sex + "09_Hand_Left", 100);
        piece(sex + "10_Hips", 100);
        pair(sex + "11_Leg_Right", sex + "12_Leg_Left", 100);
        // Allies and enemies draw from separate texture sets, told apart by the class of the
        // controller. The texture has to be in place before the parts are merged below.
        look.Texture("PolygonFantasyHero", look.allyController() ? Suffixes{"ALLYA", "ALLYB", "ALLYC"}
                                                                 : Suffixes{"ENEMYA", "ENEMYB", "ENEMYC"});
        if (controller.Visual) {
            controller.InitRagdoll(SceneObjectExtensions::FindChildRecursive(&controller.Visual->transform(), "Root"));
            // A bandit is some twenty parts: once chosen and coloured they are drawn as one.
            SkinnedMeshCombiner::Combine(*controller.Visual);
        }
    }
    // Stands outside the type test on purpose of the rule that every character of the family is
    // lowered; Lowering() repeats the value and must be changed with it.
    Lower(controller, 0.03f);
}

template <F Family>
void RegisterFamilyClass() {
    // The name is put together from the enumerator, so ModularChars registers as
    // "CharModularCharsController". Renaming an enumerator therefore changes the name under which
    // the component is found.
    ComponentRegistry::Register(
        "Char" + EnumName(Family) + "Controller", typeid(CharFamilyController<Family>),
        [](GameObject& object) -> Component& { return object.AddComponent<CharFamilyController<Family>>(); });
}

// The family is a template argument and so must be known at compile time; the integer pack turns
// each index into its own constant, which an ordinary loop couldn't do.
template <int... I>
void RegisterFamilyClasses(std::integer_sequence<int, I...>) {
    // The hero and the turrets have classes of their own.
    auto one = [](auto family) {
        // The constexpr test discards the branch at compile time, so no CharFamilyController is
        // even instantiated for these two.
        if constexpr (decltype(family)::value != F::_PlayerHero && decltype(family)::value != F::SFTurrets)
            RegisterFamilyClass<decltype(family)::value>();
    };
    (one(std::integral_constant<F, static_cast<F>(I)>{}), ...);
}

const bool registered = [] {
    // The sequence runs from 0 up to and including Warewolf, hence the + 1. It expects Warewolf to
    // be the last enumerator and the values to have no gaps; a family added behind it would get no
    // class here.
    RegisterFamilyClasses(std::make_integer_sequence<int, static_cast<int>(F::Warewolf) + 1>{});
    for (const auto& entry : EnumEntries<F>()) {
        if (entry.value == F::_PlayerHero || entry.value == F::SFTurrets) continue;
        // The same hook is stored for each family. It captures nothing and looks the family up
        // again from the record's type when it is called.
        CharStatsHelper::RegisterFamilySetupVisual(entry.value, [](CharBaseController& controller) {
            auto* enemy = dynamic_cast<EnemyController*>(&controller);
            // A controller that isn't an enemy controller, or that has no record yet, is left as
            // it is.
            if (!enemy || !enemy->Enemy()) return;
            if (auto family = CharStatsHelper::GetCharFamily(enemy->Enemy()->Type))
                CharFamilyLooks::SetupVisual(*family, *enemy);
        });
    }
    return true;
}();

}  // namespace

void CharFamilyLooks::SetupVisual(F family, EnemyController& controller) {
    // Needed because the constructor of Look dereferences the record.
    if (!controller.Enemy()) return;
    // Must come before the table search: the family has no row and would otherwise leave without
    // any set-up.
    if (family == F::ModularChars) {
        SetupModularBandit(controller);
        return;
    }
    const FamilyRow* row = RowOf(family);
    if (!row) return;  // one look per type
    const Look look(controller);
    // The suffixes are worked out once, before the switch, whichever order the row asks for.
    const Suffixes alts = row->suffixes ? row->suffixes(look) : Suffixes{};
    switch (row->order) {
        case Order::ModelThenParts:
            if (row->modelPrefix) look.Model(row->modelPrefix);
            row->parts(look);
            look.Texture(row->texture, alts);
            break;
        case Order::PartsThenModel:
            row->parts(look);
            if (row->modelPrefix) look.Model(row->modelPrefix);
            look.Texture(row->texture, alts);
            break;
        case Order::ModelTextureThenParts:
            if (row->modelPrefix) look.Model(row->modelPrefix);
            look.Texture(row->texture, alts);
            row->parts(look);
            break;
    }
    // Reached only by families with a row; those without one returned above and keep their height.
    Lower(controller, row->lower);
}

std::string CharFamilyLooks::GetSuffix(std::string_view name) {
    // "Chr_Torso_Male_07" gives "07". A name that ends in "_" gives an empty string, just like a
    // name without one.
    const auto at = name.rfind('_');
    return at == std::string_view::npos ? std::string() : std::string(name.substr(at + 1));
}

// ModularChars has no row, so its value is given here by hand and must agree with the one in
// SetupModularBandit.
float CharFamilyLooks::Lowering(F family) {
    if (family == F::ModularChars) return 0.03f;
    const FamilyRow* row = RowOf(family);
    return row ? row->lower : 0.0f;
}

}  // namespace kvl
