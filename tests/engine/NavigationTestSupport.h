/*
 * Builds navigation scenes out of plain boxes for tests to bake. A test fills the box and volume
 * lists, through Ground and Wall or directly, and a collector registered for the fixture's
 * lifetime copies both into the bake's sources. Whatever a bake should include must be in the
 * lists before it runs.
 */
#pragma once

#include <vector>

#include "EngineTestSupport.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {

// An axis-aligned box as navigation source triangles (12 triangles, outward faces).
inline NavMeshBuildSource BoxSource(Vector3 center, Vector3 size, int area = 0) {
    NavMeshBuildSource s;
    Vector3 e = size * 0.5f;
    // The corner number is a bit mask, bit 0 for +x, bit 1 for +y, bit 2 for +z, so corner 5 is
    // (+x, -y, +z).
    for (int i = 0; i < 8; ++i)
        s.vertices.push_back(center + Vector3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z));
    s.indices = {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
                 1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    s.area = area;
    return s;
}

// A fresh engine whose navigation bakes from the boxes a test lays out.
class NavigationTest : public EngineTest {
protected:
    std::vector<NavMeshBuildSource> boxes;
    std::vector<NavMeshAreaVolume> volumes;

    NavigationTest() {
        collector_ = NavMesh::AddSourceCollector([this](auto& sources, auto& vols) {
            sources.insert(sources.end(), boxes.begin(), boxes.end());
            vols.insert(vols.end(), volumes.begin(), volumes.end());
        });
    }
    // The collector captures this, so it must go before the lists it reads do.
    ~NavigationTest() override { NavMesh::RemoveSourceCollector(collector_); }

    // A ground of the given size whose top is at y = 0.
    void Ground(float sizeX, float sizeZ, Vector3 center = Vector3::zero) {
        boxes.push_back(BoxSource(center + Vector3(0, -0.5f, 0), Vector3(sizeX, 1, sizeZ)));
    }
    void Wall(Vector3 from, Vector3 to, float height = 2, float thickness = 0.4f) {
        Vector3 mid = (from + to) * 0.5f;
        Vector3 span = to - from;
        // A wall along z from -20 to 4 has no x span and becomes 0.4 by 24; a diagonal one fills
        // its whole bounding rectangle.
        Vector3 size(std::max(std::abs(span.x), thickness), height, std::max(std::abs(span.z), thickness));
        boxes.push_back(BoxSource(Vector3(mid.x, height * 0.5f, mid.z), size));
    }
    NavMeshAgent& SpawnAgent(Vector3 at, float stopping = 0.5f) {
        GameObject& o = GameObject::Create("Agent");
        o.transform().set_position(at);
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.stoppingDistance = stopping;
        return agent;
    }

private:
    int collector_ = 0;
};

}  // namespace kvl::testing
