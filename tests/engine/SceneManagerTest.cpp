#include <algorithm>
#include <functional>

#include "SceneTestSupport.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace kvl::testing {
namespace {

using Journal = std::vector<std::string>;

// The scene builders below are registered once for the whole run; each test gets a fresh journal.
std::shared_ptr<Journal>& SceneJournal() {
    static std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    return journal;
}

KVL2_SCENE("SceneManagerTest.Level", 0,
           [](Scene&) { GameObject::Create("LevelObject").AddComponent<Recorder>(SceneJournal()); });
KVL2_SCENE("SceneManagerTest.Extra", 1,
           [](Scene&) { GameObject::Create("ExtraObject").AddComponent<Recorder>(SceneJournal()); });
KVL2_SCENE("SceneManagerTest.Unlisted", -1, [](Scene&) {});

class SceneManagerTest : public AssetsTest {
protected:
    SceneManagerTest() { SceneJournal() = journal; }
    Recorder& Make(const std::string& name) { return GameObject::Create(name).AddComponent<Recorder>(journal); }
    Journal Take() { return std::exchange(*journal, {}); }
    bool Noted(const std::string& entry) const {
        return std::find(journal->begin(), journal->end(), entry) != journal->end();
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// Guards against a progress that jumps, activates while held back, or never completes once released.
TEST_F(SceneManagerTest, AsyncLoadProgressesOverTheConfiguredFramesAndWaitsForActivation) {
    EXPECT_EQ(SceneManager::asyncLoadFrames(), 10);
    SceneManager::set_asyncLoadFrames(4);
    auto operation = SceneManager::LoadSceneAsync("SceneManagerTest.Level");
    ASSERT_TRUE(operation);
    int completions = 0;
    operation->completed += [&](AsyncOperation&) { ++completions; };
    operation->set_allowSceneActivation(false);
    EXPECT_EQ(operation->progress(), 0.0f);

    for (int frame = 1; frame <= 4; ++frame) {
        engine.RunFrame();
        EXPECT_FLOAT_EQ(operation->progress(), 0.9f * frame / 4) << "frame " << frame;
    }
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("SceneManagerTest.Level"), nullptr);
    EXPECT_TRUE(journal->empty());

    operation->set_allowSceneActivation(true);
    engine.RunFrame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneManagerTest.Level");
}

// Guards against a released load activating before it has reached 0.9, or a waiting routine missing it.
TEST_F(SceneManagerTest, AllowedAsyncLoadActivatesTheFrameAfterReachingNinetyPercent) {
    struct Waiter : Behaviour {
        Routine Wait(std::shared_ptr<AsyncOperation> operation) {
            co_await *operation;
            resumedWhenDone = operation->isDone();
        }
        bool resumedWhenDone = false;
    };
    auto& waiter = GameObject::Create("Waiter").AddComponent<Waiter>();
    DontDestroyOnLoad(waiter.gameObject());
    auto operation = SceneManager::LoadSceneAsync("SceneManagerTest.Level");
    waiter.StartRoutine(waiter.Wait(operation));

    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    engine.RunFrame();
    EXPECT_TRUE(operation->isDone());
    engine.RunFrame();
    EXPECT_TRUE(waiter.resumedWhenDone);
}

// Guards against a single load applying mid-frame, or its objects updating before Awake, OnEnable and Start.
TEST_F(SceneManagerTest, SingleLoadAppliesAtTheEndOfTheFrameAndWakesObjectsInOrder) {
    SceneManager::sceneLoaded += [&](Scene& scene, LoadSceneMode mode) {
        journal->push_back("sceneLoaded:" + scene.name());
        EXPECT_EQ(mode, LoadSceneMode::Single);
    };
    engine.RunFrames(3);
    ASSERT_TRUE(SceneManager::LoadScene("SceneManagerTest.Level"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    EXPECT_EQ(GameObject::Find("LevelObject"), nullptr);

    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"LevelObject:Awake", "LevelObject:OnEnable", "sceneLoaded:SceneManagerTest.Level"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneManagerTest.Level");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(Time::timeSinceLevelLoad(), 0.0f);

    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"LevelObject:Start", "LevelObject:Update", "LevelObject:LateUpdate"}));
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), engine.frameLength());
}

