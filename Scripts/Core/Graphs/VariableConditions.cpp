/*
 * Evaluates graph conditions against shared variables and describes them in captions. Each check
 * that reads a variable fetches it anew and fails when it is absent, before looking at the value.
 * Float checks share CompareFloats for the result and CompareText for the matching operator in the
 * caption. Captions put the variable's current value in brackets after its name, so they change as
 * the game runs.
 */
#include "Scripts/Core/Graphs/VariableConditions.h"

#include "Engine/Graphs/State.h"
#include "Engine/Graphs/StateMachine.h"

namespace varnel {
namespace {

/// What a caption shows of an object: its name, or nothing.
std::string NameOf(Handle<SceneObject> object) {
    return object ? object->Name() : "";
}

} // namespace

VARNEL_REGISTER(CheckBoolVar)
VARNEL_REGISTER(CheckFloatVar)
VARNEL_REGISTER(CheckTypeVar)
VARNEL_REGISTER(CheckStringVar)
VARNEL_REGISTER(CheckStringVarList)
VARNEL_REGISTER(CheckTransformVarIsNotNull)
VARNEL_REGISTER(CheckIsTransformVar)
VARNEL_REGISTER(CheckStateFinished)
VARNEL_REGISTER(InitializeOnce)

bool CompareFloats(float a, CompareMethod method, float b, float threshold) {
    switch (method) {
    // The threshold is inclusive and serves this case alone. At 0.05, 1.04 equals 1 and 1.06 does
    // not; yet 1.04 also counts as greater than 1, since the ordered comparisons are exact.
    case CompareMethod::EqualTo: return std::abs(a - b) <= threshold;
    case CompareMethod::GreaterThan: return a > b;
    case CompareMethod::LessThan: return a < b;
    case CompareMethod::GreaterOrEqualTo: return a >= b;
    case CompareMethod::LessOrEqualTo: return a <= b;
    }
    // Reached only by a value outside the enum, which fails the check.
    return false;
}

// The spaces are part of the text, so captions join it directly between the two values.
std::string_view CompareText(CompareMethod method) {
    switch (method) {
    case CompareMethod::EqualTo: return " == ";
    case CompareMethod::GreaterThan: return " > ";
    case CompareMethod::LessThan: return " < ";
    case CompareMethod::GreaterOrEqualTo: return " >= ";
    case CompareMethod::LessOrEqualTo: return " <= ";
    }
    return " == ";
}

bool CheckBoolVar::OnCheck() {
    const Handle<BoolVariable> variable = valueA.Get();
    // A missing variable fails even when the expected value is false; it is not treated as a false
    // one.
    return variable && variable->Value() == valueB.Get();
}

std::string CheckBoolVar::Info() const {
    const Handle<BoolVariable> variable = valueA.Get();
    if (!variable)
        return "";
    return fmt::format("{}({}) == {}", variable->Name(), BoolText(variable->Value()), BoolText(valueB.Get()));
}

bool CheckFloatVar::OnCheck() {
    const Handle<FloatVariable> variable = valueA.Get();
    return variable && CompareFloats(variable->Value(), checkType, valueB.Get(), differenceThreshold);
}

std::string CheckFloatVar::Info() const {
    const Handle<FloatVariable> variable = valueA.Get();
    if (!variable)
        return "";
    // A variable named Speed holding 3, checked for more than 2, reads "Speed(3) > 2".
    return fmt::format("{}({}){}{}", variable->Name(), variable->Value(), CompareText(checkType), valueB.Get());
}

bool CheckStringVar::OnCheck() {
    const Handle<StringVariable> variable = valueA.Get();
    // An empty text is a value like any other here: it matches an empty expected text, whereas a
    // missing variable matches nothing.
    return variable && variable->Value() == valueB.Get();
}

std::string CheckStringVar::Info() const {
    const Handle<StringVariable> variable = valueA.Get();
    if (!variable)
        return ConditionTask::Info();
    return fmt::format("{}({}) == {}", variable->Name(), variable->Value(), valueB.Get());
}

bool CheckStringVarList::OnCheck() {
    const Handle<StringVariable> variable = valueA.Get();
    // One match is enough, and an empty list never passes.
    return variable && std::ranges::find(valueB, variable->Value()) != valueB.end();
}

std::string CheckStringVarList::Info() const {
    const Handle<StringVariable> variable = valueA.Get();
    if (!variable)
        return ConditionTask::Info();
    std::string caption = fmt::format("{}({}) == ", variable->Name(), variable->Value());
    // Each item brings its own comma, the last one too: a list of A and B ends in "A,B,".
    for (const std::string& item : valueB)
        caption += item + ",";
    return caption;
}

bool CheckTransformVarIsNotNull::OnCheck() {
    const Handle<TransformVariable> variable = valueA.Get();
    // Asking for Existing keeps the check free of side effects: Value could create a template
    // variable's object and so make the answer true.
    return variable && variable->Existing();
}

bool CheckIsTransformVar::OnCheck() {
    const Handle<TransformVariable> variable = valueA.Get();
    // Compares identity, not names. An empty variable fails, because the agent is always an
    // object.
    return variable && variable->Existing() == Handle<SceneObject>(Agent());
}

std::string CheckIsTransformVar::Info() const {
    const Handle<TransformVariable> variable = valueA.Get();
    if (!variable)
        return "";
    // The brackets stay empty while the variable holds no object.
    return fmt::format("{}({}) is this transform", variable->Name(), NameOf(variable->Existing()));
}

bool CheckStateFinished::OnCheck() {
    const Handle<StateMachine> machine = Owner().Machine();
    // No machine, or a machine without a current state, counts as not finished. A state that ended
    // in failure does not pass either.
    const Handle<State> state = machine ? machine->CurrentState() : nullptr;
    return state && state->GetStatus() == Status::Success;
}

} // namespace varnel
