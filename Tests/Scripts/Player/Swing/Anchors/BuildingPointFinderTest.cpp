/*
 * Checks how an anchor for a swing is chosen, in two stages. The first fixture places buildings
 * around a fixed ideal point and asks the finder which roof point and hand it picks. The second
 * gives a player body a velocity and runs the whole search, which reads the body through a shared
 * variable and reports success through the StartSwing flag. The last test covers the arc length
 * formula alone and needs no world.
 */
#include "Scripts/Player/Swing/Anchors/BuildingPointFinder.h"

#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Tests/Scripts/Player/Swing/SwingTestCity.h"

namespace varnel {
namespace {

class BuildingPointFinderTest : public SwingWorldTest {
protected:
    /// Searches around an ideal point 20 ahead of a player at height 10 who faces +z.
    std::optional<BuildingHitPoint> Find(WebShooterHand preferred, bool ignoreForward = true) {
        Step();
        const Vec3 point{0, 30, 20};
        // The choice below works on the buildings gathered here, so detection has to come first
        // and be repeated whenever the buildings change.
        finder.DetectBuldingsAround(point);
        return finder.FindAppropriateBuildingHitPoint({0, 10, 0}, point, kForward, preferred, ignoreForward);
    }

    BuildingPointFinder& finder = *Assets().Load<BuildingPointFinder>("BuildingPointFinder");
};

TEST_F(BuildingPointFinderTest, TheSquarerSideWinsUnlessThePreferredOneIsAbeam) {
    SpawnBuilding({-30, 0, 20}, 40); // abeam on the left: its nearest footprint point is straight left
    SpawnBuilding({30, 0, 30}, 40);  // ahead on the right
    // The right hand is preferred, but the left building lies exactly sideways of the ideal point
    // and the right one is off that line, so the left wins. The preference decides only once both
    // sides are abeam, as after the next spawn.
    std::optional<BuildingHitPoint> hit = Find(WebShooterHand::Right);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->hand, WebShooterHand::Left);
    EXPECT_THAT(hit->point, IsNear(Vec3(-25, 40, 20)));

    SpawnBuilding({30, 0, 20}, 40); // abeam on the right as well
    hit = Find(WebShooterHand::Right);
    EXPECT_EQ(hit->hand, WebShooterHand::Right);
    EXPECT_THAT(hit->point, IsNear(Vec3(25, 40, 20)));
    hit = Find(WebShooterHand::Left);
    EXPECT_EQ(hit->hand, WebShooterHand::Left);
}

TEST_F(BuildingPointFinderTest, AtEqualDeviationTheRightSideWins) {
    // Mirrored buildings deviate equally, but neither is abeam, so the left preference passed
    // below has no effect.
    SpawnBuilding({-30, 0, 30}, 40);
    SpawnBuilding({30, 0, 30}, 40);
    EXPECT_EQ(Find(WebShooterHand::Left)->hand, WebShooterHand::Right);
}

TEST_F(BuildingPointFinderTest, LowRoofsPointsBehindAndTheOriginAreNoCandidates) {
    SpawnBuilding({-30, 0, 20}, 14); // roof less than 5 above the player
    SpawnBuilding({30, 0, -40}, 40); // behind the player
    EXPECT_FALSE(Find(WebShooterHand::Right));
    Step();
    finder.DetectBuldingsAround({0, 30, 20});
    EXPECT_FALSE(finder.FindAppropriateBuildingHitPoint({0, 10, 0}, kZero, kForward, WebShooterHand::Right, true));
}

TEST_F(BuildingPointFinderTest, ASingleBuildingStraightAheadTakesTheLeftHand) {
    // The building is centred on the line of flight and belongs to neither side; the result is the
    // left hand even though the right is preferred.
    SpawnBuilding({0, 0, 50}, 40, {4, 4});
    const std::optional<BuildingHitPoint> hit = Find(WebShooterHand::Right);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->hand, WebShooterHand::Left);
}

TEST_F(BuildingPointFinderTest, ABuildingInTheWayIsTakenAtOnceWithThePreferredHand) {
    // With a depth of 4 around z 10 it spans z 8 to 12, between the player at 0 and the ideal
    // point at 20. The hit is on its near face at z 8, at roof height 50. The second building is
    // abeam and would be a candidate for the right hand if the forward check were ignored.
    SpawnBuilding({0, 0, 10}, 50, {40, 4});
    SpawnBuilding({30, 0, 20}, 40);
    const std::optional<BuildingHitPoint> hit = Find(WebShooterHand::Left, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->hand, WebShooterHand::Left);
    EXPECT_NEAR(hit->point.y, 50, 1e-3f);
    EXPECT_NEAR(hit->point.z, 8, 0.01f);
}

