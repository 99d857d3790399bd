/*
 * Builds trees of game objects from JSON and reports faults with the path of the value concerned.
 * Build makes one template and BuildScene a list of roots; both check the format, open a
 * LoadScope, let BuildObject descend through the nodes and finish with ResolveReferences.
 * Component readers reach the running load through DescriptionContext, which lets them queue a
 * reference until the tree is complete. The running load is a static pointer to the innermost
 * LoadScope, so nested loads must end before the outer one goes on.
 */
#include "engine/scene/ObjectDescription.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/JsonNesting.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

namespace {

using nlohmann::json;

// BuildObject refuses a key that is missing here before it reads anything, so a new key needs an
// entry in this list, a larger count and the code that handles it.
constexpr std::array<std::string_view, 15> kObjectKeys = {"name", "active",     "layer",    "tag",      "static",
                                                          "pos",  "rot",        "yaw",      "scale",    "lookAt",
                                                          "rect", "components", "children", "template", "set"};
constexpr std::array<std::string_view, 6> kSceneKeys = {"format", "buildIndex", "objects",
                                                        "scene",  "location",   "playbook"};
constexpr std::array<std::string_view, 2> kComponentKeys = {"type", "fields"};

// One load in progress: the roots that absolute references start from, and the references that wait for
// the whole tree. Loads nest (a scene's template instances load their templates), innermost current.
struct Load {
    // One postponed field. The value is kept as a copy, independent of the JSON it was read from,
    // and fieldsPath remembers where it stood so that a late failure still names the right place.
    struct Job {
        Ref<Component> holder;
        std::string key;
        json value;
        std::string fieldsPath;
    };
    // Not owning: the objects belong to the unique_ptrs of Build or BuildScene. They stand in the
    // order of the description.
    std::vector<GameObject*> roots;
    std::vector<Job> jobs;
    // True while the tree grows and false once ResolveReferences begins.
    bool deferring = true;
    // Path of the fields object being read at the moment, used by PathOf and Defer.
    std::string fieldsPath;
    Load* previous = nullptr;
};

Load*& currentLoad() {
    static Load* load = nullptr;
    return load;
}

// Makes a load current for its lifetime.
class LoadScope {
public:
    // previous_ is taken before the pointer moves to load_. The static then holds the address of a
    // member, which is why the scope can't be copied.
    LoadScope() : load_(), previous_(currentLoad()) {
        load_.previous = previous_;
        currentLoad() = &load_;
    }
    // Runs during unwinding too, so a nested load that throws leaves the outer one current again.
    ~LoadScope() { currentLoad() = previous_; }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;
    Load& load() { return load_; }

private:
    Load load_;
    Load* previous_;
};

// Index("objects[0]", "children", 3) gives "objects[0].children[3]"; with an empty path the
// leading dot is left out.
std::string Index(const std::string& path, std::string_view key, std::size_t i) {
    return path + (path.empty() ? "" : ".") + std::string(key) + "[" + std::to_string(i) + "]";
}
std::string Member(const std::string& path, std::string_view key) {
    return path + (path.empty() ? "" : ".") + std::string(key);
}

template <std::size_t N>
void RefuseUnknownKeys(const json& node, const std::array<std::string_view, N>& known, const std::string& path) {
    // Stops at the first unknown key, so a node with several reports one at a time.
    for (const auto& [key, value] : node.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw DescriptionError(Member(path, key), "unknown key");
}

// Turns what a reader throws into an error at a path.
template <typename F>
void At(const std::string& path, F&& read) {
    try {
        read();
    } catch (const DescriptionError&) {
        // Already carries a more exact path from deeper down, and wrapping it would put a second
        // path in front. This handler must precede the general one, because DescriptionError is
        // itself a std::exception.
        throw;
    } catch (const std::exception& e) {
        throw DescriptionError(path, e.what());
    }
}

// Call this, StringAt and BoolAt after a contains() check: for a missing key, node.at throws the
// JSON library's own error, which has no path.
const json& ArrayAt(const json& node, std::string_view key, const std::string& path) {
    const json& value = node.at(key);
    if (!value.is_array()) throw DescriptionError(Member(path, key), "must be an array");
    return value;
}

std::string StringAt(const json& node, std::string_view key, const std::string& path) {
    const json& value = node.at(key);
    if (!value.is_string()) throw DescriptionError(Member(path, key), "must be a string");
    return value.get<std::string>();
}

bool BoolAt(const json& node, std::string_view key, const std::string& path) {
    const json& value = node.at(key);
    if (!value.is_boolean()) throw DescriptionError(Member(path, key), "must be true or false");
    return value.get<bool>();
}

int LayerOf(const json& value, const std::string& path) {
    if (value.is_string()) {
        // A negative result stands for an unknown name.
        int layer = ProjectSettings::LayerFromName(value.get<std::string>());
        if (layer < 0) throw DescriptionError(path, "'" + value.get<std::string>() + "' is no layer of the project");
        return layer;
    }
    // A number must be written as an integer: 4 is accepted, 4.0 is not.
    if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() <= 31) return value.get<int>();
    throw DescriptionError(path, "a layer is a layer name or a number from 0 to 31");
}

// Runs a component's reader over its fields, refusing the keys it did not take.
void ApplyFields(Component& component, const json& fields, const std::string& fieldsPath) {
    if (!fields.is_object()) throw DescriptionError(fieldsPath, "must be an object");
    // Needs a live LoadScope, as the pointer is used without a check; Build and BuildScene open
    // one before they build.
    Load& load = *currentLoad();
    // Published before the reader runs, so that PathOf and Defer called from inside it refer to
    // this component's fields. The earlier path is put back afterwards.
    std::string outer = std::exchange(load.fieldsPath, fieldsPath);
    // Must watch the same object that is passed to ApplyDescription, because Take compares node
    // addresses.
    description::Tracking tracking(fields);
    At(fieldsPath, [&] { component.ApplyDescription(fields); });
    load.fieldsPath = std::move(outer);
    // What the reader knows shows only after it has run. Given "speed" and "sped", a reader that
    // takes just "speed" leaves "sped", and the error points at that key.
    if (std::vector<std::string> untaken = tracking.Untaken(); !untaken.empty())
        throw DescriptionError(Member(fieldsPath, untaken.front()),
                               "unknown field of " + std::string(component.className()));
}

void AddComponent(const json& node, GameObject& object, const std::string& path) {
    if (!node.is_object()) throw DescriptionError(path, "a component must be an object");
    RefuseUnknownKeys(node, kComponentKeys, path);
    if (!node.contains("type")) throw DescriptionError(path, "a component names its type");
    std::string type = StringAt(node, "type", path);
    // Asked before the object is changed, so that a misspelt class is reported at the path of its
    // "type".
    if (!ComponentRegistry::Contains(type))
        throw DescriptionError(Member(path, "type"), "'" + type + "' is no registered component class");
    Component* component = object.AddComponent(type);
    // A component without "fields" still has its reader run, on an empty object.
    ApplyFields(*component, node.contains("fields") ? node.at("fields") : json::object(), Member(path, "fields"));
}

// "Child/Path:Type.Field" or "Type.Field": an override on a template instance.
void ApplyOverride(GameObject& instance, const std::string& key, const json& value, const std::string& setPath) {
    std::string path = Member(setPath, key);
    // "Arm/Hand:Light.color" splits into the child path "Arm/Hand", the type "Light" and the field
    // "color". Without a colon the child path is empty. The field is what follows the first dot
    // after the colon.
    std::size_t colon = key.find(':');
    std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
    std::string rest = colon == std::string::npos ? key : key.substr(colon + 1);
    std::size_t dot = rest.find('.');
    // Refuses a missing dot, an empty type and an empty field, as in "Light", ".color" and
    // "Light.".
    if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size())
        throw DescriptionError(path, "an override reads \"Type.Field\" or \"Child/Path:Type.Field\"");
    ObjectReference reference;
    reference.path = childPath;
    reference.type = rest.substr(0, dot);
    GameObject* target = nullptr;
    // No roots are passed along, so the instance is the one starting point given to the search.
    At(path, [&] { target = reference.FindObject(&instance, {}); });
    if (!target) throw DescriptionError(path, "the instance has no child '" + childPath + "'");
    Component* component = reference.FindComponent(*target);
    if (!component) throw DescriptionError(path, "'" + target->name() + "' has no " + reference.type);
    json fields = json::object();
    // The override goes through the same reader as described fields, in an object with this single
    // key, so an unknown field name is refused here as well. In the path passed below, the dot and
    // field are cut from the key: "Arm/Hand:Light.color" has 20 characters, less 11 - 5 = 6, which
    // leaves "Arm/Hand:Light".
    fields[rest.substr(dot + 1)] = value;
    // Errors name the key as written: the fields' path is the override's, less its field.
    ApplyFields(*component, fields, Member(setPath, key.substr(0, key.size() - (rest.size() - dot))));
}

