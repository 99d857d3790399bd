#include <unistd.h>

#include <atomic>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "support/SourceFolder.h"

namespace kvl::testing {

enum class DescribedMood { Calm, Aggressive, Passive };
constexpr std::pair<const char*, DescribedMood> kDescribedMoods[] = {
    {"Calm", DescribedMood::Calm}, {"Aggressive", DescribedMood::Aggressive}, {"Passive", DescribedMood::Passive}};

// The game's name tables list {value, name} records.
struct DescribedMoodEntry {
    DescribedMood value;
    std::string_view name;
};
constexpr DescribedMoodEntry kDescribedMoodEntries[] = {
    {DescribedMood::Calm, "Calm"}, {DescribedMood::Aggressive, "Aggressive"}, {DescribedMood::Passive, "Passive"}};

struct DescribedSpawn {
    DescribedMood Mode = DescribedMood::Calm;
    float Radius = 0;
};

// A stand-in speaker: a code and the trigger of its own copy.
class DescribedNpc : public Behaviour {
public:
    std::string CharacterCode;
    Ref<GameObject> SpeakTrigger;
};

// A stand-in task controller holding one field of every described kind.
class DescribedTask : public Behaviour {
public:
    int Count = 0;
    float Speed = 0;
    bool Enabled = false;
    std::string Label;
    Vector3 Offset;
    Color Tint;
    DescribedMood Mood = DescribedMood::Calm;
    std::vector<DescribedMood> Moods;
    DescribedSpawn Spawn;
    std::shared_ptr<DescribedSpawn> SharedSpawn;  // shared with what the task creates; made when described
    Ref<GameObject> Home;
    Ref<DescribedNpc> Lead;
    std::vector<Ref<DescribedNpc>> Speakers;
    Ref<DescribedProbe> Probe;
};

KVL2_REGISTER_COMPONENT(DescribedNpc);
KVL2_REGISTER_COMPONENT(DescribedTask);

KVL2_DESCRIBED_FIELDS(DescribedNpc, fields) {
    fields.Field("CharacterCode", &DescribedNpc::CharacterCode).Field("SpeakTrigger", &DescribedNpc::SpeakTrigger);
}
KVL2_DESCRIBED_FIELDS(DescribedSpawn, fields) {
    fields.Enum("Mode", &DescribedSpawn::Mode, kDescribedMoods).Field("Radius", &DescribedSpawn::Radius);
}
KVL2_DESCRIBED_FIELDS(DescribedTask, fields) {
    fields.Field("Count", &DescribedTask::Count)
        .Field("Speed", &DescribedTask::Speed)
        .Field("Enabled", &DescribedTask::Enabled)
        .Field("Label", &DescribedTask::Label)
        .Field("Offset", &DescribedTask::Offset)
        .Field("Tint", &DescribedTask::Tint)
        .Enum("Mood", &DescribedTask::Mood, std::span(kDescribedMoodEntries))
        .Enum("Moods", &DescribedTask::Moods, kDescribedMoods)
        .Record("Spawn", &DescribedTask::Spawn)
        .Record("SharedSpawn", &DescribedTask::SharedSpawn)
        .Field("Home", &DescribedTask::Home)
        .Field("Lead", &DescribedTask::Lead)
        .Field("Speakers", &DescribedTask::Speakers)
        .Field("Probe", &DescribedTask::Probe);
}

namespace {

// A builder that a description of the same name must not shadow, nor be shadowed by.
KVL2_SCENE("DescribedConflict", -1, [](Scene&) {});
KVL2_TEMPLATE("Described/Conflict", [](GameObject&) {});

// Counts errors like AssetsTest and keeps their texts.
class SceneDescriptionTest : public AssetsTest {
protected:
    SceneDescriptionTest() {
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& message) {
            if (type == LogType::Error) messages.push_back(message);
        });
    }
    ~SceneDescriptionTest() override {
        token_.Unsubscribe();
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    // A fresh assets folder holding the stand-in template, plus the given files.
    void UseAssets(const std::vector<std::pair<std::string, std::string>>& files) {
        static std::atomic<int> counter = 0;
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
        folder_ = std::filesystem::temp_directory_path() /
                  ("kvl2-descriptions-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        auto fixtures = SourceFolderOf(__FILE__) / "fixtures";
        std::filesystem::create_directories(folder_ / "Resources/Described");
        std::filesystem::create_directories(folder_ / "Scenes");
        std::filesystem::copy_file(fixtures / "Resources/Described/Npc.json", folder_ / "Resources/Described/Npc.json");
        for (const auto& [path, text] : files) {
            std::filesystem::create_directories((folder_ / path).parent_path());
            std::ofstream(folder_ / path) << text;
        }
        Resources::SetAssetsRoot(folder_);
    }

    Scene* LoadAdditive(const std::string& name) {
        if (!SceneManager::LoadScene(name, LoadSceneMode::Additive)) return nullptr;
        engine.RunFrame();
        return SceneManager::GetSceneByName(name);
    }

    std::vector<std::string> messages;

private:
    std::filesystem::path folder_;
    EventToken token_;
};

// Guards the grammar end to end: fields of every kind, template instances with overrides and appended
// children, relative, absolute and "#Type" references (single and in lists) set after the tree is built,
// and references inside each copy when a template is instantiated twice or a scene loaded twice.
TEST_F(SceneDescriptionTest, ADescribedSceneRoundTripsFieldsTemplatesAndReferences) {
    Scene* yard = LoadAdditive("DescribedYard");
    ASSERT_NE(yard, nullptr);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(yard->rootCount(), 2);
    GameObject& root = *yard->GetRootGameObjects()[0];
    auto* task = root.GetComponent<DescribedTask>();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Count, 3);
    EXPECT_EQ(task->Speed, 1.5f);
    EXPECT_TRUE(task->Enabled);
    EXPECT_EQ(task->Label, "yard");
    EXPECT_EQ(task->Offset, Vector3(1, 2, 3));
    EXPECT_EQ(task->Tint, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(task->Mood, DescribedMood::Aggressive);
    EXPECT_EQ(task->Moods, (std::vector{DescribedMood::Calm, DescribedMood::Passive}));
    EXPECT_EQ(task->Spawn.Mode, DescribedMood::Passive);
    EXPECT_EQ(task->Spawn.Radius, 4);

    GameObject& a = root.transform().Find("Npcs/Npc_A")->gameObject();
    GameObject& b = root.transform().Find("Npcs/Npc_B")->gameObject();
    auto* npcA = a.GetComponent<DescribedNpc>();
    auto* npcB = b.GetComponent<DescribedNpc>();
    ASSERT_NE(npcA, nullptr);
    ASSERT_NE(npcB, nullptr);
    EXPECT_EQ(npcA->CharacterCode, "CH03");
    EXPECT_EQ(npcB->CharacterCode, "CH17");
    EXPECT_EQ(a.layer(), ProjectSettings::LayerFromName("NPC"));
    EXPECT_EQ(a.transform().localPosition(), Vector3(4, 0, 5));
    EXPECT_NEAR(a.transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(b.transform().forward(), Vector3(0, 0, -1)), 0.0f, 1e-4f);
    EXPECT_EQ(b.transform().localScale(), Vector3(2, 2, 2));
    ASSERT_NE(b.transform().Find("Badge"), nullptr);
    EXPECT_EQ(b.transform().Find("Badge")->gameObject().layer(), 4);
    EXPECT_EQ(b.transform().Find("SpeakTrigger")->gameObject().GetComponent<DescribedProbe>()->value, 5);

    EXPECT_EQ(task->Home.get(), &a);
    EXPECT_EQ(task->Lead.get(), npcB);
    ASSERT_EQ(task->Speakers.size(), 2u);
    EXPECT_EQ(task->Speakers[0].get(), npcA);
    EXPECT_EQ(task->Speakers[1].get(), npcB);
    EXPECT_EQ(task->Probe.get(), b.transform().Find("SpeakTrigger")->gameObject().GetComponent<DescribedProbe>());
    // A copy of the template points at its own trigger, not at the template's; an override's reference
    // reaches a child appended after it.
    EXPECT_EQ(npcA->SpeakTrigger.get(), &a.transform().Find("SpeakTrigger")->gameObject());
    EXPECT_EQ(npcB->SpeakTrigger.get(), &b.transform().Find("Badge")->gameObject());
    GameObject* npcTemplate = Resources::Load("Described/Npc");
    ASSERT_NE(npcTemplate, nullptr);
    EXPECT_EQ(npcTemplate->GetComponent<DescribedNpc>()->SpeakTrigger.get(),
              &npcTemplate->transform().Find("SpeakTrigger")->gameObject());
    GameObject& ground = *yard->GetRootGameObjects()[1];
    EXPECT_EQ(ground.layer(), ProjectSettings::LayerFromName("EnvGround"));
    EXPECT_TRUE(ground.isStatic());

    // A second load builds a second tree whose references stay inside it.
    ASSERT_TRUE(SceneManager::LoadScene("DescribedYard", LoadSceneMode::Additive));
    engine.RunFrame();
    Scene* second = nullptr;
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (&SceneManager::GetSceneAt(i) != yard && SceneManager::GetSceneAt(i).name() == "DescribedYard")
            second = &SceneManager::GetSceneAt(i);
    ASSERT_NE(second, nullptr);
    GameObject& secondRoot = *second->GetRootGameObjects()[0];
    auto* secondTask = secondRoot.GetComponent<DescribedTask>();
    EXPECT_EQ(secondTask->Home.get(), &secondRoot.transform().Find("Npcs/Npc_A")->gameObject());
    EXPECT_EQ(secondTask->Lead->gameObject().transform().root().gameObject().scene(), second);
    EXPECT_TRUE(messages.empty());
}

// Guards strictness: each malformed description fails naming its JSON path, logs one error and leaves the
// scene empty, nothing of it half-built.
TEST_F(SceneDescriptionTest, MalformedDescriptionsFailAtTheirPathAndLoadNothing) {
    const std::string yard = R"("objects": [{"name": "Yard", "children": [
        {"name": "Npc_A", "template": "Described/Npc"}, {"name": "Npc_A", "template": "Described/Npc"}]}, )";
    struct Case {
        const char* what;
        std::string scene;
        const char* path;  // in the error
    };
    const Case cases[] = {
        {"unknown type", R"({"objects": [{"name": "A"}, {"name": "B", "children": [{"name": "C",
            "components": [{"type": "DescribedProbe"}, {"type": "NoSuchClass"}]}]}]})",
         "objects[1].children[0].components[1].type"},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "DescribedTask",
            "fields": {"Count": 1, "Colour": [1, 1, 1]}}]}]})",
         "objects[0].components[0].fields.Colour"},
        {"unknown field of an engine component", R"({"objects": [{"name": "A", "components": [
            {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "sise": [1, 1, 1]}}]}]})",
         "objects[0].components[0].fields.sise"},
        {"bad enumeration name", R"({"objects": [{"name": "A", "components": [{"type": "DescribedTask",
            "fields": {"Moods": ["Calm", "Angry"]}}]}]})",
         "objects[0].components[0].fields.Moods[1]"},
        {"bad enumeration name in a record", R"({"objects": [{"name": "A", "components": [{"type": "DescribedTask",
            "fields": {"Spawn.Mode": "Angry"}}]}]})",
         "objects[0].components[0].fields.Spawn.Mode"},
        {"dangling relative reference", R"({"objects": [{"name": "A", "components": [{"type": "DescribedTask",
            "fields": {"Speakers": ["@B#DescribedNpc", "@C#DescribedNpc"]}}], "children": [{"name": "B",
            "template": "Described/Npc"}]}]})",
         "objects[0].components[0].fields.Speakers[1]"},
        {"dangling absolute reference", R"({"objects": [{"name": "A", "components": [{"type": "DescribedTask",
            "fields": {"Home": "@/B/C"}}]}, {"name": "B"}]})",
         "objects[0].components[0].fields.Home"},
        {"a #Type the target lacks", R"({"objects": [{"name": "A", "components": [{"type": "DescribedTask",
            "fields": {"Lead": "@B#DescribedNpc"}}], "children": [{"name": "B"}]}]})",
         "objects[0].components[0].fields.Lead"},
        {"a duplicate name on a referenced path", "{" + yard + R"({"name": "T", "components": [
            {"type": "DescribedTask", "fields": {"Home": "@/Yard/Npc_A"}}]}]})",
         "objects[1].components[0].fields.Home"},
        {"unknown layer name", R"({"objects": [{"name": "A", "children": [{"name": "B", "layer": "Lava"}]}]})",
         "objects[0].children[0].layer"},
        {"another format", R"({"format": "kvl2-scene/2", "objects": [{"name": "A"}]})", "format"},
        {"a set naming an unknown field", R"({"objects": [{"name": "A", "template": "Described/Npc",
            "set": {"DescribedNpc.Code": "CH01"}}]})",
         "objects[0].set.DescribedNpc.Code"},
        {"a set naming a missing child", R"({"objects": [{"name": "A", "template": "Described/Npc",
            "set": {"Trigger:DescribedProbe.value": 1}}]})",
         "objects[0].set.Trigger:DescribedProbe.value"},
        {"a set naming a component the instance lacks", R"({"objects": [{"name": "A", "template":
            "Described/Npc", "set": {"DescribedTask.Count": 1}}]})",
         "objects[0].set.DescribedTask.Count"},
        {"an unknown object key", R"({"objects": [{"name": "A", "position": [0, 0, 0]}]})", "objects[0].position"},
        {"a malformed value", R"({"objects": [{"name": "A", "components": [{"type": "DescribedTask",
            "fields": {"Offset": [1, 2]}}]}]})",
         "objects[0].components[0].fields.Offset"},
        {"a template with both a builder and a description", R"({"objects": [{"name": "A",
            "template": "Described/Conflict"}]})",
         "objects[0].template"},
    };
    for (const Case& c : cases) {
        UseAssets({{"Scenes/Case.json", c.scene}, {"Resources/Described/Conflict.json", "{}"}});
        messages.clear();
        Scene* scene = LoadAdditive("Case");
        ASSERT_NE(scene, nullptr) << c.what;
        EXPECT_EQ(scene->rootCount(), 0) << c.what;
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_NE(messages[0].find(std::string(c.path) + ":"), std::string::npos) << c.what << ": " << messages[0];
        EXPECT_NE(messages[0].find("Scenes/Case.json"), std::string::npos) << c.what << ": " << messages[0];
        SceneManager::UnloadSceneAsync("Case");
        engine.RunFrame();
    }
}

