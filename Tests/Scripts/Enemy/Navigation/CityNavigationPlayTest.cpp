/*
 * Plays the real city through the driver until its navigation is baked, then asks for a path up
 * each ladder. The order matters, since paths and ladders are examined only once baking is done.
 * The driver's error count is read last, so it covers the whole run.
 */
#include "Engine/Scene/Scenes.h"
#include "Scripts/Enemy/Navigation/CityNavigation.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"

#include <chrono>

namespace varnel {
namespace {

/// The real city, from its start: its navigation is baked while play goes on, and its fight roofs are reached by
/// ladders.
class CityNavigationPlayTest : public testing::Test {
protected:
    CityNavigationPlayTest() { driver.PlayPastMenus(); }

    Driver driver{DriveOptions{}};
};

TEST_F(CityNavigationPlayTest, TheCityIsBakedInPlayAndEveryFightRoofIsClimbedByItsLadders) {
    const Handle<CityNavigation> navigation = Scenes().FindComponent<CityNavigation>();
    ASSERT_TRUE(navigation);
    const auto started = std::chrono::steady_clock::now();
    double played = 0;
    // Gives baking at most 40 waits of half a second; played counts game time, while the steady
    // clock measures real time.
    for (; !navigation->IsBaked() && played < 20; played += 0.5)
        ASSERT_TRUE(driver.Run("wait 0.5")["ok"].AsBool());
    ASSERT_TRUE(navigation->IsBaked());
    std::cout << fmt::format("baked in {:.1f} s of play, {:.2f} s of work\n", played,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());

    ASSERT_FALSE(navigation->Ladders().empty());
    EXPECT_EQ(navigation->Ladders().size() % 4, 0u);
    for (const Handle<NavigationLink>& ladder : navigation->Ladders()) {
        const Vec3 foot = ladder->Owner().TransformPoint(ladder->startPoint);
        const Vec3 top = ladder->Owner().TransformPoint(ladder->endPoint);
        // Needs foot and top to differ horizontally. With foot (10, 0, 5) and top (11, 8, 5),
        // inward is (1, 0, 0), street (7, 0, 5) and roof (15, 8, 5).
        const Vec3 inward = Normalized(Vec3(top.x - foot.x, 0, top.z - foot.z));
        const Vec3 street = foot - inward * 3.0f;
        const Vec3 roof = top + inward * 4.0f;
        const NavigationPath up = Navigation::CalculatePath(street, roof);
        EXPECT_EQ(up.status, PathStatus::Complete) << ladder->Owner().Name();
        ASSERT_FALSE(up.corners.empty());
        // The path must also end at the height of the ladder's top.
        EXPECT_NEAR(up.corners.back().y, top.y, 0.5f) << ladder->Owner().Name();
    }
    EXPECT_EQ(driver.Run("state")["errors"].AsNumber(), 0);
}

} // namespace
} // namespace varnel
