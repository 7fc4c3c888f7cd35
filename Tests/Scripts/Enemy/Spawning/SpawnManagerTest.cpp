#include "Scripts/Enemy/Spawning/SpawnPoint.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class SpawnManagerTest : public WorldTest {};

// A manager away from the origin: its points are found by where they stand in the world, each once even when two
// areas overlap over it.
TEST_F(SpawnManagerTest, FindsPointsInsideAreasInWorldSpace) {
    SceneObject& manager = Spawn(R"({"name": "Spawns", "position": [100, 0, 0], "components": {"SpawnManager": {}},
        "children": [
          {"name": "Inside", "position": [2, 5, 0], "components": {"SpawnPoint": {}}},
          {"name": "Outside", "position": [-100, 0, 0], "components": {"SpawnPoint": {}}}]})");
    const Handle<SceneObject> area = Spawn(R"({"position": [102, 0, 0], "scale": [4, 1, 4],
        "components": {"MeshRenderer": {"mesh": "Cube"}}})");
    const Handle<SceneObject> overlapping = Spawn(R"({"position": [101, 0, 0], "scale": [6, 1, 6],
        "components": {"MeshRenderer": {"mesh": "Cube"}}})");
    Step();
    const std::vector areas{area, overlapping};
    const auto points = manager.GetComponent<SpawnManager>()->GetSpawnPoints(areas);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->Owner().Name(), "Inside");
}

} // namespace
} // namespace varnel
