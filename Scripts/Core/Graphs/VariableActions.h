#pragma once

#include "Engine/Graphs/Param.h"
#include "Engine/Graphs/Tasks.h"
#include "Scripts/Core/Variables/GameVariables.h"

// Actions of the state graphs over shared variables. A missing variable is logged and fails the action.
namespace varnel {

VARNEL_DEFINE_ENUM(BoolSetModes, False, True, Toggle)

class SetBoolVar : public ActionTask {
public:
    [[nodiscard]] std::string Info() const override;

private:
    void OnExecute() override;

    Param<Handle<BoolVariable>> boolVariable;
    BoolSetModes setTo = BoolSetModes::True;

    VARNEL_CLASS(SetBoolVar, ActionTask, boolVariable, setTo)
};

class SetTransformVar : public ActionTask {
public:
    [[nodiscard]] std::string Info() const override;

private:
    void OnExecute() override;

    Param<Handle<TransformVariable>> _transformVariable;
    Param<Handle<SceneObject>> _targetValue;

    VARNEL_CLASS(SetTransformVar, ActionTask, _transformVariable, _targetValue)
};

/// A placeholder on rigid-body agents: it does nothing of its own.
class AddForce : public ActionTask {
    VARNEL_CLASS(AddForce, ActionTask)
};

/// Does nothing of its own.
class EmptyAction : public ActionTask {
    VARNEL_CLASS(EmptyAction, ActionTask)
};

} // namespace varnel
