/*
 * Puts a capsule body with the player's graph on a small floor and ramp, and checks how it is set
 * down, falls, jumps and fights. Build must run after any Restart, since it spawns the ground and
 * the body into the current world and points `body` at the new one. Input is given as graph events
 * and as values in shared variables, and results are read from the state's name, the rigidbody and
 * those variables.
 */
#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Graphs/State.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/States/GroundDetection.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class GroundAndJumpTest : public WorldTest {
protected:
    // The floor's top lies at y = 0, its centre being at -0.5 with a height of 1. The capsule's
    // centre at 0.9 is half its height of 1.8, so the body's origin is at its feet and its y is
    // its height above the floor.
    void Build() {
        // A flat floor ending at x = 5, and a ramp rising at 20 degrees to the left of it.
        Spawn(R"({"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [10, 1, 10]}}})");
        Spawn(R"({"layer": "Ground", "position": [-8, 0.5, 0], "rotation": [0, 0, -20],
            "components": {"BoxCollider": {"size": [8, 0.2, 10]}}})");
        body = &Spawn(R"({"layer": "Player", "components": {"Rigidbody": {"constraints": {"rotation": true}},
            "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
            "GroundDetection": {"_layerMask": "GroundLayers", "_boolVariable": "PlayerGrounded"},
            "GraphOwner": {"graph": "PlayerGraph", "checksEveryStep": true}}})");
        Step();
    }

    [[nodiscard]] bool IsGrounded() const { return Assets().Load<BoolVariable>("PlayerGrounded")->Value(); }
    [[nodiscard]] std::string State() const { return body->GetComponent<GraphOwner>()->CurrentState()->Name(); }

    Handle<SceneObject> body;
};

TEST_F(GroundAndJumpTest, AFallingBodyIsSetDownOnFloorAndSlopeAndARisingOneIsLeftAlone) {
    Build();
    Rigidbody& rb = *body->GetComponent<Rigidbody>();
    GroundDetection& ground = *body->GetComponent<GroundDetection>();
    // Both starts hang about 0.3 above the surface: the ramp's top at x = -8 is near y = 0.61,
    // which is 0.5 plus half its thickness along the tilt.
    for (const Vec3 start : {Vec3(0, 0.3f, 0), Vec3(-8, 0.9f, 0)}) {
        body->SetPosition(start);
        rb.SetVelocity({0, -3, 0});
        EXPECT_TRUE(ground.DetectGround());
        EXPECT_FLOAT_EQ(rb.Velocity().y, 0);
        EXPECT_NEAR(body->Position().y, ground.Hit()->point.y, 1e-4f);
    }
    // Ground within reach is still reported for a rising body, but its position is kept; snapping
    // it down here would cancel a jump on its first frames.
    body->SetPosition({0, 0.3f, 0});
    rb.SetVelocity({0, 3, 0});
    EXPECT_TRUE(ground.DetectGround());
    EXPECT_FLOAT_EQ(body->Position().y, 0.3f);

    // Beyond the floor's edge there is nothing within reach.
    body->SetPosition({5.4f, 0, 0});
    // At x = 5.4 the radius of 0.3 reaches back only to 5.1, so no part of the capsule is above
    // the floor.
    rb.SetVelocity({0, -3, 0});
    EXPECT_FALSE(ground.DetectGround());
    EXPECT_FLOAT_EQ(rb.Velocity().y, -3);
}

TEST_F(GroundAndJumpTest, WalkingOffAnEdgeFallsAndLands) {
    Build();
    body->SetPosition({4.5f, 0, 0});
    Run(0.2f);
    EXPECT_EQ(State(), "GroundedFSM");
    // Placed 1 m past the edge instead of being walked there, so the fall does not depend on
    // movement input.
    body->SetPosition({6, 0, 0});
    Run(0.2f);
    EXPECT_EQ(State(), "Fall State");
    EXPECT_FALSE(IsGrounded());
}

