#pragma once

#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace kvl {

class CloneContext;

// Weak reference to a scene object or component: reads as null once its target is destroyed.
// Copying a reference while a hierarchy is being cloned records it, so that references into the
// original hierarchy can be pointed at the clone afterwards.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }
    Ref(const Ref& other) : target_(other.target_), liveness_(other.liveness_) { NoteCopy(); }
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        liveness_ = other.liveness_;
        NoteCopy();
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    /// The target, or null when it was never set or has been destroyed.
    T* get() const { return (target_ && liveness_ && liveness_->alive) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    /// Points the reference at a new target (null clears it).
    void Reset(T* target = nullptr) {
        target_ = target;
        liveness_ = target ? static_cast<const Object*>(target)->liveness() : nullptr;
    }

    // One overload per kind of operand, each an exact match, so that neither the implicit conversion to
    // T* nor C++20's reversed comparisons can make a comparison ambiguous.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, T* b) requires(!std::is_const_v<T>) { return a.get() == b; }

private:
    void NoteCopy();
    T* target_ = nullptr;
    std::shared_ptr<ObjectLiveness> liveness_;
};

}  // namespace kvl

#include "engine/object/CloneContext.h"

namespace kvl {

template <typename T>
void Ref<T>::NoteCopy() {
    if (CloneContext* context = CloneContext::Current(); context && get()) {
        context->Note([this](const CloneContext& ctx) {
            if (Object* mapped = ctx.Map(static_cast<Object*>(target_))) Reset(dynamic_cast<T*>(mapped));
        });
    }
}

}  // namespace kvl
