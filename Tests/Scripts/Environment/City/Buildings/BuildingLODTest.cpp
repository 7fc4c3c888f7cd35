/*
 * Checks how a building swaps its models as a reference point comes nearer or moves away. The
 * fixture places a camera, a player and a building 50 m along x; tests that need distances start a
 * manager, move the reference and step the world, then read which model is active. The others
 * drive a BuildingLOD directly, without a manager.
 */
#include "Scripts/Environment/City/Buildings/BuildingLODManager.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// The models share one mesh and one place, so the bounding sphere is the same size whichever of
// them is showing.
constexpr std::string_view kBuilding = R"({
  "position": [50, 0, 0],
  "components": { "BuildingLOD": { "lodModels": ["./Near", "./Middle", "./Far"] } },
  "children": [
    { "name": "Near", "components": { "MeshRenderer": { "mesh": "Cube" } } },
    { "name": "Middle", "components": { "MeshRenderer": { "mesh": "Cube" } } },
    { "name": "Far", "components": { "MeshRenderer": { "mesh": "Cube" } } }
  ]
})";

class BuildingLODTest : public WorldTest {
protected:
    // Members are initialised before this body runs, so the player already exists when the
    // variable is pointed at it.
    BuildingLODTest() { Assets().Load<TransformVariable>("PlayerTransform")->SetValue(player); }

    // Left to each test to call rather than done in the constructor, so that a test can remove the
    // camera or check the untouched building first.
    BuildingLODManager& StartManager() {
        BuildingLODManager& started = *Spawn(R"({"components": {"BuildingLODManager": {
            "_playerTransformVariable": "PlayerTransform", "_lodDistances": [10, 20, 30]}}})")
                                           .GetComponent<BuildingLODManager>();
        Step();
        return started;
    }

    /// The index of the one model that is showing, or -1 when none or several are.
    static int Shown(const BuildingLOD& lod) {
        int shown = -1;
        // A second active model turns the result into -2, not back into -1, or a third would pass
        // for the only one; the final max folds -2 into -1.
        for (std::size_t i = 0; i < lod.LODModels().size(); ++i)
            if (lod.LODModels()[i] && lod.LODModels()[i]->IsActiveSelf())
                shown = shown == -1 ? static_cast<int>(i) : -2;
        return std::max(shown, -1);
    }

    SceneObject& camera = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    SceneObject& player = Spawn(R"({"name": "Player", "position": [0, 0, 0]})");
    BuildingLOD& building = *Spawn(kBuilding).GetComponent<BuildingLOD>();
};

TEST_F(BuildingLODTest, ModelsFollowTheHorizontalDistanceFromThePlayer) {
    // The cube's sphere has a radius of half its diagonal, and bands are measured to its surface.
    StartManager();
    EXPECT_EQ(Shown(building), 2);
    // With a radius of about 0.87 and bands ending at 10, 20 and 30, x = 25 leaves 24.1 and shows
    // model 2, x = 35 leaves 14.1 for model 1, and x = 45 leaves 4.1 for model 0. At x = 15 the
    // 34.1 left is past the last band, yet the last model stays.
    const struct {
        float x;
        int model;
    } kSteps[] = {{25, 2}, {35, 1}, {45, 0}, {35, 1}, {15, 2}};
    for (const auto& [x, model] : kSteps) {
        player.SetPosition({x, 0, 0});
        Step();
        EXPECT_EQ(Shown(building), model) << "player at x = " << x;
    }
    for (const float height : {300.0f, -40.0f, 0.0f}) {
        player.SetPosition({15, height, 0});
        Step();
        EXPECT_EQ(Shown(building), 2) << "player at height " << height;
    }
}

TEST_F(BuildingLODTest, LevelsAreClampedAndAnEmptyLastLevelHidesTheBuilding) {
    EXPECT_EQ(Shown(building), 0) << "a new building shows its nearest model";
    building.UpdateLOD(-1);
    EXPECT_EQ(Shown(building), 0);
    building.UpdateLOD(7);
    EXPECT_EQ(building.CurrentLOD(), 2);
    EXPECT_EQ(Shown(building), 2);

    // The added empty handle makes 3 a valid level with nothing to show, so it is not clamped back
    // to 2.
    std::vector<Handle<SceneObject>> models(building.LODModels().begin(), building.LODModels().end());
    models.emplace_back();
    building.SetLODModels(models);
    building.UpdateLOD(3);
    EXPECT_EQ(Shown(building), -1);
}

