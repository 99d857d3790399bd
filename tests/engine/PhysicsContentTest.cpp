#include "PhysicsTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/physics/colliders/PhysicMaterial.h"
#include "engine/physics/colliders/TerrainCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Mesh.h"

namespace kvl::testing {
namespace {

using PhysicsContentTest = AssetsTest;

// Guards the described forms: every collider and body field a template names reaches the component, with
// materials and meshes loaded by path.
TEST_F(PhysicsContentTest, TemplatesDescribeBodiesCollidersMaterialsAndMeshes) {
    GameObject* crateTemplate = Resources::Load("Physics/Crate");
    ASSERT_NE(crateTemplate, nullptr);
    GameObject& crate = Instantiate(*crateTemplate, Vector3(0, 0, 0), Quaternion::identity);
    auto* rb = crate.GetComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass(), 4);
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_FALSE(rb->useGravity());
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
    auto* box = crate.GetComponent<BoxCollider>();
    EXPECT_EQ(box->center(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(box->size(), Vector3(1, 1, 2));
    ASSERT_NE(box->sharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(box->sharedMaterial()->dynamicFriction, 0.05f);
    EXPECT_EQ(box->sharedMaterial()->frictionCombine, PhysicMaterialCombine::Minimum);
    EXPECT_EQ(box->sharedMaterial(), Resources::Load<PhysicMaterial>("Physics/Ice"));  // shared, not copied
    auto* sensor = crate.transform().Find("Sensor")->GetComponent<SphereCollider>();
    EXPECT_TRUE(sensor->isTrigger());
    EXPECT_EQ(sensor->radius(), 3);
    EXPECT_EQ(sensor->attachedRigidbody(), rb);
    auto* ramp = crate.transform().Find("Ramp")->GetComponent<MeshCollider>();
    EXPECT_TRUE(ramp->convex());
    ASSERT_NE(ramp->sharedMesh(), nullptr);
    EXPECT_EQ(ramp->sharedMesh()->vertices.size(), 6u);
    EXPECT_EQ(Resources::Load<Mesh>("Physics/Cube")->triangles.size(), 36u);
    // The body's centre of mass balances its solid colliders' volumes: the box (2 m³) and the wedge (16 m³).
    EXPECT_GT(rb->centerOfMass().x, 1);
    // The instance material is a copy the collider owns from then on.
    auto own = box->material();
    own->bounciness = 1;
    EXPECT_FLOAT_EQ(Resources::Load<PhysicMaterial>("Physics/Ice")->bounciness, 0.2f);
    EXPECT_EQ(box->sharedMaterial(), own);
    EXPECT_EQ(errors, 0);
}

// Guards the terrain and the capsule axis: a described height field is hit where its samples say.
TEST_F(PhysicsContentTest, DescribedTerrainIsHitAtItsSampledHeights) {
    GameObject* groundTemplate = Resources::Load("Physics/Ground");
    ASSERT_NE(groundTemplate, nullptr);
    GameObject& ground = Instantiate(*groundTemplate, Vector3(0, 0, 0), Quaternion::identity);
    auto* terrain = ground.GetComponent<TerrainCollider>();
    ASSERT_TRUE(terrain->IsTerrain());
    EXPECT_NEAR(terrain->SampleHeight({5, 0, 5}), 2, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 5}, Vector3::down, hit));
    EXPECT_EQ(hit.collider, terrain);
    EXPECT_NEAR(hit.point.y, 2, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, Vector3::down, hit));
    EXPECT_NEAR(hit.point.y, terrain->SampleHeight({1, 0, 1}), 1e-3f);
    // The capsule lies along z: 3 m long, so a ray along z at its height meets its cap 1.5 m from the centre.
    ASSERT_TRUE(Physics::Raycast({0, 5, -5}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_EQ(errors, 0);
}

// Guards the combine modes: the stronger mode of the two materials decides.
TEST(PhysicMaterialTest, TheStrongerCombineModeDecides) {
    using C = PhysicMaterialCombine;
    struct Case {
        C a, b;
        float expected;
    };
    for (Case c : {Case{C::Average, C::Average, 0.5f}, Case{C::Average, C::Minimum, 0.2f},
                   Case{C::Multiply, C::Minimum, 0.16f}, Case{C::Maximum, C::Multiply, 0.8f}})
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected);
}

}  // namespace
}  // namespace kvl::testing
