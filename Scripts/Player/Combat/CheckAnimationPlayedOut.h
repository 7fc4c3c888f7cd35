#pragma once

#include "Engine/Graphs/Tasks.h"

namespace varnel {

/// The animation now playing on the graph's agent has reached its end, or nothing plays. The attack state's blows
/// run on inside the state; the graph leaves it with this once one has played out.
class CheckAnimationPlayedOut : public ConditionTask {
    bool OnCheck() override;

    VARNEL_CLASS(CheckAnimationPlayedOut, ConditionTask)
};

} // namespace varnel
