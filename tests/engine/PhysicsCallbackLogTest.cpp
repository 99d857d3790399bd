/*
 * Runs a busy physics scene and compares its callbacks with recorded totals. Logging behaviours on
 * the scene's objects append a line per callback to one shared journal, while a driver moves the
 * bodies and changes listeners and colliders at fixed frames. After 240 steps the journal's length
 * and hash and the world's own callback count must match the recorded numbers, so any change to
 * the scene, the line format or the creation order needs new ones.
 */
#include <cstdint>
#include <string>

#include "PhysicsTestSupport.h"

namespace kvl::testing {
namespace {

// Hears every hook and writes "<receiver> <hook> <other>@<step>" into one journal shared by all.
class FullLog : public Behaviour {
public:
    explicit FullLog(std::shared_ptr<std::vector<std::string>> journal) : journal_(std::move(journal)) {}
    void OnTriggerEnter(Collider& c) override { Note("TE", c); }
    void OnTriggerStay(Collider& c) override { Note("TS", c); }
    void OnTriggerExit(Collider& c) override { Note("TX", c); }
    void OnCollisionEnter(const Collision& c) override { Note("CE", *c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("CS", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CX", *c.collider); }

private:
    // The step number makes a callback that arrives one step early or late change the journal,
    // even when the order stays the same.
    void Note(const char* hook, Collider& other) {
        journal_->push_back(gameObject().name() + " " + hook + " " + other.gameObject().name() + "@" +
                            std::to_string(CurrentFixedStep()));
    }
    std::shared_ptr<std::vector<std::string>> journal_;
};

// Hears enters and exits only, as most game triggers do.
class EnterOnlyLog : public Behaviour {
public:
    explicit EnterOnlyLog(std::shared_ptr<std::vector<std::string>> journal) : journal_(std::move(journal)) {}
    void OnTriggerEnter(Collider& c) override {
        // No step is written here, so these lines pin only the order and count of the callbacks.
        journal_->push_back(gameObject().name() + " TE " + c.gameObject().name());
    }
    void OnTriggerExit(Collider& c) override {
        journal_->push_back(gameObject().name() + " TX " + c.gameObject().name());
    }

private:
    std::shared_ptr<std::vector<std::string>> journal_;
};

std::uint64_t Fnv(const std::vector<std::string>& journal) {
    std::uint64_t h = 1469598103934665603ull;
    // The newline hashed after each line keeps line boundaries significant: "ab", "c" and "a",
    // "bc" give different hashes. The unsigned cast keeps bytes above 127 from being
    // sign-extended, and the multiplication wraps at 64 bits.
    for (const std::string& line : journal)
        for (char ch : line + "\n") h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    return h;
}

class PhysicsCallbackLogTest : public PhysicsTest {};

// Guards the order and count of every callback against the world's bookkeeping (listener lookup, trigger pair
// finding, hooks skipped where nobody overrides them): a mixed scene with listeners added and removed while it
// runs must give the very journal recorded before that bookkeeping changed.
TEST_F(PhysicsCallbackLogTest, AMixedSceneGivesTheRecordedJournal) {
    // Every log holds a share of this one list, so callbacks to different receivers are recorded
    // in their order relative to each other.
    auto journal = std::make_shared<std::vector<std::string>>();
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40}).AddComponent<FullLog>(journal);
    std::vector<GameObject*> zones;
    for (int i = 0; i < 8; ++i) {
        GameObject& zone = Box("Zone" + std::to_string(i), {-12.0f + i * 3.5f, 1, 0}, {2.5f, 2, 6}, true);
        // Odd zones log every hook, even ones only enter and exit.
        if (i % 2)
            zone.AddComponent<FullLog>(journal);
        else
            zone.AddComponent<EnterOnlyLog>(journal);
        zones.push_back(&zone);
    }
    Box("Silent", {0, 1, 6}, {30, 2, 1}, true);  // a trigger nobody hears
    std::vector<Rigidbody*> movers;
    for (int i = 0; i < 6; ++i) {
        GameObject& m = Box("Mover" + std::to_string(i), {-14.0f, 1, -2.0f + i * 0.8f}, {0.5f, 1.5f, 0.5f});
        movers.push_back(&Body(m, 1, false, true));
        if (i % 3 == 0) m.AddComponent<FullLog>(journal);
        if (i == 4) {
            // The log sits on the child, so its lines carry the name "Carried" and stay apart from
            // those of Mover4, which has no log itself.
            GameObject& child = m.AddChild("Carried");
            child.AddComponent<SphereCollider>().set_radius(0.6f);
            child.GetComponent<SphereCollider>()->set_isTrigger(true);
            child.AddComponent<FullLog>(journal);
        }
    }
    for (int i = 0; i < 4; ++i) {
        GameObject& ball = Ball("Ball" + std::to_string(i), {-10.0f + i * 6.3f, 4.0f + i, 0.5f}, 0.4f);
        Body(ball, 1, true, false);
        ball.AddComponent<FullLog>(journal);
    }
    GameObject& walker = GameObject::Create("Walker");
    walker.transform().set_position({-14, 0.05f, 2.5f});
    auto& cc = walker.AddComponent<CharacterController>();
    cc.set_center({0, 1, 0});
    walker.AddComponent<FullLog>(journal);

    auto& driver = GameObject::Create("Driver").AddComponent<Driver>();
    int frame = 0;
    driver.onUpdate = [&] {
        ++frame;
        // Frames 1 to 59 move forward and 60 to 119 back, then the cycle repeats. The first leg
        // adds up to 59 * 0.45 = 26.55, enough to take a mover from x = -14 past the centre of
        // Zone7 at 12.5.
        float dx = frame % 120 < 60 ? 0.45f : -0.45f;
        for (Rigidbody* rb : movers)
            if (rb) rb->MovePosition(rb->position() + Vector3(dx, 0, 0));
        cc.Move({dx * 0.8f, -0.1f, 0});
        if (frame == 40) zones[2]->AddComponent<FullLog>(journal);  // a listener joins a heard trigger
        if (frame == 70) Destroy(zones[3]->GetComponent<FullLog>());
        if (frame == 90) zones[6]->GetComponent<EnterOnlyLog>()->set_enabled(false);  // disabled ones still hear
        if (frame == 100) {
            Destroy(&movers[1]->gameObject());
            // The loop above skips null entries; without this it would use the destroyed body on
            // the next frame.
            movers[1] = nullptr;
        }
        // The second forward leg began at frame 120, so the zone turns solid while the movers are
        // under way.
        if (frame == 130) zones[5]->GetComponent<BoxCollider>()->set_isTrigger(false);
    };
    Steps(240);
    std::string head;
    // The first 12 lines are shown if the count differs, since the hash alone says nothing about
    // where the journals part.
    for (std::size_t i = 0; i < journal->size() && i < 12; ++i) head += (*journal)[i] + "\n";
    EXPECT_EQ(journal->size(), 3774u) << head;
    EXPECT_EQ(Fnv(*journal), 16605073392508900286ull);
    EXPECT_EQ(world().callbackCount(), 5387u);
}

}  // namespace
}  // namespace kvl::testing
