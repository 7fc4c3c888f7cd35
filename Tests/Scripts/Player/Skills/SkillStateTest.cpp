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

} // namespace
} // namespace varnel
