#include "engine/scene/SceneRegistry.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/AssetIndex.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/Scene.h"

namespace kvl {

namespace {

constexpr std::string_view kSection = "Scenes";

// Registrations come from static initialisers in any order, so the map is built on first use.
std::map<std::string, SceneRegistry::Entry, std::less<>>& registered() {
    static std::map<std::string, SceneRegistry::Entry, std::less<>> entries;
    return entries;
}

// Listing scenes must not log: a malformed file is reported when the scene is built.
int DescriptionBuildIndex(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (!parsed.is_object()) return -1;
    auto index = parsed.find("buildIndex");
    return index != parsed.end() && index->is_number_integer() ? index->get<int>() : -1;
}

void BuildDescribedScene(const std::string& name, const std::filesystem::path& file, Scene& scene) {
    std::optional<nlohmann::json> description = ObjectDescription::ReadFile(file);
    if (!description) return;
    // Every root is built and every reference set before any joins the scene, so a malformed file leaves
    // the scene empty.
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        roots = ObjectDescription::BuildScene(*description);
    } catch (const std::exception& e) {
        Debug::LogError("The description '" + file.generic_string() + "' of scene '" + name + "' is malformed at " +
                        e.what());
        return;
    }
    for (auto& root : roots) GameObject::AttachToScene(std::move(root), scene);
}

std::optional<SceneRegistry::Entry> DescribedEntry(std::string_view name) {
    std::optional<std::filesystem::path> file = AssetIndex::Find(kSection, name);
    if (!file) return std::nullopt;
    SceneRegistry::Entry entry{std::string(name), DescriptionBuildIndex(*file), {}};
    entry.builder = [name = entry.name, path = *file](Scene& scene) { BuildDescribedScene(name, path, scene); };
    return entry;
}

}  // namespace

void SceneRegistry::Register(std::string name, int buildIndex, Builder builder) {
    if (name.empty() || !builder) {
        Debug::LogError("Can't register a scene without a name and a builder");
        return;
    }
    registered()[name] = Entry{name, buildIndex, std::move(builder)};
}

bool SceneRegistry::Contains(std::string_view name) {
    return registered().contains(name) || AssetIndex::Find(kSection, name).has_value();
}

std::optional<SceneRegistry::Entry> SceneRegistry::Find(std::string_view name) {
    auto it = registered().find(name);
    if (it == registered().end()) return DescribedEntry(name);
    // A builder and a description of one name: neither may silently win.
    if (std::optional<std::filesystem::path> file = AssetIndex::Find(kSection, name)) {
        Debug::LogError("The scene '" + std::string(name) + "' has both a C++ builder and the description '" +
                        file->generic_string() + "'");
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::pair<int, std::string>> all;
    for (const auto& [name, entry] : registered()) all.emplace_back(entry.buildIndex, name);
    for (const std::string& key : AssetIndex::Keys(kSection))
        if (!registered().contains(key)) all.emplace_back(DescribedEntry(key)->buildIndex, key);
    // Scenes outside the build order go last.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        if ((a.first < 0) != (b.first < 0)) return a.first >= 0;
        if (a.first >= 0 && a.first != b.first) return a.first < b.first;
        return a.second < b.second;
    });
    std::vector<std::string> names;
    for (auto& [index, name] : all) names.push_back(std::move(name));
    return names;
}

std::optional<std::string> SceneRegistry::FirstScene() {
    std::vector<std::string> names = Names();
    std::optional<Entry> first = names.empty() ? std::nullopt : Find(names.front());
    if (!first || first->buildIndex < 0) return std::nullopt;
    return names.front();
}

SceneRegistration::SceneRegistration(std::string name, int buildIndex, SceneRegistry::Builder builder) {
    SceneRegistry::Register(std::move(name), buildIndex, std::move(builder));
}

}  // namespace kvl
