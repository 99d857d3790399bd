#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kvl {

class GameObject;

// Object templates by path. A template comes from a builder registered in C++ or from a description file
// assets/Resources/<path>.json; it is built once, on first load, into an object outside every scene, so it
// never runs life-cycle hooks. Instantiate makes live copies of it.
// Text assets are files assets/<path>.txt, read afresh on every load (their owners keep what they parse).
class Resources {
public:
    using Builder = std::function<void(GameObject& root)>;

    /// The template at a path, built on first use; null (and a logged error) when unknown or malformed.
    static GameObject* Load(std::string_view path);
    /// Whether a template is known at the path (without building it).
    static bool Exists(std::string_view path);
    /// The text of the text asset at a path, without a leading UTF-8 byte-order mark; empty when unknown.
    static std::optional<std::string> LoadText(std::string_view path);
    /// Registers a builder under a path; a later registration of the path replaces it.
    static void RegisterTemplate(std::string path, Builder builder);
    /// Drops every built template, so the next load builds it afresh.
    static void UnloadAll();
    /// Reads descriptions from another assets folder (empty restores the default) and drops the templates.
    static void SetAssetsRoot(std::filesystem::path root);
};

// Registers a template builder from a static initialiser (see KVL2_TEMPLATE).
struct TemplateRegistration {
    TemplateRegistration(std::string path, Resources::Builder builder);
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
