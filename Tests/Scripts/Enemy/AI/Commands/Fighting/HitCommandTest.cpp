#include "Scripts/Enemy/AI/Commands/Fighting/HitCommand.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Combat/Melee/AttackExecution.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Character/EnemyHit.h"
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// Metres a second at which the street enemies' graph drags a hit enemy.
constexpr float kGraphSpeed = 3;
constexpr float kCommandSpeed = 2;

/// At a frame rate, the blow played by the enemy's own graph, or by a hit command queued on an enemy whose blows
/// reach no graph.
class HitCommandTest : public WorldTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    HitCommandTest() {
        framesPerSecond = std::get<0>(GetParam());
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {60, 2, 60}});
        ground.AddComponent<BoxCollider>();
        grunt = &Spawn(ByCommand() ? R"({"name": "Grunt", "template": "MeleeEnemy",
                                         "components": {"EnemyHit": {"enabled": false}}})"
                                   : R"({"name": "Grunt", "template": "MeleeEnemy"})");
        Step();
    }

    [[nodiscard]] static bool ByCommand() { return std::get<1>(GetParam()); }

    /// A blow struck from 3 m in front of the grunt whose attack point rests 2 m along the attacker's facing.
    AttackExecution& Blow() {
        SceneObject& object = Scenes().Create("Attack execution");
        object.SetPosition(grunt->Position() - kForward * kAttackerDistance);
        auto& execution = object.AddComponent<AttackExecution>();
        execution.AttackType = AttackType::AttackFromFront;
        AttackConfiguration blow("Blow", 5);
        blow.GuestPosition = {2, 2};
        execution.SetAttackConfiguration(blow);
        return execution;
    }

    static constexpr float kAttackerDistance = 3;
    Handle<SceneObject> grunt;
};

// The hit grunt is dragged onto the blow's attack point, not onto the attacker, at its speed in game time whatever
// the frame rate, and not at all in a pause.
TEST_P(HitCommandTest, ABlowDragsTheEnemyOntoItsAttackPoint) {
    AttackExecution& blow = Blow();
    const Vec3 point = blow.CurrentPoint();
    const Vec3 start = grunt->Position();
    const Handle<CharacterBase> character = grunt->GetComponent<CharacterBase>();
    character->TakeDamage(blow);
    if (ByCommand()) {
        const AnimationTransition* hit =
            GenericAnimationContainerSO::Instance().HitAnimations.Find(HitAnimationName::Default);
        ASSERT_TRUE(hit);
        auto command = std::make_shared<HitCommand>(grunt, *character, *hit, kCommandSpeed);
        command->Priority = CommandPriority::Critical;
        ASSERT_TRUE(grunt->GetComponent<AIController>()->EnqueueCommand(command));
    } else {
        ASSERT_TRUE(grunt->GetComponent<EnemyHit>()->IsBeingHit());
    }
    const float speed = ByCommand() ? kCommandSpeed : kGraphSpeed;

    Run(0.1f);
    const float frame = 1.0f / static_cast<float>(framesPerSecond);
    EXPECT_NEAR(Distance(grunt->Position(), start), speed * 0.1f, speed * 2 * frame);
    const Vec3 paused = grunt->Position();
    Time::SetScale(0);
    Run(0.3f);
    EXPECT_EQ(grunt->Position(), paused);
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return Distance(grunt->Position(), point) < 0.05f; }, 1));
    Run(0.3f);
    EXPECT_THAT(grunt->Position(), IsNear(point, 0.05f));
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndPaths, HitCommandTest,
                         testing::Combine(testing::Values(30, 120), testing::Bool()));

} // namespace
} // namespace varnel
