#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/extras/cutscenes/Cutscene.h"
#include "engine/extras/cutscenes/CutsceneActorGroup.h"
#include "engine/extras/cutscenes/CutsceneItems.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {

namespace {

using Log = std::vector<std::string>;

// An actor event that notes which actor it reached.
class NoteActor : public CutsceneActorEvent {
public:
    explicit NoteActor(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void Trigger(GameObject& actor) override { log_->push_back("actor:" + actor.name()); }

private:
    std::shared_ptr<Log> log_;
};

// A global item that notes its start and end.
class NoteLine : public CutsceneGlobalEvent {
public:
    explicit NoteLine(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void Trigger() override { log_->push_back("trigger"); }
    void End() override { log_->push_back("end"); }

private:
    std::shared_ptr<Log> log_;
};

class CutsceneTest : public EngineTest {
protected:
    // A 3 s cutscene: an actor event at 1 s on the hero's group, a line from 1.5 s to 2.5 s.
    CutsceneTest() {
        GameObject& root = GameObject::Create("Cutscene");
        cutscene = &root.AddComponent<Cutscene>();
        cutscene->set_duration(3);
        group = &root.AddChild("Hero Group").AddComponent<CutsceneActorGroup>();
        group->gameObject().AddChild("Wave").AddComponent<NoteActor>(log).firetime = 1;
        auto& line = root.AddChild("Line 0").AddComponent<NoteLine>(log);
        line.firetime = 1.5f;
        line.duration = 1;
        hero = &GameObject::Create("Hero");
        group->SetActor(&hero->transform());
        cutscene->Finished += [this](Cutscene&, const CutsceneEventArgs& args) {
            log->push_back(args.skipped ? "skipped" : "finished");
            ++finishes;
        };
    }
    // Runs until the cutscene stops, noting the scaled time of each entry.
    std::vector<float> RunNotingTimes() {
        std::vector<float> times;
        for (int frame = 0; frame < 400 && (cutscene->isPlaying() || times.size() < log->size()); ++frame) {
            std::size_t before = log->size();
            engine.RunFrame();
            for (std::size_t i = before; i < log->size(); ++i) times.push_back(Time::time());
            if (!cutscene->isPlaying() && times.size() == log->size()) break;
        }
        return times;
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    Cutscene* cutscene = nullptr;
    CutsceneActorGroup* group = nullptr;
    GameObject* hero = nullptr;
    int finishes = 0;
};

// Guards the timeline: each event once, in time order, at its time within a frame, with Finished once
// at the end; the same order when a skip runs it at time scale 15.
TEST_F(CutsceneTest, EventsFireOnceInOrderAtTheirTimes) {
    for (float scale : {1.0f, 15.0f}) {
        log->clear();
        finishes = 0;
        Time::set_timeScale(scale);
        const float start = Time::time();
        cutscene->Play();
        std::vector<float> times = RunNotingTimes();
        EXPECT_EQ(*log, (Log{"actor:Hero", "trigger", "end", "finished"})) << scale;
        ASSERT_EQ(times.size(), 4u);
        const float frame = scale / 30 + 1e-4f;
        std::vector<float> expected{1, 1.5f, 2.5f, 3};
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(times[i] - start, expected[i], frame) << scale << " " << i;
        EXPECT_EQ(finishes, 1);
        engine.RunFrames(10);
        EXPECT_EQ(finishes, 1);
    }
}

// Guards the frozen clock and the actor rules: nothing moves at time scale 0, a replaced actor receives
// the events, and a group without an actor fires nothing.
TEST_F(CutsceneTest, TimeScaleZeroHoldsAndActorsCanBeReplacedOrRemoved) {
    Time::set_timeScale(0);
    cutscene->Play();
    engine.RunFrames(100);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(cutscene->time(), 0.0f);
    Time::set_timeScale(1);

    GameObject& ally = GameObject::Create("Ally");
    group->SetActor(&ally.transform());
    RunNotingTimes();
    EXPECT_EQ(log->front(), "actor:Ally");

    log->clear();
    group->SetActor(nullptr);
    EXPECT_FALSE(group->actorEvents().front()->enabled());
    cutscene->Play();
    RunNotingTimes();
    EXPECT_EQ(*log, (Log{"trigger", "end", "finished"}));
}

// Guards Skip: the started line ends before Finished, later events never fire, and Finished comes once;
// a cutscene on an inactive object does not play.
TEST_F(CutsceneTest, SkipEndsStartedItemsThenFinishesOnce) {
    cutscene->Play();
    engine.RunFrames(60);  // 2 s: the line has started
    cutscene->Skip();
    cutscene->Skip();
    EXPECT_EQ(*log, (Log{"actor:Hero", "trigger", "end", "skipped"}));
    engine.RunFrames(60);
    EXPECT_EQ(finishes, 1);

    cutscene->gameObject().SetActive(false);
    cutscene->Play();
    EXPECT_FALSE(cutscene->isPlaying());
}

}  // namespace
}  // namespace kvl::testing
