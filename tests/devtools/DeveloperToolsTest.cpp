#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devtools/tools/BuildManager.h"
#include "devtools/tools/ExtractSubMeshes.h"
#include "devtools/tools/HeroInitializerUtils.h"
#include "devtools/tools/HeroModelInitializer.h"
#include "devtools/tools/TerrainCopy.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/Terrain.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/gui/GUI.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

// A running engine over a fresh context, keeping the log lines.
class DeveloperToolsTest : public StateGuardTest {
protected:
    DeveloperToolsTest() : engine(EngineSettings{30.0f, 99}) {
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines.push_back(line); });
    }
    ~DeveloperToolsTest() override { token_.Unsubscribe(); }
    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // A hero model: "Model" with skinned body parts bent by one bone, and "Model/Equipment" on layer 9.
    GameObject& HeroModel(const std::string& name) {
        GameObject& hero = GameObject::Create(name);
        GameObject& model = hero.AddChild("Model");
        bone = &hero.AddChild("Bone").transform();
        for (const char* partName : {"body", "head", "hair", "beard"}) {
            auto& part = model.AddChild(partName).AddComponent<SkinnedMeshRenderer>();
            part.bones = {Ref<Transform>(bone)};
            part.rootBone = bone;
        }
        model.AddChild("Equipment").set_layer(9);
        return hero;
    }
    static GameObject& Piece(GameObject& container, const std::string& name, bool skinned = true) {
        GameObject& piece = container.AddChild(name);
        piece.transform().set_localPosition({1, 2, 3});
        if (skinned) piece.AddChild("Mesh").AddComponent<SkinnedMeshRenderer>();
        return piece;
    }
    static bool Active(GameObject& hero, const std::string& path) {
        return hero.transform().Find(path)->gameObject().activeSelf();
    }

    Engine engine;
    std::vector<std::string> lines;
    Transform* bone = nullptr;

private:
    EventToken token_;
};

// Guards mounting: pieces move under the equipment at the origin and its layer, take the part's skeleton and
// hide the part, all but "head"; a piece without a body part is logged and stays.
TEST_F(DeveloperToolsTest, MountEquipmentsBindsAndHidesParts) {
    GameObject& hero = HeroModel("Male");
    GameObject& container = GameObject::Create("Equips");
    Piece(container, "body");
    Piece(container, "head");
    GameObject& cape = Piece(container, "cape");
    HeroInitializerUtils::MountEquipments(hero, container);

    Transform* equipment = hero.transform().Find("Model/Equipment");
    ASSERT_EQ(equipment->childCount(), 2);
    GameObject& body = equipment->GetChild(0).gameObject();
    EXPECT_EQ(body.transform().localPosition(), Vector3::zero);
    EXPECT_EQ(body.layer(), 9);
    auto* skin = body.GetComponentsInChildren<SkinnedMeshRenderer>().front();
    ASSERT_EQ(skin->bones.size(), 1u);
    EXPECT_EQ(skin->bones[0].get(), bone);
    EXPECT_EQ(skin->rootBone.get(), bone);
    EXPECT_FALSE(Active(hero, "Model/body"));
    EXPECT_TRUE(Active(hero, "Model/head"));
    EXPECT_EQ(cape.transform().parent(), &container.transform());
    EXPECT_TRUE(Logged("BODY PART NOT FOUND: cape"));
}

// Keeps the mount's failure as it stands: a piece without a skinned renderer raises the error with the pieces
// before it already moved.
TEST_F(DeveloperToolsTest, MountEquipmentsRaisesNoSkinnedRendererWithEarlierPiecesMoved) {
    GameObject& hero = HeroModel("Male");
    GameObject& container = GameObject::Create("Equips");
    Piece(container, "body");
    Piece(container, "hair", false);
    Piece(container, "beard");
    try {
        HeroInitializerUtils::MountEquipments(hero, container);
        FAIL() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No SkinnedMeshRenderer in equipment");
    }
    EXPECT_EQ(hero.transform().Find("Model/Equipment")->childCount(), 2);
    EXPECT_EQ(container.transform().childCount(), 1);
}

