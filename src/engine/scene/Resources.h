#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Asset.h"

namespace kvl {

class GameObject;

// Object templates by path. A template comes from a builder registered in C++ or from a description file
// assets/Resources/<path>.json (see ObjectDescription), never both: a path with both fails to load, naming
// them. A description with a "kind" other than "Template" is a typed asset, never a template. It is built once, on
// first load, into an object outside every scene, so it never runs life-cycle hooks. Instantiate makes live copies of
// it. Text assets are files assets/<path>.txt, read afresh on every load (their owners keep what they parse). Typed
// assets (clips, sprites, materials; see AssetKinds) load on first use from a C++ builder (KVL2_ASSET), a description
// or a catalogue, and stay cached and shared.
//
// Paths may come from save files: "\" reads as "/", and a path with "..", a leading "/" or an empty segment
// is refused. A path is only ever a key into the index of shipped files, never joined onto a folder.
class Resources {
public:
    using Builder = std::function<void(GameObject& root)>;
    using AssetBuilder = std::function<std::shared_ptr<Asset>()>;

    /// The asset of type T at a path; null when there is none (silently: the caller knows what it was for),
    /// and null with one logged error when the path is refused or holds another kind.
    template <typename T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadAsset(path, typeid(T)));
    }
    /// Whether an asset of type T can be loaded from the path (nothing is loaded or logged).
    template <typename T>
    static bool Exists(std::string_view path) {
        return AssetExists(path, typeid(T));
    }
    /// The asset of a registered class at a path (see Load<T>).
    static std::shared_ptr<const Asset> LoadAsset(std::string_view path, std::type_index type);
    /// Whether an asset of a registered class can be loaded from the path.
    static bool AssetExists(std::string_view path, std::type_index type);
    /// Registers a C++ builder of an asset of a registered class under a path.
    static void RegisterAsset(std::string path, std::type_index type, AssetBuilder builder);
    /// Drops the cached assets that nothing but the cache holds.
    static void UnloadUnusedAssets();

    /// The template at a path, built on first use; null (and a logged error) when unknown or malformed.
    static GameObject* Load(std::string_view path);
    /// Load without logging: the template, or null with the reason in error (left empty when an unreadable
    /// file was logged already).
    static GameObject* LoadTemplate(std::string_view path, std::string& error);
    /// Whether a template is known at the path (without building it).
    static bool Exists(std::string_view path);
    /// The text of the text asset at a path, without a leading UTF-8 byte-order mark; empty when unknown.
    static std::optional<std::string> LoadText(std::string_view path);
    /// Registers a builder under a path; a later registration of the path replaces it.
    static void RegisterTemplate(std::string path, Builder builder);
    /// Drops every built template and cached asset, so the next load builds it afresh.
    static void UnloadAll();
    /// Reads descriptions from another assets folder (empty restores the default) and drops the templates.
    static void SetAssetsRoot(std::filesystem::path root);

    /// A folder of template paths and the template that stands in for whatever the folder lacks.
    struct PrefixFallback {
        std::string prefix;   // "Characters/": every path starting so
        std::string standIn;  // the template path copied in place of a missing one
    };
    /// Serves each missing template under a prefix of the table (the longest that matches) as a copy of its
    /// stand-in named as the path asked for, with one logged warning per path; Exists then holds for those paths.
    /// The table is empty (a missing path yields null) by default and again after every engine, so only a run
    /// that asks for stand-ins gets them.
    static void SetPrefixFallbacks(std::vector<PrefixFallback> table);
};

// Registers a template builder from a static initialiser (see KVL2_TEMPLATE).
struct TemplateRegistration {
    TemplateRegistration(std::string path, Resources::Builder builder);
};

// Registers an asset builder from a static initialiser (see KVL2_ASSET).
struct AssetRegistration {
    AssetRegistration(std::string path, std::type_index type, Resources::AssetBuilder builder);
};

}  // namespace kvl

#define KVL2_TEMPLATE_CONCAT_INNER(a, b) a##b
#define KVL2_TEMPLATE_CONCAT(a, b) KVL2_TEMPLATE_CONCAT_INNER(a, b)
/// Registers a template builder under a path (use at namespace scope in a source file); the builder may
/// contain commas.
#define KVL2_TEMPLATE(path, ...)                                                                            \
    static const ::kvl::TemplateRegistration KVL2_TEMPLATE_CONCAT(kvl2TemplateRegistration_, __COUNTER__) { \
        path, __VA_ARGS__                                                                                   \
    }

/// Registers a C++ builder of an asset under a path (use at namespace scope in a source file): the builder
/// returns a std::shared_ptr<Type>.
#define KVL2_ASSET(path, Type, ...)                                                                   \
    static const ::kvl::AssetRegistration KVL2_TEMPLATE_CONCAT(kvl2AssetRegistration_, __COUNTER__) { \
        path, typeid(Type), [] { return std::shared_ptr<::kvl::Asset>((__VA_ARGS__)()); }             \
    }
