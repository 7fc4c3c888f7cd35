#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/State.h"
#include "Scripts/Player/Character/PlayerIKHandler.h"
#include "Scripts/Player/Traversal/GrapplePointDetectorSO.h"
#include "Tests/Scripts/Player/Swing/SwingTestCity.h"

namespace varnel {
namespace {

/// The player's own graph dashing at points on and behind a building 10 m wide whose near face is at z = 5.
class WebDashTest : public SwingWorldTest {
protected:
    WebDashTest() {
        Assets().Load<TransformVariable>("PlayerTransform")->SetValue(player);
        Assets().Load<TransformVariable>("MainCamera")->SetValue(camera);
        player.GetComponent<PlayerIKHandler>()->Setup();
        Step();
    }

    [[nodiscard]] std::string State() const { return player.GetComponent<GraphOwner>()->CurrentState()->Name(); }
    [[nodiscard]] bool IsInTheBuilding() const {
        const LayerMask buildings = LayerMask::Of(Layer::Named("Building"));
        return Physics::CheckSphere(player.TransformPoint({0, 0.9f, 0}), 0.05f, buildings) ||
               Physics::CheckSphere(player.TransformPoint({0, 0.2f, 0}), 0.05f, buildings);
    }

    /// Dashes from the air in front of the building at `point` and follows the body until the graph has left the dash;
    /// the state after it.
    std::string DashAt(Vec3 point) {
        player.SetPosition({0, 10, -10});
        player.LookAlong(kForward);
        Step();
        GrapplePointDetectorSO::Instance()->PlayDash(building, point);
        bool wasInside = false;
        bool hasDashed = false;
        EXPECT_TRUE(RunUntil([&] {
            wasInside = wasInside || IsInTheBuilding();
            hasDashed = hasDashed || State() == "Web Dash State";
            return hasDashed && State() != "Web Dash State";
        }));
        EXPECT_FALSE(wasInside) << fmt::format("{}", point);
        EXPECT_NEAR(Dot(player.Up(), kUp), 1, 1e-4f) << "the dash tilts the body";
        return State();
    }

    SceneObject& building = SpawnBuilding({0, 0, 10}, 20);
    SceneObject& player = Spawn(R"({"name": "Player", "tag": "Player", "layer": "Player", "components": {
        "Rigidbody": {"constraints": {"rotation": true}},
        "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.32, "height": 1.8},
        "Animator": {}, "FullBodyIK": {}, "PlayerIKHandler": {},
        "GraphOwner": {"graph": "PlayerGraph", "checksEveryStep": true}},
        "children": [
        {"name": "Left", "components": {"WebShooter": {"_webShooterVariable": "LeftWebShooter"}}},
        {"name": "Right", "components": {"WebShooter": {"_webShooterVariable": "RightWebShooter"}}}]})");
    SceneObject& camera = Spawn(R"({"name": "Camera", "position": [0, 5, -10]})");
};

TEST_F(WebDashTest, ADashStopsAtTheWallItsPointIsOnAndLetsGoOfOneBehindIt) {
    // On the near face: the body comes to rest against it and hangs there, outside.
    EXPECT_EQ(DashAt({0, 12, 5}), "Grapple Hang State");
    EXPECT_LT(player.Position().z, 5 - 0.3f);
    Run(0.5f);
    EXPECT_FALSE(IsInTheBuilding());
    // Through the building to its far side: the dash ends at the near face and the player falls.
    EXPECT_EQ(DashAt({0, 12, 15}), "Fall State");
    EXPECT_LT(player.Position().z, 5);
}

} // namespace
} // namespace varnel
