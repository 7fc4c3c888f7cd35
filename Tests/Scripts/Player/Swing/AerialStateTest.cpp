#include "Engine/Cameras/OrbitCamera.h"
#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class AerialStateTest : public WorldTest {
protected:
    /// A body falling steeply under an aerial state with these camera settings, and the orbit camera following it.
    OrbitCamera& Fall(std::string_view cameraFields) {
        Restart(fmt::format(R"([{{"$type": "StateMachine", "$name": "FlightGraph", "states": {{
            "Flying": {{"$type": "AerialState" {}}}}}}}])",
                            cameraFields));
        SceneObject& body = Spawn(R"({"components": {"Rigidbody": {"useGravity": false},
            "GraphOwner": {"graph": "FlightGraph"}}})");
        body.GetComponent<Rigidbody>()->SetVelocity({0, -30, 5});
        Spawn(R"({"tag": "MainCamera"})");
        OrbitCamera& camera = *Spawn(R"({"components": {"OrbitCamera": {}}})").GetComponent<OrbitCamera>();
        camera.follow = body;
        camera.verticalAxis.value = 0;
        return camera;
    }
};

TEST_F(AerialStateTest, AFlightThatTurnsTheCameraRaisesItAfterASteepFallWithinItsRange) {
    struct Case {
        std::string_view fields;
        float height;
    };
    for (const Case& c : {Case{"", 0}, Case{R"(, "_reorientCamera": true)", 0.5f},
                          Case{R"(, "_reorientCamera": true, "_cameraFollowVelocity": true)", 1}}) {
        OrbitCamera& camera = Fall(c.fields);
        Run(12);
        EXPECT_NEAR(camera.verticalAxis.value, c.height, 0.02f) << c.fields;
    }
}

// The flight pose comes back after a trick, but a fall that already shows it is left alone, not asked for again (and
// warned of) every physics step.
TEST_F(AerialStateTest, ALongFallAsksForItsPoseOnce) {
    Spawn(R"({"template": "Player", "position": [0, 400, 0]})");
    Run(3);
    EXPECT_LE(log.Count("[AerialState] Skipping animation play - Already playing: Fall"), 1);
}

} // namespace
} // namespace varnel
