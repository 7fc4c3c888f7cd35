/*
 * Hits, kills and revives characters and checks their health, their facing, their components and
 * the events they send. The fixture turns each event into a string in events, so one list shows
 * both what was sent and in what order. The last test restarts the world with a state graph and
 * checks that a player's death and revival move it.
 */
#include "Engine/Graphs/State.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Combat/Health/HealthBarUI.h"
#include "Scripts/Player/Character/Player.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

class CharacterBaseTest : public WorldTest {
protected:
    CharacterBaseTest() {
        character->OnHealthChange.Subscribe(&listener, [this](float current, float maximum) {
            events.push_back(fmt::format("health {}/{}", current, maximum));
        });
        character->OnDeath.Subscribe(&listener, [this] { events.emplace_back("death"); });
        character->OnAttacked.Subscribe(&listener, [this] { events.emplace_back("attacked"); });
        // The subscriptions are in place before the first Step, and no expected list has an entry
        // for it, so starting up must send nothing.
        Step();
    }

    // Members are initialised in the order they are declared and before the constructor's body, so
    // object must stay above character, and both are ready when the body subscribes.
    SceneObject& object = Spawn(R"({"components": {"SimpleCharacter": {"_maxHealth": 30}, "CapsuleCollider": {},
        "Rigidbody": {}}, "children": [{"name": "Bar", "components": {"HealthBarUI": {"_character": ".."}}}]})");
    Handle<CharacterBase> character = object.GetComponent<CharacterBase>();
    std::vector<std::string> events;
};

TEST_F(CharacterBaseTest, AHitTurnsTheCharacterTowardsItsSourceAndAZeroDirectionDoesNot) {
    // The blow travels towards +x, so its source lies at -x, where the character must turn. The 2
    // and 1 are the knockback and knockup distances.
    character->TakeDamage(10, {1, 0, 0}, AttackType::BigAttack, 2, 1);
    EXPECT_THAT(object.Forward(), IsNear(Vec3(-1, 0, 0)));
    EXPECT_FLOAT_EQ(character->KnockbackDistance(), 2);
    EXPECT_FLOAT_EQ(character->KnockupDistance(), 1);
    EXPECT_EQ(character->AttackType(), AttackType::BigAttack);
    EXPECT_TRUE(character->UnderAttack());

    // Cleared so that the next hit has to set it anew.
    character->SetUnderAttack(false);
    character->TakeDamage(5, kZero, AttackType::Shot);
    EXPECT_THAT(object.Forward(), IsNear(Vec3(-1, 0, 0)));
    EXPECT_TRUE(character->UnderAttack());
    EXPECT_THAT(events, ElementsAre("health 20/30", "attacked", "health 15/30", "attacked"));
}

TEST_F(CharacterBaseTest, DeathComesAtZeroOrBelowOnceAndGoesLimpUntilReset) {
    character->TakeDamage(30, kForward);
    EXPECT_TRUE(character->IsDead());
    // A hit on the dead sends nothing, and the killing blow before it sent "death" without
    // "attacked".
    character->TakeDamage(30, kForward);
    EXPECT_THAT(events, ElementsAre("health 0/30", "death"));
    EXPECT_FALSE(object.GetComponent<Collider>()->IsEnabled());
    EXPECT_TRUE(object.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(object.Find("Bar")->IsActiveSelf());

    character->ResetHealth();
    EXPECT_FLOAT_EQ(character->CurrentHealth, 30);
    EXPECT_TRUE(object.Find("Bar")->IsActiveSelf());
    character->TakeDamage(45, kForward);
    // Health may go below zero.
    EXPECT_FLOAT_EQ(character->CurrentHealth, -15);
}

TEST_F(CharacterBaseTest, AnExecutionHitsAlongItsFacingAndATakedownKillsWithoutGoingLimp) {
    SceneObject& attacker = Spawn(R"({"rotation": [0, 90, 0], "components": {"AttackExecution": {"Damage": 4,
        "AttackType": "DashAttack"}}})");
    // A turn of 90 degrees about y makes the attacker face +x, which becomes the attack's
    // direction. The JSON sets no knockback, so 0.25 is a default.
    character->TakeDamage(*attacker.GetComponent<AttackExecution>());
    EXPECT_EQ(character->AttackExecution().Get(), attacker.GetComponent<AttackExecution>().Get());
    EXPECT_THAT(character->AttackDirection(), IsNear(Vec3(1, 0, 0)));
    EXPECT_FLOAT_EQ(character->KnockbackDistance(), 0.25f);

    character->KillWithoutAnimation();
    EXPECT_TRUE(object.GetComponent<Collider>()->IsEnabled());
    // The second call finds the character dead: it logs an error and sends no event.
    character->KillWithoutAnimation();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("KillWithoutAnimation failed")));
    EXPECT_THAT(events, ElementsAre("health 26/30", "attacked", "health 0/30", "death"));
}

TEST_F(CharacterBaseTest, ThePlayersDeathAndRevivalReachItsGraph) {
    Restart(R"([{"$type": "StateMachine", "$name": "TestGraph", "states": {
        "Alive": {"transitions": [{"to": "Dead", "event": "OnDeathEvent"}]},
        "Dead": {"transitions": [{"to": "Alive", "event": "OnResetHealthEvent"}]}}}])");
    SceneObject& hero = Spawn(R"({"components": {"Player": {"_maxHealth": 10}, "CapsuleCollider": {},
        "GraphOwner": {"graph": "TestGraph"}}})");
    Step();
    Player& player = *hero.GetComponent<Player>();
    GraphOwner& graph = *hero.GetComponent<GraphOwner>();
    EXPECT_EQ(graph.CurrentState()->Name(), "Alive");

    player.TakeDamage(10, kForward);
    // The graph gets a frame to act on the event before its state is read.
    Step();
    EXPECT_EQ(graph.CurrentState()->Name(), "Dead");
    EXPECT_FALSE(hero.GetComponent<Collider>()->IsEnabled());

    player.ResetHealth();
    Step();
    EXPECT_EQ(graph.CurrentState()->Name(), "Alive");
    EXPECT_TRUE(hero.GetComponent<Collider>()->IsEnabled());
}

} // namespace
} // namespace varnel
