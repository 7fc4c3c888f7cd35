/*
 * Lets game code steer an effect through named vectors and a skinned body. They are read as each
 * particle launches, so a change reaches new particles and leaves living ones as they are.
 */
#include "Engine/Particles/VisualEffect.h"

namespace varnel {

VARNEL_REGISTER(VisualEffect)

int VisualEffect::PropertyId(std::string_view name) {
    // The standard promises equal hashes only within one run of the program, so an id must not be
    // saved or written into content.
    return static_cast<int>(std::hash<std::string_view>{}(name));
}

Vec3 VisualEffect::GetVector3(std::string_view name) const {
    const Vec3* value = vectors.Find(name);
    return value ? *value : kZero;
}

void VisualEffect::SetVector3(std::string_view name, Vec3 value) {
    if (Vec3* exposed = vectors.Find(name))
        *exposed = value;
}

void VisualEffect::SetVector3(int propertyId, Vec3 value) {
    for (auto& [name, exposed] : vectors)
        if (PropertyId(name) == propertyId)
            exposed = value;
}

bool VisualEffect::HasSkinnedMesh(std::string_view name) const {
    return name == kSkinnedMesh && std::ranges::count(emitters, EmitterShape::Body, &ParticleEmitter::from) > 0;
}

void VisualEffect::SetSkinnedMesh(Handle<SkinnedMeshRenderer> body) {
    _body = body;
}

Vec3 VisualEffect::DrawOrigin(const ParticleEmitter& emitter, RandomSource& random) const {
    // Without a body, bones or a live bone, the particle starts around the target position
    // instead.
    if (emitter.from == EmitterShape::Body && _body) {
        const std::span<const Handle<SceneObject>> bones = _body->Bones();
        if (const Handle<SceneObject> bone = bones.empty() ? nullptr : bones[random.Index(bones.size())])
            return Owner().InverseTransformPoint(bone->Position());
    }
    return GetVector3("Target_position");
}

} // namespace varnel
