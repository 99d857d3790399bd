#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/enemy/CharSFTurretsController.h"
#include "characters/looks/CharFamilyController.h"
#include "characters/npc/AllyController.h"
#include "core/consts/ZTConstsContent.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/EngineTestSupport.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

using T = ZTConsts::CharacterTypes;
using V = ZTConsts::CharacterVariants;

std::shared_ptr<Texture2D> TextureAt(const std::string& path) {
    auto texture = std::make_shared<Texture2D>();
    texture->path = path;
    return texture;
}

// Characters of the art packs on small name trees of their models, each path a chain of objects; the
// pack's textures of every variant registered under the pack's folder.
class CharFamilyLooksTest : public EngineTest {
protected:
    CharFamilyLooksTest() { ZTGameContext::Seed(1); }

    // A model under the character: the paths' objects, with the pack's texture on every object whose name
    // starts with "Character_" or "SM_Chr_".
    static GameObject& BuildModel(GameObject& character, const std::vector<std::string>& paths,
                                  const std::string& texture) {
        GameObject& model = character.AddChild("Model");
        for (const std::string& path : paths) {
            GameObject* at = &model;
            std::size_t from = 0;
            while (from <= path.size()) {
                const std::size_t slash = std::min(path.find('/', from), path.size());
                const std::string name = path.substr(from, slash - from);
                Transform* next = at->transform().Find(name);
                at = next ? &next->gameObject() : &at->AddChild(name);
                from = slash + 1;
            }
            const std::string& leaf = at->name();
            if (!texture.empty() && (leaf.starts_with("Character_") || leaf.starts_with("SM_Chr_"))) {
                auto material = std::make_shared<Material>();
                material->set_mainTexture(TextureAt(texture));
                at->AddComponent<MeshRenderer>().set_sharedMaterial(material);
            }
        }
        return model;
    }

    template <typename Controller = EnemyController, typename Record = Enemy>
    Controller& MakeCharacter(T type, V variant, const std::vector<std::string>& paths, const std::string& model = "",
                              const std::string& texture = "") {
        GameObject& object = GameObject::Create("Character");
        auto& controller = object.AddComponent<Controller>();
        auto record = std::make_shared<Record>();
        record->Type = type;
        record->CharVariant = variant;
        record->CurrentModel = model;
        record->Environment = ZTConsts::Environments::Fantasy;
        record->PrefabFolder = "Pack";
        controller.Char = record;
        controller.Visual = &BuildModel(object, paths, texture);
        return controller;
    }
    // Builds the same record's model anew under a new character.
    EnemyController& Rebuild(EnemyController& first, const std::vector<std::string>& paths,
                             const std::string& texture) {
        GameObject& object = GameObject::Create("Again");
        auto& controller = object.AddComponent<EnemyController>();
        controller.Char = first.Char;
        controller.Visual = &BuildModel(object, paths, texture);
        return controller;
    }
    static void RegisterVariants(const std::string& base, const std::vector<std::string>& suffixes) {
        for (const auto& suffix : suffixes) {
            const std::string path = "Characters/Fantasy/Pack/Textures/" + base + suffix;
            Resources::RegisterAsset(path, typeid(Texture2D), [path] { return TextureAt(path); });
        }
    }
    // What a player sees: the active objects under the model and the textures on them.
    static std::set<std::string> Seen(EnemyController& controller) {
        std::set<std::string> seen;
        for (Transform* t : SceneObjectExtensions::FindByPrefixInParent(&controller.Visual->transform(), "", false)) {
            seen.insert(t->gameObject().name());
            if (auto* renderer = t->gameObject().GetComponent<Renderer>())
                if (renderer->sharedMaterial() && renderer->sharedMaterial()->mainTexture())
                    seen.insert("texture " + renderer->sharedMaterial()->mainTexture()->name());
        }
        return seen;
    }
    static bool Shows(EnemyController& controller, const std::string& name) { return Seen(controller).count(name) > 0; }

    StateGuard guard_;
};

const std::vector<std::string> VikingModel = {
    "Character_Viking_01",    "Character_Viking_02",    "Hips/Item_Axe_01",
    "Hips/Item_Pouch_02",     "Hips/Item_Horn_03",      "Clavicle_R/Item_Pad_01",
    "Clavicle_R/Item_Pad_02", "Shoulder_L/Item_Fur_01", "Shoulder_L/Item_Fur_02"};

