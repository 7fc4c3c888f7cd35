#pragma once

#include "Engine/Animation/Skeleton/HumanBone.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

using Skeleton = PerBone<Handle<SceneObject>>;

/// A humanoid's proportions in metres; the defaults are 1.8 m tall. At rest it stands on the origin facing +z, its
/// arms and legs hang straight down, and no bone is rotated.
class Avatar : public Asset {
public:
    // Heights of the joints above the ground.
    float ankleHeight = 0.08f;
    float kneeHeight = 0.50f;
    float hipHeight = 0.94f;
    float spineHeight = 1.06f;
    float chestHeight = 1.24f;
    float shoulderHeight = 1.44f;
    float neckHeight = 1.50f;
    float headHeight = 1.57f;
    // From the left joint to the right one.
    float shoulderWidth = 0.44f;
    float hipWidth = 0.20f;

    float upperArmLength = 0.29f;
    float lowerArmLength = 0.26f;

    /// In the model's space.
    [[nodiscard]] PerBone<Vec3> RestPositions() const;
    [[nodiscard]] Vec3 RestPosition(HumanBone bone) const { return RestPositions()[bone]; }
    /// From the parent bone.
    [[nodiscard]] PerBone<Vec3> RestOffsets() const;

    /// Puts the bone objects at rest under `model`, creating those that it does not have yet.
    Skeleton BuildBones(SceneObject& model) const;

    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(Avatar, Asset, ankleHeight, kneeHeight, hipHeight, spineHeight, chestHeight, shoulderHeight,
                 neckHeight, headHeight, shoulderWidth, hipWidth, upperArmLength, lowerArmLength)
};

} // namespace varnel
