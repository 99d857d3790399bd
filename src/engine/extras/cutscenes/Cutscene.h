#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace kvl {

class CutsceneActorEvent;
class CutsceneActorGroup;
class CutsceneGlobalEvent;

/// What a cutscene's Finished event carries.
struct CutsceneEventArgs {
    bool skipped = false;  // the cutscene ended through Skip
};

// A timeline of actor groups and global items, played on scaled time (time scale 15 speeds it up, 0
// holds it). Each event fires once per play, in time order, also every event a long step passes; a
// global item ends at its start plus its duration; Finished fires once, at the end or on Skip.
class Cutscene : public Behaviour {
public:
    /// Raised once per play when the cutscene ends or is skipped.
    Event<Cutscene&, const CutsceneEventArgs&> Finished;

    /// Seconds the cutscene lasts.
    float duration() const { return duration_; }
    /// Sets the length.
    void set_duration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    /// Seconds played.
    float time() const { return static_cast<float>(time_); }
    /// Whether the cutscene plays (not paused, not finished).
    bool isPlaying() const { return playing_ && !paused_; }

    /// The actor groups below the cutscene, in hierarchy order.
    std::vector<CutsceneActorGroup*> actorGroups() const;
    /// The global items below the cutscene (outside the groups), in hierarchy order.
    std::vector<CutsceneGlobalEvent*> globalItems() const;

    /// Plays from the start, or goes on after Pause; needs an active object.
    void Play();
    /// Holds the cutscene where it is.
    void Pause();
    /// Stops and rewinds without Finished; items that started are ended.
    void Stop();
    /// Ends at once: the started items end, then Finished.
    void Skip();

    void OnDisable() override;
    ~Cutscene() override;
    /// Reads "duration".
    void ApplyDescription(const nlohmann::json& properties) override;

    /// Advances a playing cutscene (used by the cutscene module).
    void Step(float deltaTime);

private:
    void Rewind();
    bool EndStarted();
    void Finish(bool skipped);
    bool FireUpTo(double now);

    float duration_ = 0;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool registered_ = false;
    std::uint64_t serial_ = 0;  // changes when a play starts or ends, so a step in flight stops
};

}  // namespace kvl
