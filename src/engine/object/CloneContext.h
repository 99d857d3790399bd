#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

namespace kvl {

class Object;

// Active while a hierarchy is cloned: maps originals to their copies and collects the references
// copied along the way, so that references inside the original hierarchy end up inside the clone.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    /// The clone in progress, or null.
    static CloneContext* Current();
    /// Records that original was copied as copy.
    void Add(Object* original, Object* copy) { map_[original] = copy; }
    /// The copy of original, or null when original is outside the cloned hierarchy.
    Object* Map(Object* original) const;
    /// Queues a fix-up to run once every object has been copied.
    void Note(std::function<void(const CloneContext&)> fixup) { fixups_.push_back(std::move(fixup)); }
    /// Runs the queued fix-ups; called when copying is complete.
    void Finish();

private:
    std::unordered_map<Object*, Object*> map_;
    std::vector<std::function<void(const CloneContext&)>> fixups_;
    CloneContext* previous_;
};

}  // namespace kvl
