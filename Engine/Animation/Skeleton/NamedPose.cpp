/*
 * Turns the pose fields of a content file into changes on a Pose. Reading tries each field on a
 * throwaway pose and keeps the JSON of those that fit; applying replays them over the base pose or
 * the one handed in. Both go through SetJoint, so a field that passed while being read is set by
 * the same code later.
 */
#include "Engine/Animation/Skeleton/NamedPose.h"

namespace varnel {

VARNEL_REGISTER(NamedPose)

namespace {

constexpr int kDeepestNesting = 16;

/// A list of up to `Count` numbers; those left out are 0.
template <std::size_t Count>
std::array<float, Count> Numbers(const Json& json) {
    // Checked before the copy, which would otherwise run past the end of the array.
    if (json.AsArray().size() > Count)
        throw JsonError(fmt::format("takes at most {} numbers", Count));
    std::array<float, Count> numbers{};
    std::ranges::transform(json.AsArray(), numbers.begin(),
                           [](const Json& number) { return static_cast<float>(number.AsNumber()); });
    return numbers;
}

Vec3 Triple(const Json& json) {
    const auto [x, y, z] = Numbers<3>(json);
    return {x, y, z};
}

void SetAngles(LimbPose& limb, const Json& json) {
    const auto [swing, raise, bend, twist, tip] = Numbers<5>(json);
    // The place is kept but switched off, so angles set after a hand or foot was placed, say in
    // the base pose, win over it.
    limb = {swing, raise, bend, twist, tip, limb.place, 0};
}

void PlaceHand(LimbPose& arm, const Json& json) {
    arm.place = Triple(json);
    arm.placed = 1;
}

void PlaceFoot(LimbPose& leg, const Json& json) {
    // The angles only show the knee which way to go, and matter when blending with a leg that is not placed.
    constexpr float kEasyKnee = 30;
    const auto [out, up, forward, twist, tip] = Numbers<5>(json);
    // A thigh 15 degrees forward and a shin folded back by 30 leave the shin 15 degrees behind
    // upright, with the knee in front.
    leg = {kEasyKnee / 2, 0, kEasyKnee, twist, tip, {out, up, forward}, 1};
}

struct LimbWords {
    std::string_view left, right, both;
    std::size_t leftLimb;
    void (*set)(LimbPose&, const Json&);
};

constexpr std::array<LimbWords, 4> kLimbWords{{{"leftArm", "rightArm", "arms", 0, &SetAngles},
                                               {"leftHand", "rightHand", "hands", 0, &PlaceHand},
                                               {"leftLeg", "rightLeg", "legs", 2, &SetAngles},
                                               {"leftFoot", "rightFoot", "feet", 2, &PlaceFoot}}};

void SetLimbs(Pose& pose, std::string_view name, const Json& value) {
    const auto words = std::ranges::find_if(
        kLimbWords, [&](const LimbWords& w) { return name == w.left || name == w.right || name == w.both; });
    if (words == kLimbWords.end())
        throw JsonError("unknown field");
    // "arms" is neither side's word, so both tests pass and limbs 0 and 1 are set; "rightLeg"
    // fails this one and sets only limb 2 + 1 = 3.
    if (name != words->right)
        words->set(pose.limbs[words->leftLimb], value);
    if (name != words->left)
        words->set(pose.limbs[words->leftLimb + 1], value);
}

/// Throws JsonError for an unknown name or a value that does not fit.
void SetJoint(Pose& pose, std::string_view name, const Json& value) {
    if (name == "body")
        pose.body = Triple(value);
    else if (name == "spine")
        pose.spine = Triple(value);
    else if (name == "head")
        pose.head = Triple(value);
    else if (name == "hips")
        pose.hips = Triple(value);
    else if (name == "plant")
        pose.plant = static_cast<float>(value.AsNumber());
    else if (name == "lift")
        pose.lift = static_cast<float>(value.AsNumber());
    else
        SetLimbs(pose, name, value);
}

} // namespace

void PoseEdit::Read(const Json& json, ContentReader& reader, std::initializer_list<std::string_view> callersFields) {
    reader.ReadField("pose", _base, json);
    reader.ReadField("mirror", _mirrorsBase, json);
    for (const auto& [name, value] : json.AsObject()) {
        if (name.starts_with('$') || name == "pose" || name == "mirror" || std::ranges::count(callersFields, name) > 0)
            continue;
        try {
            Pose trial;
            SetJoint(trial, name, value);
            _joints[name] = value;
        } catch (const JsonError& error) {
            reader.Error(name, error.what());
        }
    }
}

Pose PoseEdit::ApplyTo(const Pose& before, ContentReader& reader, int depth) const {
    // The first call has depth 0, so sixteen bases below a pose still pass and the seventeenth is
    // reported. Without a limit a ring would recurse forever.
    if (depth > kDeepestNesting) {
        reader.Error("pose", "poses build on each other in a ring");
        return before;
    }
    // A named base starts from a default pose and replaces `before` altogether.
    Pose pose = _base ? _base->Edit().ApplyTo({}, reader, depth + 1) : before;
    if (_mirrorsBase)
        pose = pose.Mirrored();
    // Set after mirroring, so these fields keep the sides they were written for.
    for (const auto& [name, value] : _joints)
        SetJoint(pose, name, value);
    return pose;
}

void NamedPose::Read(const Json& json, ContentReader& reader) {
    _edit.Read(json, reader);
    // Deferred because the base may not have been read yet. The pose is thrown away; the run only
    // serves to report a ring.
    reader.Defer([this](ContentReader& later) { std::ignore = _edit.ApplyTo({}, later); });
}

} // namespace varnel
