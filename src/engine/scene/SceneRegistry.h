#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvl {

class Scene;

// The scenes that can be loaded by name: builders registered in C++ next to the code that owns them, and
// descriptions assets/Scenes/<Name>.json ({"format", "buildIndex": n, "objects": [objects]}; see
// ObjectDescription). A name has a builder or a description, never both: with both, finding it is an error
// naming them. A negative build index (or none) keeps a scene out of the build order: it loads by name but
// is never the first scene.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    // What is known of one loadable scene.
    struct Entry {
        std::string name;
        int buildIndex = -1;
        Builder builder;
    };

    /// Registers a builder under a scene name; a later registration of the name replaces it.
    static void Register(std::string name, int buildIndex, Builder builder);
    /// Whether a scene of that name can be loaded (a description refused unread, nested too deep, is none).
    static bool Contains(std::string_view name);
    /// The scene of that name, or empty (with a logged error when a builder and a description share it, or
    /// when its description is refused unread).
    static std::optional<Entry> Find(std::string_view name);
    /// Every loadable scene name: the build order (by build index, then name), then the rest by name.
    static std::vector<std::string> Names();
    /// The name of the scene with the lowest build index, or empty when no scene is in the build order.
    static std::optional<std::string> FirstScene();
};

// Registers a scene builder from a static initialiser (see KVL2_SCENE).
struct SceneRegistration {
    SceneRegistration(std::string name, int buildIndex, SceneRegistry::Builder builder);
};

}  // namespace kvl

#define KVL2_SCENE_CONCAT_INNER(a, b) a##b
#define KVL2_SCENE_CONCAT(a, b) KVL2_SCENE_CONCAT_INNER(a, b)
/// Registers a scene builder under a name and build index (use at namespace scope in a source file); the
/// builder may contain commas.
#define KVL2_SCENE(name, buildIndex, ...)                                                          \
    static const ::kvl::SceneRegistration KVL2_SCENE_CONCAT(kvl2SceneRegistration_, __COUNTER__) { \
        name, buildIndex, __VA_ARGS__                                                              \
    }
