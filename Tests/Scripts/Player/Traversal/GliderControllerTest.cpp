/*
 * Checks the glider by giving a body a velocity, calling Glide and reading the velocity back.
 * Glide does one frame's work, so longer glides pair each call with a Step that moves the world
 * on. The controller carries its remaining boost time in divebombDuration, which gliding uses up.
 */
#include "Scripts/Player/Traversal/GliderController.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Tests/Scripts/Player/Traversal/TraversalWorldTest.h"

namespace varnel {
namespace {

class GliderControllerTest : public TraversalWorldTest {
protected:
    GliderControllerTest() {
        Place({0, 100, 0});
        body.useGravity = true;
        glider.glideSpeedRange = {0.5f, 20};
        glider.velocityChangeForce = 10;
    }

    /// Glides for `seconds` of game time, one Glide a frame as the glide skill does.
    void GlideFor(float seconds) {
        // Rounds to whole frames: 0.34 s at 30 frames a second is 10.2, so Glide is called 10
        // times.
        const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(framesPerSecond)));
        for (int i = 0; i < frames; ++i) {
            Step();
            glider.Glide(player);
        }
    }

    GliderController glider;
};

TEST_F(GliderControllerTest, TheHorizontalSpeedIsCappedFromTheSpeedBeforeThePush) {
    body.SetVelocity({0, 0, 20});
    Step();
    glider.Glide(player);
    EXPECT_NEAR(body.Velocity().z, 20, 1e-4f) << "at the cap: left alone";

    // 30 and 40 make 50 m/s over the ground, so the cap of 20 scales both by 0.4, to 12 and 16,
    // and leaves the fall of 4 alone.
    body.SetVelocity({30, -4, 40});
    glider.Glide(player);
    EXPECT_THAT(Utility::AsXZOnlyV3(body.Velocity()), IsNear(Vec3(12, 0, 16)));
    EXPECT_NEAR(body.Velocity().y, -4, 1e-4f);
}

TEST_F(GliderControllerTest, TheBoostLiftsOnceUpToItsLimitThenTheFallIsHeldAtItsFloor) {
    glider.divebombDuration = 0.3f;
    glider.divebombForce = 4000;
    body.SetVelocity({0, 24, 0});
    GlideFor(0.34f);
    // The cap holds the rise; only the last frame's boost, applied in the step after, may lie above it.
    const float lastBoost = 2 * glider.divebombForce * glider.divebombUpForceMultiplication * 0.02f * 0.02f;
    EXPECT_LE(body.Velocity().y, glider.maxDiveUpYSpeed + lastBoost);
    EXPECT_LE(glider.divebombDuration, 0);

    body.SetVelocity({0, -30, 0});
    glider.Glide(player);
    EXPECT_NEAR(body.Velocity().y, glider.minYSpeed, 1e-4f);
    GlideFor(2);
    EXPECT_GE(body.Velocity().y, glider.minYSpeed - 0.5f) << "no boost comes back";
}

TEST_F(GliderControllerTest, AGlideIsTheSameAtAnyFrameRateAndStandsStillInAPause) {
    const auto glideAt = [&](int rate) {
        framesPerSecond = rate;
        // A copy for each rate, since the first run uses up boost time that the second must have
        // in full.
        GliderController copy = glider;
        copy.divebombDuration = 0.5f;
        copy.divebombForce = 2000;
        Place({0, 100, 0});
        Step();
        const int frames = rate * 2;
        for (int i = 0; i < frames; ++i) {
            Step();
            copy.Glide(player);
        }
        return body.Velocity();
    };
    const Vec3 at30 = glideAt(30);
    const Vec3 at120 = glideAt(120);
    EXPECT_THAT(at120, IsNear(at30, 0.06f * Length(at30)));

    Time::SetScale(0);
    Step();
    // Read after one paused step, so that both velocities compared come from within the pause.
    const Vec3 before = body.Velocity();
    for (int i = 0; i < 50; ++i) {
        Step();
        glider.Glide(player);
    }
    // The scale is set by a static call and not held by this fixture, so it is put back here.
    Time::SetScale(1);
    EXPECT_THAT(body.Velocity(), IsNear(before));
}

} // namespace
} // namespace varnel
