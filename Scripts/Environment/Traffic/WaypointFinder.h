#pragma once

#include "Scripts/Environment/Traffic/TrafficPoint.h"

/// Searches of the traffic graph for placing something on it by hand: a random step onward, or the point nearest to
/// a place together with the neighbour that leads most directly away from the player. The searches that start from a
/// place log their failure as an error and throw it as std::runtime_error for the caller to catch.
namespace varnel::WaypointFinder {

/// Moves one step on from `nextWaypoint`, never straight back to `prevWaypoint`, trying the four directions from a
/// random one onward. With no such neighbour both stay as they are.
void FindNextWaypoint(Handle<TrafficPoint>& nextWaypoint, Handle<TrafficPoint>& prevWaypoint);

/// `prevWaypoint` becomes the road point nearest `position` within `radius`, `nextWaypoint` its neighbour that leads
/// most directly away from `player` (the object tagged "Player" when absent), or absent when none leads away.
/// Throws "Not collided with car waypoint" when no road point is that near.
void FindFirstWaypointFromCollision(Vec3 position, Handle<TrafficPoint>& prevWaypoint,
                                    Handle<TrafficPoint>& nextWaypoint, float radius,
                                    Handle<SceneObject> player = nullptr);

/// As FindFirstWaypointFromCollision, with the farthest junction within `radius` in place of the nearest point.
/// Throws "No junction found" when the points that near are all plain.
void FindFirstWaypointFromCollision2(Vec3 position, Handle<TrafficPoint>& prevWaypoint,
                                     Handle<TrafficPoint>& nextWaypoint, float radius,
                                     Handle<SceneObject> player = nullptr);

} // namespace varnel::WaypointFinder
