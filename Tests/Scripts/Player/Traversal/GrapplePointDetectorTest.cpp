/*
 * Places rails, edges, crates and props in front of the player and checks which one the detector
 * picks, where the indicator shows it and where the lines attach. A search goes through Find,
 * which only aims, or FindAndPlay, which also starts the dash when the grapple input is set. The
 * detector, the indicator and the input and dash flags are shared instances, so what one call
 * leaves in them is there for the next call in the same test.
 */
#include "Scripts/Player/Traversal/GrapplePoint.h"
#include "Scripts/Player/Traversal/GrapplePointDetectorSO.h"
#include "Scripts/Player/Web/WebShooterManager.h"
#include "Tests/Scripts/Player/Traversal/TraversalWorldTest.h"

namespace varnel {
namespace {

class GrapplePointDetectorTest : public TraversalWorldTest {
protected:
    GrapplePointDetectorTest() { Place({0, 10, 0}); }

    /// A rail 8 m long along x.
    SceneObject& SpawnPoint(Vec3 at, std::string_view axis = "X") {
        // The box reaches 4 m to each side of `at` along x and 0.2 m along y and z; the expected
        // aim points below rest on these sizes.
        return Spawn(
            fmt::format(R"({{"name": "Rail", "layer": "GrapplePoint", "position": [{}, {}, {}], "components": {{
            "BoxCollider": {{"size": [8, 0.4, 0.4], "isTrigger": true}},
            "GrapplePoint": {{"_boxCollider": ".", "_axisDirection": "{}"}}}}}})",
                        at.x, at.y, at.z, axis));
    }
    SceneObject& SpawnEdge(Vec3 at) {
        return Spawn(
            fmt::format(R"({{"name": "Edge", "layer": "GrapplePoint", "position": [{}, {}, {}], "components": {{
            "BoxCollider": {{"size": [10, 0.6, 0.6], "isTrigger": true}}, "BuildingEdgeGrapple": {{}}}}}})",
                        at.x, at.y, at.z));
    }
    /// On the grapple layer but no grapple: a target of the default weight.
    SceneObject& SpawnPlain(Vec3 at) {
        return Spawn(fmt::format(R"({{"name": "Crate", "layer": "GrapplePoint", "position": [{}, {}, {}],
            "components": {{"BoxCollider": {{"size": [2, 2, 2]}}}}}})",
                                 at.x, at.y, at.z));
    }

    // Steps before searching, so that objects spawned or moved since the last call have been
    // through a frame. The aim direction is always +z, whichever way the camera looks.
    Handle<SceneObject> Find(bool ignoreCurrent = false) {
        Step();
        return detector.FindGrapplePoint(kForward, ignoreCurrent);
    }
    // True when a dash was started, not merely when a target was found: without the grapple input
    // it returns false even with a rail in the aim.
    bool FindAndPlay(bool ignoreCurrent = false) {
        Step();
        return detector.FindAndPlay(kForward, ignoreCurrent);
    }

    GrapplePointDetectorSO& detector = *GrapplePointDetectorSO::Instance();
    SceneObject& indicator = *Assets().Load<TemplateVariable>("GrappleTargetIndicator")->Value();
    BoolVariable& grappleInput = *Assets().Load<BoolVariable>("GrappleInputDetected");
    BoolVariable& startDash = *Assets().Load<BoolVariable>("StartGrapplePointDash");
    WebShooterManager& launchers = WebShooterManager::Instance();
};

TEST_F(GrapplePointDetectorTest, TheNearerTargetWinsAndWeightsNeverLetAFartherOneDisplaceIt) {
    SceneObject& edge = SpawnEdge({0, 12, 15});
    SceneObject& rail = SpawnPoint({0, 12, 25});
    EXPECT_EQ(Find().Get(), &edge);
    EXPECT_EQ(detector.GrappleTarget().Get(), edge.GetComponent<IGrapple>().Get());

    // Moves the edge from 15 m to 30 m out, behind the rail at 25 m, so the order of distance is
    // reversed while both kinds of target stay the same.
    edge.SetPosition({0, 12, 30});
    EXPECT_EQ(Find().Get(), &rail);
    EXPECT_TRUE(indicator.IsActiveSelf());
    // The indicator sits on the near face of the rail: its centre is at z 25 and it is 0.4 deep,
    // so 25 - 0.2 = 24.8.
    EXPECT_THAT(indicator.Position(), IsNear(Vec3(0, 12, 24.8f)));
}

TEST_F(GrapplePointDetectorTest, ATargetOutOfTheAimOrBehindTheCameraIsNeverChosen) {
    SpawnPoint({20, 12, 0}); // abeam: the aim ray misses it
    EXPECT_FALSE(Find());
    EXPECT_FALSE(indicator.IsActiveSelf());

    SpawnPoint({0, 12, 20});
    // Only the camera turns; the aim direction passed to the search stays +z. The rail is refused
    // for being behind the camera, and turning back finds it again.
    camera.LookAlong(-kForward);
    EXPECT_FALSE(Find());
    camera.LookAlong(kForward);
    EXPECT_TRUE(Find());
}

