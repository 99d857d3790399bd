#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace kvl {

class DamageIndicator;
class FloatingTextFollower;
class FloatingTextPopup;

// Steps the enabled floating texts, followers and damage indicators on scaled time after the late updates.
class FloatingTextModule : public EngineModule {
public:
    int Priority() const override { return ModulePriority::FloatingText; }
    void AfterLateUpdate(float deltaTime) override;

    /// Lists a popup.
    void Add(FloatingTextPopup& popup);
    /// Takes a popup off the list.
    void Remove(FloatingTextPopup& popup);
    /// Lists a follower.
    void Add(FloatingTextFollower& follower);
    /// Takes a follower off the list.
    void Remove(FloatingTextFollower& follower);
    /// Lists an indicator.
    void Add(DamageIndicator& indicator);
    /// Takes an indicator off the list.
    void Remove(DamageIndicator& indicator);

    /// The module of the running engine.
    static FloatingTextModule& Current();

private:
    std::vector<Ref<FloatingTextPopup>> popups_;
    std::vector<Ref<FloatingTextFollower>> followers_;
    std::vector<Ref<DamageIndicator>> indicators_;
};

}  // namespace kvl
