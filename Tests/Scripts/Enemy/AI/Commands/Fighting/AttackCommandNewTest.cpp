#include "Scripts/Enemy/AI/Commands/Fighting/AttackCommandNew.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyAttackSelector.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// A brawler within reach of a target that stands still.
class AttackCommandTest : public WorldTest {
protected:
    AttackCommandTest() {
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {30, 2, 30}});
        ground.AddComponent<BoxCollider>();
        target = &Spawn(R"({"name": "Target", "position": [0, 0, 1.2], "components": {
            "SimpleCharacter": {"_maxHealth": 1000}, "BindTransform": {"_transformVariable": "PlayerTransform"}}})");
        brawler = &Spawn(R"({"template": "MeleeEnemy"})");
        Step();
    }

    std::shared_ptr<AttackCommandNew> Attack() {
        EXPECT_TRUE(brawler->GetComponent<EnemyAttackSelector>()->TrySelectAndExecuteAttack());
        auto attack = std::make_shared<AttackCommandNew>(target);
        EXPECT_TRUE(brawler->GetComponent<AIController>()->EnqueueCommand(attack));
        EXPECT_TRUE(RunUntil([&] { return attack->HasStarted(); }, 1));
        return attack;
    }

    void RaiseAttackEvent() const {
        brawler->GetComponent<MeleeAttackAnimationEvents>()->InvokeCallback(AttackType::None);
    }

    Handle<SceneObject> target;
    Handle<SceneObject> brawler;
};

// A stopped attack, as a hit stops one, hears no more of its enemy's attack events; the next attack hears them.
TEST_F(AttackCommandTest, AStoppedAttackHearsNoMoreEvents) {
    const auto stopped = Attack();
    brawler->GetComponent<AIController>()->ForceStopAndClearCommands();
    ASSERT_TRUE(stopped->CommandCompleted());
    RaiseAttackEvent();
    EXPECT_EQ(stopped->CurrentAttackIndex(), 0);

    const auto next = Attack();
    RaiseAttackEvent();
    EXPECT_EQ(next->CurrentAttackIndex(), 1);
    EXPECT_EQ(stopped->CurrentAttackIndex(), 0);
}

// Two brawlers on the one shared attack: the end of the first one's animation ends only its own attack.
TEST_F(AttackCommandTest, OneEnemysEndEndsOnlyItsOwnUseOfASharedAttack) {
    const auto first = Attack();
    Run(0.4f);
    const Handle<SceneObject> firstBrawler = brawler;
    brawler = &Spawn(R"({"template": "MeleeEnemy", "position": [1, 0, 0]})");
    Step();
    const auto second = Attack();
    ASSERT_TRUE(RunUntil([&] { return first->CommandCompleted(); }, 3));
    EXPECT_FALSE(second->CommandCompleted());
    std::vector<bool> ends;
    second->OnCommandCompleted.Subscribe(&listener, [&](bool success) { ends.push_back(success); });
    ASSERT_TRUE(RunUntil([&] { return second->CommandCompleted(); }, 3));
    EXPECT_EQ(ends, std::vector{true});
    EXPECT_TRUE(firstBrawler);
}

// A lunge covers the same ground in the same game time at any frame rate.
class AttackLungeTest : public AttackCommandTest, public testing::WithParamInterface<int> {
protected:
    AttackLungeTest() { framesPerSecond = GetParam(); }
};

TEST_P(AttackLungeTest, ALungeCoversTheSameGroundAtAnyFrameRate) {
    brawler->DestroyNow();
    brawler = &Spawn(R"({"template": "DualSwordsEnemy", "position": [0, 0, -3]})");
    Step();
    const Vec3 start = brawler->Position();
    const auto lunge = Attack();
    const float frame = 1.0f / static_cast<float>(framesPerSecond);
    // The first cut lunges to 1.1 m short of the target in 0.4 s.
    const float length = Distance(start, target->Position()) - 1.1f;
    Run(0.2f);
    EXPECT_NEAR(Distance(brawler->Position(), start), length * 0.5f, length * 2 * frame / 0.4f);
    Run(0.25f);
    EXPECT_NEAR(Distance(brawler->Position(), target->Position()), 1.1f, 0.05f);
    EXPECT_FALSE(lunge->CommandCompleted());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AttackLungeTest, testing::Values(30, 120));

} // namespace
} // namespace varnel
