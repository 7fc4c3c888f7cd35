/*
 * Drives several units round a shared ring by claiming points ahead of walking. Each frame it may
 * take on new units, then either breaks off walks under an alarm or retires the dead and starts
 * the moves whose time has come. A move claims the next point and queues the walk; the end of the
 * walk, or the freeing of an awaited point, only sets a new time, which a later frame acts on.
 * `_units` and `_progress` run in parallel and nothing here removes an entry, so the indices
 * captured by callbacks stay valid.
 */
#include "Scripts/Enemy/Patrol/PatrolingManager.h"

#include "Engine/Loop/Random.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/Movement/MoveCommands.h"
#include "Scripts/Enemy/AI/Commands/Movement/RotateTowardsCommand.h"
#include "Scripts/Enemy/AI/Commands/PlayAnimationCommand.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Enemy/Character/EnemyData.h"
#include "Scripts/Enemy/Formation/EnemyManager.h"
#include "Scripts/Enemy/Patrol/PatrolPoint.h"

namespace varnel {

VARNEL_REGISTER(PatrolingManager)

namespace {

// The walk starts as soon as its animation does.
constexpr bool kWalkWithoutWaiting = false;
constexpr float kNoMove = -1;

AnimationTransition PatrolAnimationOf(const AIController& unit) {
    const Handle<EnemyDataBehaviour> data = unit.GetComponent<EnemyDataBehaviour>();
    return data ? data->TransitionOf(&EnemyDataSO::EnemyAnimationData::PatrolingAnimation) : AnimationTransition{};
}

} // namespace

void PatrolingManager::Start() {
    // Sized before the area check, since later code indexes both lists alike.
    _progress.assign(_units.size(), {});
    if (!_patrolingArea) {
        Log::Error("PatrolingManager {} has no area to walk", Owner().Name());
        return;
    }
    for (std::size_t unit = 0; unit < _units.size(); ++unit) {
        if (const Handle<PatrolPoint> point = _patrolingArea->PointAt(_units[unit].index); point && !IsRetired(unit)) {
            point->SetOccupied(true);
            _progress[unit].holdsPoint = true;
        }
    }
}

void PatrolingManager::Update() {
    if (!_patrolingArea)
        return;
    if (_recruitRadius > 0 && _enemyManager && !IsAlarmed())
        Recruit();
    if (IsAlarmed()) {
        BreakOffWalks();
        // Leaving here puts off due moves and retirements until the alarm ends. A due time is not
        // shifted: a move due at 20, with the alarm ending at 30, starts in the first frame after
        // it.
        return;
    }
    const float now = Time::Now();
    for (std::size_t unit = 0; unit < _units.size(); ++unit) {
        PatrolingData& data = _units[unit];
        Progress& progress = _progress[unit];
        if (IsRetired(unit)) {
            Retire(unit);
            continue;
        }
        // The queue forgot the walk without ending it, as a forced clear does: nothing else would move it on.
        if (progress.isMoving && progress.move.expired())
            ScheduleNextMove(unit);
        if (data.nextMoveTime > 0 && data.nextMoveTime < now)
            MoveUnit(unit);
    }
}

// A walk broken off ends with failure, which schedules the unit's next move for after the alarm.
void PatrolingManager::BreakOffWalks() {
    for (std::size_t unit = 0; unit < _units.size(); ++unit) {
        // Only a walk still alive is broken off, so a unit standing at its point keeps whatever
        // its queue holds.
        const std::shared_ptr<CommandBase> walk = _progress[unit].move.lock();
        if (!walk || IsRetired(unit))
            continue;
        _units[unit].Unit->ForceStopAndClearCommands();
    }
}

void PatrolingManager::Recruit() {
    for (int index = 0; index < static_cast<int>(_patrolingArea->Points().size()); ++index) {
        const Handle<PatrolPoint> point = _patrolingArea->PointAt(index);
        if (!point || point->Occupied())
            continue;
        for (const Handle<IFormationUnit>& unit : _enemyManager->Units()) {
            const Handle<Enemy> enemy = unit.As<Enemy>();
            const Handle<AIController> controller = enemy ? enemy->GetComponent<AIController>() : nullptr;
            // A unit taken on for an earlier point in this same pass is already in `_units`, so
            // IsUnit keeps it from holding two. The first match in list order is taken, not the
            // nearest.
            if (!controller || enemy->IsDead() || IsUnit(*controller) ||
                Distance(enemy->Owner().Position(), point->Position()) > _recruitRadius)
                continue;
            Log::Info("{} takes {} onto its ring at point {}", Owner().Name(), enemy->Owner().Name(), index);
            point->SetOccupied(true);
            _units.push_back({controller, index, kNoMove});
            _progress.push_back({.holdsPoint = true});
            ScheduleNextMove(_units.size() - 1);
            break;
        }
    }
}

bool PatrolingManager::IsUnit(const AIController& controller) const {
    return std::ranges::any_of(_units, [&](const PatrolingData& data) { return data.Unit.Id() == controller.Id(); });
}

void PatrolingManager::MoveUnits() {
    for (std::size_t unit = 0; unit < _units.size(); ++unit)
        MoveUnit(unit);
}

void PatrolingManager::MoveUnit(std::size_t unit) {
    PatrolingData& data = _units[unit];
    if (!_patrolingArea || _patrolingArea->Points().empty() || IsRetired(unit))
        return;
    const int next = _patrolingArea->NextIndex(data.index);
    const Handle<PatrolPoint> nextPoint = _patrolingArea->PointAt(next);
    if (!nextPoint)
        return;
    if (nextPoint->Occupied()) {
        WaitFor(unit, next);
        return;
    }

    AIController& agent = *data.Unit;
    Vec3 direction = nextPoint->Position() - agent.Owner().Position();
    direction.y = 0;
    auto walk =
        std::make_shared<MoveToPositionCommand>(nextPoint->Position(), MovementCommand::kDefaultStoppingDistance);
    // The turn before the walk faces the point; a way round a corner or down a ladder needs the walker to follow it.
    walk->lookAtMovementDirection = true;
    const bool accepted =
        agent.EnqueueCommand(std::make_shared<RotateTowardsCommand>(direction, RotateTowardsCommand::kDefaultSpeed,
                                                                    RotateTowardsCommand::kDefaultTolerance)) &&
        agent.EnqueueCommand(
            std::make_shared<PlayAnimationCommand>(PatrolAnimationOf(agent), PlayAnimationCommand::kDefaultFadeSeconds,
                                                   PlayAnimationCommand::kDefaultFadeSeconds, kWalkWithoutWaiting)) &&
        agent.EnqueueCommand(walk);
    // Nothing of the unit's index or the ring has changed yet, so after a refusal it still holds
    // its old point and tries again after a new wait.
    if (!accepted) {
        ScheduleNextMove(unit);
        return;
    }

    // Freeing the old point may wake a unit waiting for it; that callback only sets a time, so no
    // other move of this manager starts in the middle of this one.
    if (const Handle<PatrolPoint> previous = _patrolingArea->PointAt(data.index))
        previous->SetOccupied(false);
    // The point is claimed when the walk is queued, not on arrival, so another unit finds it taken
    // while this one is still on its way.
    nextPoint->SetOccupied(true);
    data.index = next;
    _progress[unit].holdsPoint = true;
    _progress[unit].move = walk;
    _progress[unit].isMoving = true;
    walk->OnCommandCompleted.Subscribe(this, [this, unit](bool) { ScheduleNextMove(unit); });
    data.nextMoveTime = kNoMove;
}

bool PatrolingManager::IsRetired(std::size_t unit) const {
    const Handle<AIController>& agent = _units[unit].Unit;
    if (!agent)
        return true;
    const Handle<Enemy> enemy = agent->GetComponent<Enemy>();
    return enemy && enemy->IsDead();
}

void PatrolingManager::Retire(std::size_t unit) {
    Progress& progress = _progress[unit];
    StopWaiting(unit);
    _units[unit].nextMoveTime = kNoMove;
    progress.move.reset();
    progress.isMoving = false;
    // Update retires a dead unit anew each frame. The flag lets the point go just once; otherwise
    // a later frame would free it under a unit that has since taken it.
    if (!std::exchange(progress.holdsPoint, false))
        return;
    if (const Handle<PatrolPoint> point = _patrolingArea ? _patrolingArea->PointAt(_units[unit].index) : nullptr)
        point->SetOccupied(false);
}

void PatrolingManager::WaitFor(std::size_t unit, int pointIndex) {
    DebugUtils::LogWarning("No next point available!");
    _units[unit].nextMoveTime = kNoMove;
    if (_progress[unit].wait != Subscription{})
        return;
    const Handle<PatrolPoint> point = _patrolingArea->PointAt(pointIndex);
    _progress[unit].wait = point->OnOccupationChanged.Subscribe(this, [this, unit](bool occupied) {
        if (occupied)
            return;
        // The wait ends before the new time is set, so that WaitFor can subscribe again. The point
        // is not reserved meanwhile: if it is taken before the time comes, MoveUnit waits anew.
        StopWaiting(unit);
        DebugUtils::Log("Next point available, setting new nextMoveTime");
        ScheduleNextMove(unit);
    });
    _progress[unit].move.reset();
}

void PatrolingManager::StopWaiting(std::size_t unit) {
    Progress& progress = _progress[unit];
    if (progress.wait == Subscription{})
        return;
    // The awaited point is not stored but worked out again from the index, so the index must not
    // change between WaitFor and this call.
    if (const Handle<PatrolPoint> point = _patrolingArea->PointAt(_patrolingArea->NextIndex(_units[unit].index)))
        point->OnOccupationChanged.Unsubscribe(progress.wait);
    progress.wait = {};
}

void PatrolingManager::ScheduleNextMove(std::size_t unit) {
    // A walk can end after its unit has died; the check keeps such a callback from giving it a new
    // time.
    if (unit >= _units.size() || IsRetired(unit))
        return;
    const std::size_t choice = Random().Index(nextMoveTimeRange.size());
    const float wait = nextMoveTimeRange.empty() ? 0 : nextMoveTimeRange[choice];
    // With waits of 4 and 7 at time 30, choice 0 gives 34 and choice 1 gives 37.
    _units[unit].nextMoveTime = Time::Now() + wait;
    _progress[unit].move.reset();
    _progress[unit].isMoving = false;
}

void PatrolingManager::OnDestroy() {
    for (std::size_t unit = 0; unit < _progress.size(); ++unit)
        Retire(unit);
}

} // namespace varnel
