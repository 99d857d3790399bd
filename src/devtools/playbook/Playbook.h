#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kvl {

// The scripted play of a scene: per task in play order, what the player does and where. It ships beside the scene
// objects in the scene's description ("playbook") and is never instantiated; the scripted-play driver and the
// scene checks read it.
class Playbook {
public:
    /// What the player does for a task.
    enum class Actions { walk, talk, kill, pick, destroy, rescue, exit, wait, vehicle, boat, horse, fight };

    /// One task's play.
    struct Step {
        std::string questId;
        int taskSeq = 0;
        Actions action = Actions::wait;
        std::string target;  // the path of the target object from the scene's root object
        std::string answer;  // the stored code of the answer to choose, or empty for the first
    };

    std::vector<Step> Steps;

    /// The playbook of a description's "playbook" array; the error names the step and key at fault.
    static std::optional<Playbook> Parse(const nlohmann::json& description, std::string& error);
    /// The playbook of the described scene of that name: no steps for a scene without a description (one built in
    /// C++ has none), and empty (with one logged error) when its playbook is malformed.
    static std::optional<Playbook> ForScene(std::string_view sceneName);
    /// The step of the quest's task, or null.
    const Step* StepOf(std::string_view questId, int taskSeq) const;
};

}  // namespace kvl
