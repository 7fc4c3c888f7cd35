#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// Moves the upright body of `transform` from where it stands to `target`, but never into a building or the ground:
/// the body, swept as spheres at a few heights over its feet, stops a hair short of the first thing it would touch.
/// For moves that set the position straight, past the physics: a kinematic dash, a lunge, a pull. Tells whether
/// something stopped it. Allocates nothing.
bool SweepBodyTo(SceneObject& transform, Vec3 target);

} // namespace varnel
