/*
 * Turns a character's body measurements into a rest pose and a hierarchy of bone objects.
 * RestPosition places a bone relative to the model's origin, RestOffset makes that relative to the
 * parent bone, and BuildBones applies the offsets to objects it finds or creates.
 */
#include "Engine/Animation/Avatar.h"

namespace varnel {

VARNEL_REGISTER(Avatar)

Vec3 Avatar::RestPosition(HumanBone bone) const {
    using enum HumanBone;
    // The arms hang straight down: a shoulder at 1.4 with arm lengths of 0.3 and 0.25 puts the
    // elbow at 1.1 and the wrist at 0.85.
    const float elbowHeight = shoulderHeight - upperArmLength;
    const float wristHeight = elbowHeight - lowerArmLength;
    switch (bone) {
    case Hips: return {0, hipHeight, 0};
    case Spine: return {0, spineHeight, 0};
    case Chest: return {0, chestHeight, 0};
    case Neck: return {0, neckHeight, 0};
    case Head: return {0, headHeight, 0};
    // Left is negative x, and each side takes half the width: 0.4 gives -0.2 and 0.2.
    case LeftUpperArm: return {-shoulderWidth / 2, shoulderHeight, 0};
    case LeftLowerArm: return {-shoulderWidth / 2, elbowHeight, 0};
    case LeftHand: return {-shoulderWidth / 2, wristHeight, 0};
    case RightUpperArm: return {shoulderWidth / 2, shoulderHeight, 0};
    case RightLowerArm: return {shoulderWidth / 2, elbowHeight, 0};
    case RightHand: return {shoulderWidth / 2, wristHeight, 0};
    case LeftUpperLeg: return {-hipWidth / 2, hipHeight, 0};
    case LeftLowerLeg: return {-hipWidth / 2, kneeHeight, 0};
    case LeftFoot: return {-hipWidth / 2, ankleHeight, 0};
    case RightUpperLeg: return {hipWidth / 2, hipHeight, 0};
    case RightLowerLeg: return {hipWidth / 2, kneeHeight, 0};
    case RightFoot: return {hipWidth / 2, ankleHeight, 0};
    }
    return kZero;
}

Vec3 Avatar::RestOffset(HumanBone bone) const {
    const std::optional<HumanBone> parent = ParentOf(bone);
    return RestPosition(bone) - (parent ? RestPosition(*parent) : kZero);
}

PerBone<Vec3> Avatar::RestOffsets() const {
    PerBone<Vec3> offsets;
    for (const auto& [bone, name] : kEnumerators<HumanBone>)
        offsets[bone] = RestOffset(bone);
    return offsets;
}

Skeleton Avatar::BuildBones(SceneObject& model) const {
    Skeleton bones;
    for (const auto& [bone, name] : kEnumerators<HumanBone>) {
        // Relies on HumanBone listing a parent before its children, because the parent's handle is
        // dereferenced here.
        SceneObject& parent = ParentOf(bone) ? *bones[*ParentOf(bone)] : model;
        // A bone that already exists is reused, so binding a model again does not double its
        // skeleton.
        bones[bone] = parent.Find(name);
        if (!bones[bone])
            bones[bone] = parent.CreateChild(std::string(name));
        // Reused bones go back to rest too, whatever pose they were left in.
        bones[bone]->SetLocalTransform({.position = RestOffset(bone)});
    }
    return bones;
}

void Avatar::OnLoaded(ContentReader& reader) {
    // Equal heights are refused as well, since they would leave a part of the leg with no length.
    if (kneeHeight <= ankleHeight || hipHeight <= kneeHeight)
        reader.Error("kneeHeight", "must lie between ankleHeight and hipHeight");
    if (upperArmLength <= 0 || lowerArmLength <= 0)
        reader.Error("both parts of the arm need a length");
}

} // namespace varnel
