#include "Scripts/Enemy/Formation/FormationTasks.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Enemy/Formation/AgentLinkMover.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

constexpr std::string_view kWalkGraph = R"([
  {"$type": "StateMachine", "$name": "WalkToSlot", "fromAnyState": [{"to": "Rest", "event": "Stop"}], "states": {
    "Walk": {"$type": "ActionState", "actions": [
      {"$type": "MoveFormationUnit", "_movementAnimation": "EnemyCombatWalk", "_jumpAnimation": "EnemyLinkJump"}]},
    "Rest": {}}}])";

class FormationTasksTest : public WorldTest {};

// The landing is listened to while the walk goes on, and no longer once the walk is stopped during it.
TEST_F(FormationTasksTest, AWalkStoppedDuringALandingStopsListeningToIt) {
    Restart(kWalkGraph);
    SceneObject& ground = Scenes().Create("Ground");
    ground.SetLayer(Layer::Named("Ground"));
    ground.SetLocalTransform({{0, -1, 0}, kIdentity, {80, 2, 80}});
    ground.AddComponent<BoxCollider>();
    SceneObject& enemy = Spawn(R"({"template": "MeleeEnemy", "components": {"GraphOwner": {"graph": "WalkToSlot"}}})");
    // A slot far off, so that the walk is still on when the links are crossed.
    enemy.GetComponent<Enemy>()->SetPointPosition({30, 0, 0});
    Step(2);
    const Handle<AgentLinkMover> mover = enemy.GetComponent<AgentLinkMover>();
    ASSERT_TRUE(mover);
    for (int crossing = 0; crossing < 2; ++crossing) {
        mover->OnLinkStart.Raise();
        mover->OnLinkEnd.Raise();
    }
    const Handle<AnimationState> landing = enemy.GetComponent<AnimationComponent>()->CurrentState();
    ASSERT_TRUE(landing);
    EXPECT_TRUE(landing->OnEnd.HasSubscribers());
    enemy.GetComponent<GraphOwner>()->SendEvent("Stop");
    Step();
    ASSERT_EQ(enemy.GetComponent<AnimationComponent>()->CurrentState(), landing);
    EXPECT_FALSE(landing->OnEnd.HasSubscribers());
}

} // namespace
} // namespace varnel
