#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

class GameObject;

// A timed event of a cutscene that acts on its group's actor (set an animator value, scale the actor).
// It lives on an object below a CutsceneActorGroup; the game derives its events from it.
class CutsceneActorEvent : public Behaviour {
public:
    /// Seconds into the cutscene at which the event fires.
    float firetime = 0;

    /// Acts on the group's actor.
    virtual void Trigger(GameObject& actor) = 0;
    /// Reads "time".
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    friend class Cutscene;
    bool fired_ = false;
};

// A timed item of a cutscene that needs no actor (a dialogue line): Trigger at its time, End at its time
// plus its duration. It lives on an object below the Cutscene, outside the actor groups.
class CutsceneGlobalEvent : public Behaviour {
public:
    /// Seconds into the cutscene at which the item starts.
    float firetime = 0;
    /// Seconds the item lasts (0: it ends where it starts).
    float duration = 0;

    /// Starts the item.
    virtual void Trigger() = 0;
    /// Ends the item.
    virtual void End() {}
    /// Reads "time" and "duration".
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    friend class Cutscene;
    bool fired_ = false;
    bool ended_ = false;
};

}  // namespace kvl
