#include "Scripts/Enemy/AI/Commands/CommandData.h"

#include "Scripts/Enemy/AI/Commands/Movement/MoveCommands.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class CommandDataTest : public WorldTest {};

// A written walk ends at its point in the world, or that far from the enemy, turned with the enemy's facing when
// in its own space; a speed override sets the blend's full speed.
TEST_F(CommandDataTest, AWrittenWalkEndsWhereItsSpaceSays) {
    SceneObject& enemy = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0]})");
    struct Case {
        bool relative;
        bool local;
        Vec3 destination;
    };
    for (const Case& c : {Case{false, true, {1, 0, 2}}, Case{true, false, {11, 0, 2}}, Case{true, true, {12, 0, -1}}}) {
        MoveToPositionData data;
        data.targetPosition = {1, 0, 2};
        data.useRelativePosition = c.relative;
        data.useLocalSpace = c.local;
        EXPECT_THAT(data.DestinationFor(enemy), IsNear(c.destination)) << c.relative << c.local;
    }
    MoveToPositionData fast;
    fast.overrideSpeed = true;
    fast.movementSpeed = 7;
    const auto walk = std::dynamic_pointer_cast<MoveToPositionCommand>(fast.CreateCommand(enemy));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->maxSpeed, 7);
}

} // namespace
} // namespace varnel
