#include "Scripts/Enemy/Ranged/WeaponTargeting.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class WeaponTargetingTest : public WorldTest {};

// A turret follows a target within its reach and arc, ignores one beyond its reach, sees a wall between them, and
// lets go of a target that slips behind it, remembering where it was last seen.
TEST_F(WeaponTargetingTest, FollowsATargetInReachAndDropsOneOutOfItsArc) {
    WeaponTargeting& turret = *Spawn(R"({"components": {"WeaponTargeting": {"maxRange": 20,
        "targetLayers": ["Default"]}}})")
                                   .GetComponent<WeaponTargeting>();
    SceneObject& target = Spawn(R"({"position": [3, 0, 10], "components": {"BoxCollider": {}}})");
    const Handle<SceneObject> far = &Spawn(R"({"position": [0, 0, 50]})");
    Step();

    turret.SetTarget(&target);
    Run(2);
    EXPECT_LT(Angle(turret.Owner().Forward(), target.Position()), 1.0f);
    EXPECT_TRUE(turret.HasLineOfSight());
    turret.SetTarget(far);
    EXPECT_EQ(turret.GetCurrentTarget(), Handle<SceneObject>(&target));

    Spawn(R"({"position": [1.5, 0, 5], "components": {"BoxCollider": {"size": [4, 4, 0.2]}}})");
    Step();
    EXPECT_FALSE(turret.HasLineOfSight());

    target.SetPosition({0, 0, -10});
    Step();
    EXPECT_FALSE(turret.GetCurrentTarget());
    EXPECT_EQ(turret.GetLastKnownTargetPosition(), Vec3(3, 0, 10));
}

} // namespace
} // namespace varnel
