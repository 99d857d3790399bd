#include "engine/scene/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/AssetIndex.h"
#include "engine/scene/ObjectDescription.h"

namespace kvl {

namespace {

constexpr std::string_view kSection = "Resources";

struct ResourceState {
    // Registrations come from static initialisers in any order, so the maps are built on first use.
    std::map<std::string, Resources::Builder, std::less<>> builders;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> built;
};

ResourceState& state() {
    static ResourceState s;
    return s;
}

std::string LastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::unique_ptr<GameObject> BuildFromBuilder(std::string_view path, const Resources::Builder& builder) {
    std::unique_ptr<GameObject> root = GameObject::CreateDetached(LastSegment(path));
    try {
        builder(*root);
    } catch (const std::exception& e) {
        Debug::LogError("The builder of template '" + std::string(path) + "' failed: " + e.what());
        return nullptr;
    } catch (...) {
        Debug::LogError("The builder of template '" + std::string(path) + "' failed");
        return nullptr;
    }
    return root;
}

std::unique_ptr<GameObject> BuildFromFile(std::string_view path, const std::filesystem::path& file) {
    std::optional<nlohmann::json> node = ObjectDescription::ReadFile(file);
    if (!node) return nullptr;
    // The template's root takes its name from the path, whatever the node calls it.
    std::unique_ptr<GameObject> root = GameObject::CreateDetached(LastSegment(path));
    try {
        ObjectDescription::Apply(*node, *root, false);
    } catch (const std::exception& e) {
        Debug::LogError("The description of template '" + std::string(path) + "' is malformed: " + e.what());
        return nullptr;
    }
    return root;
}

}  // namespace

GameObject* Resources::Load(std::string_view path) {
    if (!AssetIndex::IsValidKey(path)) {
        Debug::LogError("'" + std::string(path) + "' is not a resource path");
        return nullptr;
    }
    ResourceState& s = state();
    if (auto cached = s.built.find(path); cached != s.built.end()) return cached->second.get();

    std::unique_ptr<GameObject> root;
    if (auto builder = s.builders.find(path); builder != s.builders.end()) {
        // A copy: the builder may register templates itself.
        Builder build = builder->second;
        root = BuildFromBuilder(path, build);
    } else if (std::optional<std::filesystem::path> file = AssetIndex::Find(kSection, path)) {
        root = BuildFromFile(path, *file);
    } else {
        Debug::LogError("No resource at '" + std::string(path) + "'");
        return nullptr;
    }
    if (!root) return nullptr;
    GameObject* result = root.get();
    s.built[std::string(path)] = std::move(root);
    return result;
}

bool Resources::Exists(std::string_view path) {
    if (!AssetIndex::IsValidKey(path)) return false;
    return state().builders.contains(path) || AssetIndex::Find(kSection, path).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // Unknown paths are not logged here: the caller knows what the text was for and says so.
    std::optional<std::filesystem::path> file = AssetIndex::Find(AssetIndex::TextSection, path);
    if (!file) return std::nullopt;
    // Binary, so that the text keeps its line breaks byte for byte, carriage returns included.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Debug::LogError("Can't read the text asset '" + std::string(path) + "'");
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Editors on some platforms start UTF-8 files with a byte-order mark; it is no part of the text.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

void Resources::RegisterTemplate(std::string path, Builder builder) {
    if (!AssetIndex::IsValidKey(path) || !builder) {
        Debug::LogError("Can't register a template at '" + path + "'");
        return;
    }
    ResourceState& s = state();
    if (auto cached = s.built.find(path); cached != s.built.end()) s.built.erase(cached);
    s.builders[std::move(path)] = std::move(builder);
}

void Resources::UnloadAll() {
    // Moved out first: destroying a template may run destructors that load templates.
    auto built = std::move(state().built);
    state().built.clear();
    built.clear();
}

void Resources::SetAssetsRoot(std::filesystem::path root) {
    AssetIndex::SetRoot(std::move(root));
    UnloadAll();
}

TemplateRegistration::TemplateRegistration(std::string path, Resources::Builder builder) {
    Resources::RegisterTemplate(std::move(path), std::move(builder));
}

}  // namespace kvl
