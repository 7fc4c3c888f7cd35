/*
 * Works on the graph of TrafficPoint neighbours. The two searches from a place share a path:
 * Overlap collects the colliders around it, one of them gives `prevWaypoint`, and AwayFromPlayer
 * picks the neighbour to head for. FindNextWaypoint needs no physics and steps from point to
 * point, with its draw taken from TrafficRandom.
 */
#include "Scripts/Environment/Traffic/WaypointFinder.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Environment/Traffic/TrafficRandom.h"

#include <array>
#include <stdexcept>

namespace varnel::WaypointFinder {
namespace {

constexpr int kDirections = 4;
/// More points than a search radius ever reaches on the city's graph.
constexpr std::size_t kMostHits = 64;

struct Hits {
    std::array<Handle<Collider>, kMostHits> colliders;
    int count = 0;
};

/// The road points within `radius`, nearest first.
Hits Overlap(Vec3 position, float radius) {
    Hits hits;
    hits.count = Physics::OverlapSphere(position, radius, hits.colliders, LayerMask::Of(Layer::Named("TrafficPoint")),
                                        Triggers::Include);
    return hits;
}

[[noreturn]] void Fail(const char* message) {
    Log::Error("{}", message);
    throw std::runtime_error(message);
}

/// Degrees between the two, 0 when either is too short to say.
float AngleBetween(Vec3 a, Vec3 b) {
    // Testing the product of the lengths catches a zero vector, which has no direction to measure.
    if (glm::length(a) * glm::length(b) < 1e-15f)
        return 0;
    return Angle(a, b);
}

/// The neighbour of `point` whose direction from `position` is widest from the player's; absent when none is wider
/// than 0. Ties keep the earlier neighbour.
Handle<TrafficPoint> AwayFromPlayer(const TrafficPoint& point, Vec3 position, Handle<SceneObject> player) {
    if (!player)
        player = Scenes().FindWithTag("Player");
    // With no player, or with one exactly at `position`, this is zero, so each angle comes out as
    // 0 and no neighbour is chosen.
    const Vec3 toPlayer = player ? player->Position() - position : kZero;
    Handle<TrafficPoint> best;
    float widest = 0;
    for (const auto& [direction, neighbour] : point.Neighbours()) {
        const float angle = AngleBetween(toPlayer, neighbour->Owner().Position() - position);
        // The wider the angle, the more directly the neighbour leads away: with the player due
        // north, one to the south (180 degrees) beats one to the east (90).
        if (angle > widest) {
            widest = angle;
            best = neighbour;
        }
    }
    return best;
}

} // namespace

void FindNextWaypoint(Handle<TrafficPoint>& nextWaypoint, Handle<TrafficPoint>& prevWaypoint) {
    if (!nextWaypoint)
        return;
    const int start = TrafficRandom().RangeInt(0, kDirections);
    for (int i = 0; i < kDirections; ++i) {
        // The remainder wraps the search round: from a start of 3 the keys tried are 3, 0, 1, 2.
        const auto key = static_cast<AxisDirection>((start + i) % kDirections);
        const Handle<TrafficPoint> neighbour = nextWaypoint->Neighbour(key);
        if (neighbour && neighbour != prevWaypoint) {
            // The old next point becomes the previous one: with previous A, next B and neighbour
            // C, the pair turns into B and C.
            prevWaypoint = std::exchange(nextWaypoint, neighbour);
            return;
        }
    }
}

void FindFirstWaypointFromCollision(Vec3 position, Handle<TrafficPoint>& prevWaypoint,
                                    Handle<TrafficPoint>& nextWaypoint, float radius, Handle<SceneObject> player) {
    const Hits hits = Overlap(position, radius);
    if (hits.count == 0)
        Fail("Not collided with car waypoint");
    // Fail does not return, so there is at least one hit here.
    prevWaypoint = hits.colliders[0]->GetComponent<TrafficPoint>();
    nextWaypoint = prevWaypoint ? AwayFromPlayer(*prevWaypoint, position, player) : nullptr;
}

void FindFirstWaypointFromCollision2(Vec3 position, Handle<TrafficPoint>& prevWaypoint,
                                     Handle<TrafficPoint>& nextWaypoint, float radius, Handle<SceneObject> player) {
    const Hits hits = Overlap(position, radius);
    if (hits.count == 0)
        Fail("Not collided with car waypoint");
    // Hits come nearest first and the loop does not stop at a match, so of junctions at 10 and 20
    // metres the second is kept.
    for (int i = 0; i < hits.count; ++i)
        if (hits.colliders[i]->Owner().Tag() == kJunctionTag)
            prevWaypoint = hits.colliders[i]->GetComponent<TrafficPoint>();
    if (!prevWaypoint)
        Fail("No junction found");
    nextWaypoint = AwayFromPlayer(*prevWaypoint, position, player);
}

} // namespace varnel::WaypointFinder
