#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Variables/Variable.h"

#include <memory>

namespace varnel {

class AIController;
class CommandBase;
class EnemyManager;
class PatrolingArea;

/// Walks a set of units round one ring, one unit per point: a unit moves on to the next point only when it is free,
/// waits there 4 or 7 s (`nextMoveTimeRange`), and moves on again. It moves them by queueing a turn, the walk
/// animation and a walk on their AIControllers.
///
/// A unit that dies or goes gives back the point it holds and takes no more. A move that the unit's queue refuses or
/// drops is tried again after the next wait. While the player is detected the units stop walking the ring: a walk
/// under way is broken off, and the ring is taken up again once the alarm is over.
///
/// With a `_recruitRadius`, an enemy of `_enemyManager` placed later (as a mission places its guards) that stands that
/// close to a free point while there is no alarm becomes a unit holding it.
class PatrolingManager : public Component {
public:
    struct PatrolingData {
        Handle<AIController> Unit;
        /// The ring index of the point the unit holds.
        int index = 0;
        /// Game seconds at which it moves on; -1 while a move or a wait for a point is in progress.
        float nextMoveTime = -1;

        VARNEL_RECORD(PatrolingData, Unit, index, nextMoveTime)
    };

    /// The possible waits at a point, in seconds.
    std::vector<float> nextMoveTimeRange{4, 7};

    [[nodiscard]] const std::vector<PatrolingData>& Units() const { return _units; }
    /// Metres from a free point within which an enemy that is no unit yet is taken on; 0 takes on nobody.
    float _recruitRadius = 0;

    /// Moves every unit on now.
    void MoveUnits();

private:
    struct Progress {
        std::weak_ptr<CommandBase> move;
        Subscription wait{};
        bool isMoving = false;
        bool holdsPoint = false;
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    [[nodiscard]] bool IsAlarmed() const { return _playerDetected && _playerDetected->Value(); }
    void BreakOffWalks();
    void Recruit();
    [[nodiscard]] bool IsUnit(const AIController& controller) const;

    void MoveUnit(std::size_t unit);
    [[nodiscard]] bool IsRetired(std::size_t unit) const;
    void Retire(std::size_t unit);
    void WaitFor(std::size_t unit, int pointIndex);
    void StopWaiting(std::size_t unit);
    void ScheduleNextMove(std::size_t unit);

    Handle<PatrolingArea> _patrolingArea;
    Handle<BoolVariable> _playerDetected;
    std::vector<PatrolingData> _units;
    std::vector<Progress> _progress;
    /// The enemies that may be taken on.
    Handle<EnemyManager> _enemyManager;

    VARNEL_CLASS(PatrolingManager, Component, _patrolingArea, _units, nextMoveTimeRange, _playerDetected,
                 _recruitRadius, _enemyManager)
};

} // namespace varnel
