#include "Scripts/Enemy/Stealth/EnemyDetectionSystem.h"

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Graphics/Image.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class EnemyDetectionSystemTest : public WorldTest {};

// A sentry at the origin looking along +z, 10 m out in a cone of 120 degrees: the player seen fills the value, a wall
// between holds it, and the player out of the cone or of range lets it fall; the meter shows it.
TEST_F(EnemyDetectionSystemTest, RisesInViewHoldsBehindCoverAndFallsOutOfSight) {
    SceneObject& player = Spawn(R"({"tag": "Player", "position": [0, 0, 5]})");
    SceneObject& sentry = Spawn(R"({"components": {"EnemyDetectionSystem": {"detectionFillImage": "./Meter",
        "obstacleLayer": ["Building"]}}, "children": [{"name": "Meter", "components": {"Image": {}}}]})");
    const Handle<EnemyDetectionSystem> detector = sentry.GetComponent<EnemyDetectionSystem>();
    Run(1);
    EXPECT_NEAR(detector->Value(), 0.5f, 0.03f);
    EXPECT_TRUE(detector->IsPlayerDetected());
    SceneObject& wall = Spawn(R"({"layer": "Building", "position": [0, 0, 2.5], "components": {
        "BoxCollider": {"size": [4, 4, 0.3]}}})");
    const float seen = detector->Value();
    Run(1);
    EXPECT_FLOAT_EQ(detector->Value(), seen);
    EXPECT_TRUE(detector->IsPlayerDetected());
    wall.DestroyNow();
    const struct {
        Vec3 at;
        const char* where;
    } unseen[] = {{{6, 0, 1}, "beside, out of the cone"}, {{0, 0, 11}, "ahead, out of range"}};
    for (const auto& place : unseen) {
        player.SetPosition(place.at);
        const float before = detector->Value();
        Run(0.5f);
        EXPECT_NEAR(detector->Value(), before - 0.1f, 0.02f) << place.where;
        EXPECT_FALSE(detector->IsPlayerDetected()) << place.where;
    }
    EXPECT_FLOAT_EQ(sentry.Find("Meter")->GetComponent<Image>()->fillAmount, detector->Value());
}

} // namespace
} // namespace varnel
