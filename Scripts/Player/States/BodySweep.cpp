/*
 * Casts one sphere per height along the move and goes only as far as the shortest clearance among
 * them.
 */
#include "Scripts/Player/States/BodySweep.h"

#include "Engine/Physics/Physics.h"
#include "Scripts/Core/Variables/GameConfiguration.h"

namespace varnel {
namespace {

// The lowest sphere's underside is 0.1 m over the feet (0.4 - 0.3), so level floor does not block
// a level move.
constexpr std::array kSweptHeights{0.4f, 0.9f, 1.4f};
constexpr float kSweptRadius = 0.3f;
constexpr float kSweepSkin = 0.02f;

} // namespace

bool SweepBodyTo(SceneObject& transform, Vec3 target) {
    const Vec3 from = transform.Position();
    const Vec3 move = target - from;
    const float length = Length(move);
    if (length <= 0)
        return false;
    const LayerMask solid = GameConfiguration::Instance().GroundLayerMask();
    float allowed = length;
    for (const float height : kSweptHeights) {
        const std::optional<RaycastHit> hit =
            Physics::SphereCast(from + kUp * height, kSweptRadius, move, length + kSweepSkin, solid, Triggers::Ignore);
        if (hit)
            allowed = std::min(allowed, std::max(0.0f, hit->distance - kSweepSkin));
    }
    // For a 5 m move with the nearest hit at 3 m, allowed is 2.98: the body covers 0.596 of the
    // move and the result is true.
    transform.SetPosition(from + move * (allowed / length));
    return allowed < length;
}

} // namespace varnel