void ApplyTransform(const json& node, GameObject& object, const std::string& path) {
    Transform& transform = object.transform();
    // Keys that are absent change nothing, so a template instance keeps that part of the
    // template's own pose.
    if (node.contains("pos"))
        At(Member(path, "pos"), [&] { transform.set_localPosition(description::ReadVector3(node.at("pos"))); });
    // The three tests add up as 0 or 1 each. All of them set the rotation, so with two present the
    // later one would silently win.
    int turns = node.contains("rot") + node.contains("yaw") + node.contains("lookAt");
    if (turns > 1) throw DescriptionError(path, "give one of \"rot\", \"yaw\" and \"lookAt\"");
    if (node.contains("rot"))
        At(Member(path, "rot"),
           [&] { transform.set_localRotation(Quaternion::Euler(description::ReadVector3(node.at("rot")))); });
    if (node.contains("yaw")) {
        const json& yaw = node.at("yaw");
        if (!yaw.is_number()) throw DescriptionError(Member(path, "yaw"), "must be a number of degrees");
        // A short form for turning about y: a yaw of 90 equals a "rot" of [0, 90, 0].
        transform.set_localRotation(Quaternion::Euler(0, yaw.get<float>(), 0));
    }
    if (node.contains("scale")) {
        const json& scale = node.at("scale");
        // One number scales evenly: 2 means [2, 2, 2].
        if (scale.is_number())
            transform.set_localScale(Vector3::one * scale.get<float>());
        else
            At(Member(path, "scale"), [&] { transform.set_localScale(description::ReadVector3(scale)); });
    }
    // A world point: the parents are in place already, so the turn counts from the description's origin.
    if (node.contains("lookAt"))
        At(Member(path, "lookAt"), [&] { transform.LookAt(description::ReadVector3(node.at("lookAt"))); });
}

