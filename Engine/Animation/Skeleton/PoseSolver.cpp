/*
 * Computes bone rotations for a pose on a given avatar, first from its angles and then by reaching
 * for placed hands and feet. The solver keeps each bone's local rotation next to its rotation and
 * position in the model's space, and Turn sets all three for one bone. Trunk, limb angles,
 * planting, placed limbs and level feet follow in that order, since each step builds on the
 * positions the earlier ones left.
 */
#include "Engine/Animation/Skeleton/PoseSolver.h"

namespace varnel {
namespace {

using enum HumanBone;

constexpr float kDefaultHipHeight = 0.94f;
constexpr float kToeLength = 0.16f;
constexpr float kTightestBend = 160;

/// How far the flesh around a joint keeps it from the ground.
constexpr std::array<std::pair<HumanBone, float>, 7> kClearances{{{Hips, 0.12f},
                                                                  {Chest, 0.13f},
                                                                  {Head, 0.12f},
                                                                  {LeftLowerLeg, 0.07f},
                                                                  {RightLowerLeg, 0.07f},
                                                                  {LeftHand, 0.05f},
                                                                  {RightHand, 0.05f}}};

Quat AboutX(float degrees) {
    return {std::cos(Radians(degrees) / 2), std::sin(Radians(degrees) / 2), 0, 0};
}

Quat AboutY(float degrees) {
    return {std::cos(Radians(degrees) / 2), 0, std::sin(Radians(degrees) / 2), 0};
}

Quat AboutZ(float degrees) {
    return {std::cos(Radians(degrees) / 2), 0, 0, std::sin(Radians(degrees) / 2)};
}

/// Elbows fold forward, knees backward.
Quat Hinge(const Limb& limb, float bend) {
    return AboutX(limb.isLeg ? bend : -bend);
}

class Solver {
public:
    // An avatar with its hips at 0.47 gets a size of 0.47 / 0.94 = 0.5, which halves the hip
    // shift, the lift and the places of hands and feet.
    Solver(const Pose& pose, const Avatar& avatar)
        : _pose(pose), _avatar(avatar), _offsets(avatar.RestOffsets()), _size(avatar.hipHeight / kDefaultHipHeight) {}

    BoneRotations Solve() {
        TurnTrunk();
        for (std::size_t i = 0; i < kLimbs.size(); ++i)
            TurnLimb(kLimbs[i], _pose.limbs[i]);
        Plant();
        for (std::size_t i = 0; i < kLimbs.size(); ++i) {
            PlaceLimb(kLimbs[i], _pose.limbs[i]);
            if (kLimbs[i].isLeg)
                LevelFoot(kLimbs[i], _pose.limbs[i]);
        }
        PerBone<Vec3> positions = _offsets;
        // The lift is added after the limbs have reached, so placed feet rise with the body.
        positions[Hips] = _positions[Hips] + kUp * (_pose.lift * _size);
        return {positions, _local};
    }

private:
    // The parent must be up to date already, and the bones below keep their old model-space values
    // until they are turned too. Not for the hips, which have no parent.
    void Turn(HumanBone bone, Quat rotation) {
        const HumanBone parent = *ParentOf(bone);
        _local[bone] = rotation;
        _rotations[bone] = _rotations[parent] * rotation;
        _positions[bone] = _positions[parent] + _rotations[parent] * _offsets[bone];
    }

    void TurnTrunk() {
        _rotations[Hips] = _local[Hips] = TrunkRotation(_pose.body);
        _positions[Hips] = _avatar.RestPosition(Hips) + _pose.hips * _size;
        // Spine and chest take half each: a pitch of 40 degrees gives 20 to both, and they add up.
        Turn(Spine, TrunkRotation(_pose.spine / 2.0f));
        Turn(Chest, _local[Spine]);
        Turn(Neck, TrunkRotation(_pose.head / 2.0f));
        Turn(Head, _local[Neck]);
    }

    void TurnLimb(const Limb& limb, const LimbPose& pose) {
        const float twist = pose.twist * (limb.isLeg ? limb.side : -limb.side);
        Turn(limb.upper, AboutX(-pose.swing) * AboutZ(pose.raise * limb.side) * AboutY(twist));
        Turn(limb.lower, Hinge(limb, pose.bend));
        Turn(limb.end, Hinge(limb, pose.tip));
    }

