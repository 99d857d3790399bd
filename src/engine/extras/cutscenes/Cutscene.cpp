/*
 * Plays a timeline made of the actor events and global items found below its object. Play rewinds
 * and lists the cutscene with the cutscene system; each Step then fires what has come due, in time
 * order, and Finish ends the items still running before it raises Finished. Callbacks may stop,
 * replay or destroy the cutscene, so loops that call them check a liveness record and, while
 * firing, a serial number that changes with each start and end of a run.
 */
#include "engine/extras/cutscenes/Cutscene.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/extras/cutscenes/CutsceneActorGroup.h"
#include "engine/extras/cutscenes/CutsceneItems.h"
#include "engine/extras/cutscenes/CutsceneSystem.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Cutscene);

namespace {

// Frame times are float sums: an item within this margin of the step's end counts as reached.
constexpr double kTimeEpsilon = 1e-5;

// One due callback. It holds Refs rather than plain pointers because an earlier callback in the
// same step may destroy the object, which is then skipped.
struct Firing {
    double at;
    enum Kind { Actor, Trigger, End } kind;
    Ref<CutsceneActorEvent> actorEvent;
    Ref<CutsceneActorGroup> group;
    Ref<CutsceneGlobalEvent> item;
};

}  // namespace

Cutscene::~Cutscene() {
    // The cutscene system must not keep a pointer to a destroyed cutscene.
    if (registered_)
        if (CutsceneSystem* system = CutsceneSystem::Instance()) system->Remove(*this);
}

std::vector<CutsceneActorGroup*> Cutscene::actorGroups() const {
    return gameObject().GetComponentsInChildren<CutsceneActorGroup>(true);
}

std::vector<CutsceneGlobalEvent*> Cutscene::globalItems() const {
    return gameObject().GetComponentsInChildren<CutsceneGlobalEvent>(true);
}

void Cutscene::ApplyDescription(const nlohmann::json& p) { set_duration(description::Value(p, "duration", duration_)); }

void Cutscene::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("The cutscene '" + gameObject().name() + "' can't play: its object is inactive", this);
        return;
    }
    // On a running cutscene Play only lifts a pause; it does not start over.
    if (playing_) {
        paused_ = false;
        return;
    }
    Rewind();
    playing_ = true;
    paused_ = false;
    // Tells a firing loop that its run is over even if a callback stopped and replayed the
    // cutscene, when playing_ alone would look unchanged.
    ++serial_;
    if (CutsceneSystem* system = CutsceneSystem::Instance(); system && !registered_) {
        system->Add(*this);
        registered_ = true;
    }
}

void Cutscene::Pause() {
    if (playing_) paused_ = true;
}

// Unlike Finish, this raises no Finished event and goes back to the start. playing_ is cleared
// before the End callbacks, so a Stop called from one of them returns at once.
void Cutscene::Stop() {
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    ++serial_;
    if (registered_)
        if (CutsceneSystem* system = CutsceneSystem::Instance()) system->Remove(*this);
    registered_ = false;
    EndStarted();
    Rewind();
}

void Cutscene::Skip() {
    if (playing_) Finish(true);
}

void Cutscene::OnDisable() { Stop(); }

// Clears the flags without calling End, so items that are still running have to be ended
// beforehand.
void Cutscene::Rewind() {
    time_ = 0;
    for (CutsceneActorGroup* g : actorGroups())
        for (CutsceneActorEvent* e : g->actorEvents()) e->fired_ = false;
    for (CutsceneGlobalEvent* g : globalItems()) g->fired_ = g->ended_ = false;
}

void Cutscene::Step(float deltaTime) {
    if (!playing_ || paused_ || !(deltaTime > 0)) return;
    // Clipped to the duration, so a long last frame does not fire items placed after the end.
    const double now = std::min<double>(time_ + deltaTime, duration_);
    // The shared record outlives the cutscene, so it can still be read after a callback has
    // destroyed this object.
    std::shared_ptr<ObjectLiveness> alive = liveness();
    // Leaves time_ alone when the run was cut short, because a callback may have rewound it for a
    // new run.
    if (!FireUpTo(now) || !alive->alive) return;
    time_ = now;
    if (time_ >= duration_ - kTimeEpsilon) Finish(false);
}

