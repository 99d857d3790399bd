/*
 * Moves the parent transform rather than its own. Start picks the first destination, and Update
 * then heads straight for it, waits there and asks ChooseDestination for the next. A failed search
 * clears hasDestination_, after which Update returns at once and searches no more.
 */
#include "world/spells/SpellRandomMovement.h"

#include <cmath>
#include <exception>

#include "core/context/ZTGameContext.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SpellRandomMovement);

namespace {

// A random point of the navigation mesh within the distance of the centre: a few draws on the disc, each
// snapped to the mesh nearby.
bool RandomPointInNavMesh(Vector3 center, float distance, Vector3& result) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        auto angle = static_cast<float>(ZTGameContext::Rnd.NextDouble() * 2.0 * 3.14159265358979);
        // The square root spreads the points evenly over the disc: a draw of 0.25 gives half the
        // distance, so a quarter of the draws fall in the inner half, which has a quarter of the
        // area.
        auto reach = static_cast<float>(std::sqrt(ZTGameContext::Rnd.NextDouble())) * distance;
        Vector3 candidate = center + Vector3(std::cos(angle) * reach, 0, std::sin(angle) * reach);
        NavMeshHit hit;
        // The snap may shift a candidate by up to 1 unit, so the result can lie slightly beyond
        // the distance.
        if (NavMesh::SamplePosition(candidate, hit, 1.0f, NavMesh::AllAreas)) {
            result = hit.position;
            return true;
        }
    }
    result = Vector3::zero;
    return false;
}

}  // namespace

void SpellRandomMovement::Start() {
    parent_ = transform().parent();
    ChooseDestination();
}

void SpellRandomMovement::ChooseDestination() {
    if (!parent_) return;
    Vector3 from = parent_->position();
    if (!RandomPointInNavMesh(from, static_cast<float>(MaxDistance), destination_)) {
        Debug::Log("SPELL RANDOM MOVEMENT - CANNOT FIND NEXT POSITION ON NAVMESH");
        // Drifting on in the old direction would carry the effect off the mesh and through walls.
        hasDestination_ = false;
        moveDirection_ = Vector3::zero;
        return;
    }
    hasDestination_ = true;
    Vector3 offset = destination_ - from;
    // A destination on top of the parent gives no direction to normalise; with zero it stays put
    // and Update counts it as arrived.
    moveDirection_ = offset.magnitude() < 0.00001f ? Vector3::zero : offset.normalized();
}

void SpellRandomMovement::Update() {
    try {
        if (!hasDestination_ || !parent_) return;
        if (Vector3::Distance(parent_->position(), destination_) < 1.0f) {
            currentWaitTime_ += Time::deltaTime();
            // With WaitTime 0, the first frame that adds any time already picks the next
            // destination.
            if (currentWaitTime_ > WaitTime) {
                currentWaitTime_ = 0;
                ChooseDestination();
            }
            return;
        }
        parent_->set_position(parent_->position() + moveDirection_ * Speed * Time::deltaTime());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what());
    }
}

}  // namespace kvl
