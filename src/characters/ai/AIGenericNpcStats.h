#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace kvl {

class CharBaseController;
class GameObject;
class RuntimeAnimatorController;
class Transform;

// The settings of an ambient worker, placed with the character by its spawner: which work animation it
// plays, under which animation controller, with which tool in hand, and the waypoints it works at. The
// waypoints' poses are recorded once at the start, since they may sit under the character and move with it.
class AIGenericNpcStats {
public:
    enum class BehaviorTypes : int { None = -1, Standard = 0 };
    enum class AnimatorBehaviorTypes : int {
        None = -1,
        FarmerGathering = 0,
        FarmerWorking = 1,
        VillagerWatering = 2,
        VillagerSawing = 3,
        VillagerHammerTable = 4,
        VillagerHammerWall = 5,
        VillagerChoppingGround = 6,
        VillagerChoppingStand = 7,
        KnightTraining = 8,
        GuardIdle = 9,
        VillagerChatting = 10,
        SitIdle = 11,
        StandIdle = 12,
        VillagerPickaxeStand = 13,
        OfficeSitting = 14,
        OfficeTalkingPhone = 15,
        PeopleScared = 16,
    };
    enum class WaypointsSequences : int { Random = 0, Sequence = 1 };

    BehaviorTypes BehaviorType = BehaviorTypes::Standard;
    AnimatorBehaviorTypes AnimatorBehaviorType = AnimatorBehaviorTypes::None;
    std::shared_ptr<const RuntimeAnimatorController> Animator;  // replaces the main controller while working
    WaypointsSequences WaypointsSequence = WaypointsSequences::Random;
    Ref<GameObject> MountToolPrefab;  // the tool's template, or none
    std::string ToolMountPoint;       // empty: "RHand"
    std::vector<Ref<Transform>> Waypoints;
    std::vector<Vector3> WaypointsPositions;     // recorded at the start
    std::vector<Quaternion> WaypointsRotations;  // recorded at the start

    /// Records the waypoints' world poses in list order; without waypoints given, those are every active
    /// object under the character whose name starts with "waypoint" (any case).
    void LoadWaypoints(CharBaseController& controller);
};

template <>
struct EnumTraits<AIGenericNpcStats::BehaviorTypes> {
    using E = AIGenericNpcStats::BehaviorTypes;
    static constexpr std::string_view typeName = "BehaviorTypes";
    static constexpr EnumEntry<E> entries[] = {{E::None, "None"}, {E::Standard, "Standard"}};
};

template <>
struct EnumTraits<AIGenericNpcStats::AnimatorBehaviorTypes> {
    using E = AIGenericNpcStats::AnimatorBehaviorTypes;
    static constexpr std::string_view typeName = "AnimatorBehaviorTypes";
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::FarmerGathering, "FarmerGathering"},
        {E::FarmerWorking, "FarmerWorking"},
        {E::VillagerWatering, "VillagerWatering"},
        {E::VillagerSawing, "VillagerSawing"},
        {E::VillagerHammerTable, "VillagerHammerTable"},
        {E::VillagerHammerWall, "VillagerHammerWall"},
        {E::VillagerChoppingGround, "VillagerChoppingGround"},
        {E::VillagerChoppingStand, "VillagerChoppingStand"},
        {E::KnightTraining, "KnightTraining"},
        {E::GuardIdle, "GuardIdle"},
        {E::VillagerChatting, "VillagerChatting"},
        {E::SitIdle, "SitIdle"},
        {E::StandIdle, "StandIdle"},
        {E::VillagerPickaxeStand, "VillagerPickaxeStand"},
        {E::OfficeSitting, "OfficeSitting"},
        {E::OfficeTalkingPhone, "OfficeTalkingPhone"},
        {E::PeopleScared, "PeopleScared"},
    };
};

template <>
struct EnumTraits<AIGenericNpcStats::WaypointsSequences> {
    using E = AIGenericNpcStats::WaypointsSequences;
    static constexpr std::string_view typeName = "WaypointsSequences";
    static constexpr EnumEntry<E> entries[] = {{E::Random, "Random"}, {E::Sequence, "Sequence"}};
};

}  // namespace kvl
