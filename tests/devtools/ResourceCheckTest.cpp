#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "devtools/scenegen/ResourceCheck.h"
#include "devtools/scenegen/StandInTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/materials/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetIndex.h"
#include "engine/scene/Resources.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "screens/stages/ConsumableDisplayEnv.h"
#include "support/StateGuard.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

std::string Listed(const std::vector<ResourceCheck::Need>& needs) {
    std::string text;
    for (const auto& need : needs) text += need.Text() + "\n";
    return text;
}

class ResourceCheckTest : public StateGuardTest {
protected:
    ResourceCheckTest() : engine(EngineSettings{30.0f, 1234}) {
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) {
            if (line.find("No resource at") != std::string::npos) missingLines.push_back(line);
        });
    }
    ~ResourceCheckTest() override {
        token_.Unsubscribe();
        Resources::SetAssetsRoot({});
    }

    // A copy of the shipped assets folder in the test's data folder, for the test to take things out of.
    std::filesystem::path ScratchAssets() const {
        const std::filesystem::path copy = folder_ / "assets";
        std::filesystem::copy(AssetIndex::root(), copy, std::filesystem::copy_options::recursive);
        return copy;
    }

    Engine engine;
    std::vector<std::string> missingLines;
    EventToken token_;
};

// Guards against content the game asks for by path and nothing ships: every template, clip and coat the
// catalogues, the code's constant paths and the scene and template descriptions name resolves, by the content or a
// stand-in of its own.
TEST_F(ResourceCheckTest, TheCommittedSetHoldsEveryResourceTheGameAsksFor) {
    const std::vector<ResourceCheck::Need> needs = ResourceCheck::Gather();
    EXPECT_GT(needs.size(), 500u);  // the weapons alone are some hundreds
    EXPECT_EQ(Listed(ResourceCheck::Missing()), "");
}

// Guards against a check that passes whatever goes missing, or fails on what may be missing: a scratch copy of the
// assets without one template, one coat, one clip or one icon fails, naming just that path and who asks for it,
// unless the table of optional paths lists it.
TEST_F(ResourceCheckTest, AScratchCopyWithoutOneResourceNamesIt) {
    constexpr const char* kClips = "Resources/Sounds/_clips.json";
    struct Case {
        const char* file;    // removed from the copy, or the table a member is taken out of
        const char* member;  // of the table's clips or sprites
        const char* expected;
    };
    const Case cases[] = {
        {"Resources/StandIn/BoatDock.json", nullptr,
         "template 'StandIn/BoatDock' (asked by the scene FAN_P05_02_VikingsVillage)\n"},
        {"Resources/Horse/Textures/Horse_07.json", nullptr,
         "texture 'Horse/Textures/Horse_07' (asked by the horse catalogue (Horse01))\n"},
        {kClips, "Sfx/Scenes/EnchantWeapon",
         "clip 'Sounds/Sfx/Scenes/EnchantWeapon' (asked by the game's sound names)\n"},
        {kClips, "Sfx/Items/PotionHp", "clip 'Sounds/Sfx/Items/PotionHp' (asked by the item catalogue (PotionHP01))\n"},
        {kClips, "Sfx/Spells/BuffDefense09",
         "clip 'Sounds/Sfx/Spells/BuffDefense09' (asked by the spell catalogue (HeroHolyResurrection))\n"},
        {"Resources/Databases/spells_atlas.json", "HeroHolyResurrection",
         "icon 'HeroHolyResurrection' of 'Databases/spells_atlas' (asked by the spell catalogue "
         "(HeroHolyResurrection))\n"},
        {kClips, "Sfx/Characters/HumanMale1/hurt1", ""},  // a voice is optional
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::filesystem::path copy = ScratchAssets();
        if (!c.member) {
            ASSERT_TRUE(std::filesystem::remove(copy / c.file));
        } else {
            const std::filesystem::path table = copy / c.file;
            nlohmann::json members = nlohmann::json::parse(std::ifstream(table));
            ASSERT_EQ(members[members.contains("clips") ? "clips" : "sprites"].erase(c.member), 1u);
            std::ofstream(table, std::ios::trunc) << members.dump();
        }
        Resources::SetAssetsRoot(copy);
        EXPECT_EQ(Listed(ResourceCheck::Missing()), c.expected);
        Resources::SetAssetsRoot({});
        std::filesystem::remove_all(copy);
    }
}

