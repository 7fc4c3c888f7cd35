/*
 * Builds small worlds from JSON, runs them for a few frames and checks what graph tasks, transform
 * binders and a deactivating component leave behind. State passes through shared variable assets,
 * which the tests, graphs and components all refer to by name. Results are read after Step,
 * because the tasks and components do their work as frames run.
 */
#include "Engine/Graphs/StateMachine.h"
#include "Scripts/Core/Graphs/Binders.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class GraphTasksTest : public WorldTest {
protected:
    static BoolVariable& Flag() { return *Assets().Load<BoolVariable>("Flag"); }
    static StringVariable& Text() { return *Assets().Load<StringVariable>("Text"); }
};

TEST_F(GraphTasksTest, ToggledTwiceAFlagIsUnchangedAndTheMachineMovesOn) {
    // Flag starts out false, so the two toggles take it to true and back to false. If just one of
    // them ran, the CheckBoolVar condition would fail and the machine would stay in Toggle.
    Restart(R"([{"$type": "BoolVariable", "$name": "Flag"}, {"$type": "StringVariable", "$name": "Text"},
        {"$type": "StateMachine", "$name": "TestGraph", "states": {
          "Once": {"transitions": [{"to": "Toggle", "when": [{"$type": "InitializeOnce"}]}]},
          "Toggle": {"$type": "ActionState", "actions": [
              {"$type": "SetBoolVar", "boolVariable": "Flag", "setTo": "Toggle"},
              {"$type": "SetBoolVar", "boolVariable": "Flag", "setTo": "Toggle"}],
            "transitions": [{"to": "Named", "when": [
              {"$type": "CheckStateFinished"}, {"$type": "CheckBoolVar", "valueA": "Flag", "valueB": false},
              {"$type": "CheckStringVar", "valueA": "Text"}]}]},
          "Named": {"transitions": [{"to": "Once", "when": [
              {"$type": "CheckStringVarList", "valueA": "Text", "valueB": ["Swing", "Glide"]}]}]}}}])");
    const GraphOwner& owner =
        *Spawn(R"({"components": {"GraphOwner": {"graph": "TestGraph"}}})").GetComponent<GraphOwner>();
    Step(4);
    EXPECT_EQ(owner.CurrentState()->Name(), "Named");
    EXPECT_FALSE(Flag().Value());

    // "Glide" is in the list that Named waits for, so the machine returns to Once. It must still
    // be there after four steps, which means InitializeOnce does not pass a second time.
    Text().SetValue("Glide");
    Step(4);
    EXPECT_EQ(owner.CurrentState()->Name(), "Once");
}

TEST_F(GraphTasksTest, TheFirstBinderOfAVariableKeepsItAndLaterOnesGo) {
    constexpr std::string_view binder = R"({"name": "%", "components": {"BindTransform": {
        "_transformVariable": "PlayerTransform", "_positionVariable": "DirectionalInput"}}})";
    const auto spawn = [&](std::string_view name, Vec3 at) -> SceneObject& {
        std::string json(binder);
        json.replace(json.find('%'), 1, name);
        SceneObject& object = Spawn(json);
        object.SetPosition(at);
        return object;
    };
    SceneObject& first = spawn("First", {1, 2, 3});
    const SceneObject& second = spawn("Second", {4, 5, 6});
    Step();
    // Both objects bind the same two variables. The second loses its component, and its position
    // (4, 5, 6) must not overwrite the first one's.
    EXPECT_EQ(Assets().Load<TransformVariable>("PlayerTransform")->Value(), Handle<SceneObject>(first));
    EXPECT_TRUE(log.Contains("PlayerTransform is already assigned to First"));
    EXPECT_FALSE(second.GetComponent<BindTransform>());
    EXPECT_THAT(Assets().Load<Vector3Variable>("DirectionalInput")->Value(), IsNear(Vec3(1, 2, 3)));
}

TEST_F(GraphTasksTest, ABinderTakesAnEmptyTemplateVariableWithoutMakingItsObject) {
    Restart(R"([{"$type": "TemplateVariable", "$name": "Escort", "_template": "FX_Punch"}])");
    SceneObject& bound = Spawn(R"({"components": {"BindTransform": {"_transformVariable": "Escort"}}})");
    Step();
    // A template variable with no object yet counts as free, so the binder fills it without the
    // "already assigned" message.
    EXPECT_EQ(Assets().Load<TemplateVariable>("Escort")->Existing(), Handle<SceneObject>(bound));
    EXPECT_FALSE(log.Contains("Escort is already assigned"));
}

TEST_F(GraphTasksTest, ADeactivatorLetsItsObjectWakeAndThenSwitchesItOff) {
    SceneObject& object = Spawn(R"({"components": {"ObjectDeactivator": {}}})");
    // Spawning leaves the object active; the switch-off and the component's own removal both
    // happen within the Step.
    EXPECT_TRUE(object.IsActiveSelf());
    Step();
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_FALSE(object.GetComponent<ObjectDeactivator>());
}

} // namespace
} // namespace varnel
