/*
 * Runs the effect components in a simulated world: a slowing ground slash, timed slashes, a loot
 * drop, a pool of clusters and a shooter. Each test spawns its component from JSON, feeds it
 * input, velocity or a collider, and looks at the outcome after chosen stretches of time. Those
 * stretches are set around the delays and rates in the JSON, so the two must be changed together.
 */
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Development/Effects/ClusterEmitter.h"
#include "Scripts/Development/Effects/GroundSlash.h"
#include "Scripts/Development/Effects/LootDrop.h"
#include "Scripts/Development/Effects/SlashTest.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// Pebble is what the cluster emitter copies and Claw is what the shooter fires. Claw has no
// gravity, so its velocity can be compared with its speed straight ahead.
constexpr std::string_view kAssets = R"([
    {"$type": "Template", "$name": "Pebble", "components": {"MeshRenderer": {"mesh": "Cube"}}},
    {"$type": "Template", "$name": "Claw", "components": {"Rigidbody": {"useGravity": false},
        "TigerAttack": {"followGround": false, "speed": 12}}}
])";

class EffectBehavioursTest : public WorldTest {
protected:
    EffectBehavioursTest() { Restart(kAssets); }

    // Holds the key for one frame and leaves it up for one, so that a following tap is a fresh
    // press.
    void Tap(std::string_view key) {
        Input().SetKey(key, true);
        Step();
        Input().SetKey(key, false);
        Step();
    }
};

TEST_F(EffectBehavioursTest, AGroundSlashSlowsDownAndIsGoneBeforeItStops) {
    SceneObject& slash = Spawn(R"({"position": [0, 3, 0], "components": {"Rigidbody": {"useGravity": false},
        "GroundSlash": {}}})");
    slash.GetComponent<Rigidbody>()->SetVelocity({0, 0, 30});
    const Handle<GroundSlash> behaviour = slash.GetComponent<GroundSlash>();
    Step();
    // Spawned at a height of 3, the slash has to be down at 0 after a single step.
    EXPECT_NEAR(slash.Position().y, 0, 0.01f);
    Run(2);
    const float speed = Length(slash.GetComponent<Rigidbody>()->Velocity());
    EXPECT_LT(speed, 30);
    EXPECT_GT(speed, 0);
    EXPECT_FALSE(behaviour->stopped);
    Run(3.1f);
    // The handle turns false once the component is destroyed, here a little over 5 s after the
    // spawn.
    EXPECT_FALSE(behaviour);
}

TEST_F(EffectBehavioursTest, SpaceRunsTheSlashesInTurnAndIsIgnoredMeanwhile) {
    SceneObject& fighter = Spawn(R"({"components": {"Animator": {}, "SlashTest": {"anim": ".", "slashes": [
        {"slashObj": "./First", "delay": 0.2}, {"slashObj": "./Second", "delay": 0.4}]}},
        "children": [{"name": "First"}, {"name": "Second"}]})");
    const SlashTest& test = *fighter.GetComponent<SlashTest>();
    Step();
    const SceneObject& first = *fighter.Find("First");
    const SceneObject& second = *fighter.Find("Second");
    EXPECT_FALSE(first.IsActiveSelf());
    Tap("space");
    // At 0.3 s the first delay of 0.2 is over and the second of 0.4 is not. The later 0.4 s brings
    // the time to about 0.7 s, past both delays even when added together (0.6 s).
    Run(0.3f);
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_FALSE(second.IsActiveSelf());
    Tap("space");
    Run(0.4f);
    EXPECT_TRUE(second.IsActiveSelf());
    Run(1.1f);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_FALSE(test.attacking);
}

TEST_F(EffectBehavioursTest, LootHidesWhenThePlayerWalksIn) {
    SceneObject& drop = Spawn(R"({"name": "Drop", "components": {"BoxCollider": {"isTrigger": true, "size": [2, 2, 2]},
        "LootDrop": {"lootObject": "./Coin"}}, "children": [{"name": "Coin"}]})");
    // This body lies inside the trigger too, as the box reaches 1 m from its centre, but it lacks
    // the Player tag and must leave the coin showing.
    Spawn(
        R"({"tag": "Untagged", "position": [0, 0, 0.5], "components": {"BoxCollider": {}, "Rigidbody": {"useGravity": false}}})");
    Run(0.2f);
    EXPECT_TRUE(drop.Find("Coin")->IsActiveSelf());
    Spawn(
        R"({"tag": "Player", "position": [0, 0, -0.5], "components": {"BoxCollider": {}, "Rigidbody": {"useGravity": false}}})");
    Run(0.2f);
    EXPECT_FALSE(drop.Find("Coin")->IsActiveSelf());
    Run(5);
    // The coin is hidden soon after the player enters, while the drop itself is gone by the end of
    // these 5 s.
    EXPECT_FALSE(Scenes().Find("Drop"));
}

TEST_F(EffectBehavioursTest, TheClusterPoolPlacesOneCopyATickUntilAllFly) {
    SceneObject& emitter = Spawn(R"({"components": {"ClusterEmitter": {"Clusters": ["Pebble"], "MaxClusters": 3,
        "SpawnRate": 0.5, "LifeTime": 10}}})");
    const ClusterEmitter& clusters = *emitter.GetComponent<ClusterEmitter>();
    Step();
    // All copies exist from the start but are inactive; flying ones are counted by their active
    // flag.
    ASSERT_EQ(clusters.Instances().size(), 3u);
    const auto flying = [&] {
        return std::ranges::count_if(clusters.Instances(), [](const auto& cluster) { return cluster->IsActiveSelf(); });
    };
    EXPECT_EQ(flying(), 0);
    // SpawnRate is the time between copies: 0.5 s and 1.0 s have passed by now, which gives 2. The
    // third follows in the next run, and the LifeTime of 10 outlasts the test.
    Run(1.1f);
    EXPECT_EQ(flying(), 2);
    Run(2);
    EXPECT_EQ(flying(), 3);

    // With a maximum of zero the pool stays empty, and running on must do no harm.
    const ClusterEmitter& none =
        *Spawn(R"({"components": {"ClusterEmitter": {"Clusters": ["Pebble"], "MaxClusters": 0}}})")
             .GetComponent<ClusterEmitter>();
    Run(1);
    EXPECT_TRUE(none.Instances().empty());
}

TEST_F(EffectBehavioursTest, TheShooterFiresAtItsRateWhileTheButtonIsHeld) {
    Spawn(R"({"components": {"TigerAttackShooter": {"projectile": "Claw", "firePoint": ".", "fireRate": 4}}})");
    Input().SetMouseButton(0, true);
    Step();
    const std::vector<Handle<TigerAttack>> first = Scenes().FindComponents<TigerAttack>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_THAT(first[0]->GetComponent<Rigidbody>()->Velocity(), IsNear(kForward * 12.0f));
    // A rate of 4 is a shot every 0.25 s, so shots fall at about 0, 0.25, 0.5, 0.75 and 1 s. That
    // makes 5, and the second after the release adds none.
    Run(1.1f);
    Input().SetMouseButton(0, false);
    Run(1);
    EXPECT_EQ(Scenes().FindComponents<TigerAttack>().size(), 5u);
}

} // namespace
} // namespace varnel
