#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl::testing {
namespace {

// Bit for bit: the engine's own comparisons forgive small differences, and the kept values must not differ at all.
template <typename V>
bool Same(const V& x, const V& y) {
    return std::memcmp(&x, &y, sizeof(V)) == 0;
}

// The world values worked out from the local ones link by link, as a transform that keeps nothing would.
Matrix4x4 FromScratch(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? FromScratch(*t.parent()) * local : local;
}
Quaternion RotationFromScratch(const Transform& t) {
    return t.parent() ? RotationFromScratch(*t.parent()) * t.localRotation() : t.localRotation();
}
std::uint64_t VersionFromScratch(const Transform& t) {
    return t.localPoseVersion() + (t.parent() ? VersionFromScratch(*t.parent()) : 0);
}

// A tree whose every world value has been read (so that all of them are kept) before each change:
//   Root ─ A ─ A1 ─ A2
//        └ B
//   Other
class TransformWorldCacheTest : public EngineTest {
protected:
    GameObject& root = GameObject::Create("Root");
    GameObject& a = root.AddChild("A");
    GameObject& a1 = a.AddChild("A1");
    GameObject& a2 = a1.AddChild("A2");
    GameObject& b = root.AddChild("B");
    GameObject& other = GameObject::Create("Other");

    TransformWorldCacheTest() {
        root.transform().set_localPosition({1, 2, 3});
        a.transform().set_localRotation(Quaternion::Euler(10, 20, 30));
        a.transform().set_localScale({2, 1, 0.5f});
        a1.transform().set_localPosition({0, 1, 4});
        a2.transform().set_localPosition({-3, 0, 1});
        a2.transform().set_localRotation(Quaternion::Euler(0, 45, 0));
        b.transform().set_localPosition({5, 0, 0});
        other.transform().set_localPosition({0, -7, 2});
        other.transform().set_localRotation(Quaternion::Euler(0, 0, 60));
    }

    std::vector<GameObject*> everyone() { return {&root, &a, &a1, &a2, &b, &other}; }

    void ReadAll() {
        for (GameObject* o : everyone()) {
            const Transform& t = o->transform();
            (void)t.position();
            (void)t.rotation();
            (void)t.localToWorldMatrix();
            (void)t.worldToLocalMatrix();
            (void)t.poseVersion();
        }
    }

    // Every value read through the kept ones, bit for bit as from scratch.
    void ExpectFresh(const std::string& step) {
        for (GameObject* o : everyone()) {
            SCOPED_TRACE(step + ": " + o->name());
            const Transform& t = o->transform();
            const Matrix4x4 world = FromScratch(t);
            EXPECT_TRUE(Same(t.localToWorldMatrix(), world));
            EXPECT_TRUE(Same(t.worldToLocalMatrix(), world.inverse()));
            const Vector3 position =
                t.parent() ? FromScratch(*t.parent()).MultiplyPoint3x4(t.localPosition()) : t.localPosition();
            EXPECT_TRUE(Same(t.position(), position));
            EXPECT_TRUE(Same(t.rotation(), RotationFromScratch(t)));
            EXPECT_TRUE(Same(t.TransformPoint({1, 1, 1}), world.MultiplyPoint3x4({1, 1, 1})));
            EXPECT_TRUE(Same(t.InverseTransformPoint({1, 1, 1}), world.inverse().MultiplyPoint3x4({1, 1, 1})));
            EXPECT_EQ(t.poseVersion(), VersionFromScratch(t));
        }
    }
};

// Guards the kept world values against every change that moves a transform's world pose: its own pose, an
// ancestor's (near or far, once the descendants were read), scale, re-parenting with and without keeping the world
// pose, becoming a root, and a transform swapped for another kind under the same children.
TEST_F(TransformWorldCacheTest, KeptWorldValuesFollowEveryChangeAlongTheChain) {
    ReadAll();
    ExpectFresh("at first");
    auto step = [&](const char* name, const std::function<void()>& change) {
        ReadAll();
        change();
        ExpectFresh(name);
    };
    step("own position", [&] { a2.transform().set_localPosition({9, 9, 9}); });
    step("parent moved", [&] { a1.transform().set_position({4, -1, 2}); });
    step("root moved", [&] { root.transform().Translate({0, 3, 0}, Space::World); });
    step("root turned", [&] { root.transform().Rotate({0, 90, 0}); });
    step("scale changed", [&] { a.transform().set_localScale({1, 3, 1}); });
    step("world rotation set", [&] { a1.transform().set_rotation(Quaternion::Euler(5, 6, 7)); });
    step("re-parented keeping the world pose", [&] { a1.transform().SetParent(&other.transform(), true); });
    step("new parent moved", [&] { other.transform().set_localPosition({1, 1, 1}); });
    step("re-parented keeping the local pose", [&] { a1.transform().SetParent(&b.transform(), false); });
    step("old parent moved", [&] { other.transform().set_localRotation(Quaternion::Euler(0, 30, 0)); });
    step("made a root", [&] { a1.transform().SetParent(nullptr, true); });
    step("former ancestor moved", [&] { b.transform().set_localPosition({0, 0, 8}); });
    step("back under a parent", [&] { a1.transform().SetParent(&a.transform(), true); });
    step("grandparent scaled", [&] { root.transform().set_localScale({0.5f, 0.5f, 2}); });
    step("transform swapped for a rect", [&] { a.UseTransform<RectTransform>(); });
    step("swapped transform moved", [&] { a.transform().set_localPosition({2, 0, -2}); });
}

// Guards a copy of an object: the copy's transform starts from its own chain, not from the values its source kept.
TEST_F(TransformWorldCacheTest, ACopyWorksOutItsOwnWorldValues) {
    ReadAll();
    std::unique_ptr<GameObject> copy = a.CloneDetached();
    Transform& copied = *copy->transform().Find("A1/A2");
    const Matrix4x4 world = FromScratch(copied);
    EXPECT_TRUE(Same(copied.localToWorldMatrix(), world));
    EXPECT_NE(world, a2.transform().localToWorldMatrix());  // the source stood under Root, the copy under nothing
    GameObject::AttachToParent(std::move(copy), other);
    Transform& attached = *other.transform().Find("A/A1/A2");
    EXPECT_TRUE(Same(attached.localToWorldMatrix(), FromScratch(attached)));
    EXPECT_EQ(attached.poseVersion(), VersionFromScratch(attached));
}

// Guards a parent destroyed at the end of the frame: its children go with it and what survives reads fresh values.
TEST_F(TransformWorldCacheTest, ADestroyedBranchLeavesTheRestFresh) {
    ReadAll();
    Ref<GameObject> gone(&a2);
    Destroy(a);
    engine.RunFrame();
    EXPECT_FALSE(gone);
    root.transform().set_localPosition({-1, -1, -1});
    const Transform& t = b.transform();
    EXPECT_TRUE(Same(t.localToWorldMatrix(), FromScratch(t)));
    EXPECT_TRUE(Same(t.position(), FromScratch(root.transform()).MultiplyPoint3x4(t.localPosition())));
}

}  // namespace
}  // namespace kvl::testing