// Guards against a single load sparing the old scene's objects or destroying the ones kept across loads.
TEST_F(SceneManagerTest, SingleLoadDestroysEverythingButDontDestroyOnLoadObjects) {
    Recorder& keeper = Make("Keeper");
    DontDestroyOnLoad(keeper.gameObject());
    Ref<GameObject> doomed = Make("Doomed").gameObject();
    Ref<GameObject> doomedChild = doomed->AddChild("DoomedChild");
    engine.RunFrame();
    Take();

    SceneManager::LoadScene("SceneManagerTest.Level");
    engine.RunFrame();
    EXPECT_TRUE(Noted("Doomed:OnDisable"));
    EXPECT_TRUE(Noted("Doomed:OnDestroy"));
    EXPECT_FALSE(Noted("Keeper:OnDisable"));
    EXPECT_FALSE(Noted("Keeper:OnDestroy"));
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(doomedChild);
    EXPECT_EQ(keeper.gameObject().scene(), &engine.dontDestroyOnLoadScene());
    EXPECT_EQ(GameObject::Find("Keeper"), &keeper.gameObject());

    Take();
    engine.RunFrame();
    EXPECT_TRUE(Noted("Keeper:Update"));
}

// Guards against additive loads replacing scenes, or an unload by name missing its scene's objects.
TEST_F(SceneManagerTest, AdditiveLoadAddsAScene_UnloadByNameRemovesIt) {
    Ref<GameObject> original = Make("Original").gameObject();
    std::vector<std::string> unloaded;
    SceneManager::sceneUnloaded += [&](Scene& scene) { unloaded.push_back(scene.name()); };

    SceneManager::LoadScene("SceneManagerTest.Extra", LoadSceneMode::Additive);
    SceneManager::LoadScene("FixtureYard", LoadSceneMode::Additive);
    engine.RunFrame();
    ASSERT_EQ(SceneManager::sceneCount(), 3);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    EXPECT_TRUE(original);
    Scene* yard = SceneManager::GetSceneByName("FixtureYard");
    ASSERT_NE(yard, nullptr);
    ASSERT_EQ(yard->rootCount(), 2);
    GameObject* shed = yard->GetRootGameObjects()[0];
    EXPECT_EQ(shed->transform().Find("Door")->gameObject().name(), "Door");
    ASSERT_NE(shed->GetComponent<DescribedProbe>(), nullptr);
    EXPECT_EQ(shed->GetComponent<DescribedProbe>()->awakeCount, 1);
    Ref<GameObject> extra = GameObject::Find("ExtraObject");
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->scene(), SceneManager::GetSceneByName("SceneManagerTest.Extra"));

    auto operation = SceneManager::UnloadSceneAsync("SceneManagerTest.Extra");
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(extra);
    engine.RunFrame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(extra);
    EXPECT_TRUE(Noted("ExtraObject:OnDestroy"));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"SceneManagerTest.Extra"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_TRUE(original);
}