// Guards against weapons and models left to a folder's generic stand-in: a run serves every weapon and character
// model of the catalogues by a stand-in of its own, quietly, and each weapon kind has its tip and grip where its
// trails end and its shots leave (a shield has neither).
TEST_F(ResourceCheckTest, ARunServesEveryCatalogueWeaponAndModelByAStandInOfItsKind) {
    using Sub = ZTConsts::EquipSubCategories;
    const std::map<Sub, float> tips = {{Sub::Sword1H, 0.9f}, {Sub::Sword2H, 1.3f}, {Sub::Spear2H, 1.9f},
                                       {Sub::Staff2H, 1.6f}, {Sub::Bow, 0.35f},    {Sub::Pistol, 0.25f},
                                       {Sub::Rifle, 0.9f}};
    StandInTemplates::InstallFallbacks();
    std::map<Sub, int> seen;
    for (const auto& card : StandInTemplates::CatalogueWeapons()) {
        const std::string path = LevelPrefabs::WeaponPrefabPath(*card);
        SCOPED_TRACE(path);
        GameObject* weapon = Resources::Load(path);
        ASSERT_NE(weapon, nullptr);
        Transform* tip = weapon->transform().Find("TIP");
        ++seen[card->EquipmentSubCategory];
        if (card->EquipmentSubCategory == Sub::Shield) {
            EXPECT_EQ(tip, nullptr);
        } else if (auto listed = tips.find(card->EquipmentSubCategory); listed != tips.end()) {
            ASSERT_NE(tip, nullptr);
            EXPECT_FLOAT_EQ(tip->localPosition().z, listed->second);
        }
    }
    for (const auto& [sub, tip] : tips) EXPECT_GT(seen[sub], 0) << EnumName(sub);
    EXPECT_GT(seen[Sub::Shield], 0);
    for (const std::string& path : StandInTemplates::CatalogueCharacterPaths())
        EXPECT_NE(Resources::Load(path), nullptr) << path;
    std::string lines;
    for (const auto& line : missingLines) lines += line + "\n";
    EXPECT_EQ(lines, "");
}

// Guards against a shop whose stand stays empty: every potion of the catalogue shows its bottle there, as a run's
// stand-ins serve it.
TEST_F(ResourceCheckTest, TheShopsStandShowsEveryPotion) {
    StandInTemplates::InstallFallbacks();
    GameObject& root = GameObject::Create("ConsumableStage");
    auto& stage = root.AddComponent<ConsumableDisplayEnv>();
    stage.consumableContainer = &root.AddChild("consumableContainer").transform();
    stage.consumableInstanceContainer = &stage.consumableContainer->gameObject().AddChild("instances").transform();
    engine.RunFrames(1);
    int potions = 0;
    for (const auto& entry : EnumEntries<ZTConsts::ItemCardTypes>()) {
        auto card = std::make_shared<GameCardItem>(entry.value);
        if (entry.value == ZTConsts::ItemCardTypes::None || card->ItemCategory != ZTConsts::ItemCardCategories::potion)
            continue;
        SCOPED_TRACE(entry.name);
        ++potions;
        stage.SetConsumable(card, false);
        ASSERT_TRUE(stage.ConsumableGO);
        EXPECT_EQ(&stage.ConsumableGO->transform().parent()->gameObject(),
                  &stage.consumableInstanceContainer->gameObject());
        EXPECT_NE(stage.ConsumableGO->GetComponentInChildren<MeshRenderer>(), nullptr);
    }
    EXPECT_EQ(potions, 8);
}

}  // namespace
}  // namespace kvl::testing
