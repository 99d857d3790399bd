#pragma once

#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/renderers/Renderer.h"

namespace kvl {

class Renderer;

// Drives one float property of every material of its model's enabled renderers from a start value down to
// an end value at a fixed rate: the shared timeline of the flash and the dissolve.
class MaterialFactorEffect : public Behaviour {
public:
    void Start() override;
    void Update() override;
    /// The current factor.
    float currFactor() const { return currFactor_; }
    /// Whether the factor is still falling.
    bool isRunning() const { return isRunning_; }

protected:
    MaterialFactorEffect(std::string_view property, float from, float to, float rate)
        : property_(property), from_(from), to_(to), rate_(rate) {}
    void Run();

private:
    std::string_view property_;
    float from_, to_, rate_;
    std::vector<Ref<Renderer>> rends_;
    bool isRunning_ = false;
    float currFactor_ = 0;
};

}  // namespace kvl
