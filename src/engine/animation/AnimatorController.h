#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/RuntimeAnimatorController.h"

namespace kvl {

/// The hash animators use for parameter, state and tag names (Animator::StringToHash).
int AnimatorStringToHash(std::string_view name);

/// The type of an animator parameter.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

/// How a transition condition compares a parameter with its threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// A parameter of a controller with its default value.
struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A state machine described as an asset: parameters, clips and layers of states and transitions. Built
// once per description; name and hash lookups go through tables made at load.
//
// {"kind": "AnimatorController", "parameters": [{name, type, default}], "clips": {name: length | clip
// object | clip path}, "layers": [{name, weight, ikPass, defaultState, states: [{name, clip, speed,
// speedParameter, tag}], anyState: [transitions], transitions: [{from, to, conditions: [[param, mode,
// threshold]], hasExitTime, exitTime, duration, fixedDuration}]}]}. A transition from "AnyState" counts
// as an any-state transition.
class AnimatorController : public RuntimeAnimatorController {
public:
    static constexpr const char* Kind = "AnimatorController";

    struct Condition {
        int parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        float duration = 0;
        bool fixedDuration = false;
        bool canTransitionToSelf = true;  // any-state transitions only
    };
    struct State {
        std::string name;
        std::string fullPath;  // "Layer.State"
        int shortNameHash = 0;
        int fullPathHash = 0;
        int clip = -1;  // index into clips(), -1 for an empty state
        float speed = 1;
        int speedParameter = -1;
        std::string tag;
        int tagHash = 0;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        float weight = 1;
        bool ikPass = false;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;
    };

    /// Builds a controller from its description; throws std::invalid_argument on bad input.
    static std::shared_ptr<AnimatorController> FromDescription(const nlohmann::json& node);

    /// The parameters in order.
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    /// The index of a parameter by name hash, or -1.
    int ParameterIndex(int nameHash) const;
    /// The layers in order.
    const std::vector<Layer>& layers() const { return layers_; }
    /// The clips the states play, in order.
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }
    /// The index of a clip by the name the controller gives it (or the clip's own name), or -1.
    int ClipIndex(std::string_view name) const;
    /// The name the controller gives a clip (its key in "clips", else the clip's own name).
    const std::string& ClipName(int clipIndex) const { return clipNames_[static_cast<std::size_t>(clipIndex)]; }
    /// The layer and state of a "State" or "Layer.State" hash; layer -1 searches every layer. False when
    /// there is none.
    bool FindState(int hash, int layer, int& foundLayer, int& foundState) const;

    const AnimatorController* machine() const override { return this; }
    const AnimationClip* ResolveClip(int clipIndex) const override;

    // Building by hand (tests and C++ builders): each returns the new index.
    /// Adds a parameter.
    int AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue = 0);
    /// Adds a clip, under its own name unless another is given.
    int AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    /// Adds a layer.
    int AddLayer(Layer layer);

protected:
    std::shared_ptr<const AnimationClip> ResolveShared(int clipIndex) const override;

private:
    void Index();

    std::vector<AnimatorControllerParameter> parameters_;
    std::unordered_map<int, int> parameterByHash_;
    std::vector<Layer> layers_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::vector<std::string> clipNames_;
    std::unordered_map<int, std::pair<int, int>> stateByHash_;  // short and full hashes, first layer wins
};

}  // namespace kvl