// Guards against a record held by a shared pointer left null or replaced: a description must create it when
// missing, by an object or by dotted keys, set it on an existing record in place, and leave it null otherwise.
TEST_F(SceneDescriptionTest, ASharedRecordIsMadeWhenDescribedAndSetInPlace) {
    UseAssets({{"Scenes/Shared.json", R"({"objects": [
        {"name": "ByObject", "components": [{"type": "DescribedTask", "fields": {"SharedSpawn": {"Radius": 2}}}]},
        {"name": "ByKeys", "components": [{"type": "DescribedTask", "fields": {"SharedSpawn.Mode": "Passive"}}]},
        {"name": "Without", "components": [{"type": "DescribedTask", "fields": {"Count": 1}}]}]})"}});
    Scene* scene = LoadAdditive("Shared");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(messages.empty()) << messages.front();
    auto task = [&](int i) {
        return scene->GetRootGameObjects()[static_cast<std::size_t>(i)]->GetComponent<DescribedTask>();
    };
    ASSERT_TRUE(task(0)->SharedSpawn);
    EXPECT_EQ(task(0)->SharedSpawn->Radius, 2);
    ASSERT_TRUE(task(1)->SharedSpawn);
    EXPECT_EQ(task(1)->SharedSpawn->Mode, DescribedMood::Passive);
    EXPECT_FALSE(task(2)->SharedSpawn);

    GameObject& object = GameObject::Create("Existing");
    auto& existing = object.AddComponent<DescribedTask>();
    auto kept = std::make_shared<DescribedSpawn>();
    existing.SharedSpawn = kept;
    DescribedFields<DescribedTask>::Table().ApplyAll(existing, nlohmann::json{{"SharedSpawn.Radius", 5}}, existing);
    EXPECT_EQ(existing.SharedSpawn, kept);
    EXPECT_EQ(kept->Radius, 5);
}

