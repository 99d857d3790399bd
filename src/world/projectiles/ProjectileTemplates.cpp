// The projectile containers: a rigid body without gravity and a trigger collider on the layer "Projectile",
// carrying the controller of their kind.
#include "core/context/ZTContext.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Resources.h"
#include "world/projectiles/AreaProjectileController.h"
#include "world/projectiles/ProjectileGranadeStaticController.h"
#include "world/projectiles/ProjectileInstantController.h"

namespace kvl {

namespace {

// Builds one container on the given root. isArea only chooses the collider shape and isKinematic
// only how the body moves; the controller comes from the template argument. It is added last, so
// the body and the collider are already on the object when it arrives.
template <typename Controller>
void Container(GameObject& root, bool isArea, bool isKinematic) {
    root.set_layer(ZTContext::Layers::Projectile);
    auto& body = root.AddComponent<Rigidbody>();
    body.set_useGravity(false);
    // Forces do not move a kinematic body, so the launch push can carry only the containers
    // registered with false here.
    body.set_isKinematic(isKinematic);
    if (isArea) {
        auto& box = root.AddComponent<BoxCollider>();
        box.set_isTrigger(true);
    } else {
        auto& sphere = root.AddComponent<SphereCollider>();
        // The sphere is 0.3 across before the container's scale applies, while the box above keeps
        // its component's default size.
        sphere.set_radius(0.15f);
        sphere.set_isTrigger(true);
    }
    root.AddComponent<Controller>();
}

}  // namespace

KVL2_TEMPLATE("Projectiles/PhysicsProjectile",
              [](GameObject& root) { Container<ProjectilePhysicsController>(root, false, false); });
KVL2_TEMPLATE("Projectiles/SpellProjectile",
              [](GameObject& root) { Container<ProjectilePhysicsController>(root, false, false); });
// A small sphere like the two above, but kinematic, so its controller cannot rely on a push for
// movement.
KVL2_TEMPLATE("Projectiles/InstantProjectile",
              [](GameObject& root) { Container<ProjectileInstantController>(root, false, true); });
KVL2_TEMPLATE("Projectiles/AreaProjectile",
              [](GameObject& root) { Container<AreaProjectileController>(root, true, true); });
KVL2_TEMPLATE("Projectiles/ConeProjectile",
              [](GameObject& root) { Container<AreaProjectileController>(root, true, true); });
KVL2_TEMPLATE("Projectiles/LineProjectile",
              [](GameObject& root) { Container<AreaProjectileController>(root, true, true); });
KVL2_TEMPLATE("Projectiles/ConeLargeProjectile",
              [](GameObject& root) { Container<AreaProjectileController>(root, true, true); });
KVL2_TEMPLATE("Projectiles/GranadeProjectile",
              [](GameObject& root) { Container<ProjectileGranadeController>(root, false, true); });
// The one container with a box whose controller is not AreaProjectileController; the other grenade
// gets the sphere.
KVL2_TEMPLATE("Projectiles/GranadeStaticProjectile",
              [](GameObject& root) { Container<ProjectileGranadeStaticController>(root, true, true); });

}  // namespace kvl
