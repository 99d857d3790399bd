/*
 * Gives each object, copies included, the next instance id and a liveness token of its own, which
 * the destructor clears for whoever still holds it.
 */
#include "engine/object/Object.h"

namespace kvl {

namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), liveness_(std::make_shared<ObjectLiveness>()) {}

Object::Object(const Object& other)
    : name_(other.name_), instanceId_(nextInstanceId++), liveness_(std::make_shared<ObjectLiveness>()) {}

Object::~Object() { liveness_->alive = false; }

const std::string& Object::name() const { return name_; }

void Object::set_name(std::string name) { name_ = std::move(name); }

}  // namespace kvl
