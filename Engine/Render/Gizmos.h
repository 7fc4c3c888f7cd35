#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"

/// Debug shapes, drawn over the scene in the editor and ignored elsewhere. A shape lasts for the frame it is given
/// in, or for `seconds` of game time. Any phase may draw; OnDrawGizmos runs only for frames that are drawn.
namespace varnel::Gizmos {

void DrawLine(Vec3 from, Vec3 to, Color color, float seconds = 0);
inline void DrawRay(Vec3 from, Vec3 offset, Color color, float seconds = 0) {
    DrawLine(from, from + offset, color, seconds);
}
void DrawCircle(Vec3 center, Vec3 normal, float radius, Color color, float seconds = 0);
void DrawWireSphere(Vec3 center, float radius, Color color, float seconds = 0);
void DrawWireCube(Vec3 center, Vec3 size, Color color, Quat rotation = kIdentity);
/// A denser mesh of lines than the wire sphere's, which reads as solid.
void DrawSphere(Vec3 center, float radius, Color color);

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    float until = 0;
};

/// What would be drawn now.
[[nodiscard]] std::span<const Line> Lines();

} // namespace varnel::Gizmos
