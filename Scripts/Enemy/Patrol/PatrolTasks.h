#pragma once

#include "Engine/Graphs/Tasks.h"

namespace varnel {

class IPatrollingUnit;
class PatrolPoint;

/// The patrol tasks work on the agent's IPatrollingUnit.
///
/// For a unit standing at its patrol point: takes over the next point of its ring, waiting as long as another unit
/// holds it, and ends with success. A unit still on its way to its point ends at once with success, its agent
/// resumed; a dead one, or one without a ring, ends with failure and takes nothing.
class UpdatePatrolingPoint : public ActionTask {
private:
    void OnExecute() override;
    void OnStop() override;
    void TakeNext();
    void StopWaiting();

    Handle<IPatrollingUnit> _unit;
    Handle<PatrolPoint> _awaited;
    Subscription _wait{};

    VARNEL_CLASS(UpdatePatrolingPoint, ActionTask)
};

/// Walks the unit to its patrol point and ends with success there.
class MovePatrollingUnit : public ActionTask {
private:
    void OnExecute() override;
    void OnUpdate() override;

    Handle<IPatrollingUnit> _unit;

    VARNEL_CLASS(MovePatrollingUnit, ActionTask)
};

/// Runs until the graph leaves it, standing for the time a patrol spends at a point.
class PatrollingAction : public ActionTask {
    VARNEL_CLASS(PatrollingAction, ActionTask)
};

} // namespace varnel
