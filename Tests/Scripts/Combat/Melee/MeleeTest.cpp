#include "Engine/Particles/ParticleSystem.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Combat/Melee/AttackExecution.h"
#include "Scripts/Combat/Melee/Attacks/CombatAnimatorHandler.h"
#include "Scripts/Combat/Melee/PlayerAttackCombo.h"
#include "Scripts/Combat/Melee/PlayerMeleeAttack.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

TEST(CombatDataTest, TablesPlayTheirEntriesInTurnAndAttacksChainToTheirFirstFollowUp) {
    CombatAnimatorData data;
    data.IncreaseIndex();
    EXPECT_EQ(data.CurrentIndex, 0) << "an empty list stays put";
    data.AttackData.resize(3);
    std::vector<int> order;
    for (int draw = 0; draw < 4; ++draw) {
        data.IncreaseIndex();
        order.push_back(data.CurrentIndex);
    }
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 0, 1));
}

class MeleeTest : public WorldTest {
protected:
    MeleeTest() {
        attacker = &Spawn(R"({"name": "Hero", "components": {
            "PlayerMeleeAttack": {"_underAttackEnemy": "UnderAttackEnemy"}}})");
        victim = Spawn(R"({"name": "Dummy", "position": [0, 3, 1.5], "components": {"SimpleCharacter": {}}})")
                     .GetComponent<CharacterBase>();
        Assets().Load<TransformVariable>("UnderAttackEnemy")->SetValue(&victim->Owner());
        Step();
    }

    /// An execution of the hero's facing, as the attack state makes one.
    AttackExecution& Execution(AttackingLimb limb, Vec2 guestPosition = {1, 1}, float duration = 0) {
        SceneObject& object = Scenes().Create("Attack execution");
        object.SetPosition(attacker->Position());
        auto& execution = object.AddComponent<AttackExecution>();
        execution.AttackType = AttackType::AttackFromFront;
        AttackConfiguration blow("Blow", duration);
        blow.AttackingLimb = limb;
        blow.GuestPosition = guestPosition;
        execution.SetAttackConfiguration(blow);
        return execution;
    }

    [[nodiscard]] PlayerMeleeAttack& Melee() const { return *attacker->GetComponent<PlayerMeleeAttack>(); }

    Handle<SceneObject> attacker;
    Handle<CharacterBase> victim;
};

// The reach is horizontal: a victim 1.5 m off and 3 m up is hit; a step further, it is not.
TEST_F(MeleeTest, ABlowLandsExactlyAtItsReachWhateverTheHeight) {
    Melee().Attack(Execution(AttackingLimb::RightHand));
    EXPECT_FLOAT_EQ(victim->CurrentHealth, victim->MaxHealth() - 10);
    victim->Owner().SetPosition({0, 0, 1.51f});
    Melee().Attack(Execution(AttackingLimb::RightHand));
    EXPECT_FLOAT_EQ(victim->CurrentHealth, victim->MaxHealth() - 10);
    EXPECT_TRUE(log.Contains("Outside attackable dist!"));
}

// One burst per limb, made at the first blow and reused; a blow without a limb hurts but bursts nothing.
TEST_F(MeleeTest, EachLimbKeepsOnePunchBurst) {
    Melee().Attack(Execution(AttackingLimb::RightHand));
    Step();
    const Handle<ParticleSystem> right = Melee().LimbEffect(AttackingLimb::RightHand);
    ASSERT_TRUE(right);
    Melee().Attack(Execution(AttackingLimb::RightHand));
    Melee().Attack(Execution(AttackingLimb::LeftFoot));
    Step();
    EXPECT_EQ(Melee().LimbEffect(AttackingLimb::RightHand), right);
    EXPECT_TRUE(Melee().LimbEffect(AttackingLimb::LeftFoot));
    EXPECT_NE(Melee().LimbEffect(AttackingLimb::LeftFoot), right);

    const float before = victim->CurrentHealth;
    Melee().Attack(Execution(AttackingLimb::None));
    Step();
    EXPECT_FLOAT_EQ(victim->CurrentHealth, before - 10);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Attacking limb is None for Blow")));
}

// The point of a blow slides along the hero's facing for the phase's time, and the execution then goes.
TEST_F(MeleeTest, AnExecutionsPointSlidesForItsDurationAndThenItGoes) {
    attacker->SetRotation(Quat(glm::radians(Vec3{0, 90, 0})));
    AttackExecution& still = Execution(AttackingLimb::RightHand, {1, 1}, 0.3f);
    still.Owner().SetRotation(attacker->Rotation());
    const Handle<AttackExecution> stillHandle = &still;
    AttackExecution& sliding = Execution(AttackingLimb::RightHand, {0.5f, 2}, 0.2f);
    sliding.Owner().SetRotation(attacker->Rotation());
    const Handle<AttackExecution> slidingHandle = &sliding;
    Run(0.1f);
    EXPECT_THAT(stillHandle->CurrentPoint(), IsNear(Vec3{1, 0, 0}));
    EXPECT_GT(slidingHandle->CurrentPoint().x, 0.5f);
    Run(0.16f);
    EXPECT_FALSE(slidingHandle);
    ASSERT_TRUE(stillHandle);
    EXPECT_THAT(stillHandle->CurrentPoint(), IsNear(Vec3{1, 0, 0}));
    Run(0.1f);
    EXPECT_FALSE(stillHandle);
}

// Hits close together count up on the banner's counter; a pause longer than the combo's time starts it again.
TEST_F(MeleeTest, TheComboCountsHitsThatFollowCloselyAndStartsAgainAfterAPause) {
    const Handle<PlayerAttackCombo> combo =
        Spawn(R"({"components": {"PlayerAttackCombo": {"_comboDuration": 1}}})").GetComponent<PlayerAttackCombo>();
    Step();
    Enemy& enemy = *Spawn(R"({"components": {"Enemy": {}}})").GetComponent<Enemy>();
    std::vector<int> counts;
    for (const float gap : {0.5f, 0.5f, 0.5f, 1.5f}) {
        Run(gap);
        StaticVariables::InvokeEnemyHit(enemy);
        counts.push_back(combo->ComboCount());
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 1));
    log.TakeErrors();
}

// Two enemies use one attack asset at once; the end of the first one's attack is told as that one's alone.
TEST_F(MeleeTest, AFinishedUseOfASharedAttackIsToldWithItsUser) {
    CombatAttackData& attack = *Assets().Load<CombatAttackData>("Haymaker");
    SceneObject& early = Spawn(R"({"components": {"AnimationComponent": {}}})");
    SceneObject& late = Spawn(R"({"components": {"AnimationComponent": {}}})");
    std::vector<ObjectId> finished;
    attack.OnSkillFinished.Subscribe(&listener, [&](SkillData&, SceneObject& user) { finished.push_back(user.Id()); });
    attack.Play(early, nullptr);
    Run(0.5f);
    attack.Play(late, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 2));
    EXPECT_THAT(finished, testing::ElementsAre(early.Id()));
    ASSERT_TRUE(RunUntil([&] { return finished.size() == 2; }, 2));
    EXPECT_EQ(finished.back(), late.Id());
}

} // namespace
} // namespace varnel