TEST_F(BuildingPointFinderTest, OnlyTheNearestTenBuildingsCount) {
    // The x positions run from -20 to -64 in steps of 4. At a width of 2 the twelve buildings stay
    // apart, so each counts on its own.
    for (int i = 0; i < 12; ++i)
        SpawnBuilding({-20.0f - 4 * static_cast<float>(i), 0, 20}, 40, {2, 2});
    Step();
    finder.DetectBuldingsAround({0, 30, 20});
    EXPECT_EQ(finder.GetClosestPoints({0, 10, 0}, {0, 30, 20}, kForward, true).size(), 10u);
}

class SwingSearchTest : public SwingWorldTest {
protected:
    SwingSearchTest() {
        // The members are initialised before this body runs, so the player already exists when its
        // body is handed to the search.
        Assets().Load<RigidbodyVariable>("PlayerRigidbody")->SetValue(body);
        Spawn(
            R"({"layer": "Ground", "components": {"BoxCollider": {"size": [2000, 1, 2000], "center": [0, -0.5, 0]}}})");
    }

    SceneObject& player = Spawn(R"({"position": [0, 40, 0], "components": {"Rigidbody": {"useGravity": false}}})");
    Rigidbody& body = *player.GetComponent<Rigidbody>();
    WebSwingOptimalPointCalculator& search = WebSwingOptimalPointCalculator::Instance();
    BoolVariable& startSwing = *search.StartSwing();
};

TEST_F(SwingSearchTest, ASearchRunsOnlyWhileFallingAndAlternatesHands) {
    SpawnBuilding({-30, 0, 25}, 80, {20, 30});
    SpawnBuilding({30, 0, 25}, 80, {20, 30});
    Step();
    // Still rising at 2, so the search must leave the flag alone.
    body.SetVelocity({0, 2, 20});
    search.Find();
    EXPECT_FALSE(startSwing.Value());

    body.SetVelocity({0, -5, 20});
    search.Find();
    EXPECT_TRUE(startSwing.Value());
    EXPECT_EQ(search.AssignedHand(), WebShooterHand::Left);
    EXPECT_GE(search.DynamicMaxSpeed(), search.InitXZMag());
    EXPECT_GT(search.CalculatedArcLength(), 0);
    EXPECT_GT(search.BuildingHitPoint().y, player.Position().y);

    // The flag and the velocity are put back so that the second search starts like the first. The
    // buildings are mirrored too, which leaves the hand used before as the reason for the change
    // of side.
    startSwing.SetValue(false);
    body.SetVelocity({0, -5, 20});
    search.Find();
    EXPECT_EQ(search.AssignedHand(), WebShooterHand::Right);
}

TEST_F(SwingSearchTest, ASearchThatFailsLateHasStillTurnedTheVelocity) {
    SpawnBuilding({-30, 0, 25}, 80, {20, 30});
    Step();
    // Faster than the anchor is far: the speed check fails after the velocity was projected on the rope's tangent.
    const Vec3 velocity{0, -5, 80};
    body.SetVelocity(velocity);
    search.Find();
    EXPECT_FALSE(startSwing.Value());
    // A velocity square to the rope has a zero dot product with its direction. The turned velocity
    // stays on the body although no swing starts.
    const Vec3 rope = Normalized(player.Position() - search.IdealPoint()->Value());
    EXPECT_NEAR(Dot(body.Velocity(), rope), 0, 1e-3f);
    EXPECT_NE(body.Velocity(), velocity);
}

TEST(SwingArcTest, TheArcLengthSurvivesRoundingAtThePoles) {
    // An anchor right overhead leaves no arc to travel, and one level with the player leaves a
    // quarter circle, 10 * pi / 2 = 15.7. The tiny offset guards against NaN, which an inverse
    // sine or cosine gives for an argument rounded just past 1.
    const float radius = 10;
    EXPECT_NEAR(WebSwingOptimalPointCalculator::CalculateArcLength({}, {0, 10, 0}, radius), 0, 1e-3f);
    EXPECT_NEAR(WebSwingOptimalPointCalculator::CalculateArcLength({}, {10, 0, 0}, radius), 5 * 3.14159265f, 1e-3f);
    EXPECT_FALSE(std::isnan(WebSwingOptimalPointCalculator::CalculateArcLength({}, {0, 1e-7f, 0}, radius)));
}

} // namespace
} // namespace varnel
