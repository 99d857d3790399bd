/*
 * These tests check which pieces of a hero's model are switched on for a given set of equipment
 * and face parts. Each one builds a hero record by hand and hands it to the controller's
 * SetupVisual together with a bare model whose child objects carry the piece names. The look tests
 * then compare the names of the renderers that ended up active, or the warnings logged on the way,
 * with what the record calls for. Warnings gather in the fixture across calls, so a test that runs
 * several looks clears them before each one.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "characters/looks/Char_PlayerHeroController.h"
#include "characters/looks/HeroDisplayController.h"
#include "core/consts/ZTConstsContent.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/EngineTestSupport.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "rules/characters/Hero.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

using Slot = ZTConsts::EquipCategories;
using Card = ZTConsts::EquipCardTypes;
using Category = ZTConsts::HeroPartsCategories;

std::string Name(const char* pattern, int number, bool female) {
    return Char_PlayerHeroController::ModularPartName(pattern, number, female);
}

// The hero's look on a model that holds the expected parts and a few others, all shown at first and
// kept below a switched-off group, with the model's warnings caught.
class HeroModularLookTest : public EngineTest {
protected:
    HeroModularLookTest() {
        // The log type is ignored and lines are picked by their text, so other messages, such as
        // the one about empty face parts, never count as a missing piece.
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) {
            if (line.find("Cannot find equipment modular part") != std::string::npos) missing.push_back(line);
        });
    }
    // The subscribed lambda holds this fixture's pointer, so it must be detached before the list
    // it writes to is destroyed.
    ~HeroModularLookTest() override { token_.Unsubscribe(); }

    std::shared_ptr<Hero> MakeHero(bool female) {
        auto hero = std::make_shared<Hero>();
        hero->IsFemale = female;
        hero->EquipmentSlots = std::make_shared<CharEquipmentSlots>();
        const char* sex = female ? "Female" : "Male";
        auto part = [&](Category category, std::string object) {
            auto p = std::make_shared<PlayerHeroPart>();
            p->Category = category;
            p->ModelPartNames = {std::move(object)};
            hero->HeroParts.push_back(p);
        };
        // The order of these parts matters: hair is 0 and 1, head 2, eyebrows 3 and facial hair 4,
        // and the test cases name hidden parts by these indices.
        part(Category::Hair, std::string("Chr_Hair_") + sex + "_01");
        part(Category::Hair, std::string("Chr_Hair_") + sex + "_02");
        part(Category::Head, std::string("Chr_Head_") + sex + "_01");
        part(Category::Eyebrows, std::string("Chr_Eyebrow_") + sex + "_01");
        part(Category::FacialHair, std::string("Chr_FacialHair_") + sex + "_01");
        return hero;
    }
    static void Wear(Hero& hero, Slot slot, Card type, int partNumber) {
        auto card = std::make_shared<GameCardEquipment>(type, 1, 1);
        // Overwrites the part number after construction, so a case can pick any piece number
        // directly instead of going through the card's variant argument.
        card->ModularPartVariant = partNumber;
        hero.EquipmentSlots->Set(slot, card);
    }
    // Keeps the order of HeroParts so that positions match the hidden indices. Each part must have
    // at least one model name, because only the first is read.
    static std::vector<std::string> FaceOf(const Hero& hero) {
        std::vector<std::string> names;
        for (const auto& part : hero.HeroParts) names.push_back(part->ModelPartNames.front());
        return names;
    }

    // A model with every name given, each with a renderer, under the switched-off "Geometry" group.
    GameObject& MakeModel(const std::set<std::string>& names) {
        GameObject& model = GameObject::Create("HeroModel");
        GameObject& geometry = model.AddChild("Geometry");
        for (const auto& name : names) geometry.AddChild(name).AddComponent<MeshRenderer>();
        // Switched off only after the children are added. Nothing counts as shown until the setup
        // turns this group on, so a setup that forgot the parent would fail the tests.
        geometry.SetActive(false);
        return model;
    }
    static std::set<std::string> Shown(GameObject& model) {
        std::set<std::string> shown;
        // Passing false leaves out inactive objects, so a piece is counted only when it and all
        // its parents are active.
        for (Renderer* renderer : model.GetComponentsInChildren<Renderer>(false))
            shown.insert(renderer->gameObject().name());
        return shown;
    }

    StateGuard guard_;
    std::vector<std::string> missing;
    EventToken token_;
};

// Guards the dressing by slot: each card's pattern filled with sex and number, its left twin, the companion
// hand, knee and upper-arm pieces, the heavy 00 pieces standing in for empty slots, and the face parts
// hidden only under the helmets that cover them (only the first hair part under a hair-hiding helmet).
TEST_F(HeroModularLookTest, SlotsAndHelmetsGiveTheShownParts) {
    // Looks for the lowest hips number that comes with a knee piece, giving up at 40. The
    // assertion after it stops the test if none was found, since the knee case would then check
    // nothing.
    int kneeHips = 1;
    while (GameCardEquipmentHelper::GetKneeIndexByHips(kneeHips) <= 0 && kneeHips < 40) ++kneeHips;
    ASSERT_GT(GameCardEquipmentHelper::GetKneeIndexByHips(kneeHips), 0);

    struct Case {
        const char* name;
        bool female;
        std::vector<std::tuple<Slot, Card, int>> worn;
        std::vector<int> hiddenFace;  // indices into the hero's face parts
    };
    // Hidden indices refer to the hero's face parts: {0, 2, 3, 4} leaves only index 1, so the male
    // hero under that helm still shows Chr_Hair_Male_02.
    const std::vector<Case> cases = {
        {"nothing worn, male", false, {}, {}},
        {"nothing worn, female", true, {}, {}},
        {"gloves 5", false, {{Slot::Gloves, Card::GlovesHeavy, 5}}, {}},
        {"hips with a knee piece", false, {{Slot::Lower, Card::LowerHeavy, kneeHips}}, {}},
        {"shoulders and back",
         true,
         {{Slot::Shoulders, Card::ShouldersHeavy, 3}, {Slot::Back, Card::BackMagic, 7}},
         {}},
        {"hood hiding the hair", false, {{Slot::Head, Card::HeadLight, 4}}, {0}},
        {"helm hiding the face", false, {{Slot::Head, Card::HeadHeavy, 2}}, {0, 2, 3, 4}},
        {"helm over the hair", false, {{Slot::Head, Card::HeadMagic, 6}}, {}},
    };
    for (const Case& c : cases) {
        auto hero = MakeHero(c.female);
        std::set<std::string> expected;
        std::vector<std::string> face = FaceOf(*hero);
        for (std::size_t i = 0; i < face.size(); ++i)
            if (std::find(c.hiddenFace.begin(), c.hiddenFace.end(), static_cast<int>(i)) == c.hiddenFace.end())
                expected.insert(face[i]);
        // A slot without a card keeps 0 and so expects the 00 piece, such as Chr_Hips_Male_00. No
        // case wears a body or boots card, so those two stay 0 throughout.
        int body = 0, lower = 0, boots = 0, gloves = 0;
        for (const auto& [slot, type, number] : c.worn) {
            Wear(*hero, slot, type, number);
            if (slot == Slot::Lower) lower = number;
            if (slot == Slot::Gloves) gloves = number;
            // The helmet's pattern is read from the worn card, so this has to come after Wear has
            // put it in the slot.
            if (slot == Slot::Head)
                expected.insert(Name(hero->GetCurrentEquipment(slot)->ModularPartName.c_str(), number, c.female));
            if (slot == Slot::Shoulders) {
                expected.insert(Name("Chr_ShoulderAttachRight_NN", number, c.female));
                expected.insert(Name("Chr_ShoulderAttachLeft_NN", number, c.female));
            }
            if (slot == Slot::Back) expected.insert(Name("Chr_BackAttachment_NN", number, c.female));
        }
        // Upper arms, hands and knees have no slot of their own; their numbers are looked up from
        // the torso, gloves and hips numbers.
        const int arm = GameCardEquipmentHelper::GetArmIndexByTorso(body);
        const int hand = GameCardEquipmentHelper::GetHandIndexByLowerArm(gloves);
        const int knee = GameCardEquipmentHelper::GetKneeIndexByHips(lower);
        for (const auto& [pattern, number] :
             std::vector<std::pair<const char*, int>>{{"Chr_Torso_SEX_NN", body},
                                                      {"Chr_ArmUpperRight_SEX_NN", arm},
                                                      {"Chr_ArmUpperLeft_SEX_NN", arm},
                                                      {"Chr_Hips_SEX_NN", lower},
                                                      {"Chr_LegRight_SEX_NN", boots},
                                                      {"Chr_LegLeft_SEX_NN", boots},
                                                      {"Chr_ArmLowerRight_SEX_NN", gloves},
                                                      {"Chr_ArmLowerLeft_SEX_NN", gloves},
                                                      {"Chr_HandRight_SEX_NN", hand},
                                                      {"Chr_HandLeft_SEX_NN", hand}})
            expected.insert(Name(pattern, number, c.female));
        // A knee number of 0 means no knee piece at all, unlike the body pieces where 0 is a real
        // one. The Chr_KneeAttachRight_00 added to the model below would show up if 0 were treated
        // as a piece.
        if (knee > 0) {
            expected.insert(Name("Chr_KneeAttachRight_NN", knee, c.female));
            expected.insert(Name("Chr_KneeAttachLeft_NN", knee, c.female));
        }
        std::set<std::string> all = expected;
        // The hidden face parts are put on the model too, so their absence from the result proves
        // they were switched off and not just lacking.
        all.insert(face.begin(), face.end());
        // For the female cases with no hips card, Chr_Hips_Female_00 is already expected and the
        // set is unchanged; for the male ones it catches a piece of the wrong sex.
        all.insert({"Chr_Torso_Male_13", "Chr_KneeAttachRight_00", "Chr_Hips_Female_00"});  // never asked for
        GameObject& model = MakeModel(all);
        missing.clear();
        Char_PlayerHeroController::SetupVisual(model, *hero);
        // Comparing whole sets catches both a piece left on by mistake and one that was never
        // switched on.
        EXPECT_EQ(Shown(model), expected) << c.name;
        EXPECT_TRUE(missing.empty()) << c.name << ": " << (missing.empty() ? "" : missing.front());
        DestroyImmediate(&model);
    }
}

// Guards the names the hero's model is built from: a model holding them shows every armour card of either
// sex without a missing piece, and holds every face part of the part catalogue.
TEST_F(HeroModularLookTest, ListedNamesDressEveryArmourCard) {
    const auto names = Char_PlayerHeroController::ModularPartNames();
    const std::set<std::string> listed(names.begin(), names.end());
    for (bool female : {false, true})
        for (const auto& category : CharStatsHelper::GetAllPlayerHeroParts(female))
            for (const auto& part : category->Parts)
                for (const auto& name : part->ModelPartNames) EXPECT_TRUE(listed.count(name)) << name;
    // One model serves every card of both sexes, so each setup starts from whatever the previous
    // one left shown. Only the missing-piece warnings are checked here.
    GameObject& model = MakeModel(listed);
    for (bool female : {false, true}) {
        // Walks the enum by value, so the armour card types must stay contiguous between these two
        // ends.
        for (int type = static_cast<int>(Card::BodyHeavy); type <= static_cast<int>(Card::ShouldersLight); ++type) {
            const int variants = static_cast<int>(GameCardEquipment(static_cast<Card>(type)).VariantsLevels.size());
            // Without this, a type with no variants would skip the inner loop and pass unchecked.
            ASSERT_GT(variants, 0) << type;
            for (int variant = 1; variant <= variants; ++variant) {
                // This hero has no face parts, which logs an error of its own, but the fixture's
                // text filter keeps it out of the missing list.
                auto hero = std::make_shared<Hero>();
                hero->IsFemale = female;
                hero->EquipmentSlots = std::make_shared<CharEquipmentSlots>();
                auto card = std::make_shared<GameCardEquipment>(static_cast<Card>(type), variant, 1);
                // The card itself names its slot, so the loop needs no table from card type to
                // slot.
                hero->EquipmentSlots->Set(card->EquipmentCategory, card);
                missing.clear();
                Char_PlayerHeroController::SetupVisual(model, *hero);
                EXPECT_TRUE(missing.empty())
                    << type << "/" << variant << ": " << (missing.empty() ? "" : missing.front());
            }
        }
    }
}

// Guards a hero without face parts: the error is logged, the pieces are still shown, no hair is hidden,
// and a missing piece is logged by name while the rest goes on.
TEST_F(HeroModularLookTest, MissingFaceAndPiecesAreLoggedAndTheRestShows) {
    auto hero = std::make_shared<Hero>();
    hero->EquipmentSlots = std::make_shared<CharEquipmentSlots>();
    std::vector<std::string> errors;
    // Unlike the fixture's subscription, this one keeps every line, because both the face error
    // and the missing-piece warning are looked up below. It is detached before the local list goes
    // out of scope.
    auto token =
        Debug::LogMessageReceived().Subscribe([&](LogType, const std::string& line) { errors.push_back(line); });
    // Only two of the 00 pieces an unequipped hero asks for exist here, so the right leg, among
    // others, must be reported while these two still show.
    GameObject& model = MakeModel({"Chr_Torso_Male_00", "Chr_Hips_Male_00"});
    Char_PlayerHeroController::SetupVisual(model, *hero);
    token.Unsubscribe();
    EXPECT_EQ(Shown(model), (std::set<std::string>{"Chr_Torso_Male_00", "Chr_Hips_Male_00"}));
    EXPECT_NE(
        std::find(errors.begin(), errors.end(), "ERROR! hero.HeroParts is still empty when create the controller!"),
        errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "WARNING! Cannot find equipment modular part to enable: Chr_LegRight_Male_00"),
              errors.end());
}

// Guards the height of the hero: lowered onto the ground in play, kept on a preview stage.
TEST_F(HeroModularLookTest, OnlyThePlayedHeroIsLowered) {
    for (bool stage : {false, true}) {
        GameObject& object = GameObject::Create("Hero");
        HeroController& controller = stage ? static_cast<HeroController&>(object.AddComponent<HeroDisplayController>())
                                           : object.AddComponent<HeroController>();
        auto hero = MakeHero(false);
        controller.Char = hero;
        GameObject& model = MakeModel({"Chr_Torso_Male_00"});
        // Passing false keeps the model's local position, so the height measured below comes from
        // the setup and not from the reparenting.
        model.transform().SetParent(&object.transform(), false);
        controller.Visual = &model;
        // This overload is given only the controller, so the hero and the model must be assigned
        // to it first.
        Char_PlayerHeroController::SetupVisual(controller);
        // The played hero's model ends 0.03 below its parent, while the one under a
        // HeroDisplayController stays at 0.
        EXPECT_FLOAT_EQ(model.transform().localPosition().y, stage ? 0.0f : -0.03f) << stage;
    }
}

}  // namespace
}  // namespace kvl::testing
