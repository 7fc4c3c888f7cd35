#include "Engine/Scene/Scenes.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Development/Enemy/NewCommandTester.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyCombatant.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Managers/AICombatAttack.h"
#include "Scripts/Enemy/Ranged/WeaponTargeting.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// The command test scene as it ships.
class CommandTestSceneTest : public WorldTest {
protected:
    CommandTestSceneTest() {
        EXPECT_TRUE(Scenes().Load("CommandTestScene"));
        Step();
        for (const char* name : {"Brawler A", "Brawler B"})
            brawlers.push_back(Scenes().Find(name)->GetComponent<EnemyCombatant>());
        dummy = Scenes().Find("Dummy")->GetComponent<CharacterBase>();
        grunt = Scenes().Find("Grunt");
    }

    [[nodiscard]] int Attacking() const {
        return static_cast<int>(std::ranges::count_if(brawlers, [](const auto& b) { return b && b->IsAttacking(); }));
    }

    std::vector<Handle<EnemyCombatant>> brawlers;
    Handle<CharacterBase> dummy;
    Handle<SceneObject> grunt;
};

// The scene's coordinator gives the brawlers their turns at the dummy one at a time; a holder that leaves is let go
// of, and the other takes over.
TEST_F(CommandTestSceneTest, TheBrawlersTakeTurnsAndOneWhoLeavesFreesTheTurn) {
    const float fullHealth = dummy->CurrentHealth;
    std::set<ObjectId> attackers;
    int mostAttacking = 0;
    for (int frame = 0; frame < 14 * framesPerSecond; ++frame) {
        Step();
        mostAttacking = std::max(mostAttacking, Attacking());
        for (const auto& brawler : brawlers)
            if (brawler->IsAttacking())
                attackers.insert(brawler.Id());
    }
    EXPECT_EQ(mostAttacking, 1);
    EXPECT_EQ(attackers.size(), 2u);
    EXPECT_LT(dummy->CurrentHealth, fullHealth);

    const AICombatAttack& coordinator = *Scenes().Find("Coordinator")->GetComponent<AICombatAttack>();
    ASSERT_TRUE(RunUntil([&] { return coordinator.IsJobInProgress(); }, 5));
    const Handle<EnemyCombatant> holder = coordinator.EnemyWithJob();
    const Handle<EnemyCombatant> other = holder == brawlers[0] ? brawlers[1] : brawlers[0];
    holder->Owner().DestroyNow();
    EXPECT_TRUE(RunUntil([&] { return other->IsAttacking(); }, 6));
}

// The grunt's behaviour tree hands over to its queue: it walks to the flag facing the way it goes, then through the
// written sequence and home, and is knocked back away from its facing. The turret keeps the dummy in its sights.
TEST_F(CommandTestSceneTest, TheGruntWalksWhereItIsToldAndTheTurretAims) {
    const Vec3 flag = Scenes().Find("Flag")->Position();
    const Vec3 home = grunt->Position();
    grunt->GetComponent<NewCommandTester>()->MoveAndPlayAnimation();
    Run(1.5f);
    EXPECT_LT(Angle(grunt->Forward(), flag - grunt->Position()), 20.0f);
    EXPECT_TRUE(RunUntil([&] { return Distance(grunt->Position(), flag) < 0.3f; }, 10));

    grunt->GetComponent<NewCommandTester>()->RunSequence();
    EXPECT_TRUE(RunUntil([&] { return Distance(grunt->Position(), Vec3(0, 0, -3)) < 0.3f; }, 10));
    EXPECT_TRUE(RunUntil([&] { return Distance(grunt->Position(), home) < 0.3f; }, 10));

    const Vec3 before = grunt->Position();
    const Vec3 facing = grunt->Forward();
    grunt->GetComponent<NewCommandTester>()->KnockBack();
    const AIController& controller = *grunt->GetComponent<AIController>();
    EXPECT_TRUE(RunUntil([&] { return !controller.HasScriptedCommands(); }, 4));
    EXPECT_LT(Dot(grunt->Position() - before, facing), -0.3f);

    const Handle<SceneObject> turret = Scenes().Find("Turret");
    EXPECT_LT(Angle(turret->Forward(), dummy->Owner().Position() - turret->Position()), 3.0f);
    EXPECT_TRUE(turret->GetComponent<WeaponTargeting>()->HasLineOfSight());
}

} // namespace
} // namespace varnel
