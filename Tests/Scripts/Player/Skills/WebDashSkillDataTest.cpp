#include "Scripts/Player/Skills/WebDashSkillData.h"

#include "Engine/Loop/World.h"
#include "Scripts/Player/Web/WebShooter.h"
#include "Tests/Scripts/Player/Traversal/TraversalWorldTest.h"

namespace varnel {
namespace {

class WebDashSkillDataTest : public TraversalWorldTest {
protected:
    [[nodiscard]] WebShooter& Launcher(std::string_view hand) const {
        return *player.Find(hand)->GetComponent<WebShooter>();
    }

    WebDashSkillData& dash = *Assets().Load<WebDashSkillData>("WebDashSkill");
};

// With a building on the right only, the right line fires at the player's height and the left side only warns; a
// dash begun falling is lifted; the lines let go and gravity returns at the push, not before. A dash played away
// from every building fires at nothing, not at what the last search found.
TEST_F(WebDashSkillDataTest, OneSideFiresAtThePlayersHeightAndAStaleSearchIsNotFiredAt) {
    SpawnBuilding({12, 0, 10}, 30);
    Place({0, 0, 0});
    body.SetVelocity({0, -3, 0});
    Step();
    ASSERT_TRUE(dash.IsViable(player));
    dash.Play(player, nullptr);
    EXPECT_FLOAT_EQ(body.Velocity().y, 5);
    EXPECT_TRUE(log.Contains("Left is null"));
    // The line holds once the arm has reached for it.
    Step();
    EXPECT_FALSE(Launcher("Left").IsGrappling());
    ASSERT_TRUE(Launcher("Right").IsGrappling());
    EXPECT_NEAR(Launcher("Right").AttachPoint().y, 0, 1e-4f);
    EXPECT_GT(Launcher("Right").AttachPoint().x, 6);

    const Subscription frames = World::On(Phase::Update).Subscribe(&listener, [&] { dash.OnUpdate(player, nullptr); });
    Run(0.18f);
    EXPECT_FALSE(body.useGravity) << "gravity waits for the push";
    EXPECT_TRUE(Launcher("Right").IsGrappling());
    Run(0.1f);
    EXPECT_TRUE(body.useGravity);
    EXPECT_FALSE(Launcher("Right").IsGrappling());
    World::On(Phase::Update).Unsubscribe(frames);
    dash.Exit(player, nullptr);

    ASSERT_TRUE(dash.IsViable(player));
    Place({500, 0, 0});
    Step();
    dash.Play(player, nullptr);
    Step();
    EXPECT_FALSE(Launcher("Left").IsGrappling());
    EXPECT_FALSE(Launcher("Right").IsGrappling());
    EXPECT_TRUE(log.Contains("Right is null"));
    dash.Exit(player, nullptr);
}

} // namespace
} // namespace varnel
