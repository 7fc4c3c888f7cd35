/*
 * Plays takedowns from a stealthy walk and from a jump, and checks who dies, how often, and what
 * state both sides are left in. Each test lays ground, spawns a victim, stores it in the variables
 * that the graph reads, and only then spawns the hero whose graph acts on it. Some tests let the
 * takedown run to the kill; others break it off with an event, a disabled graph or a destroyed
 * victim. The parameterised tests repeat the jump far from the world's origin to show that place
 * does not matter.
 */
#include "Engine/Animation/Clips/AnimationState.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Player/Animation/AttackerVictimAnimationSO.h"
#include "Scripts/Player/Combat/TakedownStates.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// In both graphs the "Leave" event leads to Done from any state, which gives the tests a way to
// break off at a moment they choose. Sneak gives way to Takedown once the graph variable
// `takedown` is true; it starts false, and the test code does not set it. Jump needs no press and
// reads its victim straight from TakedownVictim.
constexpr std::string_view kGraphs = R"([
  {"$type": "StateMachine", "$name": "StealthGraph",
    "variables": {"takedown": false},
    "fromAnyState": [{"to": "Done", "event": "Leave"}],
    "states": {
      "Sneak": {"$type": "StealthGroundedState", "_animation": "GroundedMovement",
        "_directionInputMagnitude": "DirectionalInputMagnitude", "_directionInput": "DirectionalInput",
        "_movementSpeed": "PlayerRunSpeed", "_enemyTarget": "CurrentEnemyTarget", "_takedownButton": "TakedownButton",
        "_takedownButtonPressed": "AttackTrigger", "_victim": "TakedownVictim",
        "transitions": [{"to": "Takedown", "when": [{"$type": "CheckVariable", "variable": "takedown"}]}]},
      "Takedown": {"$type": "StealthTakedownState", "_victim": "TakedownVictim", "_finishAfterAnimationEnd": true,
        "transitions": [{"to": "Done", "finished": true}]},
      "Done": {}}},
  {"$type": "StateMachine", "$name": "JumpGraph",
    "fromAnyState": [{"to": "Done", "event": "Leave"}],
    "states": {
      "Jump": {"$type": "JumpTakedownState", "_initialJumpDuration": 0.6, "_duration": 0.2,
        "_initialTargetJump": [4, 2], "_victim": "TakedownVictim", "transitions": [{"to": "Done", "finished": true}]},
      "Done": {}}}])";

class TakedownTest : public WorldTest {
protected:
    TakedownTest() { Restart(kGraphs); }

    // The top of the box lies at the height of `origin`, and it reaches 30 m to each side, well
    // past the victims.
    void BuildGround(Vec3 origin) {
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        ground.SetLocalTransform({origin + Vec3{0, -1, 0}, kIdentity, {60, 2, 60}});
        ground.AddComponent<BoxCollider>();
        for (const char* name : {"StreetEnemies", "CombatAIBotData"})
            EXPECT_TRUE(Assets().Load(name, Asset::StaticTypeInfo())) << name;
    }

    // No rotation is given, so the victim looks along +z, and a hero at a smaller z is behind it.
    Handle<Enemy> SpawnVictim(Vec3 position) {
        return Spawn(fmt::format(R"({{"name": "Victim", "template": "MeleeEnemy", "position": [{}, {}, {}]}})",
                                 position.x, position.y, position.z))
            .GetComponent<Enemy>();
    }

    SceneObject& SpawnHero(Vec3 position, std::string_view graph) {
        return Spawn(fmt::format(R"({{"name": "Hero", "layer": "Player", "position": [{}, {}, {}], "components": {{
            "Rigidbody": {{"constraints": {{"rotation": true}}}},
            "CapsuleCollider": {{"center": [0, 0.9, 0], "radius": 0.32, "height": 1.8}},
            "AnimationComponent": {{"defaultAnimation": "Idle"}},
            "GraphOwner": {{"graph": "{}", "checksEveryStep": true}}}}}})",
                                 position.x, position.y, position.z, graph));
    }

    [[nodiscard]] static std::string Current(const SceneObject& hero) {
        return hero.GetComponent<GraphOwner>()->CurrentState()->Name();
    }
};

