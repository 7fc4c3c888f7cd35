#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/MeshRenderer.h"

namespace varnel {

/// A particle system that the game steers through the properties it exposes. These have a meaning:
/// "Target_position" moves the emitters within the object's space, "Velocity" is added to new particles, and the
/// skinned mesh "SkinnedMeshRenderer", which an effect with a Body emitter exposes, is what that emitter covers.
class VisualEffect : public ParticleSystem {
public:
    static constexpr std::string_view kSkinnedMesh = "SkinnedMeshRenderer";

    /// The exposed vectors with their first values.
    OrderedMap<std::string, Vec3> vectors;

    /// A number that can stand in for a property's name.
    [[nodiscard]] static int PropertyId(std::string_view name);

    /// A property that is not exposed reads as zero and cannot be set.
    [[nodiscard]] Vec3 GetVector3(std::string_view name) const;
    void SetVector3(std::string_view name, Vec3 value);
    void SetVector3(int propertyId, Vec3 value);

    [[nodiscard]] bool HasSkinnedMesh(std::string_view name) const;
    void SetSkinnedMesh(Handle<SkinnedMeshRenderer> body);

private:
    [[nodiscard]] Vec3 DrawOrigin(const ParticleEmitter& emitter, RandomSource& random) const override;
    [[nodiscard]] Vec3 ExtraVelocity() const override { return GetVector3("Velocity"); }

    Handle<SkinnedMeshRenderer> _body;

    VARNEL_CLASS(VisualEffect, ParticleSystem, vectors)
};

} // namespace varnel