// Guards against a builder and a description of one name where one silently shadows the other: the
// load fails once, naming both.
TEST_F(SceneDescriptionTest, ABuilderAndADescriptionOfOneNameNeverLoad) {
    UseAssets({{"Scenes/DescribedConflict.json", R"({"objects": [{"name": "A"}]})"},
               {"Resources/Described/Conflict.json", R"({"name": "A"})"}});
    EXPECT_FALSE(SceneManager::LoadScene("DescribedConflict", LoadSceneMode::Additive));
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages[0].find("builder"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("Scenes/DescribedConflict.json"), std::string::npos) << messages[0];

    messages.clear();
    EXPECT_EQ(Resources::Load("Described/Conflict"), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("builder"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("Resources/Described/Conflict.json"), std::string::npos) << messages[0];
}

// Guards a malformed template: null and one error naming its path, never a half-built template; and a
// typed asset is no template.
TEST_F(SceneDescriptionTest, AMalformedTemplateIsUnknown) {
    UseAssets(
        {{"Resources/Described/Bad.json",
          R"({"children": [{"name": "A", "components": [{"type": "DescribedTask", "fields": {"Home": "@X"}}]}]})"},
         {"Resources/Described/Clip.json", R"({"kind": "AudioClip", "length": 1})"}});
    EXPECT_EQ(Resources::Load("Described/Bad"), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("children[0].components[0].fields.Home:"), std::string::npos) << messages[0];
    messages.clear();
    EXPECT_EQ(Resources::Load("Described/Clip"), nullptr);
    EXPECT_EQ(messages.size(), 1u);
}

// A scene (or a template) whose text nests `depth` levels: objects inside objects through "children", the last
// one closing on an empty list when the depth is even.
std::string Nested(int depth, bool scene) {
    std::string text = scene ? R"({"objects":[)" : R"({"name":"T","children":[)";
    int level = 2;
    for (; level + 2 <= depth; level += 2) text += R"({"name":"N","children":[)";
    if (level + 1 == depth) text += R"({"name":"Deepest"})";
    for (int open = level / 2; open > 0; --open) text += "]}";
    return text;
}

// Guards the description reader against a scene nested deep enough to overflow the stack while it is copied:
// past the bound it is refused unread, logged with its file and depth, and treated as a missing scene; at the
// bound it loads. Templates are refused alike.
TEST_F(SceneDescriptionTest, ADescriptionNestedPastTheBoundIsRefusedAsMissing) {
    struct Case {
        int depth;
        bool loads;
    };
    for (const Case c : {Case{100000, false}, Case{65, false}, Case{64, true}, Case{63, true}}) {
        SCOPED_TRACE(c.depth);
        UseAssets({{"Scenes/DescribedDeep.json", Nested(c.depth, true)},
                   {"Resources/Described/Deep.json", Nested(c.depth, false)}});
        messages.clear();
        EXPECT_EQ(SceneRegistry::Contains("DescribedDeep"), c.loads);
        Scene* scene = LoadAdditive("DescribedDeep");
        EXPECT_EQ(scene != nullptr, c.loads);
        if (c.loads) {
            EXPECT_TRUE(messages.empty()) << messages.front();
            ASSERT_EQ(scene->roots().size(), 1u);
            SceneManager::UnloadSceneAsync("DescribedDeep");
            engine.RunFrame();
            continue;
        }
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages[0].find("Scenes/DescribedDeep.json' nests " + std::to_string(c.depth) + " levels deep"),
                  std::string::npos)
            << messages[0];
        EXPECT_EQ(Resources::Load("Described/Deep"), nullptr);
        // The scene a game starts from is looked for in the build order, which a refused scene is not in: it is
        // named there too.
        messages.clear();
        SceneRegistry::FirstScene();
        ASSERT_FALSE(messages.empty()) << "the refused scene was not named";
        EXPECT_NE(messages[0].find("Scenes/DescribedDeep.json' nests"), std::string::npos) << messages[0];
    }
    UseAssets({{"Resources/Described/Deep.json", Nested(64, false)}});
    EXPECT_NE(Resources::Load("Described/Deep"), nullptr);
}

}  // namespace
}  // namespace kvl::testing