// The button shows within reach; the press walks the hero behind the victim, and the takedown kills it once and
// leaves its queue locked to its death.
TEST_F(TakedownTest, AStealthTakedownWalksBehindTheVictimAndKillsItOnce) {
    BuildGround(kZero);
    const Handle<Enemy> victim = SpawnVictim({0, 0, 3.5f});
    SceneObject& button = Spawn(R"({"name": "Button", "active": false})");
    // The variables are filled before the hero exists, so its graph finds the button and the
    // target from its first step.
    Assets().Load<TransformVariable>("TakedownButton")->SetValue(&button);
    Assets().Load<TransformVariable>("CurrentEnemyTarget")->SetValue(&victim->Owner());
    SceneObject& hero = SpawnHero(kZero, "StealthGraph");
    int deaths = 0;
    victim->OnDeath.Subscribe(&listener, [&] { ++deaths; });
    Step(2);
    EXPECT_FALSE(button.IsActiveSelf()) << "3.5 m is out of reach";
    // This leaves 2.9 m between the two, near enough for the button, where 3.5 m was not.
    hero.SetPosition({0, 0, 0.6f});
    Step(2);
    EXPECT_TRUE(button.IsActiveSelf());

    Assets().Load<BoolTriggerVariable>("AttackTrigger")->SetValue(true);
    ASSERT_TRUE(RunUntil([&] { return Current(hero) == "Takedown"; }, 3));
    // The walk ends 1.11 m short of the victim, at z = 2.39. It is checked as soon as the state
    // changes, before the takedown's own animation has had time to move the hero.
    EXPECT_THAT(hero.Position(), IsNear(Vec3{0, 0, 3.5f - 1.11f}, 0.02f));
    EXPECT_FALSE(button.IsActiveSelf());
    EXPECT_TRUE(log.Contains("Takedown Triggered!"));
    ASSERT_TRUE(RunUntil([&] { return victim->IsDead(); }, 4));
    // The extra time lets the hero's animation end, and would let a second death show in the
    // count.
    Run(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Current(hero), "Done");
    EXPECT_FALSE(victim->GetComponent<AIController>()->CanReceiveCommands);
}