std::unique_ptr<GameObject> Instance(const std::string& templatePath, const std::string& path) {
    std::string error;
    // The error text may come back empty, in which case a general message with the template's path
    // is used.
    GameObject* original = Resources::LoadTemplate(templatePath, error);
    if (!original)
        throw DescriptionError(path, error.empty() ? "the template '" + templatePath + "' can't be read" : error);
    // Hands out a clone, so the name, components and overrides applied to this node don't alter
    // the loaded template.
    return original->CloneDetached();
}

// Builds one object (attached to parent when there is one) with everything below it.
GameObject& BuildObject(const json& node, GameObject* parent, std::unique_ptr<GameObject>* detached,
                        std::string_view fallbackName, const std::string& path) {
    // With a null parent, detached must point to a unique_ptr, which receives the object. With a
    // parent, detached is not used and the parent takes ownership.
    if (!node.is_object()) throw DescriptionError(path, "an object must be a JSON object");
    RefuseUnknownKeys(node, kObjectKeys, path);
    std::unique_ptr<GameObject> made;
    if (node.contains("template"))
        made = Instance(StringAt(node, "template", path), Member(path, "template"));
    else
        made = GameObject::CreateDetached(std::string(fallbackName));
    // Without a "name" an instance keeps the name of its template, and fallbackName serves only
    // objects made from scratch.
    if (node.contains("name")) made->set_name(StringAt(node, "name", path));
    // Taken before made is moved from. The object itself stays where it is in memory, so the
    // reference remains valid after the handover.
    GameObject& object = *made;
    if (parent)
        GameObject::AttachToParent(std::move(made), *parent);
    else
        *detached = std::move(made);
    // Registered before anything below is built. Objects with a parent are not listed, as they can
    // be reached through their root.
    if (!parent && currentLoad()) currentLoad()->roots.push_back(&object);

    // The active switch comes first so that nothing below an inactive node ever wakes while it is built.
    if (node.contains("active")) object.SetActive(BoolAt(node, "active", path));
    if (node.contains("tag")) object.set_tag(StringAt(node, "tag", path));
    if (node.contains("layer")) object.set_layer(LayerOf(node.at("layer"), Member(path, "layer")));
    if (node.contains("static")) object.set_isStatic(BoolAt(node, "static", path));
    // A node with "rect" is a UI element: its transform becomes a rect transform before anything reads it.
    if (node.contains("rect")) {
        const json& rect = node.at("rect");
        if (!rect.is_object()) throw DescriptionError(Member(path, "rect"), "must be an object");
        // Works as in ApplyFields: the reader notes the keys it takes from this very node, and
        // whatever remains is refused.
        description::Tracking tracking(rect);
        At(Member(path, "rect"), [&] { object.UseTransform<RectTransform>().ApplyDescription(rect); });
        if (std::vector<std::string> untaken = tracking.Untaken(); !untaken.empty())
            throw DescriptionError(Member(Member(path, "rect"), untaken.front()), "unknown key");
    }
    ApplyTransform(node, object, path);
    if (node.contains("components")) {
        const json& components = ArrayAt(node, "components", path);
        for (std::size_t i = 0; i < components.size(); ++i)
            AddComponent(components[i], object, Index(path, "components", i));
    }
    // Comes after "components", so an override can also reach a component this node has just
    // added, and before "children", so its child path can name the template's children but not
    // those described in this node.
    if (node.contains("set")) {
        if (!node.contains("template")) throw DescriptionError(Member(path, "set"), "overrides need a template");
        const json& overrides = node.at("set");
        if (!overrides.is_object()) throw DescriptionError(Member(path, "set"), "must be an object");
        for (const auto& [key, value] : overrides.items()) ApplyOverride(object, key, value, Member(path, "set"));
    }
    // These join the children a template instance already has; they don't replace them.
    if (node.contains("children")) {
        const json& children = ArrayAt(node, "children", path);
        for (std::size_t i = 0; i < children.size(); ++i)
            BuildObject(children[i], &object, nullptr, "New Game Object", Index(path, "children", i));
    }
    return object;
}

