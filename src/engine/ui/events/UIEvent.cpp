/*
 * Reads listeners from descriptions and runs them by looking up their target component at each
 * call. InvokeAll takes the calls in order; a failed lookup is logged and the loop goes on with
 * the next one.
 */
#include "engine/ui/events/UIEvent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace kvl {

std::vector<PersistentCall> PersistentCall::ReadList(const nlohmann::json& node) {
    if (!node.is_array()) throw std::invalid_argument("listeners must be an array");
    std::vector<PersistentCall> calls;
    for (const auto& entry : node) {
        std::string target = entry.at("target").get<std::string>();
        // The '#' is tested separately because the type after it is needed to pick the component
        // that gets the message.
        if (target.find('#') == std::string::npos || !ObjectReference::IsReference(target))
            throw std::invalid_argument("a listener's target must read \"@path#Type\", not '" + target + "'");
        calls.push_back({ObjectReference::Parse(target), entry.at("method").get<std::string>()});
    }
    return calls;
}

namespace {

GameObject* FindTarget(const ObjectReference& target, const Component* owner) {
    // Works on a copy marked absolute, so that a relative path is also tried from the roots. The
    // target's own flag is still needed for the last step.
    ObjectReference rooted = target;
    rooted.absolute = true;
    std::vector<GameObject*> sceneRoots;
    for (Scene* scene : Scene::SearchableScenes())
        for (auto& root : scene->roots()) sceneRoots.push_back(root.get());
    if (GameObject* found = rooted.FindObject(nullptr, sceneRoots)) return found;
    // Without an attached owner there is no tree of its own to fall back on.
    if (!owner || !owner->attached()) return nullptr;
    GameObject* ownRoot = &owner->transform().root().gameObject();
    if (GameObject* found = rooted.FindObject(nullptr, std::span<GameObject* const>(&ownRoot, 1))) return found;
    // Only a relative target may also match below the owner's root.
    return target.absolute ? nullptr : target.FindObject(ownRoot, {});
}

}  // namespace

void PersistentCall::InvokeAll(const std::vector<PersistentCall>& calls, const Component* owner,
                               const std::any& argument) {
    for (const PersistentCall& call : calls) {
        Component* component = nullptr;
        // The try covers the lookup alone, so exceptions from the listener's method are not
        // reported as an ambiguous target.
        try {
            if (GameObject* target = FindTarget(call.target, owner)) component = call.target.FindComponent(*target);
        } catch (const std::exception& e) {
            Debug::LogWarning("The listener target '" + call.target.ToString() + "' is ambiguous: " + e.what());
            continue;
        }
        if (!component) {
            Debug::LogWarning("The listener target '" + call.target.ToString() + "' is missing");
            continue;
        }
        Engine::Guard(component, [&] { component->HandleMessage(call.method, argument); });
    }
}

}  // namespace kvl
