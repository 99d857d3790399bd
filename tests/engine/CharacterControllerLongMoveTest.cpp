#include <string>

#include "PhysicsTestSupport.h"

namespace kvl::testing {
namespace {

class LongMoveTest : public PhysicsTest {
protected:
    // The obstacle of a case, ahead of the walker along +x.
    void Obstacle(const std::string& name) {
        Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
        if (name.find("step") != std::string::npos) {
            float height = name == "0.35 m step" ? 0.35f : 0.45f;
            Box("Step", {5, height * 0.5f, 0}, {6, height, 6});
        } else {
            float angle = name == "30° ramp" ? 30.0f : 50.0f;
            GameObject& ramp = Box("Ramp", {0, 0, 0}, {10, 1, 6});
            Quaternion tilt = Quaternion::Euler(0, 0, angle);
            if ((tilt * Vector3::right).y < 0) tilt = Quaternion::Euler(0, 0, -angle);
            ramp.transform().set_rotation(tilt);
            ramp.transform().set_position(Vector3(2, 0, 0) - tilt * Vector3(-5, 0.5f, 0));
        }
    }
};

// Guards the motor on long moves (a fast time scale, a gallop): walking 5.4 m toward a ramp or a step in
// moves of 0.6, 0.9 or 2.7 m ends where the same walk in 0.1 m moves ends: walkable ramps and low steps
// climbed, too-steep ramps and too-high steps blocking at the obstacle, not at the spawn point.
TEST_F(LongMoveTest, LongMovesEndWhereShortMovesEnd) {
    struct Case {
        const char* name;
        bool climbed;
    };
    for (Case c :
         {Case{"30° ramp", true}, Case{"50° ramp", false}, Case{"0.35 m step", true}, Case{"0.45 m step", false}}) {
        Vector3 reference;
        for (float length : {0.1f, 0.6f, 0.9f, 2.7f}) {
            SCOPED_TRACE(std::string(c.name) + " in moves of " + std::to_string(length));
            Obstacle(c.name);
            CharacterController& cc = Walker({0, 0, 0});
            bool sides = false;
            int moves = static_cast<int>(std::lround(5.4f / length));
            for (int i = 0; i < moves; ++i) sides |= HasFlag(cc.Move({length, -0.05f, 0}), CollisionFlags::Sides);
            Vector3 end = cc.transform().position();
            if (length == 0.1f) {
                reference = end;
                if (c.climbed) {
                    EXPECT_GT(end.x, 4.5f);
                    EXPECT_GT(end.y, 1.3f);
                } else {
                    EXPECT_GT(end.x, 1.0f);  // it reached the obstacle
                    EXPECT_LT(end.x, 2.5f);
                    EXPECT_TRUE(sides);
                }
            }
            EXPECT_NEAR(end.x, reference.x, 0.15f);
            EXPECT_NEAR(end.y, reference.y, 0.1f);
            EXPECT_TRUE(cc.isGrounded());
            if (!c.climbed) EXPECT_TRUE(sides);
            DestroyEverything();
        }
    }
}

// Guards the way down: walking down a 30° ramp in long moves keeps the motor on the ground at the end of
// every move, as short moves do, instead of leaving it in the air above the slope.
TEST_F(LongMoveTest, LongMovesDownARampStayGrounded) {
    for (float length : {0.1f, 0.9f, 2.7f}) {
        SCOPED_TRACE(length);
        Obstacle("30° ramp");
        CharacterController& cc = Walker({9, 4.1f, 0});  // just above the slope, 7 m up it
        ASSERT_TRUE(cc.isGrounded());
        int moves = static_cast<int>(std::lround(5.4f / length));
        for (int i = 0; i < moves; ++i) {
            cc.Move({-length, -0.05f, 0});
            EXPECT_TRUE(cc.isGrounded()) << "move " << i;
        }
        EXPECT_NEAR(cc.transform().position().x, 9 - 5.4f, 0.15f);
        DestroyEverything();
    }
}

// Guards gravity beside a ledge too high to climb: a motor falling while it pushes into the ledge's face
// comes down to the ground, whatever its move length, instead of hanging where the ledge's top stopped it.
TEST_F(LongMoveTest, AFallBesideALedgeIsNeverUndone) {
    for (float length : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(length);
        Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
        Box("Ledge", {2, 0.5f, 0}, {2, 1, 6});  // its face at x = 1, its top at 1 m
        GameObject& o = GameObject::Create("Walker");
        o.transform().set_position({0.3f, 1.5f, 0});
        auto& cc = o.AddComponent<CharacterController>();
        cc.set_stepOffset(0.4f);
        cc.set_slopeLimit(40);
        for (int i = 0; i < static_cast<int>(std::lround(3 / length)); ++i) cc.Move({length, -length, 0});
        EXPECT_TRUE(cc.isGrounded());
        EXPECT_NEAR(cc.transform().position().y, 1 + cc.skinWidth(), 0.05f);
        EXPECT_NEAR(cc.transform().position().x, 1 - cc.radius() - cc.skinWidth(), 0.05f);
        DestroyEverything();
    }
}

// Guards pits on the way: a long move whose end lies at the starting height across a pit drops into the pit as
// the same walk in short moves does, instead of hopping it in one frame.
TEST_F(LongMoveTest, ALongMoveDoesNotHopAPit) {
    for (float length : {0.1f, 0.9f, 2.7f, 5.4f}) {
        SCOPED_TRACE(length);
        Box("Near", {-4.4f, -3, 0}, {11.2f, 6, 6});  // up to x = 1.2, 6 m deep
        Box("Far", {8.3f, -3, 0}, {10.2f, 6, 6});    // from x = 3.2
        Box("Pit", {2, -5.5f, 0}, {20, 1, 6});
        CharacterController& cc = Walker({0, 0, 0});
        for (int i = 0; i < static_cast<int>(std::lround(5.4f / length)); ++i) cc.Move({length, -length, 0});
        EXPECT_LT(cc.transform().position().y, 0.5f);
        EXPECT_LT(cc.transform().position().x, 3.2f);
        DestroyEverything();
    }
}

}  // namespace
}  // namespace kvl::testing