// Guards the part list: "(f)" entries apply to a female hero only, empty entries and missing parts are
// skipped; all parts come back, and the mounted pieces go at the end of the frame.
TEST_F(DeveloperToolsTest, DisablePartsByListAndHeroSex) {
    GameObject& male = HeroModel("Male");
    GameObject& female = HeroModel("Female");
    HeroInitializerUtils::DisableParts(male, false, "hair,,(f)beard,wings");
    HeroInitializerUtils::DisableParts(female, true, "hair,,(f)beard,wings");
    EXPECT_FALSE(Active(male, "Model/hair"));
    EXPECT_TRUE(Active(male, "Model/beard"));
    EXPECT_FALSE(Active(female, "Model/hair"));
    EXPECT_FALSE(Active(female, "Model/beard"));
    HeroInitializerUtils::EnableAllParts(female);
    EXPECT_TRUE(Active(female, "Model/beard"));

    GameObject& container = GameObject::Create("Equips");
    Piece(container, "body");
    HeroInitializerUtils::MountEquipments(male, container);
    HeroInitializerUtils::RemoveCurrentEquipments(male);
    engine.RunFrames(1);
    EXPECT_EQ(male.transform().Find("Model/Equipment")->childCount(), 0);
}

// Guards the initialiser component: each container is mounted on its model on the first frame, and a
// missing pair does nothing.
TEST_F(DeveloperToolsTest, HeroModelInitializerMountsOnItsFirstFrame) {
    GameObject& male = HeroModel("Male");
    GameObject& container = GameObject::Create("MaleEquips");
    Piece(container, "body");
    auto& init = GameObject::Create("Init").AddComponent<HeroModelInitializer>();
    init.male1 = &male;
    init.maleEquipsContainer = &container;
    engine.RunFrames(1);
    EXPECT_EQ(male.transform().Find("Model/Equipment")->childCount(), 1);
}

