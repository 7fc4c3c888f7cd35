#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

/// Parents come before their children. A bone's object is named after it and sits at the joint that turns it.
VARNEL_DEFINE_ENUM(HumanBone, Hips, Spine, Chest, Neck, Head, LeftUpperArm, LeftLowerArm, LeftHand, RightUpperArm,
                   RightLowerArm, RightHand, LeftUpperLeg, LeftLowerLeg, LeftFoot, RightUpperLeg, RightLowerLeg,
                   RightFoot)

inline constexpr std::size_t kHumanBoneCount = kEnumerators<HumanBone>.size();

/// One `T` for each bone.
template <class T>
struct PerBone : std::array<T, kHumanBoneCount> {
    T& operator[](HumanBone bone) { return this->data()[static_cast<std::size_t>(bone)]; }
    const T& operator[](HumanBone bone) const { return this->data()[static_cast<std::size_t>(bone)]; }
};

/// Nothing for the hips.
constexpr std::optional<HumanBone> ParentOf(HumanBone bone) {
    using enum HumanBone;
    switch (bone) {
    case Hips: return std::nullopt;
    case LeftUpperArm:
    case RightUpperArm: return Chest;
    case LeftUpperLeg:
    case RightUpperLeg: return Hips;
    default: return static_cast<HumanBone>(static_cast<int>(bone) - 1);
    }
}

/// An arm or a leg. Its middle joint is a hinge about the local x axis.
struct Limb {
    HumanBone upper;
    HumanBone lower;
    HumanBone end;
    /// The sign of x on its side of the body.
    float side;
    bool isLeg;
};

/// Left arm, right arm, left leg, right leg.
inline constexpr std::array<Limb, 4> kLimbs{{
    {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, -1, false},
    {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, 1, false},
    {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, -1, true},
    {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, 1, true},
}};

} // namespace varnel
