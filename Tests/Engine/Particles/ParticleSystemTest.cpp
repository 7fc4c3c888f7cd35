/*
 * Spawns particle systems from JSON and checks how many particles live, when the end is reported
 * and which particles move with their object. Particles are counted through the system in the
 * first test and collected as billboards, as for drawing, in the second.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using ParticleSystemTest = WorldTest;

TEST_F(ParticleSystemTest, EmitsTheSameAtAnyFrameRateAndReportsItsEndOnce) {
    for (const int rate : {20, 50, 120}) {
        framesPerSecond = rate;
        SceneObject& object = Spawn(R"({"components": {"ParticleSystem": {"duration": 1, "stopAction": "Disable",
            "emitters": [{"burst": 5, "delay": 0.5, "life": [2, 2]}, {"rate": 32, "life": [2, 2]}]}}})");
        ParticleSystem& system = *object.GetComponent<ParticleSystem>();
        int stops = 0;
        system.OnStopped.Subscribe(&listener, [&] { ++stops; });
        Run(1.5f);
        // The burst gives 5 and the rate 32 over the duration of one second, 37 in all. With a
        // life of two seconds none has died at 1.5.
        EXPECT_EQ(system.ParticleCount(), 37);
        EXPECT_EQ(stops, 0);
        // The last particles are born at one second and die at three, so the end falls within this
        // run, which reaches 3.5.
        Run(2);
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(object.IsActiveSelf());
        // The object goes before the next round, since its handler refers to this round's counter.
        object.DestroyNow();
    }
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheObject) {
    SceneObject& object = Spawn(R"({"scale": [2, 2, 2], "components": {"ParticleSystem": {"emitters": [
        {"burst": 1, "offset": [0, 1, 0]}, {"burst": 1, "offset": [0, 1, 0], "isLocal": true}]}}})");
    object.SetPosition({5, 0, 0}); // Pools place an effect after they have activated it.
    // Particles are born in this step, after the move, so none may appear at the origin.
    Step();
    object.SetPosition({9, 0, 0});
    std::vector<Billboard> shown;
    Service<Billboards>().OnCollect.Raise(shown);
    ASSERT_EQ(shown.size(), 2u);
    // The object's scale of 2 lifts the offset of 1 to a height of 2. This particle stays where it
    // was born, and the local one follows to x = 9.
    EXPECT_THAT(shown[0].position, IsNear({5, 2, 0}));
    EXPECT_THAT(shown[1].position, IsNear({9, 2, 0}));
    EXPECT_EQ(shown[0].size, Vec2(2, 2));
}

} // namespace
} // namespace varnel
