#include "Engine/Graphs/StateMachine.h"
#include "Scripts/Combat/Skills/SkillData.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// "Land" lasts 0.8 s and does not loop.
constexpr std::string_view kAssets = R"([
  {"$type": "SkillData", "$name": "TestSkill", "_animation": {"clip": "Land", "fade": 0}},
  {"$type": "SkillDataVariable", "$name": "TestActiveSkill"},
  {"$type": "StateMachine", "$name": "TestGraph",
    "states": {
      "Skill": {"$type": "SkillState", "_skillDataVariable": "TestActiveSkill",
        "transitions": [{"to": "Done", "finished": true}]},
      "Done": {"$type": "StateBase"}}}])";

class SkillStateTest : public WorldTest {
protected:
    SkillStateTest() { Restart(kAssets); }

    void SpawnAgent() {
        agent = &Spawn(R"({"components": {"AnimationComponent": {}, "Rigidbody": {"useGravity": false},
            "GraphOwner": {"graph": "TestGraph"}}})");
        Step();
    }
    [[nodiscard]] std::string Current() const { return agent->GetComponent<GraphOwner>()->CurrentState()->Name(); }

    Handle<SceneObject> agent;
};

TEST_F(SkillStateTest, TheActiveSkillRunsUntilItsAnimationEndsAndWithoutOneTheStateSaysSoAndMovesOn) {
    Assets().Load<SkillDataVariable>("TestActiveSkill")->SetValue(Assets().Load<SkillData>("TestSkill"));
    SpawnAgent();
    Run(0.6f);
    EXPECT_EQ(Current(), "Skill");
    Run(0.4f);
    EXPECT_EQ(Current(), "Done");

    agent->Destroy();
    Step();
    Assets().Load<SkillDataVariable>("TestActiveSkill")->SetValue(nullptr);
    SpawnAgent();
    Step();
    EXPECT_EQ(Current(), "Done");
    EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                                 testing::Each(testing::Eq("_skillDataVariable.value.Value == null"))));
}

// A skill told not to end with its animation, or whose clip loops, stays until the graph leaves it; playing a skill
// again starts its animation and its clock from the beginning.
TEST_F(SkillStateTest, OnlyAClipThatEndsEndsTheSkillAndAReplayStartsAfresh) {
    struct Case {
        std::string_view skill;
        bool loops;
    };
    for (const Case& c : {Case{R"("_animation": {"clip": "Land", "fade": 0}, "_endOnAnimationFinished": false)", false},
                          Case{R"("_animation": {"clip": "Idle", "fade": 0})", true}}) {
        Restart(fmt::format(R"([{{"$type": "SkillData", "$name": "TestSkill", {}}}, {})", c.skill,
                            kAssets.substr(kAssets.find(R"({"$type": "SkillDataVariable")"))));
        Assets().Load<SkillDataVariable>("TestActiveSkill")->SetValue(Assets().Load<SkillData>("TestSkill"));
        SpawnAgent();
        Run(4);
        EXPECT_EQ(Current(), "Skill") << c.skill;
        EXPECT_EQ(log.Contains("Looping animation, skip adding new event"), c.loops) << c.skill;
    }

    SkillData& skill = *Assets().Load<SkillData>("TestSkill");
    Run(0.5f);
    skill.Play(*agent, nullptr);
    EXPECT_NEAR(skill.ElapsedTime(), 0, 1e-4f);
    EXPECT_NEAR(skill.State()->NormalizedTime(), 0, 1e-4f);
}

} // namespace
} // namespace varnel
