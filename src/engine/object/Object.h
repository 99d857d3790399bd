#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kvl {

// Shared between an object and every weak reference to it; cleared when the object is destroyed.
struct ObjectLiveness {
    bool alive = true;
};

// Base of everything that lives in a scene: scene objects and their components.
class Object {
public:
    Object();
    // A copy is a new object: it gets its own identity and liveness, and keeps only the name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Name of the object.
    const std::string& name() const;
    /// Renames the object.
    virtual void set_name(std::string name);
    /// Identifier unique within the process.
    std::int64_t GetInstanceID() const { return instanceId_; }
    /// Whether the object still exists (not yet destroyed).
    bool alive() const { return liveness_->alive; }
    /// Liveness token that weak references watch.
    const std::shared_ptr<ObjectLiveness>& liveness() const { return liveness_; }

protected:
    std::string name_;
    // Called by the engine once the object is gone for good, before its memory is freed.
    void MarkDead() { liveness_->alive = false; }
    friend class Engine;
    friend class GameObject;

private:
    std::int64_t instanceId_;
    std::shared_ptr<ObjectLiveness> liveness_;
};

}  // namespace kvl
