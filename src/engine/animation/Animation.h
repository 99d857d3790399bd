#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"

namespace kvl {

class AnimationClip;

// The legacy clip player (levers, doors): plays one named clip at a time for its length. Nothing is posed.
class Animation : public Behaviour {
public:
    Animation() = default;
    Animation(const Animation& other);
    ~Animation() override;

    /// The clip played by Play() without a name.
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    /// Sets the default clip (added to the clips when new).
    void set_clip(std::shared_ptr<const AnimationClip> clip);
    /// Whether the default clip plays when the component is enabled.
    bool playAutomatically = false;
    /// Adds a clip under its name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    /// The clip of a name, or null.
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    /// Number of clips.
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    /// Plays the default clip from its start; false when there is none.
    bool Play();
    /// Plays a clip by name from its start; false (and a warning) when unknown.
    bool Play(std::string_view name);
    /// Stops whatever plays.
    void Stop();
    /// Whether a clip plays.
    bool isPlaying() const { return playing_ != nullptr; }
    /// Whether the named clip plays.
    bool IsPlaying(std::string_view name) const;
    /// Seconds the playing clip has played (0 when none plays).
    float time() const { return static_cast<float>(time_); }

    void OnEnable() override;
    void OnDisable() override;
    /// Reads "clip" (a path), "clips" (paths) and "playAutomatically".
    void ApplyDescription(const nlohmann::json& properties) override;

    /// Advances the playing clip (used by the animation module).
    void Step(float deltaTime);

private:
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    const AnimationClip* playing_ = nullptr;
    double time_ = 0;
    bool registered_ = false;
};

}  // namespace kvl
