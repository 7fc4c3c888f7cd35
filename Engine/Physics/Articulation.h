#pragma once

#include "Engine/Math/Transform.h"

#include <memory>
#include <optional>
#include <span>

namespace varnel {

/// One capsule of an articulation, where it lies as the articulation starts.
struct ArticulationPart {
    /// World metres. The start is the joint with the parent; the capsule's rounded ends reach both points.
    Vec3 start = kZero;
    Vec3 end = kUp;
    float radius = 0.1f;
    /// Kilograms.
    float mass = 1;
    /// The index of an earlier part that this one hangs from; none for the first.
    std::optional<std::size_t> parent;
    /// Radians that the part may swing away from its starting direction relative to its parent, and twist about it.
    float swingLimit = 0.8f;
    float twistLimit = 0.4f;
};

/// Capsules joined end to start that fall, tumble and come to rest on the colliders of the layers that
/// `PhysicsSettings::ragdollObstacles` names. They step with the physics, so nothing moves in a pause and every
/// frame rate gives the same fall. They touch nothing else, and no question of `Physics::` ever hits them.
///
/// Owns its bodies and joints: they leave the simulation with it. Create it only while a world runs.
class Articulation {
public:
    /// The parts start still, or all with `velocity` (metres a second). Throws std::invalid_argument for no parts, a
    /// parent that does not come earlier, or a part of no length, no radius or no mass.
    explicit Articulation(std::span<const ArticulationPart> parts, Vec3 velocity = kZero);
    ~Articulation();
    Articulation(const Articulation&) = delete;
    Articulation& operator=(const Articulation&) = delete;

    /// Where a part is now: the frame it had at the start, which has its y axis along the part, moved with it.
    [[nodiscard]] Transform PartPose(std::size_t part) const;
    /// Newton seconds at the part's middle, waking the articulation if it has come to rest.
    void AddImpulse(std::size_t part, Vec3 impulse);

private:
    struct Bodies;
    std::unique_ptr<Bodies> _bodies;
};

} // namespace varnel
