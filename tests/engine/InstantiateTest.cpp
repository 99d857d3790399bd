/*
 * Copies object templates with Instantiate and checks the result's name, references, hook timing,
 * placement and returned component. Templates are built by a lambda registered in the test or, for
 * the crate, just loaded by path; Resources::Load hands back the template object itself, which is
 * then copied. Pointer carries references whose targets can be compared, while the journal
 * collects hook names in call order.
 */
#include "SceneTestSupport.h"
#include "engine/object/Ref.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace kvl::testing {
namespace {

// Points at another object, as a gun points at its muzzle.
class Pointer : public Behaviour {
public:
    // Set to an object inside the same template, so a copy has to point at its own counterpart.
    Ref<GameObject> target;
    // Set to a bystander in one test, where the copy must keep it unchanged, and to the template's
    // own root in another, where it must become the copy's root.
    Ref<GameObject> outside;
};

class InstantiateTest : public AssetsTest {
protected:
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

// Guards against a copy keeping references into the template, or being named other than "X(Clone)".
TEST_F(InstantiateTest, CopyIsNamedCloneAndReferencesInsideItPointAtTheCopy) {
    GameObject& bystander = GameObject::Create("Bystander");
    Resources::RegisterTemplate("InstantiateTest/Gun", [&](GameObject& root) {
        auto& pointer = root.AddComponent<Pointer>();
        pointer.target = root.AddChild("Barrel").AddChild("Muzzle");
        pointer.outside = bystander;
    });
    GameObject* gun = Resources::Load("InstantiateTest/Gun");
    ASSERT_NE(gun, nullptr);

    GameObject& copy = Instantiate(*gun);
    EXPECT_EQ(copy.name(), "Gun(Clone)");
    EXPECT_EQ(copy.scene(), &engine.activeScene());
    Pointer* pointer = copy.GetComponent<Pointer>();
    ASSERT_NE(pointer, nullptr);
    ASSERT_TRUE(pointer->target);
    EXPECT_EQ(pointer->target.get(), &copy.transform().Find("Barrel/Muzzle")->gameObject());
    EXPECT_EQ(pointer->outside.get(), &bystander);
    // Copying must leave the template's own reference inside the template.
    EXPECT_EQ(gun->GetComponent<Pointer>()->target.get(), &gun->transform().Find("Barrel/Muzzle")->gameObject());
    EXPECT_EQ(Instantiate(copy).name(), "Gun(Clone)(Clone)");
}

// Guards against a copy waking late (after Instantiate returns or after its first Update), or a template waking.
TEST_F(InstantiateTest, CopyWakesBeforeReturningAndStartsBeforeItsFirstUpdate) {
    Resources::RegisterTemplate("InstantiateTest/Drone",
                                [&](GameObject& root) { root.AddComponent<Recorder>(journal); });
    GameObject* drone = Resources::Load("InstantiateTest/Drone");
    ASSERT_NE(drone, nullptr);
    // A frame is run first so that a Start or Update on the template would show up too, not only
    // an Awake.
    engine.RunFrame();
    EXPECT_TRUE(journal->empty());

    Instantiate(*drone);
    // No frame has run since the copy was made, so both hooks must come from within Instantiate.
    EXPECT_EQ(*journal, (std::vector<std::string>{"Drone(Clone):Awake", "Drone(Clone):OnEnable"}));
    journal->clear();
    engine.RunFrame();
    EXPECT_EQ(*journal,
              (std::vector<std::string>{"Drone(Clone):Start", "Drone(Clone):Update", "Drone(Clone):LateUpdate"}));
}

// Guards against a copy being placed only after Awake, or relative to the wrong frame under a parent.
TEST_F(InstantiateTest, PoseOverloadsPlaceTheCopyBeforeItWakes) {
    GameObject* crate = Resources::Load("Props/Crate");  // at (1, 2, 3), turned 90 degrees about Y
    ASSERT_NE(crate, nullptr);
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().set_position(Vector3(10, 0, 0));
    // The half turn maps (x, y, z) to (-x, y, -z), so local (1, 2, 3) lands at world (9, 2, -3)
    // and can't be mistaken for world (1, 2, 3).
    parent.transform().set_rotation(Quaternion::Euler(0, 180, 0));
    Transform* p = &parent.transform();
    const Vector3 requested(4, 5, 6);

    struct Case {
        const char* name;
        GameObject& copy;
        Vector3 expectedWorld;
    } cases[] = {
        {"at the root", Instantiate(*crate), Vector3(1, 2, 3)},
        {"relative to the parent", Instantiate(*crate, p), p->TransformPoint(Vector3(1, 2, 3))},
        {"in world space", Instantiate(*crate, p, true), Vector3(1, 2, 3)},
        {"at a pose", Instantiate(*crate, requested, Quaternion::identity), requested},
        {"at a pose under the parent", Instantiate(*crate, requested, Quaternion::identity, p), requested},
    };
    for (const Case& c : cases) {
        Vector3 world = c.copy.transform().position();
        EXPECT_NEAR(Vector3::Distance(world, c.expectedWorld), 0.0f, 1e-4f) << c.name;
        EXPECT_NEAR(Vector3::Distance(c.copy.GetComponent<DescribedProbe>()->positionAtAwake, world), 0.0f, 1e-4f)
            << c.name;
    }
    // Keeping the rotation as a local one would add the parent's 180 degrees to the crate's 90,
    // which the position check can't see.
    EXPECT_NEAR(Quaternion::Angle(cases[2].copy.transform().rotation(), crate->transform().rotation()), 0.0f, 0.01f);
    // The requested position is in world space, so the loop's check would pass even if the parent
    // were ignored.
    EXPECT_EQ(cases[4].copy.transform().parent(), p);
}

// Guards against the component overload returning the template's component or the wrong one of two.
TEST_F(InstantiateTest, ComponentOverloadReturnsTheMatchingComponentOfTheCopy) {
    Resources::RegisterTemplate("InstantiateTest/Pair", [](GameObject& root) {
        root.AddComponent<Pointer>();
        root.AddComponent<Pointer>().outside = root;
    });
    GameObject* pair = Resources::Load("InstantiateTest/Pair");
    ASSERT_NE(pair, nullptr);
    // Starting from the second one makes an overload that just returns the copy's first Pointer
    // fail.
    Pointer& second = *pair->GetComponents<Pointer>()[1];

    Pointer& copied = Instantiate(second);
    GameObject& copy = copied.gameObject();
    EXPECT_EQ(copy.name(), "Pair(Clone)");
    EXPECT_EQ(&copied, copy.GetComponents<Pointer>()[1]);
    EXPECT_EQ(copied.outside.get(), &copy);
}

}  // namespace
}  // namespace kvl::testing