// However the takedown is broken off before the kill, the enemy lives on, seen as a watcher and a fighter again,
// and takes orders.
TEST_F(TakedownTest, ABrokenOffTakedownLetsTheVictimGo) {
    struct Way {
        std::string_view name;
        std::string_view graph;
        // Called with the takedown already under way; it must end it before the kill.
        std::function<void(SceneObject& hero, Enemy& victim)> breakOff;
    };
    const auto leave = [](SceneObject& hero, Enemy&) { hero.GetComponent<GraphOwner>()->SendEvent("Leave"); };
    const Way ways[] = {
        {"left during the walk", "StealthGraph", leave},
        {"left during the jump", "JumpGraph", leave},
        {"the victim's animation broken off", "StealthGraph",
         [this](SceneObject& hero, Enemy& victim) {
             // This way has to strike after the walk, once the takedown itself plays. A failed
             // ASSERT leaves only this lambda, so the checks in the loop still run.
             ASSERT_TRUE(RunUntil([&] { return Current(hero) == "Takedown"; }, 3));
             Step();
             victim.GetComponent<GraphOwner>()->SetEnabled(false);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way gets a fresh world, so the ground, the victim and the variables have to be set
        // up again after it.
        Restart(kGraphs);
        BuildGround(kZero);
        const Handle<Enemy> victim = SpawnVictim({0, 0, 2.5f});
        Assets().Load<TransformVariable>("CurrentEnemyTarget")->SetValue(&victim->Owner());
        // StealthGraph takes its enemy from the first variable, JumpGraph from the second; filling
        // both lets one setup serve every way.
        Assets().Load<TransformVariable>("TakedownVictim")->SetValue(&victim->Owner());
        Step();
        SceneObject& hero = SpawnHero(way.graph == "JumpGraph" ? Vec3{0, 3, 0} : kZero, way.graph);
        Step();
        Assets().Load<BoolTriggerVariable>("AttackTrigger")->SetValue(true);
        Step(3);
        // Without this guard, a takedown that never began would pass all the checks below.
        ASSERT_TRUE(victim->BeingTakedown());
        way.breakOff(hero, *victim);
        // Three seconds give a kill that is still pending the time to happen and be noticed.
        Run(3);
        EXPECT_FALSE(victim->IsDead());
        EXPECT_FALSE(victim->BeingTakedown());
        EXPECT_TRUE(victim->GetComponent<AIController>()->CanReceiveCommands);
    }
}

// A victim gone during the walk frees the hero, who walks on under physics again.
TEST_F(TakedownTest, AVictimGoneDuringTheWalkFreesTheHero) {
    BuildGround(kZero);
    const Handle<Enemy> victim = SpawnVictim({0, 0, 2.5f});
    Assets().Load<TransformVariable>("CurrentEnemyTarget")->SetValue(&victim->Owner());
    SceneObject& hero = SpawnHero(kZero, "StealthGraph");
    Step(2);
    Assets().Load<BoolTriggerVariable>("AttackTrigger")->SetValue(true);
    Step(2);
    // The walk holds the body kinematic. Checking it here gives the last line its meaning, since a
    // body that was never kinematic would pass too.
    ASSERT_TRUE(hero.GetComponent<Rigidbody>()->IsKinematic());
    victim->Owner().DestroyNow();
    Step(2);
    EXPECT_EQ(Current(hero), "Sneak");
    EXPECT_FALSE(hero.GetComponent<Rigidbody>()->IsKinematic());
}

// A corpse is taken down by nobody: its death stays as it was, and no takedown is counted.
TEST_F(TakedownTest, ACorpseIsNoVictim) {
    BuildGround(kZero);
    // No takedown graph runs here, so the animation is selected by hand. The ASSERT rules out that
    // the corpse is left alone merely because none was selected.
    ASSERT_TRUE(AttackerVictimAnimationSO::Instance().SetAttackAnimation(AttackerVictimAnimationID::Takedown1));
    const Handle<Enemy> victim = SpawnVictim({0, 0, 2.5f});
    Step();
    victim->KillWithoutAnimation();
    Step();
    ASSERT_TRUE(victim->IsDead());
    // Holding the shared pointer keeps the command alive, so a new one cannot take its address and
    // pass for it in the comparison.
    const std::shared_ptr<CommandBase> death = victim->GetComponent<AIController>()->CurrentCommand();
    int counted = 0;
    StaticVariables::OnTakedownPerformed().Subscribe(&listener, [&] { ++counted; });
    victim->PrepareToTakenDown();
    victim->Takedown(kForward);
    EXPECT_EQ(victim->GetComponent<AIController>()->CurrentCommand(), death);
    // A takedown that only took effect later would show within these seconds.
    Run(4);
    EXPECT_FALSE(victim->BeingTakedown());
    EXPECT_EQ(counted, 0);
}

class JumpTakedownTest : public TakedownTest, public testing::WithParamInterface<Vec3> {
protected:
    // Samples the hero's position every 0.1 s, relative to `origin`, so that paths flown in
    // different places can be compared point by point. Six samples cover the 0.6 s of the jump,
    // and the last is its end. `victim` and `hero` are set anew on each call.
    std::vector<Vec3> Path(Vec3 origin, int samples) {
        BuildGround(origin);
        victim = SpawnVictim(origin + Vec3{0, 0, 6});
        Assets().Load<TransformVariable>("TakedownVictim")->SetValue(&victim->Owner());
        Step();
        hero = &SpawnHero(origin + Vec3{0, 3, 0}, "JumpGraph");
        std::vector<Vec3> path;
        for (int sample = 0; sample < samples; ++sample) {
            Run(0.1f);
            path.push_back(hero->Position() - origin);
        }
        return path;
    }

    Handle<Enemy> victim;
    Handle<SceneObject> hero;
};

// The arc ends 4 m on and 2 m up, its shape the same wherever in the world it is; the victim dies once and the
// hero ends on the ground where it stood.
TEST_P(JumpTakedownTest, TheJumpsArcDependsOnlyOnItsEnds) {
    const std::vector<Vec3> atOrigin = Path(kZero, 6);
    // The hero starts 3 m up and the jump adds 2 m up and 4 m forward, hence y = 5 and z = 4.
    EXPECT_THAT(atOrigin.back(), IsNear(Vec3{0, 5, 4}, 0.05f));
    // Sample 2 is taken at 0.3 s, halfway through. A straight line flown at an even pace would be
    // at y = 4 there.
    EXPECT_GT(atOrigin[2].y, 5.05f) << "the arc rises above its chord";
    ASSERT_TRUE(RunUntil([&] { return Current(*hero) == "Done"; }, 4));
    EXPECT_TRUE(RunUntil([&] { return victim->IsDead(); }, 2));
    // On the ground at the victim, once the two bodies have made room for each other.
    EXPECT_NEAR(hero->Position().y, 0, 0.05f);
    EXPECT_LT(Distance(Utility::AsXZOnlyV3(hero->Position()), Vec3{0, 0, 6}), 0.8f);

    // Only the recorded numbers outlive the restart; Path builds the second world from nothing.
    Restart(kGraphs);
    const std::vector<Vec3> far = Path(GetParam(), 6);
    for (std::size_t sample = 0; sample < far.size(); ++sample)
        EXPECT_THAT(far[sample], IsNear(atOrigin[sample], 0.01f)) << sample;
}

// Left during the jump, the state's clip handler goes with it: the clip that ends later takes nobody down.
TEST_P(JumpTakedownTest, LeavingDuringTheJumpTakesNobodyDown) {
    // Two samples end at 0.2 s of the 0.6 s jump, so the hero is still in the air when it leaves.
    Path(GetParam(), 2);
    hero->GetComponent<GraphOwner>()->SendEvent("Leave");
    Run(3);
    EXPECT_FALSE(victim->IsDead());
    EXPECT_FALSE(log.Contains("The current clip in the sequence has transitioned."));
}

// Left, the state leaves nothing listening to the animation it played, so that none piles up on it.
TEST_P(JumpTakedownTest, TheJumpStopsListeningOnceLeft) {
    Path(GetParam(), 1);
    // The animation has to be taken before the event, as the hero may be playing another one
    // afterwards.
    const Handle<AnimationState> jump = hero->GetComponent<AnimationComponent>()->CurrentState();
    ASSERT_TRUE(jump);
    hero->GetComponent<GraphOwner>()->SendEvent("Leave");
    Step();
    EXPECT_FALSE(jump->OnEnd.HasSubscribers());
    EXPECT_FALSE(jump->OnClipEnd.HasSubscribers());
}

// One origin far out on both ground axes and raised by 60 m is enough to expose an arc that mixes
// world coordinates into its shape.
INSTANTIATE_TEST_SUITE_P(Origins, JumpTakedownTest, testing::Values(Vec3{800, 60, -1200}));

} // namespace
} // namespace varnel
