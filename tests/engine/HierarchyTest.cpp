#include <cstdint>
#include <functional>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace kvl::testing {
namespace {

class Tagged : public Behaviour {};
class Holder : public Behaviour {
public:
    Ref<GameObject> target;
};

// A small tree:  Root ─ A ─ A1
//                     └ Off (inactive) ─ B
class HierarchyTest : public EngineTest {
protected:
    GameObject& root = GameObject::Create("Root");
    GameObject& a = root.AddChild("A");
    GameObject& a1 = a.AddChild("A1");
    GameObject& off = root.AddChild("Off");
    GameObject& b = off.AddChild("B");
    HierarchyTest() {
        for (GameObject* o : {&root, &a, &a1, &off, &b}) o->AddComponent<Tagged>();
        off.SetActive(false);
    }
    static std::vector<std::string> Names(const std::vector<Tagged*>& found) {
        std::vector<std::string> out;
        for (auto* t : found) out.push_back(t->gameObject().name());
        return out;
    }
};

// Guards path lookup: each step among direct children, doubled or trailing slashes ignored, misses give null.
TEST_F(HierarchyTest, FindFollowsPathsOfChildNames) {
    EXPECT_EQ(root.transform().Find("A/A1"), &a1.transform());
    EXPECT_EQ(root.transform().Find("A//A1/"), &a1.transform());
    EXPECT_EQ(root.transform().Find("Off/B"), &b.transform());  // inactive children are still found by path
    EXPECT_EQ(root.transform().Find("A1"), nullptr);            // not a direct child
    EXPECT_EQ(root.transform().Find("A/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/A/A1"), &a1);
    EXPECT_EQ(GameObject::Find("A1"), &a1);
    EXPECT_EQ(GameObject::Find("B"), nullptr);  // inactive objects are not found by name
}

// Guards the start of a scene-wide path: without a leading "/" it may start below a root, with it only at
// a root; either way only active objects are found.
TEST_F(HierarchyTest, ScenePathsStartAnywhereUnlessRooted) {
    struct Case {
        const char* path;
        GameObject* expected;
    };
    const Case cases[] = {
        {"A/A1", &a1},    {"/Root/A/A1", &a1}, {"/A/A1", nullptr},  {"/A1", nullptr},
        {"/Root", &root}, {"Off/B", nullptr},  {"A/Nope", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(GameObject::Find(c.path), c.expected) << c.path;
}

// Guards comparisons of a reference with pointers of every constness, null and other references, both ways
// round: each must pick one overload (the build has warnings as errors in mind) and follow the target's life.
TEST_F(HierarchyTest, ReferencesCompareWithPointersBothWays) {
    Ref<GameObject> ref = a;
    GameObject* plain = &a;
    const GameObject* constant = &a;
    Ref<GameObject> same = a;
    Ref<const GameObject> toConst = constant;
    EXPECT_TRUE(ref == plain && plain == ref && ref == constant && constant == ref);
    EXPECT_TRUE(ref == same && !(ref != same) && toConst == constant && constant == toConst);
    EXPECT_TRUE(ref != nullptr && nullptr != ref && ref != &b && &b != ref);
    DestroyImmediate(&a);
    EXPECT_TRUE(ref == nullptr && nullptr == ref && same == ref);
}

// Guards hierarchy order and the inactive filter of the component lookups.
TEST_F(HierarchyTest, ComponentLookupsWalkDepthFirstAndSkipInactiveUnlessAsked) {
    EXPECT_EQ(Names(root.GetComponentsInChildren<Tagged>()), (std::vector<std::string>{"Root", "A", "A1"}));
    EXPECT_EQ(Names(root.GetComponentsInChildren<Tagged>(true)),
              (std::vector<std::string>{"Root", "A", "A1", "Off", "B"}));
    EXPECT_EQ(off.GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(off.GetComponentInChildren<Tagged>(true)->gameObject().name(), "Off");
    EXPECT_EQ(b.GetComponentInParent<Tagged>(), nullptr);
    EXPECT_EQ(b.GetComponentInParent<Tagged>(true)->gameObject().name(), "B");
    EXPECT_EQ(a1.GetComponentsInParent<Tagged>().size(), 3u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Tagged>().size(), 3u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Tagged>(true).size(), 5u);
}

// Guards re-parenting with and without keeping the world pose.
TEST_F(HierarchyTest, SetParentKeepsOrReplacesTheWorldPose) {
    root.transform().set_position({10, 0, 0});
    root.transform().set_rotation(Quaternion::Euler(0, 90, 0));
    GameObject& loose = GameObject::Create("Loose");
    loose.transform().set_position({1, 2, 3});

    loose.transform().SetParent(&root.transform(), true);
    EXPECT_EQ(loose.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(root.transform().childCount(), 3);

    loose.transform().SetParent(nullptr, true);
    loose.transform().SetParent(&root.transform(), false);
    EXPECT_EQ(loose.transform().localPosition(), Vector3(1, 2, 3));
    // 90 degrees about Y turns local +Z into world +X.
    EXPECT_EQ(loose.transform().position(), Vector3(10 + 3, 2, -1));
    EXPECT_EQ(root.transform().TransformDirection(Vector3::forward), Vector3::right);
}

// Guards moving an object into an inactive branch: it goes through OnDisable and its activeInHierarchy follows.
TEST_F(HierarchyTest, ReparentingUnderAnInactiveBranchDeactivates) {
    engine.RunFrame();
    a.transform().SetParent(&off.transform());
    EXPECT_FALSE(a1.activeInHierarchy());
    EXPECT_FALSE(a1.GetComponent<Tagged>()->isActiveAndEnabled());
    a.transform().SetParent(&root.transform());
    EXPECT_TRUE(a1.GetComponent<Tagged>()->isActiveAndEnabled());
}

// Guards turning helpers against the reference pose maths.
TEST_F(HierarchyTest, LookAtAndRotateAround) {
    Transform& t = a.transform();
    t.set_position({0, 0, 0});
    t.LookAt(Vector3(5, 0, 0));
    EXPECT_EQ(t.forward(), Vector3::right);
    t.set_position({1, 0, 0});
    t.set_rotation(Quaternion::identity);
    t.RotateAround(Vector3::zero, Vector3::up, 90);
    EXPECT_EQ(t.position(), Vector3(0, 0, -1));
    EXPECT_EQ(t.forward(), Vector3::right);
}

// Guards copying: references inside the copied tree point at the copy, references outside stay.
TEST_F(HierarchyTest, CloneRemapsInternalReferences) {
    Holder& inner = root.AddComponent<Holder>();
    inner.target = &a1;
    Holder& outer = a.AddComponent<Holder>();
    GameObject& elsewhere = GameObject::Create("Elsewhere");
    outer.target = &elsewhere;
    std::unique_ptr<GameObject> copy = root.CloneDetached();
    Holder* copiedInner = copy->GetComponent<Holder>();
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_EQ(copiedInner->target.get(), &copy->transform().Find("A/A1")->gameObject());
    Holder* copiedOuter = copy->transform().Find("A")->gameObject().GetComponent<Holder>();
    EXPECT_EQ(copiedOuter->target.get(), &elsewhere);
    EXPECT_FALSE(copy->transform().Find("Off")->gameObject().activeSelf());
}

// Guards event tokens: unsubscribing removes exactly one handler, even from inside a raise.
// Guards the caches over a hierarchy (an agent's swept colliders): its version must grow with every change of
// which objects it holds and in what order, which are active and which components they hold, however deep the
// change; moving or renaming an object changes none of that.
TEST_F(HierarchyTest, TheHierarchyVersionGrowsWithEveryChangeOfItsMakeUp) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool grows;
    };
    GameObject* spare = nullptr;
    const std::vector<Case> cases = {
        {"a component added deep down", [&] { a1.AddComponent<Holder>(); }, true},
        {"a component removed", [&] { DestroyImmediate(a1.GetComponent<Holder>()); }, true},
        {"a descendant deactivated", [&] { a1.SetActive(false); }, true},
        {"a descendant activated", [&] { a1.SetActive(true); }, true},
        {"a child added", [&] { spare = &a.AddChild("Spare"); }, true},
        {"children reordered", [&] { spare->transform().SetSiblingIndex(0); }, true},
        {"a child moved out", [&] { spare->transform().SetParent(nullptr); }, true},
        {"a child destroyed", [&] { DestroyImmediate(&a1); }, true},
        {"an object moved",
         [&] {
             a.transform().set_position({1, 2, 3});
         },
         false},
        {"an object renamed", [&] { a.set_name("Renamed"); }, false},
        {"an inactive branch's child deactivated", [&] { b.SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = root.hierarchyVersion();
        c.change();
        EXPECT_EQ(root.hierarchyVersion() > before, c.grows);
    }
}

// Guards the physics world's homes for colliders (the body an object's ancestors hold), which are looked up again
// only when A1's lineage version grows: it must grow with every change of A1's parents or of the components on
// it or above it, however high the change, and with nothing that leaves them as they were.
TEST_F(HierarchyTest, TheLineageVersionGrowsWithEveryChangeOfAnObjectsAncestry) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool grows;
    };
    GameObject& other = GameObject::Create("Other");
    const std::vector<Case> cases = {
        {"a component added on the object", [&] { a1.AddComponent<Holder>(); }, true},
        {"a component removed from the object", [&] { DestroyImmediate(a1.GetComponent<Holder>()); }, true},
        {"a component added on the root", [&] { root.AddComponent<Holder>(); }, true},
        {"a component removed from the root", [&] { DestroyImmediate(root.GetComponent<Holder>()); }, true},
        {"the parent moved under another tree", [&] { a.transform().SetParent(&other.transform()); }, true},
        {"the parent made a root", [&] { a.transform().SetParent(nullptr); }, true},
        {"the parent moved back", [&] { a.transform().SetParent(&root.transform()); }, true},
        {"the object moved up", [&] { a1.transform().SetParent(&root.transform()); }, true},
        {"the object moved back", [&] { a1.transform().SetParent(&a.transform()); }, true},
        {"the object deactivated", [&] { a1.SetActive(false); }, false},
        {"an ancestor deactivated", [&] { a.SetActive(false); }, false},
        {"an ancestor activated", [&] { a.SetActive(true); }, false},
        {"a sibling of the parent changed", [&] { off.AddComponent<Holder>(); }, false},
        {"a child added to the object", [&] { a1.AddChild("Below"); }, false},
        {"the parent moved",
         [&] {
             a.transform().set_position({1, 2, 3});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = a1.lineageVersion();
        c.change();
        EXPECT_EQ(a1.lineageVersion() > before, c.grows);
    }
}

TEST(EventTest, TokensRemoveTheirOwnHandler) {
    Event<int> changed;
    std::vector<int> seen;
    EventToken first = changed.Subscribe([&](int v) { seen.push_back(v); });
    EventToken second;
    second = changed.Subscribe([&](int v) {
        seen.push_back(v * 10);
        second.Unsubscribe();
    });
    changed.Invoke(1);
    changed.Invoke(2);
    first.Unsubscribe();
    changed.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_TRUE(changed.empty());
}

}  // namespace
}  // namespace kvl::testing