TEST_F(GrapplePointDetectorTest, WithoutTheInputOnlyTheAimMovesAndWithItBothLinesFlyToWhereTheAimMetTheRail) {
    // Two metres off the rail's middle but within its reach of 4, so that a point taken from the
    // aim (x 2) can be told from the rail's centre (x 0).
    Place({2, 10, 0});
    SpawnPoint({0, 12, 20});
    EXPECT_FALSE(FindAndPlay());
    EXPECT_TRUE(indicator.IsActiveSelf());
    EXPECT_FALSE(startDash.Value());

    grappleInput.SetValue(true);
    EXPECT_TRUE(FindAndPlay());
    EXPECT_TRUE(startDash.Value());
    // The lines attach 0.5 m above the rail's centre height of 12 and at its centre depth of 20,
    // not on the near face where the indicator is shown.
    EXPECT_THAT(detector.AttachPoint(), IsNear(Vec3(2, 12.5f, 20)));
    Run(0.5f);
    EXPECT_TRUE(launchers.GetWebShooter(WebShooterHand::Left)->IsGrappling());
    EXPECT_TRUE(launchers.GetWebShooter(WebShooterHand::Right)->IsGrappling());
    EXPECT_THAT(launchers.GetWebShooter(WebShooterHand::Left)->AttachPoint(), IsNear(Vec3(2, 12.5f, 20)));

    // With a line attached the search rests, and the aim stays where it was.
    startDash.SetValue(false);
    // The grapple input is still set here, so the false comes from the attached lines and not from
    // a missing press.
    EXPECT_FALSE(FindAndPlay());
    EXPECT_FALSE(startDash.Value());
    EXPECT_TRUE(indicator.IsActiveSelf());
}

TEST_F(GrapplePointDetectorTest, AnyOtherTargetIsReachedWhereTheAimHitItNotWhereAnEarlierAimWas) {
    SceneObject& rail = SpawnPoint({0, 12, 20});
    ASSERT_TRUE(Find());
    // The rail has been aimed at and is then gone, so a target or aim point kept from that search
    // would show up in the checks on the crate.
    rail.DestroyNow();
    SceneObject& crate = SpawnPlain({0, 11, 10});
    grappleInput.SetValue(true);
    EXPECT_TRUE(FindAndPlay());
    EXPECT_EQ(detector.GrappleCurrent(), nullptr);
    // The near face of the crate: centre z 10 less half its size of 2. Having no grapple
    // component, it can be dashed to but leaves the target null and the indicator hidden.
    EXPECT_THAT(detector.AttachPoint(), IsNear(Vec3(0, 11, 9)));
    EXPECT_FALSE(indicator.IsActiveSelf());
    EXPECT_EQ(detector.GrappleTarget(), nullptr);
    (void)crate;
}

// The city's lamps and roof furniture: solid, but nothing a line takes hold of.
TEST_F(GrapplePointDetectorTest, APropIsNoTargetButStandsInTheWayOfALine) {
    SceneObject& prop = Spawn(R"({"name": "Tank", "layer": "Prop", "position": [0, 11, 10],
        "components": {"BoxCollider": {"size": [2, 2, 2]}}})");
    EXPECT_FALSE(Find());
    SpawnPoint({0, 11, 20});
    EXPECT_FALSE(Find());
    prop.DestroyNow();
    EXPECT_TRUE(Find());
}

TEST_F(GrapplePointDetectorTest, TheSearchFromAGrappleSkipsTheOneItIsOn) {
    SceneObject& near = SpawnPoint({0, 12, 10});
    SceneObject& far = SpawnPoint({0, 16, 30}); // high enough for a line over the near one
    // Puts the detector on the near rail without a search; that makes it the current one, which
    // Find(true) passes over and Find(false) may choose again.
    detector.PlayDash(near, Vec3(0, 12, 10));
    EXPECT_THAT(detector.AttachPoint(), IsNear(Vec3(0, 12.5f, 10)));
    EXPECT_EQ(Find(true).Get(), &far);
    EXPECT_EQ(Find(false).Get(), &near);
}

TEST(GrapplePointTest, TheAxisComesFromTheLongerSideAndGivesTheWalkingDirection) {
    GrapplePoint point;
    // No axis set and Intersection both give the zero vector, so code that uses the result must be
    // ready for one with no direction.
    EXPECT_EQ(point.GetAxisDirectionVector(), kZero);
    point._axisDirection = GrapplePointDirection::X;
    EXPECT_EQ(point.GetAxisDirectionVector(), kRight);
    point._axisDirection = GrapplePointDirection::Z;
    EXPECT_EQ(point.GetAxisDirectionVector(), kForward);
    point._axisDirection = GrapplePointDirection::Intersection;
    EXPECT_EQ(point.GetAxisDirectionVector(), kZero);
}

} // namespace
} // namespace varnel
