#include "engine/scene/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/scene/AssetIndex.h"
#include "engine/scene/AssetKinds.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/ResourceStandIns.h"

namespace kvl {

namespace {

constexpr std::string_view kSection = "Resources";

// One member of a catalogue, kept as written until it is first loaded.
struct CatalogueEntry {
    std::string file;
    std::string kind;
    nlohmann::json node;
    std::string duplicateFile;  // another catalogue defining the same path, which makes the path unusable
};

struct AssetBuilderEntry {
    std::type_index type;
    Resources::AssetBuilder builder;
};

struct ResourceState {
    // Registrations come from static initialisers in any order, so the maps are built on first use.
    std::map<std::string, Resources::Builder, std::less<>> builders;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> built;
    std::map<std::string, AssetBuilderEntry, std::less<>> assetBuilders;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
    std::optional<std::map<std::string, CatalogueEntry, std::less<>>> catalogues;
    std::vector<Resources::PrefixFallback> fallbacks;
    std::set<std::string, std::less<>> fallbacksLogged;  // kept through UnloadAll: one warning per path and table
};

ResourceState& state() {
    static ResourceState s;
    return s;
}

std::string LastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::unique_ptr<GameObject> BuildFromBuilder(std::string_view path, const Resources::Builder& builder,
                                             std::string& error) {
    std::unique_ptr<GameObject> root = GameObject::CreateDetached(LastSegment(path));
    try {
        builder(*root);
    } catch (const std::exception& e) {
        error = "The builder of template '" + std::string(path) + "' failed: " + e.what();
        return nullptr;
    } catch (...) {
        error = "The builder of template '" + std::string(path) + "' failed";
        return nullptr;
    }
    return root;
}

std::string KindOfDescription(const nlohmann::json& node) {
    auto kind = node.find("kind");
    return kind != node.end() && kind->is_string() ? kind->get<std::string>() : std::string("Template");
}

std::unique_ptr<GameObject> BuildFromFile(std::string_view path, const std::filesystem::path& file,
                                          std::string& error) {
    std::optional<nlohmann::json> node = ObjectDescription::ReadFile(file);
    // ReadFile has logged why; the error stays empty so that the fault is logged once.
    if (!node) return nullptr;
    if (std::string kind = KindOfDescription(*node); kind != "Template") {
        error = "The resource '" + std::string(path) + "' is a " + kind + ", not a template";
        return nullptr;
    }
    try {
        // The template's root takes its name from the path, whatever the node calls it.
        std::unique_ptr<GameObject> root = ObjectDescription::Build(*node, LastSegment(path));
        root->set_name(LastSegment(path));
        return root;
    } catch (const std::exception& e) {
        error = "The description '" + file.generic_string() + "' of template '" + std::string(path) +
                "' is malformed at " + e.what();
    }
    return nullptr;
}

// The path as a key of the index: "\" read as "/"; empty (and one logged error) when refused.
std::optional<std::string> NormalisedPath(std::string_view path) {
    std::string key(path);
    std::replace(key.begin(), key.end(), '\\', '/');
    if (!AssetIndex::IsValidKey(key)) {
        Debug::LogError("'" + std::string(path) + "' is not a resource path");
        return std::nullopt;
    }
    return key;
}

// Every catalogue of the assets folder ("_" files), read once: the paths its tables define.
const std::map<std::string, CatalogueEntry, std::less<>>& Catalogues() {
    ResourceState& s = state();
    if (s.catalogues) return *s.catalogues;
    s.catalogues.emplace();
    for (const std::string& key : AssetIndex::Keys(kSection)) {
        std::size_t slash = key.rfind('/');
        std::string folder = slash == std::string::npos ? "" : key.substr(0, slash + 1);
        if (key.compare(folder.size(), 1, "_") != 0) continue;
        std::optional<nlohmann::json> node = ObjectDescription::ReadFile(*AssetIndex::Find(kSection, key));
        if (!node) continue;
        std::string tableKind = KindOfDescription(*node);
        auto table = AssetKinds::TableOf(tableKind);
        auto members = table ? node->find(table->first) : node->end();
        if (!table || members == node->end() || !members->is_object()) {
            Debug::LogError("The catalogue '" + key + "' is not a known kind of table ('" + tableKind + "')");
            continue;
        }
        for (auto& [member, value] : members->items()) {
            std::string path = folder + member;
            std::replace(path.begin(), path.end(), '\\', '/');
            if (!AssetIndex::IsValidKey(path)) {
                Debug::LogError("The catalogue '" + key + "' names '" + member + "', which is not a resource path");
                continue;
            }
            auto [at, added] = s.catalogues->try_emplace(path, CatalogueEntry{key, table->second, value, ""});
            if (!added && at->second.duplicateFile.empty()) at->second.duplicateFile = key;
        }
    }
    return *s.catalogues;
}

std::shared_ptr<Asset> Parse(const std::string& kind, const nlohmann::json& node, const std::string& path) {
    const AssetKinds::Parser* parser = AssetKinds::ParserOf(kind);
    if (!parser) {
        Debug::LogError("The asset '" + path + "' is of an unknown kind ('" + kind + "')");
        return nullptr;
    }
    try {
        std::shared_ptr<Asset> asset = (*parser)(node);
        if (asset) asset->path = path;
        return asset;
    } catch (const std::exception& e) {
        Debug::LogError("The description of the asset '" + path + "' is malformed: " + e.what());
    }
    return nullptr;
}

// Whether a builder, a description or an exact stand-in defines the template path (the prefix fallbacks aside).
bool HasOwnSource(const std::string& path) {
    return state().builders.contains(path) || AssetIndex::Find(kSection, path).has_value() ||
           ResourceStandIns::Find(path) != nullptr;
}

// The stand-in path for a missing template path: the longest matching prefix wins, and a stand-in never stands
// in for itself (a missing stand-in stays missing instead of recursing).
const Resources::PrefixFallback* FallbackFor(std::string_view path) {
    const Resources::PrefixFallback* best = nullptr;
    for (const Resources::PrefixFallback& fallback : state().fallbacks) {
        if (!path.starts_with(fallback.prefix) || path == fallback.standIn) continue;
        if (!best || fallback.prefix.size() > best->prefix.size()) best = &fallback;
    }
    return best;
}

bool IsOfType(const Asset& asset, std::type_index type) { return std::type_index(typeid(asset)) == type; }

// Where a typed path is defined: a builder, a description file or a catalogue member, in that order.
struct Source {
    std::string kind;  // the kind found there
    const AssetBuilderEntry* builder = nullptr;
    std::optional<std::filesystem::path> file;
    const CatalogueEntry* entry = nullptr;
    std::string duplicate;  // a second definition: "a' and 'b"
};

std::optional<Source> FindSource(const std::string& path) {
    ResourceState& s = state();
    Source source;
    const auto& catalogues = Catalogues();
    auto entry = catalogues.find(path);
    source.file = AssetIndex::Find(kSection, path);
    if (auto b = s.assetBuilders.find(path); b != s.assetBuilders.end()) {
        source.builder = &b->second;
        source.kind = AssetKinds::KindOf(b->second.type).value_or("");
        // A builder and a description of one path: neither may silently win.
        if (source.file)
            source.duplicate = "the C++ builder' and '" + source.file->generic_string();
        else if (entry != catalogues.end())
            source.duplicate = "the C++ builder' and '" + entry->second.file;
        return source;
    }
    if (entry != catalogues.end()) {
        source.entry = &entry->second;
        source.kind = entry->second.kind;
        if (!entry->second.duplicateFile.empty())
            source.duplicate = entry->second.file + "' and '" + entry->second.duplicateFile;
        else if (source.file)
            source.duplicate = entry->second.file + "' and '" + path;
        return source;
    }
    if (!source.file) return std::nullopt;
    return source;
}

}  // namespace

std::shared_ptr<const Asset> Resources::LoadAsset(std::string_view rawPath, std::type_index type) {
    std::optional<std::string> wanted = AssetKinds::KindOf(type);
    if (!wanted) {
        Debug::LogError("Can't load '" + std::string(rawPath) + "': the requested class is no kind of asset");
        return nullptr;
    }
    std::optional<std::string> path = NormalisedPath(rawPath);
    if (!path) return nullptr;
    ResourceState& s = state();
    if (auto cached = s.assets.find(*path); cached != s.assets.end()) {
        if (IsOfType(*cached->second, type)) return cached->second;
        Debug::LogError("The asset '" + *path + "' is not a " + *wanted);
        return nullptr;
    }
    std::optional<Source> source = FindSource(*path);
    if (!source) return nullptr;
    if (!source->duplicate.empty()) {
        Debug::LogError("The asset '" + *path + "' is defined twice, in '" + source->duplicate + "'");
        return nullptr;
    }
    std::optional<nlohmann::json> description;
    if (source->file && !source->entry) {
        description = ObjectDescription::ReadFile(*source->file);
        if (!description) return nullptr;
        source->kind = KindOfDescription(*description);
    }
    if (source->kind != *wanted) {
        Debug::LogError("The resource '" + *path + "' is a " + source->kind + ", not a " + *wanted);
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    if (source->builder) {
        AssetBuilder build = source->builder->builder;
        Engine::Guard(nullptr, [&] { asset = build(); });
        if (asset) asset->path = *path;
    } else {
        asset = Parse(*wanted, source->entry ? source->entry->node : *description, *path);
    }
    if (!asset) return nullptr;
    if (!IsOfType(*asset, type)) {
        Debug::LogError("The asset '" + *path + "' was built as another class than its kind's");
        return nullptr;
    }
    s.assets[*path] = asset;
    return asset;
}

bool Resources::AssetExists(std::string_view rawPath, std::type_index type) {
    std::optional<std::string> wanted = AssetKinds::KindOf(type);
    std::string path(rawPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!wanted || !AssetIndex::IsValidKey(path)) return false;
    if (auto cached = state().assets.find(path); cached != state().assets.end()) return IsOfType(*cached->second, type);
    std::optional<Source> source = FindSource(path);
    if (!source || !source->duplicate.empty()) return false;
    if (source->file && !source->entry) {
        std::optional<nlohmann::json> description = ObjectDescription::ReadFile(*source->file);
        return description && KindOfDescription(*description) == *wanted;
    }
    return source->kind == *wanted;
}

void Resources::RegisterAsset(std::string path, std::type_index type, AssetBuilder builder) {
    if (!AssetIndex::IsValidKey(path) || !builder || !AssetKinds::KindOf(type)) {
        Debug::LogError("Can't register an asset at '" + path + "'");
        return;
    }
    ResourceState& s = state();
    s.assets.erase(path);
    s.assetBuilders.insert_or_assign(std::move(path), AssetBuilderEntry{type, std::move(builder)});
}

void Resources::UnloadUnusedAssets() {
    std::erase_if(state().assets, [](const auto& entry) { return entry.second.use_count() == 1; });
}

GameObject* Resources::Load(std::string_view rawPath) {
    std::string error;
    GameObject* loaded = LoadTemplate(rawPath, error);
    if (!loaded && !error.empty()) Debug::LogError(error);
    return loaded;
}

GameObject* Resources::LoadTemplate(std::string_view rawPath, std::string& error) {
    std::string path(rawPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!AssetIndex::IsValidKey(path)) {
        error = "'" + std::string(rawPath) + "' is not a resource path";
        return nullptr;
    }
    ResourceState& s = state();
    if (auto cached = s.built.find(path); cached != s.built.end()) return cached->second.get();

    auto builder = s.builders.find(path);
    std::optional<std::filesystem::path> file = AssetIndex::Find(kSection, path);
    std::unique_ptr<GameObject> root;
    if (builder != s.builders.end() && file) {
        error =
            "The template '" + path + "' has both a C++ builder and the description '" + file->generic_string() + "'";
        return nullptr;
    } else if (builder != s.builders.end()) {
        // A copy: the builder may register templates itself.
        Builder build = builder->second;
        root = BuildFromBuilder(path, build, error);
    } else if (file) {
        root = BuildFromFile(path, *file, error);
    } else if (const ResourceStandIns::Builder* standIn = ResourceStandIns::Find(path)) {
        Builder build = *standIn;
        root = BuildFromBuilder(path, build, error);
    } else if (const PrefixFallback* fallback = FallbackFor(path)) {
        // A stand-in is itself never served by another stand-in, so two tables naming each other cannot loop.
        if (!HasOwnSource(fallback->standIn)) {
            error = "No resource at '" + path + "', nor at its stand-in '" + fallback->standIn + "'";
            return nullptr;
        }
        const GameObject* standIn = LoadTemplate(fallback->standIn, error);
        if (!standIn) {
            if (!error.empty()) error = "No resource at '" + path + "', and its stand-in failed: " + error;
            return nullptr;
        }
        if (s.fallbacksLogged.insert(path).second)
            Debug::LogWarning("No resource at '" + path + "': serving the stand-in '" + fallback->standIn + "'");
        root = standIn->CloneDetached();
        root->set_name(LastSegment(path));
    } else {
        error = "No resource at '" + path + "'";
        return nullptr;
    }
    if (!root) return nullptr;
    GameObject* result = root.get();
    s.built[path] = std::move(root);
    return result;
}

bool Resources::Exists(std::string_view rawPath) {
    std::string path(rawPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!AssetIndex::IsValidKey(path)) return false;
    if (HasOwnSource(path)) return true;
    const PrefixFallback* fallback = FallbackFor(path);
    return fallback && HasOwnSource(fallback->standIn);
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
    state().assets.clear();
    state().catalogues.reset();
}

void Resources::SetAssetsRoot(std::filesystem::path root) {
    AssetIndex::SetRoot(std::move(root));
    UnloadAll();
}

void Resources::SetPrefixFallbacks(std::vector<PrefixFallback> table) {
    // Templates already served by a stand-in (or found missing) under the old table must not outlive it.
    std::erase_if(state().built, [](const auto& entry) { return !HasOwnSource(entry.first); });
    state().fallbacks = std::move(table);
    state().fallbacksLogged.clear();
}

KVL2_RESET_WITH_ENGINE([] { Resources::SetPrefixFallbacks({}); })

TemplateRegistration::TemplateRegistration(std::string path, Resources::Builder builder) {
    Resources::RegisterTemplate(std::move(path), std::move(builder));
}

AssetRegistration::AssetRegistration(std::string path, std::type_index type, Resources::AssetBuilder builder) {
    // Kinds register from static initialisers too, maybe later than this one: check the kind on load.
    state().assetBuilders.insert_or_assign(std::move(path), AssetBuilderEntry{type, std::move(builder)});
}

}  // namespace kvl