TEST_F(BuildingLODTest, TheSphereIsCentredOnTheBuildingAndSizedByItsActiveRenderers) {
    SceneObject& tall = Spawn(R"({"position": [0, 0, 40], "components": {"BuildingLOD": {"lodModels": ["./A"]}},
        "children": [{"name": "A", "position": [0, 4, 0], "scale": [2, 8, 2],
                      "components": {"MeshRenderer": {"mesh": "Cube"}}},
                     {"name": "Off", "active": false, "scale": [100, 100, 100],
                      "components": {"MeshRenderer": {"mesh": "Cube"}}}]})");
    // The active box spans 2 by 8 by 2 m, so its half extents (1, 4, 1) give a radius of about
    // 4.24. The sphere sits at the building's own position, not at the box's middle 4 m up, and
    // the inactive child would have made it far larger.
    const BoundingSphere sphere = tall.GetComponent<BuildingLOD>()->SetupBoundingSphere();
    EXPECT_THAT(sphere.position, IsNear(Vec3(0, 0, 40)));
    EXPECT_NEAR(sphere.radius, Length(Vec3(1, 4, 1)), 0.001f);

    const BoundingSphere bare = Spawn(R"({"position": [3, 0, 0], "components": {"BuildingLOD": {}}})")
                                    .GetComponent<BuildingLOD>()
                                    ->SetupBoundingSphere();
    EXPECT_EQ(bare.radius, 0);
}

TEST_F(BuildingLODTest, ACutsceneCanTakeOverTheDistanceAndGiveItBack) {
    BuildingLODManager& manager = StartManager();
    ASSERT_EQ(BuildingLODManager::Instance().Get(), &manager);
    SceneObject& director = Spawn(R"({"position": [48, 30, 0], "components": {"Camera": {}}})");

    // A camera without a reference object leaves the player as the point to measure from.
    manager.SetCustomReference(director.GetComponent<Camera>(), nullptr);
    Step();
    EXPECT_EQ(manager.DistanceReferencePoint().Get(), &player);
    EXPECT_EQ(Shown(building), 2);

    // The director is 2 m away horizontally, which selects model 0; counting its height of 30
    // would leave about 29 m and select model 2.
    manager.SetCustomReference(director.GetComponent<Camera>(), &director);
    Step();
    EXPECT_EQ(Shown(building), 0);

    manager.RestoreDefaultCamera();
    Step();
    EXPECT_EQ(manager.DistanceReferencePoint().Get(), &player);
    EXPECT_EQ(Shown(building), 2);
    EXPECT_TRUE(log.Contains("Restoring to default camera"));
}

TEST_F(BuildingLODTest, RegisteringTwiceChangesNothingAndUnregisteredBuildingsStayPut) {
    BuildingLODManager& manager = StartManager();
    ASSERT_EQ(manager.Buildings().size(), 1u);
    manager.RegisterBuilding(&building);
    EXPECT_EQ(manager.Buildings().size(), 1u);

    manager.UnregisterBuilding(&building);
    EXPECT_TRUE(manager.Buildings().empty());
    // At this distance a registered building would switch to model 0, so staying at 2 shows that
    // the manager no longer updates it.
    player.SetPosition({45, 0, 0});
    Step();
    EXPECT_EQ(Shown(building), 2);
}

TEST_F(BuildingLODTest, WithoutACameraTheManagerWaitsForOneAndEndsWhenDisabled) {
    // Must come before the manager starts, which then registers no buildings until a step finds a
    // camera.
    camera.DestroyNow();
    BuildingLODManager& manager = StartManager();
    EXPECT_TRUE(log.Contains("No camera found"));
    EXPECT_TRUE(manager.Buildings().empty());

    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    Step();
    EXPECT_EQ(manager.Buildings().size(), 1u);
    EXPECT_EQ(Shown(building), 2);

    manager.SetEnabled(false);
    manager.SetEnabled(true);
    player.SetPosition({45, 0, 0});
    Step();
    EXPECT_EQ(Shown(building), 2) << "a disabled manager does not come back";
}

} // namespace
} // namespace varnel
