/*
 * Runs the graph actions that write a bool or an object into a shared variable, and builds their
 * captions. Both actions look their variable up when executed and finish within that same call,
 * with failure if it is missing.
 */
#include "Scripts/Core/Graphs/VariableActions.h"

#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(SetBoolVar)
VARNEL_REGISTER(SetTransformVar)
VARNEL_REGISTER(AddForce)
VARNEL_REGISTER(EmptyAction)

void SetBoolVar::OnExecute() {
    const Handle<BoolVariable> variable = boolVariable.Get();
    if (!variable) {
        Log::Error("SetBoolVar on {}: no variable {}", Agent().Name(), boolVariable.Text());
        EndAction(false);
        return;
    }
    switch (setTo) {
    case BoolSetModes::False: variable->SetValue(false); break;
    case BoolSetModes::True: variable->SetValue(true); break;
    // Reads the value at this moment, so running the action twice restores the original.
    case BoolSetModes::Toggle: variable->SetValue(!variable->Value()); break;
    }
    EndAction();
}

std::string SetBoolVar::Info() const {
    // A toggle has no target value to print; the other modes read like "Set X to True".
    if (setTo == BoolSetModes::Toggle)
        return "Toggle " + boolVariable.Text();
    return fmt::format("Set {} to {}", boolVariable.Text(), setTo);
}

void SetTransformVar::OnExecute() {
    const Handle<TransformVariable> variable = _transformVariable.Get();
    if (!variable) {
        Log::Error("SetTransformVar on {}: no variable {}", Agent().Name(), _transformVariable.Text());
        EndAction(false);
        return;
    }
    variable->SetValue(_targetValue.Get());
    EndAction();
}

std::string SetTransformVar::Info() const {
    const Handle<TransformVariable> variable = _transformVariable.Get();
    // Existing is used instead of Value so that drawing a caption does not create a template
    // variable's object.
    const Handle<SceneObject> current = variable ? variable->Existing() : nullptr;
    const Handle<SceneObject> target = _targetValue.Get();
    // Both names are needed for the caption; otherwise the base class's text stands in.
    if (!current || !target)
        return ActionTask::Info();
    return fmt::format("Set {} to {}", current->Name(), target->Name());
}

} // namespace varnel
