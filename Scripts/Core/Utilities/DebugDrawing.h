#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"

// Debug shapes of Utility, seen only in the editor.
namespace varnel::Utility {

/// A plane of `size` turned from +y onto `normal`, drawn as its outline and both diagonals, with `gridDensity` - 1
/// lines each way across it when `grid` is set, or as a dense fill of lines when `wireframe` is off. A normal of no
/// length counts as +y and a size of none as 10 by 10.
void DrawPlane(Vec3 center, Vec3 normal, Vec2 size, Color color = Colors::kGreen, bool wireframe = true,
               bool grid = false, int gridDensity = 10);
/// `segments` straight lines along the curve, drawn only when `useHandles` is off.
void DrawQuadraticBezier(Vec3 start, Vec3 middle, Vec3 target, int segments, bool useHandles);

} // namespace varnel::Utility
