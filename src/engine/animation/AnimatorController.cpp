/*
 * Turns a JSON description, or calls from C++ code, into a state machine whose parts refer to each
 * other by index. FromDescription reads parameters first, then clips, then layers, because
 * conditions and speed parameters look up parameters, and states look up clips. Within a layer,
 * states are read before transitions so that target names can become indices. Each part goes in
 * through the same Add methods a C++ builder would use, and these keep the hash tables in step
 * with the vectors. Lookups afterwards go by name hash, and clips are handed out by index, with
 * null for an index out of range.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/AssetKinds.h"
#include "engine/scene/Resources.h"

namespace kvl {

namespace {

// The noreturn mark lets the lookup functions below end in a call to Fail without a return
// statement after it.
[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

AnimatorControllerParameterType ParameterType(const std::string& name) {
    if (name == "Float") return AnimatorControllerParameterType::Float;
    if (name == "Int") return AnimatorControllerParameterType::Int;
    if (name == "Bool") return AnimatorControllerParameterType::Bool;
    if (name == "Trigger") return AnimatorControllerParameterType::Trigger;
    Fail("unknown parameter type '" + name + "'");
}

// Names must match exactly, case included: "greater" is refused, not read as Greater.
AnimatorConditionMode ConditionMode(const std::string& name) {
    if (name == "If") return AnimatorConditionMode::If;
    if (name == "IfNot") return AnimatorConditionMode::IfNot;
    if (name == "Greater") return AnimatorConditionMode::Greater;
    if (name == "Less") return AnimatorConditionMode::Less;
    if (name == "Equals") return AnimatorConditionMode::Equals;
    if (name == "NotEqual") return AnimatorConditionMode::NotEqual;
    Fail("unknown condition mode '" + name + "'");
}

// A string node is the path of a clip asset, while any other node is an inline description passed
// to the parser for AnimationClip. The name is the key under "clips"; it serves for the error text
// and as the path of an inline clip.
std::shared_ptr<const AnimationClip> ReadClip(const std::string& name, const nlohmann::json& node) {
    if (node.is_string()) {
        auto clip = Resources::Load<AnimationClip>(node.get<std::string>());
        if (!clip) Fail("clip '" + name + "' names no clip at '" + node.get<std::string>() + "'");
        return clip;
    }
    // The parser is looked up by kind, so inline clips follow the same format as clip assets. The
    // static cast is unchecked and relies on that parser producing an AnimationClip.
    const AssetKinds::Parser* parse = AssetKinds::ParserOf(AnimationClip::Kind);
    auto asset = std::static_pointer_cast<AnimationClip>((*parse)(node));
    asset->path = name;
    return asset;
}

// With duplicate state names the first one wins. A missing name throws, so callers can use the
// result as an index without testing it.
int StateIndex(const AnimatorController::Layer& layer, const std::string& name) {
    for (int i = 0; i < static_cast<int>(layer.states.size()); ++i)
        if (layer.states[i].name == name) return i;
    Fail("layer '" + layer.name + "' has no state '" + name + "'");
}

}  // namespace

int AnimatorStringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, so hashes may be stored or compared freely.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned char keeps those above 127 from being sign-extended, which would
    // change the hash where plain char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Hashes with the top bit set become negative: "a" hashes to 0xE40C292C, returned as
    // -468965076. A negative hash is therefore valid and can't stand for "no name".
    return static_cast<int>(h);
}

std::shared_ptr<AnimatorController> AnimatorController::FromDescription(const nlohmann::json& node) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;
    for (const auto& p : node.value("parameters", nlohmann::json::array())) {
        auto type = ParameterType(p.at("type").get<std::string>());
        float value = 0;
        // Defaults of each type travel as one float: true becomes 1, false 0, and a missing
        // default 0. AddParameter derives the int and bool forms from it.
        if (auto d = p.find("default"); d != p.end())
            value = d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f) : d->get<float>();
        c.AddParameter(p.at("name").get<std::string>(), type, value);
    }
    if (auto clips = node.find("clips"); clips != node.end()) {
        // The key becomes the controller's name for the clip, which states use in their "clip"
        // field even when the clip's own name differs.
        for (auto it = clips->begin(); it != clips->end(); ++it) c.AddClip(ReadClip(it.key(), it.value()), it.key());
    }
    auto conditionsOf = [&](const nlohmann::json& t) {
        std::vector<Condition> out;
        for (const auto& cond : t.value("conditions", nlohmann::json::array())) {
            // The threshold is optional: ["Jump", "If"] gets 0, while ["Speed", "Greater", 0.5]
            // keeps 0.5. Elements past the third are ignored.
            if (!cond.is_array() || cond.size() < 2) Fail("a condition is [parameter, mode, threshold]");
            std::string param = cond[0].get<std::string>();
            int index = c.ParameterIndex(AnimatorStringToHash(param));
            if (index < 0) Fail("a condition names no parameter '" + param + "'");
            out.push_back(
                {index, ConditionMode(cond[1].get<std::string>()), cond.size() > 2 ? cond[2].get<float>() : 0});
        }
        return out;
    };
    // Needs a layer whose states are all read, because the target is looked up there by name. It
    // follows that a transition can't lead into another layer.
    auto transitionOf = [&](const Layer& layer, const nlohmann::json& t) {
        Transition tr;
        tr.to = StateIndex(layer, t.at("to").get<std::string>());
        tr.conditions = conditionsOf(t);
        tr.hasExitTime = t.value("hasExitTime", false);
        tr.exitTime = t.value("exitTime", 1.0f);
        tr.duration = t.value("duration", 0.0f);
        tr.fixedDuration = t.value("fixedDuration", false);
        tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
        // Without exit time or conditions a transition would fire at every update; it is refused.
        if (!tr.hasExitTime && tr.conditions.empty()) Fail("a transition needs conditions or an exit time");
        return tr;
    };
    for (const auto& l : node.value("layers", nlohmann::json::array())) {
        Layer layer;
        // AddLayer runs at the end of each pass, so layers_ is empty only while the first layer is
        // read. That layer defaults to "Base Layer" with weight 1, later ones to "Layer" with
        // weight 0.
        layer.name = l.value("name", std::string(c.layers_.empty() ? "Base Layer" : "Layer"));
        layer.weight = l.value("weight", c.layers_.empty() ? 1.0f : 0.0f);
        layer.ikPass = l.value("ikPass", false);
        for (const auto& s : l.value("states", nlohmann::json::array())) {
            State state;
            state.name = s.at("name").get<std::string>();
            // A missing or null clip leaves the index at -1, an empty state. Otherwise the name is
            // tried among the clips added so far, then as an asset path; a clip loaded that way
            // joins the list, where later states can find it by its own name.
            if (auto clip = s.find("clip"); clip != s.end() && !clip->is_null()) {
                std::string clipName = clip->get<std::string>();
                state.clip = c.ClipIndex(clipName);
                if (state.clip < 0) {
                    auto loaded = Resources::Load<AnimationClip>(clipName);
                    if (!loaded) Fail("state '" + state.name + "' plays an unknown clip '" + clipName + "'");
                    state.clip = c.AddClip(loaded);
                }
            }
            state.speed = s.value("speed", 1.0f);
            // A parameter of any type is accepted here; only its existence is checked. Without the
            // field the index stays -1.
            if (auto sp = s.find("speedParameter"); sp != s.end() && !sp->is_null()) {
                state.speedParameter = c.ParameterIndex(AnimatorStringToHash(sp->get<std::string>()));
                if (state.speedParameter < 0) Fail("state '" + state.name + "' names no speed parameter");
            }
            state.tag = s.value("tag", std::string());
            layer.states.push_back(std::move(state));
        }
        // Checked before the default state is chosen, since the fallback index 0 needs at least
        // one state.
        if (layer.states.empty()) Fail("layer '" + layer.name + "' has no states");
        layer.defaultState =
            l.contains("defaultState") ? StateIndex(layer, l.at("defaultState").get<std::string>()) : 0;
        for (const auto& t : l.value("anyState", nlohmann::json::array()))
            layer.anyStateTransitions.push_back(transitionOf(layer, t));
        // Transitions from "AnyState" are appended after those of the "anyState" list. The word is
        // tested before the state names, so a state with that very name can't be a source here.
        for (const auto& t : l.value("transitions", nlohmann::json::array())) {
            std::string from = t.at("from").get<std::string>();
            if (from == "AnyState") {
                layer.anyStateTransitions.push_back(transitionOf(layer, t));
            } else {
                int index = StateIndex(layer, from);
                Transition tr = transitionOf(layer, t);
                layer.states[static_cast<std::size_t>(index)].transitions.push_back(std::move(tr));
            }
        }
        // The layer is moved away, so nothing may read it after this. Its hashes are filled in by
        // the Index call inside AddLayer.
        c.AddLayer(std::move(layer));
    }
    if (c.layers_.empty()) Fail("a controller needs a layer");
    return controller;
}

KVL2_ASSET_KIND(AnimatorController, AnimatorController::FromDescription)

int AnimatorController::ParameterIndex(int nameHash) const {
    auto it = parameterByHash_.find(nameHash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

// Names given by the controller are searched in full before the clips' own names. If clip 0 is
// named "Run" but calls itself "Walk", and clip 1 is named "Walk", then "Walk" finds clip 1.
int AnimatorController::ClipIndex(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(clipNames_.size()); ++i)
        if (clipNames_[static_cast<std::size_t>(i)] == name) return i;
    for (int i = 0; i < static_cast<int>(clips_.size()); ++i)
        if (clips_[static_cast<std::size_t>(i)]->name() == name) return i;
    return -1;
}

// On failure the two output arguments are left untouched. Any negative layer searches all layers
// through the table.
bool AnimatorController::FindState(int hash, int layer, int& foundLayer, int& foundState) const {
    if (layer >= 0) {
        if (layer >= static_cast<int>(layers_.size())) return false;
        const auto& states = layers_[static_cast<std::size_t>(layer)].states;
        // A given layer is scanned directly because the table keeps one entry per hash. If layers
        // 0 and 1 both have "Idle", the table knows only layer 0's, but asking for layer 1 must
        // find its own.
        for (int i = 0; i < static_cast<int>(states.size()); ++i) {
            const State& s = states[static_cast<std::size_t>(i)];
            if (s.shortNameHash == hash || s.fullPathHash == hash) {
                foundLayer = layer;
                foundState = i;
                return true;
            }
        }
        return false;
    }
    auto it = stateByHash_.find(hash);
    if (it == stateByHash_.end()) return false;
    foundLayer = it->second.first;
    foundState = it->second.second;
    return true;
}

// The pointer is borrowed from clips_. An index of -1, as an empty state has, gives null.
const AnimationClip* AnimatorController::ResolveClip(int clipIndex) const {
    return clipIndex >= 0 && clipIndex < static_cast<int>(clips_.size())
               ? clips_[static_cast<std::size_t>(clipIndex)].get()
               : nullptr;
}

std::shared_ptr<const AnimationClip> AnimatorController::ResolveShared(int clipIndex) const {
    return clipIndex >= 0 && clipIndex < static_cast<int>(clips_.size()) ? clips_[static_cast<std::size_t>(clipIndex)]
                                                                         : nullptr;
}

int AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue) {
    AnimatorControllerParameter p;
    p.nameHash = AnimatorStringToHash(name);
    // The test compares hashes, so two different names with the same hash are refused as well. It
    // must run before the name is moved, as the message still uses it.
    if (ParameterIndex(p.nameHash) >= 0) throw std::invalid_argument("parameter '" + name + "' is defined twice");
    p.name = std::move(name);
    p.type = type;
    p.defaultFloat = defaultValue;
    // The conversion truncates toward zero: a default of 2.5 is stored as 2.5, 2 and true.
    p.defaultInt = static_cast<int>(defaultValue);
    p.defaultBool = defaultValue != 0;
    parameters_.push_back(std::move(p));
    parameterByHash_[parameters_.back().nameHash] = static_cast<int>(parameters_.size()) - 1;
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) throw std::invalid_argument("a controller's clip can't be null");
    // clipNames_ and clips_ run in parallel, so both must grow together. The name is taken first,
    // while clip still holds the object.
    clipNames_.push_back(name.empty() ? clip->name() : std::move(name));
    clips_.push_back(std::move(clip));
    return static_cast<int>(clips_.size()) - 1;
}

// Fills in paths and hashes itself, so a hand-built layer can leave them unset. The indices in its
// transitions and default state are stored without a check.
int AnimatorController::AddLayer(Layer layer) {
    layers_.push_back(std::move(layer));
    Index();
    return static_cast<int>(layers_.size()) - 1;
}

// Rebuilds the table from scratch, recomputing each state's derived fields. State "Run" in "Base
// Layer" gets the path "Base Layer.Run" and is entered under the hashes of both forms.
void AnimatorController::Index() {
    stateByHash_.clear();
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        Layer& layer = layers_[static_cast<std::size_t>(l)];
        for (int s = 0; s < static_cast<int>(layer.states.size()); ++s) {
            State& state = layer.states[static_cast<std::size_t>(s)];
            state.fullPath = layer.name + "." + state.name;
            state.shortNameHash = AnimatorStringToHash(state.name);
            state.fullPathHash = AnimatorStringToHash(state.fullPath);
            state.tagHash = AnimatorStringToHash(state.tag);
            // try_emplace keeps an existing entry, so the lowest layer, and within it the lowest
            // state, wins a shared hash. Plain assignment would let the last one win.
            stateByHash_.try_emplace(state.shortNameHash, l, s);
            stateByHash_.try_emplace(state.fullPathHash, l, s);
        }
    }
}

}  // namespace kvl
