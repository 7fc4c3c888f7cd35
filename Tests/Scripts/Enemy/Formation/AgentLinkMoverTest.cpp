/*
 * A walker is sent from a roof to the street once for each way of crossing a link, and must arrive
 * with one start and one end event whichever way is used. The fixture builds the ground, the
 * building and the one-way link between them; the test then steps frame by frame and records how
 * high the walker rises during the crossing.
 */
#include "Scripts/Enemy/Formation/AgentLinkMover.h"

#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// A walker on a 10 m roof that is sent to the street below, by a link from the roof's edge down to the street.
class AgentLinkMoverTest : public WorldTest {
protected:
    AgentLinkMoverTest() {
        // The centres are chosen so that the street's top lies at y = 0 and the roof's at y = 10.
        // The roof ends at x = 5, so the link starts 1 m inside the edge and lands 4 m clear of
        // the wall.
        Box({0, -1, 0}, {80, 2, 80});
        Box({0, 5, 0}, {10, 10, 10});
        Scenes().Create("Drop").AddComponent<NavigationLink>([](NavigationLink& link) {
            link.startPoint = {4, 10, 0};
            link.endPoint = {9, 0, 0};
            link.isBidirectional = false;
        });
    }

    static void Box(Vec3 center, Vec3 size) {
        SceneObject& object = Scenes().Create("Box");
        object.SetLayer(Layer::Named("Building"));
        object.SetLocalTransform({center, kIdentity, size});
        object.AddComponent<BoxCollider>();
    }
};

TEST_F(AgentLinkMoverTest, AnEnemyJumpsDownFromARoofAlongAnArc) {
    for (const OffMeshLinkMoveMethod method :
         {OffMeshLinkMoveMethod::Parabola, OffMeshLinkMoveMethod::NormalSpeed, OffMeshLinkMoveMethod::Teleport}) {
        SceneObject& walker = Spawn(R"({"position": [0, 10, 0],
            "components": {"NavigationAgent": {"speed": 4}, "AgentLinkMover": {}}})");
        AgentLinkMover& mover = *walker.GetComponent<AgentLinkMover>();
        mover.m_Method = method;
        int starts = 0;
        int ends = 0;
        float lift = 0;
        mover.OnLinkStart.Subscribe(&listener, [&] { ++starts; });
        mover.OnLinkEnd.Subscribe(&listener, [&] { ++ends; });
        Step();
        ASSERT_TRUE(walker.GetComponent<NavigationAgent>()->SetDestination({15, 0, 0}));
        // Eight simulated seconds, whatever the frame rate; the 10 m walked outside the link take
        // 2.5 s at speed 4.
        for (int frame = 0; frame < 8 * framesPerSecond; ++frame) {
            // The link falls 10 m over 5 m, or 2 m per metre of x: at x = 6 the straight line is
            // at height 6, so a walker at 8 there has a lift of 2.
            Step();
            // Above the straight line from the roof's edge down to the street.
            if (mover.IsCrossing())
                lift = std::max(lift, walker.Position().y - (10 - 2 * (walker.Position().x - 4)));
        }
        EXPECT_THAT(walker.Position(), IsNear(Vec3(15, 0, 0), 0.1f)) << EnumName(method);
        EXPECT_EQ(starts, 1) << EnumName(method);
        EXPECT_EQ(ends, 1) << EnumName(method);
        // Only the parabola has to rise above the line; the other methods are held to arrival and
        // event counts.
        if (method == OffMeshLinkMoveMethod::Parabola) {
            EXPECT_GT(lift, 1.5f);
        }
        walker.DestroyNow();
        Step();
    }
}

} // namespace
} // namespace varnel
