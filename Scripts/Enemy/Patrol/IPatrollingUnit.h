#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Objects/Handle.h"

namespace varnel {

class NavigationAgent;
class PatrolingArea;

/// A unit that walks a patrol ring, holding the point `PointIndex` of `Area` at a time. The patrol tasks of its graph
/// move it on; it gives its point back when it dies or goes.
class IPatrollingUnit {
public:
    [[nodiscard]] virtual Handle<varnel::NavigationAgent> NavigationAgent() const = 0;
    [[nodiscard]] virtual Handle<PatrolingArea> Area() const = 0;
    virtual void SetArea(Handle<PatrolingArea> area) = 0;
    [[nodiscard]] virtual int PointIndex() const = 0;
    virtual void SetPointIndex(int index) = 0;
    /// Where `MoveToPoint` walks to.
    [[nodiscard]] virtual Vec3 PointPosition() const = 0;
    virtual void SetPointPosition(Vec3 position) = 0;
    virtual void MoveToPoint() = 0;
    /// Gives back the held point and leaves the formation.
    virtual void RemovePatrolingUnit() = 0;
    /// Takes the point at `index` of `Area`, giving back the one it held, and heads PointPosition there. False,
    /// changing nothing, when the unit is dead or the index is off the ring.
    virtual bool TakePatrolPoint(int index) = 0;

protected:
    IPatrollingUnit() = default;
    IPatrollingUnit(const IPatrollingUnit&) = default;
    IPatrollingUnit& operator=(const IPatrollingUnit&) = default;
    ~IPatrollingUnit() = default;
};

} // namespace varnel
