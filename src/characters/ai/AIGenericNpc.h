#pragma once

#include <memory>

#include "characters/ai/AIBaseMovement.h"
#include "characters/ai/AIGenericNpcStats.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace kvl {

class RuntimeAnimatorController;

// An ambient worker: plays its work animation at a waypoint, with a tool in hand and its agent stopped, for
// a fixed number of seconds, then walks to the next waypoint and faces the way that waypoint faces. With
// fewer than two waypoints it works where it stands forever.
class AIGenericNpc : public AIBaseMovement {
public:
    enum class NpcStatuses : int { MainAction = 0, Walk = 1 };

    NpcStatuses npcStatus = NpcStatuses::MainAction;
    std::shared_ptr<AIGenericNpcStats> NpcStats;
    std::shared_ptr<const RuntimeAnimatorController> OriginalAnimator;  // the main controller before the work one
    Ref<GameObject> ToolVisual;
    int CurrentWaypoint = 0;
    float MainActionTimeMax = 0;  // seconds of work at every stop
    float MainActionTimeCurrent = 0;
    bool isInitialized = false;

    using AIBaseMovement::Init;
    /// Starts working at the spawn point: installs the work animations, records the waypoints, mounts the
    /// tool and stops the agent. A second call changes nothing.
    void Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
              std::shared_ptr<AIGenericNpcStats> npcStats);
    bool IsWalking() const override { return true; }
    void Update() override;

    /// The agent moves the character only while active.
    void SetAgentActive(bool active);
    /// Puts a copy of the settings' tool in the character's hand.
    void MountTool();
    /// Once the work controller has taken over (the end of the frame), hands it the work animation and its
    /// random pace; the controller starts it on itself, again whenever it resumes the agent.
    Routine InitAnimator();
    /// Gives the character its own animations back and removes the tool.
    void StopNpcBehavior();
    bool HasArrived() const;
    Quaternion GetCurrentRotation() const;
    /// The mesh point at the next waypoint (in sequence, or drawn among the others), which becomes current.
    Vector3 GetNextPosition();
};

}  // namespace kvl
