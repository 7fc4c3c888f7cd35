/*
 * Measures the velocity a swing skill leaves on a body, with no state graph involved. Use takes
 * the graph's part: it plays the skill, updates it every frame, exits it and returns the velocity,
 * which the tests expect along +x.
 */
#include "Scripts/Player/Skills/SwingSkillData.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class SwingSkillDataTest : public WorldTest {
protected:
    /// Plays the skill on a weightless body facing +x and runs it each frame for `seconds`.
    Vec3 Use(std::string_view skillName, float seconds) {
        SceneObject& player = Spawn(
            R"({"rotation": [0, 90, 0], "components": {"Rigidbody": {}, "Animator": {}, "AnimationComponent": {}}})");
        SwingSkillData& skill = *Assets().Load<SwingSkillData>(skillName);
        skill.Play(player, nullptr);
        const Subscription frames =
            World::On(Phase::Update).Subscribe(&listener, [&] { skill.OnUpdate(player, nullptr); });
        Run(seconds);
        // The callback holds references to locals of this function, so it has to be gone before
        // the return.
        World::On(Phase::Update).Unsubscribe(frames);
        skill.Exit(player, nullptr);
        EXPECT_TRUE(player.GetComponent<Rigidbody>()->useGravity);
        return player.GetComponent<Rigidbody>()->Velocity();
    }
};

TEST_F(SwingSkillDataTest, ThePushFollowsGameTimeWhateverTheFrameRate) {
    // The curve is normalized over 2 s and drops to 0 at half, so 10 m/s² acts for 1 s and gives
    // 10 m/s. The run of 1.5 s goes past the drop, and the cap of 100 stays out of reach.
    const std::string skill = R"({"$type": "SwingSkillData", "$name": "Push", "_duration": 2, "_normalizeCurve": true,
        "_accelerationMultiplier": 10, "_maxSpeed": 100, "_accelerationCurve": [[0, 1], [0.5, 1], [0.5001, 0]]})";
    std::vector<float> speeds;
    for (const int fps : {30, 60, 120}) {
        Restart("[" + skill + "]");
        framesPerSecond = fps;
        speeds.push_back(Use("Push", 1.5f).x);
    }
    for (const float speed : speeds)
        EXPECT_NEAR(speed, 10, 0.5f);
}

TEST_F(SwingSkillDataTest, APauseAddsNothingAndTheCapKeepsTheDirection) {
    // At 400 m/s² the cap of 20 is reached within 0.05 s.
    Restart(R"([{"$type": "SwingSkillData", "$name": "Fast", "_accelerationMultiplier": 400, "_maxSpeed": 20,
        "_accelerationCurve": [[0, 1]]}])");
    Time::SetScale(0);
    Step();
    EXPECT_THAT(Use("Fast", 1), IsNear(kZero));
    Time::SetScale(1);
    EXPECT_THAT(Use("Fast", 1), IsNear(Vec3(20, 0, 0), 0.01f));
}

TEST_F(SwingSkillDataTest, EveryBuyableSkillCarriesThePlayerForward) {
    for (const std::string_view name :
         {"WebDashSkill", "GlideSkill", "ElectricDashSkill", "FlamesSkill", "BlazeOnSkill"}) {
        // The velocity is read after Exit, so the speed has to outlast the skill.
        const Vec3 velocity = Use(name, Assets().Load<SwingSkillData>(name)->Duration());
        EXPECT_GT(velocity.x, 10) << name;
    }
}

} // namespace
} // namespace varnel
