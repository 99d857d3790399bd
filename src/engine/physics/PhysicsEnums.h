#pragma once

namespace kvl {

/// Whether a query reports trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// How AddForce and its kin change a body's velocity within one step.
enum class ForceMode {
    Force,          // f·dt/m
    Acceleration,   // f·dt
    Impulse,        // f/m
    VelocityChange  // f
};

/// Axes of motion a body keeps still (bit flags).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// How a body is tested against fast motion through other colliders.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

/// How a body's drawn pose follows its physics pose (kept for the game; nothing is drawn).
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

/// Which sides of a character motor touched something in its last move (bit flags).
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// How the frictions or bouncinesses of two touching materials combine.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

/// The axis a capsule's height runs along in its object's space.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

}  // namespace kvl
