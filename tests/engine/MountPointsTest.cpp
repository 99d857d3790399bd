#include <memory>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/extras/motion/MountPoints.h"

namespace kvl::testing {

namespace {

class MountPointsTest : public EngineTest {
protected:
    // A model whose right hand sits under a bone scaled by 100, as rigs exported in centimetres are.
    MountPointsTest() : model(GameObject::Create("Knight")) {
        auto avatar = std::make_shared<Avatar>();
        avatar->isHuman = true;
        avatar->bones[HumanBodyBones::RightHand] = "Hips/Arm/Hand";
        avatar->bones[HumanBodyBones::LeftHand] = "Hips/ArmL/HandL";
        GameObject& hips = model.AddChild("Hips");
        hips.transform().set_localScale(Vector3(100, 100, 100));
        hips.AddChild("Arm").AddChild("Hand");
        hips.AddChild("ArmL").AddChild("HandL");
        model.AddComponent<Animator>().set_avatar(avatar);
    }
    GameObject& model;
};

// Guards the anchors: each point is made under its humanoid bone, a missing bone leaves the point empty
// and Connect refuses it, and ignoreParentScale keeps a weapon's world scale under a scaled bone.
TEST_F(MountPointsTest, PointsSitOnBonesAndKeepWorldScaleWhenAsked) {
    auto& mounts = model.AddComponent<MountPoints>();
    mounts.ApplyDescription(nlohmann::json::parse(R"({"SkeletonScale": 100, "points": [
        {"name": "RHand", "bone": "RightHand", "ignoreParentScale": true},
        {"name": "LHand", "bone": "LeftHand"},
        {"name": "LShield", "bone": "LeftLowerArm"}]})"));
    MountPoint* right = mounts.GetMountPoint("RHand");
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->anchor);
    EXPECT_EQ(right->anchor->parent(), model.transform().Find("Hips/Arm/Hand"));
    EXPECT_FALSE(mounts.GetMountPoint("LShield")->anchor);
    EXPECT_EQ(mounts.GetMountPoint("Tail"), nullptr);

    Transform& sword = GameObject::Create("Sword").transform();
    Transform& dagger = GameObject::Create("Dagger").transform();
    Transform& shield = GameObject::Create("Shield").transform();
    ASSERT_TRUE(mounts.Connect("RHand", sword));
    ASSERT_TRUE(mounts.Connect("LHand", dagger));
    EXPECT_FALSE(mounts.Connect("LShield", shield));
    EXPECT_TRUE(sword.IsChildOf(*right->anchor));
    EXPECT_NEAR(sword.lossyScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(dagger.lossyScale().x, 100.0f, 1e-3f);
    EXPECT_EQ(sword.position(), right->anchor->position());

    auto& copy = GameObject::Create("Controller").AddComponent<MountPoints>();
    copy.InitMountPoints(mounts);
    EXPECT_EQ(copy.SkeletonScale, 100);
    ASSERT_NE(copy.GetMountPoint("RHand"), nullptr);
    EXPECT_EQ(copy.GetMountPoint("RHand")->anchor, right->anchor);
}

}  // namespace
}  // namespace kvl::testing
