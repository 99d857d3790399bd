#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "devtools/scenegen/SceneGen.h"

namespace kvl {

// The checks a location scene's description must pass for its quests to be playable headless: a controller per
// task under its quest, the objects and fields each task type needs, region keys of the location's population,
// exits and entrances for every hand-over, the cutscenes, one hero marker, no arrival inside a trigger and nothing
// of the off-line band near a walking line. Works on the description itself (templates expanded from the assets
// folder), so that a failure names the scene and the JSON path at fault.
class SceneLint {
public:
    /// A finding: the scene, the JSON path ("objects[0].children[4]...") and what is wrong.
    struct Finding {
        std::string Scene;
        std::string Path;
        std::string Message;
        /// "scene: path: message".
        std::string Text() const;
    };

    /// Templates are read from assetsRoot/Resources (the default assets folder when empty).
    explicit SceneLint(std::filesystem::path assetsRoot = {});

    /// The faults of one scene among all of them (entrances are checked in the hand-over's target scene).
    std::vector<Finding> Check(const GeneratedScene& scene, const std::vector<GeneratedScene>& all) const;
    /// What a scene still lacks for its location's special tasks (chases, fights, boats), which later issues
    /// supply; reported, not faults of the description.
    std::vector<Finding> Gaps(const GeneratedScene& scene) const;

private:
    std::filesystem::path resources_;
    std::vector<LocatedTask> tasks_;  // the catalogue, read once
};

}  // namespace kvl
