#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/quests/QuestInfo.h"

namespace kvl {

// A task of the catalogue with its quest.
struct LocatedTask {
    std::shared_ptr<QuestInfo> Quest;
    std::shared_ptr<QuestTaskInfo> Task;
};

// One generated location scene: the description written to "Scenes/<SceneName>.json".
struct GeneratedScene {
    std::string SceneName;
    std::string LocationId;
    nlohmann::ordered_json Description;
};

// An object a scene class finds by name below one of its tasks (the tutorial's weapon trigger).
struct SceneClassExtra {
    const char* SceneClass;
    const char* QuestId;
    int TaskSeq;
    const char* ObjectName;
};

// Builds the stand-in description of every location scene from the quest, location and population catalogues,
// the scene-class table and the hand-kept overrides (which regions a kill task fights, the answers scripted play
// prefers). Everything lies on one flat ground: the tasks of each quest in a row of stations, the neighbours'
// exits on a northern arc around them, and whatever the hero must not walk into by accident (checkpoints,
// side-quest offers) beyond the arc in the south. The output depends on nothing but its inputs: no draws, stable
// orders, numbers rounded to centimetres.
class SceneGen {
public:
    /// The object between "QUESTS" and a side quest that its scene class shows only while it may be played.
    static constexpr const char* kSideQuestWrapper = "SideQuestAlternate";
    /// The state machine of both fighters of a fight scene.
    static constexpr const char* kFighterAnimator = "Fighting/FighterAnimator";

    /// The overrides file of the assets folder given (the default assets folder when empty).
    static std::filesystem::path OverridesFile(const std::filesystem::path& assetsRoot = {});
    /// Reads an overrides file; empty (and a logged error) when it is missing or malformed.
    static std::optional<nlohmann::json> ReadOverrides(const std::filesystem::path& file);

    explicit SceneGen(nlohmann::json overrides);

    /// Every task of every quest, quests in story order and tasks in playing order.
    static std::vector<LocatedTask> AllTasks();
    /// The tasks played in a location.
    static std::vector<LocatedTask> TasksAt(const std::vector<LocatedTask>& all, const std::string& locationId);
    /// Whether a task is a side quest's offer, placed away from the walking lines.
    static bool IsOfferTask(const LocatedTask& task);
    /// The scene class of a location: the location scene table's, else the chase and fight classes.
    static std::string SceneClass(const std::string& locationId);
    /// The root component of a location's scene: its scene class where one is built, else the plain location scene.
    static std::string RootComponent(const std::string& locationId);
    /// The speakers of a task's lines and their answers' continuations, hero and narrator left out, in order.
    static std::vector<std::string> Speakers(const QuestTaskInfo& task);
    /// The objects the scene classes look up by name, each a direct child of its task.
    static std::span<const SceneClassExtra> ClassExtras();
    /// Whether a location is a fist-fight location, whose scene holds the two fighters and no level.
    static bool IsFightLocation(const std::string& locationId);
    /// The per-style opponent classes a fight scene may carry.
    static std::vector<std::string> FightControllers();
    /// The traffic a location keeps: none, its pedestrians only, or its cars on a road as well.
    enum class Traffic { None, Pedestrians, Vehicles };
    static Traffic TrafficOf(const std::string& locationId);
    /// The object name of a task: its code, "_" and its sequence number.
    static std::string TaskObjectName(const QuestTaskInfo& task);

    /// Every location scene, in the location table's order.
    std::vector<GeneratedScene> GenerateAll() const;

    /// The committed form of a description: two-space indents, arrays of plain values on one line.
    static std::string Serialize(const nlohmann::ordered_json& description);

    /// The region keys a kill task fights: the overrides' entry for "QUEST/seq", else the location's record by
    /// the fallback rule (boss keys in record order for boss tasks, the first key that is no bystander's else).
    std::vector<std::string> RegionKeys(const std::string& questId, int taskSeq, const std::string& locationId,
                                        bool isBossTask, int bossTaskIndex) const;

private:
    nlohmann::json overrides_;
};

}  // namespace kvl