// Sets the references that waited for the whole tree, in the order they were written.
void ResolveReferences(Load& load) {
    // Cleared first, so that a reader asking Deferring() is told the references can be resolved
    // now. A job queued during the loop could reallocate the list being walked.
    load.deferring = false;
    for (Load::Job& job : load.jobs) {
        Component* holder = job.holder.get();
        // The component may be gone by now, and its reference is then dropped without an error.
        if (!holder) continue;
        // Runs the holder's reader again with just the waiting key. No Tracking is needed, because
        // the first pass through ApplyFields has already checked the keys.
        json fields = json::object();
        fields[job.key] = std::move(job.value);
        // Back to the path from the time of queueing, so that PathOf gives the same answer as in
        // the first pass.
        load.fieldsPath = job.fieldsPath;
        At(job.fieldsPath, [&] { holder->ApplyDescription(fields); });
    }
}

}  // namespace

// Inside the fields of "components[1]" the key "target" gives "components[1].fields.target". An
// empty key gives the path of the fields object, and outside a load the key comes back alone.
std::string DescriptionContext::PathOf(std::string_view key) {
    std::string fieldsPath = currentLoad() ? currentLoad()->fieldsPath : std::string();
    return key.empty() ? fieldsPath : Member(fieldsPath, key);
}

bool DescriptionContext::Deferring() { return currentLoad() && currentLoad()->deferring; }

void DescriptionContext::Defer(Component& holder, std::string key, nlohmann::json value) {
    // Requires a current load: call it only while Deferring() returns true.
    Load& load = *currentLoad();
    load.jobs.push_back({Ref<Component>(holder), std::move(key), std::move(value), load.fieldsPath});
}

