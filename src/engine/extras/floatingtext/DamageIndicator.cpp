/*
 * Turns reported hits into marks with a fixed screen angle and ages them until they expire. The
 * angle is worked out once, at the report, so a mark does not turn with the view afterwards.
 */
#include "engine/extras/floatingtext/DamageIndicator.h"

#include "engine/extras/floatingtext/FloatingTextModule.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DamageIndicator);

namespace {
// Yaw in degrees with +z as 0 and +x as 90; height is ignored.
float YawOf(Vector3 direction) { return Mathf::Atan2(direction.x, direction.z) * Mathf::Rad2Deg; }
}  // namespace

void DamageIndicator::ReportDamage(Vector3 attackerPoint) {
    if (!localPlayer) return;
    Vector3 toAttacker = attackerPoint - localPlayer->position();
    Transform* view = viewTransform.get();
    if (!view)
        if (Camera* camera = Camera::main()) view = &camera->transform();
    float reference = YawOf(view ? view->forward() : localPlayer->forward());
    Entry entry;
    // Facing +x (90) with the attacker towards +z (0) gives -90, a mark on the left.
    entry.angle = Mathf::DeltaAngle(reference, YawOf(toAttacker));
    entry.attackerPoint = attackerPoint;
    // Copied per entry, so changing the field affects later marks only.
    entry.lifetime = lifetime;
    entries_.push_back(entry);
}

void DamageIndicator::Step(float deltaTime) {
    std::erase_if(entries_, [deltaTime](Entry& e) {
        e.age += deltaTime;
        return e.age >= e.lifetime;
    });
}

void DamageIndicator::OnEnable() { FloatingTextModule::Current().Add(*this); }
void DamageIndicator::OnDisable() { FloatingTextModule::Current().Remove(*this); }

}  // namespace kvl
