#pragma once

#include <vector>

#include "engine/runtime/EngineModule.h"

namespace kvl {

class CameraShaker;

// The shake step of one engine, first after the late updates (so the camera has followed its target and
// the effects step sees the shaken pose): advances every enabled shaker on scaled time.
class CameraShakeSystem : public EngineModule {
public:
    int Priority() const override { return ModulePriority::CameraShake; }
    void AfterLateUpdate(float deltaTime) override;

    /// The running engine's shake step, or null.
    static CameraShakeSystem* Current();
    /// Lists an enabled shaker.
    void Add(CameraShaker& shaker);
    /// Takes a shaker off the list.
    void Remove(CameraShaker& shaker);

private:
    std::vector<CameraShaker*> shakers_;
};

}  // namespace kvl