Object* DescriptionContext::Resolve(const ObjectReference& reference, Component& holder, const std::string& path) {
    std::vector<GameObject*> roots;
    if (Load* load = currentLoad()) {
        // Uses the roots of the innermost load alone, so references inside a template can't reach
        // into the scene that is loading it.
        roots = load->roots;
    } else {
        // Outside a load the holder's own tree counts, then the loaded scenes.
        roots.push_back(&holder.transform().root().gameObject());
        // The holder's root already stands first in the list, and the comparison keeps it from
        // being entered twice.
        for (Scene* scene : Scene::SearchableScenes())
            for (auto& root : scene->roots())
                if (root.get() != roots.front()) roots.push_back(root.get());
    }
    GameObject* object = nullptr;
    At(path, [&] { object = reference.FindObject(&holder.gameObject(), roots); });
    if (!object) throw DescriptionError(path, "'" + reference.ToString() + "' names no object");
    // A reference without a type means the object itself rather than one of its components.
    if (reference.type.empty()) return object;
    Component* component = reference.FindComponent(*object);
    if (!component) throw DescriptionError(path, "'" + object->name() + "' has no " + reference.type);
    return component;
}

std::optional<std::string> ObjectDescription::ReadText(const std::filesystem::path& file, bool quiet) {
    // Binary mode delivers the bytes as stored, without translating line ends on platforms that do
    // so.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (!quiet) Debug::LogError("Can't read the description file '" + file.generic_string() + "'");
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The scan runs without a stop limit so that the message can give the full depth. A depth of
    // exactly MaxNesting is still accepted. quiet suppresses the log entries but not the empty
    // result.
    if (int depth = JsonNestingDepth(text); depth > MaxNesting) {
        if (!quiet)
            Debug::LogError("The description file '" + file.generic_string() + "' nests " + std::to_string(depth) +
                            " levels deep, more than the " + std::to_string(MaxNesting) +
                            " a description may: it is not read");
        return std::nullopt;
    }
    return text;
}

std::optional<nlohmann::json> ObjectDescription::ReadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadText(file);
    if (!text) return std::nullopt;
    // Exceptions are off, so broken JSON comes back as a discarded value and shares the message
    // below with valid JSON that is not an object. Comments in the text count as errors.
    json parsed = json::parse(*text, nullptr, /*allow_exceptions*/ false, /*ignore_comments*/ false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogError("The description file '" + file.generic_string() + "' is not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

void ObjectDescription::CheckFormat(const nlohmann::json& description) {
    auto format = description.find("format");
    // A description without a "format" is accepted as it is.
    if (format == description.end()) return;
    if (!format->is_string() || format->get<std::string>() != Format)
        throw DescriptionError("format",
                               "this loader reads \"" + std::string(Format) + "\" only, not " + format->dump());
}

std::unique_ptr<GameObject> ObjectDescription::Build(const nlohmann::json& node, std::string_view fallbackName) {
    if (!node.is_object()) throw DescriptionError("", "a template must be a JSON object");
    CheckFormat(node);
    // Works on a copy, because "format" and a "kind" of "Template" are no object keys and would be
    // refused by BuildObject. A different "kind" stays in and is refused there as unknown.
    json object = node;
    object.erase("format");
    if (object.contains("kind") && object.at("kind") == "Template") object.erase("kind");
    // Declared before root, so if building throws, the partly built tree is destroyed while this
    // load is still current.
    LoadScope scope;
    std::unique_ptr<GameObject> root;
    BuildObject(object, nullptr, &root, fallbackName, "");
    // Has to wait for the complete tree, since a reference may name an object that is described
    // further down.
    ResolveReferences(scope.load());
    return root;
}

std::vector<std::unique_ptr<GameObject>> ObjectDescription::BuildScene(const nlohmann::json& scene) {
    if (!scene.is_object()) throw DescriptionError("", "a scene must be a JSON object");
    CheckFormat(scene);
    RefuseUnknownKeys(scene, kSceneKeys, "");
    // The type is checked here, but the value plays no part in the build.
    if (scene.contains("buildIndex") && !scene.at("buildIndex").is_number_integer())
        throw DescriptionError("buildIndex", "must be a whole number");
    // "scene", "location" and "playbook" are for the tools that read descriptions; nothing is built of them.
    LoadScope scope;
    std::vector<std::unique_ptr<GameObject>> roots;
    if (scene.contains("objects")) {
        const json& objects = ArrayAt(scene, "objects", "");
        // The slots exist before the loop, so each root lands at the index it has in the
        // description.
        roots.resize(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i)
            BuildObject(objects[i], nullptr, &roots[i], "New Game Object", Index("", "objects", i));
    }
    // Runs once, after the last root: a reference in objects[0] can name something under
    // objects[5].
    ResolveReferences(scope.load());
    return roots;
}

}  // namespace kvl
