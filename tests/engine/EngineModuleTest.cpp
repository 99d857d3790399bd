#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace kvl::testing {
namespace {

// Notes each phase it is called in as "<name>:<phase>".
class Probe : public EngineModule {
public:
    Probe(std::string name, int priority, std::shared_ptr<std::vector<std::string>> journal)
        : name_(std::move(name)), priority_(priority), journal_(std::move(journal)) {}
    int Priority() const override { return priority_; }
    void BeginFrame(float) override { Note("BeginFrame"); }
    void FixedStep(float) override { Note("FixedStep"); }
    void BeforeUpdate() override { Note("BeforeUpdate"); }
    void AfterUpdate(float) override { Note("AfterUpdate"); }
    void AfterLateUpdate(float) override { Note("AfterLateUpdate"); }
    void EndOfFrame() override { Note("EndOfFrame"); }
    void SceneWoken(Scene& scene) override { Note("Woken " + scene.name()); }

private:
    void Note(const std::string& phase) { journal_->push_back(name_ + ":" + phase); }
    std::string name_;
    int priority_;
    std::shared_ptr<std::vector<std::string>> journal_;
};

// Guards the frame's order: every module phase at its place among the behaviour hooks, and within a
// phase the lower priority first whatever order the modules were added in.
TEST_F(EngineTest, ModulesRunByPriorityAtTheirPlaceInTheFrame) {
    auto journal = std::make_shared<std::vector<std::string>>();
    Probe late("late", ModulePriority::Animation, journal);
    Probe early("early", ModulePriority::Input, journal);
    engine.AddModule(late);
    engine.AddModule(early);
    GameObject::Create("Hooks").AddComponent<Recorder>(journal);
    Time::set_fixedDeltaTime(1.0f / 30.0f);  // one fixed step a frame
    journal->clear();
    engine.RunFrame();
    EXPECT_EQ(*journal, (std::vector<std::string>{"early:BeginFrame", "late:BeginFrame", "Hooks:Start",
                                                  "early:FixedStep", "late:FixedStep", "early:BeforeUpdate",
                                                  "late:BeforeUpdate", "Hooks:Update", "early:AfterUpdate",
                                                  "late:AfterUpdate", "Hooks:LateUpdate", "early:AfterLateUpdate",
                                                  "late:AfterLateUpdate", "early:EndOfFrame", "late:EndOfFrame"}));
    EXPECT_EQ(engine.GetModule<Probe>(), &early);
    engine.RemoveModule(late);
    engine.RemoveModule(early);
}

// Guards the scene hand-over to the modules: a loaded scene is reported after its objects woke, before any
// of them started.
TEST_F(EngineTest, ModulesHearOfALoadedSceneBeforeItStarts) {
    auto journal = std::make_shared<std::vector<std::string>>();
    Probe probe("probe", ModulePriority::Navigation, journal);
    engine.AddModule(probe);
    SceneRegistry::Register("ModuleProbeScene", -1,
                            [journal](Scene&) { GameObject::Create("Obj").AddComponent<Recorder>(journal); });
    SceneManager::LoadScene("ModuleProbeScene");
    engine.RunFrames(2);
    std::vector<std::string> seen;
    for (auto& line : *journal)
        if (line.find("probe:Woken") == 0 || line.find("Obj:") == 0) seen.push_back(line);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4),
              (std::vector<std::string>{"Obj:Awake", "Obj:OnEnable", "probe:Woken ModuleProbeScene", "Obj:Start"}));
    engine.RemoveModule(probe);
}

}  // namespace
}  // namespace kvl::testing