// Guards against a bad name changing anything, and against unloading the only scene left.
TEST_F(SceneManagerTest, UnknownNamesAndTheLastSceneAreRefusedWithALoggedError) {
    Ref<GameObject> original = Make("Original").gameObject();
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("NoSuchScene"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Untitled"), nullptr);
    EXPECT_EQ(errors, 4);
    engine.RunFrames(2);
    EXPECT_TRUE(original);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

// Guards against the registry listing scenes out of build order or treating unlisted ones as first.
TEST_F(SceneManagerTest, RegistryListsTheBuildOrderFirst) {
    std::vector<std::string> names = SceneRegistry::Names();
    auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("SceneManagerTest.Level"), at("SceneManagerTest.Extra"));
    EXPECT_LT(at("SceneManagerTest.Extra"), at("SceneManagerTest.Unlisted"));
    EXPECT_LT(at("SceneManagerTest.Extra"), at("FixtureYard"));
    EXPECT_TRUE(SceneRegistry::Contains("FixtureYard"));
    ASSERT_TRUE(SceneRegistry::FirstScene());
    EXPECT_GE(SceneRegistry::Find(*SceneRegistry::FirstScene())->buildIndex, 0);
    EXPECT_EQ(SceneRegistry::Find("FixtureYard")->buildIndex, -1);
}

// Notes its object's name when destroyed, then runs what the test asks of that moment.
class DestroyHook : public Behaviour {
public:
    DestroyHook(std::shared_ptr<Journal> journal, std::function<void()> then = {})
        : journal_(std::move(journal)), then_(std::move(then)) {}
    void OnDestroy() override {
        journal_->push_back(gameObject().name());
        if (then_) then_();
    }

private:
    std::shared_ptr<Journal> journal_;
    std::function<void()> then_;
};

// Guards the unload of a large scene: every root and child destroyed once, children first, in root order;
// what destruction hooks do meanwhile (make an object, keep one across loads, destroy one early, reorder
// roots, list the roots) works as before, and only what was kept across loads is left.
TEST_F(SceneManagerTest, TeardownOfALargeSceneDestroysInOrderAndLeavesWhatWasKept) {
    constexpr int kRoots = 3000;
    auto name = [](char kind, int i) { return std::string(1, kind) + std::to_string(i); };
    std::vector<GameObject*> roots;
    int countSeen = -1;
    std::string firstSeen;
    for (int i = 0; i < kRoots; ++i) {
        GameObject& root = GameObject::Create(name('R', i));
        root.AddChild(name('C', i)).AddComponent<DestroyHook>(journal);
        roots.push_back(&root);
    }
    auto hook = [&](int i, std::function<void()> then) {
        roots[i]->AddComponent<DestroyHook>(journal, std::move(then));
    };
    for (int i = 0; i < kRoots; ++i) {
        if (i == 10)
            hook(i, [this] { GameObject::Create("Born").AddComponent<DestroyHook>(journal); });
        else if (i == 20)
            hook(i, [&] { DontDestroyOnLoad(*roots[1500]); });
        else if (i == 30)
            hook(i, [&] { DestroyImmediate(roots[40]); });
        else if (i == 50)
            hook(i, [&] { roots[kRoots - 1]->transform().SetAsFirstSibling(); });
        else if (i == 60)
            hook(i, [&] {
                Scene& scene = *roots[60]->scene();
                countSeen = scene.rootCount();
                firstSeen = scene.GetRootGameObjects().front()->name();
            });
        else if (i != 1500)
            hook(i, {});
    }
    engine.RunFrame();
    Ref<GameObject> kept = roots[1500];

    SceneManager::LoadScene("SceneManagerTest.Level");
    engine.RunFrame();

    Journal expected;
    for (int i = 0; i < kRoots; ++i) {
        if (i == 40 || i == 1500) continue;
        expected.push_back(name('C', i));
        expected.push_back(name('R', i));
        if (i == 30) expected.insert(expected.end(), {"C40", "R40"});
    }
    expected.push_back("Born");
    Journal destroyed = Take();  // the loaded scene's own object notes its hooks here too
    std::erase_if(destroyed, [](const std::string& entry) { return entry.find(':') != std::string::npos; });
    EXPECT_EQ(destroyed, expected);
    // At R60's hook: R0..R59 gone, Born made, R1500 moved away; R2999 moved first by R50's hook.
    EXPECT_EQ(countSeen, kRoots - 60 + 1 - 1);
    EXPECT_EQ(firstSeen, name('R', kRoots - 1));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->scene(), &engine.dontDestroyOnLoadScene());
    EXPECT_NE(GameObject::Find("C1500"), nullptr);
    Scene& level = SceneManager::GetActiveScene();
    ASSERT_EQ(level.rootCount(), 1);
    EXPECT_EQ(level.GetRootGameObjects().front()->name(), "LevelObject");
}

}  // namespace
}  // namespace kvl::testing
