#pragma once

#include "Engine/Graphs/Param.h"
#include "Engine/Graphs/Tasks.h"
#include "Scripts/Core/Variables/GameVariables.h"

// Conditions of the state graphs over shared variables. A missing variable fails the check.
namespace varnel {

VARNEL_DEFINE_ENUM(CompareMethod, EqualTo, GreaterThan, LessThan, GreaterOrEqualTo, LessOrEqualTo)

/// `EqualTo` holds within `threshold`.
[[nodiscard]] bool CompareFloats(float a, CompareMethod method, float b, float threshold);
/// " == ", " > " and the like.
[[nodiscard]] std::string_view CompareText(CompareMethod method);

class CheckBoolVar : public ConditionTask {
public:
    [[nodiscard]] std::string Info() const override;

private:
    bool OnCheck() override;

    Param<Handle<BoolVariable>> valueA;
    Param<bool> valueB = true;

    VARNEL_CLASS(CheckBoolVar, ConditionTask, valueA, valueB)
};

class CheckFloatVar : public ConditionTask {
public:
    [[nodiscard]] std::string Info() const override;

private:
    bool OnCheck() override;

    Param<Handle<FloatVariable>> valueA;
    CompareMethod checkType = CompareMethod::EqualTo;
    Param<float> valueB;
    float differenceThreshold = 0.05f;

    VARNEL_CLASS(CheckFloatVar, ConditionTask, valueA, checkType, valueB, differenceThreshold)
};

/// Keeps the framework's default result: it passes.
class CheckTypeVar : public ConditionTask {
    Param<Handle<TypeVariable>> valueA;
    std::string valueB;

    VARNEL_CLASS(CheckTypeVar, ConditionTask, valueA, valueB)
};

/// Exact and case-sensitive.
class CheckStringVar : public ConditionTask {
public:
    [[nodiscard]] std::string Info() const override;

private:
    bool OnCheck() override;

    Param<Handle<StringVariable>> valueA;
    Param<std::string> valueB;

    VARNEL_CLASS(CheckStringVar, ConditionTask, valueA, valueB)
};

/// The variable's text is one of the list's.
class CheckStringVarList : public ConditionTask {
public:
    [[nodiscard]] std::string Info() const override;

private:
    bool OnCheck() override;

    Param<Handle<StringVariable>> valueA;
    std::vector<std::string> valueB;

    VARNEL_CLASS(CheckStringVarList, ConditionTask, valueA, valueB)
};

/// The variable holds an object that still exists.
class CheckTransformVarIsNotNull : public ConditionTask {
    bool OnCheck() override;

    Param<Handle<TransformVariable>> valueA;

    VARNEL_CLASS(CheckTransformVarIsNotNull, ConditionTask, valueA)
};

/// The variable holds the graph's own object.
class CheckIsTransformVar : public ConditionTask {
public:
    [[nodiscard]] std::string Info() const override;

private:
    bool OnCheck() override;

    Param<Handle<TransformVariable>> valueA;

    VARNEL_CLASS(CheckIsTransformVar, ConditionTask, valueA)
};

/// The current state of the graph's outermost state machine has finished with success.
class CheckStateFinished : public ConditionTask {
    bool OnCheck() override;

    VARNEL_CLASS(CheckStateFinished, ConditionTask)
};

/// Passes the first time it is checked, and never again in the life of its graph.
class InitializeOnce : public ConditionTask {
    bool OnCheck() override { return !std::exchange(hasInitialized, true); }

    bool hasInitialized = false;

    VARNEL_CLASS(InitializeOnce, ConditionTask)
};

} // namespace varnel
