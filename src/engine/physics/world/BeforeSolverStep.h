#pragma once

namespace kvl {

// Something that pushes bodies in every physics step before the solver runs: a wheel's suspension, the lift
// of water. A component that is one joins its world while enabled (`PhysicsWorld::AddBeforeSolverStep`) and
// leaves when disabled; the world calls the steps in the order they joined.
class BeforeSolverStep {
public:
    /// Applies the forces of one physics step.
    virtual void PhysicsStep(float fixedDeltaTime) = 0;

protected:
    ~BeforeSolverStep() = default;
};

}  // namespace kvl
