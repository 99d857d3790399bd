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

// The build index a description gives (-1 without one); empty when the file is refused unread (it nests past
// the reader's bound, or can't be opened): such a scene is treated as missing. Listing scenes must not log: a
// malformed file is reported when the scene is built, a refused one when it is asked for.
std::optional<int> DescriptionBuildIndex(const std::filesystem::path& file) {
    std::optional<std::string> text = ObjectDescription::ReadText(file, /*quiet*/ true);
    if (!text) return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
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

std::optional<SceneRegistry::Entry> DescribedEntry(std::string_view name, bool logRefusal) {
    std::optional<std::filesystem::path> file = AssetIndex::Find(kSection, name);
    if (!file) return std::nullopt;
    std::optional<int> buildIndex = DescriptionBuildIndex(*file);
    if (!buildIndex) {
        if (logRefusal) ObjectDescription::ReadText(*file);  // logs why
        return std::nullopt;
    }
    SceneRegistry::Entry entry{std::string(name), *buildIndex, {}};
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
    if (registered().contains(name)) return true;
    std::optional<std::filesystem::path> file = AssetIndex::Find(kSection, name);
    return file && ObjectDescription::ReadText(*file, /*quiet*/ true).has_value();
}

std::optional<SceneRegistry::Entry> SceneRegistry::Find(std::string_view name) {
    auto it = registered().find(name);
    if (it == registered().end()) return DescribedEntry(name, /*logRefusal*/ true);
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
        if (!registered().contains(key))
            if (std::optional<Entry> entry = DescribedEntry(key, /*logRefusal*/ false))
                all.emplace_back(entry->buildIndex, key);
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
    // A description refused unread is in no build order, so a game would start from another scene without a word:
    // each is named here, with why.
    for (const std::string& key : AssetIndex::Keys(kSection))
        if (!registered().contains(key) && !DescribedEntry(key, /*logRefusal*/ false))
            DescribedEntry(key, /*logRefusal*/ true);
    std::vector<std::string> names = Names();
    std::optional<Entry> first = names.empty() ? std::nullopt : Find(names.front());
    if (!first || first->buildIndex < 0) return std::nullopt;
    return names.front();
}

SceneRegistration::SceneRegistration(std::string name, int buildIndex, SceneRegistry::Builder builder) {
    SceneRegistry::Register(std::move(name), buildIndex, std::move(builder));
}

}  // namespace kvl
