/*
 * Lays tire marks into a ring of reused segments and emits tire particles. The index AddMark
 * returns is passed back as `lastIndex` for the next mark, which links a trail together.
 */
#include "vehicles/physics/TireMarks.h"

#include <algorithm>
#include <cmath>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleSystem.h"

namespace kvl::Torvan {

KVL2_REGISTER_COMPONENT(TireMarksRenderer);
KVL2_REGISTER_COMPONENT(TireParticleEmitter);

int TireMarksRenderer::AddMark(Vector3 position, Vector3 normal, float intensity, int lastIndex) {
    // At least one slot, so the modulo that advances `next_` cannot divide by zero.
    const int capacity = std::max(1, maxMarks);
    if (lastIndex >= 0 && lastIndex < static_cast<int>(marks_.size()) &&
        (marks_[static_cast<std::size_t>(lastIndex)].position - position).magnitude() < minDistance)
        return lastIndex;
    Mark mark{position, normal, std::clamp(intensity, 0.0f, 1.0f), lastIndex};
    const int index = next_;
    if (index < static_cast<int>(marks_.size()))
        marks_[static_cast<std::size_t>(index)] = mark;
    else
        marks_.push_back(mark);
    // A trail whose start was reused begins anew at the reused slot.
    for (Mark& other : marks_)
        if (other.previous == index && &other != &marks_[static_cast<std::size_t>(index)]) other.previous = -1;
    next_ = (next_ + 1) % capacity;
    ++laid_;
    return index;
}

int TireParticleEmitter::Emit(Vector3 position, Vector3, float intensity) {
    // Even zero intensity emits one particle. With 3 per emission, an intensity of 0.5 gives 1.5,
    // rounded to 2.
    const int count =
        std::max(1, static_cast<int>(std::lround(particlesPerEmission * std::clamp(intensity, 0.0f, 1.0f))));
    lastPosition_ = position;
    emitted_ += count;
    if (auto* particles = GetComponent<ParticleSystem>()) particles->Emit(count);
    return count;
}

}  // namespace kvl::Torvan
