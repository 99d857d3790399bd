#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Returns its pooled object to the pool DestroyTime seconds after each activation.
class DestroyFromPoolTimed : public Behaviour {
public:
    float DestroyTime = 5.0f;

    void Start() override;
    void OnEnable() override;
    /// Cancels the pending release, so that a copy handed out again is not switched off by an old timer.
    void StopDestroy();
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    void ScheduleRelease();
    RoutineHandle destroyCoroutine_;
    bool hasStarted_ = false;
};

}  // namespace kvl
