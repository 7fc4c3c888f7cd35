/*
 * Checks the static event hub, the boolean triggers that fall back by themselves, the variable
 * holder and the object list. The fixture rebuilds the asset library with two triggers and a
 * skill, and the tests load them by name. Each test then sets values or raises events, lets
 * simulated time pass where timing matters, and reads back values, counters and the log.
 */
#include "Engine/Render/Camera.h"
#include "Scripts/Combat/Skills/SkillData.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class SharedVariablesTest : public WorldTest {
protected:
    SharedVariablesTest() {
        Restart(R"([{"$type": "BoolTriggerVariable", "$name": "Second", "_duration": 1},
                    {"$type": "BoolTriggerVariable", "$name": "Instant", "_duration": 0},
                    {"$type": "SkillData", "$name": "Flip"}])");
    }

    static BoolTriggerVariable& Trigger(std::string_view name) { return *Assets().Load<BoolTriggerVariable>(name); }
};

TEST_F(SharedVariablesTest, OnlyTheFeatsTheHubReportsEarnExperienceUntilCleared) {
    int earned = 0;
    // Every action is subscribed, so an event that raised a wrong or an additional action would
    // push the count past 2.
    for (const auto& action : kEnumerators<ExpGainAction>)
        StaticVariables::SubscribeToExpGain(&listener, action.value, [&] { ++earned; });
    EXPECT_TRUE(StaticVariables::OnTakedownPerformed().HasSubscribers());

    StaticVariables::InvokeFreeStylePerformed(AerialFreestyleName::Backward);
    StaticVariables::InvokeAerialSkillPerformed(*Assets().Load<SkillData>("Flip"));
    EXPECT_EQ(earned, 2);
    EXPECT_TRUE(log.Contains("Free style performed: Backward"));
    EXPECT_TRUE(log.Contains("Aerial skill performed: Flip"));

    bool paused = false;
    // Subscribed before the clearing, to show that clearing the experience events leaves the pause
    // event's listeners in place.
    StaticVariables::OnGamePauseStateChanged().Subscribe(&listener, [&](bool isPaused) { paused = isPaused; });
    StaticVariables::ClearExpGainsEvents();
    StaticVariables::InvokeFreeStylePerformed(AerialFreestyleName::Forward);
    StaticVariables::InvokeGamePauseStateChanged(true);
    EXPECT_EQ(earned, 2);
    EXPECT_FALSE(StaticVariables::OnTakedownPerformed().HasSubscribers());
    EXPECT_TRUE(paused);
}

TEST_F(SharedVariablesTest, ATriggerSetAgainLastsItsFullDurationFromThen) {
    BoolTriggerVariable& trigger = Trigger("Second");
    trigger.SetValue(true);
    Run(0.5f);
    trigger.SetValue(true);
    // Now 1.4 s after the first set but 0.9 s after the second, so the trigger holds only if the
    // second restarted the 1 s. The next 0.2 s takes it to 1.1 s.
    Run(0.9f);
    EXPECT_TRUE(trigger.Value());
    Run(0.2f);
    EXPECT_FALSE(trigger.Value());
}

TEST_F(SharedVariablesTest, ATriggerSetFalseStaysFalseAndOneOfNoDurationDoesNotStick) {
    BoolTriggerVariable& trigger = Trigger("Second");
    trigger.SetValue(true);
    trigger.SetValue(false);
    int changes = 0;
    // Subscribed after both sets, so a change counted here could come only from a timer left
    // running by the first.
    trigger.OnValueChanged.Subscribe(&listener, [&] { ++changes; });
    Run(1.5f);
    EXPECT_FALSE(trigger.Value());
    EXPECT_EQ(changes, 0);

    Trigger("Instant").SetValue(true);
    Step();
    EXPECT_FALSE(Trigger("Instant").Value());
}

TEST_F(SharedVariablesTest, TheHolderFollowsTheMainCameraAndAListHoldsAnObjectOnce) {
    ScriptableVariableHolder& holder = ScriptableVariableHolder::Instance();
    SceneObject& cameraObject = Spawn(R"({"components": {"Camera": {}}})");
    holder.MainCameraVariable->SetValue(cameraObject);
    EXPECT_EQ(holder.MainCamera(), cameraObject.GetComponent<Camera>());
    holder.MainCameraVariable->SetValue(nullptr);
    EXPECT_FALSE(holder.MainCamera());
    EXPECT_FALSE(holder.RightStick());

    ScriptableListTransform& list = *Assets().Create<ScriptableListTransform>(Json::Parse("{}"));
    list.Add(cameraObject);
    list.Add(cameraObject);
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
} // namespace varnel
