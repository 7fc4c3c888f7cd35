/*
 * Plays finger movements to a MobileCameraController and reads the axis input it gives to the
 * OrbitCamera on the same object. A finger is followed by its id from Began to Ended, with a Step
 * after each group of touches so that the controller sees them.
 */
#include "Scripts/Core/Input/MobileCameraController.h"

#include "Engine/Input/Input.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class MobileCameraControllerTest : public WorldTest {
protected:
    SceneObject& rig = Spawn(R"({"components": {"OrbitCamera": {},
        "MobileCameraController": {"_touchSpeedMultiplier": [0.5, 0.01]}}})");
    OrbitCamera& camera = *rig.GetComponent<OrbitCamera>();
};

TEST_F(MobileCameraControllerTest, ADragFromTheLowerHalfTurnsUntilItsFingerLifts) {
    Input().SetTouch(1, TouchPhase::Began, {100, 100}); // The joystick's finger.
    Input().SetTouch(2, TouchPhase::Began, {900, 600}); // Upper half: ignored.
    Input().SetTouch(3, TouchPhase::Began, {800, 200});
    Step();
    Input().SetTouch(3, TouchPhase::Moved, {820, 210});
    Input().SetTouch(2, TouchPhase::Moved, {1000, 650});
    Step();
    // Finger 3 moved by (20, 10), and the multipliers 0.5 and 0.01 turn that into 10 and 0.1.
    // Finger 2 moved further in the same frame and adds nothing.
    EXPECT_FLOAT_EQ(camera.horizontalAxis.inputValue, 10);
    EXPECT_FLOAT_EQ(camera.verticalAxis.inputValue, 0.1f);

    Input().SetTouch(3, TouchPhase::Ended, {820, 210});
    // Finger 1 is still down and moves, but the camera must not pass to it once finger 3 has
    // lifted.
    Input().SetTouch(1, TouchPhase::Moved, {150, 100});
    Step();
    EXPECT_EQ(camera.horizontalAxis.inputValue, 0);
    EXPECT_EQ(camera.verticalAxis.inputValue, 0);
}

TEST_F(MobileCameraControllerTest, EnablingAgainSwitchesTouchSupportBackOn) {
    MobileCameraController& controller = *rig.GetComponent<MobileCameraController>();
    EXPECT_TRUE(Input().HasTouchSupport());
    controller.SetEnabled(false);
    EXPECT_FALSE(Input().HasTouchSupport());
    controller.SetEnabled(true);
    EXPECT_TRUE(Input().HasTouchSupport());
    // Checked after switching off and on, so the axis speeds must be in force again as well.
    EXPECT_EQ(camera.horizontalAxis.maxSpeed, 300);
    EXPECT_EQ(camera.verticalAxis.maxSpeed, 2);
}

} // namespace
} // namespace varnel
