/*
 * Runs a two-state graph around an active skill to pin when the skill state counts as finished. A
 * test puts a skill, or null, into the shared TestActiveSkill variable before it spawns the agent,
 * because the graph starts in Skill and takes its skill from there. Skill moves to Done when
 * finished, and the Again event leads back, so one agent can run a skill twice.
 */
#include "Engine/Graphs/StateMachine.h"
#include "Scripts/Combat/Skills/SkillData.h"
#include "Scripts/UI/Skills/AbilityItemUI.h"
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
      "Done": {"$type": "StateBase", "transitions": [{"to": "Skill", "event": "Again"}]}}}])";

class SkillStateTest : public WorldTest {
protected:
    SkillStateTest() { Restart(kAssets); }

    // Points `agent` at the new object without destroying the one before, so a test that spawns
    // twice in one world destroys the first itself.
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
    // The two runs straddle the clip's 0.8 s: at 0.6 s it still plays, at 1.0 s it has ended.
    Run(0.6f);
    EXPECT_EQ(Current(), "Skill");
    Run(0.4f);
    EXPECT_EQ(Current(), "Done");

    // The old agent has to be gone before the variable is cleared, so that the errors below come
    // from the new one alone.
    agent->Destroy();
    Step();
    Assets().Load<SkillDataVariable>("TestActiveSkill")->SetValue(nullptr);
    SpawnAgent();
    Step();
    EXPECT_EQ(Current(), "Done");
    // The same message may be logged more than once, but no other error is let through.
    EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                                 testing::Each(testing::Eq("_skillDataVariable.value.Value == null"))));
}

// The HUD's skill buttons are looked for until they are found: a HUD that comes after the first skill has its
// taps stopped while later skills run, and given back after.
TEST_F(SkillStateTest, TheSkillButtonsTakeNoTapsWhileASkillRunsEvenWhenTheHudCameLater) {
    Assets().Load<SkillDataVariable>("TestActiveSkill")->SetValue(Assets().Load<SkillData>("TestSkill"));
    SpawnAgent();
    Run(1);
    ASSERT_EQ(Current(), "Done");
    SceneObject& hud = Spawn(R"({"components": {"SkillButtonsUI": {"_buttonObjects": ["./Skill1"]}},
        "children": [{"name": "Skill1", "template": "SkillButton"}]})");
    const Handle<Selectable> button = hud.Find("Skill1")->GetComponent<AbilityItemUI>()->Selectable;
    ASSERT_TRUE(button);
    // The second run is the one under test: the first began and ended with no HUD in the world.
    agent->GetComponent<GraphOwner>()->SendEvent("Again");
    Step();
    ASSERT_EQ(Current(), "Skill");
    EXPECT_FALSE(button->IsEnabled());
    Run(1);
    EXPECT_EQ(Current(), "Done");
    EXPECT_TRUE(button->IsEnabled());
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
        // Swaps only the skill: the text of kAssets from the variable on is kept, closing bracket
        // included, which is why the format string opens a list and never closes it. Doubled
        // braces come out as single ones.
        Restart(fmt::format(R"([{{"$type": "SkillData", "$name": "TestSkill", {}}}, {})", c.skill,
                            kAssets.substr(kAssets.find(R"({"$type": "SkillDataVariable")"))));
        Assets().Load<SkillDataVariable>("TestActiveSkill")->SetValue(Assets().Load<SkillData>("TestSkill"));
        SpawnAgent();
        Run(4);
        EXPECT_EQ(Current(), "Skill") << c.skill;
        // The looping case comes last, so its log line cannot already be there when the first case
        // expects none.
        EXPECT_EQ(log.Contains("Looping animation, skip adding new event"), c.loops) << c.skill;
    }

    SkillData& skill = *Assets().Load<SkillData>("TestSkill");
    Run(0.5f);
    // Called directly and read with no step between, so both clocks must be reset by Play itself
    // and not by a later update.
    skill.Play(*agent, nullptr);
    EXPECT_NEAR(skill.ElapsedTime(), 0, 1e-4f);
    EXPECT_NEAR(skill.State()->NormalizedTime(), 0, 1e-4f);
}

} // namespace
} // namespace varnel