    /// Pointed toes lift the heel.
    [[nodiscard]] float AnkleClearance(const LimbPose& leg) const {
        return _avatar.ankleHeight + kToeLength * std::sin(Radians(Clamp(leg.tip, 0, 90)));
    }

    void Plant() {
        float weight = _pose.plant;
        float gap = _positions[Hips].y;
        for (std::size_t i = 0; i < kLimbs.size(); ++i)
            if (kLimbs[i].isLeg) {
                // One fully placed leg brings the weight to 0, and the body then keeps its height.
                weight = std::min(weight, 1 - _pose.limbs[i].placed);
                gap = std::min(gap, _positions[kLimbs[i].end].y - AnkleClearance(_pose.limbs[i]));
            }
        for (const auto& [bone, clearance] : kClearances)
            gap = std::min(gap, _positions[bone].y - clearance);
        // A negative gap raises a body that reaches below the ground. All bones move alike, so
        // their rotations still hold.
        for (Vec3& position : _positions)
            position.y -= gap * Clamp01(weight);
    }

    void PlaceLimb(const Limb& limb, const LimbPose& pose) {
        if (pose.placed <= 0)
            return;
        Vec3 target = pose.place * Vec3(limb.side, 1, 1) * _size;
        // The place is meant for the sole, but the chain ends at the ankle.
        if (limb.isLeg)
            target.y += AnkleClearance(pose);
        // The minus signs take both bones to hang down along y at rest.
        LimbChain chain{_rotations[limb.upper], _local[limb.lower], -_offsets[limb.lower].y, -_offsets[limb.end].y};
        chain.Reach(Lerp(_positions[limb.end], target, pose.placed) - _positions[limb.upper], limb);
        Turn(limb.upper, Inverse(_rotations[*ParentOf(limb.upper)]) * chain.upper);
        Turn(limb.lower, chain.lower);
        // The local turn stays the same; this brings the end's model-space position up to date for
        // LevelFoot.
        Turn(limb.end, _local[limb.end]);
    }

    /// A foot near the ground, under a shin that is fairly upright, lies along the ground instead of following the
    /// shin.
    void LevelFoot(const Limb& limb, const LimbPose& pose) {
        const Quat shin = _rotations[limb.lower];
        // This is 1 at 0.04 above the ankle's clearance, 0.5 at 0.17 and 0 at 0.3.
        const float nearness = InverseLerp(0.3f, 0.04f, _positions[limb.end].y - AnkleClearance(pose));
        const float uprightness = InverseLerp(0.1f, 0.45f, (shin * kUp).y);
        const float weight = std::max(_pose.plant, pose.placed) * nearness * uprightness;
        if (weight <= 0)
            return;
        const Vec3 across = shin * kRight;
        const Quat level = AboutY(Degrees(std::atan2(-across.z, across.x))) * AboutX(pose.tip);
        _local[limb.end] = Lerp(_local[limb.end], Inverse(shin) * level, weight);
    }

    const Pose& _pose;
    const Avatar& _avatar;
    const PerBone<Vec3> _offsets;
    float _size;
    PerBone<Quat> _local;
    // In the model's space.
    PerBone<Quat> _rotations;
    PerBone<Vec3> _positions;
};

} // namespace

BoneRotations SolvePose(const Pose& pose, const Avatar& avatar) {
    return Solver(pose, avatar).Solve();
}

void LimbChain::Reach(Vec3 span, const Limb& limb) {
    if (upperLength <= 0 || lowerLength <= 0)
        return;
    // Law of cosines for the bend, where 0 is a straight limb. With both lengths 0.3 and a span of
    // 0.3 it gives (0.09 - 0.18) / 0.18 = -0.5, a bend of 120 degrees. A span out of reach goes
    // past 1 or -1 and is clamped below.
    const float cosine =
        (SquaredLength(span) - Square(upperLength) - Square(lowerLength)) / (2 * upperLength * lowerLength);
    lower = Hinge(limb, std::min(Degrees(std::acos(Clamp(cosine, -1, 1))), kTightestBend));
    // Span() depends on the new bend, so `lower` has to be set first.
    upper = glm::normalize(FromToRotation(Span(), span) * upper);
}

} // namespace varnel
