/*
 * Converts humanoid bones to and from their names through a single table indexed by enum value, so
 * both directions agree as long as the table and the enum keep the same order.
 */
#include "engine/animation/HumanBodyBones.h"

#include <array>

namespace kvl {

namespace {

// The order must match the enum: "Hips" is 0, "RightHand" 18 and "UpperChest" 54. LastBone sets
// the size, so a surplus name fails to compile, but a forgotten one leaves an empty entry at the
// end.
constexpr std::array<std::string_view, static_cast<std::size_t>(HumanBodyBones::LastBone)> kNames = {
    "Hips",
    "LeftUpperLeg",
    "RightUpperLeg",
    "LeftLowerLeg",
    "RightLowerLeg",
    "LeftFoot",
    "RightFoot",
    "Spine",
    "Chest",
    "Neck",
    "Head",
    "LeftShoulder",
    "RightShoulder",
    "LeftUpperArm",
    "RightUpperArm",
    "LeftLowerArm",
    "RightLowerArm",
    "LeftHand",
    "RightHand",
    "LeftToes",
    "RightToes",
    "LeftEye",
    "RightEye",
    "Jaw",
    "LeftThumbProximal",
    "LeftThumbIntermediate",
    "LeftThumbDistal",
    "LeftIndexProximal",
    "LeftIndexIntermediate",
    "LeftIndexDistal",
    "LeftMiddleProximal",
    "LeftMiddleIntermediate",
    "LeftMiddleDistal",
    "LeftRingProximal",
    "LeftRingIntermediate",
    "LeftRingDistal",
    "LeftLittleProximal",
    "LeftLittleIntermediate",
    "LeftLittleDistal",
    "RightThumbProximal",
    "RightThumbIntermediate",
    "RightThumbDistal",
    "RightIndexProximal",
    "RightIndexIntermediate",
    "RightIndexDistal",
    "RightMiddleProximal",
    "RightMiddleIntermediate",
    "RightMiddleDistal",
    "RightRingProximal",
    "RightRingIntermediate",
    "RightRingDistal",
    "RightLittleProximal",
    "RightLittleIntermediate",
    "RightLittleDistal",
    "UpperChest",
};

}  // namespace

// LastBone and values outside the enum give an empty view; a negative value becomes a huge
// unsigned index and fails the same test.
std::string_view HumanBodyBonesNames::Name(HumanBodyBones bone) {
    auto index = static_cast<std::size_t>(bone);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

// The match is exact and case-sensitive.
std::optional<HumanBodyBones> HumanBodyBonesNames::Parse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<HumanBodyBones>(i);
    return std::nullopt;
}

}  // namespace kvl
