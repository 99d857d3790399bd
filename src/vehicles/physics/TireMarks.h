#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl::Torvan {

// A surface's tire marks in the scene: a ring of mark segments that the vehicles' tire effects lay down, each
// joined to the one before it on the same wheel. The oldest mark gives way once the ring is full.
class TireMarksRenderer : public Behaviour {
public:
    /// One laid segment end.
    struct Mark {
        Vector3 position;
        Vector3 normal;
        float intensity = 0;
        int previous = -1;  // the mark it continues, or -1 where a trail starts
    };

    /// Marks kept before the oldest is reused.
    int maxMarks = 512;
    /// Marks closer than this to the last one of their trail are not laid, m.
    float minDistance = 0.1f;

    /// Lays a mark continuing `lastIndex` (-1 starts a trail); the index to continue from next. A mark too close
    /// to the last one lays nothing and returns `lastIndex`.
    int AddMark(Vector3 position, Vector3 normal, float intensity, int lastIndex);
    /// The laid marks, oldest reused first.
    const std::vector<Mark>& marks() const { return marks_; }
    /// How many marks were ever laid.
    int laidCount() const { return laid_; }

private:
    std::vector<Mark> marks_;
    int next_ = 0;
    int laid_ = 0;
};

// A surface's tire smoke or dust in the scene: the vehicles' tire effects emit through it, into the particle
// system on its object when there is one.
class TireParticleEmitter : public Behaviour {
public:
    /// Particles per emission at full intensity.
    int particlesPerEmission = 3;

    /// Emits at the point with the intensity (0 to 1); the particles emitted.
    int Emit(Vector3 position, Vector3 velocity, float intensity);
    /// How many particles were ever emitted.
    int emittedCount() const { return emitted_; }
    /// Where the last emission was.
    Vector3 lastPosition() const { return lastPosition_; }

private:
    int emitted_ = 0;
    Vector3 lastPosition_;
};

}  // namespace kvl::Torvan
