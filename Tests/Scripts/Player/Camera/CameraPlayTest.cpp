#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"

namespace varnel {
namespace {

// The real game, swung through from its start point in a rhythm, with forward held: the flight runs up and along the
// towers of the avenue. In no frame may the view start inside the hero or inside a wall.
TEST(CameraPlayTest, SwingingPastTowersTheViewStaysOutOfTheHeroAndTheWalls) {
    constexpr double kFrame = 1.0 / 60;
    constexpr double kHold = 1.2;
    constexpr double kLetGo = 0.6;
    Driver driver(DriveOptions{});
    driver.PlayPastMenus();
    const Handle<SceneObject> hero = Scenes().FindWithTag("Player");
    const Handle<SceneObject> eye = Scenes().FindWithTag("MainCamera");
    const Handle<Collider> body = hero->GetComponent<Collider>();
    ASSERT_TRUE(body && eye);
    const LayerMask solid = ~LayerMask::Of(hero->GetLayer());
    driver.Run("key w down");
    double time = 0;
    // Every third beat the right stick turns the view while the hero flies free.
    for (int beat = 0; beat < 7; ++beat) {
        driver.Run("key e down");
        for (double held = 0; held < kHold + kLetGo; held += kFrame, time += kFrame) {
            if (held >= kHold && held < kHold + kFrame)
                driver.Run(beat % 3 == 0 ? "stick right 1 0" : "stick right 0 0");
            driver.Run(held < kHold ? "key e down" : "key e up");
            driver.Run(fmt::format("wait {}", kFrame));
            const Vec3 at = eye->Position();
            ASSERT_GT(body->GetVolume().DistanceTo(at), 0)
                << fmt::format("inside the hero after {:.2f} s, at {}", time, at);
            std::array<Handle<Collider>, 1> wall;
            ASSERT_EQ(Physics::OverlapSphere(at, 0, wall, solid, Triggers::Ignore), 0)
                << fmt::format("inside {} after {:.2f} s, at {}", wall[0]->Owner().Name(), time, at);
        }
    }
    EXPECT_EQ(driver.Run("state")["errors"].AsNumber(), 0);
}

} // namespace
} // namespace varnel
