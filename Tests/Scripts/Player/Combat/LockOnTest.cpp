#include "Scripts/Player/Combat/PlayerCombatManager.h"
#include "Tests/Scripts/Player/Combat/CombatWorldTest.h"

namespace varnel {
namespace {

class LockOnTest : public CombatWorldTest {
protected:
    /// An enemy `metres` away, `degrees` to the right of the hero's facing (+z).
    Handle<CharacterBase> Around(float degrees, float metres, std::string_view name = "Brawler") {
        const float angle = glm::radians(degrees);
        return SpawnBrawler({std::sin(angle) * metres, 0, std::cos(angle) * metres}, name);
    }

    PlayerCombatManager& LockOn() { return PlayerCombatManager::Instance(); }
    [[nodiscard]] std::string Locked() const { return target->Value() ? target->Value()->Name() : "none"; }
    void Steer(const std::optional<Vec3>& direction) {
        Assets().Load<BoolVariable>("DirectionalInputDetected")->SetValue(direction.has_value());
        Assets().Load<Vector3Variable>("DirectionalInput")->SetValue(direction.value_or(kZero));
    }
};

// The enemy nearest the way the hero steers, or faces without the stick; within 10 m, the limit included.
TEST_F(LockOnTest, TheEnemyNearestTheStickOrTheFacingIsLocked) {
    Around(30, 4, "Thirty");
    Around(-10, 5, "Ten");
    Around(0, 10.5f, "Far");
    Around(60, 10, "AtTheLimit");
    Step();
    Steer(std::nullopt);
    LockOn().FindTarget();
    EXPECT_EQ(Locked(), "Ten");
    Steer(Vec3{std::sin(glm::radians(28.0f)), 0, std::cos(glm::radians(28.0f))});
    LockOn().FindTarget();
    EXPECT_EQ(Locked(), "Thirty");
    Steer(Vec3{1, 0, 0.6f});
    LockOn().FindTarget();
    EXPECT_EQ(Locked(), "AtTheLimit");
    // Straight behind: the nearest way round wins.
    Steer(Vec3{0, 0, -1});
    LockOn().FindTarget();
    EXPECT_EQ(Locked(), "AtTheLimit");
}

// An enemy on the street below a roof, or on a roof above, is out of a punch's reach however near it looks from above.
TEST_F(LockOnTest, AnEnemyOnAnotherLevelIsNeverLocked) {
    SpawnBrawler({0, -20, 3}, "Below");
    SpawnBrawler({1, 2.5f, 6}, "OnTheStep");
    Step();
    LockOn().FindTarget();
    EXPECT_EQ(Locked(), "OnTheStep");
}

TEST_F(LockOnTest, TiesKeepTheEarlierEnemyAndTheDeadAreNeverLocked) {
    const Handle<CharacterBase> first = Around(20, 3, "First");
    const Handle<CharacterBase> second = Around(20, 6, "Second");
    Step();
    LockOn().FindTarget();
    EXPECT_EQ(Locked(), "First");
    first->TakeDamage(1000, kForward);
    Step();
    LockOn().FindTarget();
    EXPECT_EQ(Locked(), "Second");
    const Handle<SceneObject> marker = Assets().Load<TemplateVariable>("LockOnMarkerVariable")->Existing();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->IsActiveSelf());
    second->TakeDamage(1000, kForward);
    Step();
    LockOn().FindTarget();
    EXPECT_EQ(Locked(), "none");
    EXPECT_FALSE(marker->IsActiveSelf());
}

// The marker hangs over the locked enemy and follows it, but is not part of it: it outlives an enemy that goes.
TEST_F(LockOnTest, TheMarkerFollowsItsEnemyAndOutlivesIt) {
    const Handle<CharacterBase> first = Around(0, 3, "First");
    Around(40, 3, "Second");
    Step();
    LockOn().FindTarget();
    const Handle<SceneObject> marker = Assets().Load<TemplateVariable>("LockOnMarkerVariable")->Existing();
    ASSERT_TRUE(marker);
    first->Owner().SetPosition({0, 0, 4});
    Step();
    EXPECT_THAT(marker->Position(), IsNear(Vec3{0, 1, 4}));
    first->Owner().DestroyNow();
    Step();
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->IsActiveSelf());
    LockOn().FindTarget();
    EXPECT_EQ(Locked(), "Second");
    EXPECT_TRUE(marker->IsActiveSelf());
}

// Away from a mission's fight, an enemy that has found the hero is locked and hit; when the hero is lost the lock
// lets go.
TEST_F(LockOnTest, AStreetFightWithNoMissionLocksTheEnemyFightingTheHero) {
    const Handle<CharacterBase> enemy = Around(0, 1.6f);
    Spawn(R"({"name": "StreetFights", "components": {"GraphOwner": {"graph": "StreetFightLockOn"}}})");
    const Handle<BoolVariable> detected = Assets().Load<BoolVariable>("IsPlayerDetected");
    detected->SetValue(false);
    Step(2);
    EXPECT_EQ(Locked(), "none");
    detected->SetValue(true);
    Step(2);
    EXPECT_EQ(Locked(), "Brawler");
    Press();
    ASSERT_TRUE(RunUntil([&] { return enemy->CurrentHealth < enemy->MaxHealth(); }, 1));
    detected->SetValue(false);
    Step(2);
    EXPECT_EQ(Locked(), "none");
}

} // namespace
} // namespace varnel
