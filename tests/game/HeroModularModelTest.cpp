#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "characters/hero/HeroController.h"
#include "characters/looks/Char_PlayerHeroController.h"
#include "core/slot/SaveSlotInfo.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/renderers/Renderer.h"
#include "game/LocationSceneFixture.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "rules/characters/Hero.h"

namespace kvl::testing {
namespace {

using Slot = ZTConsts::EquipCategories;
using Category = ZTConsts::HeroPartsCategories;

class HeroModularModelTest : public LocationSceneTest {
protected:
    // The parts the played hero's model shows: the renderer objects switched on directly below it.
    static std::set<std::string> ShownParts(HeroController& hero) {
        std::set<std::string> shown;
        if (!hero.Visual) return shown;
        for (Renderer* renderer : hero.Visual->GetComponentsInChildren<Renderer>(false))
            if (renderer->transform().parent() == &hero.Visual->transform())
                shown.insert(renderer->gameObject().name());
        return shown;
    }
};

// Guards against a played hero without the modular model (nothing for its look to switch), a model showing parts
// its record does not choose, a helmet that leaves the hair it covers on, dressing that resizes the hero's
// capsule, and a reload that dresses the same hero differently.
TEST_F(HeroModularModelTest, ANewGamesHeroShowsItsChosenPartsAndWornCardsAcrossALoad) {
    Hero& record = *ZTContext::Slot->Hero;
    auto helmet = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::HeadLight, 1, 1);
    record.EquipmentSlots->Set(Slot::Head, helmet);
    ZTContext::Slot->LocationId = "FAN_CITY01";

    std::set<std::string> expected;
    bool hairHidden = false;
    for (const auto& part : record.HeroParts) {
        // The hood covers the first hair part only.
        if (part->Category == Category::Hair && !hairHidden) {
            hairHidden = true;
            continue;
        }
        expected.insert(part->ModelPartNames.begin(), part->ModelPartNames.end());
    }
    ASSERT_TRUE(hairHidden);
    for (Slot slot : {Slot::Body, Slot::Head, Slot::Lower, Slot::Boots, Slot::Gloves}) {
        auto card = record.GetCurrentEquipment(slot);
        ASSERT_TRUE(card) << static_cast<int>(slot);
        for (auto& name : Char_PlayerHeroController::SlotPartNames(slot, *card, record.IsFemale))
            expected.insert(std::move(name));
    }
    ASSERT_NE(helmet->ModularPartName.find("No_Hair"), std::string::npos);

    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->heroController);
    HeroController& hero = *scene->heroController;
    const std::set<std::string> shown = ShownParts(hero);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(shown.count(Char_PlayerHeroController::ModularPartName(
        "Chr_Torso_SEX_NN", record.GetCurrentEquipment(Slot::Body)->ModularPartVariant, record.IsFemale)));
    EXPECT_EQ(Logged("Cannot find equipment modular part"), 0);
    auto* capsule = hero.GetComponent<CharacterController>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->height(), 2.0f);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);

    ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::TaskCompleted, false);
    std::shared_ptr<SaveSlotInfo> entry;
    for (const auto& saved : ZTContext::Slots->SavedSlotsInfos)
        if (saved->SlotId == ZTContext::Slot->SlotId) entry = saved;
    ASSERT_TRUE(entry);
    ZTContext::LoadSavedSlot(entry);
    ASSERT_NE(ZTContext::Slot->Hero.get(), &record);
    GameScene* reloaded = TravelToSlotLocation();
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(reloaded, scene);
    ASSERT_TRUE(reloaded->heroController);
    EXPECT_EQ(ShownParts(*reloaded->heroController), shown);
}

}  // namespace
}  // namespace kvl::testing
