/*
 * Moves a unit round its patrol ring as graph tasks. One task changes which point the unit holds,
 * another walks it there, and they share no state except the IPatrollingUnit on the agent. When
 * the next point is taken, its occupation event, not an update, carries the first task on.
 */
#include "Scripts/Enemy/Patrol/PatrolTasks.h"

#include "Engine/Navigation/NavigationAgent.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/Enemy/Patrol/IPatrollingUnit.h"
#include "Scripts/Enemy/Patrol/PatrolPoint.h"

namespace varnel {

VARNEL_REGISTER(UpdatePatrolingPoint)
VARNEL_REGISTER(MovePatrollingUnit)
VARNEL_REGISTER(PatrollingAction)

namespace {

/// Squared metres: about 0.32 m.
constexpr float kArrivedSquared = 0.1f;

bool IsDead(const SceneObject& agent) {
    const Handle<CharacterBase> character = agent.GetComponent<CharacterBase>();
    return character && character->IsDead();
}

} // namespace

void UpdatePatrolingPoint::OnExecute() {
    _unit = Agent().GetComponent<IPatrollingUnit>();
    const Handle<PatrolPoint> current = _unit && _unit->Area() ? _unit->Area()->PointAt(_unit->PointIndex()) : nullptr;
    if (!current || IsDead(Agent())) {
        EndAction(false);
        return;
    }
    const Vec3 offset = Agent().Position() - current->Position();
    // Both sides are squared, which spares a root: 0.3 m off gives 0.09 and counts as arrived, 0.4
    // m gives 0.16 and does not.
    if (const float squared = Dot(offset, offset); squared > kArrivedSquared) {
        DebugUtils::LogFormat("Havent reach current target point ({}), EndAction UpdatePatrolingPoint", squared);
        if (const Handle<NavigationAgent> agent = _unit->NavigationAgent(); agent && agent->IsStopped())
            agent->SetStopped(false);
        EndAction(true);
        return;
    }
    TakeNext();
}

void UpdatePatrolingPoint::TakeNext() {
    const Handle<PatrolingArea> area = _unit ? _unit->Area() : nullptr;
    // Checked again because this also runs from the occupation event, when the unit may have died
    // or lost its area since OnExecute.
    if (!area || IsDead(Agent())) {
        EndAction(false);
        return;
    }
    const int next = area->NextIndex(_unit->PointIndex());
    const Handle<PatrolPoint> point = area->PointAt(next);
    if (point && !point->Occupied()) {
        StopWaiting();
        EndAction(_unit->TakePatrolPoint(next));
        return;
    }
    // An awaited point means the subscription is already in place; a second one would leave the
    // first without a handle to remove it.
    if (!point || _awaited)
        return;
    Log::Warning("No next point available!");
    _awaited = point;
    _wait = point->OnOccupationChanged.Subscribe(this, [this](bool occupied) {
        if (!occupied)
            TakeNext();
    });
}

void UpdatePatrolingPoint::StopWaiting() {
    if (_awaited)
        _awaited->OnOccupationChanged.Unsubscribe(_wait);
    _awaited = nullptr;
    _wait = {};
}

void UpdatePatrolingPoint::OnStop() {
    // The graph may leave the task in the middle of a wait; a subscription left behind would take
    // a point for a task no longer running.
    StopWaiting();
}

void MovePatrollingUnit::OnExecute() {
    _unit = Agent().GetComponent<IPatrollingUnit>();
    if (!_unit || !_unit->NavigationAgent()) {
        EndAction(false);
        return;
    }
    _unit->MoveToPoint();
}

void MovePatrollingUnit::OnUpdate() {
    if (!_unit || !_unit->NavigationAgent())
        EndAction(false);
    else if (Utility::ReachedDestination(*_unit->NavigationAgent()))
        EndAction(true);
}

} // namespace varnel
