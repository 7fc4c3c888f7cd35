/*
 * Checks two probes that look for buildings around the player: one by radius, whose results are
 * kept per side, and one that casts to the left and right of a point. Both get their inputs
 * through shared variable assets, so the constructor loads the assets, spawns the player and then
 * stores it in the variable before a test runs a probe.
 */
#include "Scripts/Player/Swing/Anchors/BuildingDetection.h"

#include "Tests/Scripts/Player/Swing/SwingTestCity.h"

namespace varnel {
namespace {

class BuildingDetectionTest : public SwingWorldTest {
protected:
    BuildingDetectionTest() {
        Restart(R"([
            {"$type": "LayerMaskVariable", "$name": "TestBuildings", "value": ["Building"]},
            {"$type": "BuildingDetection", "$name": "TestDetection", "_playerTransform": "PlayerTransform",
             "_layerMaskVariable": "TestBuildings", "_detectionRadius": 30},
            {"$type": "WebAttachPointDetection", "$name": "TestAttach", "_sphereCastRadius": 0.5,
             "_raycastDistance": 40, "_playerTransform": "PlayerTransform", "_layerMask": "TestBuildings",
             "_point": "TestPoint"},
            {"$type": "Vector3Variable", "$name": "TestPoint", "value": [0, 10, 0]}])");
        player = &Spawn(R"({"position": [0, 10, 0]})");
        Assets().Load<TransformVariable>("PlayerTransform")->SetValue(*player);
    }

    SceneObject* player = nullptr;
};

TEST_F(BuildingDetectionTest, TheProbesFindTheBuildingsAboutThePlayerAndTheWallsToEitherSide) {
    SceneObject& right = SpawnBuilding({20, 0, 0}, 40);
    SpawnBuilding({-100, 0, 0}, 40);
    Step();
    BuildingDetection& detection = *Assets().Load<BuildingDetection>("TestDetection");
    detection.PlayerDetectBuildings();
    // Slot 0 holds the right side and slot 1 the left. The left building stands 100 away, beyond
    // the radius of 30.
    EXPECT_EQ(detection.Buildings()[0]->Owner().Id(), right.Id());
    EXPECT_FALSE(detection.Buildings()[1]);

    // Moved out of reach, the last result goes.
    player->SetPosition({0, 10, 200});
    detection.PlayerDetectBuildings();
    EXPECT_FALSE(detection.Buildings()[0]);

    // The player is still at z 200, out of reach of the wall, so a hit shows that the casts start
    // from TestPoint at the origin's side of the city.
    WebAttachPointDetection& attach = *Assets().Load<WebAttachPointDetection>("TestAttach");
    EXPECT_TRUE(attach.PlayerFindPoint());
    ASSERT_TRUE(attach.RightPerpendicularHit());
    EXPECT_EQ(attach.RightPerpendicularHit()->Owner().Id(), right.Id());
    EXPECT_FALSE(attach.LeftPerpendicularHit());
}

} // namespace
} // namespace varnel
