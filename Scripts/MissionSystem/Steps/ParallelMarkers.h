#pragma once

#include "Scripts/MissionSystem/Steps/StepBase.h"

namespace varnel {

/// Opens a parallel block: the steps after it, up to the first end marker, start together with the step that
/// follows that marker. Blocks do not nest. Run on its own (no end marker after it), it completes at once.
class StartParallelMissionStep : public MissionStep {
public:
    [[nodiscard]] std::string StepInfo() const override { return "Start parallel execution"; }
    bool StartStep() override;

    VARNEL_CLASS(StartParallelMissionStep, MissionStep)
};

/// Closes a parallel block. Reached on its own, it completes at once.
class EndParallelMissionStep : public MissionStep {
public:
    [[nodiscard]] std::string StepInfo() const override { return "End parallel execution"; }
    bool StartStep() override;

    VARNEL_CLASS(EndParallelMissionStep, MissionStep)
};

} // namespace varnel
