#include "Scripts/Enemy/AI/Commands/HitCommand.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Combat/Melee/AttackExecution.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Character/EnemyHit.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class HitCommandTest : public WorldTest {
protected:
    HitCommandTest() {
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {60, 2, 60}});
        ground.AddComponent<BoxCollider>();
        grunt = &Spawn(R"({"name": "Grunt", "template": "MeleeEnemy"})");
        Step();
    }

    /// A blow struck from 3 m in front of the grunt whose attack point rests 2 m along the attacker's facing.
    AttackExecution& Blow() {
        SceneObject& object = Scenes().Create("Attack execution");
        object.SetPosition(grunt->Position() - kForward * kAttackerDistance);
        AttackExecution& execution = object.AddComponent<AttackExecution>();
        execution.AttackType = AttackType::AttackFromFront;
        AttackConfiguration blow("Blow", 5);
        blow.GuestPosition = {2, 2};
        execution.SetAttackConfiguration(blow);
        return execution;
    }

    static constexpr float kAttackerDistance = 3;
    Handle<SceneObject> grunt;
};

// The hit grunt is dragged onto the blow's attack point, not onto the attacker, and no faster than its speed.
TEST_F(HitCommandTest, ABlowDragsTheEnemyOntoItsAttackPoint) {
    const float speed = grunt->GetComponent<EnemyHit>()->_repositioningSpeed;
    ASSERT_GT(speed, 0);
    AttackExecution& blow = Blow();
    const Vec3 point = blow.CurrentPoint();
    const Vec3 start = grunt->Position();
    grunt->GetComponent<CharacterBase>()->TakeDamage(blow);
    ASSERT_TRUE(grunt->GetComponent<EnemyHit>()->IsBeingHit);

    Run(0.1f);
    EXPECT_LE(Distance(grunt->Position(), start), speed * 0.1f + 0.05f);
    ASSERT_TRUE(RunUntil([&] { return Distance(grunt->Position(), point) < 0.05f; }, 1));
    Run(0.3f);
    EXPECT_THAT(grunt->Position(), IsNear(point, 0.05f));
}

} // namespace
} // namespace varnel
