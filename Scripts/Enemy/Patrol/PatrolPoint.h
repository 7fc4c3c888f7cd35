#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Combat/Health/AttackType.h"

#include <array>

namespace varnel {

class EnemySpawnTypeProbabilitySO;
class NavigationSurface;

/// One stop of a patrol ring. At most one unit holds it at a time; the ring's walkers wait for it to be free.
class PatrolPoint : public Component {
public:
    /// Raised with the new value on every write, also one that changes nothing.
    Event<bool> OnOccupationChanged;

    [[nodiscard]] bool Occupied() const { return mOccupied; }
    void SetOccupied(bool occupied);
    [[nodiscard]] Vec3 Position() const { return Owner().Position(); }
    [[nodiscard]] SceneObject& Point() const { return Owner(); }
    /// A draw from the point's table; the first attack kind, with an error, without one.
    [[nodiscard]] AttackType GetRandomWeighted() const;

private:
    Handle<EnemySpawnTypeProbabilitySO> _enemySpawnTypeProbability;
    bool mOccupied = false;

    VARNEL_CLASS(PatrolPoint, Component, _enemySpawnTypeProbability)
};

/// An ordered ring of patrol points: the one after the last is the first.
class PatrolingArea : public Component {
public:
    [[nodiscard]] const std::vector<Handle<PatrolPoint>>& Points() const { return _points; }
    /// The ring index after `index`; 0 for an empty ring.
    [[nodiscard]] int NextIndex(int index) const;
    /// The point at `index`; absent when the index is off the ring.
    [[nodiscard]] Handle<PatrolPoint> PointAt(int index) const;
    /// The first free point in ring order, with its index.
    [[nodiscard]] bool GetAvailablePoint(int& pointIndex, Handle<PatrolPoint>& patrolPoint) const;
    /// The four corners round the area's position, at its height, half the surface's baked bounds out along each
    /// world axis, in ring order.
    [[nodiscard]] std::array<Vec3, 4> GetPoints(const NavigationSurface& surface) const;

private:
    void OnDrawGizmos() override;

    std::vector<Handle<PatrolPoint>> _points;

    VARNEL_CLASS(PatrolingArea, Component, _points)
};

/// The ring index a unit starts from, for authored scenes.
class PatrolingUnit : public Component {
public:
    int PointIndex = 0;

    VARNEL_CLASS(PatrolingUnit, Component, PointIndex)
};

} // namespace varnel