// Guards the individual's look across rebuilds: a record set up twice (on other draws the second time)
// shows the same model, parts and texture, and the choices live on the record.
TEST_F(CharFamilyLooksTest, OneRecordLooksTheSameOnEverySetUp) {
    RegisterVariants("Vikings_Characters", {"_Black", "_Brown", "_White"});
    for (int seed : {1, 2, 3, 4}) {
        ZTGameContext::Seed(seed);
        auto& first = MakeCharacter(T::FantasyVikingWarrior, V::warrior, VikingModel, "Character_Viking_02",
                                    "Vikings_Characters_Black");
        CharStatsHelper::SetupEnemyVisual(first);
        auto record = first.Enemy();
        EXPECT_EQ(record->IsVisualInitialized, "Y");
        EXPECT_FALSE(record->CurrentTextureSuffix.empty());
        const std::set<std::string> seen = Seen(first);
        EXPECT_TRUE(seen.count("Character_Viking_02"));
        EXPECT_FALSE(seen.count("Character_Viking_01"));
        EXPECT_TRUE(seen.count("texture Vikings_Characters" + record->CurrentTextureSuffix)) << seed;

        ZTGameContext::Seed(seed + 100);
        auto& again = Rebuild(first, VikingModel, "Vikings_Characters_Black");
        CharStatsHelper::SetupEnemyVisual(again);
        EXPECT_EQ(Seen(again), seen) << seed;
        EXPECT_FLOAT_EQ(again.Visual->transform().localPosition().y, -0.03f);
    }
}

// Guards the dungeon pack: a goblin wizard always wears the mask and sometimes a hip item; any other
// dungeon character ends with neither, the candidates destroyed; a hired one always gets the blue texture.
TEST_F(CharFamilyLooksTest, DungeonMasksHipItemsAndTheAllyTexture) {
    const std::vector<std::string> model = {"Character_Goblin_01", "Hips/SM_Item_Sword_01", "Hips/SM_Item_Pouch_02",
                                            "Head/SM_Item_Mask_02"};
    RegisterVariants("Dungeon_Characters", {"_Red", "_Green", "_Brown", "_Blue"});
    bool hipSeen = false;
    for (int seed = 1; seed <= 20; ++seed) {
        ZTGameContext::Seed(seed);
        auto& wizard =
            MakeCharacter(T::FantasyGoblin, V::wizard, model, "Character_Goblin_01", "Dungeon_Characters_Red");
        CharStatsHelper::SetupEnemyVisual(wizard);
        EXPECT_TRUE(Shows(wizard, "SM_Item_Mask_02")) << seed;
        hipSeen = hipSeen || Shows(wizard, "SM_Item_Sword_01") || Shows(wizard, "SM_Item_Pouch_02");
        EXPECT_NE(wizard.Enemy()->CurrentTextureSuffix, "_Blue");
    }
    EXPECT_TRUE(hipSeen);

    auto& skeleton = MakeCharacter<EnemyController, Ally>(T::FantasySkeleton, V::warrior, model, "Character_Goblin_01",
                                                          "Dungeon_Characters_Red");
    CharStatsHelper::SetupEnemyVisual(skeleton);
    engine.RunFrames(1);
    EXPECT_EQ(skeleton.Visual->transform().Find("Hips")->childCount(), 0);
    EXPECT_EQ(skeleton.Visual->transform().Find("Head")->childCount(), 0);
    EXPECT_EQ(skeleton.Enemy()->CurrentTextureSuffix, "_Blue");
    EXPECT_TRUE(Shows(skeleton, "texture Dungeon_Characters_Blue"));
}

// Guards the samurai peasant's basket: one spawned to gather rice always carries it, one spawned for other
// work or without spawn properties only sometimes.
TEST_F(CharFamilyLooksTest, GatheringPeasantAlwaysCarriesTheBasket) {
    using Work = AIGenericNpcStats::AnimatorBehaviorTypes;
    const std::vector<std::string> model = {"Character_Peasant_01", "Spine_03/Item_Basket_Rice_01"};
    struct Case {
        const char* name;
        bool hasProperties;
        Work work;
        bool always;
    };
    for (const Case& c :
         {Case{"gathering", true, Work::FarmerGathering, true}, Case{"working", true, Work::FarmerWorking, false},
          Case{"no properties", false, Work::None, false}}) {
        int carried = 0;
        const int peasants = 30;
        for (int seed = 1; seed <= peasants; ++seed) {
            ZTGameContext::Seed(seed);
            auto& peasant = MakeCharacter(T::SamuraiPeasant, V::warrior, model, "Character_Peasant_01");
            if (c.hasProperties) {
                peasant.SpawnProperties = std::make_shared<CharsSpawnProperties>();
                peasant.SpawnProperties->GenericNpcStats->AnimatorBehaviorType = c.work;
            }
            CharStatsHelper::SetupEnemyVisual(peasant);
            carried += Shows(peasant, "Item_Basket_Rice_01") ? 1 : 0;
        }
        if (c.always) {
            EXPECT_EQ(carried, peasants) << c.name;
        } else {
            EXPECT_GT(carried, 0) << c.name;
            EXPECT_LT(carried, peasants) << c.name;
        }
    }
}

