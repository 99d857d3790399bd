#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/EngineModule.h"

namespace kvl {

class Animator;
class Animation;

// The engine module that steps every enabled animator (and legacy animation) after Update, in the order
// they were enabled: scaled time, or unscaled time for animators in unscaled mode.
class AnimationSystem : public EngineModule {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    /// The module of the running engine, or null.
    static AnimationSystem* Instance();

    int Priority() const override { return ModulePriority::Animation; }
    void AfterUpdate(float deltaTime) override;

    /// Lists an enabled animator.
    void Add(Animator& animator);
    /// Takes an animator off the list.
    void Remove(Animator& animator);
    /// Lists a playing legacy animation.
    void Add(Animation& animation);
    /// Takes a legacy animation off the list.
    void Remove(Animation& animation);
    /// Number of animators listed.
    int animatorCount() const;
    /// Notes an animation event of a clip that found no receiver; true the first time for that clip and
    /// event name in this engine (the one time it is worth a warning: a crowd shares its clips).
    bool NoteMissingReceiver(std::string_view clip, std::string_view event);

private:
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
    bool stepping_ = false;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> missingReceivers_;  // clip: events
};

}  // namespace kvl
