/*
 * Deforms the vehicle's own mesh copies on weapon hits and crashes, and can restore them from
 * vertex snapshots taken in Initialize. Crashes arrive through the vehicle's impact event, pass a
 * speed threshold, dent each mesh, cost the owning vehicle health and throw sparks; weapon hits
 * only dent. Both paths meet in DeformMesh, which holds vertices within a fixed distance of the
 * snapshot. Initialize has to run before any dent shows, because meshes and snapshots are paired
 * by index.
 */
#include "vehicles/body/VehicleDamage.h"

#include <string>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "vehicles/physics/QelVehicleController.h"

namespace kvl::Torvan {

KVL2_REGISTER_COMPONENT(VehicleDamage);
KVL2_DESCRIBED_FIELDS(VehicleDamage, fields) {
    using D = VehicleDamage;
    fields.Field("minVelocity", &D::minVelocity)
        .Field("multiplier", &D::multiplier)
        .Field("damageRadius", &D::damageRadius)
        .Field("maxDisplacement", &D::maxDisplacement)
        .Field("maxVertexFracture", &D::maxVertexFracture)
        .Field("vertexRepairRate", &D::vertexRepairRate)
        .Field("maximumContactSparkle", &D::maximumContactSparkle)
        .Field("nodeDamageRadius", &D::nodeDamageRadius)
        .Field("maxNodeRotation", &D::maxNodeRotation)
        .Field("nodeRotationRate", &D::nodeRotationRate);
}

namespace {
// Weapon dents push this far along the attacker's line, whatever the damage.
constexpr float WeaponPush = 0.3f;
// Turns an impact's m/s into a vertex push.
constexpr float ImpactPushPerSpeed = 0.02f;
}  // namespace

void VehicleDamage::Initialize(const std::vector<MeshFilter*>& meshFilters) {
    meshes.clear();
    m_originalMeshes.clear();
    for (MeshFilter* filter : meshFilters) {
        if (!filter) continue;
        Mesh* own = filter->mesh();  // this object's own copy: dents never reach a shared mesh
        if (!own) continue;
        meshes.emplace_back(filter);
        // Pushed together with the filter above, so equal indexes belong together; skipped filters
        // enter neither list. The shape at this moment counts as undamaged, so dents already
        // present on a second call become part of it.
        m_originalMeshes.push_back(own->vertices);
    }
    m_repairing = false;
    m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
    needRepairs = false;
    SetupSparkles();
}

void VehicleDamage::LoadQelVehicle(QelVehicleController& controller) {
    m_vehicle = Ref<QelVehicleController>(&controller);
    controller.processContacts = true;
    // Loading again (the hero takes the same or another vehicle) must not dent twice per impact, nor let a
    // vehicle left behind dent with the new one's impact.
    m_impactSubscription.Unsubscribe();
    // The handler holds references rather than a bare this, so it can find the component gone when
    // an impact arrives.
    Ref<VehicleDamage> self(this);
    Ref<QelVehicleController> source(&controller);
    m_impactSubscription = controller.onImpact.Subscribe([self, source] {
        VehicleDamage* damage = self.get();
        // After RemoveQelVehicle the stored vehicle is empty and differs from a living source, so
        // nothing happens. If both are empty they compare equal, and ProcessImpact then returns at
        // its own null check.
        if (damage && damage->m_vehicle.get() == source.get()) damage->ProcessImpact();
    });
}

void VehicleDamage::RemoveQelVehicle() { m_vehicle = Ref<QelVehicleController>(); }

void VehicleDamage::ProcessWeaponDamage(const Transform* attacker, float, Vector3 contactPoint) {
    Vector3 push = Vector3::zero;
    if (attacker) {
        Vector3 away = transform().position() - attacker->position();
        // An attacker at practically the same position gives no direction to normalize. The push
        // then stays zero and only the small random fracture marks the mesh.
        if (away.magnitude() >= 0.00001f) push = away.normalized() * WeaponPush;
    }
    for (std::size_t i = 0; i < meshes.size() && i < m_originalMeshes.size(); ++i) {
        if (MeshFilter* filter = meshes[i].get())
            m_meshDamage += DeformMesh(*filter, m_originalMeshes[i], filter->transform(), contactPoint, push);
    }
    // Set even if no vertex was in reach; without this flag RepairImmediate returns at once.
    needRepairs = true;
}

void VehicleDamage::ProcessImpact() {
    QelVehicleController* vehicle = m_vehicle.get();
    if (!vehicle) return;
    Vector3 localVelocity = vehicle->localImpactVelocity();
    // Strictly above the threshold, so a crash at exactly minVelocity leaves no dent. Written as a
    // negation, the test also turns away a NaN speed.
    if (!(localVelocity.magnitude() > minVelocity)) return;
    // With multiplier 1, a 15 m/s impact becomes a push of 15 × 0.02 = 0.3, which PlaySparkles
    // below answers with two sparks.
    Vector3 contactVelocity = transform().TransformDirection(localVelocity) * multiplier * ImpactPushPerSpeed;
    Vector3 contactPoint = transform().TransformPoint(vehicle->localImpactPosition());
    float impactDamage = 0;
    for (std::size_t i = 0; i < meshes.size() && i < m_originalMeshes.size(); ++i) {
        if (MeshFilter* filter = meshes[i].get())
            impactDamage +=
                DeformMesh(*filter, m_originalMeshes[i], filter->transform(), contactPoint, contactVelocity);
    }
    // The health cost is the sum of the meshes' average displacements, so it is passed on only
    // after the loop. Without an owner above this object, the crash still dents and sparks.
    if (auto* owner = gameObject().GetComponentInParent<BaseVehicleController>())
        owner->RemoveHealthPointsFromCollision(impactDamage);
    m_meshDamage += impactDamage;
    PlaySparkles(contactPoint, contactVelocity.magnitude());
    needRepairs = true;
}

float VehicleDamage::DeformMesh(MeshFilter& filter, const std::vector<Vector3>& undamagedVertices,
                                const Transform& meshTransform, Vector3 contactPoint, Vector3 contactVelocity) {
    Mesh* mesh = filter.mesh();
    if (!mesh) return 0;
    // Vertices are stored in the mesh's own space, so point and push are converted into it. The
    // radius and the displacement limit are therefore measured in mesh units too.
    Vector3 localPoint = meshTransform.InverseTransformPoint(contactPoint);
    Vector3 localVelocity = meshTransform.InverseTransformDirection(contactVelocity);
    std::vector<Vector3>& vertices = mesh->vertices;
    float sum = 0;
    int count = 0;
    for (std::size_t j = 0; j < vertices.size() && j < undamagedVertices.size(); ++j) {
        // Measured from the vertex's present place, so earlier dents decide which vertices a new
        // hit reaches.
        float distance = (vertices[j] - localPoint).magnitude();
        if (!(distance < damageRadius)) continue;
        // The push fades linearly to zero at the radius. At distance 0.2 with radius 0.8, k is
        // 0.75, and a push of 0.3 moves the vertex 0.225 plus the random part. A radius of 0 never
        // gets here, as no distance is below it.
        float k = (damageRadius - distance) / damageRadius;
        Vector3 offset = localVelocity * k + Random::onUnitSphere() * maxVertexFracture;
        vertices[j] = vertices[j] + offset;
        Vector3 fromOriginal = vertices[j] - undamagedVertices[j];
        // Keeps repeated hits from stretching the mesh: a vertex already 0.5 out and pushed 0.225
        // further the same way would be at 0.725 and is pulled back to 0.6.
        if (fromOriginal.magnitude() > maxDisplacement)
            vertices[j] = undamagedVertices[j] + fromOriginal.normalized() * maxDisplacement;
        ++count;
        // Adds the push before the limit is applied, so a vertex already at its limit still counts
        // in full.
        sum += offset.magnitude();
    }
    // Normals and bounds do not follow moved vertices by themselves; stale ones would spoil
    // lighting and culling.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

void VehicleDamage::RepairImmediate() {
    if (!needRepairs) return;
    for (std::size_t i = 0; i < meshes.size() && i < m_originalMeshes.size(); ++i) {
        MeshFilter* filter = meshes[i].get();
        Mesh* mesh = filter ? filter->mesh() : nullptr;
        if (!mesh) continue;
        // A copy is assigned, so the snapshot stays intact for later dents and repairs.
        mesh->vertices = m_originalMeshes[i];
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
    }
    // Also cancels a gradual repair that was asked for, since the shape is already whole.
    m_repairing = false;
    m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
    needRepairs = false;
}

bool VehicleDamage::RepairMesh(MeshFilter& filter, const std::vector<Vector3>& undamagedVertices, float repairRate,
                               float repairedThreshold) {
    Mesh* mesh = filter.mesh();
    // A missing mesh counts as repaired, so it cannot keep a caller waiting for true.
    if (!mesh) return true;
    // The rate is distance per second: at 0.1, a vertex 0.6 out needs about 6 seconds of calls.
    float step = Time::deltaTime() * repairRate;
    bool repaired = true;
    for (std::size_t j = 0; j < mesh->vertices.size() && j < undamagedVertices.size(); ++j) {
        Vector3 toOriginal = undamagedVertices[j] - mesh->vertices[j];
        float distance = toOriginal.magnitude();
        // Landing exactly on the target within the last step prevents overshooting and avoids
        // normalizing a zero vector for vertices already in place.
        mesh->vertices[j] =
            distance <= step ? undamagedVertices[j] : mesh->vertices[j] + toOriginal.normalized() * step;
        if ((undamagedVertices[j] - mesh->vertices[j]).magnitude() > repairedThreshold) repaired = false;
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return repaired;
}

Vector3 VehicleDamage::AnglesToVector(Vector3 angles) {
    // 350 becomes -10, while 180 and negative angles stay as they are. Only one turn is taken off,
    // so 720 gives 360.
    auto wrap = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

void VehicleDamage::SetupSparkles() {
    // The holder is created once and kept, so initializing again does not add a second pool. It is
    // stored before the effect is loaded, so a missing effect is not looked up again while the
    // holder exists.
    if (allContactParticles) return;
    GameObject& holder = GameObject::Create("Contact Particles");
    holder.transform().SetParent(&transform(), false);
    allContactParticles = Ref<GameObject>(&holder);
    GameObject* sparkle = Resources::Load("Vehicles/ContactSparkles");
    if (!sparkle) {
        LogHelper::LogDebugError("Error: Vehicles/ContactSparkles is missing");
        return;
    }
    for (int i = 0; i < maximumContactSparkle; ++i) {
        GameObject& copy = Instantiate(*sparkle, transform().position(), transform().rotation(), &holder.transform());
        if (auto* system = copy.GetComponent<ParticleSystem>()) {
            // Emission stays off until PlaySparkles turns it on. Copies without a particle system
            // are not listed, so the pool can be smaller than maximumContactSparkle.
            system->emission.enabled = false;
            contactSparkeList.emplace_back(system);
        }
    }
}

void VehicleDamage::PlaySparkles(Vector3 point, float magnitude) {
    int count = 1;
    // The larger limit is tested first: 0.5 gives 3 sparks, 0.3 gives 2, and 0.2 or less gives 1.
    if (magnitude > 0.4f)
        count += 2;
    else if (magnitude > 0.2f)
        count += 1;
    int played = 0;
    for (const Ref<ParticleSystem>& entry : contactSparkeList) {
        if (played >= count) break;
        ParticleSystem* system = entry.get();
        // An empty entry is passed over without counting, so a later one can take its turn.
        if (!system) continue;
        if (system->isPlaying()) break;  // an earlier crash is still throwing sparks
        system->transform().set_position(point);
        system->emission.enabled = true;
        system->Play();
        ++played;
    }
}

}  // namespace kvl::Torvan
