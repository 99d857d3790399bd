#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshFilter.h"
#include "vehicles/physics/QelVehicleController.h"

namespace kvl {

class Transform;

namespace Torvan {

// Dents a vehicle's body where it is hit or crashes, keeping the undamaged shape so that a reused vehicle can
// be mended at once, and throws sparks from a small pool at each crash.
class VehicleDamage : public Behaviour {
public:
    std::vector<Ref<MeshFilter>> meshes;  // the body mesh only
    float minVelocity = 2.5f;             // m/s, the slowest crash that dents
    float multiplier = 1.0f;
    float damageRadius = 0.8f;
    float maxDisplacement = 0.6f;  // farthest a vertex ever gets from its undamaged place
    float maxVertexFracture = 0.02f;
    float vertexRepairRate = 0.1f;
    int maximumContactSparkle = 5;
    // Kept for descriptions that set them; nothing reads them.
    float nodeDamageRadius = 0.5f;
    float maxNodeRotation = 14.0f;
    float nodeRotationRate = 10.0f;
    bool needRepairs = false;

    /// Dents these meshes from now on, each turned into this object's own editable copy.
    void Initialize(const std::vector<MeshFilter*>& meshFilters);
    /// Listens to the crashes of a driven vehicle.
    void LoadQelVehicle(QelVehicleController& controller);
    /// Stops reacting to crashes (the subscription stays and finds no vehicle).
    void RemoveQelVehicle();
    /// Dents at the hit point, pushed away from the attacker; the damage amount leaves the dent as it is.
    void ProcessWeaponDamage(const Transform* attacker, float damage, Vector3 contactPoint);
    /// Reacts to the driven vehicle's batched impact: dent, sparks and the health it costs.
    void ProcessImpact();
    /// Gives every mesh its undamaged shape back; nothing when nothing was dented.
    void RepairImmediate();
    /// Asks for a gradual repair.
    void Repair() { m_repairing = true; }
    /// Moves every vertex towards its undamaged place by frame time × rate; true when all are within threshold.
    bool RepairMesh(MeshFilter& mesh, const std::vector<Vector3>& undamagedVertices, float repairRate,
                    float repairedThreshold);
    /// Each angle above 180 as angle − 360.
    static Vector3 AnglesToVector(Vector3 angles);
    /// Dents one mesh; returns the average displacement of the vertices in reach (0 when none).
    float DeformMesh(MeshFilter& mesh, const std::vector<Vector3>& undamagedVertices, const Transform& meshTransform,
                     Vector3 contactPoint, Vector3 contactVelocity);

    bool isRepairing() const { return m_repairing; }
    float meshDamage() const { return m_meshDamage; }
    float colliderDamage() const { return m_colliderDamage; }
    float nodeDamage() const { return m_nodeDamage; }
    /// The spark systems of the pool, in pool order.
    const std::vector<Ref<ParticleSystem>>& contactSparkles() const { return contactSparkeList; }

    /// Plays 1, 2 or 3 sparks of the pool at the point (magnitude above 0.2, above 0.4), stopping at the
    /// first one still playing.
    void PlaySparkles(Vector3 point, float magnitude);

private:
    void SetupSparkles();

    Ref<QelVehicleController> m_vehicle;
    EventToken m_impactSubscription;  // to the last vehicle loaded only, so one impact dents once
    std::vector<std::vector<Vector3>> m_originalMeshes;
    bool m_repairing = false;
    float m_meshDamage = 0;
    float m_colliderDamage = 0;
    float m_nodeDamage = 0;
    std::vector<Ref<ParticleSystem>> contactSparkeList;
    Ref<GameObject> allContactParticles;
};

}  // namespace Torvan
}  // namespace kvl
