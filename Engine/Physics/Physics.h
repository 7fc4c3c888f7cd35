#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSettings.h"

namespace varnel {

struct RaycastHit {
    Vec3 point = kZero;
    Vec3 normal = kZero;
    /// How far the ray, or the cast sphere's centre, travelled.
    float distance = 0;
    Handle<Collider> collider;
};

enum class Triggers { Include, Ignore };

/// Questions about the running colliders, where their objects are right now. None of them allocates.
/// Directions need not have unit length; a zero one hits nothing. A cast ignores colliders that it starts in.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

[[nodiscard]] inline Vec3 Gravity() {
    return PhysicsSettings::Current().gravity;
}

[[nodiscard]] std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                                LayerMask layers = LayerMask::All(),
                                                Triggers triggers = Triggers::Include);
[[nodiscard]] std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                                                 Triggers triggers = Triggers::Include);
[[nodiscard]] std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance = kUnlimited, LayerMask layers = LayerMask::All(),
                                                   Triggers triggers = Triggers::Include);

/// Overlaps write the nearest colliders that fit into `results`, nearest first, and return how many they wrote.
int OverlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> results, LayerMask layers = LayerMask::All(),
                  Triggers triggers = Triggers::Include);
int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Handle<Collider>> results,
               LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);
[[nodiscard]] bool CheckSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Include);
/// Every collider that overlaps the volume, nearest first. This one allocates its result.
[[nodiscard]] std::vector<Handle<Collider>> OverlapAll(const Volume& volume, LayerMask layers = LayerMask::All(),
                                                       Triggers triggers = Triggers::Include);

/// Real time that this world has spent in collision detection and ragdoll dynamics since the first call.
[[nodiscard]] std::chrono::nanoseconds TimeSpent();

} // namespace Physics
} // namespace varnel