// Collects everything due first and calls it afterwards, so callbacks can change the hierarchy
// without disturbing the search. Returns false when a callback destroyed the cutscene or ended its
// run.
bool Cutscene::FireUpTo(double now) {
    std::vector<Firing> due;
    const double limit = now + kTimeEpsilon;
    for (CutsceneActorGroup* g : actorGroups()) {
        // Events of a group that is inactive or has no actor keep fired_ unset, so they fire late
        // if the group becomes usable during the run.
        if (!g->isActiveAndEnabled() || !g->actorObject()) continue;
        for (CutsceneActorEvent* e : g->actorEvents())
            if (!e->fired_ && e->isActiveAndEnabled() && e->firetime <= limit)
                due.push_back({e->firetime, Firing::Actor, Ref<CutsceneActorEvent>(e), Ref<CutsceneActorGroup>(g), {}});
    }
    for (CutsceneGlobalEvent* item : globalItems()) {
        if (!item->isActiveAndEnabled()) continue;
        if (!item->fired_ && item->firetime <= limit) due.push_back({item->firetime, Firing::Trigger, {}, {}, item});
        // Tested apart from the start, so a long step can do both: going from 0.9 to 1.6, an item
        // at 1.0 lasting 0.5 is triggered and then ended.
        if (!item->ended_ && item->firetime + item->duration <= limit)
            due.push_back({double{item->firetime} + item->duration, Firing::End, {}, {}, item});
    }
    // Time order; at equal times in hierarchy order, an item's start before its end.
    std::stable_sort(due.begin(), due.end(), [](const Firing& a, const Firing& b) { return a.at < b.at; });

    std::shared_ptr<ObjectLiveness> alive = liveness();
    const std::uint64_t serial = serial_;
    for (Firing& f : due) {
        if (f.kind == Firing::Actor) {
            CutsceneActorEvent* e = f.actorEvent.get();
            GameObject* actor = f.group ? f.group->actorObject() : nullptr;
            // Checked again because callbacks earlier in this loop may have removed the event or
            // its actor.
            if (!e || e->fired_ || !actor) continue;
            // Set before the call, so the event counts as fired whatever its callback does.
            e->fired_ = true;
            Engine::Guard(e, [&] { e->Trigger(*actor); });
        } else if (f.kind == Firing::Trigger) {
            CutsceneGlobalEvent* item = f.item.get();
            if (!item || item->fired_) continue;
            item->fired_ = true;
            Engine::Guard(item, [&] { item->Trigger(); });
        } else {
            CutsceneGlobalEvent* item = f.item.get();
            // An item that was not triggered gets no End.
            if (!item || !item->fired_ || item->ended_) continue;
            item->ended_ = true;
            Engine::Guard(item, [&] { item->End(); });
        }
        if (!alive->alive || serial_ != serial) return false;
    }
    return true;
}

// Gives End to the items that were triggered but not ended, such as those reaching past the
// cutscene's end. They are gathered as Refs first, and ended_ is checked again because one
// callback may affect another item.
bool Cutscene::EndStarted() {
    std::shared_ptr<ObjectLiveness> alive = liveness();
    std::vector<Ref<CutsceneGlobalEvent>> started;
    for (CutsceneGlobalEvent* item : globalItems())
        if (item->fired_ && !item->ended_) started.emplace_back(item);
    for (const auto& ref : started) {
        CutsceneGlobalEvent* item = ref.get();
        if (!item || item->ended_) continue;
        item->ended_ = true;
        Engine::Guard(item, [&] { item->End(); });
        if (!alive->alive) return false;
    }
    return true;
}

// Clears the playing state and unlists the cutscene before any callback, so a handler of Finished
// can call Play for a fresh run. A skip does not trigger items that had not yet fired.
void Cutscene::Finish(bool skipped) {
    playing_ = false;
    paused_ = false;
    ++serial_;
    if (registered_)
        if (CutsceneSystem* system = CutsceneSystem::Instance()) system->Remove(*this);
    registered_ = false;
    // A skipped cutscene reports its full duration as its time until it is next rewound.
    if (skipped) time_ = duration_;
    std::shared_ptr<ObjectLiveness> alive = liveness();
    if (!EndStarted() || !alive->alive) return;
    CutsceneEventArgs args;
    args.skipped = skipped;
    Finished.Invoke(*this, args);
}

}  // namespace kvl
