#pragma once

#include <vector>

#include "engine/runtime/EngineModule.h"

namespace kvl {

class Cutscene;

// The engine module that steps playing cutscenes after LateUpdate, on scaled time, in the order they
// started.
class CutsceneSystem : public EngineModule {
public:
    CutsceneSystem();
    ~CutsceneSystem() override;

    /// The module of the running engine, or null.
    static CutsceneSystem* Instance();

    int Priority() const override { return ModulePriority::Cutscene; }
    void AfterLateUpdate(float deltaTime) override;

    /// Lists a playing cutscene.
    void Add(Cutscene& cutscene);
    /// Takes a cutscene off the list.
    void Remove(Cutscene& cutscene);

private:
    std::vector<Cutscene*> playing_;
    bool stepping_ = false;
};

}  // namespace kvl