// Guards the splitter: with the scene-aid pass on, each submesh becomes a child with its own mesh, shared
// vertices taken once with their colours and coordinates; with the pass off nothing happens.
TEST_F(DeveloperToolsTest, SubmeshesSplitIntoChildren) {
    auto mesh = std::make_shared<Mesh>();
    mesh->path = "Models/Crate";
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}};
    mesh->colors = {Color::red, Color::green, Color::blue, Color::white, Color::black};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}};
    mesh->uv2 = mesh->uv;
    mesh->triangles = {0, 1, 2, 0, 2, 3, 3, 2, 4};
    mesh->subMeshes = {{0, 6}, {6, 3}};
    GameObject& crate = GameObject::Create("Crate");
    crate.AddComponent<MeshFilter>().set_sharedMesh(mesh);
    auto& splitter = crate.AddComponent<ExtractSubMeshes>();
    splitter.activateRenderMesh = true;
    engine.RunFrames(2);
    EXPECT_EQ(crate.transform().childCount(), 0);

    GUI::SetPassEnabled(true);
    engine.RunFrames(1);
    EXPECT_FALSE(splitter.activateRenderMesh);
    ASSERT_EQ(crate.transform().childCount(), 2);
    const Transform& first = crate.transform().GetChild(0);
    EXPECT_EQ(first.gameObject().name(), "Crate_SubMesh_0");
    const Mesh& part0 = *first.gameObject().GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(part0.vertices.size(), 4u);
    EXPECT_EQ(part0.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(part0.normals.size(), 4u);
    const Mesh& part1 = *crate.transform().GetChild(1).gameObject().GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(crate.transform().GetChild(1).gameObject().name(), "Crate_SubMesh_1");
    EXPECT_EQ(part1.vertices, (std::vector<Vector3>{{1, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
    EXPECT_EQ(part1.colors, (std::vector<Color>{Color::white, Color::blue, Color::black}));
    EXPECT_EQ(part1.uv2, (std::vector<Vector2>{{1, 0}, {1, 1}, {2, 0}}));
    EXPECT_TRUE(part1.uv3.empty());
    engine.RunFrames(1);
    EXPECT_EQ(crate.transform().childCount(), 2);  // the switch was cleared
}

// Keeps CreateMesh's unused index: the same triangles give the same mesh whatever the index.
TEST_F(DeveloperToolsTest, CreateMeshIgnoresItsIndex) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    auto& splitter = GameObject::Create("S").AddComponent<ExtractSubMeshes>();
    splitter.mesh = mesh;
    EXPECT_EQ(splitter.CreateMesh({2, 1, 0}, 0)->vertices, splitter.CreateMesh({2, 1, 0}, 7)->vertices);
    EXPECT_EQ(splitter.CreateMesh({2, 1, 0}, 3)->triangles, (std::vector<int>{0, 1, 2}));
}

// Guards the terrain copy: every listed field of the grass, the prototypes, the resolution and the layers,
// then a refresh and "Complete"; the name argument changes nothing.
TEST_F(DeveloperToolsTest, TerrainCopySetsEveryListedField) {
    auto& source = GameObject::Create("Source").AddComponent<Terrain>();
    auto& target = GameObject::Create("Target").AddComponent<Terrain>();
    target.terrainData = std::make_shared<TerrainData>();
    TerrainData& from = *source.terrainData;
    from.wavingGrassStrength = 0.1f;
    from.wavingGrassAmount = 0.2f;
    from.wavingGrassSpeed = 0.3f;
    from.wavingGrassTint = Color(0.1f, 0.2f, 0.3f, 1);
    DetailPrototype grass;
    grass.prototype = &source.gameObject();
    grass.minWidth = 3, grass.maxWidth = 4, grass.minHeight = 5, grass.maxHeight = 6;
    grass.noiseSpread = 0.7f, grass.bendFactor = 0.8f;
    grass.healthyColor = Color::green, grass.dryColor = Color::yellow;
    grass.renderMode = DetailRenderMode::VertexLit;
    from.detailPrototypes = {grass, DetailPrototype{}};
    from.SetDetailResolution(8, 32);
    from.SetDetailLayer(1, 2, 1, {{5, 6}, {7, 8}});

    auto& copier = GameObject::Create("Copier").AddComponent<TerrainCopy>();
    copier.sourceTerrain = &source;
    copier.targetTerrain = &target;
    engine.RunFrames(1);

    const TerrainData& to = *target.terrainData;
    EXPECT_FLOAT_EQ(to.wavingGrassStrength, 0.1f);
    EXPECT_FLOAT_EQ(to.wavingGrassAmount, 0.2f);
    EXPECT_FLOAT_EQ(to.wavingGrassSpeed, 0.3f);
    EXPECT_EQ(to.wavingGrassTint, from.wavingGrassTint);
    ASSERT_EQ(to.detailPrototypes.size(), 2u);
    const DetailPrototype& copied = to.detailPrototypes[0];
    EXPECT_EQ(copied.prototype.get(), &source.gameObject());
    EXPECT_EQ(copied.maxHeight, 6);
    EXPECT_EQ(copied.minWidth, 3);
    EXPECT_FLOAT_EQ(copied.noiseSpread, 0.7f);
    EXPECT_FLOAT_EQ(copied.bendFactor, 0.8f);
    EXPECT_EQ(copied.dryColor, Color::yellow);
    EXPECT_EQ(copied.renderMode, DetailRenderMode::VertexLit);
    EXPECT_EQ(to.detailResolution(), 8);
    EXPECT_EQ(to.detailResolutionPerPatch(), 16);
    for (int layer = 0; layer < 2; ++layer)
        EXPECT_EQ(to.GetDetailLayer(0, 0, 8, 8, layer), from.GetDetailLayer(0, 0, 8, 8, layer));
    EXPECT_EQ(to.refreshCount(), 1);
    EXPECT_TRUE(Logged("Complete"));
}

// Keeps CloneTerrain's unused name: the copy is the same whatever name is asked for.
TEST_F(DeveloperToolsTest, CloneTerrainIgnoresTheDesiredName) {
    auto& source = GameObject::Create("Source").AddComponent<Terrain>();
    source.terrainData->detailPrototypes.resize(1);
    source.terrainData->SetDetailResolution(4, 16);
    source.terrainData->SetDetailLayer(0, 0, 0, {{3, 4}});
    auto& copier = GameObject::Create("Copier").AddComponent<TerrainCopy>();
    TerrainData named, other;
    copier.CloneTerrain(source, named, "Target");
    copier.CloneTerrain(source, other, "anything at all");
    EXPECT_EQ(named.GetDetailLayer(0, 0, 4, 4, 0), other.GetDetailLayer(0, 0, 4, 4, 0));
    EXPECT_EQ(other.GetDetailLayer(0, 0, 2, 1, 0), (std::vector<std::vector<int>>{{3, 4}}));
}

// Guards the reload key: F1 loads the first scene of the build, and nothing happens without it.
TEST_F(DeveloperToolsTest, F1ReloadsTheFirstScene) {
    SceneRegistry::Register("DevToolsStage", -1,
                            [](Scene&) { GameObject::Create("Stage").AddComponent<BuildManager>(); });
    SceneManager::LoadScene("DevToolsStage");
    engine.RunFrames(3);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "DevToolsStage");
    const auto first = SceneRegistry::FirstScene();
    ASSERT_TRUE(first);
    Input::TapKey(KeyCode::F1);
    EXPECT_TRUE(engine.RunUntil([&] { return SceneManager::GetActiveScene().name() == *first; }, 10));
}

}  // namespace
}  // namespace kvl::testing
