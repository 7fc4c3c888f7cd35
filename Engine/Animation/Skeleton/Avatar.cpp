/*
 * Turns a humanoid's proportions into joint positions, then into offsets from the parent bones,
 * and finally into bone objects in a scene. Loading reports proportions that would leave a limb
 * segment without length, but does not change them.
 */
#include "Engine/Animation/Skeleton/Avatar.h"

namespace varnel {

VARNEL_REGISTER(Avatar)

PerBone<Vec3> Avatar::RestPositions() const {
    using enum HumanBone;
    // With the defaults the elbow lies at 1.44 - 0.29 = 1.15 and the wrist at 1.15 - 0.26 = 0.89.
    const float elbowHeight = shoulderHeight - upperArmLength;
    const float wristHeight = elbowHeight - lowerArmLength;
    PerBone<Vec3> positions;
    positions[Hips] = {0, hipHeight, 0};
    positions[Spine] = {0, spineHeight, 0};
    positions[Chest] = {0, chestHeight, 0};
    positions[Neck] = {0, neckHeight, 0};
    positions[Head] = {0, headHeight, 0};
    // Left is negative x, and each side takes half the width between the joints: 0.22 by default.
    positions[LeftUpperArm] = {-shoulderWidth / 2, shoulderHeight, 0};
    positions[LeftLowerArm] = {-shoulderWidth / 2, elbowHeight, 0};
    positions[LeftHand] = {-shoulderWidth / 2, wristHeight, 0};
    positions[RightUpperArm] = {shoulderWidth / 2, shoulderHeight, 0};
    positions[RightLowerArm] = {shoulderWidth / 2, elbowHeight, 0};
    positions[RightHand] = {shoulderWidth / 2, wristHeight, 0};
    positions[LeftUpperLeg] = {-hipWidth / 2, hipHeight, 0};
    positions[LeftLowerLeg] = {-hipWidth / 2, kneeHeight, 0};
    positions[LeftFoot] = {-hipWidth / 2, ankleHeight, 0};
    positions[RightUpperLeg] = {hipWidth / 2, hipHeight, 0};
    positions[RightLowerLeg] = {hipWidth / 2, kneeHeight, 0};
    positions[RightFoot] = {hipWidth / 2, ankleHeight, 0};
    return positions;
}

PerBone<Vec3> Avatar::RestOffsets() const {
    const PerBone<Vec3> positions = RestPositions();
    PerBone<Vec3> offsets = positions;
    // The hips come first and have no parent.
    for (std::size_t index = 1; index < kHumanBoneCount; ++index) {
        const auto bone = static_cast<HumanBone>(index);
        // Subtracts the untouched positions, because a parent's entry in offsets is already
        // relative. A child at height 1.24 under a parent at 1.06 gets 0.18.
        offsets[bone] -= positions[*ParentOf(bone)];
    }
    return offsets;
}

Skeleton Avatar::BuildBones(SceneObject& model) const {
    const PerBone<Vec3> offsets = RestOffsets();
    Skeleton bones;
    for (const auto& [bone, name] : kEnumerators<HumanBone>) {
        // Parents must come before their children in HumanBone, since each bone is sought under
        // the object already stored for its parent.
        SceneObject& parent = ParentOf(bone) ? *bones[*ParentOf(bone)] : model;
        bones[bone] = parent.Find(name);
        if (!bones[bone])
            bones[bone] = parent.CreateChild(std::string(name));
        // Bones that existed before are reset too, so a model in mid-pose returns to rest.
        bones[bone]->SetLocalTransform({.position = offsets[bone]});
    }
    return bones;
}

void Avatar::OnLoaded(ContentReader& reader) {
    if (kneeHeight <= ankleHeight || hipHeight <= kneeHeight)
        reader.Error("kneeHeight", "must lie between ankleHeight and hipHeight");
    if (upperArmLength <= 0 || lowerArmLength <= 0)
        reader.Error("both parts of the arm need a length");
}

} // namespace varnel
