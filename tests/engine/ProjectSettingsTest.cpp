#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/runtime/ProjectSettings.h"

namespace kvl::testing {
namespace {

// Guards the game's content kept out of the engine: the engine names only its own layers and areas, and the
// game's layers, areas, agent types and bake settings come from assets/ProjectSettings.json at the numbers,
// ids and sizes the game was built with.
TEST(ProjectSettingsTest, GameContentComesFromTheDescription) {
    struct Layer {
        const char* name;
        int number;
    };
    for (const Layer& c : {Layer{"Default", 0}, Layer{"Ignore Raycast", 2}, Layer{"UI", 5}, Layer{"Hero", 8},
                           Layer{"Enemy", 11}, Layer{"Vehicle", 20}, Layer{"VehicleObstacle", 25}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.number) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.number), c.name);
    }
    EXPECT_EQ(LayerMask::LayerToName(26), "");
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(ProjectSettings::NavMeshAreaFromName("Jump"), 2);
    EXPECT_EQ(ProjectSettings::NavMeshAreaFromName("Pedestrian"), 3);

    const auto& types = ProjectSettings::NavMeshAgentTypes();
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].name, "Humanoid");
    EXPECT_EQ(types[0].agentTypeID, 0);
    EXPECT_EQ(types[1].name, "Pedestrian");
    EXPECT_EQ(types[1].agentTypeID, -1372625422);
    NavMeshBuildSettings vehicle = NavMesh::GetSettingsByID(65107623);
    EXPECT_EQ(vehicle.agentTypeID, 65107623);
    EXPECT_FLOAT_EQ(vehicle.agentRadius, 1.2f);
    EXPECT_FLOAT_EQ(vehicle.agentSlope, 30.0f);
    EXPECT_FLOAT_EQ(NavMesh::GetSettingsByIndex(1).voxelSize, 0.15f);
    EXPECT_FLOAT_EQ(NavMesh::GetSettingsByIndex(7).agentRadius, 0.5f);  // out of range: the first type's
}

}  // namespace
}  // namespace kvl::testing
