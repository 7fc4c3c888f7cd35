/*
 * Keeps patrol points with an occupied flag, and the ring that orders them and answers questions
 * by index. The area only reads occupancy; the flag changes through the point's setter, which also
 * raises the event. Finding a free point therefore reserves nothing, and the caller must mark it
 * occupied.
 */
#include "Scripts/Enemy/Patrol/PatrolPoint.h"

#include "Engine/Navigation/Navigation.h"
#include "Engine/Render/Gizmos.h"
#include "Scripts/Enemy/Spawning/EnemySpawnTypeProbabilitySO.h"

namespace varnel {

VARNEL_REGISTER(PatrolPoint)
VARNEL_REGISTER(PatrolingArea)
VARNEL_REGISTER(PatrolingUnit)

namespace {

constexpr float kGizmoRise = 1;
constexpr Color kRingColor{1, 0.8f, 0.2f, 1};

} // namespace

void PatrolPoint::SetOccupied(bool occupied) {
    mOccupied = occupied;
    OnOccupationChanged.Raise(occupied);
}

AttackType PatrolPoint::GetRandomWeighted() const {
    if (!_enemySpawnTypeProbability) {
        Log::Error("PatrolPoint {} has no spawn table", Owner().Name());
        return AttackType{};
    }
    return _enemySpawnTypeProbability->GetRandomWeighted();
}

int PatrolingArea::NextIndex(int index) const {
    const int count = static_cast<int>(_points.size());
    // In a ring of four, 3 leads to 0; -1, the index of a failed search, also leads to 0.
    return count == 0 ? 0 : (index + 1) % count;
}

Handle<PatrolPoint> PatrolingArea::PointAt(int index) const {
    return index >= 0 && index < static_cast<int>(_points.size()) ? _points[static_cast<std::size_t>(index)] : nullptr;
}

bool PatrolingArea::GetAvailablePoint(int& pointIndex, Handle<PatrolPoint>& patrolPoint) const {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // Empty entries are skipped but still count, so the index returned matches the ring.
        if (_points[i] && !_points[i]->Occupied()) {
            pointIndex = static_cast<int>(i);
            patrolPoint = _points[i];
            return true;
        }
    }
    pointIndex = -1;
    patrolPoint = nullptr;
    return false;
}

std::array<Vec3, 4> PatrolingArea::GetPoints(const NavigationSurface& surface) const {
    const Vec3 half = surface.SourceBounds().Extents();
    // Only the position is used, so turning the area does not turn the corners.
    const Vec3 centre = Owner().Position();
    return {centre + Vec3(half.x, 0, half.z), centre + Vec3(half.x, 0, -half.z), centre + Vec3(-half.x, 0, -half.z),
            centre + Vec3(-half.x, 0, half.z)};
}

void PatrolingArea::OnDrawGizmos() {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Handle<PatrolPoint> from = _points[i];
        // The wrap closes the ring by joining the last point to the first.
        const Handle<PatrolPoint> to = _points[(i + 1) % _points.size()];
        if (from && to)
            Gizmos::DrawLine(from->Position() + kUp * kGizmoRise, to->Position() + kUp * kGizmoRise, kRingColor);
    }
}

} // namespace varnel