// Guards the modular bandits' pairs: the left piece takes the right piece's number, a number without a left
// counterpart gives a random left piece, and no right piece leaves the left to its own roll; hired bandits
// get an ally texture, enemies an enemy one.
TEST_F(CharFamilyLooksTest, BanditLeftPiecesFollowTheRightOnes) {
    const std::vector<std::string> model = {"All_05_Shoulder_Attachment_Right/Chr_ShoulderAttachRight_01",
                                            "All_05_Shoulder_Attachment_Right/Chr_ShoulderAttachRight_02",
                                            "All_05_Shoulder_Attachment_Right/Chr_ShoulderAttachRight_03",
                                            "All_06_Shoulder_Attachment_Left/Chr_ShoulderAttachLeft_01",
                                            "All_06_Shoulder_Attachment_Left/Chr_ShoulderAttachLeft_02",
                                            "Male_03_Torso/Chr_Torso_Male_01/SM_Chr_Body"};
    RegisterVariants("PolygonFantasyHero", {"ALLYA", "ALLYB", "ALLYC", "ENEMYA", "ENEMYB", "ENEMYC"});
    bool matched = false, unmatched = false, ownRoll = false;
    for (int seed = 1; seed <= 60; ++seed) {
        ZTGameContext::Seed(seed);
        const bool hired = seed % 2 == 0;
        EnemyController& bandit =
            hired ? static_cast<EnemyController&>(MakeCharacter<AllyController, Ally>(
                        T::FantasyBanditM, V::warrior, model, "", "PolygonFantasyHero_ENEMYA"))
                  : MakeCharacter(T::FantasyBanditM, V::warrior, model, "", "PolygonFantasyHero_ENEMYA");
        CharStatsHelper::SetupEnemyVisual(bandit);
        std::string right, left;
        for (const auto& name : Seen(bandit)) {
            if (name.starts_with("Chr_ShoulderAttachRight_")) right = CharFamilyLooks::GetSuffix(name);
            if (name.starts_with("Chr_ShoulderAttachLeft_")) left = CharFamilyLooks::GetSuffix(name);
        }
        if (right == "01" || right == "02") {
            EXPECT_EQ(left, right) << seed;
            matched = true;
        } else if (right == "03") {
            EXPECT_FALSE(left.empty()) << seed;
            unmatched = true;
        } else {
            ownRoll = true;
        }
        const std::string suffix = bandit.Enemy()->CurrentTextureSuffix;
        EXPECT_EQ(suffix.rfind(hired ? "ALLY" : "ENEMY", 0), 0u) << seed << " " << suffix;
        EXPECT_TRUE(Shows(bandit, "texture PolygonFantasyHero" + suffix)) << seed;
    }
    EXPECT_TRUE(matched && unmatched && ownRoll);
}

// Guards the lowering of the families: most by 0.03, the western frontier by 0.04, the animal packs and the
// creatures of one look per type not at all.
TEST_F(CharFamilyLooksTest, FamiliesLowerTheirModelsByTheirOwnOffset) {
    struct Case {
        T type;
        float y;
    };
    for (const Case& c :
         {Case{T::WesternMiner, -0.04f}, Case{T::ModernTownNormal, -0.03f}, Case{T::FantasyPolyAnimals1, 0.0f},
          Case{T::FantasyGolemIce, 0.0f}, Case{T::FantasySigmanduras, -0.03f}}) {
        auto& character = MakeCharacter(c.type, V::warrior, {"Character_A_01"}, "Character_A_01");
        CharStatsHelper::SetupEnemyVisual(character);
        EXPECT_FLOAT_EQ(character.Visual->transform().localPosition().y, c.y) << static_cast<int>(c.type);
    }
}

