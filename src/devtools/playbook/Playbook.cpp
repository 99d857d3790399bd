/*
 * Turns the "playbook" array of a scene's JSON description into a list of steps and looks steps up
 * by quest and task. ForScene finds and reads the file, then hands the JSON to Parse, which checks
 * each entry through the helpers below. One bad entry rejects the whole playbook, so a caller
 * never gets part of one.
 */
#include "devtools/playbook/Playbook.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/runtime/Debug.h"
#include "engine/scene/AssetIndex.h"
#include "engine/scene/ObjectDescription.h"

namespace kvl {

namespace {

// The order must match Playbook::Actions, because ActionNamed casts the index: "pick" is at 3, the
// value of Actions::pick. A new action needs its name at the same place and a larger array size.
constexpr std::array<std::string_view, 12> kActionNames = {"walk", "talk", "kill",    "pick", "destroy", "rescue",
                                                           "exit", "wait", "vehicle", "boat", "horse",   "fight"};

std::optional<Playbook::Actions> ActionNamed(std::string_view name) {
    for (std::size_t i = 0; i < kActionNames.size(); ++i)
        if (kActionNames[i] == name) return static_cast<Playbook::Actions>(i);
    return std::nullopt;
}

// Returns an empty string on failure, just as for an absent optional key or an empty value, so
// only the error text tells them apart.
std::string StringAt(const nlohmann::json& step, const char* key, bool required, const std::string& where,
                     std::string& error) {
    auto found = step.find(key);
    if (found == step.end()) {
        if (required) error = where + "." + key + " is missing";
        return {};
    }
    // A wrong type is an error even for an optional key; JSON null counts as one.
    if (!found->is_string()) {
        error = where + "." + key + " is not a string";
        return {};
    }
    return found->get<std::string>();
}

// "FAN_P03/2": the quest id, then the task's sequence number after the last "/".
bool ParseTask(const std::string& text, Playbook::Step& step) {
    // The last slash splits the text, so the quest id may contain slashes itself: "A/B/2" gives
    // "A/B" and 2.
    std::size_t slash = text.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
    const char* first = text.data() + slash + 1;
    const char* last = text.data() + text.size();
    auto [end, failure] = std::from_chars(first, last, step.taskSeq);
    // Requiring the number to end the text rejects "2a"; a number too large for int fails in
    // from_chars, and "-1" parses but is refused as negative.
    if (failure != std::errc() || end != last || step.taskSeq < 0) return false;
    step.questId = text.substr(0, slash);
    return true;
}

}  // namespace

// The error must be empty on entry, since any text already in it makes the first step fail.
std::optional<Playbook> Playbook::Parse(const nlohmann::json& description, std::string& error) {
    Playbook playbook;
    auto steps = description.find("playbook");
    if (steps == description.end()) return playbook;
    if (!steps->is_array()) {
        error = "playbook is not an array";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < steps->size(); ++i) {
        const nlohmann::json& node = (*steps)[i];
        const std::string where = "playbook[" + std::to_string(i) + "]";
        if (!node.is_object()) {
            error = where + " is not an object";
            return std::nullopt;
        }
        Step step;
        const std::string task = StringAt(node, "task", true, where, error);
        const std::string action = StringAt(node, "do", true, where, error);
        step.target = StringAt(node, "target", false, where, error);
        step.answer = StringAt(node, "answer", false, where, error);
        // Checked once after the four reads; if several keys are wrong, the last one read is
        // reported.
        if (!error.empty()) return std::nullopt;
        if (!ParseTask(task, step)) {
            error = where + ".task '" + task + "' is no quest id and task number";
            return std::nullopt;
        }
        std::optional<Actions> named = ActionNamed(action);
        if (!named) {
            error = where + ".do '" + action + "' is no action";
            return std::nullopt;
        }
        step.action = *named;
        // Only waiting needs no target: every other action goes somewhere.
        if (step.target.empty() && step.action != Actions::wait) {
            error = where + ".target is missing";
            return std::nullopt;
        }
        playbook.Steps.push_back(std::move(step));
    }
    return playbook;
}

std::optional<Playbook> Playbook::ForScene(std::string_view sceneName) {
    std::optional<std::filesystem::path> file = AssetIndex::Find("Scenes", sceneName);
    // No file means an empty playbook, while a file that cannot be read gives no playbook at all.
    if (!file) return Playbook{};
    std::optional<nlohmann::json> description = ObjectDescription::ReadFile(*file);
    if (!description) return std::nullopt;
    std::string error;
    std::optional<Playbook> playbook = Parse(*description, error);
    if (!playbook) Debug::LogError("The playbook of scene '" + std::string(sceneName) + "' is malformed: " + error);
    return playbook;
}

// The first match wins if a task is listed twice. The pointer refers into Steps and is valid only
// while that vector is left unchanged.
const Playbook::Step* Playbook::StepOf(std::string_view questId, int taskSeq) const {
    for (const Step& step : Steps)
        if (step.questId == questId && step.taskSeq == taskSeq) return &step;
    return nullptr;
}

}  // namespace kvl
