// The tasks that any graph may need. Only content refers to them.
#include "Engine/Graphs/Param.h"
#include "Engine/Graphs/Tasks.h"

namespace varnel {
namespace {

// Stops at the first condition that passes, leaving later ones unchecked. Empty entries are
// skipped, and an empty list fails.
class AnyOf : public ConditionTask {
    bool OnCheck() override {
        return std::ranges::any_of(conditions,
                                   [&](const auto& condition) { return condition && condition->Check(Owner()); });
    }

    Conditions conditions;

    VARNEL_CLASS(AnyOf, ConditionTask, conditions)
};

// Fails when the variable is missing. The held type must match as well as the value: a whole 1
// does not equal 1.0.
class CheckVariable : public ConditionTask {
    bool OnCheck() override {
        const BlackboardValue* value = GetBlackboard().Values().Find(variable);
        return value && *value == equals;
    }

    std::string variable;
    BlackboardValue equals{true};

    VARNEL_CLASS(CheckVariable, ConditionTask, variable, equals)
};

// Adds a missing variable, and replaces the type of an existing one along with its value.
class SetVariable : public ActionTask {
    void OnExecute() override {
        GetBlackboard().Values()[variable] = to;
        EndAction();
    }

    std::string variable;
    BlackboardValue to{true};

    VARNEL_CLASS(SetVariable, ActionTask, variable, to)
};

class Wait : public ActionTask {
    void OnUpdate() override {
        // Read at each update, so a bound variable can lengthen or shorten a wait already under
        // way.
        if (ElapsedTime() >= seconds.Get())
            EndAction();
    }

    Param<float> seconds = 1;

    VARNEL_CLASS(Wait, ActionTask, seconds)
};

VARNEL_REGISTER(AnyOf)
VARNEL_REGISTER(CheckVariable)
VARNEL_REGISTER(SetVariable)
VARNEL_REGISTER(Wait)

} // namespace
} // namespace varnel