// Guards the post-apocalyptic city zombies: a female wears one female hair and no beard, a male one male
// hair and at most one beard.
TEST_F(CharFamilyLooksTest, ZombieHairFollowsTheSex) {
    const std::vector<std::string> model = {"SM_Chr_Zombie_01",           "Head/Zombie_Female_Hair_01",
                                            "Head/Zombie_Female_Hair_02", "Head/Zombie_Male_Hair_01",
                                            "Head/Zombie_Male_Hair_02",   "Head/Zombie_Male_Beard_01"};
    for (int seed = 1; seed <= 8; ++seed) {
        for (bool female : {true, false}) {
            ZTGameContext::Seed(seed);
            auto& zombie = MakeCharacter(T::PostApoCityZombie, V::warrior, model, "SM_Chr_Zombie_01");
            zombie.Char->IsFemale = female;
            // As in the pack, the head's hairs and beards are switched off until a look picks one.
            Transform& head = *zombie.Visual->transform().Find("Head");
            for (int i = 0; i < head.childCount(); ++i) head.GetChild(i).gameObject().SetActive(false);
            CharStatsHelper::SetupEnemyVisual(zombie);
            int femaleHair = 0, maleHair = 0, beards = 0;
            for (const auto& name : Seen(zombie)) {
                femaleHair += name.starts_with("Zombie_Female_Hair_");
                maleHair += name.starts_with("Zombie_Male_Hair_");
                beards += name.starts_with("Zombie_Male_Beard_");
            }
            EXPECT_EQ(femaleHair, female ? 1 : 0) << seed;
            EXPECT_EQ(maleHair, female ? 0 : 1) << seed;
            EXPECT_LE(beards, female ? 0 : 1) << seed;
        }
    }
}

// Guards the texture choice: an offered list keeps a stored suffix that is among it and replaces one that
// is not; an empty list changes nothing; a texture name without a usable "_" keeps its texture.
TEST_F(CharFamilyLooksTest, TextureChoiceKeepsReplacesOrLeavesAlone) {
    RegisterVariants("Town_PolygonTown", {"_01A", "_02B"});
    auto& character = MakeCharacter(T::ModernTownNormal, V::warrior, {"Character_Plain", "Character_Town_01"},
                                    "Character_Town_01", "Town_PolygonTown_01A");
    character.Visual->transform()
        .Find("Character_Plain")
        ->gameObject()
        .GetComponent<Renderer>()
        ->material()
        ->set_mainTexture(TextureAt("PolygonTown"));
    auto record = character.Enemy();
    record->CurrentTextureSuffix = "_Other";
    character.LoadCurrentOrRandomTexture("PolygonTown", {});
    EXPECT_EQ(record->CurrentTextureSuffix, "_Other");
    EXPECT_TRUE(Shows(character, "texture Town_PolygonTown_01A"));

    record->CurrentTextureSuffix = "_02B";
    character.LoadCurrentOrRandomTexture("PolygonTown", {"_01A", "_02B"});
    EXPECT_EQ(record->CurrentTextureSuffix, "_02B");
    EXPECT_TRUE(Shows(character, "texture Town_PolygonTown_02B"));
    EXPECT_TRUE(Shows(character, "texture PolygonTown"));

    record->CurrentTextureSuffix = "_Other";
    character.LoadCurrentOrRandomTexture("PolygonTown", {"_01A", "_02B"});
    EXPECT_TRUE(record->CurrentTextureSuffix == "_01A" || record->CurrentTextureSuffix == "_02B");
}

// Guards the turret: it never walks (agent off, obstacle on, every frame) and only its pivot turns toward
// the target; its death effect stays off until shown.
TEST_F(CharFamilyLooksTest, TurretOnlyTurnsItsPivot) {
    GameObject& object = GameObject::Create("Turret");
    auto& turret = object.AddComponent<CharSFTurretsController>();
    auto& agent = object.AddComponent<NavMeshAgent>();
    turret.InitNavMeshObstacle(0.5f, Vector3(0, 1, 0), 2);
    auto record = std::make_shared<Enemy>();
    record->Type = T::SciFiSpaceTurrets;
    turret.Char = record;
    turret.Visual = &BuildModel(object, {"Base/Pivot/Gun", "DeathEffects"}, "");
    CharStatsHelper::SetupEnemyVisual(turret);
    ASSERT_TRUE(turret.pivot);
    ASSERT_TRUE(turret.deathEffect);
    EXPECT_FALSE(turret.deathEffect->activeSelf());
    EXPECT_TRUE(turret.IsStaticTower());

    turret.LookAt({10, 5, 0});
    for (int frame = 0; frame < 60; ++frame) {
        agent.set_enabled(true);
        engine.RunFrames(1);
        EXPECT_FALSE(agent.enabled());
        EXPECT_TRUE(turret.obstacle->enabled());
    }
    const Vector3 aim = turret.pivot->transform().rotation() * Vector3::forward;
    EXPECT_NEAR(aim.x, 1.0f, 0.01f);
    EXPECT_NEAR(aim.y, 0.0f, 0.01f);
    EXPECT_EQ(object.transform().rotation(), Quaternion::identity);
    turret.ShowDeathEffect();
    EXPECT_TRUE(turret.deathEffect->activeSelf());
}

