/*
 * Turns listener entries from a description into calls and later delivers an event's argument to
 * them. ReadList checks the form of each entry but does not look up its target; InvokeAll finds
 * the object and component by name at the moment of the event, so targets may be created after the
 * listeners are read.
 */
#include "engine/ui/UIEvent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"

namespace kvl {

std::vector<PersistentCall> PersistentCall::ReadList(const nlohmann::json& node) {
    if (!node.is_array()) throw std::invalid_argument("listeners must be an array");
    std::vector<PersistentCall> calls;
    for (const auto& entry : node) {
        std::string target = entry.at("target").get<std::string>();
        std::size_t hash = target.find('#');
        if (target.empty() || target[0] != '@' || hash == std::string::npos)
            throw std::invalid_argument("a listener's target must read \"@path#Type\", not '" + target + "'");
        // The first '#' splits the target: "@Menu/Play#Button" has it at index 10, giving the path
        // "Menu/Play" and the type "Button".
        calls.push_back({target.substr(1, hash - 1), target.substr(hash + 1), entry.at("method").get<std::string>()});
    }
    return calls;
}

namespace {

// A path is looked up among the loaded scenes first, then below the root of the widget's own tree, so
// that a template's listeners find their targets wherever the template was put.
GameObject* FindTarget(const std::string& path, const Component* owner) {
    if (GameObject* found = GameObject::Find(path)) return found;
    if (owner && owner->attached()) {
        Transform& root = owner->transform().root();
        // The root is compared by name separately, because the search that follows starts below
        // it.
        if (root.name() == path) return &root.gameObject();
        if (Transform* below = root.Find(path)) return &below->gameObject();
    }
    return nullptr;
}

}  // namespace

void PersistentCall::InvokeAll(const std::vector<PersistentCall>& calls, const Component* owner,
                               const std::any& argument) {
    // Targets are looked up afresh for each call, so a listener may create the target of a later
    // one.
    for (const PersistentCall& call : calls) {
        GameObject* target = FindTarget(call.targetPath, owner);
        Component* component = nullptr;
        if (target)
            for (auto& c : target->components())
                if (!component && c->className() == call.targetType) component = c.get();
        // A missing object and a missing component end up here alike; the remaining listeners
        // still run.
        if (!component) {
            Debug::LogWarning("The listener target '@" + call.targetPath + "#" + call.targetType + "' is missing");
            continue;
        }
        Engine::Guard(component, [&] { component->HandleMessage(call.method, argument); });
    }
}

}  // namespace kvl
