/*
 * Builds small scenes of boxes and lets agents walk on the navigation mesh made from them. The
 * fixture lays the ground, each test adds its obstacles and walkers, and the checks look at the
 * route, the status and where an agent comes to rest. Changes to the scene are taken in as frames
 * run or paths are asked for, without a call to rebuild.
 */
#include "Engine/Loop/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class NavigationTest : public WorldTest {
protected:
    // The ground's top lies at height 0 and reaches 100 metres each way, so x = 500 is off the
    // mesh.
    NavigationTest() { Box({0, -1, 0}, {200, 2, 200}); }

    // The collider keeps its own size and is stretched by the object's scale.
    static BoxCollider& Box(Vec3 center, Vec3 size) {
        SceneObject& object = Scenes().Create("Box");
        object.SetLayer(Layer::Named("Building"));
        object.SetLocalTransform({center, kIdentity, size});
        return object.AddComponent<BoxCollider>();
    }

    static NavigationAgent& Walker(Vec3 position) {
        SceneObject& object = Scenes().Create("Walker");
        object.SetPosition(position);
        return object.AddComponent<NavigationAgent>();
    }
};

TEST_F(NavigationTest, WalksRoundABuildingAndOntoAPavement) {
    const BoxCollider& building = Box({0, 10, 0}, {70, 20, 10});
    Box({0, 0, 15}, {20, 0.3f, 10});
    // The start is a metre above the ground and the destination far above the pavement; both are
    // brought onto the mesh below.
    NavigationAgent& agent = Walker({0, 1, -10});
    ASSERT_TRUE(agent.SetDestination({0, 30, 15}));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
    // The way leads round one end of the 70 metre wide building. Along its corners it measures
    // about 35.4 + 10 + 36.4 = 81.8 metres, and the clearance adds the rest.
    EXPECT_NEAR(agent.RemainingDistance(), 84, 3);
    ASSERT_TRUE(RunUntil(
        [&] {
            // Checked in every frame, so that cutting a corner on the way fails and not only a
            // wrong end.
            EXPECT_GT(building.GetVolume().DistanceTo(agent.Owner().Position()), 0.3);
            return !agent.HasPath();
        },
        30));
    EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(0, 0.15f, 15), 0.03f));
    EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(NavigationTest, RoofsAreOutOfReachAndInteriorsAreNotWalkable) {
    Box({16, 10, 16}, {12, 20, 12});
    // The nearest walkable ground is some six metres from the middle of the building, beyond the
    // search radius of 2.
    EXPECT_FALSE(Navigation::SamplePosition({16, 0, 16}, 2));
    // A roof that cannot be reached still gives a path towards it, while a point off the mesh
    // gives none.
    EXPECT_EQ(Navigation::CalculatePath({5, 0, 5}, {16, 20, 16}).status, PathStatus::Partial);
    EXPECT_EQ(Navigation::CalculatePath({5, 0, 5}, {500, 0, 0}).status, PathStatus::Invalid);
    NavigationAgent& lost = Walker({500, 0, 0});
    EXPECT_FALSE(lost.SetDestination(kZero));
    Step();
    EXPECT_FALSE(lost.IsOnNavigationMesh());
}

TEST_F(NavigationTest, StopsShortObeysPausesAndFollowsATeleport) {
    NavigationAgent& agent = Walker({5, 0, 5});
    agent.stoppingDistance = 2;
    agent.SetDestination({5, 0, 25});
    Run(1);
    const Vec3 halted = agent.Owner().Position();
    // Three seconds follow in which the agent may not move by the smallest amount: one stopped,
    // one at time scale zero. The exact comparison below relies on the agent halting at once,
    // without sliding.
    agent.SetStopped(true);
    Run(1);
    agent.SetStopped(false);
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(agent.Owner().Position(), halted);
    Time::SetScale(1);
    // The destination at x = 5 survives the teleport. The agent walks from x = 25 and stops its
    // stopping distance of 2 short, at x = 7.
    agent.Owner().SetPosition({25, 0, 25});
    Run(7);
    EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(7, 0, 25), 0.05f));
}

TEST_F(NavigationTest, ARingOfAgentsSwapsSidesWithoutWalkingThroughEachOther) {
    const Vec3 middle{16, 0, 16};
    std::vector<NavigationAgent*> agents;
    // Six agents stand 60 degrees apart on a circle of radius 6, each bound for the opposite
    // point, so all the straight ways cross in the middle.
    for (float yaw = 0; yaw < kFullTurn; yaw += 60) {
        const Vec3 spoke = Euler(0, yaw, 0) * kForward * 6.0f;
        agents.emplace_back(&Walker(middle + spoke))->SetDestination(middle - spoke);
    }
    // Starts above any distance that occurs here, so that the first pair replaces it.
    float closest = 100;
    EXPECT_TRUE(RunUntil([&] {
        for (const NavigationAgent* a : agents)
            for (const NavigationAgent* b : agents)
                if (a != b)
                    closest = std::min(closest, Distance(a->Owner().Position(), b->Owner().Position()));
        return std::ranges::none_of(agents, &NavigationAgent::HasPath);
    }));
    EXPECT_GT(closest, 0.5);
}

TEST_F(NavigationTest, ALinkAddedLaterJoinsTwoRoofsBothWays) {
    // The roofs lie at heights 10 and 12 with a gap from x = 30 to 34, which only a link can
    // bridge.
    Box({25, 5, 10}, Vec3(10));
    Box({39, 6, 10}, {10, 12, 10});
    NavigationAgent& agent = Walker({25, 10, 10});
    // This frame runs without the link, so that the link has to join a mesh already in use.
    Step();
    Scenes().Create("Leap").AddComponent<NavigationLink>([](NavigationLink& link) {
        link.startPoint = {29, 10, 10};
        link.endPoint = {35, 12, 10};
    });
    agent.SetDestination({40, 12, 10});
    Run(6);
    EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(40, 12, 10), 0.05f));

    // From here on the agent stops at the link and waits for CompleteLink instead of crossing by
    // itself.
    agent.autoTraverseLinks = false;
    agent.SetDestination({25, 10, 10});
    Run(4);
    ASSERT_TRUE(agent.CurrentLink());
    // On the way back the link's end is its startPoint, because the agent takes it in reverse.
    EXPECT_THAT(agent.CurrentLink()->end, IsNear(Vec3(29, 10, 10), 0.2f));
    // The destination is changed while the agent is on the link; after CompleteLink it goes on
    // from the far side to the new place.
    agent.SetDestination({25, 10, 8});
    agent.CompleteLink();
    Run(3);
    EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(25, 10, 8), 0.05f));
}

} // namespace
} // namespace varnel