// Guards the first Realms pack: every attachment off at first (and kept), then exactly the type's and sex's
// own attachments on.
TEST_F(CharFamilyLooksTest, RealmsAttachmentsFollowTypeAndSex) {
    const std::vector<std::string> model = {"Chr_Dwarf_01",
                                            "Shoulder_L_Soldier/SM_Chr_PadL_01",
                                            "Shoulder_R_Soldier/SM_Chr_PadR_01",
                                            "Head_Attachments_Helmet/SM_Chr_Helmet_01",
                                            "Head_Attachments_Female_Hair/SM_Chr_HairF_01",
                                            "Head_Attachments_Male_Hair/SM_Chr_HairM_01",
                                            "Head_Attachments_Beards/SM_Chr_Beard_01",
                                            "Head_Attachments_Leader/SM_Chr_Crown_01",
                                            "Wings_Attachments/SM_Chr_Wings_01"};
    struct Case {
        T type;
        bool female;
        std::set<std::string> shown;
    };
    for (const Case& c :
         {Case{T::FantasyDwarfPeasant, true, {"SM_Chr_HairF_01"}},
          Case{T::FantasyDwarfPeasant, false, {"SM_Chr_Beard_01", "SM_Chr_HairM_01"}},
          Case{T::FantasyDwarfGuard, false, {"SM_Chr_Helmet_01", "SM_Chr_Beard_01"}},
          Case{T::FantasyDwarfGuard, true, {"SM_Chr_Helmet_01"}},
          Case{T::FantasyDwarfWarrior,
               false,
               {"SM_Chr_PadL_01", "SM_Chr_PadR_01", "SM_Chr_Helmet_01", "SM_Chr_Beard_01"}},
          Case{T::FantasyDwarfMiniBoss, false, {"SM_Chr_Crown_01"}},
          Case{T::FantasyBossAzuraDemon, false, {"SM_Chr_Wings_01"}}, Case{T::FantasyUndeadSlave, false, {}}}) {
        auto& dwarf = MakeCharacter(c.type, V::warrior, model, "Chr_Dwarf_01");
        dwarf.Char->IsFemale = c.female;
        dwarf.Char->PrefabName = "Realms1";
        CharStatsHelper::SetupEnemyVisual(dwarf);
        std::set<std::string> shown;
        for (const auto& name : Seen(dwarf))
            if (name.starts_with("SM_Chr_")) shown.insert(name);
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.type) << (c.female ? " female" : " male");
        engine.RunFrames(1);
        EXPECT_TRUE(dwarf.Visual->transform().Find("Wings_Attachments/SM_Chr_Wings_01")) << static_cast<int>(c.type);
    }
}

// Guards the family classes by name: the catalogue's controller name of a type adds an enemy controller of
// that family, and the turret's name its own class.
TEST_F(CharFamilyLooksTest, FamilyControllersAreAddedByTheirCatalogueNames) {
    for (T type :
         {T::FantasyVikingWarrior, T::FantasyBanditF, T::WesternMiner, T::FantasyGolemIce, T::SciFiSpaceTurrets}) {
        GameObject& object = GameObject::Create("Named");
        const std::string name = CharStatsHelper::GetCharController(type);
        Component* added = ComponentRegistry::Add(object, name);
        ASSERT_NE(added, nullptr) << name;
        EXPECT_NE(dynamic_cast<EnemyController*>(added), nullptr) << name;
        EXPECT_EQ(dynamic_cast<CharSFTurretsController*>(added) != nullptr, type == T::SciFiSpaceTurrets) << name;
    }
}

}  // namespace
}  // namespace kvl::testing
