/*
 * Collects coloured debug lines for the editor. Each shape is broken down into DrawLine calls,
 * which stamp an expiry time and append to one store shared through Service. The store drops
 * expired lines whenever the Input phase runs.
 */
#include "Engine/Render/Gizmos.h"

#include "Engine/Loop/Time.h"

namespace varnel {

namespace {

struct GizmoStore : Object {
    GizmoStore() {
        World::On(Phase::Input).Subscribe(this, [this] {
            // A line given zero seconds expires at the very time it was drawn, so the comparison
            // must include equality to remove it at the next Input phase.
            std::erase_if(lines, [](const Gizmos::Line& line) { return line.until <= Time::Now(); });
        });
    }

    std::vector<Gizmos::Line> lines;
};

} // namespace

void Gizmos::DrawLine(Vec3 from, Vec3 to, Color color, float seconds) {
    if (World::IsEditor())
        Service<GizmoStore>().lines.push_back({from, to, color, Time::Now() + seconds});
}

void Gizmos::DrawCircle(Vec3 center, Vec3 normal, float radius, Color color, float seconds) {
    constexpr int kSegments = 24;
    if (!World::IsEditor())
        return;
    const Quat step = AngleAxis(kFullTurn / kSegments, normal);
    Vec3 spoke = AnyPerpendicular(normal) * radius;
    for (int i = 0; i < kSegments; ++i, spoke = step * spoke)
        DrawLine(center + spoke, center + step * spoke, color, seconds);
}

void Gizmos::DrawWireSphere(Vec3 center, float radius, Color color, float seconds) {
    for (const Vec3 axis : {kRight, kUp, kForward})
        DrawCircle(center, axis, radius, color, seconds);
}

void Gizmos::DrawWireCube(Vec3 center, Vec3 size, Color color, Quat rotation) {
    const Transform box{center, rotation, size * 0.5f};
    // Four edges run along each axis. For axis 0 and side (-1, 1), the edge goes from (-1, -1, 1)
    // to (1, -1, 1) in half-size units.
    for (int axis = 0; axis < 3; ++axis)
        for (const Vec2 side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
            Vec3 middle = kZero;
            Vec3 along = kZero;
            along[axis] = 1;
            middle[(axis + 1) % 3] = side.x;
            middle[(axis + 2) % 3] = side.y;
            DrawLine(box.TransformPoint(middle - along), box.TransformPoint(middle + along), color);
        }
}

void Gizmos::DrawSphere(Vec3 center, float radius, Color color) {
    // A slice at height 0.6 has 0.8 of the sphere's radius. The equator is left out because
    // DrawWireSphere draws it.
    for (const float height : {-0.9f, -0.6f, -0.3f, 0.3f, 0.6f, 0.9f})
        DrawCircle(center + kUp * height * radius, kUp, radius * std::sqrt(1 - Square(height)), color);
    DrawWireSphere(center, radius, color);
}

std::span<const Gizmos::Line> Gizmos::Lines() {
    // The span holds only until a line is added or expires, as either may move the vector's
    // elements.
    return Service<GizmoStore>().lines;
}

} // namespace varnel
