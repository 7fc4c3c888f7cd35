#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Clips/AnimationState.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// A street enemy whose graph plays a set and then steers whatever plays towards its slot.
constexpr std::string_view kSteerGraphs = R"([
  {"$type": "StateMachine", "$name": "SteerStrafe", "states": {"Steer": {"$type": "ActionState", "actions": [
    {"$type": "PlayAnimationAction", "_animation": "EnemyCombatStrafe"}, {"$type": "SetMixerToLocalDirection"}]}}},
  {"$type": "StateMachine", "$name": "SteerIdle", "states": {"Steer": {"$type": "ActionState", "actions": [
    {"$type": "PlayAnimationAction", "_animation": "EnemyIdle"}, {"$type": "SetMixerToLocalDirection"}]}}}])";

class SetMixerToLocalDirectionTest : public WorldTest {};

// Facing +z with its slot off to its right and ahead, the strafe mixer leans right and forward in equal parts; a
// plain clip is left alone.
TEST_F(SetMixerToLocalDirectionTest, SteersTheMixerTowardsTheSlotInTheEnemysOwnFrame) {
    Restart(kSteerGraphs);
    for (const std::string_view graph : {"SteerStrafe", "SteerIdle"}) {
        SCOPED_TRACE(graph);
        SceneObject& enemy = Spawn(fmt::format(
            R"({{"template": "MeleeEnemy", "position": [10, 0, 0], "components": {{"GraphOwner": {{"graph": "{}"}}}}}})",
            graph));
        Step();
        enemy.GetComponent<Enemy>()->SetPointPosition({14, 0, 4});
        Step(2);
        const Handle<AnimationState> playing = enemy.GetComponent<AnimationComponent>()->CurrentState();
        ASSERT_TRUE(playing);
        const float lean = graph == "SteerStrafe" ? std::sqrt(0.5f) : 0;
        EXPECT_NEAR(playing->Parameter().x, lean, 0.01f);
        EXPECT_NEAR(playing->Parameter().y, lean, 0.01f);
        enemy.DestroyNow();
    }
}

} // namespace
} // namespace varnel
