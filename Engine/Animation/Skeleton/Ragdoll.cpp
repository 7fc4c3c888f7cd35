#include "Engine/Animation/Skeleton/Ragdoll.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(Ragdoll)

namespace {

/// One capsule of the body: from its bone's joint to the joint of `end`, or on past its bone by `reach` of the
/// length from its parent's joint where no bone ends it. Bones without a part of their own ride with their parent.
struct PartShape {
    HumanBone bone;
    std::optional<HumanBone> end;
    float radius;
    /// Of the whole body's mass.
    float share;
    float swingLimit;
    float twistLimit;
    /// Past `end` (or past the bone), as a share of the part's length, so that a hand or the head is inside it.
    float reach = 0;
};

using enum HumanBone;
constexpr std::array kParts{
    PartShape{Hips, Chest, 0.13f, 0.22f, 0, 0},
    PartShape{Chest, Head, 0.15f, 0.28f, 0.5f, 0.3f},
    PartShape{Head, std::nullopt, 0.11f, 0.08f, 0.6f, 0.4f, 1.6f},
    PartShape{LeftUpperArm, LeftLowerArm, 0.05f, 0.03f, 1.3f, 0.6f},
    PartShape{LeftLowerArm, LeftHand, 0.045f, 0.025f, 1.2f, 0.2f, 0.35f},
    PartShape{RightUpperArm, RightLowerArm, 0.05f, 0.03f, 1.3f, 0.6f},
    PartShape{RightLowerArm, RightHand, 0.045f, 0.025f, 1.2f, 0.2f, 0.35f},
    PartShape{LeftUpperLeg, LeftLowerLeg, 0.07f, 0.1f, 0.9f, 0.3f},
    PartShape{LeftLowerLeg, LeftFoot, 0.055f, 0.06f, 1.1f, 0.1f},
    PartShape{RightUpperLeg, RightLowerLeg, 0.07f, 0.1f, 0.9f, 0.3f},
    PartShape{RightLowerLeg, RightFoot, 0.055f, 0.06f, 1.1f, 0.1f},
};

/// The part that carries `bone`: its own, or that of the nearest bone above it that has one.
std::size_t PartOf(HumanBone bone) {
    for (std::optional<HumanBone> at = bone; at; at = ParentOf(*at))
        if (const auto* part = std::ranges::find(kParts, *at, &PartShape::bone); part != kParts.end())
            return static_cast<std::size_t>(part - kParts.begin());
    return 0;
}

} // namespace

void Ragdoll::SetActive(bool active, Vec3 velocity) {
    if (!active) {
        _body.reset();
        _bones.clear();
        return;
    }
    if (_body)
        return;
    const Handle<Animator> animator = GetComponent<Animator>();
    PerBone<Handle<SceneObject>> bones;
    for (const auto& [bone, name] : kEnumerators<HumanBone>) {
        bones[bone] = animator ? animator->GetBone(bone) : nullptr;
        if (!bones[bone]) {
            Log::Warning("{} has no bones to go limp with", Owner().Name());
            return;
        }
    }

    std::vector<ArticulationPart> parts;
    for (const PartShape& shape : kParts) {
        const Vec3 start = bones[shape.bone]->Position();
        const std::optional<HumanBone> parent = ParentOf(shape.bone);
        const Vec3 end = shape.end ? bones[*shape.end]->Position() : start;
        const Vec3 along = shape.end ? end - start : start - bones[parent.value_or(Hips)]->Position();
        parts.push_back({.start = start,
                         .end = end + along * shape.reach,
                         .radius = shape.radius,
                         .mass = mass * shape.share,
                         .parent = parent ? std::optional(PartOf(*parent)) : std::nullopt,
                         .swingLimit = shape.swingLimit,
                         .twistLimit = shape.twistLimit});
    }
    _body.emplace(parts, velocity);

    for (std::size_t part = 0; part < kParts.size(); ++part) {
        const Handle<SceneObject>& bone = bones[kParts[part].bone];
        _bones.push_back({bone, part, _body->PartPose(part).Localize(bone->WorldTransform())});
    }
}

void Ragdoll::AddImpulse(HumanBone bone, Vec3 impulse) {
    if (_body)
        _body->AddImpulse(PartOf(bone), impulse);
}

// Parents come first, so each bone is placed after the bones it hangs from.
void Ragdoll::LateUpdate() {
    for (const BoneOnPart& entry : _bones)
        if (SceneObject* bone = entry.bone.Get()) {
            const Transform placed = _body->PartPose(entry.part) * entry.offset;
            bone->SetPositionAndRotation(placed.position, placed.rotation);
        }
}

} // namespace varnel
