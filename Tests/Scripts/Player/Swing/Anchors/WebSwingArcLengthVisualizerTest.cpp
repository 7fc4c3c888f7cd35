/*
 * Checks that the arc length tool reports the same arc and speeds as the anchor search with
 * default settings, and that its speed follows the world's gravity. CalculateArcLength does the
 * work and stores the speeds, so it has to run before they are read.
 */
#include "Scripts/Player/Swing/Anchors/WebSwingArcLengthVisualizer.h"

#include "Engine/Physics/PhysicsSettings.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using WebSwingArcLengthVisualizerTest = WorldTest;

TEST_F(WebSwingArcLengthVisualizerTest, ItGivesTheFiguresOfAnAnchorSearchAtItsDefaults) {
    Restart(R"([{"$type": "WebSwingArcLengthVisualizer", "$name": "TestArc", "_radius": 20,
        "_swingPoint": [15, 10, 0]},
        {"$type": "WebSwingOptimalPointCalculator", "$name": "DefaultSearch"}])");
    WebSwingArcLengthVisualizer& tool = *Assets().Load<WebSwingArcLengthVisualizer>("TestArc");
    const WebSwingOptimalPointCalculator& search = *Assets().Load<WebSwingOptimalPointCalculator>("DefaultSearch");
    const float arc = tool.CalculateArcLength();
    EXPECT_GT(arc, 0.0f);
    // The tool's own position counts as the origin here: the same swing point and radius go to the
    // static formula with a zero start.
    EXPECT_FLOAT_EQ(arc, WebSwingOptimalPointCalculator::CalculateArcLength(kZero, {15, 10, 0}, 20));
    EXPECT_FLOAT_EQ(tool.CalculatedMaxSpeed(), search.CalculateDynamicMaxSpeed(arc));
    EXPECT_FLOAT_EQ(tool.CalculatedOptimalSpeed(), search.CalculateOptimalInitialSpeed(arc, 20));
    EXPECT_TRUE(log.Contains("Arc Length: "));
}

// The speed gained by the fall is that of the world's gravity: a quarter of it gives half the speed.
TEST_F(WebSwingArcLengthVisualizerTest, TheFallSpeedFollowsTheWorldsGravity) {
    Restart(R"([{"$type": "WebSwingArcLengthVisualizer", "$name": "TestArc", "_radius": 20,
        "_swingPoint": [15, 10, 0]}])");
    WebSwingArcLengthVisualizer& tool = *Assets().Load<WebSwingArcLengthVisualizer>("TestArc");
    tool.CalculateArcLength();
    const float earthly = tool.CalculatedOptimalSpeed();
    PhysicsSettings::Current().gravity /= 4.0f;
    // The stored speed changes only with a new calculation. Speed gained in a fall grows with the
    // square root of gravity, and the root of 1/4 is 1/2.
    tool.CalculateArcLength();
    EXPECT_FLOAT_EQ(tool.CalculatedOptimalSpeed(), earthly / 2);
}

} // namespace
} // namespace varnel