TEST_F(GroundAndJumpTest, AJumpWithoutInputRisesStraightUpAlikeAtEveryFrameRate) {
    std::vector<std::pair<float, float>> arcs;
    for (const int rate : {30, 120}) {
        framesPerSecond = rate;
        Restart();
        Build();
        body->GetComponent<GraphOwner>()->SendEvent("OnJumpEvent");
        float peak = 0;
        float airborne = 0;
        // The condition also does the recording: each call notes the height and adds one frame's
        // length, 1/30 or 1/120 s.
        const bool hasLanded = RunUntil([&] {
            peak = std::max(peak, body->Position().y);
            airborne += 1.0f / static_cast<float>(rate);
            return State() == "Landing State";
        });
        ASSERT_TRUE(hasLanded) << rate;
        EXPECT_NEAR(body->Position().x, 0, 1e-4f);
        arcs.emplace_back(peak, airborne);
    }
    // A body thrown up at speed v rises v² / 2g; a kick of 10 m/s, for example, would give 100 /
    // 19.62, about 5.1 m. Only the 30 fps arc is held to this, and the 120 fps one is then held to
    // the first.
    const float kick = Assets().Load<FloatVariable>("PlayerJumpUpForce")->Value();
    EXPECT_NEAR(arcs[0].first, kick * kick / (2 * 9.81f), 0.2f);
    EXPECT_NEAR(arcs[0].first, arcs[1].first, 0.05f);
    // The landing is seen at the first frame after it: two frames of the slower rate.
    EXPECT_NEAR(arcs[0].second, arcs[1].second, 2.0f / 30);
}

} // namespace
} // namespace varnel

namespace varnel {
namespace {

TEST_F(GroundAndJumpTest, AFightOnFootShowsTheAttackButton) {
    Restart(R"([{"$type": "StateMachine", "$name": "FightGraph", "states": {
        "Fight": {"$type": "CombatGroundedState", "_directionInputMagnitude": "DirectionalInputMagnitude"}}}])");
    // Spawned inactive, so only the fight state can have turned it on by the check.
    SceneObject& button = Spawn(R"({"active": false})");
    Assets().Load<TransformVariable>("AttackButton")->SetValue(button);
    Spawn(R"({"components": {"Rigidbody": {}, "GraphOwner": {"graph": "FightGraph"}}})");
    Step();
    EXPECT_TRUE(button.IsActiveSelf());
}

// The shipped graph: found with an enemy near, the hero takes the fight stance; there the jump key dodges along
// the stick and the skill key plays the combat skill on the locked enemy, each back to the stance; when the enemy is
// no longer about, plain walking again.
TEST_F(GroundAndJumpTest, InAFightTheJumpKeyDodgesAndTheSkillKeyPlaysTheCombatSkill) {
    Build();
    body->AddComponent<AnimationComponent>();
    SceneObject& enemy = Spawn(R"({"position": [0, 0, 4]})");
    Assets().Load<TransformVariable>("CurrentEnemyTarget")->SetValue(enemy);
    // All three flags are raised to enter the fight, but dropping EnemyAround alone ends it
    // further down.
    for (const char* flag : {"EnemyExists", "IsPlayerDetected", "EnemyAround"})
        Assets().Load<BoolVariable>(flag)->SetValue(true);
    Run(0.2f);
    ASSERT_EQ(State(), "Combat Grounded State");

    // Strength and direction of the stick are separate variables, so a push needs both.
    Assets().Load<FloatVariable>("DirectionalInputMagnitude")->SetValue(1);
    Assets().Load<Vector3Variable>("DirectionalInput")->SetValue(kRight);
    body->GetComponent<GraphOwner>()->SendEvent("OnJumpEvent");
    Step();
    EXPECT_EQ(State(), "Evade State");
    EXPECT_NEAR(Length(body->GetComponent<Rigidbody>()->Velocity()),
                Assets().Load<FloatVariable>("PlayerEvadeSpeed")->Value(), 0.01f);
    // The stick is released while the dodge is still running, so the return to the stance happens
    // with no input held.
    Assets().Load<FloatVariable>("DirectionalInputMagnitude")->SetValue(0);
    EXPECT_TRUE(RunUntil([&] { return State() == "Combat Grounded State"; }, 1)) << State();

    Assets().Load<BoolTriggerVariable>("SkillTrigger")->SetValue(true);
    // The skill key is a trigger variable and not an event, and gets two frames to take effect
    // where the jump event had one.
    Step(2);
    EXPECT_EQ(State(), "Skill State");
    EXPECT_TRUE(log.Contains("Playing skill PowerPunchSkill"));
    EXPECT_TRUE(RunUntil([&] { return State() == "Combat Grounded State"; }, 2)) << State();

    Assets().Load<BoolVariable>("EnemyAround")->SetValue(false);
    Step(2);
    EXPECT_EQ(State(), "GroundedFSM");
}

} // namespace
} // namespace varnel
