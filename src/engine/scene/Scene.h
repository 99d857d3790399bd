#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kvl {

class GameObject;

// A loaded scene: a name and the root objects it owns, in order.
class Scene {
public:
    explicit Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene's registered name.
    const std::string& name() const { return name_; }
    /// Identifier unique among the scenes of this run.
    int handle() const { return handle_; }
    /// Whether the scene has been built and its objects run their life cycle.
    bool isLoaded() const { return live_; }
    /// The root objects in order.
    std::span<const std::unique_ptr<GameObject>> roots() const {
        return {roots_.data() + gone_, roots_.size() - gone_};
    }
    /// The root objects in order, as plain pointers.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// Number of root objects.
    int rootCount() const { return static_cast<int>(roots_.size() - gone_); }

    /// Makes the scene live: every active object runs Awake and OnEnable, in hierarchy order.
    void GoLive();
    /// Destroys every root object at once (the scene is being unloaded).
    void DestroyAllObjects();

    /// The scenes whose objects lookups over "all objects" see: the loaded scenes, then the scene of
    /// objects kept across loads.
    static std::vector<Scene*> SearchableScenes();

private:
    friend class GameObject;
    // Takes a root out of the list; null when it is not one of this scene's roots.
    std::unique_ptr<GameObject> TakeRoot(const GameObject& root);
    // The list of roots with nothing gone before them, for the operations that index it.
    std::vector<std::unique_ptr<GameObject>>& CompactRoots();

    std::string name_;
    int handle_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    // Roots leave mostly from the front (a teardown destroys them in order): the first root leaves by
    // emptying its slot, and the emptied slots before the first root, gone_ of them, are dropped together.
    std::size_t gone_ = 0;
};

}  // namespace kvl
