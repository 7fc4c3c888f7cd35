#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Graphs/State.h"
#include "Engine/Graphs/StateMachine.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

constexpr std::string_view kCarryGraph = R"([{"$type": "StateMachine", "$name": "CarryGraph", "states": {
    "Carried": {"$type": "ActionState", "actions": [{"$type": "GuestMovementAction", "_neverEndAction": true,
        "_guestPosition": "GuestPosition", "_playerTransform": "PlayerTransform"}]}}}])";

class GuestMovementActionTest : public WorldTest {};

// With the player at the origin and the guest position 1 m ahead of it, a victim nearer to the player than that,
// or less than a quarter of a square metre farther, is put onto it; one clearly farther off stays where it is.
TEST_F(GuestMovementActionTest, AVictimIsPutOntoTheGuestPositionOnlyWhenNotClearlyFartherFromThePlayer) {
    Restart(kCarryGraph);
    constexpr Vec3 guest(0, 0, 1);
    SceneObject& player = Spawn(R"({"name": "Hero"})");
    Assets().Load<TransformVariable>("PlayerTransform")->SetValue(&player);
    Assets().Load<Vector3Variable>("GuestPosition")->SetValue(guest);
    const struct {
        Vec3 start;
        bool carried;
    } cases[] = {{{0, 0, -0.5f}, true}, {{1.1f, 0, 0}, true}, {{0, 0, 1.2f}, false}, {{3, 0, 0}, false}};
    std::vector<Handle<SceneObject>> victims;
    for (const auto& victim : cases) {
        SceneObject& object =
            Spawn(R"({"components": {"SimpleCharacter": {}, "GraphOwner": {"graph": "CarryGraph"}}})");
        object.SetPosition(victim.start);
        victims.emplace_back(&object);
    }
    Step(3);
    for (std::size_t index = 0; index < victims.size(); ++index)
        EXPECT_THAT(victims[index]->Position(), IsNear(cases[index].carried ? guest : cases[index].start))
            << "victim starting at " << fmt::format("{}", cases[index].start);
}

// A street enemy is carried only while the player's attack holds it, and plays a blow where it is held; once the
// player has left the attack, it raises its fists again and stays where it stands.
TEST_F(GuestMovementActionTest, AStreetEnemyIsCarriedWhileThePlayersAttackHoldsIt) {
    SceneObject& ground = Scenes().Create("Ground");
    ground.SetLayer(Layer::Named("Ground"));
    ground.SetLocalTransform({{0, -1, 0}, kIdentity, {30, 2, 30}});
    ground.AddComponent<BoxCollider>();
    SceneObject& player = Spawn(R"({"components": {"BindTransform": {"_transformVariable": "PlayerTransform"}}})");
    SceneObject& enemy = Spawn(R"({"template": "MeleeEnemy", "position": [0, 0, 0.5]})");
    const Handle<StringVariable> playerState = Assets().Load<StringVariable>("CurrentPlayerState");
    Assets().Load<TransformVariable>("UnderAttackEnemy")->SetValue(&enemy);
    Assets().Load<Vector3Variable>("GuestPosition")->SetValue({0, 0, 1.2f});
    playerState->SetValue("Attack State");
    Step(3);
    EXPECT_THAT(enemy.Position(), IsNear(Vec3(0, 0, 1.2f), 0.05f));
    const Handle<GraphOwner> graph = enemy.GetComponent<GraphOwner>();
    EXPECT_EQ(graph->CurrentState()->Name(), "Held");
    enemy.GetComponent<CharacterBase>()->TakeDamage(1, kForward, AttackType::AttackFromFront, 0.25f, 0, false);
    Step(2);
    EXPECT_EQ(graph->CurrentState()->Name(), "Struck");
    const Handle<AnimationState> reaction = enemy.GetComponent<AnimationComponent>()->CurrentState();
    EXPECT_TRUE(reaction && reaction->Clip() && reaction->Clip()->Name() == "Hit");
    EXPECT_THAT(enemy.Position(), IsNear(Vec3(0, 0, 1.2f), 0.05f));
    playerState->SetValue("Grounded State");
    Step(3);
    EXPECT_EQ(graph->Machine()->CurrentState()->Name(), "Recover");
    enemy.SetPosition({0, 0, 0.5f});
    Step(3);
    EXPECT_THAT(enemy.Position(), IsNear(Vec3(0, 0, 0.5f), 0.05f));
    EXPECT_EQ(player.Position(), kZero);
}

} // namespace
} // namespace varnel
