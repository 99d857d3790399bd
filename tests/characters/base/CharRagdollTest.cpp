#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/base/CharRagdoll.h"
#include "characters/enemy/EnemyController.h"
#include "characters/looks/Char_PlayerHeroController.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/joints/CharacterJoint.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "minigames/fighting/FightingHeroController.h"
#include "rules/characters/Hero.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

// A model whose skin's root bone "Root" carries, on its "Spine" child, the parts the table asks for.
GameObject& MakeModel(GameObject& parent, bool body, bool collider, bool joint) {
    GameObject& model = parent.AddChild("Model");
    GameObject& root = model.AddChild("Armature").AddChild("Root");
    GameObject& spine = root.AddChild("Spine");
    if (body) spine.AddComponent<Rigidbody>();
    if (collider) spine.AddComponent<CapsuleCollider>();
    if (joint) spine.AddComponent<CharacterJoint>();
    model.AddChild("Body").AddComponent<SkinnedMeshRenderer>().rootBone = &root.transform();
    return model;
}

class CharRagdollTest : public StateGuardTest {
protected:
    Engine engine{EngineSettings{30.0f, 1234}};
};

// Guards against a character keeping a ragdoll its model cannot play (a death that would switch on bodies that
// are not there), against a complete one left live while the animation drives the bones, and against a second
// set-up collecting it again.
TEST_F(CharRagdollTest, ACharacterKeepsOnlyACompleteRagdollSwitchedOff) {
    struct Case {
        const char* name;
        bool body, collider, joint, kept;
    };
    for (const Case& c : {Case{"complete", true, true, true, true}, Case{"no joint", true, true, false, false},
                          Case{"no body", false, true, true, false}, Case{"bare", false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        GameObject& object = GameObject::Create(c.name);
        auto& character = object.AddComponent<EnemyController>();
        character.Visual = &MakeModel(object, c.body, c.collider, c.joint);
        character.InitRagdoll();
        ASSERT_EQ(character.ragdoll != nullptr, c.kept);
        if (!c.kept) continue;
        EXPECT_FALSE(character.ragdoll->IsRagdollEnabled);
        EXPECT_TRUE(character.ragdoll->ragdollRigidBodies.front()->isKinematic());
        EXPECT_FALSE(character.ragdoll->ragdollColliders.front()->enabled());
        const auto first = character.ragdoll;
        character.InitRagdoll();
        EXPECT_EQ(character.ragdoll, first);
        character.ragdoll->Kill();
        EXPECT_FALSE(character.ragdoll->ragdollRigidBodies.front()->isKinematic());
        EXPECT_TRUE(character.ragdoll->ragdollColliders.front()->enabled());
    }
}

// Guards against a fist-fight hero falling apart in the ring (ragdoll parts left under its bones) and against a
// fighter model without a root bone failing its set-up instead of being logged.
TEST_F(CharRagdollTest, TheFighterLosesItsRagdollPartsAndStandsOnTheRing) {
    GameObject& object = GameObject::Create("HeroFight");
    auto& fighter = object.AddComponent<FightingHeroController>();
    fighter.Hero = std::make_shared<Hero>();
    fighter.Visual = &MakeModel(object, true, true, true);
    Char_PlayerHeroController::SetupVisual(fighter);
    GameObject& spine = fighter.Visual->transform().Find("Armature/Root/Spine")->gameObject();
    EXPECT_EQ(spine.GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(spine.GetComponent<Collider>(), nullptr);
    EXPECT_EQ(spine.GetComponent<Joint>(), nullptr);
    EXPECT_FLOAT_EQ(fighter.Visual->transform().localPosition().y, -0.03f);

    std::vector<std::string> lines;
    auto token =
        Debug::LogMessageReceived().Subscribe([&](LogType, const std::string& line) { lines.push_back(line); });
    fighter.InitRagdoll(nullptr);
    token.Unsubscribe();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("WARNING! Root bone cannot be found on character"), std::string::npos);
}

}  // namespace
}  // namespace kvl::testing
